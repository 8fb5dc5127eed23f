#pragma once
// The random box: it draws 5, 10, 15 or 20 equipment items by the stored draw kind (1..4, 10),
// saves them and reports the save to the game server before its first frame, then opens the box
// and flies the items into rows of five; the last one's detail opens by itself. Without room for
// every item it draws nothing, says so and closes.
#include "screens/shop/PopupBoxOpening.h"

class PopupRandomGachaAni : public PopupBoxOpening {
public:
    static PopupRandomGachaAni* create();
    bool onInit() override;
    // Draws, saves and reports the items of the stored kind.
    void setGacha();
    void setGachaIntro();
    void setGachaAni(int kind);
    void setGachaAni_Idle(int kind);
    void setGachaInventory();
    void setSlotVisible(int i);
    void setSlotEffect(int i);
    void setDescriptionPop(int i);
    void setCloseBtn();
    void setGachaEffect() {}
    void setGachaEffect1() {}

    // Items of a draw kind (0 for a kind that draws nothing).
    static int countOf(int kind);
    // Rows of frames: the count's rows, four for a kind that draws nothing.
    static int rowsOf(int kind);
    // The close button's place below the centre by rows.
    static float closeOffset(int rows);
    int getDrawCount() const { return m_nCount; }
    bool isRefused() const { return m_bRefused; }

private:
    static std::string boxColour(int kind);
    int m_nKind = 0;
    int m_nCount = 0;
    bool m_bRefused = false;
};
