#pragma once
// The three arenas (ranked, endless, mirror): the player's hero and pets fight by themselves
// against a stored copy of another player, or against a copy of the player's own hero. One frame
// for the three; each arena gives its row (opponent record, unit types, reports, texts). The frame
// shows the VS introduction, places the fighters off both edges, starts the fight 1.6 s in,
// checks from 2.5 s on every 0.5 s whether one side is beaten, reports a win to the game server,
// shows the banner and the result box and goes back to the hub (the endless arena straight on to
// its next opponent when asked to).
#include <array>
#include <string>
#include <vector>

#include <json/json.h>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNIT_HANDLE.h"
#include "engine/core/Scene.h"
#include "scenes/battle/C_ABILITY_PANEL.h"
#include "scenes/battle/C_BATTLE_LAYER.h"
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
class C_SERVER_DATA_MANAGER;

class C_ARENA_SCENE : public C_BATTLE_LAYER, public C_LEAVABLE_SCENE {
public:
    // What differs from one arena to the next.
    struct Row {
        const char* name;          // the class name, also the layer's name
        const char* background;    // the arena picture
        int opponentType, petType, copyType;
        bool ranked;               // rank points in the introduction; the ranked copy
        bool mirror;               // the opponent is the player again: no record, own potions and pets
        bool endless;              // the auto-restart checkbox and the straight-on restart
        const char* title;         // text key of the title under the top bar (null: "1:1PVP")
        int entryMax;
        bool bannerInHigh, bannerOutHigh;  // the wave banner at UI height - 88 (true) or 152 + half
        void (C_SERVER_DATA_MANAGER::*report)(eng::Node*);
        void (C_SERVER_DATA_MANAGER::*standing)(eng::Node*);
        void (C_SERVER_DATA_MANAGER::*emptySlot)();  // null: the mirror keeps no slot
    };

    // The phases the dump shows.
    enum Phase { ENTRANCE, FIGHTING, WON, HERO_DYING, BEATEN, RESULT, LEFT };

    bool init() override;
    void onExit() override;
    virtual const Row& row() const = 0;
    // A fresh scene of the same arena (the restart).
    virtual eng::Scene* freshScene() const = 0;

    // --- Set-up
    void setBG();
    void setStart();
    void setHero();
    // The introduction shows the world at half its size, so the fighters' first points (past the
    // window's edges) stood on the black beside the picture with their names: one side's
    // fighters moved together by as much as their outermost figure, name or bar lies past the
    // picture's edge, so they come in from the picture's own edge.
    void bringOntoPicture(const std::vector<C_UNIT*>& side);
    void setInAnimation();
    // The fighters' field, as the automatic fights mark theirs: figures drawn small enough to end
    // under the top bar, health bars clear above the skill cells. Run once the bar and cells exist.
    void markField();
    // The HUD over the field (the top bar with its counts, the arena's three caption lines, the
    // skill cells, the auto caption) and the pictures behind it drawn under the fighters; run once
    // they all exist.
    void drawHudUnderFighters();
    // The display refresh of every drawn frame: gauges, their texts, skill buttons, cool labels.
    void draw(eng::DrawContext& ctx) override;

    // --- The fight
    void gameStart();
    void update1(float dt);
    // The projectiles once more (the mirror's old second schedule): the end checks unschedule it.
    void bulletUpdate(float dt);
    void update2(float);
    void setWaveBoss(float);
    void update3(float dt);
    void deleteDeadUnit(float);
    void setUnSchedule();
    void setBgPosition(float) {}
    void setBgMove(eng::Node* layer, float speed);
    void setWave1(float);
    void setWaveLabel(const std::string& text);
    void setWaveBossText();

