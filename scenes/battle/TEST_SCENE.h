#pragma once
// The story-stage battle: four rooms of 960 px on a scrolling, parallax map, monster waves behind
// gates, a final monster or a boss in the last room, the hero under the player's hands or
// automatic play, and the clear, death, revive, defeat and pause endings. The stage loading scene
// pushes it over the hub; its endings pop it again or restart it.
//
// One class in several sources:
//   TEST_SCENE.cpp          construction, layers and map, entry banner, hero, leaving
//   TEST_SCENE_Loop.cpp     battle start, the per-frame tick, camera, HP trail, combo, stop/resume
//   TEST_SCENE_Controls.cpp stick, jump, dash, attack and skill requests
//   TEST_SCENE_Buttons.cpp  battle buttons, skill casts and cooldowns, potion bar, test controls
//   TEST_SCENE_Auto.cpp     automatic play and automatic skills
//   TEST_SCENE_Rooms.cpp    the room machine, waves, final monster and boss
//   TEST_SCENE_End.cpp      timer, clear, death and revive, defeat, pause, results, back key
//   TEST_SCENE_TopBar.cpp   top bar, developer controls, per-frame display refresh, boost times
//
// The day dungeon and the tutorial battle are copies of this scene with their own differences:
// every step is virtual, so a copy derives from this class and replaces only the steps it changes.
#include <array>
#include <string>

#include "battle/units/C_UNIT_HANDLE.h"
#include "engine/core/Scene.h"
#include "scenes/battle/C_BACK_KEY_HOLD.h"
#include "scenes/battle/C_BATTLE_LAYER.h"
#include "scenes/battle/C_POTION_BAR.h"
#include "scenes/battle/C_ROOM_WAY.h"
#include "scenes/battle/C_SKILL_SLOTS.h"
#include "scenes/C_LEAVABLE_SCENE.h"

class C_BULLET;
class C_Button;
class C_UNIT;
class Custom_Pop;
namespace eng {
class Label;
class LayerColor;
class ParallaxNode;
class ProgressTimer;
class Scale9Sprite;
class SkeletonNode;
class Sprite;
}  // namespace eng
namespace rivet {
class Joystick;
}

class TEST_SCENE : public C_BATTLE_LAYER, public C_LEAVABLE_SCENE {
public:
    // --- Fixed numbers of the stage
    static constexpr float kRoomWidth = 960;
    static constexpr float kGroundY = 90;
    static constexpr float kTimeLimit = 300;       // seconds of play before time over
    static constexpr float kRedTimeMark = 240;     // the play-time label turns red at exactly this
    static constexpr double kReviveDiamonds = 100;
    static constexpr double kRestartEnergy = 5;
    static constexpr int kMaxPerKind = 50;         // grid values drawn per kind and wave
    static constexpr float kParkedY = -500;        // the control layer below the screen

    // Result tags of the popups the scene opens.
    enum Tag {
        TAG_PAUSE_REPLAY = 0,
        TAG_PAUSE_HOME = 1,
        TAG_PAUSE_CONTINUE = 2,
        TAG_RETRY = 3,
        TAG_MAIN = 4,
        TAG_NEXT = 5,
        TAG_CARD_FIRST = 20,
        TAG_CARD_LAST = 22,
        TAG_GIVE_UP = 101,
        TAG_REVIVE = 102,
        TAG_AD_REVIVE = 103,
        TAG_PRINCESS_FIRST = 2000,
    };

