#pragma once

#include <optional>

#include "calc/materials.h"
#include "calc/properties.h"
#include "calc/units.h"

// The results of one recalculation of the dialog, as a function of its inputs alone:
// the numbers as read from the three value boxes and what the four lists choose in,
// everything the window shows out. It keeps and writes no state.

struct RecalcInput {
    double modulus = 0;  // in the unit of modulusUnit
    double density = 0;  // in the unit of densityUnit
    double area = 0;     // inch^2 or cm^2
    std::optional<MaterialId> material = MaterialId::Aluminum;  // none: nothing chosen
    UnitSystem modulusUnit = UnitSystem::UsCustomary;
    UnitSystem densityUnit = UnitSystem::UsCustomary;
    UnitSystem areaUnit = UnitSystem::UsCustomary;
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
