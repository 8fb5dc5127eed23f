#pragma once
// The rescue dialogue after every twentieth stage: the freed princess talks in a box at the
// bottom of the screen; on the last row she is stored as rescued and the close button reports
// 2000 + her number to the opener, which closes the box.
#include "screens/dialogue/C_DIALOGUE_BOX.h"

class PopupPrincessGet : public C_DIALOGUE_BOX {
public:
    static constexpr int kPrincesses = 22;
    static constexpr int kMirroredStage = 440;
    static constexpr const char* kTable = "princess_get_text";

    static PopupPrincessGet* create();
    bool onInit() override;
    void viewNextText() { nextPrincessRow(kTable); }
    void viewAllText() override;
    void skip() override;
    int getPrincessNumber() const { return m_nPrincess; }

private:
    int m_nPrincess = -1;
};
