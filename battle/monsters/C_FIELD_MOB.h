#pragma once
// The field mobs of the auto-battle and kingdom fights (the endless mob and the kingdom mob): a
// level's row of "monster_stat", the map's look from its skeleton list, a run to their post and
// a delayed blow on contact; they take hits as the bosses do and die paying coins, experience
// and maybe an item, an elite (the boss flag) also diamonds, stones and the stage's materials.
// Each class differs only where its MobKind says.
#include "battle/monsters/C_MOB_BASE.h"

class C_FIELD_MOB : public C_MOB_BASE {
public:
    // Layer, position, destination, monster number (1..30 of its map), level, -, type code,
    // elite flag, hit box, walk and run speed, ranged, range, -.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 destination, int unitNumber, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged,
                 float range, float f4) override;
    bool setDie() override;

    void createItem();
    void createUpgradeStone();
    void createSoulStone();

    // The "monster_list" row of the look (the map's block of 30).
    int getListRow() const { return m_nListRow; }
    // The stage materials of a death: the materials and their message timings.
    struct StageMaterials {
        int count = 0;
        int ids[5] = {};
        float shown[5] = {}, delay[5] = {};
    };
    static StageMaterials endlessMaterials(int stage);
    static StageMaterials kingdomMaterials(int stage);

protected:
    C_FIELD_MOB();
    struct MobKind {
        bool endless = true;  // the endless map, upgrade and difficulty rules (else the kingdom's)
        int attackSteps = 13;
        bool idleEngages = true;
    };
    virtual const MobKind& mob() const = 0;
    int attackSteps() const override { return mob().attackSteps; }
    bool engagesFromIdle() const override { return mob().idleEngages; }

private:
    int m_nListRow = 0;
};
