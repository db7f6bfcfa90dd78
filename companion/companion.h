#pragma once

#include <memory>
#include <string>

#include "calc/member_entries.h"
#include "calc/results.h"

class QWidget;

// A window beside the calculator that follows it, as the calculator sees it: no Qt
// here, so that ui/ stays clear of it. The window itself is plain Qt in a folder of
// its own.
class Companion {
public:
    virtual ~Companion() = default;
    // The calculator's inputs and its results for them, after each recalculation.
    virtual void follow(const RecalcInput& input, const RecalcResult& result) = 0;
    // The section, Poisson's ratio and shear modulus its editor shared last.
    virtual void followEntries(const MemberEntries& entries) = 0;
    // Shows the window, or brings it forward.
    virtual void raise() = 0;
};

// What a companion window may do to the calculator: what a user does at its
// controls, so that the calculator behaves as it always has.
class Calculator {
public:
    virtual ~Calculator() = default;
    // Chooses `areaUnit` in the area's unit list and writes `value` into the area
    // box, each as a user's click and typing would.
    virtual void setArea(double value, UnitSystem areaUnit) = 0;
    // The member's entries, from the one window that edits them: once made, and on
    // every change of them, for every window that draws a member.
    virtual void shareEntries(const MemberEntries& entries) = 0;
};

// A row of the calculator's table of companion windows (ui/companion_windows.cpp).
struct CompanionWindow {
    // The window menu's entry, in English, translated in the context "Strings".
    const char* menuText;
    // The key that opens it from any control, as the desktop writes keys.
    const char* key;
    // The window beside `owner` (the calculator's window, which it stays usable
    // beside and which it ends with), not yet shown; `calculator` outlives it.
    std::unique_ptr<Companion> (*make)(QWidget* owner, Calculator& calculator);
    // Its section of the help, in the user's language.
    std::string (*help)();
    // It edits the member's entries: made (not shown) before any window that draws
    // a member, so that its kept entries reach that window.
    bool editsEntries;
};