    // --- Top bar, panel, skills and potions
    void setTopUI();
    void updateText(float);
    void setVipTimeCheck();
    void setExpTimeCheck();
    void onPauseButton();
    void onRestartCheck();
    void setHpMpBar();
    void setStat();
    void onAutoButton();
    void setSkill();
    void skillBtn(int slot);
    void autoSkill(float dt);
    void autoPvpSkill(float) {}
    void setSkillLock(bool lock);
    void setBtn();
    void autoPotion(float);
    void autoPvpPotion(float);

    // --- The end
    void checkClear(float);
    void checkFailed(float);
    void setClearPop();
    void setFailedPop();
    void setClearPop1();
    void setFailedPop2();
    // Any button of the result or pause box: leave for the hub.
    void popCallback_Ok(eng::Ref* sender);
    // The same way out with whatever box is open (`scene pop`, `fight end`).
    void leaveScene() override { leaveForHub(nullptr); }
    bool isLeavingScene() const override { return m_bLeaving; }
    void gameOver(eng::Ref*);
    void gotoNextStage();
    // The reward show: the battle's gold doubled and a diamond, flown to the bar (nothing of the
    // end calls it); it ends in the victory step.
    void getStageReward();
    void setClearParticle();
    void addGameReward();

    // --- Read by the dump and tests
    C_UNIT* getHero() const { return m_hero.get(); }
    C_UNIT* getOpponent() const { return m_opponent.get(); }
    C_UNIT* getPet(int i) const { return i >= 0 && i < 5 ? m_pets[static_cast<size_t>(i)].get() : nullptr; }
    C_UNIT* getOpponentPet(int i) const {
        return i >= 0 && i < 5 ? m_opponentPets[static_cast<size_t>(i)].get() : nullptr;
    }
    Phase getPhase() const { return m_ePhase; }
    static const char* phaseName(Phase p);
    bool isFightRunning() const { return m_bFightRunning; }
    bool isStarted() const { return m_bStarted; }
    int getAutoType() const;
    C_POTION_BAR& potions() { return m_potions; }
    const std::array<int, 6>& opponentPotions() const { return m_opponentCount; }
    const std::array<double, 6>& opponentEffects() const { return m_opponentEffect; }
    int getSkillId(int slot) const { return m_nSkillId[static_cast<size_t>(slot)]; }
    bool isSkillCooling(int slot) const { return m_bSkillCooling[static_cast<size_t>(slot)]; }
    float getSkillCoolLeft(int slot) const { return m_fSkillCoolLeft[static_cast<size_t>(slot)]; }
    bool isSkillLocked() const;
    C_Button* getSkillButton(int slot) const { return m_pSkillButton[static_cast<size_t>(slot)]; }
    eng::Sprite* getSkillBack(int slot) const { return m_pSkillBack[static_cast<size_t>(slot)]; }
    float getAutoSkillTimer() const { return m_fAutoSkillTimer; }
    void setAutoSkillTimer(float t) { m_fAutoSkillTimer = t; }
    int getVipTimeLeft() const { return m_nVipTimeLeft; }
    int getExpTimeLeft() const { return m_nExpTimeLeft; }
    void setVipTimeLeft(int s) { m_nVipTimeLeft = s; }
    void setExpTimeLeft(int s) { m_nExpTimeLeft = s; }
    const Json::Value& getCopy() const { return m_copy; }
    eng::Node* getBattleLayer() const { return m_pBattleLayer; }
    eng::Node* getUILayer() const { return m_pUiLayer; }
    eng::Node* getIntro() const { return m_pIntro; }
    eng::Node* getResultPopup() const { return m_pResultPopup.get(); }
    eng::Node* getPausePopup() const { return m_pPausePopup.get(); }
    eng::Label* getGoldLabel() const { return m_top.goldLabel; }
    eng::Label* getExpLabel() const { return m_top.expLabel; }
    eng::Label* getVipTimeLabel() const { return m_top.vipTimeLabel; }
    eng::Label* getEntryLabel() const { return m_pEntryLabel; }
    C_ABILITY_PANEL& panel() { return m_panel; }
    C_Button* getRestartCheck() const { return m_pRestartCheck; }
    C_Button* getVipButton() const { return m_top.vipButton; }
    eng::LayerColor* getResultOverlay() const { return m_pResultOverlay; }
    bool reportSent() const { return m_bReportSent; }
    float getFightClock() const { return m_fFightClock; }

