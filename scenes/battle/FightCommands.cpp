#include "scenes/battle/FightCommands.h"

#include <cmath>
#include <climits>
#include <string>
#include <vector>

#include "battle/effects/C_SKILL_07.h"
#include "battle/effects/C_SKILL_08.h"
#include "battle/effects/C_SKILL_09.h"
#include "battle/effects/C_SKILL_10.h"
#include "battle/effects/C_SKILL_11.h"
#include "battle/effects/C_SKILL_12.h"
#include "battle/effects/C_SKILL_13.h"
#include "battle/effects/C_SKILL_14.h"
#include "battle/effects/C_SKILL_15.h"
#include "battle/effects/C_SKILL_16.h"
#include "battle/effects/C_SKILL_20.h"
#include "battle/monsters/C_EFFECT_UNIT.h"
#include "battle/units/prototype/C_HERO.h"
#include "battle/units/prototype/C_HERO_01.h"
#include "battle/units/prototype/C_HERO_COPY.h"
#include "battle/monsters/C_MON_02.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/copies/C_ARENA_FIGHTER.h"
#include "battle/units/copies/C_PVP_COPY.h"
#include "battle/units/copies/C_PVP_INFINITY_USER.h"
#include "battle/units/copies/C_PVP_PRINCESS.h"
#include "battle/units/copies/C_PVP_UNIT.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_XML_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "engine/core/Director.h"
#include "engine/harness/CommandChannel.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "scenes/battle/AutoFightCommands.h"
#include "scenes/battle/FIGHT_TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"

