#pragma once
// The automatic fights (week boss, guild boss, the endless stage): the hero runs in with its pets
// and fights by itself. One frame for every such scene; each scene gives its own row (boss table,
// boss kind, store getters, the endless stage's flag). The frame builds the layers, the
// background, the hero and the pets, plays the entrance, starts the fight at 1.6 s, brings the
// boss in at 2.9 s (the endless stage: ten waves, then its boss) and checks once a second
// whether the fight is won or lost.
#include <array>
#include <string>
#include <vector>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNIT_HANDLE.h"
#include "engine/core/Scene.h"
#include "scenes/battle/C_ABILITY_PANEL.h"
#include "scenes/battle/C_BACK_KEY_HOLD.h"
#include "scenes/battle/C_BATTLE_LAYER.h"
#include "scenes/battle/C_FIELD_CAMERA.h"
#include "scenes/battle/C_MAIN_TOP_BAR.h"
#include "scenes/battle/C_POTION_BAR.h"
#include "scenes/C_LEAVABLE_SCENE.h"
#include "ui/Custom_Pop.h"

namespace eng {
class Label;
class LayerColor;
class ProgressTimer;
class Sprite;
}  // namespace eng
class C_Button;
class PopupBattle;

class C_AUTO_BATTLE_SCENE : public C_BATTLE_LAYER, public C_LEAVABLE_SCENE {
public:
    // What differs from one automatic fight to the next.
    struct Row {
        const char* name;       // the layer's name
        const char* table;      // boss table; column 36 of row d + 10 n is the background
        int bossKind;           // monster type code of the boss
        float bossBoxWidth;     // the boss's hit box is this wide and 120 high
        const char* textKeys;   // the result popups' text keys: a format of one number
        bool squeezesGold;      // a first gold text of 11 characters or more is narrowed to 0.85
        bool healNeedsMp;       // with the heal ready, an HP potion only while MP is under its cost
        int bonusAdType;        // the ad reward type of the result popup's bonus
        // The fight's clock: the boss comes this long after the start (the running flag is set
        // `bossAfter` - `bossLag` in), and both end checks tick every `checkEvery` seconds.
        float bossAfter = 1.3f;
        float bossLag = 0.0f;
        float checkEvery = 1.0f;
        const char* music = "sounds/bg_boss.mp3";
        int nowPosition = 3;
        // The boss stands from the creation on, with the warning shown then (`setStart`, built
        // with the scene), not at the boss wave.
        bool bossAtStart = false;
        // The ground scrolls by while the hero runs; a fight on one still picture keeps it.
        bool scrollingGround = true;
        // The store's play-scene kind while the fight runs (the endless stage's is 2).
        int playScene = 5;
        // The endless stage: its waves, music, game speed, store pause index 1, no save at the
        // start, no back-key lock, no swing gauge, no boss labels, its own results.
        bool endless = false;
        // From the outcome to the banner: after a clear, after a defeat.
        float clearPopAfter = 1.5f;
        float failedPopAfter = 1.0f;
        // The shared bosses' HUD: a pause button that takes no touch, a stun that locks the skill
        // bar (with its two notices), the potion bar's hidden covers, and HP potions drunk by the
        // plain rule even while the heal skill is ready.
        bool pauseTouchable = true;
        bool stunLock = false;
        // The test mode's plus beside the diamonds (the shared bosses' bar has no developer
        // controls).
        bool testPlus = true;
        bool potionCovers = false;
        bool healHoldsPotion = true;
    };

    bool init() override;
    // The boss fights take the back key as they enter and hold it until their boss comes in;
    // whatever way a fight leaves (home, a pop, a replace, before it ever showed), it gives back
    // the key it still holds.
    void onEnter() override;
    void onExit() override;

    // The boss number and difficulty of this scene's row in the store.
    virtual int bossNum() const = 0;
    virtual int bossDifficulty() const = 0;
    virtual const Row& row() const = 0;

