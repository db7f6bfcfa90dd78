/*
 * Runs the calculator's main dialog and keeps its companion windows in step with it. Notifications
 * arrive through the message map; the handlers for the material and for the modulus and density
 * units copy the list selections into globals, reload the material's values, rewrite the boxes
 * concerned and recalculate. g_nFormState, shared by these handlers, holds off calculations while
 * the form is being filled. Companion windows are made when first needed, kept by their index in
 * the table, and given the current inputs, the results and the entries that the editing window
 * shared.
 */
#include "ui/impedance_dlg.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "calc/globals/variables.h"
#include "calc/list_selections.h"
#include "calc/materials.h"
#include "calc/number_text.h"
#include "calc/result_texts.h"
#include "calc/results.h"
#include "calc/units.h"
#include "platform/clipboard.h"
#include "platform/paint_dc.h"
#include "platform/translation.h"
#include "res/dialogs.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/companion_windows.h"
#include "ui/help_dlg.h"
#include "ui/number_reading.h"
#include "ui/result_formats.h"
#include "ui/text_buffers.h"

// Starts as loading, so that the handlers for units and typed input do nothing until
// OnSelchangeMaterial has filled the form once and set it to ready.
int g_nFormState = FORM_LOADING;

namespace {

// The area unit goes to OnInputChanged, unlike the other two units: there is no library area to
// show again, so the typed number stays and is read in the new unit.
const std::array kMessageMap{
    OnNotification(EN_CHANGE, IDC_MODULUS, &CImpedanceDlg::OnInputChanged),
    OnNotification(EN_CHANGE, IDC_DENSITY, &CImpedanceDlg::OnInputChanged),
    OnNotification(EN_CHANGE, IDC_AREA, &CImpedanceDlg::OnInputChanged),
    OnNotification(LBN_SELCHANGE, IDC_MATERIAL, &CImpedanceDlg::OnSelchangeMaterial),
    OnNotification(LBN_SELCHANGE, IDC_MODULUS_UNIT,
                   &CImpedanceDlg::OnSelchangeModulusUnit),
    OnNotification(LBN_SELCHANGE, IDC_DENSITY_UNIT,
                   &CImpedanceDlg::OnSelchangeDensityUnit),
    OnNotification(LBN_SELCHANGE, IDC_AREA_UNIT, &CImpedanceDlg::OnInputChanged),
    OnNotification(BN_CLICKED, IDM_COPY_RESULTS, &CImpedanceDlg::OnCopyAllResults),
};

// The key that copies both results, named in the help.
constexpr const char* kCopyAllResultsKey = "Ctrl+Shift+C";

// The dialog's own entries, then one for each companion window's key.
std::vector<MessageMapEntry> MessageMapWithCompanions() {
    std::vector<MessageMapEntry> map(kMessageMap.begin(), kMessageMap.end());
    for (int index = 0; index < static_cast<int>(CompanionWindows().size()); ++index) {
        map.push_back(
            {BN_CLICKED, IDM_COMPANION_KEY_FIRST + index, [index](CDialog& dialog) {
                 // The index is captured by value because the handler outlives the loop. The cast
                 // is to a reference, so it would throw for a dialog of another class.
                 dynamic_cast<CImpedanceDlg&>(dialog).OnCompanion(index);
             }});
    }
    return map;
}

std::string TextOf(const CEdit& box) {
    CString text;
    box.GetWindowText(text);
    return text.str();
}

void Fill(CListBox& list, std::span<const char* const> entries) {
    // Entries go in at their place in the array, so a selection's index is also the entry's index
    // there.
    int index = 0;
    for (const char* entry : entries) {
        list.InsertString(index++, entry);
    }
    list.SetCurSel(0);
}

// A signed test, as it always was: no selection (-1) counts as a library material.
bool IsLibraryMaterial() {
    // Holds only as long as Other stands after the library materials in the list's order.
    return g_nMaterial < ListSelectionOf(MaterialId::Other);
}

}  // namespace

// m_companions gets one empty slot for each row of the table, and MakeCompanion fills them. Slot,
// row and command offset share the same index.
CImpedanceDlg::CImpedanceDlg(CWnd* parent)
    : CDialog(kMainDialog, parent),
      m_hIcon(LoadIcon(IDR_APP_ICON)),
      m_companions(CompanionWindows().size()),
      m_messageMap(MessageMapWithCompanions()) {}

void CImpedanceDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_AREA_UNIT, m_listAreaUnit);
    DDX_Control(pDX, IDC_DENSITY_UNIT, m_listDensityUnit);
    DDX_Control(pDX, IDC_MODULUS_UNIT, m_listModulusUnit);
    DDX_Control(pDX, IDC_MATERIAL, m_listMaterial);
    DDX_Control(pDX, IDC_AREA, m_editArea);
    DDX_Control(pDX, IDC_SPEED, m_editSpeed);
    DDX_Control(pDX, IDC_DENSITY, m_editDensity);
    DDX_Control(pDX, IDC_MODULUS, m_editModulus);
    DDX_Control(pDX, IDC_IMPEDANCE, m_editImpedance);
}

std::span<const MessageMapEntry> CImpedanceDlg::GetMessageMap() const {
    return m_messageMap;
}

bool CImpedanceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Both functions append to the same menu, so the order of these calls is the order of the
    // entries.
    AddCompanionsToSystemMenu();
    AddAboutToSystemMenu();
    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);
    AddCopyAllResults();
    SetSizingText(IDC_SPEED, WidestSpeedText().c_str());
    SetSizingText(IDC_IMPEDANCE, WidestImpedanceText().c_str());
    // The lists need their entries and first selections before OnSelchangeMaterial reads them.
    // That call then fills the value boxes, calculates for the first time and sets the form to
    // ready; without it the unit and input handlers would go on ignoring changes.
    FillLists();
    OnSelchangeMaterial();
    return true;
}

void CImpedanceDlg::AddAboutToSystemMenu() {
    CMenu* systemMenu = GetSystemMenu(false);
    if (systemMenu == nullptr) {
        return;
    }
    CString aboutMenu;
    aboutMenu.LoadString(IDS_ABOUT_MENU);
    // With no text the separator is left out too, so the menu does not end in a bare line.
    if (!aboutMenu.IsEmpty()) {
        systemMenu->AppendMenu(MF_SEPARATOR);
        systemMenu->AppendMenu(MF_STRING, IDM_ABOUT, aboutMenu.GetString());
    }
}

// Before About, which stays the menu's last entry.
void CImpedanceDlg::AddCompanionsToSystemMenu() {
    CMenu* systemMenu = GetSystemMenu(false);
    if (systemMenu == nullptr || CompanionWindows().empty()) {
        return;
    }
    systemMenu->AppendMenu(MF_SEPARATOR);
    int index = 0;
    for (const CompanionWindow& companion : CompanionWindows()) {
        const std::string text = Translated("Strings", companion.menuText);
        // Menu commands lie 0x10 apart because OnSysCommand masks off the low four bits, which
        // would make closer numbers equal. The key's command does not pass through that mask, so
        // its numbers run on by one, as in MessageMapWithCompanions.
        systemMenu->AppendMenu(MF_STRING, IDM_COMPANION_FIRST + 0x10 * index,
                               (text + "\t" + companion.key).c_str());
        AddCommand(IDM_COMPANION_KEY_FIRST + index, text.c_str(), companion.key, {});
        ++index;
    }
}

void CImpedanceDlg::AddCopyAllResults() {
    CString text;
    if (text.LoadString(IDS_COPY_RESULTS)) {
        AddCommand(IDM_COPY_RESULTS, text.GetString(), kCopyAllResultsKey,
                   {IDC_SPEED, IDC_IMPEDANCE});
    }
}

// Both results as the boxes show them, for a report.
void CImpedanceDlg::OnCopyAllResults() {
    SetClipboardText(AsShown(TextOf(m_editSpeed)) + "\n" +
                     AsShown(TextOf(m_editImpedance)));
}

void CImpedanceDlg::OnSysCommand(unsigned id, long param) {
    // The low four bits of a system command belong to the system, as on Windows, so they are
    // cleared before comparing.
    if ((id & 0xFFF0) == IDM_ABOUT) {
        CAboutDlg dlgAbout(this);
        dlgAbout.DoModal();
    } else if (const int companion = CompanionOfSystemCommand(id); companion >= 0) {
        OnCompanion(companion);
    } else {
        CDialog::OnSysCommand(id, param);
    }
}

