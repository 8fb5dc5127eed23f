#pragma once
// One row of the blocked-users list: the blocked name and an unblock button. Unblocking asks
// the owning popup to rebuild its rows.
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Scale9Sprite; }
class C_Button;
class Custom_Pop;

class C_Chatting_Block_Slot : public eng::ui::Layout {
public:
    static C_Chatting_Block_Slot* create();
    bool init() override;

    // The popup whose setUpdate runs after an unblock; set before setSlot.
    void setLayer(Custom_Pop* popup) { m_pLayer = popup; }
    void setSlot(int row);
    eng::Scale9Sprite* getSlot() const { return m_pBg; }

    int getRow() const { return m_nRow; }
    eng::Label* getNameLabel() const { return m_pNameLabel; }
    C_Button* getUnblockButton() const { return m_pUnblockButton; }

private:
    void onUnblock();

    Custom_Pop* m_pLayer = nullptr;
    eng::Scale9Sprite* m_pBg = nullptr;
    eng::Label* m_pNameLabel = nullptr;
    C_Button* m_pUnblockButton = nullptr;
    int m_nRow = 0;
};
