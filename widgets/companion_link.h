#pragma once

#include <QPointer>
#include <QWidget>

#include "companion/companion.h"
#include "widgets/place_beside.h"

// A companion window as the calculator's table holds it: the window follows the
// calculator and comes forward, beside it the first time. `Window` has
// follow(RecalcInput, RecalcResult), and followEntries(MemberEntries) where it draws
// a member from entries another window edits.
template <class Window>
class CompanionLink final : public Companion {
public:
    explicit CompanionLink(Window* window) : m_window(window) {}
    // The owner may have taken the window with it already.
    ~CompanionLink() override { delete m_window; }

    void follow(const RecalcInput& input, const RecalcResult& result) override {
        if (m_window) {
            m_window->follow(input, result);
        }
    }
    void followEntries(const MemberEntries& entries) override {
        if constexpr (requires(Window & window) { window.followEntries(entries); }) {
            if (m_window) {
                m_window->followEntries(entries);
            }
        }
    }
    void raise() override {
        if (!m_window) {
            return;
        }
        if (!m_placed && m_window->parentWidget() != nullptr) {
            PlaceBeside(*m_window, *m_window->parentWidget());
            m_placed = true;
        }
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }

private:
    // Beside the calculator when it first opens; where the user puts it afterwards.
    bool m_placed = false;
    QPointer<Window> m_window;
};