    void setBG();
    // Hands the store this fight's UI layer, battle layer and scene, right after `setBG` made
    // them: what the build makes next (the world boss's bar, the hero's buff icons) finds the
    // fight's layers there, not those of the hub below.
    void registerLayers();
    // The fight's own boss-skill registries, made with the fight and shaking `shakeLayer` as the
    // hero's and the monsters' do (the shared bosses' falling bodies).
    virtual void initBossSkills(eng::Node* shakeLayer) { (void)shakeLayer; }
    // Those registries' effects stop where they stand: as the hero falls and at the clear, with
    // the hero's and the monsters' skills, so no falling body lands after the outcome.
    virtual void stopBossSkills() {}
    // The fighters' field on the unit registry: their figures under the top bar, their health
    // bars clear above the skill cells lying over its foot. Run once the bar and the cells exist;
    // measured with the world at the scale its opening zoom ends on.
    void markField();
    // The HUD over the field (the top bar with its counts, the titles and switches `setTopTitle`
    // made, the wave label, the skill cells, the buffs' icons, the auto caption) and the pictures
    // behind it drawn under the fighters; run once they all exist.
    void drawHudUnderFighters();
    // The hero and the pets; the boss (at `setWaveBoss`): the shared fights stand them
    // differently.
    virtual void setHero(int);
    virtual C_UNIT* createBoss();
    // The two warning bars, the boss banner and the boss's call; all on `host` when one is given,
    // else the bars on the scene layer and the banner on the UI layer.
    void warnBoss(eng::Node* host = nullptr);
    // The fight has its outcome (the hero's fall or the boss's): the shared bosses report it.
    virtual void fightEnded(bool cleared) { (void)cleared; }
    void setInAnimation();
    // The start, the frame step, the wave step and the clear test: a scene with waves of its
    // own gives its own (the boss scenes bring their boss once; the endless stage its waves).
    virtual void gameStart();
    // Whether the scene steers its hero at the boss once the fight starts (`driveHero`): the
    // stage hero of the boss fights and the endless stage fights only so, the shared fights' hero
    // fights by itself.
    virtual bool drivesHero() const { return true; }
    virtual void update1(float dt);
    virtual void update2(float);
    virtual void setWaveBoss(float);
    virtual void checkClear(float);
    void checkFailed(float);
    void deleteDeadUnit(float);
    // A second after a clear: the per-frame step stops, the ground stands, the hero's victory pose.
    virtual void setUnSchedule();
    // The display refresh of every drawn frame: gauges, gauge texts, skill buttons, cool labels.
    void draw(eng::DrawContext& ctx) override;
    // The "ready" and "start" signs as the fight starts (a row with its boss from the start
    // shows its own opening when the scene is built instead).
    virtual void setStart();
    // A text in the wave label with its slide-in; the boss banner across the UI layer (or `host`).
    void setWaveLabel(const std::string& text);
    void setWaveBossText(eng::Node* host = nullptr);
    // One field wave (the boss scenes carry it; nothing of theirs starts it).
    void setWave1(float);
    // A fresh fight of the same kind in place of this one (the endless stage's clear runs it).
    virtual void gotoNextStage();
    // A new scene holding a new layer of this kind.
    virtual eng::Scene* freshScene() const = 0;
    // The hero's own fighting: run in, face the monster ahead, attack it in reach or close in.
    void driveHero(float);
    // From now on the hero stands where it is: no driving, automatic skill or potion (what a
    // fight does to a hero that never strikes, for the command channel).
    void standIdle();

