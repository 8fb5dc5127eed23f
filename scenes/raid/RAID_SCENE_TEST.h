#pragma once
// The joystick raid: the warrior steered through a three-plane raid map against the Ruvir. The
// sealing stone stands before the sleeping boss; breaking it wakes the Ruvir, two seal crystals
// rise beside it and minion groups arrive 3 s later and then every 10 s until no monster is
// left. The raid lobby (and `fight action_raid`) pushes it over the hub; it ends as a stage does.
//
// It is the stage scene with the differences below; everything else is TEST_SCENE's.
#include <array>
#include <string>
#include <vector>

#include "scenes/battle/TEST_SCENE.h"

class RAID_SCENE_TEST : public TEST_SCENE {
public:
    static constexpr int kBossCode = 301;
    static constexpr int kMinionCode = 302;
    static constexpr int kStoneCode = 303;
    static constexpr int kCrystalCode = 304;
    static constexpr int kPets = 5;
    static constexpr int kGroups = 5;
    static constexpr int kPoolSize = 50;       // offsets drawn per group; larger counts are cut to it
    static constexpr float kFirstSummon = 3.0f;
    static constexpr float kSummonEvery = 10.0f;
    static constexpr float kCameraEvery = 3.0f;
    static constexpr const char* kStageTable = "thorn_wick_stage_raid_01";
    static constexpr double kEnergy = 10;      // retry and next stage need it; the automatic restart spends it
    static constexpr int kLastStage = 440;

    RAID_SCENE_TEST();
    // A new engine scene holding the raid of the selected stage number.
    static eng::Scene* scene();
    bool init() override;

    // The raid's four tile planes, the room spears, the auras and the two ambient emitters.
    void setBG() override;
    // The raid has no entry banner.
    void setEnterEffect() override {}
    // The warrior, up to five pets, the sleeping Ruvir and its sealing stone.
    void setHero() override;
    // The stage's back key; with the pause box up, the test key also lets the stick go.
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
    // The stage's battle buttons, then the parry button and its (unused, hidden) cool-down label.
    void setSkill() override;
    // The boss loop (every 0.1 s): the crystals once the Ruvir wakes, then the minion timer. Its
    // first tick frees the back key, as a stage's first room does (nothing else would here).
    void update2(float dt) override;
    // One summon of the five minion groups of the stage row; summon 1 scatters group 5 at
    // 170..189, any other brings a leader first and group 5 at 180.
    void setSummon(int summon) override;
    // No monster left: the raid stops its loops for good (the minion timer and the defeat check
    // too, so a won raid stays won), then the result 4 s later.
    void checkClear(float dt) override;

    // --- Stage objects (RAID_SCENE_TEST_Gimmicks.cpp): the raid's own row for each stage type,
    // fixed blows and places in the current wave's room, objects at level 30. Only a wave start
    // lays them, which the boss loop never makes.
    void setStageObject1() override;
    void setStageObject2() override;
    void setStageObject3() override;
    void setStageObject4() override;
    void setStageObject5() override;
    void setStageObject6() override;
    void setStageObject7() override;
    void setStageObject8() override;
    void setStageObject9() override;
    void setStageObject10() override;
    void setStageObject11() override;
    void setStageObject12() override;

    // --- Results (RAID_SCENE_TEST_End.cpp)
    // One firework of the clear's reward show (nothing in the raid's own flow shows it).
    void setClearParticle() override;
    // Real time, the copies fall, the campaign stage, "success.mp3", the records a second later.
    void setClearPop() override;
    // Time, best combo and stars of the stage; the clear result, or the automatic restart.
    void setClearPop1() override;
    // The first death of a run offers a free revive; a later one opens the defeat popup.
    void setFailedPop2() override;
    // Retry and next stage want 10 energy and take none; home leaves through a 1-s curtain;
    // the revive is free. The other tags are the stage's.
    void popCallback_Ok(eng::Ref* sender) override;
    // The stage's tear-down, then the automatic sale of the run's finds.
    void gameOver(eng::Ref* sender) override;
    // Back in the hub: the lobby's layers and play-scene kind 1; the raid was torn down before
    // its curtain fell (the twin tears down here, as the stage does).
    void setPopScene() override;
    // 1 star, one more under 120 s of play, one more from a best combo of 30.
    static int clearStars(float playTime, int bestCombo);