    // How a copy of the stage (the day dungeon, the tutorial battle) differs in the steps it
    // shares with the stage; a copy sets its own values in its constructor.
    struct Variant {
        float parkedY = kParkedY;            // the control layer's place below the screen
        float dashLength = 0.5f;             // seconds a dash carries the hero
        float walkLeftMargin = 950;          // the hero walks right of 960 x left room - this
        float walkRightMargin = 50;          // and left of 960 x right room - this
        float heroStartX = 100;
        float stickStartDelay = 1.0f;        // gameStart: the stick's first tick
        float roomMachineDelay = 0.8f;       // gameStart: the room machine's first tick
        float controlsDelay = 0.5f;          // the controls' slide-in: wait, then slide
        float controlsSlide = 1.0f;
        uint8_t busyButtonOpacity = 150;     // the jump and dash buttons while busy
        double restartEnergy = kRestartEnergy;
        bool redTimeMark = true;             // the play-time label turns red at 240 s
        bool followsControlLayout = true;    // the frame loop re-places controls after a layout change
        bool countsSkillQuests = true;       // a skill use advances the hero's story quest
        bool castNeedsMp = false;            // a skill slot casts only while the hero's MP covers the skill
        bool bringsPet = true;
        bool backsUpLevel = true;            // the hero's level before the battle is kept
        bool autoPlaySwitches = true;        // the two automatic switches (on a stage cleared before)
        bool locksSkillSlots = true;         // the fourth slot under its level, the empty slots
        bool cardUseBeforeHit = false;       // the frame loop's hero step: a card use, else a hit
        bool clearsDashOnRoomMove = true;    // the world's move into a room ends the hero's dash
        bool gameOverBanner = true;          // death shows the game-over picture
        float failedPopDelay = 1.0f;         // death: seconds from the failure sound to its end
        bool defeatPausesProjectiles = true; // the hero's fall holds the shots in the air
        float playTimeLabelDrop = 30;        // the play-time label below the UI layer's top edge
        float nextStageFade = 1.0f;
        float cameraEvery = 1.0f;            // seconds between the camera's re-centring checks
        float leaveFade = 0.5f;              // the black curtain on the way home
        float reviveStun = 5;                // seconds the monsters stand stunned after a revive
        float fastSpeed = 2.0f;              // the speed button's cycle: 1.0, this, 0.5, 1.0
        bool timeLimit = true;               // time over after 300 s of play
        bool vipSpeedKeepsTick = false;      // a VIP speed change reschedules the 1-s tick as the speed button does
        int liveForNextGroup = 3;            // a room's next wave comes once at most this many enemies live
        int finalLevelColumn = 13;           // the stage table's column of the last room's monster level
        float bossTextDelay = 0.1f;          // the boss room: seconds from the walk-in to the banner
        // The pause box: its board (scaled), the buttons' one picture (none: replay, home and
        // next pictures), their line and, for the top bar's box, their spacing.
        const char* pauseBoard = "11_battle_puase_box_01.png";
        float pauseBoardScale = 2;
        const char* pauseButtonImage = nullptr;
        float pauseButtonY = -45;
        float pauseButtonSpread = 80;
        // The top bar.
        bool lowHpEdges = true;              // the screen edges that darken as the HP trail falls
        bool hitFlash = true;                // and flash red on a hit
        bool pauseButton = true;
        bool pauseButtonLocked = false;      // untouchable until the battle's boss is there
        bool boosterBoxes = true;
        bool naviBar = true;
        bool stageName = true;
        bool stageNameShown = true;
        float stageNameDrop = 16;            // below the UI layer's top edge
        float hpLabelDrop = 28;
        bool controlsCheck = true;
        bool stopMotionHidden = true;        // the stop-motion checkbox starts transparent
        bool stopMotionTogglesUi = true;     // and shows or hides the top bar with itself
        uint8_t speedButtonOpacity = 0;
        uint8_t speedLabelOpacity = 0;
        bool speedControlsAlways = false;    // the speed button and look arrows outside the developer mode
        eng::Vec2 levelLabelAt{15, -10};     // from the UI layer's top-left corner
        float faceDrop = 29;                 // the portrait's face below the UI layer's top edge
        float dashButtonScale = 1;
        // The potion bar's buff icons start 180 left of the UI layer's centre, not its right edge.
        bool buffIconsCentred = false;
        float testParryScale = 0.5f;         // the test touch areas' parry
        // The controls: a stunned hero takes no input, a held or fallen one loses its run flags,
        // and the stick's direction is published for the hero's attack step.
        bool stunStopsControls = true;
        bool heldStickClearsFlags = true;
        bool publishesStickDirection = true;
        bool dashEndsEarly = true;           // a dash stops with the hero's dash state or a thorn
    };

    static eng::Scene* scene();
    ~TEST_SCENE() override;
    bool init() override;
    // The battle takes the back key as it enters and holds it until its first room starts;
    // whatever way it leaves (home, a restart, a pop, a replace, before it ever showed), it gives
    // back the key it still holds.
    void onEnter() override;
    void onExit() override;
    // The per-frame display refresh (HP, skill buttons, cooldown and play-time labels).
    void draw(eng::DrawContext& ctx) override;
    // Touches go to the joystick and the buttons; the scene itself takes none.
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    // The back key: pause, or close the popup that holds the battle (the pause box when the
    // pause opened one); nothing between the clear test and the victory screen.
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;

