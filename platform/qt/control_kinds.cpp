/*
 * Maps each control of a dialog template to a record of functions that make it, read and write its
 * text, connect its notifications and measure it. CreateControl picks the record by the template's
 * kind and style, makes the widget and stores the pair in a shared map. The functions that later
 * read, write, measure or press a control look the record up with KindOf, then call through it or
 * compare its address. A widget passed to them must therefore come from CreateControl or be a
 * dialog's window. The map entry goes when the widget is destroyed.
 */
#include "platform/qt/control_kinds.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "platform/qt/list_box.h"
#include "platform/qt/multiline_edit.h"
#include "platform/qt/value_edit.h"
#include "widgets/place_beside.h"

namespace {

bool Has(const DialogControl& control, unsigned style) {
    return (control.style & style) != 0;
}

QSize TextBlockSize(const QFontMetrics& metrics, const QStringList& lines) {
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return {width, static_cast<int>(lines.size()) * metrics.lineSpacing()};
}

constexpr char kSizingProperty[] = "sizingText";

// Each kind of control, once. Two kinds may share a widget class (a picture is a
// label that shows an image): a control's kind is stored when it is made.
struct Kind {
    QWidget* (*create)(const DialogControl&, QWidget* parent, const ControlResources&);
    std::string (*text)(const QWidget&);
    void (*setText)(QWidget&, std::string_view);
    // Called once for each control, by CreateControl; a second call would send each notification
    // twice.
    void (*connect)(QWidget&, const Notify&);
    QSize (*need)(const DialogControl&, const QWidget&);
    // The texts `need` measures, where they are not the template's own.
    QString (*measured)(const QWidget&);
};

// The caller must already know the kind: the cast is checked by an assertion, in debug builds
// only, and then dereferenced.
template <class Widget>
const Widget& As(const QWidget& widget) {
    const auto* typed = qobject_cast<const Widget*>(&widget);
    Q_ASSERT_X(typed != nullptr, "As", "a control of another kind");
    return *typed;
}
template <class Widget>
Widget& As(QWidget& widget) {
    return const_cast<Widget&>(As<Widget>(std::as_const(widget)));
}

template <class Widget>
std::string TextOf(const QWidget& widget) {
    return As<Widget>(widget).text().toStdString();
}
template <class Widget>
void SetTextOf(QWidget& widget, std::string_view text) {
    As<Widget>(widget).setText(QString::fromUtf8(text));
}
void NoNotifications(QWidget&, const Notify&) {}

const Kind kButton{
    [](const DialogControl& control, QWidget* parent,
       const ControlResources& resources) -> QWidget* {
        auto* button = new QPushButton(resources.text(control.text), parent);
        // Qt makes the buttons of a dialog auto-default, and such a button becomes the default
        // when it gets the focus. Switching that off leaves isDefault(), which PressButton tests,
        // to the DefPushButton.
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        return button;
    },
    &TextOf<QPushButton>,
    &SetTextOf<QPushButton>,
    [](QWidget& widget, const Notify& notify) {
        // The lambda holds its own copy of notify, so the caller's may go away; with the widget as
        // context, the connection ends with it.
        QObject::connect(&As<QPushButton>(widget), &QPushButton::clicked, &widget,
                         [notify] { notify(BN_CLICKED); });
    },
    [](const DialogControl&, const QWidget& widget) -> QSize {
        const QFontMetrics metrics(widget.font());
        const QStyle& style = *widget.style();
        // Margin and frame count on both sides: with a margin of 6 and a frame of 2, a text 50
        // wide needs 50 + 2 * 8 = 66.
        const int margins = 2 * (style.pixelMetric(QStyle::PM_ButtonMargin) +
                                 style.pixelMetric(QStyle::PM_DefaultFrameWidth));
        return {metrics.horizontalAdvance(As<QPushButton>(widget).text()) + margins,
                metrics.height() + margins};
    },
    [](const QWidget& widget) { return As<QPushButton>(widget).text(); },
};

QString NothingMeasured(const QWidget&) {
    return {};
}

QString LabelText(const QWidget& widget) {
    return As<QLabel>(widget).text();
}

QSize LabelNeed(const DialogControl&, const QWidget& widget) {
    // QFontMetrics::size breaks the text at newlines, so a two-line label gets the height of both
    // lines.
    return QFontMetrics(widget.font()).size(0, As<QLabel>(widget).text());
}

const Kind kLabel{
    [](const DialogControl& control, QWidget* parent, const ControlResources& resources)
        -> QWidget* { return new QLabel(resources.text(control.text), parent); },
    &TextOf<QLabel>,
    &SetTextOf<QLabel>,
    &NoNotifications,
    &LabelNeed,
    &LabelText,
};

// Shares the label's functions but is a Kind of its own, so that IsLabel is false for a picture
// and LinkLabels passes it over.
const Kind kIcon{
    [](const DialogControl& control, QWidget* parent,
       const ControlResources& resources) -> QWidget* {
        auto* label = new QLabel(parent);
        if (const QIcon* image = resources.icon(control.iconId)) {
            label->setPixmap(image->pixmap(32));
        }
        return label;
    },
    &TextOf<QLabel>,
    &SetTextOf<QLabel>,
    &NoNotifications,
    &LabelNeed,
    &LabelText,
};

const Kind kValueBox{
    [](const DialogControl& control, QWidget* parent,
       const ControlResources&) -> QWidget* {
        auto* edit = new ValueEdit(parent);
        edit->setFrame(Has(control, ctl::Border));
        edit->setReadOnly(Has(control, ctl::ReadOnly));
        edit->setAlignment(Has(control, ctl::CenterText)
                               ? Qt::AlignCenter
                               : Qt::AlignLeft | Qt::AlignVCenter);
        return edit;
    },
    &TextOf<ValueEdit>,
    [](QWidget& widget, std::string_view text) {
        As<ValueEdit>(widget).setProgramText(QString::fromUtf8(text));
    },
    [](QWidget& widget, const Notify& notify) {
        // textChanged, unlike textEdited, is emitted for text set by code as well as for typing.
        QObject::connect(&As<ValueEdit>(widget), &QLineEdit::textChanged, &widget,
                         [notify] { notify(EN_CHANGE); });
    },
    [](const DialogControl&, const QWidget& widget) -> QSize {
        const auto& edit = As<ValueEdit>(widget);
        const int frame =
            edit.hasFrame() ? 2 * edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
                            : 0;
        // No width is asked for. The height is one line plus the frame and 2 spare pixels: a font
        // height of 16 and a frame of 1 on each side give 16 + 2 + 2 = 20.
        return {0, QFontMetrics(edit.font()).height() + frame + 2};
    },
    &NothingMeasured,
};

const Kind kResultBox{
    [](const DialogControl& control, QWidget* parent,
       const ControlResources&) -> QWidget* {
        auto* box = new MultiLineEdit(parent);
        // setReadOnly replaces the text interaction flags, so it has to come before they are set
        // at the end. The property that follows reads isReadOnly() while it still reflects the
        // ReadOnly style.
        box->setReadOnly(Has(control, ctl::ReadOnly));
        // A window opening beside the dialog leaves its results in view.
        box->setProperty(kKeepInView, box->isReadOnly());
        box->setLineWrapMode(Has(control, ctl::AutoHScroll)
                                 ? QPlainTextEdit::NoWrap
                                 : QPlainTextEdit::WidgetWidth);
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(
            Has(control, ctl::VScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (Has(control, ctl::VScroll)) {
            box->keepFocusRingOffTheText();
        }
        box->setFrameShape(Has(control, ctl::Border) ? QFrame::StyledPanel
                                                     : QFrame::NoFrame);
        // Selectable by keyboard and mouse, so a result can be copied.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                     Qt::TextSelectableByKeyboard);
        return box;
    },
    [](const QWidget& widget) { return As<MultiLineEdit>(widget).rawText(); },
    [](QWidget& widget, std::string_view text) {
        As<MultiLineEdit>(widget).setRawText(text);
    },
    [](QWidget& widget, const Notify& notify) {
        // Uses rawTextChanged because setRawText emits it at once, whereas the shown document may
        // be brought up to date later, so its own textChanged could arrive late or not at all.
        QObject::connect(&As<MultiLineEdit>(widget), &MultiLineEdit::rawTextChanged,
                         &widget, [notify] { notify(EN_CHANGE); });
    },
    [](const DialogControl& control, const QWidget& widget) -> QSize {
        const auto& box = As<MultiLineEdit>(widget);
        const QStringList lines =
            widget.property(kSizingProperty).toString().split(QStringLiteral("\r\n"));
        const int margins =
            2 * (box.frameWidth() + static_cast<int>(box.document()->documentMargin()));
        const QSize text = TextBlockSize(QFontMetrics(box.font()), lines);
        // A scrolling box asks for no height, as hidden lines can be scrolled to, but its width
        // must also hold the two ring bands and the scroll bar.
        if (Has(control, ctl::VScroll)) {
            const int bar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            return {text.width() + margins + 2 * MultiLineEdit::kRingBand + bar, 0};
        }
        // With a frame of 1 and a document margin of 4, margins is 10, so three lines at a spacing
        // of 16, the widest 200, need 210 by 58.
        return {text.width() + margins, text.height() + margins};
    },
    [](const QWidget& widget) { return widget.property(kSizingProperty).toString(); },
};

const Kind kList{
    [](const DialogControl& control, QWidget* parent,
       const ControlResources&) -> QWidget* {
        auto* list = new ListBoxWidget(parent);
        list->setVerticalScrollBarPolicy(
            Has(control, ctl::VScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        list->setFrameShape(Has(control, ctl::Border) ? QFrame::StyledPanel
                                                      : QFrame::NoFrame);
        return list;
    },
    // A list has entries, not a text of its own.
    [](const QWidget&) { return std::string(); },
    [](QWidget&, std::string_view) {},
    [](QWidget& widget, const Notify& notify) {
        QObject::connect(&As<ListBoxWidget>(widget), &QListWidget::itemSelectionChanged,
                         &widget, [notify] { notify(LBN_SELCHANGE); });
    },
    [](const DialogControl&, const QWidget& widget) -> QSize {
        const auto& list = As<ListBoxWidget>(widget);
        QStringList entries;
        for (int i = 0; i < list.count(); ++i) {
            entries << list.item(i)->text();
        }
        const int frame = 2 * list.frameWidth();
        const int itemMargin =
            2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        // The height of row 0 is used for every row, and an empty list has no row to ask. Five
        // rows of 18 with a frame of 1 need 5 * 18 + 2 = 92.
        const int rowHeight = list.count() > 0 ? list.sizeHintForRow(0) : 0;
        return {TextBlockSize(QFontMetrics(list.font()), entries).width() + frame +
                    itemMargin,
                rowHeight * list.count() + frame};
    },
    [](const QWidget& widget) {
        const auto& list = As<ListBoxWidget>(widget);
        QString entries;
        for (int i = 0; i < list.count(); ++i) {
            // The newline after each entry keeps apart lists that would otherwise join to the same
            // text, such as "ab", "c" and "a", "bc".
            entries += list.item(i)->text() + QLatin1Char('\n');
        }
        return entries;
    },
};

// The dialog's own window: its text is the caption.
const Kind kWindow{
    nullptr,
    [](const QWidget& widget) { return widget.windowTitle().toStdString(); },
    [](QWidget& widget, std::string_view text) {
        widget.setWindowTitle(QString::fromUtf8(text));
    },
    &NoNotifications,
    [](const DialogControl&, const QWidget&) { return QSize(); },
    &NothingMeasured,
};

// The order must match the numbers KindIndex returns. kWindow is left out because it has no create
// function.
const std::array<const Kind*, 6> kKinds{&kButton,   &kLabel,     &kIcon,
                                        &kValueBox, &kResultBox, &kList};

std::size_t KindIndex(const DialogControl& control) {
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
            return 0;
        case ControlKind::Static:
            return 1;
        case ControlKind::Icon:
            return 2;
        case ControlKind::Edit:
            return Has(control, ctl::MultiLine) ? 4 : 3;
        case ControlKind::ListBox:
            return 5;
    }
    return 1;
}

// The kind each control was made as, until it is destroyed: looked up on every
// keystroke and paint, where a property's lookup by name would cost more.
std::unordered_map<const QWidget*, const Kind*>& MadeKinds() {
    static std::unordered_map<const QWidget*, const Kind*> kinds;
    return kinds;
}

void RememberKind(QWidget& widget, const Kind& kind) {
    // emplace keeps an entry that is already there, so the erase on destruction matters: without
    // it, a new widget at a reused address would be taken for the old one's kind.
    MadeKinds().emplace(&widget, &kind);
    QObject::connect(&widget, &QObject::destroyed,
                     [made = &widget](QObject*) { MadeKinds().erase(made); });
}

// The kind a control was made as. A widget made as none must be a dialog's window.
const Kind& KindOf(const QWidget& widget) {
    const auto found = MadeKinds().find(&widget);
    if (found == MadeKinds().end()) {
        Q_ASSERT_X(widget.isWindow(), "KindOf", "a widget made as no control");
        return kWindow;
    }
    return *found->second;
}

Qt::FocusPolicy FocusPolicy(const DialogControl& control) {
    // Labels and pictures are never a focus stop.
    if (control.kind == ControlKind::Static || control.kind == ControlKind::Icon) {
        return Qt::NoFocus;
    }
    // StrongFocus accepts Tab and clicks; without TabStop a control still takes the focus on a
    // click, but Tab skips it.
    return Has(control, ctl::TabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

}  // namespace

QWidget* CreateControl(const DialogControl& control, QWidget* parent,
                       const ControlResources& resources, const Notify& notify) {
    const std::size_t index = KindIndex(control);
    QWidget* widget = kKinds[index]->create(control, parent, resources);
    // The kind is stored before notify is connected, so a handler that reads the control's text
    // through ControlText finds it. Texts set by create come before both and send nothing.
    RememberKind(*widget, *kKinds[index]);
    kKinds[index]->connect(*widget, notify);
    if (control.id != IDC_STATIC) {
        widget->setObjectName(QString::number(control.id));
    }
    widget->setFocusPolicy(FocusPolicy(control));
    // Translated by the same function as a label's text, which lets LinkLabels compare the two for
    // equality.
    if (!control.accessibleName.empty()) {
        widget->setAccessibleName(resources.text(control.accessibleName));
    }
    if (!control.accessibleDescription.empty()) {
        widget->setAccessibleDescription(resources.text(control.accessibleDescription));
    }
    if (!control.sizingText.empty()) {
        SetSizingText(*widget, resources.text(control.sizingText));
    }
    return widget;
}

void SetSizingText(QWidget& widget, const QString& text) {
    widget.setProperty(kSizingProperty, text);
}

std::string ControlText(const QWidget& widget) {
    return KindOf(widget).text(widget);
}

void SetControlText(QWidget& widget, std::string_view text) {
    KindOf(widget).setText(widget, text);
}

// control must be the template entry the widget was made from: its styles steer the calculation,
// while the measured texts come from the widget.
QSize ContentNeed(const DialogControl& control, const QWidget& widget) {
    return KindOf(widget).need(control, widget);
}

QString MeasuredTexts(const QWidget& widget) {
    return KindOf(widget).measured(widget);
}

bool IsLabel(const QWidget& widget) {
    return &KindOf(widget) == &kLabel;
}

bool HasOwnContextMenu(const QWidget& widget) {
    return &KindOf(widget) == &kValueBox || &KindOf(widget) == &kResultBox;
}

// Stricter than HasOwnContextMenu: a value box has a menu of its own but takes no command, so it
// gives false here.
bool AddToContextMenu(QWidget& widget, QAction* command) {
    if (&KindOf(widget) != &kResultBox) {
        return false;
    }
    As<MultiLineEdit>(widget).addContextAction(command);
    return true;
}

void LinkLabels(std::span<QWidget* const> controls) {
    for (QWidget* widget : controls) {
        if (!IsLabel(*widget)) {
            continue;
        }
        auto& label = As<QLabel>(*widget);
        const auto named =
            std::find_if(controls.begin(), controls.end(), [&](QWidget* c) {
                // The first match in the order of controls wins. An empty label is excluded, or it
                // would match the first control without an accessible name.
                return c != widget && !label.text().isEmpty() &&
                       c->accessibleName() == label.text();
            });
        if (named != controls.end()) {
            label.setBuddy(*named);
        }
    }
}

bool PressButton(QWidget& widget, bool onlyDefault) {
    if (&KindOf(widget) != &kButton) {
        return false;
    }
    auto& button = As<QPushButton>(widget);
    if (onlyDefault && !button.isDefault()) {
        return false;
    }
    // click() emits clicked, so the dialog gets BN_CLICKED through the connection made at
    // creation, as for a mouse click.
    button.click();
    return true;
}

// setRawText can leave the box showing older text; this brings it up to date, and costs only a
// flag test when nothing is pending.
void PrepareToPaint(QWidget& widget) {
    if (&KindOf(widget) == &kResultBox) {
        As<MultiLineEdit>(widget).showLatestText();
    }
}

ListBoxWidget& AsListBox(QWidget& widget) {
    return const_cast<ListBoxWidget&>(AsListBox(std::as_const(widget)));
}

const ListBoxWidget& AsListBox(const QWidget& widget) {
    Q_ASSERT_X(&KindOf(widget) == &kList, "AsListBox", "a control of another kind");
    return As<ListBoxWidget>(widget);
}
