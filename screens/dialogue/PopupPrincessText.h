#pragma once
// A rescued princess's small talk: her four rows played in a loop (after the last one the talk
// goes on from her second row) until the close button takes the box away.
#include "screens/dialogue/C_DIALOGUE_BOX.h"

class PopupPrincessText : public C_DIALOGUE_BOX {
public:
    static constexpr const char* kTable = "princess_text";

    static PopupPrincessText* create();
    bool onInit() override;
    void viewNextText() { nextPrincessRow(kTable); }
    void viewAllText() override;
    void skip() override;
    int getLoopRow() const { return m_nLoopRow; }
};
