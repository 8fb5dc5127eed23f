/*
 * Turns the running battle into one JSON object for tools that watch a fight. battleDumpJson asks
 * the registries through getInstance and hands their lists to listJson, which runs one builder per
 * entry: unitJson for units and small lambdas for the rest, with effectJson supplying the part the
 * skill effects share. Nothing is kept here between calls, so a result is a fresh snapshot.
 * installBattleDump makes it reachable, both as a section of the scene dump and as a command.
 */
#include "battle/units/BattleDump.h"

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILL.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/effects/C_RAID_SKILL.h"
#include "battle/effects/C_RAID_SKILLMGR.h"
#include "battle/effects/C_SKILL.h"
#include "battle/effects/C_WORLDBOSS_SKILL.h"
#include "battle/monsters/C_COPY_BOSS.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BATTLE_FIELD.h"
#include "battle/units/C_PLAYER_HERO.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/copies/C_ARENA_FIGHTER.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"

namespace {

// Argument order is kept, so a position reads [x, y] and an attack range reads [small, large].
Json::Value pairOf(double a, double b) {
    Json::Value p(Json::arrayValue);
    p.append(a);
    p.append(b);
    return p;
}

// A missing node reads as [0, 0], the same as a node standing at the origin, so the value alone
// does not tell the two apart.
Json::Value point(const eng::Node* n) { return pairOf(n ? n->getPositionX() : 0.0f, n ? n->getPositionY() : 0.0f); }

// Written as [x, y, width, height]. The sizes are differences of the edges: a rectangle from (10,
// 20) to (40, 80) gives [10, 20, 30, 60].
Json::Value rectJson(const eng::Rect& r) {
    Json::Value b(Json::arrayValue);
    for (float v : {r.getMinX(), r.getMinY(), r.getMaxX() - r.getMinX(), r.getMaxY() - r.getMinY()}) b.append(v);
    return b;
}

// Takes the node's plain bounding box, not the world one that a unit's screen_box uses, so the two
// are not directly comparable. A missing node gives the default rectangle.
Json::Value box(const eng::Node* n) { return rectJson(n ? n->getBoundingBox() : eng::Rect()); }

// The keys common to all units come first; the type tests further down add groups that only some
// units have, so a reader must check that those keys exist. A null unit gives a JSON null.
Json::Value unitJson(C_UNIT* u) {
    if (!u) return Json::Value();
    Json::Value v(Json::objectValue);
    v["class"] = u->className();
    v["type"] = u->getUnitType();
    v["unit"] = u->getUnitNum();
    // The explicit cast picks one JsonCpp constructor; a plain long could match several of its
    // integer overloads and fail to compile.
    v["serial"] = static_cast<Json::Int64>(u->getSerial());
    v["level"] = u->getLevel();
    v["state"] = C_UNITSTATE::stateName(u->getUnitState());
    v["hp"] = u->getHp();
    v["max_hp"] = u->getMaxHp();
    v["position"] = point(u->getSprite());
    // Where the player sees it, in window coordinates: the hit box, the drawn figure and the
    // health bar (empty boxes where it has none), and the share of its size it is drawn at.
    v["screen_box"] = rectJson(u->getSprite() ? u->getSprite()->getWorldBoundingBox() : eng::Rect());
    v["figure_box"] = rectJson(C_BATTLE_FIELD::figureBox(u));
    v["bar_box"] = rectJson(C_BATTLE_FIELD::barBox(u));
    v["display_scale"] = u->getDisplayScale();
    const C_UNITMGR* units = C_UNITMGR::getInstance();
    // False both when there is no unit manager and when the field does not hold this unit.
    v["on_field"] = units && units->getField().holds(u);
    // A negative horizontal scale mirrors the skeleton, which reads as -1; any other scale reads
    // as 1, and 0 marks a unit without a skeleton.
    v["facing"] = u->getSkeleton() ? (u->getSkeleton()->getScaleX() < 0 ? -1 : 1) : 0;
    v["die"] = u->isDie();
    v["dead"] = u->isDead();
    v["god"] = u->isGod();
    // The Ruvir's hands (0 sealed, 1 both, 2 right gone, 3 left gone, 4 none).
    if (u->getUnitType() == 301) v["body_state"] = u->getState();
    // The copy bosses' buffs so far, their bars and the timers of their choices.
    if (auto* copy = dynamic_cast<C_COPY_BOSS*>(u)) {
        v["buff_count"] = copy->getBuffCount();
        v["buffed"] = copy->getIsBuffed();
        v["skill_timer"] = copy->getSkillTimer();
        v["buff_timer"] = copy->getBuffTimer();
        // A copy boss without a bar leaves out both bar keys instead of writing zeros.
        if (eng::ProgressTimer* bar = copy->getBossBar()) {
            v["bar_percent"] = bar->getPercentage();
            v["bar_shown"] = bar->isVisible();
        }
    }
    v["attack_interval"] = u->getAttackSpeed();
    // What a regeneration tick heals and how often one comes (it heals only while below max HP).
    v["hp_regen"] = u->getHpRevival();
    v["hp_regen_every"] = u->getHpRevivalInterval();
    Json::Value potions(Json::objectValue);
    // The cool time is written only while its effect is on, so whatever the getter returns for an
    // inactive potion does not show up; 0 stands for inactive.
    potions["accuracy"] = u->isAccUp() ? u->getAccUpCoolTime() : 0;
    potions["critical"] = u->isCrtUp() ? u->getCrtUpCoolTime() : 0;
    potions["speed"] = u->isSpeedUp() ? u->getSpeedUpCoolTime() : 0;
    potions["power"] = u->isPowerUp() ? u->getPowerUpCoolTime() : 0;
    v["potions"] = potions;
    if (auto* hero = dynamic_cast<C_PLAYER_HERO*>(u)) {
        const C_PLAYER_HERO::HitsTaken& t = hero->hitsTaken();
        Json::Value hits(Json::objectValue);
        hits["melee"] = t.melee;
        hits["melee_at_floor"] = t.meleeAtFloor;
        hits["melee_missed"] = t.meleeMissed;
        hits["skill"] = t.skill;
        hits["flat"] = t.flat;
        hits["poison"] = t.poison;
        hits["melee_damage"] = t.meleeDamage;
        hits["skill_damage"] = t.skillDamage;
        hits["flat_damage"] = t.flatDamage;
        hits["poison_damage"] = t.poisonDamage;
        v["hits_taken"] = hits;
    }
    // The blow counters and attack ranges are read through C_UNIT itself, so this test only limits
    // which units show them. Another class can be added to the condition without touching the
    // block.
    if (dynamic_cast<C_PLAYER_HERO*>(u) || dynamic_cast<C_ARENA_FIGHTER*>(u)) {
        const C_UNIT::BlowsDealt& d = u->blowsDealt();
        Json::Value dealt(Json::objectValue);
        dealt["landed"] = d.landed;
        dealt["missed"] = d.missed;
        dealt["outright"] = d.outright;
        dealt["rolled"] = d.rolled;
        dealt["damage"] = d.damage;
        v["blows_dealt"] = dealt;
        v["attack"] = pairOf(u->getAtkSmall(), u->getAtkLarge());
        v["attack_base"] = pairOf(u->getAtkSmallBase(), u->getAtkLargeBase());
    }
    if (auto* f = dynamic_cast<C_ARENA_FIGHTER*>(u)) {
        v["mp"] = u->getMp();
        v["name"] = f->getNameText();
        f->describeFight(v);
        // Fighters without this trait have neither the slots nor the skill_choice key.
        if (f->traits().autoSkill) {
            Json::Value slots(Json::arrayValue);
            // The index in the array is the slot number, 0 to 2, so entries must stay in this
            // order.
            for (int k = 0; k < 3; ++k) {
                Json::Value slot(Json::objectValue);
                slot["skill"] = f->getSlotSkill(k);
                slot["level"] = f->getSlotLevel(k);
                slot["cooling"] = f->isSlotCooling(k);
                slots.append(slot);
            }
            v["slots"] = slots;
            v["skill_choice"] = f->getSkillChoiceTime();
        }
    }
    return v;
}

// What every skill-effect entry shows: its class, hit box and strikes so far.
template <class T>
Json::Value effectJson(T* s) {
    // Works for any effect type with className, getSprite and getStrikeCount; no common base class
    // is needed. Callers add their own keys to the object returned.
    Json::Value v(Json::objectValue);
    v["class"] = s->className();
    v["box"] = box(s->getSprite());
    v["struck"] = s->getStrikeCount();
    return v;
}

template <class List, class Fn>
Json::Value listJson(const List* list, Fn fn) {
    // No list gives an empty array, which looks the same as a registry with nothing in it.
    Json::Value out(Json::arrayValue);
    if (!list) return out;
    // A null entry becomes a JSON null instead of being skipped, so later entries keep their list
    // positions. It also means fn never receives a null pointer from here, which the lambdas below
    // rely on when they dereference their argument.
    for (auto* entry : *list) out.append(entry ? fn(entry) : Json::Value());
    return out;
}

}  // namespace