namespace {
using Args = std::vector<std::string>;
using CC = eng::CommandChannel;

// The fight last pushed, while it lives (it runs from the frame after its push).
eng::WeakHandle<FIGHT_TEST_SCENE> s_fight;

FIGHT_TEST_SCENE* runningFight() { return s_fight.get(); }

bool fightIsOnScreen() {
    eng::Scene* s = eng::Director::getInstance()->getRunningScene();
    return s && !s->getChildren().empty() && s->getChildren().front() == s_fight.get();
}

// A fresh fight pushed over the running scene and kept as the fight last pushed.
FIGHT_TEST_SCENE* pushFight() {
    eng::Scene* s = FIGHT_TEST_SCENE::scene();
    eng::Director::getInstance()->pushScene(s);
    auto* f = static_cast<FIGHT_TEST_SCENE*>(s->getChildren().front());
    s_fight = f;
    return f;
}

// What a creator passes for a code: position, destination, hit box and the table row.
struct Creation {
    int code = 0, unit = 1, level = 0, boss = 1;
    int side = 0;  // a seal crystal's side: 0 left, 1 right
    eng::Vec2 at, to;
    eng::Rect box{0, 0, 120, 120};
    float speed = 3.5f;
    bool placed = false;
};

bool parseNumber(const std::string& s, double& v) { return CC::parseFloat(s, v) && std::isfinite(v); }

// `at X Y` at argument i: the point into `at` and i on its last word; an error when X or Y is
// missing or no finite number.
std::string parseAt(const Args& a, size_t& i, eng::Vec2& at) {
    double x = 0, y = 0;
    if (i + 2 >= a.size() || !parseNumber(a[i + 1], x) || !parseNumber(a[i + 2], y)) return "at wants X and Y";
    at = eng::Vec2(static_cast<float>(x), static_cast<float>(y));
    i += 2;
    return {};
}

// CODE [UNIT [LEVEL [BOSS]]] [at X Y] [week=N] [difficulty=D] [side=S]
std::string parseCreation(const Args& a, size_t from, Creation& c) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    long long code = 0;
    if (a.size() <= from || !CC::parseInt(a[from], code)) return "wants a monster type code";
    c.code = static_cast<int>(code);
    std::vector<long long> numbers;
    long long week = -1, difficulty = -1;
    for (size_t i = from + 1; i < a.size(); ++i) {
        const std::string& s = a[i];
        long long n = 0;
        if (s == "at") {
            const std::string error = parseAt(a, i, c.at);
            if (!error.empty()) return error;
            c.placed = true;
        } else if (s.rfind("week=", 0) == 0) {
            if (!CC::parseInt(s.substr(5), week) || week < 0 || week > 4) return "week= takes 0 to 4";
        } else if (s.rfind("side=", 0) == 0) {
            long long side = 0;
            if (!CC::parseInt(s.substr(5), side) || side < 0 || side > 1) return "side= takes 0 or 1";
            c.side = static_cast<int>(side);
        } else if (s.rfind("difficulty=", 0) == 0) {
            if (!CC::parseInt(s.substr(11), difficulty) || difficulty < 1 || difficulty > 10)
                return "difficulty= takes 1 to 10";
        } else if (CC::parseInt(s, n) && numbers.size() < 3) {
            numbers.push_back(n);
        } else {
            return "unknown argument " + s;
        }
    }
    if (dm && week >= 0) dm->setBossWeekNum(static_cast<int>(week));
    if (dm && difficulty >= 1) {
        if (c.code == 27)
            dm->setBossGuildDifficulty(dm->getBossGuildNum(), static_cast<int>(difficulty));
        else
            dm->setBossWeekDifficulty(dm->getBossWeekNum(), static_cast<int>(difficulty));
    }
    // The creators' arguments (the auto-battle and kingdom scenes, the bosses' summons); `at`
    // keeps the place it asked for.
    const eng::Vec2 asked = c.at;
    c.to = eng::Vec2(w.width / 2 + 40, 260);
    switch (c.code) {
        case 301:
        case 303:
            // The joystick raid's Ruvir and its sealing stone, in the arena's middle.
            c.at = c.to = eng::Vec2(512, 90);
            if (c.code == 301) c.unit = 3;
            if (c.code == 303) c.boss = 0;
            break;
        case 304:
            // A seal crystal: the left one at 300, the right one at 724.
            c.at = eng::Vec2(c.side ? 724.0f : 300.0f, 90);
            c.to = eng::Vec2(212, 90);
            c.boss = 0;
            break;
        case 302:
            c.at = eng::Vec2(w.width + 100, 90);
            c.to = eng::Vec2(w.width / 2 - 60, 90);
            c.boss = 0;
            break;
        case 19:
        case 20:
        case 21:
        case 22:
            // The raid and world-boss fights' copy bosses, from the right edge to the middle;
            // the copy record gives the rest.
            c.at = eng::Vec2(w.width, 260);
            c.to = eng::Vec2(w.width / 2, 260);
            c.box = eng::Rect(0, 0, c.code == 22 ? 300.0f : 200.0f, 200);
            c.speed = 2;
            c.unit = 0;
            break;
        case 401:
            // The day dungeon's Rock Dragon.
            c.at = c.to = eng::Vec2(830, 90);
            c.box = eng::Rect(0, 0, 240, 120);
            break;
        case 26:
            c.at = eng::Vec2(w.width + 250, 260);
            c.box = eng::Rect(0, 0, 250, 120);
            if (dm) c.unit = dm->getBossWeekDifficulty(dm->getBossWeekNum()) + 10 * dm->getBossWeekNum();
            break;
        case 27:
            c.at = eng::Vec2(w.width + 250, 260);
            if (dm) c.unit = dm->getBossGuildDifficulty(dm->getBossGuildNum()) + 10 * dm->getBossGuildNum();
            break;
        case 18: c.at = eng::Vec2(w.width + 370, 260); break;
        case 13: c.at = eng::Vec2(w.width + 470, 260); break;
        case 14:
            c.at = eng::Vec2(w.width / 2 + 150, 260);
            c.boss = 0;
            c.level = 1;
            break;
        case 10:
        case 12:
            // The elite wave's place: the endless and kingdom scenes' boss-wave mobs.
            c.at = eng::Vec2(w.width + (c.code == 10 ? 370 : 470), 260);
            c.boss = 0;
            c.level = 1;
            break;
        default: c.at = eng::Vec2(w.width + 250, 260); break;
    }
    if (c.placed) c.at = asked;
    if (numbers.size() > 0) c.unit = static_cast<int>(numbers[0]);
    if (numbers.size() > 1) c.level = static_cast<int>(numbers[1]);
    if (numbers.size() > 2) c.boss = static_cast<int>(numbers[2]);
    const bool copyBoss = c.code >= 19 && c.code <= 22;
    if (c.unit < 1 && !copyBoss) return "unit numbers start at 1";
    return {};
}

std::string create(const Creation& c, FIGHT_TEST_SCENE* fight, Json::Value& r) {
    C_UNITMGR* units = C_UNITMGR::init();
    // The raid group's skeletons, as the raid scene loads them.
    if (c.code >= 301 && c.code <= 304 && !C_SPINE_MGR::init()->getSkeletonData_Raid(3))
        C_SPINE_MGR::init()->loadSpineDataByRaid();
    C_UNIT* u = units->createMon(fight->getBattleLayer(), c.at, c.to, c.unit, c.level, c.side, c.code, c.boss, c.box,
                                 c.speed, c.speed, false, 0, 0);
    if (!u) return "type code " + std::to_string(c.code) + " has no monster class yet";
    fight->addedMonster();
    // The raid and world-boss fights start their boss with its flourish.
    if (c.code >= 19 && c.code <= 22) u->setSkillAttack();
    r["class"] = u->className();
    r["type"] = c.code;
    r["unit"] = u->getUnitNum();
    r["level"] = u->getLevel();
    r["hp"] = u->getHp();
    return {};
}

// The live monster a hit goes to: the first, or the N-th (from 0) of the battle list's monsters.
C_UNIT* monsterAt(int index) {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    if (!units) return nullptr;
    int n = 0;
    for (C_UNIT* u : units->getUnitList())
        if (u && C_UNITMGR::isEnemyType(u->getUnitType()) && C_UNITMGR::isLive(u) && n++ == index) return u;
    return nullptr;
}