    // --- Construction and map
    static void setBgSound();
    virtual void setBG();
    virtual void setTopUI();
    virtual void setEnterEffect();
    virtual void setHero();
    virtual void setInAnimation();
    virtual void updateText(float dt);
    void setStart() {}
    void setStat() {}

    // --- Battle start, frame loop, camera, stop and resume
    virtual void setHeroStart();
    virtual void gameStart();
    virtual void update1(float dt);
    void deleteDeadUnit(float dt);
    // Re-centres the world on the hero within the open rooms (once a second).
    virtual void setLayerPosition();
    void setHpProgressBarAni(float dt);
    void setHeroHitEffect();
    void setHeroHitEffectOrignal();
    void resetCombo();
    virtual void setUnSchedule();
    virtual void setResumeAll();
    void bulletUpdate(float dt);
    // The dash end without the frame loop's checks (the boss show uses it).
    void cancelDash();

    // --- Hero controls
    virtual void updateJoystick(float dt);
    virtual void setHeroJump();
    void updateJump(float dt);
    void updateJump2(float dt);
    void updateCheckJumpEnd(float dt);
    virtual void setHeroDash();
    virtual void updateDash(float dt);
    void removeShadow(eng::Node* node);
    virtual void setHeroAttack();
    virtual void setHeroSkillAttack(int slot);
    void resetJoystickPos();
    virtual void setJoysticAnimation();
    void setJoystickEnable();
    // A parry prompt that nothing in the stage calls (kept for the copies).
    void setParringBtnOn();

    // --- Battle buttons and skills
    virtual void setSkill();
    virtual void skillBtn(int slot);
    void progressOver1(eng::Node* node) { progressOver(1, node); }
    void progressOver2(eng::Node* node) { progressOver(2, node); }
    void progressOver3(eng::Node* node) { progressOver(3, node); }
    void progressOver4(eng::Node* node) { progressOver(4, node); }
    void progressOver5(eng::Node* node) { progressOver(5, node); }
    void progressOver6(eng::Node* node) { progressOver(6, node); }
    // The potion bar and the older automatic routines: built, not wired into the stage.
    void setBtn();
    void autoPotion(float dt);
    void setPotionParticle(C_Button* button, int kind);
    void autoSkill(float dt);

    // --- Automatic play
    virtual void setAutoPlayOnOff(bool on);
    virtual void setAutoSkillOnOff(bool on);
    void updateAutoJoystick(float dt);
    void updateAutoSearchNearMon(float dt);
    void updateAutoDirection(float dt);
    void updateAutoAttack(float dt);
    void updateAutoJump(float dt);
    void updateAutoDash(float dt);
    void updateAutoSkill(float dt);

    // --- Developer test touch areas (not built by the stage)
    void setSkillTest();
    void skillTestBtn(int slot);

    // --- Rooms, waves and the boss
    virtual void update2(float dt);
    virtual void setWave1(float dt);
    virtual void checkMonCount(float dt);
    virtual void setSummon(int room);
    virtual void setWaveClearBgMove(int room);
    virtual void setWaveNextBgMove(int room);
    virtual void setWaveBossText();
    virtual void setWaveBoss(float dt);
    void setBossEffect();
    virtual void setZoomInEffect();
    void setWaveLabel(const char* text);
    void setOpenWaveEffect();
    void setCloseWaveEffect();

    // --- Stage gimmicks
    // The stage type's gimmick as a room starts: a second later the room's hazards or stage
    // objects (types 2 to 7 and 9 to 11), or from room 1 on the timer of the timed hazards
    // (types 1, 8 and 12); no other type has one.
    virtual void startStageGimmick();
    // Every 0.1 s: while enemies live, the countdown to the next timed hazard.
    virtual void updateStageObject(float dt);
    // The gimmick of each stage type (the number is the type).
    virtual void setStageObject1();
    virtual void setStageObject2();
    virtual void setStageObject3();
    virtual void setStageObject4();
    virtual void setStageObject5();
    virtual void setStageObject6();
    virtual void setStageObject7();
    virtual void setStageObject8();
    virtual void setStageObject9();
    virtual void setStageObject10();
    virtual void setStageObject11();
    virtual void setStageObject12();

