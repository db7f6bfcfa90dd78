/*
 * Works out, from row numbers and plain strings, the texts the calculator must show. The box texts
 * and selected rows are what the results rest on: choose() and setText() change them, and both end
 * in recalculate(), which reads the boxes again and rebuilds speed and impedance. A library value
 * thus reaches the results only after G() has rounded it and ModelAtof() has read it back.
 */
#include "tests/soak/reference_model.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

struct Row {
    double lbm, psi;
};
// Indexed by material row, 0 to 6; for row 7 loadLibraryValues() finds no entry and keeps m_lbm
// and m_psi.
const Row kTable[7] = {{0.1, 1.0e7},    {0.322, 1.6e7}, {0.065, 2.7e6}, {0.058, 1.0e7},
                       {0.063, 6.53e6}, {0.285, 3.0e7}, {0.163, 1.68e7}};

// The C library's %11.4g, with the point of the C locale whatever locale is set.
std::string G(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%11.4g", v);
    std::string text = buffer;
    // With a decimal comma snprintf would give 6,891e+10, which ModelAtof() would read as 6.
    const char point = *std::localeconv()->decimal_point;
    std::replace(text.begin(), text.end(), point, '.');
    return text;
}

// Both bounds are exclusive and NaN fails too, so an empty box (0) or an overflowing number
// (infinity) gives no results.
bool Valid(double v) {
    return v > 1e-10 && v < 1e20;
}

}  // namespace

// Reads the number at the start of the text and ignores the rest: "1.5x" gives 1.5, and a text
// with no number in front gives 0. The scan only finds where the number ends; from_chars()
// converts it, without the sign, as it accepts no leading plus.
double ModelAtof(const std::string& text) {
    const auto digit = [&](std::size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    std::size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || (text[p] >= '\t' && text[p] <= '\r'))) {
        ++p;
    }
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p++] == '-';
    }
    const std::size_t mantissa = p;
    // Decimal magnitude of the first significant digit, to tell overflow from underflow.
    long magnitude = 0;
    bool seenPoint = false, significant = false;
    int digits = 0;
    for (; digit(p) || (!seenPoint && p < text.size() && text[p] == '.'); ++p) {
        if (text[p] == '.') {
            seenPoint = true;
            continue;
        }
        ++digits;
        if (text[p] != '0' && !significant) {
            significant = true;
        }
        // "123" ends with magnitude 3, "0.5" with 0 and "0.05" with -1.
        if (significant && !seenPoint) {
            ++magnitude;
        } else if (!significant && seenPoint) {
            --magnitude;
        }
    }
    if (digits == 0) {
        return 0.0;
    }
    std::size_t end = p;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t q = p + 1;
        const bool minus = q < text.size() && text[q] == '-';
        q += q < text.size() && (text[q] == '+' || text[q] == '-');
        long exponent = 0;
        for (; digit(q); ++q) {
            exponent = std::min(exponent * 10 + (text[q] - '0'), 100000L);
        }
        // After a bare "e" or "e+" there is no digit at q - 1, so the number ends before the "e".
        if (digit(q - 1)) {
            end = q;
            magnitude += minus ? -exponent : exponent;
        }
    }
    double value = 0;
    if (std::from_chars(text.data() + mantissa, text.data() + end, value).ec ==
        std::errc::result_out_of_range) {
        // from_chars() leaves value unset here and does not tell the direction: "1e400" has
        // magnitude 401 and becomes infinity, "1e-400" has -399 and becomes 0.
        value =
            significant && magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

ReferenceModel::ReferenceModel() {
    m_boxes[Area] = "";
    choose(Material, 0);
}

void ReferenceModel::loadLibraryValues() {
    if (m_rows[Material] >= 0 && m_rows[Material] < 7) {
        m_lbm = kTable[m_rows[Material]].lbm;
        m_psi = kTable[m_rows[Material]].psi;
    }
    m_kg = m_lbm * 27675;
    m_pa = m_psi * 6891.2;
}

void ReferenceModel::showModulus() {
    m_boxes[Modulus] = G(m_rows[ModulusUnit] ? m_pa : m_psi);
}

void ReferenceModel::showDensity() {
    m_boxes[Density] = G(m_rows[DensityUnit] ? m_kg : m_lbm);
}

// With a material from the table, a new modulus or density unit replaces that box's text, even a
// typed one, by the library value. With row 7 the text stays and is read in the new unit.
void ReferenceModel::choose(List list, int row) {
    m_rows[list] = row;
    switch (list) {
        case Material:
            m_boxes[Modulus] = m_boxes[Density] = " ";
            loadLibraryValues();
            if (row < 7) {
                showDensity();
                showModulus();
            }
            break;
        case ModulusUnit:
            loadLibraryValues();
            if (m_rows[Material] < 7) {
                showModulus();
            }
            break;
        case DensityUnit:
            loadLibraryValues();
            if (m_rows[Material] < 7) {
                showDensity();
            }
            break;
        case AreaUnit:
            break;
    }
    recalculate();
}

void ReferenceModel::setText(Box box, const std::string& text) {
    m_boxes[box] = text;
    recalculate();
}

void ReferenceModel::recalculate() {
    // The rounded text counts, not the loaded value: 1e7 psi becomes 6.8912e10 in the other unit,
    // is shown as 6.891e+10 and comes back as about 9999710 psi.
    const double modulus = ModelAtof(m_boxes[Modulus]);
    if (m_rows[ModulusUnit] == 0) {
        m_psi = modulus;
        m_pa = modulus * 6891.2;
    } else {
        m_pa = modulus;
        m_psi = modulus * 0.00014511260738332948;
    }
    const double density = ModelAtof(m_boxes[Density]);
    if (m_rows[DensityUnit] == 0) {
        m_lbm = density;
        m_kg = density * 27675;
    } else {
        m_kg = density;
        m_lbm = density * 3.6133694670280034e-05;
    }
    m_speed = m_impedance = " ";
    const double area = ModelAtof(m_boxes[Area]);
    if (!Valid(m_psi) || !Valid(m_lbm)) {
        return;
    }
    const double mSec = std::sqrt(m_pa / m_kg);
    const double ftSec = mSec / 0.3048;
    const double inSec = ftSec * 12;
    m_speed = " " + G(inSec) + " in/sec \r\n " + G(ftSec) + " ft/sec \r\n\r\n " +
              G(mSec) + " m/sec ";
    // The limit applies to the area as entered, before any conversion to square inches.
    if (!(inSec > 0 && area > 0 && area < 1000000)) {
        return;
    }
    const double inPerM = 1.0 / 0.0254;
    const double cmToIn = 0.01 * inPerM;
    const double squareInches = m_rows[AreaUnit] == 1 ? area * (cmToIn * cmToIn) : area;
    // For the first material and an area of 1 in unit row 0, inSec is about 196458 and this
    // product 50.9; doubled, the center shows 101.8 and the edge 50.9.
    double center = ((m_lbm * 0.0025906735751295338) * inSec) * squareInches;
    center += center;
    const double edge = center * 0.5;
    const double k = (1.0 / 0.2248) * inPerM;
    m_impedance = "Center Excitation \r\n\r\n " + G(center) + " lbf sec/in \r\n " +
                  G(center * k) + " N sec/m \r\n\r\nEdge Excitation \r\n\r\n " + G(edge) +
                  " lbf sec/in \r\n " + G(edge * k) + " N sec/m ";
}