std::string hit(const Args& a, Json::Value& r) {
    Args args(a.begin() + 1, a.end());
    int index = 0;
    if (!args.empty() && args.back().size() > 1 && args.back()[0] == '@') {
        long long n = 0;
        if (!CC::parseInt(args.back().substr(1), n) || n < 0) return "@N takes a monster index from 0";
        index = static_cast<int>(n);
        args.pop_back();
    }
    if (args.empty()) return "wants a hit kind";
    std::vector<double> v;
    for (size_t i = 1; i < args.size(); ++i) {
        double x = 0;
        if (!parseNumber(args[i], x)) return "not a number: " + args[i];
        v.push_back(x);
    }
    C_UNIT* target = monsterAt(index);
    if (!target) return "no live monster at that index";
    C_UNITMGR* units = C_UNITMGR::getInstance();
    C_UNIT* hero = units ? units->getNearHero() : nullptr;
    const std::string& kind = args[0];
    const double before = target->getHp();
    if (kind == "melee" && v.size() == 1) {
        target->setHit(v[0], hero, 0);
    } else if (kind == "skill" && (v.size() == 2 || v.size() == 3)) {
        target->setSkillHit(v[1], static_cast<int>(v[0]), v.size() == 3 ? static_cast<float>(v[2]) : 0.0f, 1, nullptr);
    } else if (kind == "touch" && v.size() == 1) {
        target->setTouchHit(v[0]);
    } else if (kind == "arrow" && v.size() == 2) {
        target->setArrowBulletHit(v[1], static_cast<int>(v[0]), false);
    } else if (kind == "bullet" && v.size() == 2) {
        target->setBulletHit(v[1], static_cast<int>(v[0]));
    } else if (kind == "poison" && v.size() == 1) {
        target->setPoisonHit(v[0]);
    } else if (kind == "stun" && v.size() == 1) {
        target->setStun1(static_cast<float>(v[0]));
    } else {
        return "hits are melee D, skill TYPE D [POWER], touch D, arrow KIND D, bullet KIND D, poison D, stun S";
    }
    r["class"] = target->className();
    r["hp_before"] = before;
    r["hp"] = target->getHp();
    r["state"] = C_UNITSTATE::stateName(target->getUnitState());
    r["die"] = target->isDie();
    return {};
}

Json::Value gains() {
    Json::Value v(Json::objectValue);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm) {
        v["gold"] = dm->getGold();
        v["diamonds"] = dm->getDia();
        v["enhance_rolls"] = dm->getEnhanceRoll();
        v["soul_stones"] = dm->getSoulStone();
        v["exp"] = dm->getTotalExp(dm->getCharacterType());
        v["level"] = dm->getLevel(dm->getCharacterType());
        v["in_game_exp"] = dm->getInGameExp();
        v["in_game_gold"] = dm->getInGameGold();
        v["tower_damage"] = dm->getTowerDamage();
        v["raid_damage"] = dm->getRaidDamage();
        v["world_boss_damage"] = dm->getWorldBossDamage();
        v["game_speed"] = dm->getGameSpeed();
    }
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    v["items_found"] = items ? items->getInGameItemCountMax() : 0;
    v["time_scale"] = C_BATTLE_CLOCK::getTimeScale();
    v["normal_speed"] = C_BATTLE_CLOCK::getNormalSpeed();
    FIGHT_TEST_SCENE* fight = runningFight();
    v["fighting"] = fight != nullptr;
    v["over"] = fight && fight->isOver();
    return v;
}

// fight start|add armature GRADE: the armature monster, which no type code makes, at its post
// right of the hero, with the battle scenes' armatures registered by the fight.
std::string armature(const Args& a, FIGHT_TEST_SCENE* running, Json::Value& r) {
    long long grade = 0;
    if (a.size() != 3 || !CC::parseInt(a[2], grade)) return "armature wants a grade";
    FIGHT_TEST_SCENE* f = running;
    if (!f) {
        f = pushFight();
        f->placeHero(0);
    }
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    auto* m = new C_MON_02();
    m->setUnit(f->getBattleLayer(), eng::Vec2(w.width / 2 + 200, 210), eng::Vec2(w.width / 2 + 100, 210), 1, 0, 0, 90,
               static_cast<int>(grade), eng::Rect(0, 0, 60, 80), 1.5f, 1.5f, false, 0, 0);
    C_UNITMGR::init()->pushBattleUnit(m);
    f->addedMonster();
    r["class"] = m->className();
    r["grade"] = m->getGrade();
    r["hp"] = m->getHp();
    r["boss"] = m->getIsBoss();
    return {};
}