    // --- Timer, clear, defeat, revive and results
    virtual void update3(float dt);
    virtual void checkClear(float dt);
    virtual void checkFailed(float dt);
    void pausePopupCheck(float dt);
    void checkAdResurrection(float dt);
    virtual void setTimeOverDefeat();
    virtual void setClearParticle();
    virtual void setClearPop();
    virtual void setClearPop1();
    virtual void setFailedPop();
    virtual void setFailedPop2();
    virtual void setPopupDefeat();
    virtual void setPausePopup();
    virtual void setPopScene();
    virtual bool isClearStarMission(int type);
    virtual void popCallback_Ok(eng::Ref* sender);
    virtual void gameOver(eng::Ref* sender);
    void gotoNextStage();
    void setCardSelectPopup();
    void autoSell();
    void checkPrincessGetText();
    void addGameReward();

    // --- Top bar, developer controls and boost times
    void onPauseButton();
    void onStopMotionCheck();
    void onControlsCheck();
    void onSpeedButton();
    virtual void onCostumeArrow(bool right);
    virtual void setVipTimeCheck();
    virtual void setExpTimeCheck();

    // --- Read-outs for the harness and tests
    const Variant& variant() const { return m_variant; }
    C_UNIT* getHero() const { return m_pHero.get(); }
    C_UNIT* getPet() const { return m_pPet.get(); }
    C_UNIT* getBoss() const { return m_pBoss.get(); }
    C_UNIT* getAutoTarget() const { return m_pAutoTarget.get(); }
    int getRoomNum() const { return m_nRoomNum; }
    int getRoomLeft() const { return m_nRoomLeft; }
    int getRoomRight() const { return m_nRoomRight; }
    int getRoomGroupCount(int room) const { return m_nRoomGroupCount[static_cast<size_t>(room - 1)]; }
    bool isRoomCleared(int room) const { return m_bRoomCleared[static_cast<size_t>(room - 1)]; }
    float getPlayTime() const { return m_fPlayTime; }
    void setPlayTime(float t) { m_fPlayTime = t; }
    int getSkillUseCount() const { return m_nSkillUseCount; }
    void setSkillUseCount(int n) { m_nSkillUseCount = n; }
    int getSkillId(int slot) const { return m_nSkillId[static_cast<size_t>(slot)]; }
    int getSkillCount() const { return m_nSkillCount; }
    bool isSkillCooling(int slot) const { return m_bSkillCooling[static_cast<size_t>(slot)]; }
    float getSkillCoolRemain(int slot) const { return m_fSkillCoolRemain[static_cast<size_t>(slot)]; }
    bool isPaused() const { return m_bPause; }
    bool isLeaving() const { return m_bLeaving; }
    // `scene pop` and `fight end`: home as the pause box's home does, without its curtain; marked
    // as leaving here, whichever scene's own setPopScene() runs.
    void leaveScene() override {
        m_bLeaving = true;
        setPopScene();
    }
    bool isLeavingScene() const override { return m_bLeaving; }
    bool isAutoPlay() const { return m_bAutoPlay; }
    bool isAutoSkill() const { return m_bAutoSkill; }
    bool isAutoUnlocked() const { return m_bAutoUnlocked; }
    int getAutoDirection() const { return m_nAutoDirection; }
    bool isTargetHigh() const { return m_bTargetHigh; }
    float getAutoJumpTime() const { return m_fAutoJumpTime; }
    bool isJump1() const { return m_bJump1; }
    bool isJump2() const { return m_bJump2; }
    bool isDashLocked() const { return m_bDash; }
    bool isStandSet() const { return m_bStandSet; }
    bool isRunLeft() const { return m_bRunLeft; }
    bool isRunRight() const { return m_bRunRight; }
    float getCameraDelay() const { return m_fCameraDelay; }
    float getSpeedShown() const { return m_fSpeedShown; }
    int getComboShown() const { return m_nComboShown; }
    int getCostumeNum() const { return m_nCostumeNum; }
    float getStageObjectTime() const { return m_fStageObjectTime; }
    int getVipRemain() const { return m_nVipRemain; }
    void setVipRemain(int s) { m_nVipRemain = s; }
    int getExpRemain() const { return m_nExpRemain; }
    void setExpRemain(int s) { m_nExpRemain = s; }
    const std::string& getStageTable() const { return m_strStageTable; }
    const std::string& getSkillIconFormat() const { return m_strSkillIcon; }
    eng::Node* getLayerBattle() const { return m_pLayerBattle; }
    eng::Node* getLayerCha() const { return m_pLayerCha; }
    eng::Node* getLayerBg1() const { return m_pLayerBg1; }
    eng::Node* getLayerBg2() const { return m_pLayerBg2; }
    eng::Node* getLayerBg3() const { return m_pLayerBg3; }
    eng::Node* getLayerBg4() const { return m_pLayerBg4; }
    eng::Node* getParallaxNode() const;
    eng::Node* getSkillLayer() const { return m_pSkillLayer; }
    eng::LayerColor* getUILayer() const { return m_pUILayer; }
    eng::Node* getJoystickLayer() const { return m_pJoystickLayer; }
    rivet::Joystick* getJoystick() const { return m_pJoystick; }
    C_Button* getAttackBtn() const { return m_pAttackBtn; }
    C_Button* getJumpBtn() const { return m_pJumpBtn; }
    C_Button* getDashBtn() const { return m_pDashBtn; }
    C_Button* getParryBtn() const { return m_pParryBtn; }
    C_Button* getTestParryBtn() const { return m_pTestParryBtn; }
    const C_POTION_BAR& getPotions() const { return m_potions; }
    C_Button* getAutoPlayBtn() const { return m_pAutoPlayBtn; }
    C_Button* getAutoSkillBtn() const { return m_pAutoSkillBtn; }
    C_Button* getSkillBtn(int slot) const { return m_pSkillBtn[static_cast<size_t>(slot)]; }
    eng::Sprite* getSkillIcon(int slot) const { return m_pSkillIcon[static_cast<size_t>(slot)]; }
    eng::ProgressTimer* getSkillCoolTimer(int slot) const { return m_pSkillCoolTimer[static_cast<size_t>(slot)]; }
    eng::Label* getSkillCoolLabel(int slot) const { return m_pSkillCoolLabel[static_cast<size_t>(slot)]; }
    eng::Label* getJumpCoolLabel() const { return m_pJumpCoolLabel; }
    eng::Label* getDashCoolLabel() const { return m_pDashCoolLabel; }
    C_Button* getCardTestBtn() const { return m_pCardTestBtn; }
    C_Button* getPauseBtn() const { return m_pPauseBtn; }
    C_Button* getSpeedBtn() const { return m_pSpeedBtn; }
    eng::Label* getSpeedLabel() const { return m_pSpeedLabel; }
    C_Button* getStopMotionCheck() const { return m_pStopMotionCheck; }
    C_Button* getControlsCheck() const { return m_pControlsCheck; }
    C_Button* getCardSlot(int i) const { return m_pCardSlot[static_cast<size_t>(i)]; }
    eng::ProgressTimer* getHpBar() const { return m_pHpBar; }
    eng::ProgressTimer* getHpTrailBar() const { return m_pHpTrailBar; }
    eng::Label* getHpLabel() const { return m_pHpLabel; }
    eng::Label* getLevelLabel() const { return m_pLevelLabel; }
    eng::Sprite* getNaviBar() const { return m_pNaviBar; }
    eng::ProgressTimer* getNaviProgress() const { return m_pNaviProgress; }
    eng::Label* getStageNameLabel() const { return m_pStageNameLabel; }
    eng::Label* getWaveLabel() const { return m_pWaveLabel; }
    eng::Label* getPlayTimeLabel() const { return m_pPlayTimeLabel; }
    eng::Sprite* getComboPanel() const { return m_pComboPanel; }
    eng::Label* getComboNumber() const { return m_pComboNumber; }
    eng::Scale9Sprite* getLowHpTop() const { return m_pLowHpTop; }
    eng::Scale9Sprite* getHitFlashTop() const { return m_pHitFlashTop; }
    eng::Sprite* getEyesight() const { return m_pEyesight; }
    eng::SkeletonNode* getBattleArrow() const { return m_pBattleArrow; }
    eng::SkeletonNode* getGate(int i) const { return m_pGate[static_cast<size_t>(i)]; }
    eng::SkeletonNode* getAura(int i) const { return m_pAura[static_cast<size_t>(i)]; }
    eng::SkeletonNode* getDashEffect() const { return m_pDashEffect; }

protected:
    // --- The steps a copy replaces (the stage's own in the comments)
    // A fresh scene of this kind, for a restart.
    virtual eng::Scene* freshScene() const { return scene(); }
    // The stage type's monster skeletons, loaded at construction and dropped at the tear-down.
    virtual void loadBattleSkeletons();
    virtual void releaseBattleSkeletons();
    // The battle's music (the stage's kingdom theme).
    virtual void playBattleMusic() { setBgSound(); }
    // Where the player is during this battle: 2, a story stage.
    virtual int gamePosition() const { return 2; }
    // The first-run tutorial's fixed hero and its pay-nothing monsters hold in this battle.
    virtual bool playsTutorialRules() const { return false; }
    // Right after the run's gains are zeroed (the tutorial picks its fixed stage there).
    virtual void afterBattleReset() {}
    // The stage table's name and the rooms' wave counts.
    virtual void readStageTable();
    // The top bar, entry banner, hero, buttons, fade-in and level label, in this order.
    virtual void buildBattleNodes();
    // The hero's portrait, level label and level frame.
    virtual void buildProfile();
    // The map pictures the scene drops when it leaves.
    virtual void releaseMapTextures();
    // A control's place: the stored control layout.
    virtual eng::Vec2 controlPosition(int i) const;
    // The quick bar's skills into the four slots.
    virtual void pickSkills();
    // One to three cards are chosen now (the frame loop's card step).
    virtual void onCardsChosen(int count) {}
    // The one-second lock after a dash (the frame loop's dash step).
    virtual void runDashLock(float dt);
    // The stage's own automatic play, without the pause test of setAutoPlayOnOff.
    void switchAutoPlay(bool on);
    // The boss show: the hero before the show, the name on the plate, the level of the boss
    // and the controls once it is there.
    virtual void prepareHeroForBoss(C_UNIT* hero);
    virtual void onBossShowStart() {}
    virtual std::string bossNameText() const;
    // The top bar's stage title, before its number within the group of ten.
    virtual std::string stageTitleText() const;
    virtual int bossLevel() const;
    virtual void resumeAfterBossShow();
    // The clear check's hold on the controls: parked, automatic play off, the stick untouchable.
    virtual void holdControlsForClear();
    // The timed hazards: the fixed part of the next countdown of stage type 1, 8 or 12 (a tenth
    // of a second per step of a draw follows), and the rolling hazard's damage.
    virtual float timedGimmickWait(int type) const;
    virtual int rollingHazardDamage() const;
    // The tear-down's step after the automatic ticks stop (a copy stores drops there).
    virtual void keepRunDrops() {}
    // The defeat popup with the battle frozen and the kill count stored.
    void openDefeat();
    // The leaving fade: the scene's actions stop, the music changes, a black curtain fades in
    // and then the scene leaves through setPopScene; the run's dropped items are deleted.
    void leaveWithCurtain();
    // The 26 look slots of the hero's skeleton dressed in costume `n`.
    void dressHero(int n);
    // The HP read-out narrowed to its bar.
    void fitHpLabel();
    // The map layers, the control layer below the screen and the battle arrow (setBG's first
    // steps), and the layer stack with its registrations (its middle steps).
    void makeLayers();
    void stackLayers();
    // The two background emitters most stage types have.
    void addBackgroundEmitters();
    // The level label of the profile, with its text.
    void makeLevelLabel(const std::string& text, const eng::Vec2& at);