    // The results: the clear (banner at once, popup 2.5 s later) and the defeat (banner, popup
    // 1 s later), each after a save; the result popup (44) offers home (tag 1) and the bonus (4).
    virtual void setClearPop();
    void setClearPop1();
    virtual void setFailedPop();
    virtual void setFailedPop2();
    // The teardown of every way out: the schedules, the registries, the saves; the drops are
    // sold or kept before the file is written.
    virtual void gameOver(eng::Ref*);
    void autoSell();
    // Entries left for this boss, shown on the result popup; a practice run shows none.
    virtual int entriesLeft() const = 0;
    virtual bool isPractice() const { return false; }
    // Run once a result popup shows.
    virtual void resultShown() {}
    eng::Node* getResultPopup() const { return m_pResultPopup.get(); }

    static constexpr int kHomeTag = 1;
    static constexpr int kResumeTag = 2;
    static constexpr int kRetryTag = 3;
    static constexpr int kBonusTag = 4;

    // Pause (the back key, the store's pause request 3): the scene's schedules and the skill
    // effects stop and the three-button pause popup (tag 2000) opens. The second back key, or
    // the popup's resume (tag 2), goes on; its home (tag 1) leaves for the hub; tag 0 does nothing.
    void setPausePopup();
    void pausePopupCheck(float);
    // The store's pause request this scene answers.
    virtual int pauseRequest() const { return kPauseRequest; }
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
    void resumeFight();
    // The popups' results (the popup carries the pressed button's tag): home (1), resume (2),
    // retry with an entry (3, no button offers it), the bonus by gold ticket or ad (4).
    virtual void popCallback_Ok(eng::Ref* sender);
    // The way home from a fight: back to the hub, then the fight's own popup there.
    virtual void goHome();
    // Leaves at once by the home road (the harness's `fight end`): the open popups close, the
    // teardown runs and the fight goes home.
    void leaveForHome();
    void leaveScene() override { leaveForHome(); }
    bool isLeavingScene() const override { return m_bLeaving; }
    // The hub's popup a fight comes home to (the guild's screen on its boss page, the boss
    // list on its week tab).
    virtual void openHomePopup() {}
    // One entry of this fight's boss spent (the retry's).
    virtual void spendEntry() = 0;
    eng::Node* getPausePopup() const;
    // The top bar's pause button: the same pause without the skill registries, in the result
    // popup's form (popup 44) with the boss's entries left.
    virtual void onPauseButton();

    // --- The top bar: level, experience, currencies, boost times, pause; the boss's number and
    // title; the swing gauge on the swing overlay.
    void setTopUI();
    // Under the bar: the boss's number and title, and the swing gauge on its overlay.
    virtual void setTopTitle();
    // The VIP boost has just started (true) or ended (false) by the clock.
    virtual void vipBoostChanged(bool started) { (void)started; }
    // Every 0.1 s: currencies, level and experience texts.
    void updateText(float);
    // Once a real second: server clock, play time, the VIP and experience boosts.
    void update3(float);
    // The ability panel's values from the hero and the store; the boosts' icons by their flags.
    void setStat();
    // How long the VIP boost and the experience potion still run, by the server clock.
    void setVipTimeCheck();
    void setExpTimeCheck();

    // --- The ability panel: fifteen stat rows, the HP and MP gauges and the auto button.
    void setHpMpBar();
    // A touch on a stat row's icon (icon true) or caption box: swap the two, show the hint.
    void onStatTouch(int row, bool icon);
    // A release on the auto button: off, mode 1, mode 2, off.
    void onAutoButton();

    // --- The skill bar (first three quick-bar skills) and the potion bar.
    void setSkill();
    void setBtn();
    // Casts slot 0..2 and starts its cool-down; refused while MP is short or the hero dying.
    void skillBtn(int slot);
    // A stunned hero's skill bar: touches off, the locks shown, a notice each time it locks and
    // each time it opens again (fights whose row has the lock).
    void setSkillLock(bool lock);
    bool isSkillLocked() const;
    eng::Sprite* getSkillLock(int slot) const { return m_pSkillLock[static_cast<size_t>(slot)]; }
    void progressOver(int n, eng::Node* node);
    void onPotionRelease(int k);
    // The automatic use by the auto mode: potions every 0.05 s (mode 1, 2), skills every 1 s (2).
    void autoPotion(float);
    void autoSkill(float dt);

