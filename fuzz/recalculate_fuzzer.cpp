// The whole recalculation on the real dialog, from three box texts and four list
// selections: each result text is a blank or has exactly the shape of its format.
#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/variables.h"
#include "ui/impedance_dlg.h"

namespace {

// A number as "%11.4g" writes it: eleven columns, right-aligned, nothing else.
bool IsField(std::string_view field) {
    if (field.size() != 11 || field.back() == ' ') {
        return false;
    }
    const std::size_t start = field.find_first_not_of(' ');
    const std::string number(field.substr(start));
    char* end = nullptr;
    std::strtod(number.c_str(), &end);
    return end == number.c_str() + number.size();
}

// Matches `text` against lines in which each "#" stands for one field.
bool HasShape(std::string_view text, std::string_view shape) {
    while (!shape.empty()) {
        const std::size_t hash = shape.find('#');
        const std::string_view literal = shape.substr(0, hash);
        if (text.substr(0, literal.size()) != literal) {
            return false;
        }
        text.remove_prefix(literal.size());
        shape.remove_prefix(literal.size());
        if (hash == std::string_view::npos) {
            break;
        }
        if (!IsField(text.substr(0, 11))) {
            return false;
        }
        text.remove_prefix(std::min<std::size_t>(11, text.size()));
        shape.remove_prefix(1);
    }
    return text.empty();
}

constexpr std::string_view kSpeedShape = " # in/sec \r\n # ft/sec \r\n\r\n # m/sec ";
constexpr std::string_view kImpedanceShape =
    "Center Excitation \r\n\r\n # lbf sec/in \r\n # N sec/m \r\n\r\n"
    "Edge Excitation \r\n\r\n # lbf sec/in \r\n # N sec/m ";

CImpedanceDlg& Dialog() {
    static int argc = 1;
    static char name[] = "recalculate_fuzzer";
    static char* argv[] = {name, nullptr};
    static CImpedanceDlg* dlg = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);  // lives as long as the fuzzer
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

}  // namespace

// Input: four bytes of selections, then the modulus, density and area texts
// separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    CImpedanceDlg& dlg = Dialog();
    g_nFormState = FORM_LOADING;
    dlg.m_listMaterial.SetCurSel(data[0] % 8);
    dlg.m_listModulusUnit.SetCurSel(data[1] % 2);
    dlg.m_listDensityUnit.SetCurSel(data[2] % 2);
    dlg.m_listAreaUnit.SetCurSel(data[3] % 2);
    std::string_view rest(reinterpret_cast<const char*>(data + 4), size - 4);
    CEdit* boxes[] = {&dlg.m_editModulus, &dlg.m_editDensity, &dlg.m_editArea};
    for (CEdit* box : boxes) {
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        box->SetWindowText(std::string(rest.substr(0, end)).c_str());
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    dlg.Recalculate();
    const std::string speed = Text(dlg.m_editSpeed);
    const std::string impedance = Text(dlg.m_editImpedance);
    if (speed != " " && !HasShape(speed, kSpeedShape)) {
        std::abort();
    }
    if (impedance != " " && (speed == " " || !HasShape(impedance, kImpedanceShape))) {
        std::abort();
    }
    return 0;
}
