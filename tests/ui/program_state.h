#pragma once

#include "calc/globals/variables.h"
#include "ui/impedance_dlg.h"

// The program's module-level state as it is when the program starts.
inline void ResetProgramState() {
    ResetCalculationVariables();
    g_nFormState = FORM_LOADING;
}
