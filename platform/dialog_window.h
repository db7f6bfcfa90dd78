#pragma once

#include <QDialog>
#include <vector>

class CDialog;

// The Qt window of a CDialog: its controls built from the template, their signals
// turned into the dialog's commands and notifications.
class DialogWindow : public QDialog {
  public:
    DialogWindow(CDialog& owner, QWidget* parent);

    QWidget* control(int controlId) const;
    // Places every control, scaled so that each of its texts is shown whole.
    void fitToContents();
    void focusFirstTabStop();

    void accept() override;
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectNotifications(QWidget* widget, int controlId);
    void pressEnter();

    CDialog& m_owner;
    std::vector<QWidget*> m_controls;  // template order
};
