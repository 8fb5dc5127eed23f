// Every hero skill, cast where the game casts it, strikes a foe standing before the caster on that
// place's ground. The casters are the game's own classes made through the unit registry with their
// scene's arguments and cast through their own entry; the skills are the registry's and every
// strike goes through the unit registry's hit tests. Only the foe is a stand-in: it stands still
// where that place's foes come to fight, with their hit box, and counts what the skills' roads
// bring it (direct hits, skill projectiles, arrows), not the fighters' own blows.
//
// THORNWICK_SKILL_TABLE=1 prints every cast's outcome: the box that struck (or the last box of a
// cast that struck nothing) and where the foe stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_SKILL.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/copies/ArenaFixture.h"

namespace battle_test {
namespace {

// The foe: every road a skill strikes by counts once.
class Foe : public Monster {
public:
    Foe(eng::Node* layer, const Spec& s) : Monster(layer, s) {}
    bool setSkillHit(double, int, float, int, eng::Sprite*) override {
        direct = true;
        return count();
    }
    bool setSkillBulletHit(double, int) override { return count(); }
    bool setArrowBulletHit(double d, int kind, bool guard) override {
        Monster::setArrowBulletHit(d, kind, guard);
        return count();
    }
    // The fighters' own blows are not the skills'.
    bool setHit(double, C_UNIT*, int) override { return true; }
    int struck = 0;
    bool direct = false;  // struck by a skill's own box (not one of its shots)

private:
    bool count() {
        ++struck;
        return true;
    }
};

enum class Caster {
    Warrior,       // C_TEST_HERO (type code 0 or 9)
    Archer,        // C_ARCHER_HERO (1)
    LobbyWarrior,  // C_LOBBY_HERO (8), the town battle's hero
    LobbyArcher,   // C_LOBBY_ARCHER (9 of the lobby list)
    ArenaHero,     // C_HERO_PVP (2): the player's side, on the enemy side
    Opponent,      // C_MIRROR_HERO (40): an opponent, on the hero side
    RaidHero       // C_HERO_RAID (5)
};

struct Place {
    const char* name;
    Caster caster;
    int code;             // the type code its scene makes the caster with
    float line;           // where the caster stands (its scene's start and rally height)
    eng::Rect casterBox;  // its scene's hit box
    float ground;         // where the foe stands
    float ahead;          // how far before the caster
    float foeW, foeH;     // the foe's hit box
    int skills;           // the caster's skill numbers, 0 .. skills - 1
    // The cast heights are ours here (lifted from the story's to the line the caster stands on):
    // every box that strikes holds the foes' ground inside it, not on an edge.
    bool lifted;
    std::vector<int> only = {};  // when set, just these numbers (the aimed ones, for fliers)
    // Numbers whose script lays them around the caster, short of a boss's centre: they strike
    // the foes that come up to the hero (the raids' summons), not the boss behind its wide box.
    std::vector<int> aroundCaster = {};
};

// The story's line and its fliers, the joystick raid, the town battle, the automatic fights
// (endless stage, week and guild bosses, kingdom), the timing-bar battle, the arenas both ways,
// raids and the world boss. The distances are where each place's foes stop to fight: a stage
// monster's reach (35) from the hero's box, boxes that touch in the arenas and raids (a raid
// boss's 200 or the world boss's 300 against the hero's 130), the automatic hero's reach before a
// field monster's box. The story's fliers are asked of the skills that aim (the burst of type 12
// aims only below its arrows' start, so not at them).
const std::vector<Place>& places() {
    static const std::vector<Place> all = {
        {"story line", Caster::Warrior, 0, 120, {0, 0, 10, 30}, 90, 40, 80, 60, 18, false},
        {"story line", Caster::Archer, 1, 120, {0, 0, 10, 30}, 90, 40, 80, 60, 18, false},
        {"story flier", Caster::Archer, 1, 120, {0, 0, 10, 30}, 180, 60, 80, 60, 18, false, {0, 1, 3, 6, 8}},
        {"joystick raid", Caster::Warrior, 9, 120, {0, 0, 12, 70}, 90, 40, 80, 60, 18, false},
        {"town battle", Caster::LobbyWarrior, 8, 120, {0, 0, 20, 80}, 120, 40, 80, 60, 18, false},
        {"town battle", Caster::LobbyArcher, 9, 120, {0, 0, 20, 80}, 120, 40, 80, 60, 18, false},
        {"automatic fights", Caster::Warrior, 0, 260, {0, 0, 120, 100}, 260, 120, 120, 120, 18, true},
        {"automatic boss", Caster::Warrior, 0, 260, {0, 0, 120, 100}, 260, 130, 250, 120, 18, true},
        {"timing-bar battle", Caster::Warrior, 0, 45, {0, 0, 50, 50}, 35, 60, 75, 125, 18, true},
        {"arena", Caster::ArenaHero, 2, 260, {0, 0, 130, 100}, 260, 129, 130, 100, 16, true},
        {"arena", Caster::Opponent, 40, 260, {0, 0, 130, 100}, 260, 129, 130, 100, 16, true},
        {"raid boss", Caster::RaidHero, 5, 260, {0, 0, 130, 100}, 260, 165, 200, 200, 16, true, {}, {9}},
        {"world boss", Caster::RaidHero, 5, 260, {0, 0, 130, 100}, 260, 215, 300, 200, 16, true, {}, {9, 12}},
        {"raid summons", Caster::RaidHero, 5, 260, {0, 0, 130, 100}, 260, 129, 130, 100, 16, true},
    };
    return all;
}

const char* casterName(Caster c) {
    switch (c) {
        case Caster::Warrior: return "warrior";
        case Caster::Archer: return "archer";
        case Caster::LobbyWarrior: return "lobby warrior";
        case Caster::LobbyArcher: return "lobby archer";
        case Caster::ArenaHero: return "arena hero";
        case Caster::Opponent: return "arena opponent";
        case Caster::RaidHero: return "raid hero";
    }
    return "";
}

class SkillReach : public ArenaFixture {
protected:
    struct Outcome {
        bool struck = false;
        bool direct = false;  // by the skill's own box
        eng::Rect box;        // the skill's hit box at the strike (or at its end)
        std::string text;     // the box as [x0..x1] x [y0..y1], or why there was none
    };

