/*
 * Puts the real dialog and a ReferenceModel through the same long run of random user actions and
 * compares their texts after each one. Act() draws an action, performs it on the widget with
 * simulated keys or clicks, then tells the model what the outcome should be. Cursor positions and
 * current rows come from the model, so the two must agree before the next action; the test
 * therefore stops at the first difference. The seed is printed and repeated in failures so that a
 * run can be replayed.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>

#include "res/resource.h"
#include "tests/resident_memory.h"
#include "tests/soak/reference_model.h"
#include "tests/ui/dialog_fixture.h"

namespace {

// QUENLIX_SOAK_SEED and QUENLIX_SOAK_ACTIONS set another run; these are the defaults.
constexpr int kDefaultActions = 100000;
constexpr std::uint32_t kDefaultSeed = 20261218;

// The type of the fallback decides what is accepted: for the unsigned seed, "-1" or 5000000000 is
// a failure. An unset variable quietly gives the fallback.
template <class Number>
Number FromEnvironment(const char* name, Number fallback) {
    const char* text = std::getenv(name);
    Number value = fallback;
    if (text != nullptr &&
        std::from_chars(text, text + std::strlen(text), value).ec != std::errc()) {
        ADD_FAILURE() << name << " is not a whole number: " << text;
        return fallback;
    }
    return value;
}

const std::uint32_t kSeed = FromEnvironment("QUENLIX_SOAK_SEED", kDefaultSeed);
const int kActions = FromEnvironment("QUENLIX_SOAK_ACTIONS", kDefaultActions);

constexpr int kLineEditLimit = 32767;  // QLineEdit's default maximum length

// Sixteen of the 24 characters are digits, so many texts are numbers, while the others make broken
// exponents, double points and trailing rubbish. All are ASCII, so a byte position in the model's
// string is also a cursor position in the box.
const char kTyped[] = "0123456789012345.eE+- x,";

class Soak : public DialogFixture {
protected:
    using Box = ReferenceModel::Box;
    using List = ReferenceModel::List;

    // Gives 0 to below - 1, so below must be at least 1. The standard leaves the distribution's
    // algorithm open: a seed replays the same run only with the same standard library.
    int Pick(int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    }

    // The ids stand in the order of the Box enumerators, which index them; ListWidget() does the
    // same with List.
    QLineEdit* Edit(Box box) const {
        const int ids[] = {IDC_MODULUS, IDC_DENSITY, IDC_AREA};
        return qobject_cast<QLineEdit*>(dlg.GetDlgItem(ids[box]));
    }
    QListWidget* ListWidget(List list) const {
        const int ids[] = {IDC_MATERIAL, IDC_MODULUS_UNIT, IDC_DENSITY_UNIT,
                           IDC_AREA_UNIT};
        return qobject_cast<QListWidget*>(dlg.GetDlgItem(ids[list]));
    }

    // Mirrors how a line edit at its maximum length cuts what is inserted: with 32760 characters
    // present, a paste of 40 adds only its first 7. The model is not changed here; the caller
    // passes the result to setText().
    std::string Insert(Box box, int at, const std::string& piece) {
        std::string text = model.text(box);
        const std::size_t room =
            kLineEditLimit - std::min<std::size_t>(text.size(), kLineEditLimit);
        text.insert(static_cast<std::size_t>(at), piece.substr(0, room));
        return text;
    }

    // One random user action on the dialog and on the model; returns what it was.
    std::string Act() {
        // Out of 1000: 420 type a character, 140 press backspace, 35 clear the box, 5 paste, 200
        // click a row and 200 press an arrow key. A box with over 1000 characters is cleared half
        // the time instead of its drawn action.
        const int kind = Pick(1000);
        std::ostringstream what;
        if (kind < 600) {
            const auto box = static_cast<Box>(Pick(3));
            QLineEdit* edit = Edit(box);
            // The extra 1 allows the position after the last character, and keeps the range valid
            // for an empty box.
            const int at = Pick(static_cast<int>(model.text(box).size()) + 1);
            edit->setCursorPosition(at);
            // Long pasted texts are cleared again soon, as a user would.
            const bool clear = (kind >= 560 && kind < 595) ||
                               (model.text(box).size() > 1000 && Pick(2) == 0);
            if (clear) {
                what << "clear box " << box;
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_Delete);
                model.setText(box, "");
            } else if (kind < 420) {
                const char c = kTyped[Pick(sizeof kTyped - 1)];
                what << "type '" << c << "' at " << at << " in box " << box;
                QTest::keyClick(edit, c);
                model.setText(box, Insert(box, at, std::string(1, c)));
            } else if (kind < 560) {
                what << "backspace at " << at << " in box " << box;
                QTest::keyClick(edit, Qt::Key_Backspace);
                std::string text = model.text(box);
                // At position 0 backspace deletes nothing, and erasing at - 1 would be out of
                // range.
                if (at > 0) {
                    text.erase(static_cast<std::size_t>(at - 1), 1);
                }
                model.setText(box, text);
            } else {
                // Mostly short pastes; one in ten up to 40 000 characters.
                const int length = Pick(10) == 0 ? Pick(40000) + 1 : Pick(40) + 1;
                std::string paste(static_cast<std::size_t>(length), ' ');
                for (char& c : paste) {
                    c = kTyped[Pick(sizeof kTyped - 1)];
                }
                what << "paste " << paste.size() << " characters at " << at << " in box "
                     << box;
                QApplication::clipboard()->setText(QString::fromStdString(paste));
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                model.setText(box, Insert(box, at, paste));
            }
        } else {
            const auto list = static_cast<List>(Pick(4));
            QListWidget* widget = ListWidget(list);
            int row = model.selected(list);
            if (kind < 800) {
                row = Pick(widget->count());
                what << "click row " << row << " of list " << list;
                QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                                  widget->visualItemRect(widget->item(row)).center());
            } else {
                const bool down = kind < 900;
                what << (down ? "down" : "up") << " in list " << list;
                QTest::keyClick(widget, down ? Qt::Key_Down : Qt::Key_Up);
                // The arrow keys stop at the first and last row instead of wrapping round.
                row = std::clamp(row + (down ? 1 : -1), 0, widget->count() - 1);
            }
            // Choosing the current row again must change nothing, but choose() would write the
            // library values over typed text.
            if (row != model.selected(list)) {
                model.choose(list, row);
            }
        }
        return what.str();
    }

    std::mt19937 random{kSeed};
    ReferenceModel model;
};

TEST_F(Soak, DialogFollowsTheModelThroughRandomUse) {
    std::printf("soak: seed %u, %d actions\n", kSeed, kActions);
    const long startKilobytes = ResidentKilobytes();
    for (int action = 0; action < kActions; ++action) {
        const std::string what = Act();
        // Called only when a comparison fails, so the passing actions do not pay for building the
        // string.
        const auto context = [&] {
            return "seed " + std::to_string(kSeed) + ", action " +
                   std::to_string(action) + ": " + what;
        };
        // Inputs are compared before results, so a wrong box is reported as such and not as the
        // wrong speed that follows from it.
        ASSERT_EQ(Text(dlg.m_editModulus), model.text(ReferenceModel::Modulus))
            << context();
        ASSERT_EQ(Text(dlg.m_editDensity), model.text(ReferenceModel::Density))
            << context();
        ASSERT_EQ(Text(dlg.m_editArea), model.text(ReferenceModel::Area)) << context();
        ASSERT_EQ(Text(dlg.m_editSpeed), model.speed()) << context();
        ASSERT_EQ(Text(dlg.m_editImpedance), model.impedance()) << context();
    }
    // Measured, not judged: the figure for a long session.
    std::printf("soak: resident memory %ld kB at the start, %ld kB at the end\n",
                startKilobytes, ResidentKilobytes());
}

}  // namespace
