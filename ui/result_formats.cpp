/*
 * Translates each result format on first use and keeps it in a static string, so the returned
 * pointer stays valid between calls and a later language change has no effect. The widest texts
 * pass through the same formats.
 */
#include "ui/result_formats.h"

#include "calc/result_texts.h"
#include "platform/translation.h"

const char* SpeedFormat() {
    static const std::string format = TranslatedFormat("Results", kSpeedFormat);
    return format.c_str();
}

const char* ImpedanceFormat() {
    static const std::string format = TranslatedFormat("Results", kImpedanceFormat);
    return format.c_str();
}

std::string WidestSpeedText() {
    RecalcResult widest;
    widest.speedInSec = widest.speedFtSec = widest.speedMSec = kWidestResult;
    return SpeedText(widest, SpeedFormat());
}

std::string WidestImpedanceText() {
    RecalcResult widest;
    widest.center = widest.centerSi = widest.edge = widest.edgeSi = kWidestResult;
    return ImpedanceText(widest, ImpedanceFormat());
}