    // --- The swing gauge (week and guild): the window, its gauge and the published multiplier.
    void setSwingMode();
    void updateSwing(float dt);
    void signalSwing() { m_bSwingSignalA = m_bSwingSignalB = true; }
    float getSwingGauge() const { return m_fSwingGauge; }

    // --- The reward show: dim, bursts, the gathered gold and a diamond fly to the bar and are paid.
    void getStageReward();
    void setClearParticle();
    void addGameReward();

    static constexpr int kStatRows = C_ABILITY_PANEL::kRows;
    static constexpr int kBoostLimit = C_MAIN_TOP_BAR::kBoostLimit;
    static constexpr float kHintLowestY = C_ABILITY_PANEL::kHintLowestY;

    static constexpr int kPausePopupTag = 2000;
    static constexpr int kPauseRequest = 3;

    C_UNIT* getHero() const { return m_pHero.get(); }
    C_UNIT* getPet(int i) const { return i >= 0 && i < 5 ? m_pPets[static_cast<size_t>(i)].get() : nullptr; }
    C_UNIT* getBossUnit() const { return m_pBoss.get(); }
    bool isFightRunning() const { return m_bFightRunning; }
    bool isStarted() const { return m_bStarted; }
    bool isPaused() const { return m_bPause; }
    bool isFrozen() const { return m_bFrozen; }
    // 0 while the fight runs, 1 cleared, 2 lost.
    int getOutcome() const { return m_nOutcome; }
    bool isDriving() const { return m_bDriving; }
    eng::Node* getUnitLayer() const { return m_pUnitLayer; }
    const C_FIELD_CAMERA& getCamera() const { return m_camera; }
    // The scrolling ground and the far picture behind it.
    eng::Node* getBgLayer() const { return m_pBgLayer; }
    eng::Node* getFarLayer() const { return m_pBgLayer2; }
    eng::Node* getUILayer() const { return m_pUiLayer; }
    int getSkillId(int slot) const { return m_nSkillId[static_cast<size_t>(slot)]; }
    bool hasHealSkill() const { return m_bHasHealSkill; }
    int getHealSkillSlot() const { return m_nHealSkillSlot; }
    bool isSkillCooling(int slot) const { return m_bSkillCooling[static_cast<size_t>(slot)]; }
    float getSkillCoolLeft(int slot) const { return m_fSkillCoolLeft[static_cast<size_t>(slot)]; }
    // The skills cast in this fight, by hand and by the auto mode.
    int getSkillUseCount() const { return m_nSkillUseCount; }
    C_Button* getSkillButton(int slot) const { return m_pSkillButton[static_cast<size_t>(slot)]; }
    eng::Sprite* getSkillBack(int slot) const { return m_pSkillBack[static_cast<size_t>(slot)]; }
    eng::Label* getSkillCoolLabel(int slot) const { return m_pSkillCoolLabel[static_cast<size_t>(slot)]; }
    C_POTION_BAR& potions() { return m_potions; }
    const C_POTION_BAR& potions() const { return m_potions; }
    float getAutoSkillTimer() const { return m_fAutoSkillTimer; }
    void setAutoSkillTimer(float t) { m_fAutoSkillTimer = t; }
    int getVipTimeLeft() const { return m_nVipTimeLeft; }
    void setVipTimeLeft(int s) { m_nVipTimeLeft = s; }
    int getExpTimeLeft() const { return m_nExpTimeLeft; }
    void setExpTimeLeft(int s) { m_nExpTimeLeft = s; }
    int getWaveNum() const { return m_nWaveNum; }
    C_Button* getAutoButton() const { return m_panel.autoButton(); }
    eng::Label* getAutoLabel() const { return m_panel.autoLabel(); }
    eng::Node* getAutoEffect() const { return m_panel.autoEffect(); }
    C_Button* getPauseButton() const { return m_top.pauseButton; }
    C_Button* getStatIcon(int row) const { return m_panel.icon(row); }
    C_Button* getStatCaption(int row) const { return m_panel.name(row); }
    eng::Label* getStatValue(int row) const { return m_panel.value(row); }
    eng::Label* getGoldLabel() const { return m_top.goldLabel; }
    eng::Label* getWaveLabel() const { return m_pWaveLabel; }
    eng::ProgressTimer* getHpBar() const { return m_panel.hpBar(); }
    eng::ProgressTimer* getMpBar() const { return m_panel.mpBar(); }
    eng::ProgressTimer* getSwingBar() const { return m_pSwingBar; }
    C_Button* getVipPotionButton() const { return m_top.vipButton; }
    C_Button* getExpPotionButton() const { return m_top.expButton; }

