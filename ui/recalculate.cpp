#include "calc/number_text.h"
#include "calc/result_texts.h"
#include "calc/results.h"
#include "ui/impedance_dlg.h"
#include "ui/result_formats.h"
#include "ui/text_buffers.h"

namespace {

double ReadBox(const CEdit& box) {
    box.GetWindowText(g_strInput);
    return ReadDecimalPrefix(g_strInput.str());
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
    if (result.speedValid) {
        g_strOutput = SpeedText(result, SpeedFormat());
        m_editSpeed.SetWindowText(g_strOutput.GetString());
    }
    if (result.impedanceValid) {
        g_strOutput = ImpedanceText(result, ImpedanceFormat());
        m_editImpedance.SetWindowText(g_strOutput.GetString());
    }
}