    bool isBossAwake() const { return m_bBossAwake; }
    float getParryCool() const { return m_fParryCool; }
    eng::Label* getParryCoolLabel() const { return m_pParryCoolLabel; }
    float getSummonTime() const { return m_fSummonTime; }
    C_UNIT* getRaidPet(int k) const { return k >= 0 && k < kPets ? m_pPets[static_cast<size_t>(k)].get() : nullptr; }
    int getRaidPetNum(int k) const { return k >= 0 && k < kPets ? m_nPetNum[static_cast<size_t>(k)] : -1; }
    eng::Sprite* getSpear(int k) const { return m_pSpear[static_cast<size_t>(k)]; }

protected:
    eng::Scene* freshScene() const override { return scene(); }
    // The raid group of the skeleton cache.
    void loadBattleSkeletons() override;
    void releaseBattleSkeletons() override;
    void playBattleMusic() override;
    int gamePosition() const override { return 4; }
    // The raid's table and the summon counts 1, 2, 2, 1 of waves 1..4.
    void readStageTable() override;
    void releaseMapTextures() override;
    // "TEXT_MAP_INFO_0": the raid's map type is never set.
    std::string stageTitleText() const override;
    // Every find of the run goes to the inventory as the raid is torn down.
    void keepRunDrops() override;

    // The four tile planes of the raid map, mirrored in turn, then stacked into the parallax.
    void placeRaidPlanes();
    // Where tile `i` (of width `w`) of plane `plane` stands; plane 0 is the far one.
    virtual float tileX(int plane, int i, float w) const;
    // Room gate `k`: the spear `frame` on its side at `x`, z order `z` on the front plane.
    void placeSpear(int k, const char* frame, float x, int z);
    // The three room auras on the front plane and the two ambient emitters.
    void placeAurasAndEmitters();

    // One summon's roll from the stage row: the five groups' unit numbers and sizes (cut to
    // `poolSize`), the level, `poolSize` random 20-px steps per group and where the hero stands.
    struct SummonDraw {
        int ids[kGroups];
        int counts[kGroups];
        int level;
        int poolSize;
        std::vector<int> steps;
        float heroX;
        int step(int group, int i) const { return steps[static_cast<size_t>(group * poolSize + i)]; }
    };
    SummonDraw drawSummon(int poolSize);
    // The timed hazards come sooner than a stage's: 2 s (type 1) or 1 s (types 8 and 12) and
    // a tenth of a second per step of the draw.
    float timedGimmickWait(int type) const override { return type == 1 ? 2.0f : 1.0f; }
    // An object of `typeCode` at `at`, level 30, heading for the hero on its own line.
    void placeRaidObject(int typeCode, const eng::Vec2& at);
    // Two objects (or blows) at 240 and 720 into the wave's room.
    void placeRaidPair(int typeCode, float y);
    // The stage type whose records a clear writes (the twin files them under its map).
    virtual int resultRecordType() const;
    // Home from a popup: the raid is torn down before the curtain falls, not after it.
    virtual bool tearsDownBeforeCurtain() const { return true; }
    virtual bool testKeyFreesStick() const { return true; }

private:
    bool m_bBossAwake = false;
    bool m_bTornDown = false;  // gameOver ran: the registries are empty and stay so
    float m_fSummonTime = kFirstSummon;
    std::array<int, kPets> m_nPetNum{};
    std::array<C_UNIT_HANDLE, kPets> m_pPets;
    // Set with the controls and never changed by them.
    float m_fParryCool = 5.0f;
    eng::Label* m_pParryCoolLabel = nullptr;

protected:
    std::array<eng::Sprite*, 4> m_pSpear{};
};
