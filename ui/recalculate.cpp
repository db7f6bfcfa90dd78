#include "calc/number_text.h"
#include "calc/sound_speed.h"
#include "calc/units.h"
#include "calc/variables.h"
#include "ui/impedance_dlg.h"
#include "ui/text_buffers.h"

CString g_strInput;
CString g_strOutput;

namespace {

constexpr double kWindowLow = 1e-10;   // exclusive, psi and lbm/in^3
constexpr double kWindowHigh = 1e20;   // exclusive
constexpr double kAreaHigh = 1000000;  // exclusive, in the unit typed

constexpr const char* kSpeedFormat =
    " %11.4g in/sec \r\n %11.4g ft/sec \r\n\r\n %11.4g m/sec ";
constexpr const char* kImpedanceFormat =
    "Center Excitation \r\n\r\n %11.4g lbf sec/in \r\n %11.4g N sec/m \r\n\r\n"
    "Edge Excitation \r\n\r\n %11.4g lbf sec/in \r\n %11.4g N sec/m ";

double ReadBox(const CEdit& box) {
    box.GetWindowText(g_strInput);
    return ReadDecimalPrefix(g_strInput.str());
}

bool InWindow(double value) {
    return kWindowLow < value && value < kWindowHigh;
}

bool MaterialIsValid() {
    return InWindow(g_dModulusPsi) && InWindow(g_dDensityLbmIn3);
}

void ReadModulus(const CEdit& box) {
    const double v = ReadBox(box);
    if (g_nModulusUnit == UNIT_US) {
        g_dModulusPsi = v;
        g_dModulusPa = v * PA_PER_PSI;
    } else {
        g_dModulusPa = v;
        g_dModulusPsi = v * PSI_PER_PA;
    }
}

void ReadDensity(const CEdit& box) {
    const double v = ReadBox(box);
    if (g_nDensityUnit == UNIT_US) {
        g_dDensityLbmIn3 = v;
        g_dDensityKgM3 = v * KGM3_PER_LBMIN3;
    } else {
        g_dDensityKgM3 = v;
        g_dDensityLbmIn3 = v * LBMIN3_PER_KGM3;
    }
}

double SquareInches(double area, int areaUnit) {
    if (areaUnit != AREA_UNIT_CM2) {
        return area;
    }
    const double inchesPerCm = M_PER_CM * IN_PER_M;
    return area * (inchesPerCm * inchesPerCm);
}

}  // namespace

void CImpedanceDlg::Recalculate() {
    StoreSelections();
    ReadModulus(m_editModulus);
    ReadDensity(m_editDensity);
    m_editSpeed.SetWindowText(" ");
    m_editImpedance.SetWindowText(" ");
    g_dSpeedInSec = 0;
    const double area = ReadBox(m_editArea);

    if (MaterialIsValid()) {
        ComputeSoundSpeed();
        g_strOutput.Format(kSpeedFormat, g_dSpeedInSec, g_dSpeedFtSec, g_dSpeedMSec);
        m_editSpeed.SetWindowText(g_strOutput.GetString());
    }
    if (!(g_dSpeedInSec > 0 && 0 < area && area < kAreaHigh && MaterialIsValid())) {
        return;
    }
    const double squareInches = SquareInches(area, m_listAreaUnit.GetCurSel());
    double centre =
        ((g_dDensityLbmIn3 * LBF_SEC2_PER_LBM_IN) * g_dSpeedInSec) * squareInches;
    centre = centre + centre;
    const double edge = centre * 0.5;
    const double nsPerM = N_PER_LBF * IN_PER_M;
    g_strOutput.Format(kImpedanceFormat, centre, centre * nsPerM, edge, edge * nsPerM);
    m_editImpedance.SetWindowText(g_strOutput.GetString());
}
