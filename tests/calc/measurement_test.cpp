/*
 * Checks the reading of measured impedance files and the interpolation between their points.
 * Read() passes a text through a temporary file to ReadMeasurement(), which gives either a
 * Measurement in N sec/m or a MeasurementError; one table holds files that must be accepted, the
 * other files that must be refused with the right problem, line, field and text. The last tests
 * build a Measurement directly and ask MeasuredImpedanceAt() for values at, between and outside
 * its points.
 */
#include "calc/measurement.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

#include "calc/csv_reader.h"
#include "tests/case_name.h"

namespace {

using Complex = std::complex<double>;
constexpr const char* kPolarEdge = "frequency_hz,edge_magnitude_n_sec_m,edge_phase_deg\n";

// The reader takes a C stream, so the text goes through std::tmpfile(), which opens in binary mode
// and leaves \r\n and the byte order mark as written. The unique_ptr closes the file, which also
// deletes it.
std::variant<Measurement, MeasurementError> Read(const std::string& text) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(),
                                                               std::fclose);
    std::fwrite(text.data(), 1, text.size(), file.get());
    // Needed between writing and reading the same stream; without it the reader would start at the
    // end of the text.
    std::rewind(file.get());
    return ReadMeasurement(file.get());
}

// A file that must be accepted. Only the last row's values are compared, together with the number
// of rows.
struct Good {
    const char* name;
    std::string file;
    Drive drive;
    // What the file holds, kept as read, although the points are converted to impedance whichever
    // quantity it is.
    Quantity quantity;
    double frequency;   // of the last row
    Complex impedance;  // N s/m, of the last row
    std::size_t rows;
};

void PrintTo(const Good& c, std::ostream* os) {
    *os << c.name;
}

class GoodFile : public ::testing::TestWithParam<Good> {};

TEST_P(GoodFile, ReadsAsAnImpedanceInSiUnits) {
    const Good& c = GetParam();
    const auto read = Read(c.file);
    // Stops the test here if the file was refused; std::get on the wrong alternative would throw.
    ASSERT_TRUE(std::holds_alternative<Measurement>(read));
    const Measurement& measurement = std::get<Measurement>(read);
    EXPECT_EQ(measurement.drive, c.drive);
    EXPECT_EQ(measurement.quantity, c.quantity);
    // Fatal as well, because back() on an empty vector is undefined. Every good file has at least
    // one row.
    ASSERT_EQ(measurement.points.size(), c.rows);
    // The frequency is compared exactly because it is taken over without conversion; the impedance
    // may have been inverted and scaled, so it gets a few units in the last place.
    EXPECT_EQ(measurement.points.back().frequency, c.frequency);
    EXPECT_DOUBLE_EQ(measurement.points.back().impedance.real(), c.impedance.real());
    EXPECT_DOUBLE_EQ(measurement.points.back().impedance.imag(), c.impedance.imag());
}

// The last file combines what spreadsheets add: a byte order mark, spaces around a column name,
// \r\n line ends, an empty line and a quoted number.
INSTANTIATE_TEST_SUITE_P(
    Files, GoodFile,
    ::testing::Values(
        Good{"PolarImpedance",
             std::string(kPolarEdge) + "100,5,0\n200,7.5,0\n",
             Drive::Edge,
             Quantity::Impedance,
             200,
             {7.5, 0},
             2},
        // 1/(0.5 in/(lbf s)) = 2 lbf s/in, 175.13380222489982 N s/m each by the
        // calculator's factors.
        Good{"UsMobility",
             "frequency_hz,center_real_in_per_lbf_sec,center_imag_in_per_lbf_sec\n10,0.5,"
             "0\n",
             Drive::Center,
             Quantity::Mobility,
             10,
             {350.26760444979965, 0},
             1},
        // Z = jw/A: j 2pi / 4j.
        Good{"SiAccelerance",
             "frequency_hz,edge_real_m_per_n_sec2,edge_imag_m_per_n_sec2\n1,0,4\n",
             Drive::Edge,
             Quantity::Accelerance,
             1,
             {1.5707963267948966, 0},
             1},
        Good{"AsASpreadsheetWritesIt",
             "\xEF\xBB\xBF"
             "frequency_hz, edge_real_n_sec_m ,edge_imag_n_sec_m\r\n\r\n\"10\",3,-4\r\n",
             Drive::Edge,
             Quantity::Impedance,
             10,
             {3, -4},
             1}),
    CaseName());

