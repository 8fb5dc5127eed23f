#pragma once
// The congratulation on a new hero level: the level and the stat points it brought, revealed
// in three steps with an effect and a sound. It only shows what the store already granted; a
// tap anywhere closes it.
#include <array>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class SkeletonNode; class Sprite; }
class C_Button;

class PopupLevelUp : public Custom_Pop {
public:
    // Stat points each level brings.
    static constexpr int kStatPointsPerLevel = 4;

    static PopupLevelUp* create();
    bool onInit() override;
    // Reveal step 0 (effect and sound), 1 (level) or 2 (stat points); other steps do nothing.
    void setEffect(int step);
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // A child's result: closed, and result 31 passed on (no live child).
    void popCallback_Ok(eng::Ref* sender);
    // Lays the reward manager's cells out in this popup (no live caller).
    void setReward();
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    C_Button* getCloseButton() const { return m_pClose; }
    C_Button* getCover() const { return m_pCover; }
    eng::Label* getLevelLabel() const { return m_pLevel; }
    eng::Label* getStatLabel() const { return m_pStat; }
    eng::SkeletonNode* getLevelUpEffect() const { return m_pEffect; }
    eng::SkeletonNode* getBurst(int k) const { return m_burst[k]; }

private:
    void close();

    eng::Size m_winSize;
    C_Button* m_pClose = nullptr;
    C_Button* m_pCover = nullptr;
    eng::Sprite* m_pFlag = nullptr;
    eng::Label* m_pLevel = nullptr;
    eng::Label* m_pStat = nullptr;
    eng::SkeletonNode* m_pEffect = nullptr;
    std::array<eng::SkeletonNode*, 2> m_burst{};
};
