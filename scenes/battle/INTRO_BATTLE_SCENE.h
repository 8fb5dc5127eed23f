#pragma once
// The first-run tutorial battle: stage 10 of stage type 12 on difficulty 1 with a slimmer top
// bar and the battle buttons at fixed places. A dragon lands in the last room, strikes with
// lightning and the camera pans back to the hero; four text boxes then explain the controls,
// and the tap after the last one starts the battle. Its waves bring one monster of each kind at
// fixed levels. Every end (clear, home, death) marks the tutorial done and hands over to the
// loading scene, which takes the player to the hub.
//
// It is the stage scene with the differences below; everything else is TEST_SCENE's.
#include <array>
#include <string>

#include "scenes/battle/TEST_SCENE.h"

class INTRO_BATTLE_SCENE : public TEST_SCENE {
public:
    static constexpr int kStageType = 12;
    static constexpr int kStageNumber = 10;
    static constexpr int kDifficulty = 1;
    static constexpr int kCostume = 25;
    static constexpr int kMonsterLevel = 60;
    static constexpr int kRoom3Monster = 143;
    static constexpr int kRoom3MonsterLevel = 85;
    static constexpr int kBossLevel = 200;
    static constexpr int kDragonSkeleton = 144;
    static constexpr float kControlsParkedY = -300;
    static constexpr float kFirstBoxSeconds = 9.0f;
    static constexpr int kLastBox = 4;
    // The speech bubble's body: its pointer below, and the text's distance from every edge.
    static constexpr float kBubbleTail = 9.0f;
    static constexpr float kBubbleMargin = 5.0f;

    INTRO_BATTLE_SCENE();
    // A new engine scene holding the tutorial battle.
    static eng::Scene* scene();
    bool init() override;

    // The hero without a pet, dressed in costume 25.
    void setHero() override;
    // The level label keeps its "99".
    void updateText(float) override {}
    // The UI layer fades in and the hero enters; the battle waits for the last box.
    void setInAnimation() override;
    // The dragon goes, the UI layer shows, then the stage's entry.
    void setHeroStart() override;
    // A title banner that construction does not show.
    void setEnterEffect() override;
    void setHeroDash() override;
    // The tutorial's own automatic play also switches the automatic skills.
    void setAutoPlayOnOff(bool on) override;
    void setResumeAll() override;
    // One monster of each kind a wave at level 60; room 3 adds monster 143 at level 85.
    void setSummon(int room) override;
    void checkFailed(float dt) override;
    // Death ends the tutorial: no revive and no defeat popup, the screen fades to black.
    void setFailedPop2() override;
    // Marks the tutorial done and replaces the scene by the loading scene.
    void setPopScene() override;
    bool isClearStarMission(int type) override;

    // The hero's skeleton in costume n (the 26 look slots).
    void changeHeroSkeleton(int n);
    // The camera on the dragon's side of the map, in room 4.
    void setBgLayerMoveToDragon();
    // The hidden overlay of the boxes, and box 1 asked for 9 s after construction.
    void initTutorial();
    // Box n (1 to 4) of the overlay; 5 or more closes it and starts the battle.
    void setTutorialBox(int n);
    // The bubble's place moved just enough to keep the whole scaled picture in the window.
    eng::Vec2 keptInWindow(eng::Vec2 at) const;
    // Shrinks the wrapped text when its lines are taller than the bubble's body.
    void fitTutorialText();
    // The dragon lands, attacks with lightning, idles, and the camera goes back to the hero.
    void setIntroDragonAni();
    void setIntroDragonAni2(int phase);
    void setIntroDragonSound(int n);
    void setLightning(float x);
    void setBgLayerFirst();
    void setIntroHero();

    int getTutorialStep() const { return m_nTutorialStep; }
    eng::SkeletonNode* getIntroDragon() const { return m_pIntroDragon; }
    C_Button* getTutorialNextBtn() const { return m_pTutorialNextBtn; }
    C_Button* getTutorialBlocker() const { return m_pTutorialBlocker; }
    eng::Sprite* getTutorialBubble() const { return m_pTutorialBubble; }
    eng::Label* getTutorialLabel() const { return m_pTutorialLabel; }
    eng::LayerColor* getTutorialDim() const { return m_pTutorialDim; }

protected:
    eng::Scene* freshScene() const override { return scene(); }
    // The skeleton cache follows the fixed stage instead (afterBattleReset).
    void loadBattleSkeletons() override {}
    int gamePosition() const override { return 1; }
    bool playsTutorialRules() const override { return true; }
    // The fixed stage, its skeletons and the colour shaders.
    void afterBattleReset() override;
    // One wave in every room, whatever the table says.
    void readStageTable() override;
    // The UI layer hidden; top bar, hero and buttons only.
    void buildBattleNodes() override;
    // The warrior's profile whatever the hero, with the level "99".
    void buildProfile() override;
    eng::Vec2 controlPosition(int i) const override;
    // The fixed quick bar 6, 11, 14, 15.
    void pickSkills() override;
    // The dash state ends with the hero's dash; its one-second lock runs on a flag of its own.
    void runDashLock(float dt) override;
    // The hero stops where it stands before the boss show.
    void prepareHeroForBoss(C_UNIT* hero) override;
    void onBossShowStart() override;
    int bossLevel() const override { return kBossLevel; }
    // The stick and the timed hazards come back once the boss is there.
    void resumeAfterBossShow() override;
    float timedGimmickWait(int type) const override;
    int rollingHazardDamage() const override;
    // The clear leaves the stick in the player's hands until the zoom parks the controls.
    void holdControlsForClear() override;

private:
    // The next button: one box more per ended touch, up to the battle's start.
    void onNextBox();
    // A mark of the overlay: a frame (or a label) above the dim layer.
    eng::Node* addMark(eng::Node* mark, const eng::Vec2& at);
    eng::Label* markLabel(const std::string& text);

    eng::SkeletonNode* m_pIntroDragon = nullptr;
    int m_nTutorialStep = 0;
    eng::LayerColor* m_pTutorialDim = nullptr;
    eng::Sprite* m_pTutorialBubble = nullptr;
    eng::Label* m_pTutorialLabel = nullptr;
    C_Button* m_pTutorialBlocker = nullptr;
    C_Button* m_pTutorialNextBtn = nullptr;
    // The marks of boxes 1 to 3 (hidden by the next box; nothing removes them).
    std::array<eng::Node*, 2> m_pJoystickMarks{};
    std::array<eng::Node*, 6> m_pButtonMarks{};
    std::array<eng::Node*, 4> m_pSkillMarks{};
    // The dash's one-second lock, apart from the dash state itself.
    bool m_bDashLock = false;
};