// fight start|add C_EFFECT_UNIT [UNIT [LEVEL [BOSS]]] [at X Y] [scale=S] [type=N]: the dark
// stages' crate, which no type code makes: built here with its creator's arguments (row 1,
// level 1, no boss flag, its own 40 x 120 box unless a scale is given, type code 20) on the
// ground line right of the hero, and handed to the battle list.
std::string effectUnit(const Args& a, FIGHT_TEST_SCENE* running, Json::Value& r) {
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    std::vector<long long> numbers;
    eng::Vec2 at(w.width / 2 + 100, 90);
    double scale = 0;
    long long type = 20;
    for (size_t i = 2; i < a.size(); ++i) {
        const std::string& s = a[i];
        long long n = 0;
        if (s == "at") {
            const std::string error = parseAt(a, i, at);
            if (!error.empty()) return error;
        } else if (s.rfind("scale=", 0) == 0) {
            if (!parseNumber(s.substr(6), scale) || scale < 0 || scale > 10) return "scale= takes 0 to 10";
        } else if (s.rfind("type=", 0) == 0) {
            if (!CC::parseInt(s.substr(5), type) || type < 10 || type > 999)
                return "type= takes a monster-side code (10 to 999)";
        } else if (CC::parseInt(s, n) && numbers.size() < 3) {
            numbers.push_back(n);
        } else {
            return "unknown argument " + s;
        }
    }
    const int unit = numbers.size() > 0 ? static_cast<int>(numbers[0]) : 1;
    const int level = numbers.size() > 1 ? static_cast<int>(numbers[1]) : 1;
    const int boss = numbers.size() > 2 ? static_cast<int>(numbers[2]) : 0;
    const auto rows = [](const char* table) {
        C_XML_MGR* xml = C_XML_MGR::getInstance();
        return xml ? xml->rowCount(xml->getXmlGameDataFileName(table)) : 0;
    };
    if (unit < 1 || unit > rows("monster_list_dark")) return "no such monster_list_dark row";
    if (level < 1 || level > rows("monster_stat")) return "no such monster_stat row";
    FIGHT_TEST_SCENE* f = running;
    if (!f) {
        f = pushFight();
        f->placeHero(100);
    }
    C_UNIT* hero = f->getHero();
    const float heroX = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : at.x;
    auto* u = new C_EFFECT_UNIT();
    u->setUnit(f->getBattleLayer(), at, eng::Vec2(heroX, 90), unit, level, 0, static_cast<int>(type), boss,
               eng::Rect(0, 0, 80, 60), 1.0f, static_cast<float>(scale), false, 0, 0);
    C_UNITMGR::init()->pushBattleUnit(u);
    f->addedMonster();
    r["class"] = u->className();
    r["type"] = u->getUnitType();
    r["unit"] = u->getUnitNum();
    r["level"] = u->getLevel();
    r["hp"] = u->getHp();
    r["boss"] = u->getIsBoss();
    r["gold"] = u->getGold();
    r["coins"] = u->getCoinCount();
    return {};
}

// fight start|add C_HERO|C_HERO_01|C_HERO_COPY [NUMBER] [at X Y] [type=N]: the trial heroes, which no type code
// makes: built here (unit number NUMBER, default 0; from (w/2 - 100, 260) running to the middle
// of that line, a 130 x 100 box, speeds 1.5) and handed to the battle list. Type code 0 (the
// hero side) unless type=N says otherwise.
std::string prototypeHero(const Args& a, FIGHT_TEST_SCENE* running, Json::Value& r) {
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    eng::Vec2 at(w.width / 2 - 100, 260);
    long long number = 0, type = 0;
    bool numbered = false, typed = false;
    for (size_t i = 2; i < a.size(); ++i) {
        const std::string& s = a[i];
        long long n = 0;
        if (s == "at") {
            const std::string error = parseAt(a, i, at);
            if (!error.empty()) return error;
        } else if (s.rfind("type=", 0) == 0) {
            if (!CC::parseInt(s.substr(5), type) || type < 0 || type > 999) return "type= takes 0 to 999";
            typed = true;
        } else if (!numbered && CC::parseInt(s, n)) {
            number = n;
            numbered = true;
        } else {
            return "unknown argument " + s;
        }
    }
    if (number < INT_MIN || number > INT_MAX) return "the unit number is out of range";
    C_UNIT* u = nullptr;
    if (a[1] == "C_HERO") u = new C_HERO();
    if (a[1] == "C_HERO_01") u = new C_HERO_01();
    if (a[1] == "C_HERO_COPY") u = new C_HERO_COPY();
    if (!u) return a[1] + " has no class yet";
    FIGHT_TEST_SCENE* f = running ? running : pushFight();
    u->setUnit(f->getBattleLayer(), at, eng::Vec2(w.width / 2, at.y), static_cast<int>(number), 0, 0, 0, 0,
               eng::Rect(0, 0, 130, 100), 1.5f, 1.5f, false, 0, 0);
    if (typed) u->setUnitType(static_cast<int>(type));
    C_UNITMGR::init()->pushBattleUnit(u);
    r["class"] = u->className();
    r["type"] = u->getUnitType();
    r["unit"] = u->getUnitNum();
    r["hp"] = u->getHp();
    r["mp"] = u->getMp();
    r["invulnerable"] = u->isGod();
    return {};
}

