#include "res/dialogs.h"

#include <array>

#include "res/help_text.h"
#include "res/resource.h"
#include "res/version_info.h"

namespace {

using enum ControlKind;
using namespace ctl;

constexpr unsigned kLabel = Group;
constexpr unsigned kListBox =
    Border | VScroll | TabStop | Notify | Sort | NoIntegralHeight;
constexpr unsigned kValueBox = Border | TabStop | AutoHScroll;
constexpr unsigned kResultBox = Border | TabStop | MultiLine | ReadOnly | AutoHScroll;

// The widest lines the result boxes can hold: every number fills its eleven columns.
constexpr std::string_view kSpeedSizing =
    "   8.888e+08 in/sec \r\n   8.888e+08 ft/sec \r\n\r\n   8.888e+08 m/sec ";
constexpr std::string_view kImpedanceSizing =
    "Center Excitation \r\n\r\n   8.888e+08 lbf sec/in \r\n   8.888e+08 N sec/m "
    "\r\n\r\nEdge Excitation \r\n\r\n   8.888e+08 lbf sec/in \r\n   8.888e+08 N sec/m ";

constexpr std::array kMainControls{
    DialogControl{IDCANCEL, PushButton, 116, 179, 65, 14, "Exit", TabStop},
    DialogControl{IDC_STATIC, Static, 18, 25, 51, 8, "Select Material", kLabel},
    DialogControl{IDC_STATIC, Static, 102, 7, 65, 8, "Enter Elastic Modulus", kLabel},
    DialogControl{IDC_STATIC, Static, 106, 68, 59, 8, "Enter Mass Density", kLabel},
    DialogControl{IDC_STATIC, Static, 107, 122, 76, 8, "Enter Cross-Section Area",
                  kLabel},
    DialogControl{IDC_STATIC, Static, 228, 7, 50, 8, "Speed of Sound", kLabel},
    DialogControl{IDC_IMPEDANCE_LABEL, Static, 226, 94, 74, 8, "Driving Point Impedance",
                  kLabel},
    DialogControl{IDC_MATERIAL, ListBox, 7, 38, 77, 89, {}, kListBox, "Select Material"},
    DialogControl{
        IDC_MODULUS, Edit, 96, 21, 40, 14, {}, kValueBox, "Enter Elastic Modulus"},
    DialogControl{IDC_DENSITY, Edit, 94, 81, 40, 14, {}, kValueBox, "Enter Mass Density"},
    DialogControl{
        IDC_MODULUS_UNIT, ListBox, 141, 20, 47, 36, {}, kListBox, "Elastic Modulus unit"},
    DialogControl{IDC_AREA,
                  Edit,
                  97,
                  136,
                  40,
                  14,
                  {},
                  kValueBox | CentreText,
                  "Enter Cross-Section Area"},
    DialogControl{IDC_AREA_UNIT,
                  ListBox,
                  141,
                  134,
                  51,
                  35,
                  {},
                  kListBox,
                  "Cross-Section Area unit"},
    DialogControl{
        IDC_DENSITY_UNIT, ListBox, 140, 80, 50, 35, {}, kListBox, "Mass Density unit"},
    DialogControl{IDC_SPEED,
                  Edit,
                  224,
                  21,
                  60,
                  49,
                  {},
                  kResultBox,
                  "Speed of Sound",
                  kSpeedSizing,
                  0,
                  "Speed of a longitudinal wave in the bar, in in/sec, ft/sec and m/sec; "
                  "blank while the modulus or density cannot be used"},
    DialogControl{IDC_IMPEDANCE,
                  Edit,
                  218,
                  109,
                  95,
                  78,
                  {},
                  kResultBox,
                  "Driving Point Impedance",
                  kImpedanceSizing,
                  0,
                  "Driving point impedance for a force at the centre and at the edge, in "
                  "lbf sec/in and N sec/m; blank while an input cannot be used"},
};

}  // namespace

const DialogTemplate kMainDialog{
    IDD_MAIN,
    320,
    200,
    "Driving Point Impedance of a Beam, Longitudinal,  ver 1.0 by Ostravel",
    10,
    wnd::Popup | wnd::Visible | wnd::Caption | wnd::SystemMenu | wnd::MinimizeBox |
        wnd::MaximizeBox | wnd::ModalFrame | wnd::AppWindow,
    kMainControls,
};

namespace {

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
    DialogControl{IDOK, ControlKind::DefPushButton, 178, 7, 50, 14, "OK",
                  ctl::Group | ctl::TabStop},
};

}  // namespace

const DialogTemplate kAboutDialog{
    IDD_ABOUT,       235, 55,
    "About Quenlix", 8,   wnd::Popup | wnd::Caption | wnd::SystemMenu | wnd::ModalFrame,
    kAboutControls,
};

namespace {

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
        "Quenlix Help",
        kHelpText},
    DialogControl{IDC_HELP_ABOUT, ControlKind::PushButton, 7, 164, 80, 14,
                  "&About Quenlix...", ctl::TabStop},
    DialogControl{IDOK, ControlKind::DefPushButton, 243, 164, 60, 14, "Close",
                  ctl::TabStop},
};

}  // namespace

const DialogTemplate kHelpDialog{
    IDD_HELP,       310, 185,
    "Quenlix Help", 10,  wnd::Caption | wnd::SystemMenu | wnd::ModalFrame,
    kHelpControls,
};
