#pragma once
// The detail card of one of the arena opponent's items, read-only: its cell, its name in the
// grade's colour, the four basic stats and four options, and its selling price. Opened by a
// tap on an item of the opponent's equipment board.
#include <string>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Scale9Sprite; }
class C_Button;
class C_ITEM;
class C_Inventory_Slot;

class PopupPvpItem : public C_PLAIN_POP {
public:
    static PopupPvpItem* create();
    bool onInit() override;
    // The stat rows and the price bar.
    void setItemInfo();

    // A stat's value as the card prints it: per-cent kinds with two decimals for basic stats
    // and one for options, every other kind whole.
    static std::string valueText(int kind, double value, bool option);
    static bool isPercentKind(int kind);

    eng::Scale9Sprite* getBackground() const { return m_pBackground; }
    eng::Label* getName() const { return m_pName; }
    C_Inventory_Slot* getCell() const { return m_pCell; }
    eng::Label* getBasicName(int i) const { return i >= 0 && i < 4 ? m_pBasicName[i] : nullptr; }
    eng::Label* getBasicValue(int i) const { return i >= 0 && i < 4 ? m_pBasicValue[i] : nullptr; }
    eng::Label* getOptionName(int i) const { return i >= 0 && i < 4 ? m_pOptionName[i] : nullptr; }
    eng::Label* getOptionValue(int i) const { return i >= 0 && i < 4 ? m_pOptionValue[i] : nullptr; }
    eng::Label* getPrice() const { return m_pPrice; }

private:
    C_ITEM* m_pItem = nullptr;
    std::string m_strNameFormat;
    eng::Scale9Sprite* m_pBackground = nullptr;
    eng::Label* m_pName = nullptr;
    C_Inventory_Slot* m_pCell = nullptr;
    C_Button* m_pConfirm = nullptr;
    eng::Label* m_pBasicName[4] = {};
    eng::Label* m_pBasicValue[4] = {};
    eng::Label* m_pOptionName[4] = {};
    eng::Label* m_pOptionValue[4] = {};
    eng::Label* m_pPrice = nullptr;
};
