#pragma once
// The world-boss fight: the raid fight against the one world boss (code 22, a wider box), its
// own damage total, entries and report; the background still follows the raid number.
#include "scenes/raid/RAID_SCENE.h"

class WORLDBOSS_SCENE : public RAID_SCENE {
public:
    static eng::Scene* scene();
    static WORLDBOSS_SCENE* create();

    // The story's world-boss quest counts the fight before the save is flushed.
    bool init() override;
    int bossNum() const override { return 0; }
    const Row& row() const override;
    int entriesLeft() const override;
    void spendEntry() override;
    eng::Scene* freshScene() const override;
    int bossCode() const override { return 22; }
    float bossBoxWidth() const override { return 300.0f; }
    std::string backgroundFile() const override;
    C_DAMAGE_SLOT_MGR::Board board() const override { return C_DAMAGE_SLOT_MGR::WORLD_BOSS; }
    double runDamage() const override;
    // Diamonds, mythril and material 23 by the world boss's steps; no gem, no random draw.
    void setGroceryPop() override;
    int homeTab() const override { return 3; }

protected:
    void resetDamage() override;
    void requestRanking() override;
    Json::Value rankingReply() const override;
    const char* rankingMember() const override { return "worldboss_rank"; }
    void reportResult() override;
    double startHp() const override;
    void addRunDamage(double d) override;
    // The world boss drops bodies of both families: its own, and the raid bosses' for its third
    // and fourth skills.
    void initBossSkills(eng::Node* shakeLayer) override;
    void stopBossSkills() override;
    std::string titleKey() const override;
    // The ticket pays 30 of material 22; the ad's reward (12) is marked as the fight's, so the
    // store pays the same after a completed view instead of taking it for the results' gold flag.
    void payTicketBonus() override;
    bool marksAdBonus() const override { return true; }
};
