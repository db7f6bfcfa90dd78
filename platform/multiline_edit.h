#pragma once

#include <QPlainTextEdit>
#include <string>

// A multi-line edit box. It keeps the text exactly as given, line ends "\r\n"
// included, and shows its lines.
class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineEdit(QWidget* parent);

    const std::string& rawText() const { return m_rawText; }
    void setRawText(std::string_view text);

private:
    std::string m_rawText;
};