// The arena fighters by class name: the side, the type code, and how the arena scenes make them.
struct FighterClass {
    const char* name;
    int code;
    bool hero;  // made by createHero (and stands in for the saved hero at a start)
    enum Kind { HERO, OPPONENT, PET, COPY } kind;
};
const FighterClass kFighters[] = {
    {"C_HERO_PVP", 2, true, FighterClass::HERO},
    {"C_HERO_RAID", 5, true, FighterClass::HERO},
    {"C_PVP_USER", 15, false, FighterClass::OPPONENT},
    {"C_PVP_PET", 17, false, FighterClass::PET},
    {"C_MIRROR_HERO", 40, false, FighterClass::OPPONENT},
    {"C_MIRROR_PET", 42, false, FighterClass::PET},
    {"C_PVP_INFINITY_USER", 50, false, FighterClass::OPPONENT},
    {"C_PVP_INFINITY_PET", 52, false, FighterClass::PET},
    {"C_HERO_PVP_COPY", 3, true, FighterClass::COPY},
    {"C_PVP_USER_COPY", 16, false, FighterClass::COPY},
    {"C_MON_HERO_COPY", 30, false, FighterClass::COPY},
    {"C_MIRROR_HERO_COPY", 41, false, FighterClass::COPY},
    {"C_PVP_INFINITY_USER_COPY", 51, false, FighterClass::COPY},
    {"C_MON_TOWER_HERO", 62, false, FighterClass::OPPONENT},
    {"C_MON_TOWER_HERO_COPY", 63, false, FighterClass::COPY},
};

const FighterClass* fighterClass(const std::string& name) {
    for (const FighterClass& f : kFighters)
        if (name == f.name) return &f;
    return nullptr;
}

int countOfType(int type) {
    int n = 0;
    if (C_UNITMGR* units = C_UNITMGR::getInstance())
        for (C_UNIT* u : units->getUnitList())
            if (u && u->getUnitType() == type) ++n;
    return n;
}

// The stored copy the ranked and endless opponents read.
Json::Value opponentCopy(int petType) {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance();
    if (!server) return Json::Value();
    return petType == 17 ? server->getJsonPvpCopy() : server->getJsonPvpInfinityCopy();
}

// The next pet of the opponent: slot j is the number of such pets already in the fight. The
// mirror's are the player's selected pets (level 0), the others the copy's "pet_type"/"pet_level".
std::string nextPet(const FighterClass& f, FIGHT_TEST_SCENE* fight, Json::Value& r) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const int j = countOfType(f.code);
    if (j >= 5) return "the opponent has five pets already";
    int pet = -1, level = 0;
    if (f.code == 42) {
        int seen = 0;
        for (int n = 0; n <= 15 && dm; ++n)
            if (dm->getPetSelectBtn(n) && seen++ == j) pet = n;
        if (pet < 0) return "no further selected pet";
    } else {
        const Json::Value copy = opponentCopy(f.code);
        const Json::Value& count = copy.isObject() ? copy["select_pet_count"] : Json::Value::nullSingleton();
        if (!count.isNumeric() || j >= count.asInt()) return "the stored copy has no further pet";
        const Json::Value& types = copy["pet_type"];
        const Json::Value& levels = copy["pet_level"];
        const auto at = static_cast<Json::ArrayIndex>(j);
        pet = types.isArray() && at < types.size() && types[at].isNumeric() ? types[at].asInt() : 0;
        level = levels.isArray() && at < levels.size() && levels[at].isNumeric() ? levels[at].asInt() : 0;
    }
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    const float fj = static_cast<float>(j);
    eng::Vec2 at(w.width + 125 - 30 * fj, 330 + 30 * fj), to(w.width / 2 + 25 - 25 * fj, 330 + 25 * fj);
    if (j == 2) {
        at = eng::Vec2(w.width + 65, 340);
        to = eng::Vec2(w.width / 2 - 25, 330);
    }
    C_UNIT* u = C_UNITMGR::init()->createMon(fight->getBattleLayer(), at, to, pet, level, 0, f.code, 1,
                                             eng::Rect(0, 0, 60, 50), 2.5f, 2.5f, true, 150, 0);
    if (!u) return std::string(f.name) + " has no class yet";
    r["class"] = u->className();
    r["type"] = f.code;
    r["unit"] = u->getUnitNum();
    r["level"] = u->getLevel();
    r["slot"] = j;
    return {};
}

