/*
 * Formats results for the boxes and turns box text into plain lines.
 */
#include "calc/result_texts.h"

#include "calc/text/printf_format.h"

// The formats are data, chosen by the caller from the constants above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

std::string SpeedText(const RecalcResult& result, const char* format) {
    // The arguments are matched by position, so a format must take in/sec, ft/sec and m/sec in
    // that order.
    return Sprintf(format, result.speedInSec, result.speedFtSec, result.speedMSec);
}

std::string ImpedanceText(const RecalcResult& result, const char* format) {
    return Sprintf(format, result.center, result.centerSi, result.edge, result.edgeSi);
}

#pragma GCC diagnostic pop

std::string MaterialValueText(double value) {
    return Sprintf(kMaterialValueFormat, value);
}

std::string AsShown(std::string_view boxText) {
    std::string shown;
    shown.reserve(boxText.size());
    for (std::size_t i = 0; i < boxText.size(); ++i) {
        // Only a '\r' directly before '\n' is dropped; a lone one stays, and the length test keeps
        // a final '\r' from reading past the end.
        if (!(boxText[i] == '\r' && i + 1 < boxText.size() && boxText[i + 1] == '\n')) {
            shown += boxText[i];
        }
    }
    return shown;
}
