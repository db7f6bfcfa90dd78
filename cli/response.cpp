/*
 * Reads the option texts of a response into numbers and enums, checking their form and range. A
 * reader with an Error result leaves it empty on success and otherwise names the option at fault;
 * what it stores through its reference counts only when no error comes back. ReadResponse reads
 * the shape first, then the frequencies, and stops at the first error. It needs --length and one
 * of --frequency, --sweep and --peaks to be given, since these are dereferenced without a test.
 */
#include "cli/response.h"

#include <array>
#include <charconv>
#include <optional>

#include "calc/number_text.h"
#include "calc/text/quoted.h"
#include "cli/names.h"

namespace {

// The first entry is the default, and ReadLengthUnit takes position 1 for centimetres, so the
// order matters; kEnds is read the same way, with 1 for fixed.
constexpr std::array<const char*, 2> kLengthUnits{"inch", "cm"};
constexpr std::array<const char*, 2> kEnds{"free", "fixed"};

Error ReadFrequency(std::string_view option, std::string_view text, double& frequency) {
    if (Error error = ReadFinite(option, text, frequency)) {
        return error;
    }
    // The limits in the message are written out apart from the check, so the two must change
    // together.
    if (!FrequencyIsValid(frequency)) {
        return std::string(option) + " " + Quoted(text) +
               " must be above 0 and at most 1e9 Hz";
    }
    return std::nullopt;
}

Error ReadCount(std::string_view text, long& count) {
    // from_chars stops at the first character it cannot use, hence the test of end: 1e3 yields 1
    // and stops at the e. A number too large for a long sets ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (ec != std::errc() || end != text.data() + text.size() || text.starts_with('+') ||
        count < 2 || count > kLongestSweep) {
        return "--sweep count " + Quoted(text) +
               " must be a whole number from 2 to 1000000";
    }
    return std::nullopt;
}

// FROM:TO:COUNT, upwards.
Error ReadSweep(std::string_view text, ResponseRequest& request) {
    // For 100:2000:50 the colons are at 3 and 8, so the parts are 100, the 4 characters from 4,
    // and 50. A third colon ends up in the count, which is then refused.
    const std::size_t first = text.find(':');
    const std::size_t second =
        first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) {
        return "--sweep " + Quoted(text) + " is not FROM:TO:COUNT";
    }
    Error error = ReadFrequency("--sweep from", text.substr(0, first), request.from);
    if (!error) {
        error = ReadFrequency("--sweep to", text.substr(first + 1, second - first - 1),
                              request.to);
    }
    if (!error) {
        error = ReadCount(text.substr(second + 1), request.count);
    }
    // Equal ends are refused as well.
    if (!error && !(request.from < request.to)) {
        error = "--sweep " + Quoted(text) + " must go upwards, from a lower frequency";
    }
    request.sweep = true;
    return error;
}

// FROM:TO, upwards.
Error ReadPeakRange(std::string_view text, ResponseRequest& request) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return "--peaks " + Quoted(text) + " is not FROM:TO";
    }
    Error error = ReadFrequency("--peaks from", text.substr(0, colon), request.from);
    if (!error) {
        error = ReadFrequency("--peaks to", text.substr(colon + 1), request.to);
    }
    if (!error && !(request.from < request.to)) {
        error = "--peaks " + Quoted(text) + " must go upwards, from a lower frequency";
    }
    request.peaks = true;
    return error;
}

Error ReadShape(const ResponseTexts& texts, BarShape& shape) {
    Error error = ReadLength("--length", *texts.length, shape.length);
    if (!error) {
        error = ReadLengthUnit(texts, shape.lengthUnit);
    }
    if (!error) {
        error = ReadLossFactor(texts, shape.lossFactor);
    }
    if (error) {
        return error;
    }
    // The default is itself in the list, so a miss means that --ends was given and can be quoted.
    const auto ends = FindEntry(kEnds, texts.ends.value_or(kEnds[0]));
    if (!ends) {
        return "--ends " + Quoted(*texts.ends) + " is none of free, fixed";
    }
    shape.ends = *ends == 1 ? BarEnds::Fixed : BarEnds::Free;
    return std::nullopt;
}

}  // namespace

Error ReadFinite(std::string_view option, std::string_view text, double& value) {
    const auto number = ReadDecimalNumber(text);
    if (!number) {
        return std::string(option) + " " + Quoted(text) + " is not a decimal number";
    }
    // Reached only for a good number; otherwise the caller's value is left as it was.
    value = *number;
    return std::nullopt;
}

Error ReadLength(std::string_view option, std::string_view text, double& length) {
    if (Error error = ReadFinite(option, text, length)) {
        return error;
    }
    if (!LengthIsValid(length)) {
        return std::string(option) + " " + Quoted(text) +
               " must be above 0 and at most 1000000";
    }
    return std::nullopt;
}

Error ReadLengthUnit(const ResponseTexts& texts, LengthUnit& unit) {
    const auto found =
        FindEntry(kLengthUnits, texts.lengthUnit.value_or(kLengthUnits[0]));
    if (!found) {
        return "--length-unit " + Quoted(*texts.lengthUnit) + " is none of inch, cm";
    }
    unit = *found == 1 ? LengthUnit::Centimetre : LengthUnit::Inch;
    return std::nullopt;
}

Error ReadLossFactor(const ResponseTexts& texts, double& lossFactor) {
    // The default is taken as it is, without the range check.
    if (!texts.lossFactor) {
        lossFactor = kDefaultLossFactor;
        return std::nullopt;
    }
    if (Error error = ReadFinite("--loss-factor", *texts.lossFactor, lossFactor)) {
        return error;
    }
    if (!LossFactorIsValid(lossFactor)) {
        return "--loss-factor " + Quoted(*texts.lossFactor) + " must be from 0 to 1";
    }
    return std::nullopt;
}

Error ReadFrequencies(const ResponseTexts& texts, ResponseRequest& request) {
    // --peaks wins and returns at once. With neither it nor --sweep, --frequency must be given, as
    // it is read without a test.
    if (texts.peaks) {
        return ReadPeakRange(*texts.peaks, request);
    }
    request.withPeaks = texts.withPeaks.has_value();
    Error error = texts.sweep
                      ? ReadSweep(*texts.sweep, request)
                      : ReadFrequency("--frequency", *texts.frequency, request.from);
    // One frequency is kept as a range whose two ends are the same.
    if (!request.sweep) {
        request.to = request.from;
    }
    return error;
}

Quantity ReadQuantity(const Options& options) {
    // The name's position becomes the enumerator, so kQuantityNames and Quantity must keep one
    // order. CheckQuantity has already refused other names.
    return options.quantity
               ? static_cast<Quantity>(*FindName(kQuantityNames, *options.quantity))
               : Quantity::Impedance;
}

std::variant<ResponseRequest, std::string> ReadResponse(const ResponseTexts& texts) {
    ResponseRequest request;
    Error error = ReadShape(texts, request.shape);
    if (!error) {
        error = ReadFrequencies(texts, request);
    }
    if (error) {
        return *error;
    }
    return request;
}
