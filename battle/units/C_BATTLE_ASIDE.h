#pragma once
// One scene's share of the process-wide battle registries, held out of them: every unit (of both
// lists), hero skill, monster, raid and world-boss skill effect, projectile and pickup drawn
// under the scene, and the shake layers, the town battle's hero and the automatic fight's field
// that are its own. A fight made over a scene that holds a battle takes that share aside, so the
// fight starts with none of it and nothing the fight does (its sweeps, its searches, its waits
// on the monster count, its teardown) reaches it; the share comes back whole, in its order, when
// the scene is shown again.
#include <vector>

#include "battle/units/C_UNITMGR.h"
#include "engine/core/Ref.h"

namespace eng { class Node; }
class C_BULLET;
class C_GOODS;
class C_MON_SKILL;
class C_RAID_SKILL;
class C_SKILL;
class C_WORLDBOSS_SKILL;

class C_BATTLE_ASIDE {
public:
    // Takes out of the registries every entry drawn under `root` (a node of its own or its
    // visuals in that tree), and each shake layer under it, added to what is held.
    void takeUnder(const eng::Node* root);
    // Everything held goes back into its registry as it was; nothing is held after.
    void putBack();
    // Everything held ends as its registry ends its own (the skills, shots and pickups before the
    // units they may point at); the shake layers, hero and field it held are dropped.
    void deleteAll();
    bool empty() const;

private:
    // Back into the registries; `end` then ends each entry there at once.
    void handBack(bool end);

    // One skill-effect registry's share: its entries and its shake layer when that was taken.
    template <class T>
    struct Effects {
        std::vector<T*> entries;
        bool hasShake = false;
        eng::WeakHandle<eng::Node> shake;
        bool empty() const { return entries.empty() && !hasShake; }
    };

    Effects<C_SKILL> m_skills;
    Effects<C_MON_SKILL> m_monSkills;
    Effects<C_RAID_SKILL> m_raidSkills;
    Effects<C_WORLDBOSS_SKILL> m_worldBossSkills;
    std::vector<C_BULLET*> m_bullets;
    std::vector<C_GOODS*> m_goods;
    C_UNITMGR::Held m_units;
};
