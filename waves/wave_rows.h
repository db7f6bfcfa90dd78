#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "calc/results.h"
#include "calc/section.h"

// What the waves are computed from: the calculator's material on the window's area,
// and the window's own entries, each nothing where it cannot be used, with the
// reason a row then gives.
struct WaveInputs {
    // ComputeResults for the calculator's inputs, the area the window's section's.
    RecalcResult bar;
    QString areaMissing;            // why bar has no impedance, where its speed is valid
    std::optional<Section> inches;  // the section in inches, with its second moment
    QString sectionMissing;
    std::optional<double> poisson;
    std::optional<double> shearModulusPsi;
    QString shearModulusMissing;
    std::optional<double> frequency;  // Hz
    // The section's polar radius of gyration, a bare area's as a round bar's.
    std::optional<double> polarRadiusInches;
    std::optional<double> thicknessInches;  // the plate's
};

// The table's columns after the wave's name, each a cell of one line per unit
// system; the last holds what a row misses.
enum WaveColumn {
    Speed,
    Wavelength,
    CenterForce,
    EdgeForce,
    CenterMoment,
    EdgeMoment,
    HoldsBelow,
    Missing,
    WaveColumnCount
};

// One wave's row: a blank cell is a number its inputs do not give, the reason
// among `missing`; a dash, a number the wave does not have.
struct WaveRow {
    const char* key;  // names the row's cells, "bending.speed"
    QString wave;
    std::array<QString, WaveColumnCount> cells;
};

// A number as the waves window writes it in every language: four digits, a point.
QString FourDigits(double value);

// Each wave's row, in the table's order, and the columns' titles.
class WaveRows {
    Q_DECLARE_TR_FUNCTIONS(WaveRows)

public:
    static std::array<QString, WaveColumnCount> titles();
    static WaveRow longitudinal(const WaveInputs& inputs);
    static WaveRow bending(const WaveInputs& inputs);
    static WaveRow torsion(const WaveInputs& inputs);
    static WaveRow plate(const WaveInputs& inputs);

private:
    static QString materialMissing();
    static QString frequencyMissing();
    static QString poissonMissing();
};
