#pragma once

#include <memory>

#include "calc/results.h"

class QWidget;

// The frequency response window as the calculator sees it: no Qt here, so that ui/
// stays clear of it. The window itself is plain Qt (response_window.h).
class ResponseLink {
public:
    virtual ~ResponseLink() = default;
    // The calculator's inputs and its results for them, after each recalculation.
    virtual void follow(const RecalcInput& input, const RecalcResult& result) = 0;
    // Shows the window, or brings it forward.
    virtual void raise() = 0;
};

// A response window beside `owner` (the calculator's window, which it stays usable
// beside and which it ends with), not yet shown.
std::unique_ptr<ResponseLink> MakeResponseWindow(QWidget* owner);
