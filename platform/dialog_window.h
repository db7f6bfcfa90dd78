#pragma once

#include <QDialog>
#include <QSize>
#include <functional>
#include <vector>

class CDialog;
class QScrollArea;

// The Qt window of a CDialog: its controls built from the template, their signals
// turned into the dialog's commands and notifications.
class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog& owner, QWidget* parent);

    QWidget* control(int controlId) const;
    // Places every control, scaled so that each of its texts is shown whole; on a
    // screen too small for the result, the controls scroll inside the window.
    void fitToContents();
    void focusFirstTabStop();

    void accept() override;
    void reject() override;

    // Opens the window menu at a point of the screen.
    void showSystemMenu(const QPoint& globalPos);
    // The window's own handling of the message that is being dispatched.
    void handleDefault();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Each label names the control whose accessible name is its text.
    void linkLabels();
    void fitToScreen(QSize content);
    bool isBackground(QWidget* under) const;
    void scrollIntoView(const QWidget* control);
    void connectNotifications(QWidget* widget, int controlId);
    void pressEnter();
    // Sends a window-menu command to the dialog, as choosing it does.
    void runSystemCommand(unsigned id);
    void carryOut(unsigned systemCommand);
    bool isAvailable(unsigned systemCommand) const;
    void dispatch(std::function<void()> defaultHandling,
                  const std::function<void()>& handler);

    CDialog& m_owner;
    std::vector<QWidget*> m_controls;  // template order
    std::function<void()> m_defaultHandling;
    QScrollArea* m_view = nullptr;  // only on a screen too small for the window
};
