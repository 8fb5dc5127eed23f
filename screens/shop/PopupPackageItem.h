#pragma once
// One previewed package item: its name in its grade's colour, its cell, its basic stats with
// values, its option stats with hidden values ("???") and its sale price. Made only while a
// package item is selected (the tapped preview cell selects it).
#include <array>
#include <string>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; }
class C_Button;
class C_ITEM;
class C_Inventory_Slot;

class PopupPackageItem : public Custom_Pop {
public:
    // Null while no package item is selected.
    static PopupPackageItem* create();
    bool onInit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    // The stat rows and the price row.
    void setItemInfo();
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);

    eng::Label* getTitleLabel() const { return m_pTitle; }
    eng::Label* getBasicValue(int i) const { return m_basicValues[static_cast<size_t>(i)]; }
    eng::Label* getOptionValue(int i) const { return m_optionValues[static_cast<size_t>(i)]; }
    eng::Label* getPriceLabel() const { return m_pPrice; }
    C_Inventory_Slot* getCell() const { return m_pCell; }

private:
    C_ITEM* m_pItem = nullptr;
    eng::Sprite* m_pBackground = nullptr;
    std::string m_strNameFormat;
    eng::Label* m_pTitle = nullptr;
    C_Inventory_Slot* m_pCell = nullptr;
    std::array<eng::Label*, 4> m_basicNames{}, m_basicValues{}, m_optionNames{}, m_optionValues{};
    eng::Label* m_pPrice = nullptr;
    eng::Label* m_pNote = nullptr;
    C_Button* m_pBottom = nullptr;
};
