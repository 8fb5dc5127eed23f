#pragma once
// The detail of one craft recipe: its picture, the materials it needs against the stock (green
// when covered, red when short), its diamond price and the craft button. A craft is asked of
// the game server first; the detail polls for the answer and only then makes the rune or item
// (C_CRAFT_RECIPE), and a while later closes through its opener and shows the result.
#include <vector>

#include "engine/ui/Widget.h"
#include "screens/equipment/C_ENHANCE_FOLLOWUP.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Scale9Sprite; class SkeletonNode; class Sprite; }
class C_Button;

class PopupCraftItem : public Custom_Pop, public C_POPUP_OWNER {
public:
    static PopupCraftItem* create();
    bool onInit() override;
    // Bound to no control.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    void setItemInfo();
    // The craft button: checks, the report and the poll.
    void craftRequest();
    // The polls of a waiting rune or equipment craft (every 0.1 s, at most 51 times).
    void checkCraftRune(float);
    void checkCraftEquipment(float);
    void checkCraftEtc(float) {}
    // Ends a made craft: closes through the opener, then shows the result.
    void craftResultPopup();

    // Item-detail operations the class carries; no control of the detail reaches them.
    void popCallback_Ok(eng::Ref* popup) override;
    void popCallback_Enhance(eng::Ref*) {}
    void setUpgrade() { m_enhance.setUpgrade(); }
    void setAutoItemUpgrade() { m_enhance.setAutoItemUpgrade(); }
    void setSellLock();
    void refreshItemInfo() {}

    // Seconds from the confirmation to the result: a rune, an item.
    static constexpr float kRuneResultDelay = 3.0f;
    static constexpr float kItemResultDelay = 1.0f;
    // The item made by an equipment recipe: its part's table row and grade.
    static constexpr int kItemRow = 20;
    static constexpr int kItemGrade = 4;

    struct MaterialLine {
        int material = 0;
        eng::Sprite* icon = nullptr;
        eng::Label* name = nullptr;
        eng::Label* count = nullptr;
    };
    int getRecipe() const { return m_nRecipe; }
    eng::Scale9Sprite* getPanel() const { return m_pPanel; }
    C_Button* getCraftButton() const { return m_pCraft; }
    C_Button* getSecondButton() const { return m_pSecond; }
    C_Button* getExitButton() const { return m_pExit; }
    eng::SkeletonNode* getCraftEffect() const { return m_pEffect; }
    const std::vector<MaterialLine>& getMaterialLines() const { return m_lines; }
    eng::Label* getPriceLabel() const { return m_pPrice; }
    bool isWaiting() const;

private:
    void poll();
    void setControls(bool on);

    int m_nRecipe = 0;
    eng::Scale9Sprite* m_pPanel = nullptr;
    eng::Sprite* m_pPicture = nullptr;
    C_Button* m_pCraft = nullptr;
    C_Button* m_pSecond = nullptr;
    C_Button* m_pExit = nullptr;
    eng::SkeletonNode* m_pEffect = nullptr;
    std::vector<MaterialLine> m_lines;
    eng::Label* m_pPrice = nullptr;
    C_ENHANCE_FOLLOWUP m_enhance;
};
