#include "response/response_link.h"

#include <QPointer>

#include "response/response_window.h"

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
            m_window->show();
            m_window->raise();
            m_window->activateWindow();
        }
    }

private:
    QPointer<ResponseWindow> m_window;
};

}  // namespace

std::unique_ptr<Companion> MakeResponseWindow(QWidget* owner,
                                              Calculator& /*calculator*/) {
    return std::make_unique<Link>(owner);
}
