#pragma once
// What the player just received: the reward cells waiting in C_REWARD_MGR, a title, two lines,
// a confirm button and a burst with its sound. It grants nothing; whoever grants fills the list
// first (C_REWARD_MGR::createSlot + C_Reward_Slot::setSlot per reward), then opens value 154 over
// its layer. Any close empties the list. A tap outside the drawn box closes it too.
//
// Up to 12 cells stand in one or two rows of six; a longer list scrolls in rows of six over the
// place of those two rows.
#include "ui/C_PLAIN_POP.h"

namespace eng { class Sprite; class SkeletonNode; namespace ui { class ScrollView; } }
class C_Button;

class PopupReward : public C_PLAIN_POP {
public:
    static PopupReward* create();
    bool onInit() override;
    // Empties the reward list, then closes.
    void closePopup() override;
    // Places every cell of the reward list.
    void setReward();
    // Texts, confirm button and burst, 0.1 s after opening.
    void setInit();
    // The burst, 0.2 s after opening.
    void setRewardEffect();
    // A child popup's result: closes it, and passes result 31 on.
    void popCallback_Ok(eng::Ref* sender) override;

    static constexpr int kRowCells = 6;
    static constexpr int kMaxFixedCells = 12;
    static constexpr float kRowPitch = 44;

    C_Button* getCloseCatcher() const { return m_pCloseCatcher; }
    C_Button* getPanelCatcher() const { return m_pPanelCatcher; }
    C_Button* getConfirmButton() const { return m_pConfirm; }
    eng::Sprite* getBox() const { return m_pBox; }
    eng::SkeletonNode* getEffect() const { return m_pEffect; }
    // The scroll area of a list above 12 cells (null otherwise).
    eng::ui::ScrollView* getScrollArea() const { return m_pScroll; }

private:
    void closeFromTap();
    eng::Size m_winSize;
    eng::Sprite* m_pBox = nullptr;
    C_Button* m_pCloseCatcher = nullptr;
    C_Button* m_pPanelCatcher = nullptr;
    C_Button* m_pConfirm = nullptr;
    eng::SkeletonNode* m_pEffect = nullptr;
    eng::ui::ScrollView* m_pScroll = nullptr;
};
