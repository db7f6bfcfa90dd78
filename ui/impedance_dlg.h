#pragma once

// The calculator's one working window. How a keystroke becomes a result:
//   a value box's text changes -> EN_CHANGE (platform/qt/control_kinds.cpp)
//   -> the message map below -> OnInputChanged (ui/impedance_dlg.cpp)
//   -> Recalculate (ui/recalculate.cpp) reads the three boxes and four lists
//   -> ComputeResults (calc/results.cpp), a pure function of those inputs, checks
//      the validity windows and computes speed and impedance; Recalculate keeps
//      the shared calc variables from it (calc/globals/variables.h)
//   -> SpeedText, ImpedanceText (calc/result_texts.cpp), in the formats of
//      ui/result_formats.cpp -> the result boxes.
// Choosing a material or a unit first writes the library values into the value
// boxes (with g_nFormState holding back recalculation), then recalculates once.
// The companion windows (ui/companion_windows.h), once open, follow each recalculation;
// the member's entries that the waves window shares go to the others.

#include <memory>
#include <optional>
#include <vector>

#include "companion/companion.h"
#include "platform/dialog.h"
#include "platform/edit.h"
#include "platform/listbox.h"
#include "ui/help_dlg.h"

// Refresh flag: while loading, value box changes do not recalculate.
inline constexpr int FORM_LOADING = 1;
inline constexpr int FORM_READY = 2;
extern int g_nFormState;

// It is the Calculator its companion windows may put an area into and share a
// member's entries through.
class CImpedanceDlg : public CDialog, public Calculator {
public:
    explicit CImpedanceDlg(CWnd* parent = nullptr);

    bool OnInitDialog() override;
    void OnSysCommand(unsigned id, long param) override;
    void OnPaint() override;
    // F1: the help window, which stands in for a help file. It stays open beside the
    // calculator, which stays usable; F1 again brings it forward.
    void OnHelp() override;
    void Recalculate();

    void OnSelchangeMaterial();
    void OnSelchangeModulusUnit();
    void OnSelchangeDensityUnit();
    void OnInputChanged();
    void OnCopyAllResults();
    // Opens a companion window (by its index in CompanionWindows()) beside the
    // calculator, or brings it forward.
    void OnCompanion(int index);
    void setArea(double value, UnitSystem areaUnit) override;
    void shareEntries(const MemberEntries& entries) override;

    CListBox m_listAreaUnit;
    CListBox m_listDensityUnit;
    CListBox m_listModulusUnit;
    CListBox m_listMaterial;
    CEdit m_editArea;
    CEdit m_editSpeed;
    CEdit m_editDensity;
    CEdit m_editModulus;
    CEdit m_editImpedance;
    HICON m_hIcon;
    // The companion windows, each once opened; they follow every recalculation.
    std::vector<std::unique_ptr<Companion>> m_companions;
    // The member's entries as their editor last shared them.
    std::optional<MemberEntries> m_memberEntries;
    std::unique_ptr<CHelpDlg> m_help;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;

private:
    void AddAboutToSystemMenu();
    void AddCompanionsToSystemMenu();
    static int CompanionOfSystemCommand(unsigned id);
    Companion& MakeCompanion(int index);
    void AddCopyAllResults();
    RecalcInput InputsShown() const;
    void StoreSelections();
    void FillLists();
    // Library values in the selected unit, written with the material value format.
    void WriteMaterialValue(CEdit& box, double value);
    void ShowModulus();
    void ShowDensity();

    std::vector<MessageMapEntry> m_messageMap;
};
