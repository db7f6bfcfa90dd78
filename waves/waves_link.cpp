#include "waves/waves_link.h"

#include <QPointer>

#include "waves/waves_window.h"
#include "widgets/place_beside.h"

namespace {

class Link final : public Companion {
public:
    Link(QWidget* owner, Calculator& calculator)
        : m_window(new WavesWindow(owner, calculator)) {}
    // The owner may have taken the window with it already.
    ~Link() override { delete m_window; }

    void follow(const RecalcInput& input, const RecalcResult& result) override {
        if (m_window) {
            m_window->follow(input, result);
        }
    }
    void raise() override {
        if (m_window) {
            if (!m_placed && m_window->parentWidget() != nullptr) {
                PlaceBeside(*m_window, *m_window->parentWidget());
                m_placed = true;
            }
            m_window->show();
            m_window->raise();
            m_window->activateWindow();
        }
    }

private:
    // Beside the calculator when it first opens; where the user puts it afterwards.
    bool m_placed = false;
    QPointer<WavesWindow> m_window;
};

}  // namespace

std::unique_ptr<Companion> MakeWavesWindow(QWidget* owner, Calculator& calculator) {
    return std::make_unique<Link>(owner, calculator);
}
