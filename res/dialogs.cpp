/*
 * Lays out the main, About and help windows as constant data: each template joins an ID, a size, a
 * title and style flags to an array of controls. A control has to end inside its template: the
 * impedance box ends at 218 + 95 = 313 of 320 across and 109 + 78 = 187 of 200 down.
 * QT_TRANSLATE_NOOP leaves a text in English and only marks it for the catalogue under "Dialogs",
 * where the exact source text is the key. The extern declarations in dialogs.h give the const
 * templates external linkage.
 */
#include "res/dialogs.h"

#include "platform/translation.h"

#include <array>

#include "res/resource.h"
#include "res/version_info.h"

namespace {

using enum ControlKind;
using namespace ctl;

// Labels have no TabStop, unlike the boxes they describe.
constexpr unsigned kLabel = Group;
// Sort orders entries by their text, so a row's index need not match the order in which entries
// were added. NoIntegralHeight keeps the given height even where it cuts a row.
constexpr unsigned kListBox =
    Border | VScroll | TabStop | Notify | Sort | NoIntegralHeight;
constexpr unsigned kValueBox = Border | TabStop | AutoHScroll;
// A value box that is read-only and takes several lines, since one result is shown in more than
// one unit.
constexpr unsigned kResultBox = Border | TabStop | MultiLine | ReadOnly | AutoHScroll;

// Boxes and lists carry no text of their own, so each has an accessible name. Where that name
// repeats a label, as "Speed of Sound" does, change both together. Most labels share IDC_STATIC
// and cannot be told apart by ID; the impedance label has its own. Each unit list stands beside
// its box: the modulus box ends at 96 + 40 = 136 and its list starts at 141.
constexpr std::array kMainControls{
    DialogControl{IDCANCEL, PushButton, 116, 179, 65, 14,
                  QT_TRANSLATE_NOOP("Dialogs", "Exit"), TabStop},
    DialogControl{IDC_STATIC, Static, 18, 25, 51, 8,
                  QT_TRANSLATE_NOOP("Dialogs", "Select Material"), kLabel},
    DialogControl{IDC_STATIC, Static, 102, 7, 65, 8,
                  QT_TRANSLATE_NOOP("Dialogs", "Enter Elastic Modulus"), kLabel},
    DialogControl{IDC_STATIC, Static, 106, 68, 59, 8,
                  QT_TRANSLATE_NOOP("Dialogs", "Enter Mass Density"), kLabel},
    DialogControl{IDC_STATIC, Static, 107, 122, 76, 8,
                  QT_TRANSLATE_NOOP("Dialogs", "Enter Cross-Section Area"), kLabel},
    DialogControl{IDC_STATIC, Static, 228, 7, 50, 8,
                  QT_TRANSLATE_NOOP("Dialogs", "Speed of Sound"), kLabel},
    DialogControl{IDC_IMPEDANCE_LABEL, Static, 226, 94, 74, 8,
                  QT_TRANSLATE_NOOP("Dialogs", "Driving Point Impedance"), kLabel},
    DialogControl{IDC_MATERIAL,
                  ListBox,
                  7,
                  38,
                  77,
                  89,
                  {},
                  kListBox,
                  QT_TRANSLATE_NOOP("Dialogs", "Select Material")},
    DialogControl{IDC_MODULUS,
                  Edit,
                  96,
                  21,
                  40,
                  14,
                  {},
                  kValueBox,
                  QT_TRANSLATE_NOOP("Dialogs", "Enter Elastic Modulus")},
    DialogControl{IDC_DENSITY,
                  Edit,
                  94,
                  81,
                  40,
                  14,
                  {},
                  kValueBox,
                  QT_TRANSLATE_NOOP("Dialogs", "Enter Mass Density")},
    DialogControl{IDC_MODULUS_UNIT,
                  ListBox,
                  141,
                  20,
                  47,
                  36,
                  {},
                  kListBox,
                  QT_TRANSLATE_NOOP("Dialogs", "Elastic Modulus unit")},
    DialogControl{IDC_AREA,
                  Edit,
                  97,
                  136,
                  40,
                  14,
                  {},
                  kValueBox | CenterText,
                  QT_TRANSLATE_NOOP("Dialogs", "Enter Cross-Section Area")},
    DialogControl{IDC_AREA_UNIT,
                  ListBox,
                  141,
                  134,
                  51,
                  35,
                  {},
                  kListBox,
                  QT_TRANSLATE_NOOP("Dialogs", "Cross-Section Area unit")},
    DialogControl{IDC_DENSITY_UNIT,
                  ListBox,
                  140,
                  80,
                  50,
                  35,
                  {},
                  kListBox,
                  QT_TRANSLATE_NOOP("Dialogs", "Mass Density unit")},
    DialogControl{
        IDC_SPEED,
        Edit,
        224,
        21,
        60,
        49,
        {},
        kResultBox,
        QT_TRANSLATE_NOOP("Dialogs", "Speed of Sound"),
        {},  // the program gives it, from the result format
        0,
        QT_TRANSLATE_NOOP("Dialogs",
                          "Speed of a longitudinal wave in the bar, in in/sec, "
                          "ft/sec and m/sec; blank while the modulus or density "
                          "cannot be used")},
    DialogControl{
        IDC_IMPEDANCE,
        Edit,
        218,
        109,
        95,
        78,
        {},
        kResultBox,
        QT_TRANSLATE_NOOP("Dialogs", "Driving Point Impedance"),
        {},
        0,
        QT_TRANSLATE_NOOP("Dialogs",
                          "Driving point impedance for a force at the center and "
                          "at the edge, in lbf sec/in and N sec/m; blank while an "
                          "input cannot be used")},
};

}  // namespace

