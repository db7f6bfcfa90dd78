#include "calc/number_text.h"
#include "calc/recalculation.h"
#include "calc/sound_speed.h"
#include "calc/variables.h"
#include "ui/impedance_dlg.h"
#include "ui/result_formats.h"
#include "ui/text_buffers.h"

CString g_strInput;
CString g_strOutput;

namespace {

double ReadBox(const CEdit& box) {
    box.GetWindowText(g_strInput);
    return ReadDecimalPrefix(g_strInput.str());
}

}  // namespace

void CImpedanceDlg::Recalculate() {
    StoreSelections();
    SetModulus(ReadBox(m_editModulus));
    SetDensity(ReadBox(m_editDensity));
    m_editSpeed.SetWindowText(" ");
    m_editImpedance.SetWindowText(" ");
    g_dSpeedInSec = 0;
    const double area = ReadBox(m_editArea);

    if (MaterialIsValid()) {
        ComputeSoundSpeed();
        g_strOutput.Format(kSpeedFormat, g_dSpeedInSec, g_dSpeedFtSec, g_dSpeedMSec);
        m_editSpeed.SetWindowText(g_strOutput.GetString());
    }
    if (!(g_dSpeedInSec > 0 && AreaIsValid(area) && MaterialIsValid())) {
        return;
    }
    const Impedance z = ComputeImpedance(SquareInches(area, m_listAreaUnit.GetCurSel()));
    g_strOutput.Format(kImpedanceFormat, z.centre, NewtonSecondsPerMetre(z.centre),
                       z.edge, NewtonSecondsPerMetre(z.edge));
    m_editImpedance.SetWindowText(g_strOutput.GetString());
}