    // The caster as its scene makes it, at x on its line, facing the foe.
    C_UNIT* makeCaster(const Place& p, float x) {
        const bool left = p.caster == Caster::Opponent;
        const eng::Vec2 at(x, p.line), home(left ? x - 1 : x + 1, p.line);
        const eng::Rect& b = p.casterBox;
        switch (p.caster) {
            case Caster::Warrior:
            case Caster::Archer:
                dm->setCharacterType(p.caster == Caster::Archer ? 1 : 0, false);
                return units->createHero(layer, at, home, 0, 0, 0, p.code, 0, b, 1.5f, 1.5f, false, 0, 0);
            case Caster::LobbyWarrior:
            case Caster::LobbyArcher: {
                dm->setCharacterType(p.caster == Caster::LobbyArcher ? 1 : 0, false);
                C_UNIT* h = units->createLobbyHero(layer, at, home, 0, 0, 0, p.code, 0, b, 1.5f, 1.5f, false, 0, 0);
                units->setBattleHero(h);
                return h;
            }
            case Caster::ArenaHero: return pvpHero(x);
            case Caster::Opponent: {
                // The cast under test is the only one: the opponent's own choice waits.
                auto* o = mirror(x);
                o->m_fSkillChoiceTime = 1e9f;
                return o;
            }
            case Caster::RaidHero: return raidHero(x);
        }
        return nullptr;
    }