// The title is a catalogue key down to its double space; any edit here loses the translation until
// the catalogue follows. Without Sizeable, the controls above need no follow flags.
const DialogTemplate kMainDialog{
    IDD_MAIN,
    320,
    200,
    QT_TRANSLATE_NOOP(
        "Dialogs",
        "Driving Point Impedance of a Beam, Longitudinal,  ver 1.0 by Ostravel"),
    10,
    wnd::Popup | wnd::Visible | wnd::Caption | wnd::SystemMenu | wnd::MinimizeBox |
        wnd::MaximizeBox | wnd::ModalFrame | wnd::AppWindow,
    kMainControls,
};

namespace {

// Const rather than constexpr, because the version line and rights notice are defined in another
// source file and their values are not known here. Those two texts are not marked for translation.
// The icon entry names its fields to make clear which one holds the icon's ID. The columns stay
// apart: the icon ends at 31, the texts run from 40 to 159, and the button starts at 178.
const std::array kAboutControls{
    DialogControl{.id = IDC_STATIC,
                  .kind = ControlKind::Icon,
                  .x = 11,
                  .y = 17,
                  .cx = 20,
                  .cy = 20,
                  .text = {},
                  .style = 0,
                  .accessibleName = {},
                  .sizingText = {},
                  .iconId = IDR_APP_ICON},
    DialogControl{IDC_STATIC, ControlKind::Static, 40, 10, 119, 8, kAboutVersionLine,
                  ctl::Group},
    DialogControl{IDC_STATIC, ControlKind::Static, 40, 25, 119, 8, kRightsNotice,
                  ctl::Group},
    DialogControl{IDOK, ControlKind::DefPushButton, 178, 7, 50, 14,
                  QT_TRANSLATE_NOOP("Dialogs", "OK"), ctl::Group | ctl::TabStop},
};

}  // namespace

const DialogTemplate kAboutDialog{
    IDD_ABOUT,
    235,
    55,
    QT_TRANSLATE_NOOP("Dialogs", "About Quenlix"),
    8,
    wnd::Popup | wnd::Caption | wnd::SystemMenu | wnd::ModalFrame,
    kAboutControls,
};

namespace {

// A margin of 7 runs round the window and between text and buttons: the text ends at 7 + 296 = 303
// of 310, the buttons at 164 + 14 = 178 of 185. The follow flags keep it when the window is
// resized: 40 wider and 20 higher, the text becomes 336 by 170 and Close moves to 283, 184. The
// empty values before the flags only fill the fields in between, as these entries are positional.
const std::array kHelpControls{
    DialogControl{
        IDC_HELP_TEXT,
        ControlKind::Edit,
        7,
        7,
        296,
        150,
        {},
        ctl::Border | ctl::TabStop | ctl::MultiLine | ctl::ReadOnly | ctl::VScroll,
        QT_TRANSLATE_NOOP("Dialogs", "Quenlix Help"),
        {},
        0,
        {},
        follow::Width | follow::Height},
    DialogControl{IDC_HELP_ABOUT,
                  ControlKind::PushButton,
                  7,
                  164,
                  80,
                  14,
                  QT_TRANSLATE_NOOP("Dialogs", "&About Quenlix..."),
                  ctl::TabStop,
                  {},
                  {},
                  0,
                  {},
                  follow::Bottom},
    DialogControl{IDOK,
                  ControlKind::DefPushButton,
                  243,
                  164,
                  60,
                  14,
                  QT_TRANSLATE_NOOP("Dialogs", "Close"),
                  ctl::TabStop,
                  {},
                  {},
                  0,
                  {},
                  follow::Right | follow::Bottom},
};

}  // namespace

// The one template here with Sizeable, which is why its controls carry follow flags.
const DialogTemplate kHelpDialog{
    IDD_HELP,
    310,
    185,
    QT_TRANSLATE_NOOP("Dialogs", "Quenlix Help"),
    10,
    wnd::Caption | wnd::SystemMenu | wnd::Sizeable,
    kHelpControls,
};
