#include "calc/globals/variables.h"
#include "calc/number_text.h"
#include "calc/result_texts.h"
#include "calc/results.h"
#include "ui/impedance_dlg.h"
#include "ui/number_reading.h"
#include "ui/result_formats.h"
#include "ui/text_buffers.h"

namespace {

double ReadBox(const CEdit& box) {
    box.GetWindowText(g_strInput);
    return ReadDecimalPrefix(g_strInput.str(), ValueBoxSeparator());
}

// The shared variables as a recalculation leaves them: the selections, modulus and
// density in both systems, the speed reset and, where it exists, computed.
void KeepCalculationVariables(const RecalcInput& input, const RecalcResult& result) {
    g_nMaterial = input.material;
    g_nDensityUnit = input.densityUnit;
    g_nModulusUnit = input.modulusUnit;
    g_dModulusPsi = result.read.modulusPsi;
    g_dModulusPa = result.read.modulusPa;
    g_dDensityLbmIn3 = result.read.densityLbmIn3;
    g_dDensityKgM3 = result.read.densityKgM3;
    g_dSpeedInSec = 0;
    if (result.speedValid) {
        ComputeSoundSpeed();
    }
}

}  // namespace

// The boxes are read and written in the order the calculator always has: modulus,
// density, both results blanked, area, then each result that can be shown.
void CImpedanceDlg::Recalculate() {
    RecalcInput input;
    input.material = m_listMaterial.GetCurSel();
    input.densityUnit = m_listDensityUnit.GetCurSel();
    input.modulusUnit = m_listModulusUnit.GetCurSel();
    input.modulus = ReadBox(m_editModulus);
    input.density = ReadBox(m_editDensity);
    m_editSpeed.SetWindowText(" ");
    m_editImpedance.SetWindowText(" ");
    input.area = ReadBox(m_editArea);
    input.areaUnit = m_listAreaUnit.GetCurSel();

    const RecalcResult result = ComputeResults(input);
    KeepCalculationVariables(input, result);
    if (result.speedValid) {
        g_strOutput = SpeedText(result, SpeedFormat());
        m_editSpeed.SetWindowText(g_strOutput.GetString());
    }
    if (result.impedanceValid) {
        g_strOutput = ImpedanceText(result, ImpedanceFormat());
        m_editImpedance.SetWindowText(g_strOutput.GetString());
    }
    for (const std::unique_ptr<Companion>& companion : m_companions) {
        if (companion) {
            companion->follow(input, result);
        }
    }
}