    Foe* makeFoe(const Place& p, float x) {
        StandInUnit::Spec s;
        s.at = {x, p.ground};
        s.type = p.caster == Caster::Opponent ? 2 : 70;
        s.w = p.foeW;
        s.h = p.foeH;
        s.hp = 1e9;
        s.faceRight = p.caster == Caster::Opponent;
        auto* f = new Foe(layer, s);
        units->pushBattleUnit(f);
        return f;
    }

    static std::string text(const eng::Rect& r) {
        char out[96];
        std::snprintf(out, sizeof out, "[%.0f..%.0f] x [%.0f..%.0f]", r.getMinX(), r.getMaxX(), r.getMinY(),
                      r.getMaxY());
        return out;
    }

    bool anythingLive() {
        for (C_SKILL* s : skills->getSkills())
            if (s) return true;
        for (C_BULLET* b : bullets->getBullets())
            if (b && !b->isDie()) return true;
        return false;
    }

    // One cast on a fresh field; played until the foe is struck or the skill and its shots are gone.
    Outcome cast(const Place& p, int skill) {
        dropField();
        const float x = 240;
        C_UNIT* caster = makeCaster(p, x);
        Foe* foe = makeFoe(p, p.caster == Caster::Opponent ? x - p.ahead : x + p.ahead);
        caster->setTargetUnit(foe);
        Outcome o;
        if (!caster->setSkillAttack(layer, skill, 1.0f, 0)) {
            o.text = "cast refused";
            return o;
        }
        C_SKILL* first = nullptr;
        for (C_SKILL* s : skills->getSkills())
            if (s) first = s;
        // The longest skill (the sword wing) strikes from 1.75 s for almost 8 s.
        auto keepBox = [&] {
            if (C_SKILL* s = liveSkill(first); s && s->getSprite()) o.box = s->getSprite()->getBoundingBox();
        };
        keepBox();
        for (int frame = 0; frame < 60 * 14 && foe->struck == 0 && anythingLive(); ++frame) {
            play(1);
            keepBox();
        }
        o.struck = foe->struck > 0;
        o.direct = foe->direct;
        o.text = text(o.box);
        return o;
    }

    C_SKILL* liveSkill(C_SKILL* s) const {
        for (C_SKILL* k : skills->getSkills())
            if (k == s) return s;
        return nullptr;
    }

    void dropField() {
        units->setBattleHero(nullptr);
        skills->deleteAll();
        bullets->deleteAll();
        units->deleteAll();
        units->deleteAllLobby();
        step(1);
    }
};

TEST_F(SkillReach, EverySkillStrikesTheFoeBeforeItsCasterWhereverItIsCast) {
    const bool print = std::getenv("THORNWICK_SKILL_TABLE") != nullptr;
    for (const Place& p : places()) {
        for (int skill = 0; skill < p.skills; ++skill) {
            if (!p.only.empty() && std::find(p.only.begin(), p.only.end(), skill) == p.only.end()) continue;
            const Outcome o = cast(p, skill);
            const bool around =
                std::find(p.aroundCaster.begin(), p.aroundCaster.end(), skill) != p.aroundCaster.end();
            if (print)
                std::printf("| %s | %s | %d | %s | %s | foe at %+.0f, y %.0f |\n", p.name, casterName(p.caster), skill,
                            o.struck ? "struck" : around ? "short of its centre" : "MISSED", o.text.c_str(),
                            p.caster == Caster::Opponent ? -p.ahead : p.ahead, p.ground);
            if (around) continue;
            const std::string what = std::string(p.name) + ", " + casterName(p.caster) + " skill " +
                                     std::to_string(skill) + ": " + o.text;
            EXPECT_TRUE(o.struck) << what << ", the foe " << p.ahead << " before it at y " << p.ground;
            if (p.lifted && o.direct) {
                EXPECT_TRUE(o.box.getMinY() < p.ground && p.ground < o.box.getMaxY())
                    << what << " holds the ground " << p.ground << " only on its edge";
            }
        }
    }
}

}  // namespace
}  // namespace battle_test
