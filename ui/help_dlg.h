#pragma once

#include "platform/dialog.h"
#include "platform/edit.h"

// F1's help window: what the calculator computes, how it reads numbers, which keys
// end it; its button opens the About box, reachable so under any window manager.
class CHelpDlg : public CDialog {
public:
    explicit CHelpDlg(CWnd* parent);

    bool OnInitDialog() override;
    void OnAbout();

    CEdit m_editText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
};
