#pragma once
// The walkable town street and its battle, built into a host layer: the town lobby scene
// (LOBBY_SCENE) carries one from its start, and the hub (LOBBY_SCENE_01) builds one for its town
// mode. It holds the layer stack with the parallax street, the lobby heroes, pet, townsfolk and
// animals, the joystick and the action and interaction buttons, the walking, jumping, dashing
// and camera steps, the interaction with the townsfolk, and the town battle: four rooms of
// 960 px right of the street whose summon groups come out while at most three monsters live,
// gates, a boss every fifth stage, the clear and failure tests and the records of a clear.
// Every tick runs on the host's scheduler, so pausing the host pauses the field; only the camera's
// last word each frame (C_TOWN_CAMERA::keep) runs on a node of the camera's own, after the host's
// ticks.
//
// One class in several sources: C_TOWN_FIELD.cpp (layers, scenery, units, start), _Controls
// (stick, buttons, jumps, dash, the walk's stretch, interaction), _Battle (rooms, summons, boss,
// clear, failure, records, teardown).
#include <array>
#include <functional>
#include <string>

#include "battle/units/C_UNIT_HANDLE.h"
#include "battle/units/lobby/C_LOBBY_TOWN_RULES.h"
#include "engine/core/Scene.h"
#include "scenes/battle/C_POTION_BAR.h"
#include "scenes/battle/C_ROOM_WAY.h"
#include "scenes/battle/C_SKILL_SLOTS.h"
#include "scenes/town/C_TOWN_CAMERA.h"

class C_Button;
class C_UNIT;
namespace eng {
class Label;
class LayerColor;
class ParallaxNode;
class ProgressTimer;
class SkeletonNode;
class Sprite;
}  // namespace eng
namespace rivet1 {
class Joystick1;
}

class C_TOWN_FIELD {
public:
    static constexpr float kParkedY = -300;        // the control layer below the screen
    static constexpr float kGroundY = 120;
    static constexpr int kNpcCount = 13;
    static constexpr int kMaxGroupSize = 10;
    static constexpr double kBattleEnergy = 10;    // what a restart or next stage asks for

    // How the hub's copy of the field differs from the town scene's.
    struct Variant {
        bool roomMachineEveryFrame = true;       // the hub steps its room machine every 0.1 s
        bool raidFromNpc12 = false;              // the hub's townsperson 12 opens the raid screen
        bool captionStaysShown = false;          // the hub keeps the interaction caption shown
        bool heroKeepsBattleSpeed = false;       // unused by both today
        // The walkable town re-centres the camera on the hero every 3 s and on a change of hero;
        // the hub's mode never does (its camera stays where its pans and the walk put it).
        bool recentresCamera = true;
    };

    // What the host does when the battle ends (after the field's own steps).
    struct Hooks {
        std::function<void()> clear;   // 1.5 s after the clear test passed
        std::function<void()> failed;  // 1 s after the hero died
        std::function<void()> bossBanner;
        std::function<void()> skillsChanged;  // the quick bar changed: the host redraws its profile
        std::function<void()> battleFlag;     // a stage battle began: the host's attendance and energy asks
    };

    C_TOWN_FIELD(eng::Layer* host, const Variant& variant, const Hooks& hooks);

    // --- Building, in the town's order: setBG, (host menus), setHero, setSkill, setInAnimation,
    // initJoystick. build() runs them all for a host without menus of its own.
    void build();
    void setBG();
    // Gives the skill registries the street's world layer to shake again (a battle pushed over
    // the host took them to its own).
    void resetLayer();
    void setHero();
    void setSkill();
    void setInAnimation();
    void initJoystick();
    void setSpinePet();
    // The town's name over the main-scene layer: it fades in after 1.5 s and is gone after 5 s.
    void setTownEnterEffect();
    // The background drifts: the farthest picture crosses the sky once and goes; the fog layer
    // sways 50 units and back, again and again (9.5 s a cycle). A battle's start starts them.
    void setFogAnimation1();
    void setFogAnimation2();
    eng::Sprite* getFarthest(int k) const { return m_pFarthest[static_cast<size_t>(k)]; }
    eng::Layer* getFogLayer() const { return m_pFogLayer; }
    // The field's ticks: stick, per-frame update, dead-unit sweep of a battle.
    void gameStart();
    bool isStarted() const { return m_bStarted; }