void describeFighter(C_UNIT* u, Json::Value& r) {
    r["class"] = u->className();
    r["type"] = u->getUnitType();
    r["unit"] = u->getUnitNum();
    r["hp"] = u->getHp();
    r["mp"] = u->getMp();
    if (auto* f = dynamic_cast<C_ARENA_FIGHTER*>(u)) r["name"] = f->getNameText();
    // What the endless opponent was built from: the client's stored copy.
    if (auto* o = dynamic_cast<C_PVP_INFINITY_USER*>(u)) {
        r["copy_user_name"] = o->getCopy().get("user_name", "").asString();
        r["copy_hp"] = o->getCopy().get("hp", 0.0).asDouble();
    }
}

// fight start|add CLASS [UNIT]: the arena fighters. A hero-side class starts a fight with it in
// place of the saved hero; an opponent (of unit number UNIT, 0 unless given) comes in from the
// right and both strike their entrance poses.
std::string fighter(const FighterClass& f, bool start, FIGHT_TEST_SCENE* running, Json::Value& r, int unit = 0) {
    FIGHT_TEST_SCENE* fight = running;
    if (f.kind == FighterClass::COPY) {
        // Summoned beside the middle, as the copy skill summons them: the player's double left
        // of it, the others right; each runs to the middle.
        if (!fight) return "copies join a running fight";
        const eng::Size w = eng::Director::getInstance()->getWinSize();
        const eng::Vec2 at(w.width / 2 + (f.hero ? -100.0f : 100.0f), 260), to(w.width / 2, 260);
        C_UNITMGR* units = C_UNITMGR::init();
        C_UNIT* u = f.hero ? units->createHero(fight->getBattleLayer(), at, to, 0, 0, 0, f.code, 0,
                                               eng::Rect(0, 0, 130, 100), 1.5f, 1.5f, false, 0, 0)
                           : units->createMon(fight->getBattleLayer(), at, to, 0, 0, 0, f.code, 0,
                                              eng::Rect(0, 0, 130, 100), 1.5f, 1.5f, false, 0, 0);
        if (!u) return std::string(f.name) + " has no class yet";
        if (!f.hero) fight->addedMonster();
        describeFighter(u, r);
        return {};
    }
    if (f.hero) {
        if (!start) return "a hero-side class starts a fight (fight start " + std::string(f.name) + ")";
        FIGHT_TEST_SCENE::setNextHeroCode(f.code);
        fight = pushFight();
        C_UNIT* hero = fight->getHero();
        if (!hero) return "no hero: no costume is chosen";
        describeFighter(hero, r);
        return {};
    }
    if (!fight) fight = pushFight();
    if (f.kind == FighterClass::PET) return nextPet(f, fight, r);
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    C_UNIT* u = C_UNITMGR::init()->createMon(fight->getBattleLayer(), eng::Vec2(w.width + 100, 260),
                                             eng::Vec2(w.width / 2, 260), unit, 0, 0, f.code, 0,
                                             eng::Rect(0, 0, 130, 100), 2.5f, 2.5f, false, 0, 0);
    if (!u) return std::string(f.name) + " has no class yet";
    fight->addedMonster();
    if (C_UNIT* hero = fight->getHero()) hero->setSkillAttack();
    u->setSkillAttack();
    describeFighter(u, r);
    return {};
}

// The armature units: no type code makes them, so they are built here and handed to the
// registry. Each comes in from the right and runs to the middle of the arenas' line; the
// princess stands a step behind with her reach of 300.
std::string armatureFighter(const std::string& name, FIGHT_TEST_SCENE* running, Json::Value& r) {
    if (!running) return name + " joins a running fight";
    C_ARMATURE_KNIGHT* u = nullptr;
    if (name == "C_PVP_UNIT") u = new C_PVP_UNIT();
    if (name == "C_PVP_COPY") u = new C_PVP_COPY();
    if (name == "C_PVP_PRINCESS") u = new C_PVP_PRINCESS();
    if (!u) return {};
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    const bool princess = name == "C_PVP_PRINCESS";
    u->setUnit(running->getBattleLayer(), eng::Vec2(w.width + 100, 260),
               eng::Vec2(w.width / 2 + (princess ? 60.0f : 0.0f), 260), 0, 0, 0, 0, 0,
               princess ? eng::Rect(0, 0, 60, 50) : eng::Rect(0, 0, 130, 100), 2.5f, 2.5f, princess,
               princess ? 300.0f : 0.0f, 0);
    C_UNITMGR::init()->pushBattleUnit(u);
    describeFighter(u, r);
    r["armature"] = u->getArmatureName();
    return {};
}

// The fighter a scene order goes to: the first live unit of that class in the battle list.
C_UNIT* unitOfClass(const std::string& name) {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    if (!units) return nullptr;
    for (C_UNIT* u : units->getUnitList())
        if (u && !u->isDie() && name == u->className()) return u;
    return nullptr;
}

