#pragma once
// One gift mail of the mailbox: what it gives, the server's title and text, and a receive
// button that claims this one mail (the reply grants it and removes the row).
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;

class C_Post_Slot : public eng::ui::Layout {
public:
    static C_Post_Slot* create();
    bool init() override { return true; }
    void setLayer(eng::Node* layer) { m_pLayer = layer; }
    // Builds the row from the members (called once).
    void setSlot(int index);
    eng::ui::ImageView* getSlot() const { return m_pBg; }
    // The receive button's action: selects this row and sends the claim.
    void receive();

    // The entry's members, filled by the owner before setSlot.
    int m_nListNum = 0;
    int m_nGiftType = 0;
    int m_nGiftValue = 0;
    float m_fIconScale = 1.0f;
    std::string m_strTitle;
    std::string m_strDesc;

    int getIndex() const { return m_nIndex; }
    eng::Node* getLayer() const { return m_pLayer; }
    C_Button* getButton() const { return m_pButton; }
    eng::Label* getTitleLabel() const { return m_pTitle; }
    eng::Label* getTextLabel() const { return m_pText; }
    eng::Sprite* getIcon() const { return m_pIcon; }

private:
    eng::Node* m_pLayer = nullptr;
    eng::ui::ImageView* m_pBg = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label *m_pTitle = nullptr, *m_pText = nullptr, *m_pInfo = nullptr;
    C_Button* m_pButton = nullptr;
    eng::Label* m_pCaption = nullptr;
    int m_nIndex = 0;
};
