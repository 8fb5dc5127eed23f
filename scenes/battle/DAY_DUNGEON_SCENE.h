#pragma once
// The day dungeon's battle: one room against the week dragon of the chosen dungeon and
// difficulty under the stage's 300-s limit, three battle cards one after another with a 30-s
// cool-down between them, and its own records (the shortest clear time and the best combo of
// each dungeon and difficulty). No waves, gates, gimmicks, star missions or revive. The
// day-dungeon list pushes it over the hub; it ends as a stage does, with its own clear result.
//
// It is the stage scene with the differences below; everything else is TEST_SCENE's.
#include <array>

#include "battle/effects/C_GOODS.h"
#include "engine/core/Ref.h"
#include "scenes/battle/TEST_SCENE.h"

class DAY_DUNGEON_SCENE : public TEST_SCENE {
public:
    static constexpr float kCardCoolSeconds = 30;
    static constexpr float kDragonX = 830;
    static constexpr int kDragonUnit = 3;    // its row of "monster_list_weekdungeon"
    static constexpr float kControlsParkedY = -350;

    DAY_DUNGEON_SCENE();
    // A new engine scene holding the battle of the selected day dungeon.
    static eng::Scene* scene();
    bool init() override;

    // Four columns of the dungeon's pictures, one decorative figure, the background emitters,
    // the three card pickups (two of them out of reach) and the hidden card cool-down gauge.
    void setBG() override;
    // The day dungeon has no entry banner.
    void setEnterEffect() override {}
    // The boss battle in one room instead of the room machine: the first run starts the show.
    void update2(float dt) override;
    // The map slides to the dragon's side (the room and the gates stay as they are).
    void setWaveNextBgMove(int room) override;
    // The stage's show with the dungeon's name, and the map back at its start afterwards.
    void setWaveBossText() override;
    // The week dragon at x 830, the frame loop, stick, checks and pause button back.
    void setWaveBoss(float dt) override;
    void setClearPop() override;
    // The dungeon's records (shortest time, best combo, this run's) and its clear result.
    void setClearPop1() override;
    // No revive: the defeat popup at once.
    void setFailedPop2() override;
    // The end of a card cool-down: the gauge hides and card `index` lies where the first lay.
    void openCard(int index);

    int getDungeon() const { return m_nDungeon; }
    int getDifficulty() const { return m_nDifficulty; }
    C_GOODS* getCardPickup(int i) const { return m_pCardPickup[static_cast<size_t>(i)].get(); }
    eng::Sprite* getCardCoolFrame() const { return m_pCardCoolFrame; }
    eng::ProgressTimer* getCardCoolGauge() const { return m_pCardCoolGauge; }

protected:
    eng::Scene* freshScene() const override { return scene(); }
    // The week-dungeon group of the skeleton cache instead of the stage type's monsters.
    void loadBattleSkeletons() override;
    void releaseBattleSkeletons() override;
    int gamePosition() const override { return 3; }
    // The dungeon and difficulty of the store; no stage table and no waves.
    void readStageTable() override;
    // The dungeon's pictures stay in the caches.
    void releaseMapTextures() override {}
    // The first and second choice start the cool-down of the next card.
    void onCardsChosen(int count) override;
    std::string bossNameText() const override;
    // The clear leaves the controls where they are (the zoom parks them a second later).
    void holdControlsForClear() override;
    // The run's dropped items go to the inventory unless the clear moved them already.
    void keepRunDrops() override;

private:
    int m_nDungeon = 0;
    int m_nDifficulty = 0;
    // Collected or removed pickups read as none.
    std::array<eng::WeakHandle<C_GOODS>, 3> m_pCardPickup;
    eng::Sprite* m_pCardCoolFrame = nullptr;
    eng::ProgressTimer* m_pCardCoolGauge = nullptr;
    bool m_bDropsStored = false;
};
