#include "ui/result_formats.h"

namespace {

constexpr const char* kSpeedFormat =
    " %11.4g in/sec \r\n %11.4g ft/sec \r\n\r\n %11.4g m/sec ";
constexpr const char* kImpedanceFormat =
    "Center Excitation \r\n\r\n %11.4g lbf sec/in \r\n %11.4g N sec/m \r\n\r\n"
    "Edge Excitation \r\n\r\n %11.4g lbf sec/in \r\n %11.4g N sec/m ";

}  // namespace

void FormatSpeed(CString& text, const RecalcResult& result) {
    text.Format(kSpeedFormat, result.speedInSec, result.speedFtSec, result.speedMSec);
}

void FormatImpedance(CString& text, const RecalcResult& result) {
    text.Format(kImpedanceFormat, result.centre, result.centreSi, result.edge,
                result.edgeSi);
}
