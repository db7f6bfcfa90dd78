/*
 * Pastes difficult text into the dialog's value boxes and checks what the boxes and the results
 * then show. One test feeds each text to each of the three value boxes and accepts a blank or a
 * finished result. The others paste more than a box can hold and check which characters stay. The
 * pastes go through the application's clipboard, which the tests share, so the text is set right
 * before the keystroke or menu choice that pastes it.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>

#include "res/resource.h"
#include "tests/case_name.h"
#include "tests/popup_helpers.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

namespace {

struct Hostile {
    const char* name;
    // Owns its characters, because some cases are built at run time, such as a 1 followed by 400
    // zeros.
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup. It prints only the short name in a failure
// message, not the object's raw bytes.
void PrintTo(const Hostile& c, std::ostream* os) {
    *os << c.name;
}

// Pasted into each value box in turn, the other two holding usable values: every
// text gives a blank or a result, and a result never shows a NaN or an infinity.
class HostileInput : public DialogFixture, public ::testing::WithParamInterface<Hostile> {
protected:
    // Ctrl+A selects the old content first, so the paste replaces it. Without that the texts of
    // successive calls would run together.
    void Paste(int box, const std::string& text) {
        QWidget* edit = dlg.GetDlgItem(box);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // The conversion reads the bytes as UTF-8 and puts replacement characters where they are
        // not valid, so that is what such a case brings to the box.
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    void ExpectBlankOrResult() {
        // The casts give the braced list one element type. Both boxes are held to the same check,
        // so either unit ending is accepted in either box.
        for (const CWnd* box : {static_cast<const CWnd*>(&dlg.m_editSpeed),
                                static_cast<const CWnd*>(&dlg.m_editImpedance)}) {
            const std::string text = Text(*box);
            // A blank result is one space, not an empty text.
            EXPECT_TRUE(text == " " || text.ends_with(" m/sec ") ||
                        text.ends_with(" N sec/m "))
                << text;
            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        }
    }
};

TEST_P(HostileInput, GivesABlankOrAResult) {
    ClickEntry(dlg, IDC_MATERIAL, 7);
    const std::pair<int, const char*> usable[] = {
        {IDC_MODULUS, "1e7"}, {IDC_DENSITY, "0.1"}, {IDC_AREA, "1"}};
    // All three boxes get their usable values again on each pass, which clears the text left by
    // the pass before. Only then is one of them overwritten, so a result depends on one odd input
    // at a time.
    for (const auto& [box, value] : usable) {
        for (const auto& [other, otherValue] : usable) {
            Paste(other, otherValue);
        }
        Paste(box, GetParam().text);
        ExpectBlankOrResult();
    }
}

// Some literals are split after a hex escape because the escape would swallow a following digit:
// "\xa0" and "5" written together would be read as one escape, \xa05. The length cases sit around
// 32767, the default maximum of a QLineEdit.
INSTANTIATE_TEST_SUITE_P(
    Texts, HostileInput,
    ::testing::Values(
        Hostile{"LargestDouble", "1.7976931348623157e308"},
        Hostile{"ExponentOverflows", "1e309"}, Hostile{"NegativeOverflow", "-1e309"},
        Hostile{"HugeExponent", "1e99999999999999999999"},
        Hostile{"ExponentUnderflows", "1e-400"}, Hostile{"Subnormal", "5e-324"},
        Hostile{"FourHundredDigits", "1" + std::string(400, '0')},
        Hostile{"AsLongAsTheBoxTakes", std::string(32767, '9')},
        Hostile{"LongerThanTheBoxTakes", "0." + std::string(40000, '1')},
        Hostile{"FullwidthDigits", "\xef\xbc\x91\xef\xbc\x92"},
        Hostile{"ArabicIndicDigits", "\xd9\xa3\xd9\xa4"},
        Hostile{"NoBreakSpaceFirst",
                "\xc2\xa0"
                "5"},
        Hostile{"Emoji",
                "\xf0\x9f\x98\x80"
                "7"},
        Hostile{"InvalidUtf8",
                "\xff\xfe"
                "3"},
        Hostile{"ControlCharacters",
                "\x01\x02\x1b"
                "3"},
        Hostile{"TabsAndNewline", "\t3e7\n"}, Hostile{"DoubleSign", "+-5"},
        Hostile{"SignsAfterNumber", "5-+"}, Hostile{"PointsEverywhere", "..5..5."},
        Hostile{"ExponentAlone", "e7"}, Hostile{"DanglingExponent", "1e+"},
        Hostile{"CommaDecimal", "2,5"}, Hostile{"Hexadecimal", "0x1p3"},
        Hostile{"NotANumber", "nan"}, Hostile{"Infinity", "inf"},
        Hostile{"PrintfDirectives", "%s%n%d%11.4g"}),
    CaseName());

}  // namespace

namespace {

struct PasteWay {
    const char* name;
    // A plain function pointer, so a lambda given here must not capture anything.
    void (*paste)(QWidget* box);
};

void PrintTo(const PasteWay& c, std::ostream* os) {
    *os << c.name;
}

// A paste longer than the room a box has left keeps what fits, as Qt kept it: the
// start of the paste, in place of the selection, the box at its most characters.
class LongPaste : public DialogFixture, public ::testing::WithParamInterface<PasteWay> {};

TEST_P(LongPaste, KeepsWhatFits) {
    auto* box = qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_AREA));
    Type(dlg, IDC_AREA, "12345");
    box->setSelection(1, 2);  // "23" goes
    // The leading 9 differs from the 8s after it, so the comparison shows that the start of the
    // paste was kept and not its end.
    const QString pasted = QStringLiteral("9") + QString(40000, u'8');
    QApplication::clipboard()->setText(pasted);
    GetParam().paste(box);
    // "12345" without the selected "23" leaves three characters. With a maximum of 32767 the room
    // is 32764, filled by the 9 and 32763 of the 8s.
    const int room = box->maxLength() - 3;
    EXPECT_EQ(box->text(),
              QStringLiteral("1") + pasted.left(room) + QStringLiteral("45"));
    EXPECT_EQ(box->text().size(), box->maxLength());
    EXPECT_EQ(Text(dlg.m_editImpedance), " ");  // far beyond 1000000
    // A single undo has to bring back both the removed "23" and the text before the paste, so the
    // replacement must count as one step.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("12345"));
}

// Half a character is never kept where the room ends inside it.
TEST_F(DialogFixture, ALongPasteKeepsNoHalfCharacter) {
    auto* box = qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_AREA));
    // The last character takes two UTF-16 units, but the box has room for one. Cutting by units
    // alone would leave a lone surrogate at the end.
    QApplication::clipboard()->setText(QString(box->maxLength() - 1, u'1') +
                                       QString::fromUtf8("\xf0\x9f\x98\x80"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString(box->maxLength() - 1, u'1'));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LongPaste,
    ::testing::Values(PasteWay{"CtrlV",
                               [](QWidget* box) {
                                   QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                               }},
                      PasteWay{"ShiftInsert",
                               [](QWidget* box) {
                                   QTest::keyClick(box, Qt::Key_Insert,
                                                   Qt::ShiftModifier);
                               }},
                      PasteWay{"ContextMenu",
                               [](QWidget* box) {
                                   // The event carries the same point twice, in the box's own
                                   // coordinates and in those of the screen.
                                   QContextMenuEvent click(
                                       QContextMenuEvent::Mouse, QPoint(3, 3),
                                       box->mapToGlobal(QPoint(3, 3)));
                                   QApplication::sendEvent(box, &click);
                                   // sendEvent returns after the box has handled the event, so the
                                   // menu has to be open by now without blocking.
                                   QWidget* menu = QApplication::activePopupWidget();
                                   // A failed ASSERT leaves only this lambda, which must return
                                   // void for it. The calling test goes on and compares the text.
                                   ASSERT_NE(menu, nullptr);
                                   Choose(menu, menu->findChild<QAction*>(
                                                    QStringLiteral("edit-paste")));
                               }}),
    CaseName());

}  // namespace