// The companion window a window menu command opens, or -1.
int CImpedanceDlg::CompanionOfSystemCommand(unsigned id) {
    // The second window's command is IDM_COMPANION_FIRST + 0x10, so entry is 0x10 and the result
    // 1. With two windows an entry of 0x20 or more, or a negative one, gives -1, and the command
    // goes on to the base class. IDM_COMPANION_FIRST must be a multiple of 0x10, or the mask would
    // move the entries.
    const int entry = static_cast<int>(id & 0xFFF0) - IDM_COMPANION_FIRST;
    const int count = static_cast<int>(CompanionWindows().size());
    return entry >= 0 && entry < 0x10 * count ? entry / 0x10 : -1;
}

// While minimised the window shows its icon, centered, and nothing else.
void CImpedanceDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    dc.EraseBackground();
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // The added 1 rounds an odd remainder up: a width of 101 with an icon of 32 gives 70 / 2 = 35,
    // where 69 / 2 would give 34.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

void CImpedanceDlg::OnCompanion(int index) {
    MakeCompanion(index).raise();
}

// Once, not shown. A window that draws a member is made after the editor of its
// entries, so that it starts from the entries the editor kept.
Companion& CImpedanceDlg::MakeCompanion(int index) {
    // A window already made is returned as it is. It needs no update here, as it has been
    // following the changes since it was made.
    if (m_companions[index]) {
        return *m_companions[index];
    }
    const auto rows = CompanionWindows();
    const CompanionWindow& row = rows[index];
    // Opening the response window makes the waves window first, though it stands later in the
    // table. The recursion goes one level deep, because a row that edits entries skips this block.
    if (!row.editsEntries) {
        for (int editor = 0; editor < static_cast<int>(rows.size()); ++editor) {
            if (rows[editor].editsEntries) {
                MakeCompanion(editor);
            }
        }
    }
    std::unique_ptr<Companion>& companion = m_companions[index];
    companion = row.make(widget(), *this);
    // An editor may have shared its entries before this window existed; shareEntries kept them,
    // and they are handed over now. An editing window is left out, being their source.
    if (!row.editsEntries && m_memberEntries) {
        companion->followEntries(*m_memberEntries);
    }
    // The new window gets the present inputs and results at once, instead of staying without them
    // until the next change in the calculator.
    const RecalcInput input = InputsShown();
    companion->follow(input, ComputeResults(input));
    return *companion;
}

// Keeps the entries for windows made later and passes them to those that exist. Empty slots are
// skipped, since this can be called before the other windows are made, and editing windows are
// skipped so that the sender does not get its own entries back.
void CImpedanceDlg::shareEntries(const MemberEntries& entries) {
    m_memberEntries = entries;
    const auto rows = CompanionWindows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (m_companions[index] && !rows[index].editsEntries) {
            m_companions[index]->followEntries(entries);
        }
    }
}

// A unit chosen sends the list's change and recalculates, as a click does; the new
// text sends the box's change, and recalculates, only when it differs, as typing does.
void CImpedanceDlg::setArea(double value, UnitSystem areaUnit) {
    const int entry = static_cast<int>(ListIndex(areaUnit));
    if (m_listAreaUnit.GetCurSel() != entry) {
        // Selecting from code does not run the handler, so it is called by hand. The old area is
        // calculated in the new unit for a moment; if the new text turns out the same as the old,
        // this is the calculation that brings the results up to date.
        m_listAreaUnit.SetCurSel(entry);
        OnInputChanged();
    }
    m_editArea.SetWindowText(ShortestText(value).c_str());
}

// What the boxes and lists hold, read as Recalculate reads them.
RecalcInput CImpedanceDlg::InputsShown() const {
    const auto read = [](const CEdit& box) {
        CString text;
        box.GetWindowText(text);
        return ReadDecimalPrefix(text.str(), ValueBoxSeparator());
    };
    // Read from the controls and not from the selection globals, because StoreSelections does not
    // keep the area unit.
    RecalcInput input;
    input.material = MaterialOfList(m_listMaterial.GetCurSel());
    input.modulusUnit = ModulusUnitOfList(m_listModulusUnit.GetCurSel());
    input.densityUnit = DensityUnitOfList(m_listDensityUnit.GetCurSel());
    input.areaUnit = AreaUnitOfList(m_listAreaUnit.GetCurSel());
    input.modulus = read(m_editModulus);
    input.density = read(m_editDensity);
    input.area = read(m_editArea);
    return input;
}

