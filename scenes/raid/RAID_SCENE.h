#pragma once
// The raid fight: the automatic fight against the raid boss the server shares among all players
// (its record came with the start reply). The hero and up to five pets run in on the left while
// the boss already stands on the right; the run's damage goes to the server at the end.
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"
#include "screens/boss/C_DAMAGE_SLOT_MGR.h"

class RAID_SCENE : public C_AUTO_BATTLE_SCENE {
public:
    // A new engine scene holding the fight; the start reply pushes it.
    static eng::Scene* scene();
    static RAID_SCENE* create();

    bool init() override;
    // The board's rows go with the fight.
    void onExit() override;
    // The raid number (0..2); the shared bosses have no difficulty.
    int bossNum() const override;
    int bossDifficulty() const override { return 0; }
    const Row& row() const override;
    int entriesLeft() const override;
    void spendEntry() override;
    eng::Scene* freshScene() const override;

    // The boss's type code (raid number + 19) and hit box width.
    virtual int bossCode() const;
    virtual float bossBoxWidth() const { return 200.0f; }

    // "bg/bg_raid_NN.jpg" by the raid number, for the world boss too.
    std::string backgroundFile() const override;

    // Once a second until the ranking's reply has come: the five best of the cycle and the
    // player's row (built once; a reply of another fight was emptied when this one asked).
    void setDamage(float);
    // Once a second after that: the player's damage, the order, the places.
    void refreshBoard(float);
    bool hasDamageBoard() const { return m_bIsDamageBoard; }

protected:
    // The board's kind, the ranking request and its reply with the member holding the rows.
    virtual C_DAMAGE_SLOT_MGR::Board board() const { return C_DAMAGE_SLOT_MGR::RAID; }
    virtual void requestRanking();
    virtual Json::Value rankingReply() const;
    virtual const char* rankingMember() const { return "raid_rank"; }
    bool m_bIsDamageBoard = false;
    // The hero steps in from the far left to the middle; the boss stands from the start.
    void setHero(int) override;
    C_UNIT* createBoss() override;
    // Every fight's damage starts at 0; the report goes out at the outcome, won or lost.
    virtual void resetDamage();
    void fightEnded(bool cleared) override;
};
