#pragma once
// The automatic fights (week boss, guild boss): the hero runs in with its pets and fights by
// itself. One frame for every such scene; each scene gives its own row (boss table, boss kind,
// store getters). The frame builds the layers, the background, the hero and the pets, plays the
// entrance, starts the fight at 1.6 s, brings the boss in at 2.9 s and checks once a second
// whether the fight is won or lost.
#include <string>

#include "battle/units/C_UNIT.h"
#include "engine/core/Scene.h"

class C_AUTO_BATTLE_SCENE : public eng::Layer {
public:
    // What differs from one automatic fight to the next.
    struct Row {
        const char* name;       // the layer's name
        const char* table;      // boss table; column 36 of row d + 10 n is the background
        int bossKind;           // monster type code of the boss
        float bossBoxWidth;     // the boss's hit box is this wide and 120 high
        const char* textKeys;   // the result popups' text keys: a format of one number
    };

    bool init() override;
    void onExit() override;

    // The boss number and difficulty of this scene's row in the store.
    virtual int bossNum() const = 0;
    virtual int bossDifficulty() const = 0;
    virtual const Row& row() const = 0;

    void setBG();
    void setHero(int);
    void setInAnimation();
    void gameStart();
    void update1(float dt);
    void update2(float);
    void setWaveBoss(float);
    void checkClear(float);
    void checkFailed(float);
    void deleteDeadUnit(float);
    void setUnSchedule();
    // The hero's own fighting: run in, face the monster ahead, attack it in reach or close in.
    void driveHero(float);

    // The results: the clear (banner at once, popup 2.5 s later) and the defeat (banner, popup
    // 1 s later), each after a save; the result popup (44) offers home (tag 1) and the bonus (4).
    virtual void setClearPop();
    void setClearPop1();
    void setFailedPop();
    void setFailedPop2();
    // The teardown of every way out: the schedules, the registries, the saves; the drops are
    // sold or kept before the file is written.
    virtual void gameOver(eng::Ref*);
    void autoSell();
    // Entries left for this boss, shown on the result popup; a practice run shows none.
    virtual int entriesLeft() const = 0;
    virtual bool isPractice() const { return false; }
    // Run once a result popup shows.
    virtual void resultShown() {}
    eng::Node* getResultPopup() const { return m_pResultPopup; }

    static constexpr int kHomeTag = 1;
    static constexpr int kBonusTag = 4;

    // Pause (the back key, the store's pause request 3): the scene's schedules and the skill
    // effects stop and the three-button pause popup (tag 2000) opens. The second back key, or
    // the popup's resume (tag 2), goes on; its home (tag 1) leaves for the hub; tag 0 does nothing.
    void setPausePopup();
    void pausePopupCheck(float);
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
    void resumeFight();
    // The popups' results (the popup carries the pressed button's tag).
    virtual void popCallback_Ok(eng::Ref* sender);
    // The way home from a fight: pop the scene back to the hub.
    virtual void goHome();
    eng::Node* getPausePopup() const;

    static constexpr int kPausePopupTag = 2000;
    static constexpr int kPauseRequest = 3;

    C_UNIT* getHero() const { return m_pHero; }
    C_UNIT* getPet(int i) const { return i >= 0 && i < 5 ? m_pPets[i] : nullptr; }
    C_UNIT* getBossUnit() const { return m_pBoss; }
    bool isFightRunning() const { return m_bFightRunning; }
    bool isStarted() const { return m_bStarted; }
    bool isPaused() const { return m_bPause; }
    // 0 while the fight runs, 1 cleared, 2 lost.
    int getOutcome() const { return m_nOutcome; }
    bool isDriving() const { return m_bDriving; }
    eng::Node* getUnitLayer() const { return m_pUnitLayer; }
    eng::Node* getUILayer() const { return m_pUiLayer; }

    // How close the hero gets before it attacks, and where it stops when closing in.
    static constexpr float kReach = 100.0f;
    static constexpr float kCloseIn = 90.0f;

protected:
    std::string backgroundFile() const;
    // A hero swept by the dead-unit sweep counts as dead.
    bool heroDying() const { return !m_pHero || m_pHero->isDie(); }

    bool m_bPause = false;
    bool m_bFightRunning = false;
    bool m_bStarted = false;
    bool m_bDriving = false;
    int m_nOutcome = 0;
    int m_nFallChecks = 0;
    float m_fBgWidth = 0;
    eng::Node* m_pBattleLayer = nullptr;
    eng::Node* m_pBgLayer = nullptr;
    eng::Node* m_pBgLayer2 = nullptr;
    eng::Node* m_pUnitLayer = nullptr;
    eng::Node* m_pEffectLayer = nullptr;
    eng::Node* m_pUiLayer = nullptr;
    C_UNIT* m_pHero = nullptr;
    C_UNIT* m_pPets[5] = {};
    int m_nPetIndex[5] = {};
    C_UNIT* m_pBoss = nullptr;
    eng::Node* m_pPausePopup = nullptr;
    eng::Node* m_pResultPopup = nullptr;
    void showResult(bool cleared);
    void banner(const char* frame);
    bool m_bLeaving = false;
};
