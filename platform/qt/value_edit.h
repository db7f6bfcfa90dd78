#pragma once

#include <QClipboard>
#include <QLineEdit>

// A single-line value box with one level of undo, as a Windows edit box has: Ctrl+Z
// undoes the last edit and a second Ctrl+Z redoes it. Qt's own history, which keeps
// every edit ever made, is dropped after each edit, so memory stays bounded however
// much is typed or pasted. A text the program writes clears the undo level.
class ValueEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ValueEdit(QWidget* parent);

    void setProgramText(const QString& text);
    bool canUndo() const { return m_canUndo; }
    // Swaps the text with the one before the last edit.
    void undoLastEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pasteWithinRoom(QClipboard::Mode mode);
    void rememberEdit(const QString& text);
    // Drops Qt's history without changing the text, the cursor or the selection.
    void forgetQtHistory();

    QString m_shown;   // the text as of the last change
    QString m_before;  // the text an undo brings back
    bool m_canUndo = false;
    bool m_undone = false;  // the last change was an undo: a redo key may swap back
};