// fight cast C_SKILL_NN MODE [LEVEL]: one of the warrior's further skills, which no skill type
// makes: cast at the battle hero's feet with its maximum attack, skill type NN, no delay, mode
// 1 (the hero's) or 0 (an arena opponent's, at that skill level), kept in the hero-skill registry.
C_SKILL* newFurtherSkill(const std::string& name) {
    if (name == "C_SKILL_07") return new C_SKILL_07();
    if (name == "C_SKILL_08") return new C_SKILL_08();
    if (name == "C_SKILL_09") return new C_SKILL_09();
    if (name == "C_SKILL_10") return new C_SKILL_10();
    if (name == "C_SKILL_11") return new C_SKILL_11();
    if (name == "C_SKILL_12") return new C_SKILL_12();
    if (name == "C_SKILL_13") return new C_SKILL_13();
    if (name == "C_SKILL_14") return new C_SKILL_14();
    if (name == "C_SKILL_15") return new C_SKILL_15();
    if (name == "C_SKILL_16") return new C_SKILL_16();
    if (name == "C_SKILL_20") return new C_SKILL_20();
    return nullptr;
}

std::string castStrike(const Args& a, FIGHT_TEST_SCENE* fight, Json::Value& r) {
    long long mode = 0, level = 0;
    if (a.size() < 3 || a.size() > 4 || !CC::parseInt(a[2], mode) || (a.size() == 4 && !CC::parseInt(a[3], level)))
        return "cast " + a[1] + " wants a mode and maybe a level";
    const long long most = a[1] == "C_SKILL_07" ? 6 : 1;
    if (mode < 0 || mode > most)
        return most == 6 ? "the mirror call's modes are 0 to 6" : "modes are 1 (the hero's) and 0 (an opponent's)";
    C_UNIT* hero = fight->getHero();
    if (!hero || !hero->getSprite()) return "no hero to cast it";
    C_SKILL* skill = newFurtherSkill(a[1]);
    if (!skill) return "no skill class " + a[1];
    const int type = std::stoi(a[1].substr(8));
    C_SKILLMGR* skills = C_SKILLMGR::init();
    skills->appendSkill(skill);
    if (auto* mirror = dynamic_cast<C_SKILL_07*>(skill))
        mirror->setSkill(fight->getBattleLayer(), type, hero->getAtkLarge(), hero->getSprite()->getPosition(), 0,
                         static_cast<int>(mode), static_cast<int>(level));
    else
        skill->setSkill(fight->getBattleLayer(), type, hero->getAtkLarge(), hero->getSprite()->getPosition(), 0,
                        0, static_cast<int>(mode), static_cast<int>(level));
    r["class"] = a[1];
    r["type"] = type;
    r["mode"] = skill->getTargetMode();
    r["attack"] = skill->getAtk();
    r["cool_time"] = skill->getCoolTime();
    r["power"] = skill->getPower();
    return {};
}

// fight cast CLASS SKILL | potion CLASS KIND | pose CLASS: what the arena scenes order.
std::string order(const Args& a, Json::Value& r) {
    const std::string& what = a[0];
    const size_t want = what == "pose" ? 2 : 3;
    if (a.size() != want) return what + (what == "pose" ? " wants a class" : " wants a class and a number");
    C_UNIT* u = unitOfClass(a[1]);
    if (!u) return "no live " + a[1] + " in the fight";
    long long n = 0;
    if (want == 3 && !CC::parseInt(a[2], n)) return "not a number: " + a[2];
    const double hpBefore = u->getHp(), mpBefore = u->getMp();
    bool done = true;
    if (what == "pose") {
        done = u->setSkillAttack();
    } else if (what == "potion") {
        if (n < 0 || n > 5) return "potions are 0 to 5";
        u->setPotion(static_cast<int>(n));
    } else {
        if (n < 0 || n > 15) return "skills are 0 to 15";
        C_SKILLMGR::init();
        done = u->setSkillAttack(u->getBgLayer(), static_cast<int>(n), 1.0f, 0);
    }
    r["done"] = done;
    r["hp_before"] = hpBefore;
    r["mp_before"] = mpBefore;
    describeFighter(u, r);
    r["state"] = C_UNITSTATE::stateName(u->getUnitState());
    return {};
}

// The heroes take no MP from the store, so their skills wait on MP handed over here. The
// unit's MP fields are its own: reached through a pointer to member, as its subclasses reach them.
struct MpGrant : C_UNIT {
    static void to(C_UNIT* u, double mp) {
        double C_UNIT::*now = &MpGrant::m_dMp;
        double C_UNIT::*most = &MpGrant::m_dMaxMp;
        u->*now = mp;
        if (u->*most < mp) u->*most = mp;
    }
};

// fight mp CLASS N: the first live unit of that class, in any battle, holds N MP (its maximum
// rises to N when below).
std::string grantMp(const Args& a, Json::Value& r) {
    if (a.size() != 3) return "mp wants a class and a number";
    C_UNIT* u = unitOfClass(a[1]);
    if (!u) return "no live " + a[1] + " in the battle";
    long long n = 0;
    if (!CC::parseInt(a[2], n) || n < 0) return "not a number of 0 or more: " + a[2];
    r["mp_before"] = u->getMp();
    MpGrant::to(u, static_cast<double>(n));
    r["mp"] = u->getMp();
    r["max_mp"] = u->getMaxMp();
    return {};
}

