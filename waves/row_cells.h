#pragma once

#include <QString>
#include <QStringList>
#include <complex>

#include "waves/wave_rows.h"

// The cells of a wave's row as the waves window writes them: a line for each unit
// system, US customary first, the numbers the same in every language.
// Both numbers as they are given.
QString UnitLines(std::complex<double> us, const char* usUnit, std::complex<double> si,
                  const char* siUnit);
// The SI line by the calculator's factors.
QString Speeds(double inSec);
QString Lengths(double inches);
QString Forces(std::complex<double> lbfSecPerIn);
QString Moments(std::complex<double> lbfInSec);
QString Hertz(double frequency);
// What a wave has no number for.
QString NotApplicable();

// A row filled cell by cell, each number given only where its inputs are.
class RowBuilder {
public:
    RowBuilder(const char* key, const QString& wave);
    // Whether an input is there; where not, the row says why, once.
    bool need(bool present, const QString& reason);
    void set(WaveColumn column, const QString& text) { m_row.cells[column] = text; }
    WaveRow done();

private:
    WaveRow m_row;
    QStringList m_missing;
};