    // How close the hero gets before it attacks, and where it stops when closing in.
    static constexpr float kReach = 100.0f;
    static constexpr float kCloseIn = 90.0f;

protected:
    // The boss row's background, or the endless stage's by its map (every hundredth stage its
    // boss's picture).
    virtual std::string backgroundFile() const;
    // The picture behind the fight on the ground layer: two tiles of the background that scroll
    // by as the hero runs.
    virtual void setBackdrop();
    bool isEndless() const { return row().endless; }
    // A control the player used by hand: potion k after a drink, skill slot k after every
    // touch-down, the auto button after every release (the endless stage's markers go then).
    enum class Control { Potion, Skill, Auto };
    virtual void controlUsed(Control which, int k) { (void)which, (void)k; }
    // The endless stage's first runs teach their controls instead of playing the entrance: true
    // when this run does.
    virtual bool beginTutorial() { return false; }
    // A hero swept by the dead-unit sweep counts as dead.
    bool heroDying() const { return !m_pHero || m_pHero->isDie(); }
    // The clear test's shared half: once the hero stands and no monster is left, the checks, the
    // drive and the automatic potions and skills stop, shots and skills end and the outcome is a
    // clear (logged as `logLine`); false while the fight goes on. Each scene then times its own
    // result.
    bool settleClear(const char* logLine);
    // The boss (the kingdom battle's first wave) is in: the back key is free from now on.
    void freeBackKey();

    bool m_bPause = false;
    bool m_bFightRunning = false;
    bool m_bStarted = false;
    bool m_bDriving = false;
    int m_nOutcome = 0;
    // The world layer's scale once its opening zoom has ended (1 for a fight without one).
    float m_fWorldZoom = 1.0f;
    int m_nFallChecks = 0;
    float m_fBgWidth = 0;
    eng::Node* m_pBattleLayer = nullptr;
    eng::Node* m_pBgLayer = nullptr;
    eng::Node* m_pBgLayer2 = nullptr;
    eng::Node* m_pUnitLayer = nullptr;
    eng::Node* m_pEffectLayer = nullptr;
    eng::Node* m_pUiLayer = nullptr;
    // Slides the unit and effect layers so the fight stays on the window.
    C_FIELD_CAMERA m_camera;
    // Weak: the registry removes and frees units (a dead hero or pet, a later fight's set-up)
    // while the scene still reads them every frame.
    C_UNIT_HANDLE m_pHero;
    std::array<C_UNIT_HANDLE, 5> m_pPets;
    int m_nPetIndex[5] = {};
    C_UNIT_HANDLE m_pBoss;
    // Weak: `popup_close` (or any close of the stack) can free either box while the fight runs on.
    eng::WeakHandle<Custom_Pop> m_pPausePopup;
    eng::WeakHandle<Custom_Pop> m_pResultPopup;