    // --- Per frame and the controls.
    void update1(float dt);
    void updateJoystick(float dt);
    void updateJump(float dt);
    void updateJump2(float dt);
    void updateCheckJumpEnd(float dt);
    void updateDash(float dt);
    void onJumpButton(bool countQuest = true);
    void onDashButton(bool countQuest = true);
    void onAttackButton(bool countQuest = true);
    void onParryButton();
    // --- The four skill slots by the action buttons (their rules are the stage's).
    void resetSkill();
    void setSkillUnlockCheck();
    // Casts slot 0..3 and starts its cool-down; the button's own press first checks the hero's pose.
    void skillBtn(int slot);
    void onSkillButton(int slot);
    void progressOver(int n, eng::Node* sweep);
    // One automatic step over slots 1 to 3 (nothing schedules it in the town).
    void autoSkill(float dt);
    // The invisible test areas on the skill layer, and their cast without the cool-down display.
    void setSkillTest();
    void skillTestBtn(int slot);
    // Every label shows its time with one decimal.
    void refreshLabels();
    void onInteractionButton();
    // The screen a townsperson's interaction opens (-1: none).
    int interactionPopup(int npc) const;
    void setLayerPosition();
    void resetJoystickPos();
    void setJoysticAnimation();
    void setJoystickEnable();
    // The parallax node, the character layer and the front layer, moved together, and the walk's
    // stretch they keep to.
    C_TOWN_CAMERA& camera() { return m_camera; }
    const C_TOWN_CAMERA& camera() const { return m_camera; }

    // --- The battle.
    // Stores map and stage and schedules the room machine; an error text when it cannot start.
    std::string startBattle(int map, int stage);
    void update2(float dt);
    void setWave1(float dt);
    void checkMonCount(float dt);
    void setSummon(int room);
    void checkClear(float dt);
    void checkFailed(float dt);
    void setUnSchedule();
    void setWaveClearBgMove(int room);
    void setWaveNextBgMove();
    void setWaveBossText();
    void setWaveBoss(float dt);
    // The battle drinks its potions by itself: one pass every kAutoPotionInterval from the
    // battle's start, HP and MP under 0.8 of their maximum less the potion's value, each buff
    // potion while its buff is off; it stops once every count is spent, at a failure and at the
    // teardown. The counts are the battle's copy of the store's, read when the field is made.
    static constexpr float kAutoPotionInterval = 0.05f;
    void autoPotion(float dt);
    // The potion sparkle on a potion button (the town draws no potion bar, so it has none).
    void setPotionParticle(C_Button* button, int index);
    const C_POTION_BAR& getPotions() const { return m_potions; }
    C_POTION_BAR& potions() { return m_potions; }
    bool isAutoPotionRunning() const { return isScheduled("autoPotion"); }
    // 4 s into the boss banner: the parry control shows, with its toast and glow.
    void setParringBtnOn();
    static constexpr const char* kParryToast = "보스전 패링 사용가능";
    // Writes the clear records: time, best combo, stars and the latest stage.
    void recordClear();
    void gameOver();
    bool isBattleRunning() const { return m_bBattle; }
    // 1 + a clear under 120 s + a best combo above 29.
    static int starsFor(float playTime, int bestCombo);
    // The key of the boss banner's text for a map and stage.
    static std::string bossTextKey(int map, int stage);
    // Where a room's summon of this offset (0..44) comes: its room's band (20 x offset + room x
    // 960 - 930) spread over the stretch of it the window shows once the street's pans end, so
    // the group comes in sight and on the near side of the room's gate; over the band's end
    // nearest the window when the window shows less of it than a group needs.
    float summonX(int offset, int room) const;
    // Where the street's sets end: a window past the farthest a battle lets the hero walk (the
    // last room's end), so the camera never shows beyond them.
    float streetEnd() const;
    // The x the hero passes to go on from battle room 1..3 into the next.
    static float gateX(int room);
    // Where the navigation bar stands: under the top bar's boxes and the quick bar, over the street.
    eng::Vec2 wayBarPlace() const { return {m_winSize.width / 2, m_winSize.height - 70}; }
    const C_ROOM_WAY& way() const { return m_way; }
    // The number of rows of a town map table ("thorn_wick_map_%02d"), 0 for an unknown map.
    static int mapRows(int map);

