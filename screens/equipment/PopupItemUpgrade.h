#pragma once
// The enhancement screen of the selected inventory item: its stats, the cost of one attempt and
// the enhance rolls owned; one attempt per touch, or an automatic run of one attempt every 1.5 s
// until it is cancelled, the rolls no longer cover the cost or the item reaches the maximum.
// Closing it reports tag 0 to the detail under it. A run ends the moment its flag is cleared:
// a step already scheduled does nothing then, so a cancel never spends another attempt.
#include "engine/ui/Widget.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class SkeletonNode; class Sprite; }

class PopupItemUpgrade : public Custom_Pop {
public:
    // Null while no inventory item is selected.
    static PopupItemUpgrade* create();
    bool onInit() override;
    // Clears the automatic-run flag (the run ends with its screen).
    void closePopup() override;
    // Not bound to any control: an enhance report of the touched button's tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    void setItemInfo(C_ITEM_PANEL& panel, C_ITEM& item);
    // One attempt (the enhance button).
    void setUpgrade();
    // One attempt of the automatic run.
    void setAutoUpgrade();
    // 1 s after an attempt: sound, values, buttons back, the run's next step 0.5 s later.
    void setUpdateItemData();
    void refreshItemInfo();
    // Confirmations nothing opens: tag 1 reports 14 (sell) or 13 (enhance).
    void popCallback_Sell(eng::Ref* sender);
    void popCallback_Enhance(eng::Ref* sender);

    static constexpr float kCompletionDelay = 1.0f;
    static constexpr float kRunPause = 0.5f;

    // What the screen shows, for tests.
    const C_ITEM_PANEL& getPanel() const { return m_panel; }
    C_Button* getAutoButton() const { return m_pAuto; }
    C_Button* getEnhanceButton() const { return m_pEnhance; }
    C_Button* getCloseButton() const { return m_pClose; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getPlusButton() const { return m_pPlus; }
    eng::Label* getAutoCaption() const { return m_pAutoCaption; }
    eng::Label* getRollLabel() const { return m_pRolls; }
    eng::SkeletonNode* getEffect() const { return m_pEffect; }
    eng::SkeletonNode* getTutorialMark() const { return m_pMark; }
    bool lastSucceeded() const { return m_nLastOutcome == 1; }

private:
    C_ITEM* item() const;
    // The cost and maximum checks with their messages; true when an attempt may go.
    bool mayAttempt();
    void attempt(bool automatic);
    void setButtons(bool on, bool keepAuto);
    void startAutoRun();
    // The run is over: flag clear, the auto button's caption and image back.
    void endAutoRun();
    void writeRolls();
    void writeCost();

    int m_nItem = 0;
    signed char m_nLastOutcome = 0;
    C_ITEM_PANEL m_panel;
    C_Button* m_pExit = nullptr;
    C_Button* m_pAuto = nullptr;
    C_Button* m_pEnhance = nullptr;
    C_Button* m_pClose = nullptr;
    C_Button* m_pPlus = nullptr;
    eng::Label* m_pAutoCaption = nullptr;
    eng::Label* m_pRolls = nullptr;
    eng::SkeletonNode* m_pEffect = nullptr;
    eng::SkeletonNode* m_pMark = nullptr;
};