    // The tables' ground line; the battle and skill layers draw it lowered onto the field.
    static constexpr float kGround = 260.0f;

protected:
    // A fighter the registry swept counts as gone: a gone hero as dying and dead.
    bool heroDying() const { return !m_hero || m_hero->isDie(); }
    bool heroDead() const { return !m_hero || m_hero->isDead(); }
    // The opponent's potion counts and effects at the start (the mirror's from the player's).
    void loadOpponentPotions();
    // The UI layer's timed box in the middle (200 x 40).
    void toast(const std::string& key, float seconds, float delay, int fontSize = 8);
    void banner(const char* frame);
    void showResult(bool won);
    // The ways out share the leaving steps: position, ping, the opponent slot, the music.
    void leaveSteps();
    // The boxes closed, the teardown, the pop back to the hub; `box` is the one that was tapped.
    void leaveForHub(Custom_Pop* box);
    void endTouches();

    Json::Value m_copy;  // the opponent's stored record (null in the mirror)
    Phase m_ePhase = ENTRANCE;
    bool m_bStarted = false;
    bool m_bFightRunning = false;
    bool m_bReportSent = false;
    bool m_bLeaving = false;
    float m_fFightClock = 0;  // seconds of update1 since the fight start
    int m_nWaveNum = 0;
    float m_fBgWidth = 0;

    eng::Node* m_pBgLayer = nullptr;
    eng::Node* m_pFrontLayer = nullptr;
    eng::Node* m_pBattleLayer = nullptr;
    eng::Node* m_pSkillLayer = nullptr;
    eng::Node* m_pWorldLayer = nullptr;
    eng::Node* m_pUiLayer = nullptr;
    eng::Sprite* m_pBgSprite = nullptr;
    eng::Node* m_pIntro = nullptr;

    C_UNIT_HANDLE m_hero, m_opponent;
    std::array<C_UNIT_HANDLE, 5> m_pets, m_opponentPets;
    std::array<int, 5> m_nPetIndex{};
    int m_nPetCount = 0;

    std::array<int, 6> m_opponentCount{};
    std::array<double, 6> m_opponentEffect{};
    C_POTION_BAR m_potions;

    // Skills.
    std::array<int, 3> m_nSkillId{};
    std::array<C_Button*, 3> m_pSkillButton{};
    std::array<eng::Sprite*, 3> m_pSkillBack{};
    std::array<eng::Sprite*, 3> m_pSkillLock{};
    std::array<eng::Label*, 3> m_pSkillCoolLabel{};
    std::array<bool, 3> m_bSkillCooling{};
    std::array<float, 3> m_fSkillCoolLeft{};
    float m_fAutoSkillTimer = 0;

    // Top bar: the shared bar's parts as it built them, and the boosts' seconds left.
    C_MAIN_TOP_BAR::Parts m_top;
    int m_nVipTimeLeft = 0, m_nExpTimeLeft = 0;
    eng::Label* m_pEntryLabel = nullptr;
    C_Button* m_pRestartCheck = nullptr;

    // Panel and gauges.
    C_ABILITY_PANEL m_panel;

    // The end.
    // Weak: `popup_close` can free either box while the arena stays.
    eng::WeakHandle<Custom_Pop> m_pResultPopup;
    eng::WeakHandle<Custom_Pop> m_pPausePopup;
    eng::LayerColor* m_pResultOverlay = nullptr;
};

// A new scene holding one new arena layer of class T; without the layer when its set-up fails.
template <class T>
eng::Scene* arenaScene() {
    eng::Scene* scene = eng::Scene::create();
    if (T* layer = eng::createWithInit<T>()) scene->addChild(layer);
    return scene;
}