    // Frozen while a popup or a result holds the battle: the scene's ticks as a scheduler
    // target, the skill, monster-skill and projectile registries, the running cooldowns, and
    // with `units` the unit registry too; without `projectiles` the shots fly on.
    void freezeBattle(bool units, bool projectiles = true);
    // Everything freezeBattle stopped, the unit registry included, runs again.
    void unfreezeBattle();
    // The control layer below the screen (copies park it at their own depth), or back in place.
    virtual void parkControls();
    void unparkControls();
    // The scheduler's time scale at the game speed, recorded as the battle's normal speed.
    void applyGameSpeed(float speed);
    // The three world layers that always move together: parallax, characters, front map.
    std::array<eng::Node*, 3> worldLayers() const;
    void moveWorldBy(float dx);
    // Integer cell of the stage table at the selected stage's row.
    int stageCell(int column) const;
    // The shared clear of the three run flags, with one of them set (or none).
    void setRunFlags(bool stand, bool left, bool right);
    // The stick handling the player and automatic play share (direction -1, 0 or 1).
    void steerHero(float direction, float dt, bool logPositions);
    bool heroFacesRight() const;
    void turnHero(bool right);
    bool heroRefusesInput(bool testStun) const;
    // Stunned, where a stun stops the controls.
    bool heroStunned(C_UNIT* hero) const;
    // The hero's entry: the controls slide in, the hero shows with its start animation, the
    // battle layer shakes (the start and every revive).
    void bringHeroOn();
    // One frame of the dimmed jump button: false once its second has run out (button restored).
    bool jumpButtonDimmed(float& remaining, float dt);
    // A skill may start (not in the air, parrying, jump-attacking or stunned); a running dash ends.
    bool readyForSkill();
    // The centre-screen text box of the stage (200 x 40, font size 8).
    void showMessage(const std::string& text, float delay, float hold);
    // The pause popup of the pause button and of the back key.
    void openPauseBox(const char* title, const char* message, const char* message1, float spread,
                      const std::array<const char*, 3>& captions, bool tagged);
    Custom_Pop* openResultPopup(int value);
    void restartStage(bool countDailyQuest, bool fromResult);
    void returnHome(Custom_Pop* popup);
    void progressOver(int n, eng::Node* node);
    C_Button* makeButton(const char* frame, eng::Node* parent, const eng::Vec2& at, const char* name);
    eng::Label* makeCoolLabel(float value, const eng::Vec2& at);
    eng::Label* makeSwitchCaption(C_Button* button, const char* key);
    // The four skill slots' storage for the shared slot steps.
    C_SKILL_SLOTS::View slotView();
    eng::SkeletonNode* makeSkeleton(const std::string& base, float timeScale, float scale);
    void addWeather();
    void startHpTrail();
    void createMonster(const eng::Vec2& at, const eng::Vec2& target, int id, int level, int type, int variant,
                       const eng::Rect& hitBox, float scale, float size);
    bool isBossStage() const;
    // The gimmicks' shared steps: a hazard projectile on the character layer, and a pair or one
    // stage object of `typeCode` heading for the hero.
    C_BULLET* layHazard(int type, int damage, int kind, const eng::Vec2& at);
    void placeObject(int typeCode, const eng::Vec2& at);
    // A hazard dropped from above at `x` over the dust that marks where it lands.
    void dropHazard(int type, int damage, int kind, float x);
    void placeObjectPair(int typeCode, float y);
    // The gimmick's difficulty factor 5d + 5 of stage type `type`.
    int difficultyStep(int type) const;