void CImpedanceDlg::OnHelp() {
    // The dialog object is made once and kept, while its window is created again whenever there is
    // none. Create, unlike DoModal, leaves the calculator usable beside the help.
    if (!m_help) {
        m_help = std::make_unique<CHelpDlg>(this);
    }
    if (m_help->widget() == nullptr) {
        m_help->Create();
    }
    m_help->BringWindowToTop();
}

void CImpedanceDlg::FillLists() {
    for (const MaterialId material : kMaterialList) {
        // Each material goes in at its own selection index, not sorted by its translated name, so
        // that MaterialOfList can turn the selection back into the material.
        m_listMaterial.InsertString(
            ListSelectionOf(material),
            Translated("Materials", MaterialName(material)).c_str());
    }
    m_listMaterial.SetCurSel(0);
    Fill(m_listAreaUnit, kAreaUnits);
    Fill(m_listDensityUnit, kDensityUnits);
    Fill(m_listModulusUnit, kModulusUnits);
}

void CImpedanceDlg::StoreSelections() {
    // IsLibraryMaterial, ShowModulus and ShowDensity read these globals and not the lists, so a
    // handler must call this before them.
    g_nMaterial = m_listMaterial.GetCurSel();
    g_nDensityUnit = m_listDensityUnit.GetCurSel();
    g_nModulusUnit = m_listModulusUnit.GetCurSel();
}

void CImpedanceDlg::WriteMaterialValue(CEdit& box, double value) {
    // g_strOutput is a shared buffer, and its text lasts only until the next write to it. Setting
    // the box's text can in turn run OnInputChanged, which is why the form's state matters to
    // callers.
    g_strOutput.Format(kMaterialValueFormat, value);
    box.SetWindowText(g_strOutput.GetString());
}

// The globals hold the value in both units, so a change of unit shows the other stored value and
// does not convert the rounded text in the box.
void CImpedanceDlg::ShowModulus() {
    WriteMaterialValue(m_editModulus,
                       ModulusUnitOfList(g_nModulusUnit) == UnitSystem::UsCustomary
                           ? g_dModulusPsi
                           : g_dModulusPa);
}

void CImpedanceDlg::ShowDensity() {
    WriteMaterialValue(m_editDensity,
                       DensityUnitOfList(g_nDensityUnit) == UnitSystem::UsCustomary
                           ? g_dDensityLbmIn3
                           : g_dDensityKgM3);
}

void CImpedanceDlg::OnSelchangeMaterial() {
    // Writing the boxes below sends their changes. In the loading state OnInputChanged ignores
    // them; otherwise it would calculate from a mix of blank, old and new values.
    g_nFormState = FORM_LOADING;
    StoreSelections();
    // Everything is blanked first. For Other nothing is written back, so modulus and density stay
    // blank for the user to type, and values typed earlier are gone.
    m_editSpeed.SetWindowText(" ");
    m_editImpedance.SetWindowText(" ");
    m_editDensity.SetWindowText(" ");
    m_editModulus.SetWindowText(" ");
    LoadMaterialProperties();
    if (IsLibraryMaterial()) {
        ShowDensity();
        ShowModulus();
    }
    // Called directly, so it runs although the form still counts as loading. The state becomes
    // ready after it, once the boxes agree with the selection.
    Recalculate();
    g_nFormState = FORM_READY;
}

void CImpedanceDlg::OnSelchangeModulusUnit() {
    if (g_nFormState != FORM_READY) {
        return;
    }
    StoreSelections();
    LoadMaterialProperties();
    if (IsLibraryMaterial()) {
        ShowModulus();
    }
    // Needed for Other too, where the box is not rewritten: a typed 10 stays 10 but is now read in
    // the new unit, so the results change.
    Recalculate();
}

void CImpedanceDlg::OnSelchangeDensityUnit() {
    if (g_nFormState != FORM_READY) {
        return;
    }
    StoreSelections();
    LoadMaterialProperties();
    // Only the density box is rewritten, so a modulus the user typed over the library's value
    // keeps its text.
    if (IsLibraryMaterial()) {
        ShowDensity();
    }
    Recalculate();
}

void CImpedanceDlg::OnInputChanged() {
    // Reached by typing, by a new area unit and by code that sets a box's text; the test lets the
    // calculation run only once the form is complete.
    if (g_nFormState == FORM_READY) {
        Recalculate();
    }
}
