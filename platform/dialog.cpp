/*
 * Runs a dialog's life from template to result. BuildWindow makes the window menu and the window,
 * lets OnInitDialog fill the controls, and then fits the window to them; DoModal and Create both
 * start there. The window calls back through Host, which forwards to the dialog's virtual methods
 * and message map. Default leads the other way: an override that still wants the window's own
 * handling calls it, and it runs whatever the window holds ready at that moment.
 */
#include "platform/dialog.h"

#include "platform/icon.h"
#include "platform/qt/control_kinds.h"
#include "platform/qt/dialog_host.h"
#include "platform/qt/dialog_window.h"
#include "platform/system_command.h"
#include "platform/translation.h"

namespace {

// The window commands a frame of this style offers. The frame never sizes.
std::unique_ptr<CMenu> DefaultSystemMenu(unsigned style) {
    // No menu at all, so GetSystemMenu returns null. A style with SystemMenu but neither box gives
    // Move, a greyed Size, a separator and Close.
    if (!(style & wnd::SystemMenu)) {
        return nullptr;
    }
    auto menu = std::make_unique<CMenu>();
    // The texts are translated each time a window is built; QT_TRANSLATE_NOOP marks them for
    // extraction and leaves them unchanged.
    const auto append = [&menu](unsigned flags, unsigned id, const char* text) {
        menu->AppendMenu(flags, id, Translated("WindowMenu", text).c_str());
    };
    const bool minMax = style & (wnd::MinimizeBox | wnd::MaximizeBox);
    if (minMax) {
        append(MF_STRING, SC_RESTORE, QT_TRANSLATE_NOOP("WindowMenu", "&Restore"));
    }
    append(MF_STRING, SC_MOVE, QT_TRANSLATE_NOOP("WindowMenu", "&Move"));
    append(MF_GRAYED, SC_SIZE, QT_TRANSLATE_NOOP("WindowMenu", "&Size"));
    if (style & wnd::MinimizeBox) {
        append(MF_STRING, SC_MINIMIZE, QT_TRANSLATE_NOOP("WindowMenu", "Mi&nimize"));
    }
    if (style & wnd::MaximizeBox) {
        append(MF_STRING, SC_MAXIMIZE, QT_TRANSLATE_NOOP("WindowMenu", "Ma&ximize"));
    }
    menu->AppendMenu(MF_SEPARATOR);
    append(MF_STRING, SC_CLOSE, QT_TRANSLATE_NOOP("WindowMenu", "&Close\tAlt+F4"));
    return menu;
}

}  // namespace

class CDialog::Host final : public DialogHost {
public:
    explicit Host(CDialog& dialog) : m_dialog(dialog) {}

    const DialogTemplate& dialogTemplate() const override { return m_dialog.m_template; }
    const QIcon* icon(int resourceId) const override { return LoadIcon(resourceId); }
    QString text(std::string_view source) const override {
        return QString::fromStdString(Translated("Dialogs", source));
    }
    const std::vector<MenuItem>* windowMenu() const override {
        const CMenu* menu = m_dialog.GetSystemMenu(false);
        return menu ? &menu->items() : nullptr;
    }
    void command(int id) override { m_dialog.OnCommand(id); }
    void notify(int controlId, int notification) override {
        m_dialog.OnNotify(controlId, notification);
    }
    void systemCommand(unsigned id) override { m_dialog.OnSysCommand(id, 0); }
    void paint() override { m_dialog.OnPaint(); }
    void help() override { m_dialog.OnHelp(); }
    // Gone with the window that owns it, or by DestroyWindow, which let go already.
    void windowGone() override {
        (void)m_dialog.m_window.release();
        m_dialog.Attach(nullptr);
    }

private:
    CDialog& m_dialog;
};

void DDX_Control(CDataExchange* pDX, int controlId, CWnd& control) {
    control.Attach(pDX->dialog.GetDlgItem(controlId), controlId);
}

// The host is made once and serves each window built later. It is declared before the window in
// the class, so it is destroyed after it.
CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : m_template(dialogTemplate),
      m_parent(parent),
      m_host(std::make_unique<Host>(*this)) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    BuildWindow();
    // Blocks until EndDialog passes its result to done(), which makes exec() return that value.
    const int result = m_window->exec();
    DestroyWindow();
    return result;
}

void CDialog::Create() {
    BuildWindow();
    m_window->show();
}

void CDialog::BuildWindow() {
    // A second Create or DoModal replaces the window still there, along with its menu.
    if (m_window) {
        DestroyWindow();
    }
    m_systemMenu = DefaultSystemMenu(m_template.style);
    m_window =
        std::make_unique<DialogWindow>(*m_host, m_parent ? m_parent->widget() : nullptr);
    Attach(m_window.get());
    // Runs once the controls exist but before fitting, so that entries and sizing texts set here
    // count towards the size. A false return says that the dialog has placed the focus itself.
    const bool defaultFocus = OnInitDialog();
    m_window->fitToContents();
    if (defaultFocus) {
        m_window->focusFirstTabStop();
    }
}

void CDialog::DestroyWindow() {
    // Detached first, so that the CWnd part does not hold a widget that is being deleted.
    Attach(nullptr);
    m_window.reset();
    m_systemMenu.reset();
}

// Needs a window, so it may be called between BuildWindow and DestroyWindow.
void CDialog::EndDialog(int result) {
    m_window->done(result);
}

void CDialog::BringWindowToTop() {
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

QWidget* CDialog::GetDlgItem(int controlId) const {
    return m_window ? m_window->control(controlId) : nullptr;
}

void CDialog::SetSizingText(int controlId, const char* text) {
    if (QWidget* control = GetDlgItem(controlId)) {
        ::SetSizingText(*control, QString::fromUtf8(text));
    }
}

void CDialog::AddCommand(int commandId, const char* text, const char* key,
                         std::initializer_list<int> inMenusOf) {
    std::vector<QWidget*> controls;
    // IDs without a control are left out; the command itself is still added with its key.
    for (const int id : inMenusOf) {
        if (QWidget* control = GetDlgItem(id)) {
            controls.push_back(control);
        }
    }
    m_window->addCommand(commandId, QString::fromUtf8(text),
                         QKeySequence(QString::fromUtf8(key), QKeySequence::PortableText),
                         controls);
}

bool CDialog::OnInitDialog() {
    CDataExchange dx{*this};
    DoDataExchange(&dx);
    return true;
}

// A BN_CLICKED entry for IDOK or IDCANCEL is not reached from here; override OnOK or OnCancel for
// those.
void CDialog::OnCommand(int id) {
    if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    } else {
        OnNotify(id, BN_CLICKED);
    }
}

void CDialog::OnNotify(int controlId, int notification) {
    // The first matching entry wins, and a notification without an entry is dropped. The loop ends
    // as soon as the handler returns.
    for (const MessageMapEntry& entry : GetMessageMap()) {
        if (entry.controlId == controlId && entry.notification == notification) {
            entry.handler(*this);
            return;
        }
    }
}

// Callers get the dialog's own menu, not a copy. BuildWindow replaces it, so entries added to it
// last as long as that window.
CMenu* CDialog::GetSystemMenu(bool) {
    return m_systemMenu.get();
}

// An override that does not call Default suppresses the command.
void CDialog::OnSysCommand(unsigned, long) {
    Default();
}

void CDialog::OnPaint() {
    Default();
}

void CDialog::Default() {
    m_window->handleDefault();
}