    Variant m_variant;
    eng::Size m_winSize;
    eng::Size m_visibleSize;
    eng::Vec2 m_visibleOrigin;

    // Layers (owned by the scene graph).
    eng::Layer* m_pLayerBg1 = nullptr;
    eng::Layer* m_pLayerBg2 = nullptr;
    eng::Layer* m_pLayerBg3 = nullptr;
    eng::Layer* m_pLayerBg4 = nullptr;
    eng::Layer* m_pLayerCha = nullptr;
    eng::Layer* m_pLayerUnder = nullptr;
    eng::Layer* m_pLayerBattle = nullptr;
    eng::ParallaxNode* _parallax_node = nullptr;
    eng::Layer* m_pSkillLayer = nullptr;
    eng::LayerColor* m_pUILayer = nullptr;
    eng::Layer* m_pJoystickLayer = nullptr;

    // Stage.
    int m_nMapNum = 0;
    int m_nStageType = 0;
    std::string m_strStageTable;
    std::string m_strSkillIcon;
    std::array<int, 4> m_nRoomGroupCount{};
    int m_nRoomNum = 0;
    int m_nRoomLeft = 1;
    int m_nRoomRight = 1;
    std::array<bool, 3> m_bRoomCleared{};

    // Units: handles, so a unit the registry removed reads as none.
    C_UNIT_HANDLE m_pHero;
    C_UNIT_HANDLE m_pPet;
    C_UNIT_HANDLE m_pBoss;
    C_UNIT_HANDLE m_pAutoTarget;

