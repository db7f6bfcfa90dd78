/*
 * Hands the calculator a new response window wrapped as a Companion; the calculator argument goes
 * unused.
 */
#include "response/response_link.h"

#include "response/response_window.h"
#include "widgets/companion_link.h"

std::unique_ptr<Companion> MakeResponseWindow(QWidget* owner,
                                              Calculator& /*calculator*/) {
    return std::make_unique<CompanionLink<ResponseWindow>>(new ResponseWindow(owner));
}