// A file that must be refused, with the whole error it must give.
struct Bad {
    const char* name;
    std::string file;
    MeasurementProblem problem;
    long line;
    MeasuredField field;
    // The offending text without surrounding spaces, so " -2 " is reported as -2. For a wrong
    // number of fields it is the count found, and for problems with no single culprit it is empty.
    const char* text;
};

void PrintTo(const Bad& c, std::ostream* os) {
    *os << c.name;
}

class BadFile : public ::testing::TestWithParam<Bad> {};

TEST_P(BadFile, SaysWhatAndWhere) {
    const Bad& c = GetParam();
    const auto read = Read(c.file);
    ASSERT_TRUE(std::holds_alternative<MeasurementError>(read));
    const MeasurementError& error = std::get<MeasurementError>(read);
    EXPECT_EQ(error.problem, c.problem);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.field, c.field);
    EXPECT_EQ(error.text, c.text);
}

using P = MeasurementProblem;
using F = MeasuredField;
const std::string kRows = std::string(kPolarEdge) + "1,1,0\n2,1,0\n3,1,0\n4,1,0\n5,1,0\n";

// A zero real or imaginary part is allowed, but both at 0 are refused as beyond the range. So is a
// mobility of 1e-320, whose inverse 1e320 exceeds the largest double, about 1.8e308. A quote left
// open is reported on the line where its record begins. A repeated frequency is refused like a
// falling one.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFile,
    ::testing::Values(
        Bad{"Empty", "", P::NoHeader, 1, F::None, ""},
        Bad{"OnlyBlankLines", "\n \n", P::NoHeader, 1, F::None, ""},
        Bad{"AnUnknownUnit",
            "frequency_hz,edge_magnitude_n_sec_m,edge_phase_rad\n1,1,0\n",
            P::UnknownColumn, 1, F::None, "edge_phase_rad"},
        Bad{"NoFrequencyFirst", "edge_magnitude_n_sec_m,frequency_hz,edge_phase_deg\n",
            P::UnknownColumn, 1, F::None, "edge_magnitude_n_sec_m"},
        Bad{"NoPhase", "\n\nfrequency_hz,edge_magnitude_n_sec_m\n", P::HeaderForm, 3,
            F::None, ""},
        Bad{"TwoDrives", "frequency_hz,edge_magnitude_n_sec_m,center_phase_deg\n",
            P::HeaderForm, 1, F::None, ""},
        Bad{"PartsInTwoUnits", "frequency_hz,edge_real_n_sec_m,edge_imag_m_per_n_sec\n",
            P::HeaderForm, 1, F::None, ""},
        Bad{"PhaseFirst", "frequency_hz,edge_phase_deg,edge_magnitude_n_sec_m\n",
            P::HeaderForm, 1, F::None, ""},
        Bad{"AShortRow", std::string(kPolarEdge) + "1,2,3\n4,5\n", P::FieldCount, 3,
            F::None, "2"},
        Bad{"ALongRow", std::string(kPolarEdge) + "1,2,3,4,5\n", P::FieldCount, 2,
            F::None, "5"},
        Bad{"AWord", kRows + "abc,1,0\n", P::NotANumber, 7, F::Frequency, "abc"},
        Bad{"Infinity", std::string(kPolarEdge) + "1,inf,0\n", P::NotANumber, 2,
            F::Magnitude, "inf"},
        Bad{"BeyondADouble", std::string(kPolarEdge) + "1,2,1e999\n", P::NotANumber, 2,
            F::Phase, "1e999"},
        Bad{"AnEmptyPart", "frequency_hz,edge_real_n_sec_m,edge_imag_n_sec_m\n1,2,\n",
            P::NotANumber, 2, F::Imaginary, ""},
        Bad{"ZeroHertz", std::string(kPolarEdge) + "0,1,0\n", P::NotAbove0, 2,
            F::Frequency, "0"},
        Bad{"ANegativeMagnitude", std::string(kPolarEdge) + "1, -2 ,0\n", P::NotAbove0, 2,
            F::Magnitude, "-2"},
        Bad{"NoValue", "frequency_hz,edge_real_n_sec_m,edge_imag_n_sec_m\n1,0,0\n",
            P::BeyondRange, 2, F::None, ""},
        Bad{"AMobilityTooSmallToInvert",
            "frequency_hz,edge_real_m_per_n_sec,edge_imag_m_per_n_sec\n1,1e-320,0\n",
            P::BeyondRange, 2, F::None, ""},
        Bad{"AFrequencyAgain", std::string(kPolarEdge) + "2,1,0\n\n2,1,0\n", P::NotRising,
            4, F::Frequency, "2"},
        Bad{"AFrequencyFalling", kRows + "4.5,1,0\n", P::NotRising, 7, F::Frequency,
            "4.5"},
        Bad{"HeaderOnly", std::string(kPolarEdge) + "\n", P::NoRows, 2, F::None, ""},
        Bad{"AnOpenQuote", std::string(kPolarEdge) + "1,1,0\n2,\"1,0\n", P::Unreadable, 3,
            F::None, ""},
        Bad{"ALineTooLong",
            std::string(kPolarEdge) + "1,1," +
                std::string(CsvReader::kLongestRecord, '0') + "\n",
            P::TooLong, 2, F::None, ""}),
    CaseName());

