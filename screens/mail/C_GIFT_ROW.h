#pragma once
// The members and row of the two claimable mail cells (gift mail and membership rewards): the
// server entry's list number, gift type, amount, title and text, the row built from them, and
// the room check that keeps equipment and rune mail in the box while the inventory is too full,
// and the word that a kind this device cannot grant stays there.
#include <functional>
#include <string>

#include "engine/ui/Layout.h"
#include "screens/mail/C_MAIL_ROW.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;

class C_GIFT_ROW : public eng::ui::Layout {
public:
    // Free places a mail needs before it may be claimed.
    struct Room {
        int equipment = 0;
        int runes = 0;
    };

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
    eng::Label* getInfoLabel() const { return m_row.info; }
    eng::Label* getButtonLabel() const { return m_row.caption; }
    eng::Sprite* getIcon() const { return m_row.icon; }

protected:
    // Builds the row for entry `index` with its icon and its claim button.
    void buildRow(int index, const std::string& icon, float iconScale, const char* buttonFrame, float buttonDx,
                  std::function<void()> claim);
    // Equipment places of the package kinds both mail boxes check: 50..53, 101..199 and 200.
    static int packagePlaces(int giftType);
    // True, with the "inventory full" box shown on the owner layer, when the equipment or rune
    // inventory lacks the places `room` asks for.
    bool lacksRoom(const Room& room) const;
    // True, with "cannot be received here" shown on the owner layer, when this device cannot
    // grant the mail's kind (`box` 1 gift mail, 2 membership): the mail stays in the box.
    bool refusesKind(int box) const;

    eng::Node* m_pLayer = nullptr;
    C_MAIL_ROW::Parts m_row;
    int m_nIndex = 0;
};