    // Battle state.
    // Taken at entry, freed as a room starts.
    C_BACK_KEY_HOLD m_backKey;
    bool m_bPause = false;
    // The pause box on screen, which the back key closes whatever opened over it.
    eng::WeakHandle<Custom_Pop> m_pauseBox;
    // From the clear test until the victory screen is up: the back key waits for that screen.
    bool m_bClearing = false;
    bool m_bLeaving = false;
    float m_fPlayTime = 0;
    float m_fCameraDelay = 1.0f;
    int m_nComboShown = 0;
    bool m_bSkillBtnRefresh = false;
    int m_nVipRemain = 0;
    int m_nExpRemain = 0;
    int m_nCostumeNum = 0;
    float m_fStageObjectTime = 5.0f;
    float m_fHpTrailStep = 0;
    float m_fSpeedShown = 1.0f;

    // Skills.
    std::array<int, 4> m_nSkillId{};
    int m_nSkillCount = 0;
    std::array<bool, 4> m_bSkillCooling{};
    std::array<float, 4> m_fSkillCoolRemain{};
    std::array<C_Button*, 4> m_pSkillBtn{};
    std::array<eng::Sprite*, 4> m_pSkillIcon{};
    std::array<eng::ProgressTimer*, 4> m_pSkillCoolTimer{};
    std::array<eng::Label*, 4> m_pSkillCoolLabel{};
    int m_nSkillUseCount = 0;
    C_POTION_BAR m_potions;
    float m_fAutoSkillTime = 0;

