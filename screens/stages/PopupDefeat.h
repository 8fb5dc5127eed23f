#pragma once
// The failure screen of a battle: the failure sound, the defeat banner, the name of the failed
// stage or day dungeon and the buttons the place allows, home and, in a story stage, retry. The
// battle scene that opened it receives the choice as the result tag; nothing is granted here.
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupDefeat : public Custom_Pop {
public:
    static constexpr int kRetryTag = 3;
    static constexpr int kHomeTag = 4;

    static PopupDefeat* create();
    bool onInit() override;
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // A child's result: closed, and result 14 passed on (no live child).
    void popCallback_Ok(eng::Ref* sender);
    void updateTime(float) {}
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    eng::Sprite* getBanner() const { return m_pBanner; }
    eng::Label* getTitle() const { return m_pTitle; }
    C_Button* getHomeButton() const { return m_pHome; }
    C_Button* getRetryButton() const { return m_pRetry; }

private:
    void buildStory();
    void buildDayDungeon();
    // The home button alone, in the middle (the day dungeon and the tutorial battle).
    void buildCentredHome();
    void addTitle(const std::string& title);

    eng::Size m_winSize;
    eng::Sprite* m_pBanner = nullptr;
    eng::Label* m_pTitle = nullptr;
    C_Button* m_pHome = nullptr;
    eng::Label* m_pHomeLabel = nullptr;
    C_Button* m_pRetry = nullptr;
    eng::Label* m_pRetryLabel = nullptr;
};
