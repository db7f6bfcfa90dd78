// The real dialog driven through its handlers: list choices and box texts in any
// order. After every step all five boxes are compared with the reference model.
#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/result_checks.h"
#include "res/resource.h"
#include "res/resource_table.h"
#include "tests/soak/reference_model.h"
#include "tests/ui/program_state.h"
#include "ui/impedance_dlg.h"

namespace {

constexpr int kListIds[] = {IDC_MATERIAL, IDC_MODULUS_UNIT, IDC_DENSITY_UNIT,
                            IDC_AREA_UNIT};
constexpr int kListRows[] = {8, 2, 2, 2};

CImpedanceDlg& Dialog() {
    static int argc = 1;
    static char name[] = "recalculate_fuzzer";
    static char* argv[] = {name, nullptr};
    static CImpedanceDlg* dlg = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);  // lives as long as the fuzzer
        SetResourceTable(kApplicationResources);
        auto* created = new CImpedanceDlg;
        created->Create();
        return created;
    }();
    return *dlg;
}

std::string Text(const CWnd& box) {
    CString text;
    box.GetWindowText(text);
    return text.str();
}

CListBox& ListOf(CImpedanceDlg& dlg, int list) {
    CListBox* lists[] = {&dlg.m_listMaterial, &dlg.m_listModulusUnit,
                         &dlg.m_listDensityUnit, &dlg.m_listAreaUnit};
    return *lists[list];
}

CEdit& BoxOf(CImpedanceDlg& dlg, int box) {
    CEdit* boxes[] = {&dlg.m_editModulus, &dlg.m_editDensity, &dlg.m_editArea};
    return *boxes[box];
}

// The state the program starts in.
void Restart(CImpedanceDlg& dlg) {
    ResetProgramState();
    dlg.m_editArea.SetWindowText("");
    for (int list = 0; list < 4; ++list) {
        ListOf(dlg, list).SetCurSel(0);
    }
    dlg.OnNotify(IDC_MATERIAL, LBN_SELCHANGE);
}

void ExpectSameBoxes(CImpedanceDlg& dlg, const ReferenceModel& model) {
    ExpectSameText("modulus", Text(dlg.m_editModulus),
                   model.text(ReferenceModel::Modulus));
    ExpectSameText("density", Text(dlg.m_editDensity),
                   model.text(ReferenceModel::Density));
    ExpectSameText("speed", Text(dlg.m_editSpeed), model.speed(), true);
    ExpectSameText("impedance", Text(dlg.m_editImpedance), model.impedance(), true);
}

}  // namespace

// Input: a sequence of steps. A byte below 4 chooses in that list the row given by
// the next byte; any other byte sets box (byte % 3) to the text that follows, up to
// a NUL byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CImpedanceDlg& dlg = Dialog();
    Restart(dlg);
    ReferenceModel model;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (rest.size() >= 2) {
        const auto step = static_cast<unsigned char>(rest[0]);
        if (step < 4) {
            const int row = static_cast<unsigned char>(rest[1]) % kListRows[step];
            rest.remove_prefix(2);
            ListOf(dlg, step).SetCurSel(row);
            dlg.OnNotify(kListIds[step], LBN_SELCHANGE);
            model.choose(static_cast<ReferenceModel::List>(step), row);
        } else {
            const int box = step % 3;
            rest.remove_prefix(1);
            const std::size_t end = std::min(rest.find('\0'), rest.size());
            BoxOf(dlg, box).SetWindowText(std::string(rest.substr(0, end)).c_str());
            rest.remove_prefix(std::min(end + 1, rest.size()));
            // The box holds the text as Qt keeps it: valid UTF-8, at most 32767
            // characters. The model reads what the box holds.
            model.setText(static_cast<ReferenceModel::Box>(box), Text(BoxOf(dlg, box)));
        }
        ExpectSameBoxes(dlg, model);
        ExpectSameText("area", Text(dlg.m_editArea), model.text(ReferenceModel::Area));
    }
    return 0;
}