    // --- Read-outs for the host, the harness and tests.
    eng::Layer* getWorldLayer() const { return m_pWorldLayer; }
    eng::Layer* getCharacterLayer() const { return m_pCharacterLayer; }
    eng::Layer* getFrontLayer() const { return m_pFrontLayer; }
    eng::Layer* getTownLayer() const { return m_pTownLayer; }
    eng::Layer* getFarLayer() const { return m_pFarLayer; }
    eng::Layer* getMiddleLayer() const { return m_pMiddleLayer; }
    eng::Layer* getBackdropLayer() const { return m_pBackdropLayer; }
    eng::Layer* getControlLayer() const { return m_pControlLayer; }
    eng::Layer* getSkillLayer() const { return m_pSkillLayer; }
    eng::Layer* getUILayer() const { return m_pUILayer; }
    eng::ParallaxNode* getParallaxNode() const { return m_pParallax; }
    rivet1::Joystick1* getJoystick() const { return m_pJoystick; }
    C_Button* getInteractionButton() const { return m_pInteractBtn; }
    eng::Label* getInteractionCaption() const { return m_pInteractCaption; }
    C_Button* getAttackButton() const { return m_pAttackBtn; }
    C_Button* getJumpButton() const { return m_pJumpBtn; }
    C_Button* getDashButton() const { return m_pDashBtn; }
    C_Button* getSkillButton(int k) const { return m_pSkillBtn[static_cast<size_t>(k)]; }
    eng::Sprite* getSkillIcon(int k) const { return m_pSkillIcon[static_cast<size_t>(k)]; }
    eng::Label* getSkillLabel(int k) const { return m_pSkillLabel[static_cast<size_t>(k)]; }
    eng::ProgressTimer* getSkillSweep(int k) const { return m_pSkillSweep[static_cast<size_t>(k)]; }
    C_Button* getSkillTestButton(int k) const { return m_pTestSkillBtn[static_cast<size_t>(k)]; }
    int getSkillId(int k) const { return m_nSkillId[static_cast<size_t>(k)]; }
    int getSkillCount() const { return m_nSkillCount; }
    bool isSkillCooling(int k) const { return m_bSkillCooling[static_cast<size_t>(k)]; }
    float getSkillCoolTime(int k) const { return m_fSkillCool[static_cast<size_t>(k)]; }
    float getAutoSkillTimer() const { return m_fAutoSkillTimer; }
    const std::string& getSkillIconFormat() const { return m_strSkillIcon; }
    C_UNIT* getHero() const;
    C_UNIT* getLobbyHero(int k) const { return m_pHeroes[static_cast<size_t>(k)].get(); }
    C_UNIT* getPet() const { return m_pPet.get(); }
    C_UNIT* getNpc(int n) const { return n >= 1 && n <= kNpcCount ? m_pNpcs[static_cast<size_t>(n - 1)].get() : nullptr; }
    C_UNIT* getBoss() const { return m_pBoss.get(); }
    int getInteractNpc() const { return m_nInteractNpc; }
    int getRoomIndex() const { return m_nRoomIndex; }
    int getRoomsEntered() const { return m_nRoomsEntered; }
    int getRoomsOpened() const { return m_nRoomsOpened; }
    int getSummonsLeft(int room) const { return m_nSummonsLeft[static_cast<size_t>(room)]; }
    bool isGateOpened(int room) const { return m_bGateOpened[static_cast<size_t>(room)]; }
    float getPlayTime() const { return m_fPlayTime; }
    void addPlayTime(float dt) { m_fPlayTime += dt; }
    float getWaveBar() const { return m_fWaveBar; }
    bool isJumpLocked() const { return m_bJumpLock; }
    bool isJump2Locked() const { return m_bJump2Lock; }
    bool isDashLocked() const { return m_bDashLock; }
    float getJumpLockTime() const { return m_fJumpLockTime; }
    float getDashLockTime() const { return m_fDashLockTime; }
    float getDashTime() const { return m_fDashTime; }
    bool isIdleSet() const { return m_bIdleSet; }
    bool isRunLeft() const { return m_bRunLeft; }
    bool isRunRight() const { return m_bRunRight; }
    float getRecentreTimer() const { return m_fRecentreTimer; }
    void setRecentreTimer(float t) { m_fRecentreTimer = t; }
    const std::string& getStageTable() const { return m_strStageTable; }
    int getNpcCountBuilt() const;
    const Variant& variant() const { return m_variant; }
    eng::Size winSize() const { return m_winSize; }

private:
    void schedule(const char* key, std::function<void(float)> fn, float interval, float delay = 0);
    void unschedule(const char* key);
    bool isScheduled(const char* key) const;
    void setMoveFlags(bool idle, bool left, bool right);
    // The field x the walking scroll's "past the middle" test counts the window from: the walking
    // span's left end, or the window's own left edge where that stands left of it (a battle room
    // past the first: the span grows by sections, the rooms are half as wide).
    float scrollLeftEnd() const;
    // The field x the hero's box walks and dashes left to: the street's start, or in rooms 2 to 4
    // the gate it came through; the window's left edge stops there too when the walk scrolls it.
    float walkLeftEnd() const;
    // The field x its box walks and dashes right to: the street's end, or in a battle the gate
    // of its room while that stands closed, the next closed one once it opens, the last room's end
    // once all have; the window's right edge stops there too when the walk scrolls it.
    float walkRightEnd() const;
    // Ends a running dash (the attack and the skill casts do it first).
    void endDash();
    void startCameraDip();
    C_Button* makeButton(const char* frame, const eng::Vec2& at, const char* name);
    void showInteraction(int npc);
    C_SKILL_SLOTS::View slotView();
    std::string skillFrame(int slot) const;
    // Slot buttons refuse while the hero is in the air, parrying or jump-attacking.
    bool heroPosedForSkill() const;
    void addDecoration(int object, eng::Node* layer, const eng::Vec2& at, float scale, int z, float timeScale = 1,
                       int opacity = 255);
    void addBuilding(const char* path, const eng::Vec2& at, float scale, int z, bool noDebug = false);
    void addParticles(eng::Node* layer, float scale);