    // Controls.
    rivet::Joystick* m_pJoystick = nullptr;
    C_Button* m_pAttackBtn = nullptr;
    C_Button* m_pJumpBtn = nullptr;
    C_Button* m_pDashBtn = nullptr;
    C_Button* m_pParryBtn = nullptr;
    eng::Label* m_pJumpCoolLabel = nullptr;
    eng::Label* m_pDashCoolLabel = nullptr;
    eng::SkeletonNode* m_pDashEffect = nullptr;
    bool m_bStandSet = false;
    bool m_bRunLeft = false;
    bool m_bRunRight = false;
    bool m_bJump1 = false;
    bool m_bJump2 = false;
    bool m_bDash = false;
    bool m_bDashEndHandled = false;
    float m_fJumpBtnTime = 1.0f;
    float m_fJump2BtnTime = 1.0f;
    float m_fJumpCoolTime = 1.0f;
    float m_fDashTime = 0.5f;
    float m_fDashCoolTime = 1.0f;

    // Automatic play.
    bool m_bAutoUnlocked = false;
    bool m_bAutoPlay = false;
    bool m_bAutoSkill = false;
    C_Button* m_pAutoPlayBtn = nullptr;
    C_Button* m_pAutoSkillBtn = nullptr;
    eng::SkeletonNode* m_pAutoPlayEffect = nullptr;
    eng::SkeletonNode* m_pAutoSkillEffect = nullptr;
    eng::Label* m_pAutoPlayLabel = nullptr;
    eng::Label* m_pAutoSkillLabel = nullptr;
    float m_fAutoSearchTime = 2.0f;
    float m_fAutoJumpTime = 2.0f;
    int m_nAutoDirection = 0;
    bool m_bTargetHigh = false;

    // Developer controls.
    C_Button* m_pCardTestBtn = nullptr;
    C_Button* m_pStopMotionCheck = nullptr;
    C_Button* m_pControlsCheck = nullptr;
    C_Button* m_pSpeedBtn = nullptr;
    eng::Label* m_pSpeedLabel = nullptr;
    C_Button* m_pTestJumpBtn = nullptr;
    C_Button* m_pTestDashBtn = nullptr;
    C_Button* m_pTestParryBtn = nullptr;
    C_Button* m_pTestAttackBtn = nullptr;
    std::array<C_Button*, 4> m_pTestSkillBtn{};

    // Top bar.
    eng::ProgressTimer* m_pHpBar = nullptr;
    eng::ProgressTimer* m_pHpTrailBar = nullptr;
    eng::Label* m_pHpLabel = nullptr;
    eng::Label* m_pLevelLabel = nullptr;
    std::array<C_Button*, 3> m_pCardSlot{};
    C_Button* m_pPauseBtn = nullptr;
    eng::Sprite* m_pNaviBar = nullptr;
    eng::ProgressTimer* m_pNaviProgress = nullptr;
    eng::Label* m_pStageNameLabel = nullptr;
    eng::Label* m_pWaveLabel = nullptr;
    eng::Label* m_pPlayTimeLabel = nullptr;
    eng::Sprite* m_pComboPanel = nullptr;
    eng::Sprite* m_pComboTitle = nullptr;
    eng::Label* m_pComboNumber = nullptr;
    eng::Scale9Sprite* m_pLowHpTop = nullptr;
    eng::Scale9Sprite* m_pLowHpBottom = nullptr;
    eng::Scale9Sprite* m_pHitFlashTop = nullptr;
    eng::Scale9Sprite* m_pHitFlashBottom = nullptr;
    eng::Sprite* m_pEyesight = nullptr;

    // Map: the navigation bar and the gate arrow (the way through the rooms), the gates.
    C_ROOM_WAY m_way;
    eng::SkeletonNode* m_pBattleArrow = nullptr;
    std::array<eng::SkeletonNode*, 4> m_pGate{};
    std::array<eng::SkeletonNode*, 3> m_pAura{};
};
