#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calc/variables.h"
#include "ui/impedance_dlg.h"

// A calculator dialog on real widgets, with the program's module-level state as it
// is when the program starts.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCalculationVariables();
        g_nFormState = FORM_LOADING;
        dlg.Create();
    }
    void TearDown() override { dlg.DestroyWindow(); }

    static std::string Text(const CWnd& box) {
        CString text;
        box.GetWindowText(text);
        return text.str();
    }

    CImpedanceDlg dlg;
};
