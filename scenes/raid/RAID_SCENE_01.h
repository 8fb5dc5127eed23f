#pragma once
// The second joystick raid: the raid map's four rooms of stage-monster waves from the selected
// map's table, each behind a spear gate that lifts once its room is empty, a progress bar across
// the top, and a final monster in the last room or, on every fifth stage, the stage boss after
// its entrance. Nothing in the game opens it; `scene push RAID_SCENE_01 STAGE` does.
//
// It is the joystick raid with the stage scene's room machine in place of the boss loop, and the
// differences below; its endings are RAID_SCENE_TEST's.
#include <string>

#include "scenes/raid/RAID_SCENE_TEST.h"

class RAID_SCENE_01 : public RAID_SCENE_TEST {
public:
    static constexpr int kGroups = 5;
    static constexpr int kPoolSize = 10;   // offsets drawn per group; larger counts are cut to it

    RAID_SCENE_01();
    // A new engine scene holding the raid of the selected map and stage.
    static eng::Scene* scene();

    // The raid's planes one tile further left, the four spear gates, the three card pickups and
    // the auras.
    void setBG() override;
    void setEnterEffect() override {}
    // The warrior alone (its pet stays home).
    void setHero() override;
    // The stage scene's room machine: four rooms, their exits, the bar, the last room.
    void update2(float dt) override { TEST_SCENE::update2(dt); }
    // The camera stays where the room moves put it.
    void setLayerPosition() override {}
    // Five groups of stage monsters at the room's band, group 5 on the 180 line.
    void setSummon(int room) override;
    // The room's way out: the camera, the arrow, and its gate shakes and lifts.
    void setWaveClearBgMove(int room) override;
    // Into the next room: the gate behind the hero falls back and shakes.
    void setWaveNextBgMove(int room) override;
    // No stage objects in these rooms.
    void startStageGimmick() override {}
    // The stage's battle start, then the automatic potions (mode 1) or potions and skills
    // (mode 2) by the stored automatic mode.
    void gameStart() override;
    // The boss entrance, and 4 s into it the parry button with its prompt and glow.
    void setWaveBossText() override;
    // The arrows step through the 28 boss animations (0..27, round); with no preview skeleton
    // (nothing builds one) they only move the index.
    void onCostumeArrow(bool right) override;
    // The clear's reward show under a veil: five fireworks, the gathered gold doubled and a
    // diamond as the icons arrive, then the clear (nothing in the twin's own flow starts it).
    void getStageReward();
    eng::LayerColor* getRewardLayer() const { return m_pLayerReward; }
    int getBossAniNum() const { return m_nBossAniNum; }
    static constexpr int kBossAnimations = 28;
    static const char* bossAnimation(int i);

    // The boss text's key of stage `stageNum` of map `map`: the stage's place in the map's
    // period (60, 60, 40, 40, 10, 10 stages), one boss index per ten, the semi-boss on the fifth.
    static std::string bossTextKey(int map, int stageNum);

protected:
    eng::Scene* freshScene() const override { return scene(); }
    void loadBattleSkeletons() override;
    void releaseBattleSkeletons() override;
    void playBattleMusic() override { setBgSound(); }
    // The selected map's table and the wave counts 1, 2, 2, 1.
    void readStageTable() override;
    std::string stageTitleText() const override;
    // The boss text by the map and the stage's place in it.
    std::string bossNameText() const override;
    // The planes start one tile further left than the first raid's.
    float tileX(int plane, int i, float w) const override;
    // The clear's records go under the selected map, not the stage type.
    int resultRecordType() const override;
    // Home from a popup: torn down at the end of the curtain, as the stage does.
    bool tearsDownBeforeCurtain() const override { return false; }
    bool testKeyFreesStick() const override { return false; }

private:
    int m_nBossAniNum = 0;
    eng::SkeletonNode* m_pBossPreview = nullptr;
    eng::LayerColor* m_pLayerReward = nullptr;
};
