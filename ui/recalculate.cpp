#include "calc/globals/variables.h"
#include "calc/list_selections.h"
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
void KeepCalculationVariables(int material, int densityUnit, int modulusUnit,
                              const RecalcResult& result) {
    g_nMaterial = material;
    g_nDensityUnit = densityUnit;
    g_nModulusUnit = modulusUnit;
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
    const int material = m_listMaterial.GetCurSel();
    const int densityUnit = m_listDensityUnit.GetCurSel();
    const int modulusUnit = m_listModulusUnit.GetCurSel();
    RecalcInput input;
    input.material = MaterialOfList(material);
    input.densityUnit = DensityUnitOfList(densityUnit);
    input.modulusUnit = ModulusUnitOfList(modulusUnit);
    input.modulus = ReadBox(m_editModulus);
    input.density = ReadBox(m_editDensity);
    m_editSpeed.SetWindowText(" ");
    m_editImpedance.SetWindowText(" ");
    input.area = ReadBox(m_editArea);
    input.areaUnit = AreaUnitOfList(m_listAreaUnit.GetCurSel());

    const RecalcResult result = ComputeResults(input);
    KeepCalculationVariables(material, densityUnit, modulusUnit, result);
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
