#pragma once

#include <QDialog>
#include <QKeySequence>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

class DialogHost;
class QScrollArea;

// The Qt window of a dialog: its controls built from the host's template, the user's
// keys, clicks and paints turned into the host's commands and notifications.
class DialogWindow : public QDialog {
public:
    DialogWindow(DialogHost& host, QWidget* parent);
    ~DialogWindow() override;

    QWidget* control(int controlId) const;
    // Places every control, scaled so that each of its texts is shown whole; on a
    // screen too small for the result, the controls scroll inside the window.
    void fitToContents();
    void focusFirstTabStop();

    void accept() override;
    void reject() override;

    // A command of the dialog's own: on a key anywhere in the window, and in the
    // context menus of the given controls. Choosing it is the host's command(id).
    void addCommand(int id, const QString& text, const QKeySequence& key,
                    std::span<QWidget* const> inMenusOf);
    // Opens the window menu at a point of the screen.
    void showSystemMenu(const QPoint& globalPos);
    // The window's own handling of the message that is being dispatched.
    void handleDefault();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isBackground(QWidget* under) const;
    void openContextMenuFromKeyboard(QWidget& control);
    void pressEnter();
    // Runs a handler of the host with the window's own handling at hand for Default().
    void dispatch(std::function<void()> defaultHandling,
                  const std::function<void()>& handler);

    DialogHost& m_host;
    std::vector<QWidget*> m_controls;  // template order
    std::unordered_map<int, QWidget*> m_controlById;
    std::function<void()> m_defaultHandling;
    QScrollArea* m_view = nullptr;  // only on a screen too small for the window
    // A sizeable window's fitted size and its controls' places at that size.
    QSize m_fitted;
    std::vector<QRect> m_fittedPlaces;
    bool m_placed = false;  // placed beside its owner at its first show
};
