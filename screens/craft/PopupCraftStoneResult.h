#pragma once
// What a rune craft made: the selected rune's name, cell, three basic and three option rows and
// price, and a confirm button that closes it. The catcher and the cross hand the popup to its
// opener; without one only the confirm button closes it (the craft opens it with none).
#include <string>

#include "engine/ui/Widget.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Scale9Sprite; }
class C_Button;
class C_Inventory_Slot;
class C_STONE;

class PopupCraftStoneResult : public Custom_Pop, public C_POPUP_OWNER {
public:
    // Null while no rune is selected.
    static PopupCraftStoneResult* create();
    bool onInit() override;
    // Bound to no control.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    // Closes the child; its tag 203 is passed up.
    void popCallback_Ok(eng::Ref* popup) override;

    void setStoneInfo(eng::Node* panel, C_STONE* rune);
    // The rows' value formats by stat kind.
    static const char* basicFormat(int kind);
    static const char* optionFormat(int) { return "%.1f%%"; }

    eng::Scale9Sprite* getPanel() const { return m_pPanel; }
    eng::Label* getNameLabel() const { return m_pName; }
    C_Inventory_Slot* getCell() const { return m_pCell; }
    eng::Label* getBasicValue(int i) const { return m_basic[i]; }
    eng::Label* getOptionValue(int i) const { return m_option[i]; }
    eng::Label* getPriceLabel() const { return m_pPrice; }
    C_Button* getConfirmButton() const { return m_pConfirm; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getCatcher() const { return m_pCatcher; }

    static constexpr int kRows = 3;

private:
    eng::Label* addRow(float y, float nameX, int kind, bool option, double value);

    eng::Scale9Sprite* m_pPanel = nullptr;
    eng::Label* m_pName = nullptr;
    C_Inventory_Slot* m_pCell = nullptr;
    eng::Label* m_basic[kRows] = {};
    eng::Label* m_option[kRows] = {};
    eng::Label* m_pPrice = nullptr;
    C_Button* m_pConfirm = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pCatcher = nullptr;
};
