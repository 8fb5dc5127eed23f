#pragma once
// The walkable town street and its battle, built into a host layer: the town lobby scene
// (LOBBY_SCENE) carries one from its start, and the hub (LOBBY_SCENE_01) builds one for its town
// mode. It holds the layer stack with the parallax street, the lobby heroes, pet, townsfolk and
// animals, the joystick and the action and interaction buttons, the walking, jumping, dashing
// and camera steps, the interaction with the townsfolk, and the town battle: four rooms of
// 960 px right of the street whose summon groups come out while at most three monsters live,
// gates, a boss every fifth stage, the clear and failure tests and the records of a clear.
// Every tick runs on the host's scheduler, so pausing the host pauses the field.
//
// One class in several sources: C_TOWN_FIELD.cpp (layers, scenery, units, start), _Controls
// (stick, buttons, jumps, dash, camera, interaction), _Battle (rooms, summons, boss, clear,
// failure, records, teardown).
#include <array>
#include <functional>
#include <string>

#include "battle/units/C_UNIT_HANDLE.h"
#include "engine/core/Scene.h"

class C_Button;
class C_UNIT;
namespace eng {
class Label;
class LayerColor;
class ParallaxNode;
class SkeletonNode;
class Sprite;
}  // namespace eng
namespace rivet1 {
class Joystick1;
}

class C_TOWN_FIELD {
public:
    static constexpr float kRoomWidth = 1920;      // the stretch the walking limits grow by
    static constexpr float kTownWidth = 1860;      // the street's right walking limit
    static constexpr float kBattleRoomWidth = 960; // a battle room
    static constexpr float kRecentreStreet = 1840; // the fixed street length of the re-centring
    static constexpr float kParkedY = -300;        // the control layer below the screen
    static constexpr float kGroundY = 120;
    static constexpr int kNpcCount = 13;
    static constexpr int kMaxGroupSize = 10;
    static constexpr double kBattleEnergy = 10;    // what a restart or next stage asks for

    // How the hub's copy of the field differs from the town scene's.
    struct Variant {
        bool roomMachineEveryFrame = true;  // the hub steps its room machine every 0.1 s
        bool raidFromNpc12 = false;         // the hub's townsperson 12 opens the raid screen
        bool captionStaysShown = false;     // the hub keeps the interaction caption shown
        bool heroKeepsBattleSpeed = false;  // unused by both today
    };

    // What the host does when the battle ends (after the field's own steps).
    struct Hooks {
        std::function<void()> clear;   // 1.5 s after the clear test passed
        std::function<void()> failed;  // 1 s after the hero died
        std::function<void()> bossBanner;
    };

    C_TOWN_FIELD(eng::Layer* host, const Variant& variant, const Hooks& hooks);

    // --- Building, in the town's order: setBG, (host menus), setHero, setSkill, setInAnimation,
    // initJoystick. build() runs them all for a host without menus of its own.
    void build();
    void setBG();
    void setHero();
    void setSkill();
    void setInAnimation();
    void initJoystick();
    void setSpinePet();
    // The town's name over the main-scene layer: it fades in after 1.5 s and is gone after 5 s.
    void setTownEnterEffect();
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
    void onInteractionButton();
    // The screen a townsperson's interaction opens (-1: none).
    int interactionPopup(int npc) const;
    void setLayerPosition();
    void resetJoystickPos();
    void setJoysticAnimation();
    void setJoystickEnable();
    // Moves the parallax node, the character layer and the front layer together.
    void moveCamera(float dx);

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
    // Writes the clear records: time, best combo, stars and the latest stage.
    void recordClear();
    void gameOver();
    bool isBattleRunning() const { return m_bBattle; }
    // 1 + a clear under 120 s + a best combo above 29.
    static int starsFor(float playTime, int bestCombo);
    // The key of the boss banner's text for a map and stage.
    static std::string bossTextKey(int map, int stage);
    // Map and stage x position where a room's summons stand: 20 x offset + room x 960 - 930.
    static float summonX(int offset, int room) { return static_cast<float>(offset * 20 + room * 960 - 930); }
    // The wave bar's share for a room on a normal or a boss stage.
    static float waveBarPercent(int room, bool bossStage);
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
    eng::LayerColor* getUILayer() const { return m_pUILayer; }
    eng::ParallaxNode* getParallaxNode() const { return m_pParallax; }
    rivet1::Joystick1* getJoystick() const { return m_pJoystick; }
    C_Button* getInteractionButton() const { return m_pInteractBtn; }
    eng::Label* getInteractionCaption() const { return m_pInteractCaption; }
    C_Button* getAttackButton() const { return m_pAttackBtn; }
    C_Button* getJumpButton() const { return m_pJumpBtn; }
    C_Button* getDashButton() const { return m_pDashBtn; }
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
    // Ends a running dash (the attack and the skill casts do it first).
    void endDash();
    void startCameraDip();
    C_Button* makeButton(const char* frame, const eng::Vec2& at, const char* name);
    void showInteraction(int npc);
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
    eng::LayerColor* m_pUILayer = nullptr;
    eng::Layer* m_pControlLayer = nullptr;
    eng::SkeletonNode* m_pBattleArrow = nullptr;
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
    eng::Label* m_pJumpLabel = nullptr;
    eng::Label* m_pDashLabel = nullptr;
    bool m_bIdleSet = false, m_bRunLeft = false, m_bRunRight = false;
    bool m_bJumpLock = false, m_bJump2Lock = false, m_bDashLock = false;
    float m_fJumpLockTime = 1.0f, m_fDashLockTime = 1.0f;
    float m_fJumpTimer = 1.0f, m_fJump2Timer = 1.0f;
    float m_fDashTime = 0.3f;
    int m_nInteractNpc = 0;
    float m_fRecentreTimer = 3.0f;

    // Battle.
    bool m_bBattle = false;
    int m_nRoomIndex = 0;
    int m_nRoomsEntered = 1;
    int m_nRoomsOpened = 1;
    bool m_bWaveRunning = false;
    std::array<int, 5> m_nSummonsLeft{0, 2, 2, 2, 2};
    std::array<bool, 4> m_bGateOpened{};
    float m_fPlayTime = 0;
    float m_fWaveBar = 0;
    std::string m_strStageTable;
};