    eng::Layer* m_pHost;
    Variant m_variant;
    Hooks m_hooks;
    eng::Size m_winSize;
    bool m_bStarted = false;

    // Layers.
    eng::Layer* m_pBackdropLayer = nullptr;
    eng::Layer* m_pFogLayer = nullptr;
    eng::Layer* m_pFarLayer = nullptr;
    eng::Layer* m_pMiddleLayer = nullptr;
    eng::Layer* m_pTownLayer = nullptr;
    eng::Layer* m_pFrontLayer = nullptr;
    eng::Layer* m_pCharacterLayer = nullptr;
    eng::Layer* m_pSpareLayer = nullptr;
    eng::Layer* m_pWorldLayer = nullptr;
    eng::Layer* m_pSkillLayer = nullptr;
    eng::ParallaxNode* m_pParallax = nullptr;
    // Fades its banners and arrow with the intro; it draws no fill of its own over the street.
    eng::Layer* m_pUILayer = nullptr;
    eng::Layer* m_pControlLayer = nullptr;
    // The navigation bar (made with each battle) and the gate arrow.
    C_ROOM_WAY m_way;
    std::array<eng::Sprite*, 2> m_pFarthest{};

    // Units.
    std::array<C_UNIT_HANDLE, 2> m_pHeroes;
    C_UNIT_HANDLE m_pPet;
    std::array<C_UNIT_HANDLE, kNpcCount> m_pNpcs;
    C_UNIT_HANDLE m_pBoss;

    // Controls.
    rivet1::Joystick1* m_pJoystick = nullptr;
    C_Button* m_pAttackBtn = nullptr;
    C_Button* m_pJumpBtn = nullptr;
    C_Button* m_pDashBtn = nullptr;
    C_Button* m_pParryBtn = nullptr;
    C_Button* m_pInteractBtn = nullptr;
    eng::Sprite* m_pInteractIcon = nullptr;
    eng::Label* m_pInteractCaption = nullptr;
    eng::SkeletonNode* m_pInteractEffect = nullptr;
    eng::SkeletonNode* m_pDashEffect = nullptr;
    eng::SkeletonNode* m_pParryEffect = nullptr;
    eng::Label* m_pJumpLabel = nullptr;
    eng::Label* m_pDashLabel = nullptr;
    bool m_bIdleSet = false, m_bRunLeft = false, m_bRunRight = false;
    bool m_bJumpLock = false, m_bJump2Lock = false, m_bDashLock = false;
    float m_fJumpLockTime = 1.0f, m_fDashLockTime = 1.0f;
    float m_fJumpTimer = 1.0f, m_fJump2Timer = 1.0f;
    float m_fDashTime = 0.3f;
    int m_nInteractNpc = 0;
    float m_fRecentreTimer = 3.0f;
    C_TOWN_CAMERA m_camera;

    // Skill slots.
    std::string m_strSkillIcon;
    std::array<int, 4> m_nSkillId{};
    int m_nSkillCount = 0;
    std::array<C_Button*, 4> m_pSkillBtn{};
    std::array<eng::Sprite*, 4> m_pSkillIcon{};
    std::array<eng::ProgressTimer*, 4> m_pSkillSweep{};
    std::array<eng::Label*, 4> m_pSkillLabel{};
    std::array<bool, 4> m_bSkillCooling{};
    std::array<float, 4> m_fSkillCool{};
    std::array<C_Button*, 4> m_pTestSkillBtn{};
    float m_fAutoSkillTimer = 0;

    // Battle.
    bool m_bBattle = false;
    int m_nRoomIndex = 0;
    int m_nRoomsEntered = 1;
    int m_nRoomsOpened = 1;
    bool m_bWaveRunning = false;
    std::array<int, 5> m_nSummonsLeft{0, 2, 2, 2, 2};
    std::array<bool, 4> m_bGateOpened{};
    C_POTION_BAR m_potions;
    float m_fPlayTime = 0;
    float m_fWaveBar = 0;
    std::string m_strStageTable;
};
