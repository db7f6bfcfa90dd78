#pragma once

#include "platform/wnd.h"

// A single-selection list box whose entries keep the positions they were inserted at.
class CListBox : public CWnd {
public:
    // Returns the index of the new entry; -1, or an index past the end, appends.
    int InsertString(int index, const char* text);
    // Selects without a selection-change notification; -1 clears the selection.
    void SetCurSel(int index);
    // The selected index, or -1 when nothing is selected.
    int GetCurSel() const;
};
