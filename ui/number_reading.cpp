/*
 * Decides whether a value box also takes a comma as decimal mark.
 */
#include "ui/number_reading.h"

#include "platform/translation.h"

DecimalSeparator ValueBoxSeparator() {
    return LanguageWritesDecimalComma() ? DecimalSeparator::PointOrComma
                                        : DecimalSeparator::Point;
}
