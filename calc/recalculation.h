#pragma once

// The steps of a recalculation that do not touch the dialog: each typed value into
// both unit systems, the validity windows, and the impedance of the bar.

// The modulus typed in the unit of g_nModulusUnit, the density in g_nDensityUnit's.
void SetModulus(double typed);
void SetDensity(double typed);

// Both windows are tested on the US customary values, whatever unit was typed.
bool MaterialIsValid();
// The area, in the unit typed, lies strictly between 0 and 1000000.
bool AreaIsValid(double area);

double SquareInches(double area, int areaUnit);

struct Impedance {
    double centre;  // lbf sec/in
    double edge;
};

// Driving point impedance of a bar of that cross-section, from g_dDensityLbmIn3 and
// g_dSpeedInSec: twice rho c A for a force at the centre, rho c A at the end.
Impedance ComputeImpedance(double squareInches);

// lbf sec/in to N sec/m.
double NewtonSecondsPerMetre(double lbfSecondsPerInch);
