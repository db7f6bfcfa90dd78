#pragma once

#include <span>
#include <string_view>

// Dialog templates as data: sizes and positions in dialog units, controls in
// creation order, which is also the tab order.

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;

// Control notifications that reach a dialog's message map.
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int BN_CLICKED = 0;

enum class ControlKind { PushButton, DefPushButton, Static, Icon, ListBox, Edit };

// Style flags. Those marked "record" are read by nothing: they are kept only so that
// a template can be held against the description of its dialog flag by flag
// (Group and Notify are what Qt does anyway, Sort is never honoured: entries keep
// the indices they were inserted at). A multi-line box without AutoHScroll wraps its
// lines at its width; with VScroll it scrolls, and needs room only for the width of
// its sizing text.
namespace ctl {
inline constexpr unsigned TabStop = 1u << 0;
inline constexpr unsigned Group = 1u << 1;  // record
inline constexpr unsigned Border = 1u << 2;
inline constexpr unsigned VScroll = 1u << 3;
inline constexpr unsigned MultiLine = 1u << 4;
inline constexpr unsigned ReadOnly = 1u << 5;
inline constexpr unsigned AutoHScroll = 1u << 6;
inline constexpr unsigned CenterText = 1u << 7;
inline constexpr unsigned Notify = 1u << 8;             // record
inline constexpr unsigned Sort = 1u << 9;               // record
inline constexpr unsigned NoIntegralHeight = 1u << 10;  // record
}  // namespace ctl

namespace wnd {
inline constexpr unsigned Popup = 1u << 0;    // record
inline constexpr unsigned Visible = 1u << 1;  // record
inline constexpr unsigned Caption = 1u << 2;
inline constexpr unsigned SystemMenu = 1u << 3;
inline constexpr unsigned MinimizeBox = 1u << 4;
inline constexpr unsigned MaximizeBox = 1u << 5;
inline constexpr unsigned ModalFrame = 1u << 6;  // record
inline constexpr unsigned AppWindow = 1u << 7;   // a taskbar entry of its own
// A sizing border: the window can be made larger than its template, never smaller,
// and its controls follow the edges their `follow` flags name.
inline constexpr unsigned Sizeable = 1u << 8;
}  // namespace wnd

// How a control of a sizeable dialog follows the window's size: its left (or top)
// edge moves with the right (bottom) edge, or its width (height) grows with the window.
namespace follow {
inline constexpr unsigned Right = 1u << 0;
inline constexpr unsigned Bottom = 1u << 1;
inline constexpr unsigned Width = 1u << 2;
inline constexpr unsigned Height = 1u << 3;
}  // namespace follow

struct DialogControl {
    int id;
    ControlKind kind;
    int x, y, cx, cy;
    std::string_view text;
    unsigned style;
    // For screen readers: the control's own name. A label whose text is a control's
    // accessible name is linked to that control as its label (its buddy).
    std::string_view accessibleName = {};
    // The widest text the control must show whole, where it is not its own text.
    std::string_view sizingText = {};
    int iconId = 0;  // the icon resource an Icon control shows
    // For screen readers: what the control holds, where its name does not say.
    std::string_view accessibleDescription = {};
    unsigned follow = 0;  // in a sizeable dialog: the follow flags
};

struct DialogTemplate {
    int id;
    int cx, cy;
    std::string_view caption;
    int pointSize;  // the desktop's sans-serif face stands in for the named one
    unsigned style;
    std::span<const DialogControl> controls;
};
