#pragma once
// The raid fight: the automatic fight against the raid boss the server shares among all players
// (its record came with the start reply). Under a dark warning overlay the world zooms in on the
// raid's picture, the hero and up to five pets run in on the left while the boss already stands on
// the right; the run's damage goes to the server at the end.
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
    // The opening, built with the scene: a dark overlay over the whole window (3 s) holding the
    // two warning bars and the boss banner, and the boss's call.
    void setStart() override;
    // The raid hero runs in, picks its foe and strikes by its own rules; the scene drives only
    // the clock, the potions, the skills and the board.
    bool drivesHero() const override { return false; }
    // A second after a clear: the per-frame step stops and the hero, posing since the clear,
    // turns idle.
    void setUnSchedule() override;

    // Once a second until the ranking's reply has come: the five best of the cycle and the
    // player's row (built once; a reply of another fight was emptied when this one asked).
    void setDamage(float);
    // Once a second after that: the player's damage, the order, the places.
    void refreshBoard(float);
    bool hasDamageBoard() const { return m_bIsDamageBoard; }
    // Where the board's first row stands: beside the ability panel when the frame leaves room
    // there, else above the gauges at the field's left, never over the panel's stat rows.
    eng::Vec2 boardPlace() const;
    // This fight's board kind and the run's damage so far.
    virtual C_DAMAGE_SLOT_MGR::Board board() const { return C_DAMAGE_SLOT_MGR::RAID; }
    virtual double runDamage() const;

    // The reward by the run's damage, won or lost: diamonds, a random gem (13..17), mythril and
    // the raid's own material (18 + raid number), each shown in a box one after the other; the
    // pending reward is kept for the bonus; daily quest 2 (up to 5) and story quest 16 count.
    // Only the store's keys change: the banner's save writes them.
    virtual void setGroceryPop();
    // The boss idles before the defeat banner.
    void setFailedPop() override;
    // Popup 44 with home (tag 3) and the bonus (tag 4): the raid's title and message after a
    // clear or a defeat, no entries line.
    void showResult(bool cleared) override;
    // Every report pings the server and leaves for the hub but the bonus without a ticket or an
    // ad, which says so and stays.
    void popCallback_Ok(eng::Ref* sender) override;
    // A shared boss's fight cannot be paused: the back key opens nothing and the fight runs on
    // (the world boss's too).
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
    // Back on the hub, the boss list on the raid tab.
    void openHomePopup() override;
    // The teardown also empties the bosses' skills and the board, and sends the save upload.
    void gameOver(eng::Ref* sender) override;
    // The boss list's tab this fight comes home to.
    virtual int homeTab() const { return 1; }

    static constexpr int kLeaveTag = 3;

protected:
    // The row both shared-boss fights stand on: boss from the start, its wave 2 s in, checks
    // every half second, the arena music, the banners' delays and the HUD's differences.
    static Row sharedBossRow(Row base, int nowPosition);
    // The ranking request and its reply with the member holding the rows.
    virtual void requestRanking();
    virtual Json::Value rankingReply() const;
    virtual const char* rankingMember() const { return "raid_rank"; }
    bool m_bIsDamageBoard = false;
    // The one still picture of the raid, standing behind the fighters, and the world's zoom.
    void setBackdrop() override;
    // The raid bosses' falling bodies' registry (the world boss adds its own).
    void initBossSkills(eng::Node* shakeLayer) override;
    // The hero steps in from the far left to the middle; the boss stands from the start.
    void setHero(int) override;
    C_UNIT* createBoss() override;
    // Every fight's damage starts at 0; the report goes out at the outcome, won or lost. The
    // winner takes its victory pose then: the hero at a clear, the boss when the hero is dead.
    virtual void resetDamage();
    void fightEnded(bool cleared) override;
    // The outcome's report.
    virtual void reportResult();
    // The boss's HP when the fight started (the start reply's record); the run's total raised or
    // lowered by `d`.
    virtual double startHp() const;
    virtual void addRunDamage(double d);
    // The raid bosses' falling bodies.
    void stopBossSkills() override;
    // The raid's title and "BATTLE" under the top bar; no swing gauge.
    void setTopTitle() override;
    virtual std::string titleKey() const;
    // A gold ticket's bonus: 30 of the pending raid's material, its box on the hub. The ad's
    // reward is the store's own type 4 (enhance rolls), not marked as the fight's.
    void payTicketBonus() override;
    bool marksAdBonus() const override { return false; }
    // One reward box on the UI layer, centred, 150 x 30, after `delay`.
    static void rewardBox(const std::string& icon, const std::string& text, float delay);
};
