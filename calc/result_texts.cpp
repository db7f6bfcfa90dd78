#include "calc/result_texts.h"

#include "calc/text/printf_format.h"

// The formats are data, chosen by the caller from the constants above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

std::string SpeedText(const RecalcResult& result, const char* format) {
    return Sprintf(format, result.speedInSec, result.speedFtSec, result.speedMSec);
}

std::string ImpedanceText(const RecalcResult& result, const char* format) {
    return Sprintf(format, result.centre, result.centreSi, result.edge, result.edgeSi);
}

#pragma GCC diagnostic pop

std::string MaterialValueText(double value) {
    return Sprintf(kMaterialValueFormat, value);
}