Json::Value battleDumpJson() {
    Json::Value out(Json::objectValue);
    // Both speeds come from static calls, so they are written even when no registry exists.
    out["time_scale"] = C_BATTLE_CLOCK::getTimeScale();
    out["normal_speed"] = C_BATTLE_CLOCK::getNormalSpeed();

    C_UNITMGR* units = C_UNITMGR::getInstance();
    // A missing manager turns into a null list pointer for listJson. The registries below repeat
    // this form, and a new one should too, because getInstance may return null.
    out["units"] = listJson(units ? &units->getUnitList() : nullptr, unitJson);
    // The automatic fight's field the units marked `on_field` are kept in (null when none).
    if (units && units->getField().isSet()) {
        // isSet() is asked first because the layer's name and draw order are read straight through
        // its pointer.
        Json::Value field(Json::objectValue);
        field["top"] = units->getField().top();
        field["bar_floor"] = units->getField().barFloor();
        // The fighters' layer by its name, and where it came in the last drawing: what is drawn
        // after it covers the fighters, what before lies under them.
        field["layer"] = units->getField().layer()->getName();
        field["layer_drawn"] = static_cast<Json::UInt64>(units->getField().layer()->getDrawOrder());
        out["field"] = field;
    } else {
        // The key is written in both branches, so a reader finds null rather than a missing key.
        out["field"] = Json::Value();
    }
    out["lobby_units"] = listJson(units ? &units->getLobbyList() : nullptr, unitJson);

    C_BULLETMGR* bullets = C_BULLETMGR::getInstance();
    out["projectiles"] = listJson(bullets ? &bullets->getBullets() : nullptr, [](C_BULLET* b) {
        Json::Value v(Json::objectValue);
        v["type"] = b->getFactoryType();
        v["kind"] = b->getBulletType();
        v["position"] = point(b->getSprite());
        v["die"] = b->isDie();
        return v;
    });

    C_GOODS_MGR* goods = C_GOODS_MGR::getInstance();
    out["pickups"] = listJson(goods ? &goods->getGoods() : nullptr, [](C_GOODS* g) {
        Json::Value v(Json::objectValue);
        v["class"] = g->className();
        v["value"] = g->getValue();
        Json::Value p(Json::arrayValue);
        // A pickup reports its own visual position instead of a sprite's, so point() does not fit
        // here.
        const eng::Vec2 at = g->getVisualPosition();
        p.append(at.x);
        p.append(at.y);
        v["position"] = p;
        v["drifting"] = g->isAutoGet();
        return v;
    });

    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    out["skills"] = listJson(skills ? &skills->getSkills() : nullptr, [](C_SKILL* s) {
        // The shared keys have to come first because effectJson creates the object that the next
        // lines extend.
        Json::Value v = effectJson(s);
        v["type"] = s->getType();
        v["facing"] = s->getFacing();
        v["target_mode"] = s->getTargetMode();
        return v;
    });

    C_MON_SKILLMGR* monSkills = C_MON_SKILLMGR::getInstance();
    out["monster_skills"] = listJson(monSkills ? &monSkills->getSkills() : nullptr, [](C_MON_SKILL* s) {
        Json::Value v = effectJson(s);
        v["id"] = s->getMonsterId();
        v["hit_type"] = s->getHitType();
        return v;
    });

    C_RAID_SKILLMGR* raidSkills = C_RAID_SKILLMGR::getInstance();
    out["raid_skills"] = listJson(raidSkills ? &raidSkills->getSkills() : nullptr, [](C_RAID_SKILL* s) {
        Json::Value v = effectJson(s);
        v["type"] = s->getType();
        return v;
    });

    C_WORLDBOSS_SKILLMGR* bossSkills = C_WORLDBOSS_SKILLMGR::getInstance();
    out["world_boss_skills"] = listJson(bossSkills ? &bossSkills->getSkills() : nullptr, [](C_WORLDBOSS_SKILL* s) {
        Json::Value v = effectJson(s);
        v["type"] = s->getType();
        return v;
    });
    return out;
}

void installBattleDump() {
    // Nothing is computed at registration; the lambda builds the section anew whenever it is
    // called.
    eng::SceneDump::instance().addSection("battle", [] { return battleDumpJson(); });
    // The section alone, for plays that sample a fight often without the whole scene tree.
    eng::CommandChannel::instance().registerCommand("battle", "", [](const std::vector<std::string>& a, Json::Value& r) {
        // The returned string is the error text, and an empty one means success. The section
        // itself travels back through r.
        if (!a.empty()) return std::string("takes no arguments");
        r["battle"] = battleDumpJson();
        return std::string();
    });
}