// Points 10 Hz, 1 and 1000 Hz, 100 N s/m: 100 Hz halfway on log-log, 10 N s/m.
TEST(MeasuredImpedance, IsInterpolatedOnLogLogAxesInsideTheRangeOnly) {
    // In log f, 100 Hz is halfway from 10 to 1000. The magnitude is then the geometric mean sqrt(1
    // * 100) = 10, and the phase the plain mean of 0 and 0.5 rad.
    const Measurement measurement{
        Drive::Edge, Quantity::Impedance, {{10, {1, 0}}, {1000, std::polar(100.0, 0.5)}}};
    const auto middle = MeasuredImpedanceAt(measurement, 100, ImpedanceUnit::NSecPerM);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(std::abs(*middle), 10, 1e-13);
    EXPECT_NEAR(std::arg(*middle), 0.25, 1e-15);
    const auto us = MeasuredImpedanceAt(measurement, 1000, ImpedanceUnit::LbfSecPerIn);
    ASSERT_TRUE(us);
    // 100 N sec/m divided by 175.13380222489982.
    EXPECT_DOUBLE_EQ(std::abs(*us), 0.570992);
    // At a measured point the value comes back exactly, with no rounding from the logarithms.
    EXPECT_EQ(MeasuredImpedanceAt(measurement, 10, ImpedanceUnit::NSecPerM),
              Complex(1, 0));
    // Nothing is extrapolated: a frequency just outside either end gives no value.
    EXPECT_FALSE(MeasuredImpedanceAt(measurement, 9.999, ImpedanceUnit::NSecPerM));
    EXPECT_FALSE(MeasuredImpedanceAt(measurement, 1000.001, ImpedanceUnit::NSecPerM));
}

// From 170 to -170 degrees the short way is through 180, not through 0.
TEST(MeasuredImpedance, TurnsThePhaseTheShorterWay) {
    const double pi = std::numbers::pi;
    const Measurement measurement{
        Drive::Center,
        Quantity::Impedance,
        {{1, std::polar(1.0, pi * 170 / 180)}, {100, std::polar(1.0, -pi * 170 / 180)}}};
    // 10 Hz is halfway from 1 to 100 on the log axis. The shorter turn from 170 to -170 degrees is
    // 20 degrees, so its middle is 180; averaging the two numbers would give 0, the opposite sign.
    const auto middle = MeasuredImpedanceAt(measurement, 10, ImpedanceUnit::NSecPerM);
    ASSERT_TRUE(middle);
    // Pi and -pi are the same direction, and rounding decides which one arg() returns, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(std::arg(*middle)), pi, 1e-12);
}

}  // namespace