std::string fight(const Args& a, Json::Value& r) {
    if (a.empty()) return "wants start, add, hit, gains, end, week, guild or state";
    const std::string& what = a[0];
    if (what == "start" || what == "add") {
        FIGHT_TEST_SCENE* running = runningFight();
        if (what == "add" && !running) return "no fight runs (fight start first)";
        if (what == "start" && running) return "a fight runs already (fight end first)";
        if (what == "start" && eng::Director::getInstance()->isTransitionRunning()) return "a scene change runs";
        if (a.size() > 1 && a[1] == "armature") return armature(a, running, r);
        if (a.size() > 1 && a[1] == "C_EFFECT_UNIT") return effectUnit(a, running, r);
        if (a.size() > 1 && (a[1] == "C_HERO" || a[1] == "C_HERO_01" || a[1] == "C_HERO_COPY"))
            return prototypeHero(a, running, r);
        if (a.size() == 2 && (a[1] == "C_PVP_UNIT" || a[1] == "C_PVP_COPY" || a[1] == "C_PVP_PRINCESS")) {
            if (what == "start") return a[1] + " joins a running fight (fight add)";
            return armatureFighter(a[1], running, r);
        }
        if (a.size() > 1)
            if (const FighterClass* f = fighterClass(a[1])) {
                // An opponent may take its unit number (the tower hero's its row of "tower_hero").
                long long unit = 0;
                if (a.size() == 3 && f->kind == FighterClass::OPPONENT && CC::parseInt(a[2], unit) && unit >= 0 &&
                    unit <= INT_MAX)
                    return fighter(*f, what == "start", running, r, static_cast<int>(unit));
                if (a.size() != 2) return std::string(f->name) + " takes no further arguments but an opponent's unit number";
                return fighter(*f, what == "start", running, r);
            }
        Creation c;
        std::string error = parseCreation(a, 1, c);
        if (!error.empty()) return error;
        if (!C_UNITMGR::hasMonClass(c.code)) return "type code " + std::to_string(c.code) + " has no monster class yet";
        FIGHT_TEST_SCENE* f = running;
        if (!f) {
            f = pushFight();
            f->placeHero(c.code);
        }
        return create(c, f, r);
    }
    if (isAutoFightCommand(what)) return autoFightCommand(a, r);
    if (what == "hit") return hit(a, r);
    if (what == "mp") return grantMp(a, r);
    if (what == "cast" || what == "potion" || what == "pose") {
        if (what == "cast" && a.size() > 1 && a[1].rfind("C_SKILL_", 0) == 0) {
            if (!runningFight()) return "no fight runs";
            return castStrike(a, runningFight(), r);
        }
        // An order reaches the fighter in any battle that runs, the automatic fights' hero too.
        if (!runningFight() && !unitOfClass(a.size() > 1 ? a[1] : "")) return "no fight runs";
        return order(a, r);
    }
    if (what == "auto_skills") {
        // The bare fight's arena hero casts as the arena scenes' automatic skills cast.
        if (a.size() != 1) return "takes no arguments";
        FIGHT_TEST_SCENE* f = runningFight();
        if (!f) return "no fight runs";
        if (!dynamic_cast<C_ARENA_FIGHTER*>(f->getHero())) return "the fight's hero is no arena fighter";
        f->startAutoSkills();
        for (int s : f->autoSkillIds()) r["slots"].append(s);
        return {};
    }
    if (what == "gains") {
        if (a.size() != 1) return "takes no arguments";
        r["gains"] = gains();
        return {};
    }
    if (what == "end") {
        // The game's own fights leave by their home roads.
        if (!runningFight()) return endGameFight(r);
        if (!fightIsOnScreen()) return "the fight is not the running scene (it starts at the next frame)";
        eng::Director::getInstance()->popScene();
        s_fight = nullptr;
        return {};
    }
    return "wants start, add, auto_skills, hit, gains, end, week, guild or state";
}
}  // namespace

void installFightCommands() {
    CC::instance().registerCommand(
        "fight",
        "start CODE [UNIT [LEVEL [BOSS]]] [at X Y] [week=N difficulty=D] | start armature GRADE | add ... | "
        "start|add FIGHTER_CLASS [UNIT] | start|add C_EFFECT_UNIT [UNIT [LEVEL [BOSS]]] [at X Y] [scale=S] [type=N] | "
        "start|add C_HERO|C_HERO_01|C_HERO_COPY [NUMBER] [at X Y] [type=N] | "
        "cast CLASS SKILL | cast C_SKILL_NN MODE [LEVEL] | potion CLASS KIND | pose CLASS | "
        "mp CLASS N | auto_skills | hit KIND ... [@N] | gains | end | week N D | guild N D [training] | raid N | worldboss | "
        "endless [STAGE] | idle | state",
        fight);
    installAutoFightDump();
}
