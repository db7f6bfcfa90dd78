#include "response/response_link.h"

#include <QPointer>

#include "response/response_window.h"
#include "widgets/place_beside.h"

namespace {

class Link final : public Companion {
public:
    explicit Link(QWidget* owner) : m_window(new ResponseWindow(owner)) {}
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
    QPointer<ResponseWindow> m_window;
};

}  // namespace

std::unique_ptr<Companion> MakeResponseWindow(QWidget* owner,
                                              Calculator& /*calculator*/) {
    return std::make_unique<Link>(owner);
}
