#pragma once
// The item a compose made (the selected item): its name in its grade's colour, its cell, its
// basic and option rows, its price, the rising "new item" picture; the cross and the bottom
// button close it.
#include <array>
#include <string>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; }
class C_Button;
class C_Inventory_Slot;
class C_ITEM;

class PopupComposeResult : public Custom_Pop {
public:
    // Null while no item is selected.
    static PopupComposeResult* create();
    bool onInit() override;
    // Bound to no control.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    void setItemInfo();
    void setTextEffect();
    // Tag 1 of a child reports 14; other children are deleted. Nothing binds it.
    void popCallback_Sell(eng::Ref* child);
    void popCallback_Enhance(eng::Ref*) {}

    // The rows' formats: basic by its type, option by its type or the row's basic type.
    static const char* basicFormat(int basicType);
    static const char* optionFormat(int optionType, int basicType);

    eng::Sprite* getPanel() const { return m_pPanel; }
    eng::Label* getTitle() const { return m_pTitle; }
    C_Inventory_Slot* getCell() const { return m_pCell; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getBottomButton() const { return m_pBottom; }
    eng::Label* getBasicValue(int k) const { return m_basic[k]; }
    eng::Label* getOptionValue(int k) const { return m_option[k]; }
    eng::Label* getPriceLabel() const { return m_pPrice; }

private:
    void closeSelf();

    std::string m_strPattern;
    eng::Sprite* m_pPanel = nullptr;
    eng::Label* m_pTitle = nullptr;
    C_Inventory_Slot* m_pCell = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pBottom = nullptr;
    std::array<eng::Label*, 4> m_basic{};
    std::array<eng::Label*, 4> m_option{};
    eng::Label* m_pPrice = nullptr;
};
