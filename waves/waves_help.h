#pragma once

#include <QCoreApplication>
#include <QString>

#include "waves/wave_rows.h"

// A member the help works each wave for, as the waves window computes it: a library
// material in the calculator's US customary units or its SI ones, a round bar and a
// plate (lengths in inch or cm), at a frequency.
struct HelpMember {
    MaterialId material;
    bool si;
    double diameter, thickness;
    double frequency;
};

// What the window would take from that member: the calculator's results on the
// section's area, the section and the plate in inches.
struct WorkedMember {
    HelpMember member{};
    QString name;  // the material's, translated
    double inchesPerUnit = 1;
    double diameterInches = 0, thicknessInches = 0;
    WaveInputs inputs;
};
WorkedMember Worked(const HelpMember& member);

// The waves window's section of the help: each wave's formulas, assumptions and
// limits, worked for each member from calc's own constants and functions, with what
// the window shows for it.
class WavesHelpText {
    Q_DECLARE_TR_FUNCTIONS(WavesHelpText)

public:
    static QString text();

private:
    static QString intro();
    static QString members(const WorkedMember& us, const WorkedMember& si);
    static QString finiteMember();
    // Each wave's part: what it is, where it holds, and its example for each member.
    static QString longitudinal(const WorkedMember& us, const WorkedMember& si);
    static QString longitudinalExample(const WorkedMember& member);
    static QString bending(const WorkedMember& us, const WorkedMember& si);
    static QString bendingExample(const WorkedMember& member);
    static QString torsion(const WorkedMember& us, const WorkedMember& si);
    static QString torsionExample(const WorkedMember& member);
    static QString plate(const WorkedMember& us, const WorkedMember& si);
    static QString plateExample(const WorkedMember& member);
};

// An intermediate value, to more digits than any cell shows.
QString StepText(double value);
// A cell of a row as one line: the US number, then the SI one.
QString ShownCell(const WaveRow& row, WaveColumn column);
