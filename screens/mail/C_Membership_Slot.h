#pragma once
// One membership reward of the older mailbox: the reward's title and text and a receive button
// that claims it (the reply grants it and empties the row's place).
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;

class C_Membership_Slot : public eng::ui::Layout {
public:
    static C_Membership_Slot* create();
    bool init() override { return true; }
    void setLayer(eng::Node* layer) { m_pLayer = layer; }
    void setSlot(int index);
    eng::ui::ImageView* getSlot() const { return m_pBg; }
    void receive();

    int m_nListNum = 0;
    int m_nGiftType = 0;
    int m_nGiftValue = 0;
    float m_fIconScale = 1.0f;
    std::string m_strTitle;
    std::string m_strDesc;

    int getIndex() const { return m_nIndex; }
    C_Button* getButton() const { return m_pButton; }
    eng::Label* getTitleLabel() const { return m_pTitle; }
    eng::Label* getTextLabel() const { return m_pText; }

private:
    eng::Node* m_pLayer = nullptr;
    eng::ui::ImageView* m_pBg = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label *m_pTitle = nullptr, *m_pText = nullptr, *m_pInfo = nullptr;
    C_Button* m_pButton = nullptr;
    eng::Label* m_pCaption = nullptr;
    int m_nIndex = 0;
};
