#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/program_state.h"
#include "ui/impedance_dlg.h"

// A calculator dialog on real widgets, with the program's module-level state as it
// is when the program starts.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        dlg.Create();
    }
    void TearDown() override { dlg.DestroyWindow(); }

    static std::string Text(const CWnd& box) {
        CString text;
        box.GetWindowText(text);
        return text.str();
    }

    // Writes a box with no handler recalculating, as the dialog does while it loads.
    static void WriteQuietly(CWnd& box, const char* text) {
        const int state = g_nFormState;
        g_nFormState = FORM_LOADING;
        box.SetWindowText(text);
        g_nFormState = state;
    }

    CImpedanceDlg dlg;
};
