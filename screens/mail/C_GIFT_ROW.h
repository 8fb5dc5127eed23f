#pragma once
// The members and row of the two claimable mail cells (gift mail and membership rewards): the
// server entry's list number, gift type, amount, title and text, and the row built from them.
#include <functional>
#include <string>

#include "engine/ui/Layout.h"
#include "screens/mail/C_MAIL_ROW.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;

class C_GIFT_ROW : public eng::ui::Layout {
public:
    bool init() override { return true; }
    void setLayer(eng::Node* layer) { m_pLayer = layer; }
    eng::ui::ImageView* getSlot() const { return m_row.background; }

    // The entry's members, filled by the owner before setSlot.
    int m_nListNum = 0;
    int m_nGiftType = 0;
    int m_nGiftValue = 0;
    float m_fIconScale = 1.0f;
    std::string m_strTitle;
    std::string m_strDesc;

    int getIndex() const { return m_nIndex; }
    eng::Node* getLayer() const { return m_pLayer; }
    C_Button* getButton() const { return m_row.button; }
    eng::Label* getTitleLabel() const { return m_row.title; }
    eng::Label* getTextLabel() const { return m_row.text; }
    eng::Sprite* getIcon() const { return m_row.icon; }

protected:
    // Builds the row for entry `index` with its icon and its claim button.
    void buildRow(int index, const std::string& icon, float iconScale, const char* buttonFrame, float buttonDx,
                  std::function<void()> claim);

    eng::Node* m_pLayer = nullptr;
    C_MAIL_ROW::Parts m_row;
    int m_nIndex = 0;
};
