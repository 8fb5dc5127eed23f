#pragma once
// One tier of the thanks gifts: its point threshold against the player's purchase points (a
// gauge and "points / threshold"), the tier's number, name and gift text, and a claim button. A
// claim asks the server to mail the gift; the tier counts as taken only once the server confirms
// it.
#include "engine/ui/Layout.h"

namespace eng { class Label; class Sprite; class ProgressTimer; namespace ui { class ImageView; } }
class C_Button;

class C_ThanksPoint_Slot : public eng::ui::Layout {
public:
    static C_ThanksPoint_Slot* create();
    bool init() override { return true; }
    void setLayer(eng::Node* layer) { m_pLayer = layer; }
    // Builds the cell of tier index n (0 to 12; tier n + 1).
    void setSlot(int n);
    // Threshold from the table, percent of it reached, and whether it is reached. A tier without
    // a positive threshold (or without a row) reads 0 % and not reached.
    void updateData();
    // The gauge at the percent (full at 100 and above).
    void setBarPercent();
    // The claim button for the tier's state: taken, claimable or below the threshold.
    void updateBtn();
    eng::ui::ImageView* getSlot() const { return m_pBg; }
    // The claim button's action.
    void claim();

    int getIndex() const { return m_nIndex; }
    int getThreshold() const { return m_nThreshold; }
    float getPercent() const { return m_fPercent; }
    bool isReached() const { return m_bReached; }
    C_Button* getButton() const { return m_pButton; }
    eng::Label* getButtonLabel() const { return m_pButtonLabel; }
    eng::Label* getGiftText() const { return m_pGiftText; }
    eng::Label* getTierName() const { return m_pTierName; }
    eng::Label* getTierNumber() const { return m_pTierNumber; }
    eng::ProgressTimer* getGauge() const { return m_pGauge; }
    eng::Label* getPointsText() const { return m_pPointsText; }

private:
    int m_nIndex = 0;
    eng::Node* m_pLayer = nullptr;
    int m_nThreshold = 0;
    float m_fPercent = 0;
    bool m_bReached = false;
    eng::ui::ImageView* m_pBg = nullptr;
    C_Button* m_pButton = nullptr;
    eng::Label* m_pButtonLabel = nullptr;
    eng::Sprite* m_pTierIcon = nullptr;
    eng::Label* m_pTierNumber = nullptr;
    eng::Sprite* m_pNameBar = nullptr;
    eng::Label* m_pTierName = nullptr;
    eng::Label* m_pGiftText = nullptr;
    eng::ProgressTimer* m_pGauge = nullptr;
    eng::Label* m_pPointsText = nullptr;
};
