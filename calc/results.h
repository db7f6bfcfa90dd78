#pragma once

#include "calc/properties.h"

// The results of one recalculation of the dialog, as a function of its inputs alone:
// the numbers as read from the three value boxes and the four list selections in,
// everything the window shows out. It keeps and writes no state.

struct RecalcInput {
    double modulus = 0;  // in the unit of modulusUnit
    double density = 0;  // in the unit of densityUnit
    double area = 0;     // in the unit of areaUnit
    int material = 0;    // list selections; -1 when nothing is selected
    int modulusUnit = 0;
    int densityUnit = 0;
    int areaUnit = 0;
};

struct RecalcResult {
    // The modulus and density as read, in both unit systems.
    MaterialProperties read;
    // Modulus and density both lie in their windows.
    bool speedValid = false;
    double speedInSec = 0, speedFtSec = 0, speedMSec = 0;
    // The speed is valid and the area lies strictly between 0 and 1000000.
    bool impedanceValid = false;
    double center = 0, centerSi = 0;  // lbf sec/in and N sec/m
    double edge = 0, edgeSi = 0;
};

RecalcResult ComputeResults(const RecalcInput& input);
