#pragma once
// The wide offer cell of the older shop lists: the picture at the left end, a title and a
// description beside it, an optional name bar on the picture, a value line on a strip along the
// bottom and an action button at the right. The potion, enhance-roll, membership, ticket, super
// package, VIP potion and levelled package cells are this cell with their own texts and actions.
#include <string>

#include "screens/shop/C_Shop_Slot_Frame.h"

namespace eng { class Label; class Sprite; }

class C_Shop_Offer_Slot : public C_Shop_Slot_Frame {
public:
    eng::Label* getTitleLabel() const { return m_pTitleLabel; }
    eng::Label* getDescLabel() const { return m_pDescLabel; }
    eng::Label* getNameBarLabel() const { return m_pNameBarLabel; }
    eng::Label* getValueLabel() const { return m_pValueLabel; }
    C_Button* getActionButton() const { return m_pActionButton; }
    eng::Label* getActionLabel() const { return m_pActionLabel; }

protected:
    struct Look {
        std::string icon;
        bool iconTouch = false;
        std::string title;
        eng::Color4B titleColour = eng::Color4B::WHITE;
        bool titleOutline = false;
        float textX = -58;  // title and description from the middle
        float descY = 6;
        std::string desc;
        eng::Color4B descColour = eng::Color4B(255, 255, 0, 255);
        std::string nameBar;  // empty: no name bar
        int nameBarSlot = 2;
        std::string value;
        float valueX = -54;
        eng::Color4B valueColour = eng::Color4B(100, 255, 218, 255);
        std::string button;
        std::string buttonLabel;  // empty: the cell puts its own labels on the button
        float buttonLabelScale = 1.0f;
    };
    // The branded look of the ticket, membership and package offers: a gold outlined title and a
    // white description from 56 left of the middle, the value line there too, and the plain
    // button with its label at 0.9.
    static Look brandedLook(const std::string& icon, const std::string& title, const std::string& desc,
                            const std::string& value, const std::string& buttonLabel);
    // Builds root, picture, texts, strip and button; the button calls onAction on a touch's end.
    void buildOffer(int n, const Look& look);
    virtual void onAction() {}
    // A 200 x `h` box of `text` at the window's centre on `layer`, shown at once for `stay` s.
    static void message(eng::Node* layer, const std::string& text, float h, float stay, float fontSize = 9);
    // Whether the current hero's inventory has `places` free places beyond its items; without
    // them the 1-s "TEXT_POP_GACHA_45" box at the owner's centre, and false.
    bool hasRoom(int places) const;
    // The count badge at the root's top-left corner with its label.
    eng::Label* addCountBadge(const std::string& text);

    eng::Label* m_pTitleLabel = nullptr;
    eng::Label* m_pDescLabel = nullptr;
    eng::Sprite* m_pNameBar = nullptr;
    eng::Label* m_pNameBarLabel = nullptr;
    eng::Sprite* m_pStrip = nullptr;
    eng::Label* m_pValueLabel = nullptr;
    C_Button* m_pActionButton = nullptr;
    eng::Label* m_pActionLabel = nullptr;
    eng::Sprite* m_pBadge = nullptr;
};
