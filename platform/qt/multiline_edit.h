#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

// A multi-line edit box. It keeps the text exactly as given, line ends "\r\n"
// included, and shows its lines.
//
// A write is stored at once and reported at once, but the costly part, laying out
// and shaping the document, waits until the text is needed: before the box is
// painted, or when the user or an assistive technology works with it. Writes that
// nobody sees in between (a recalculation blanks a box and then fills it) cost
// only their storing, and a write of the text the box already shows costs nothing,
// even with other writes in between. A new text clears any selection; the same text
// keeps it.
class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineEdit(QWidget* parent);

    // While an assistive technology is active, a box shows each new text at once, for
    // it may be read at any time. While one user action is handled, though, the boxes
    // wait until it ends and then show their text once: a box written away and back
    // (blank, then the same result) tells nothing, a box with a new text tells it
    // once, as one change.
    class OneActionAtATime {
    public:
        OneActionAtATime();
        ~OneActionAtATime();
        OneActionAtATime(const OneActionAtATime&) = delete;
        OneActionAtATime& operator=(const OneActionAtATime&) = delete;
    };

    const std::string& rawText() const { return m_rawText; }
    void setRawText(std::string_view text);
    // Brings the shown document up to the stored text, if it is behind.
    void showLatestText();
    // A command of the dialog's, below the box's own entries in its context menu.
    void addContextAction(QAction* action) { m_contextActions.push_back(action); }
    // A box that scrolls its lines keeps them off the focus ring, which stands on a
    // band inside its frame: no line ever passes under it, half hidden.
    void keepFocusRingOffTheText();
    // The band's width on each side, in pixels.
    static constexpr int kRingBand = 2;

signals:
    void rawTextChanged();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // A double-click on a number selects the whole number ("1.042e+05"), not the
    // word between its point and its sign.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // After a write, or after the user action it was part of: shown, or repainted.
    void textWritten();
    // Lines that differ are replaced; a text of other lines is set anew.
    void replaceText(const QString& shown);

    std::string m_rawText;
    std::string m_shownText;  // the text the document holds
    std::vector<QAction*> m_contextActions;
};