    // The home road's parts: the popup closed and the teardown; the pop back to the hub.
    void leaveFight(Custom_Pop* popup);
    void leaveToHub();
    void homeRoad(Custom_Pop* popup);
    // Gold and diamonds stored, the save written and read back.
    static void storeAndReread();
    // The popup pointers forget a popup that closes.
    void forgetPopup(Custom_Pop* popup);
    void retry(Custom_Pop* popup);
    void bonus(Custom_Pop* popup);
    // The bonus a gold ticket pays at once on the way home; whether the ad's reward is marked as
    // the fight's (the store's own ad reward of that type otherwise).
    virtual void payTicketBonus();
    virtual bool marksAdBonus() const { return true; }
    // Every paused cool-down sweep stops with the scene and goes on with it.
    void pauseSweeps(bool pause);
    // The same toast box the fights use for short messages: 200 x 40 in the middle, 3 s.
    void toast(const std::string& key, float delay);
    // The pause, resume and the defeat switch off the touch of the pause button and the bars.
    void endTouches();

    // Swing gauge.
    eng::LayerColor* m_pSwingOverlay = nullptr;
    float m_fSwingGauge = 0, m_fSwingGaugeMax = 1.0f, m_fSwingStep = 0.05f, m_fSwingTime = 3.0f;
    bool m_bSwingSignalA = false, m_bSwingSignalB = false;
    eng::Sprite* m_pSwingMarker = nullptr;
    eng::Sprite* m_pSwingEffect = nullptr;
    eng::ProgressTimer* m_pSwingBar = nullptr;
    eng::Label* m_pSwingRateLabel = nullptr;
    eng::Label* m_pSwingAtkLabel = nullptr;

    // Skills and potions.
    std::array<int, 3> m_nSkillId{};
    bool m_bHasHealSkill = false;
    int m_nHealSkillSlot = 0;
    std::array<C_Button*, 3> m_pSkillButton{};
    std::array<eng::Sprite*, 3> m_pSkillBack{};
    std::array<eng::Sprite*, 3> m_pSkillLock{};
    std::array<eng::ProgressTimer*, 3> m_pSkillCoolTimer{};
    std::array<eng::Label*, 3> m_pSkillCoolLabel{};
    std::array<bool, 3> m_bSkillCooling{};
    std::array<float, 3> m_fSkillCoolLeft{};
    int m_nSkillUseCount = 0;
    C_POTION_BAR m_potions;
    float m_fAutoSkillTimer = 0;
    int m_nWaveNum = 0;

    // Top bar: the shared bar's parts as it built them, and the boosts' seconds left.
    C_MAIN_TOP_BAR::Parts m_top;
    int m_nVipTimeLeft = 0;
    int m_nExpTimeLeft = 0;
    eng::Label* m_pWaveLabel = nullptr;
    // The captions and switches `setTopTitle` lays on the field (the boss's number and title, the
    // endless map and stage, the raid's title and "BATTLE", the kingdom's and the endless stage's
    // speed and restart switches), for `drawHudUnderFighters`.
    std::vector<eng::Node*> m_fieldCaptions;

    // Ability panel: the stat rows, the HP and MP gauges and the auto button.
    C_ABILITY_PANEL m_panel;

    // Reward show.
    eng::LayerColor* m_pDimLayer = nullptr;
    virtual void showResult(bool cleared);
    // Stops the fight where it stands and opens the empty result popup wired to popCallback_Ok;
    // null when the popup cannot be made.
    PopupBattle* openResultBox();
    void banner(const char* frame);
    bool m_bLeaving = false;
    // Taken at entry, freed once the boss came in.
    C_BACK_KEY_HOLD m_backKey;
    // A retry or the next fight was built before this one leaves: it keeps the speed it set.
    bool m_bHandedOn = false;
    // The endless stage: the burn-in overlay it opened, and its freeze (no way back but the pause).
    // Weak: the overlay closes itself after three touches, and a closed one must read empty.
    eng::WeakHandle<Custom_Pop> m_pBurnInPopup;
    bool m_bFrozen = false;
};
