#include "platform/qt/multiline_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <utility>

#include "platform/qt/quiet_accessibility.h"

namespace {

// Everything through which a user reaches the text: once it arrives, what the box
// shows must be the latest text.
bool NeedsTheText(QEvent::Type type) {
    switch (type) {
        case QEvent::Paint:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::FocusIn:
        case QEvent::ContextMenu:
        case QEvent::InputMethodQuery:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

bool IsNumberCharacter(QChar c) {
    return c.isDigit() || c == u'.' || c == u'e' || c == u'E' || c == u'+' || c == u'-';
}

// The run of number characters around `at` in `line`, if it holds a digit.
std::pair<qsizetype, qsizetype> NumberAround(const QString& line, qsizetype at) {
    qsizetype start = at;
    while (start > 0 && IsNumberCharacter(line[start - 1])) {
        --start;
    }
    qsizetype end = at;
    while (end < line.size() && IsNumberCharacter(line[end])) {
        ++end;
    }
    const QStringView run = QStringView(line).mid(start, end - start);
    const bool hasDigit =
        std::any_of(run.begin(), run.end(), [](QChar c) { return c.isDigit(); });
    return hasDigit ? std::pair{start, end} : std::pair{at, at};
}

}  // namespace

namespace {

// A box's viewport follows the box's focus, and Qt would tell a screen reader that it
// is focused too, a second, nameless focus inside the text. It is the box's inside,
// not a control: never focused, never a focus stop.
class ViewportAccessible : public QAccessibleWidget {
public:
    explicit ViewportAccessible(QWidget* viewport) : QAccessibleWidget(viewport) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface* BoxViewports(const QString&, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    QWidget* box = widget->parentWidget();
    if (box == nullptr || box->metaObject() != &MultiLineEdit::staticMetaObject ||
        static_cast<MultiLineEdit*>(box)->viewport() != widget) {
        return nullptr;
    }
    return new ViewportAccessible(widget);
}

int actionDepth = 0;  // nested OneActionAtATime
std::vector<QPointer<MultiLineEdit>> waitingBoxes;

}  // namespace

MultiLineEdit::OneActionAtATime::OneActionAtATime() {
    ++actionDepth;
}

MultiLineEdit::OneActionAtATime::~OneActionAtATime() {
    if (--actionDepth > 0) {
        return;
    }
    for (const QPointer<MultiLineEdit>& box : std::exchange(waitingBoxes, {})) {
        if (box != nullptr) {
            box->textWritten();
        }
    }
}

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    static const bool factoryInstalled =
        (QAccessible::installFactory(&BoxViewports), true);
    (void)factoryInstalled;
    document()->setUndoRedoEnabled(false);  // only the program writes here
}

void MultiLineEdit::setRawText(std::string_view text) {
    if (text == m_rawText) {
        return;
    }
    m_rawText = text;
    emit rawTextChanged();
    if (actionDepth == 0) {
        textWritten();
    } else if (std::find(waitingBoxes.begin(), waitingBoxes.end(), this) ==
               waitingBoxes.end()) {
        waitingBoxes.emplace_back(this);
    }
}

void MultiLineEdit::textWritten() {
    if (QAccessible::isActive()) {
        showLatestText();
    } else if (m_rawText != m_shownText) {
        viewport()->update();  // shown, laid out first, when the window paints
    }
}

void MultiLineEdit::showLatestText() {
    if (m_rawText == m_shownText) {
        return;  // also when written away and back before anyone looked
    }
    m_shownText = m_rawText;
    QString shown = QString::fromUtf8(m_rawText);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!QAccessible::isActive()) {
        replaceText(shown);
        return;
    }
    // An assistive technology hears of the new text once, as a whole, not of each
    // line that is replaced.
    const QString before = toPlainText();
    {
        const QuietAccessibility quiet;
        replaceText(shown);
    }
    QAccessibleTextUpdateEvent change(this, 0, before, shown);
    QAccessible::updateAccessibility(&change);
}

void MultiLineEdit::replaceText(const QString& shown) {
    const QStringList lines = shown.split(u'\n');
    if (document()->blockCount() != lines.size()) {
        setPlainText(shown);
        return;
    }
    // Only the lines that differ are replaced, so only they are laid out and shaped
    // again: a new result keeps its headings.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QString& line = lines[block.blockNumber()];
        if (block.text() != line) {
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + block.length() - 1,
                               QTextCursor::KeepAnchor);
            cursor.insertText(line);
        }
    }
    cursor.endEditBlock();
    // As after any new text: no selection, the cursor and the view at the start.
    setTextCursor(QTextCursor(document()));
}

void MultiLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    showLatestText();
    QTextCursor cursor = cursorForPosition(event->position().toPoint());
    const QTextBlock block = cursor.block();
    const auto [start, end] = NumberAround(block.text(), cursor.positionInBlock());
    if (event->button() != Qt::LeftButton || start == end) {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        return;
    }
    cursor.setPosition(block.position() + static_cast<int>(start));
    cursor.setPosition(block.position() + static_cast<int>(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    // As a selection made by dragging would: a middle-click pastes it elsewhere.
    if (QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->supportsSelection()) {
        clipboard->setText(cursor.selectedText(), QClipboard::Selection);
    }
    event->accept();
}

void MultiLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    if (!m_contextActions.empty()) {
        menu->addSeparator();
        for (QAction* action : m_contextActions) {
            menu->addAction(action);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool MultiLineEdit::event(QEvent* event) {
    if (NeedsTheText(event->type())) {
        showLatestText();
    }
    return QPlainTextEdit::event(event);
}

void MultiLineEdit::keepFocusRingOffTheText() {
    setViewportMargins(kRingBand, kRingBand, kRingBand, kRingBand);
    // The band is of the text's background, so that it reads as the box's inside.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

bool MultiLineEdit::viewportEvent(QEvent* event) {
    if (NeedsTheText(event->type())) {
        showLatestText();
    }
    return QPlainTextEdit::viewportEvent(event);
}
