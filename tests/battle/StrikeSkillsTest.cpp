/*
 * Casts each strike skill from a table of factories and checks whom it hits, how hard, what it
 * does to the battle clock and when it leaves the registry. A cast registers the skill, sets it on
 * the layer, and then frames are stepped until its strike count leaves zero. The hit test casts
 * twice under one seed: a dry run finds the point of impact, then the real cast strikes units
 * placed there. Clock, seed and field are shared state, so the loops put back what a case
 * disturbed before the next one starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/effects/C_SKILL_08.h"
#include "battle/effects/C_SKILL_11.h"
#include "battle/effects/C_SKILL_12.h"
#include "battle/effects/C_SKILL_13.h"
#include "battle/effects/C_SKILL_14.h"
#include "battle/effects/C_SKILL_15.h"
#include "battle/effects/C_SKILL_16.h"
#include "battle/effects/C_SKILL_20.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

// A unit that keeps the power of the skill hits it takes.
class Probe : public battle_test::StandInUnit {
public:
    using StandInUnit::StandInUnit;
    // The values are stored before the base class decides on the hit, so they show what the skill
    // sent even when the base refuses it.
    bool setSkillHit(double d, int type, float power, int flag, eng::Sprite* s) override {
        lastPower = power;
        lastType = type;
        return StandInUnit::setSkillHit(d, type, power, flag, s);
    }
    // No expected power or type is negative, so a unit that was never hit fails the value checks
    // too.
    float lastPower = -1;
    int lastType = -1;
};

struct Kind {
    const char* name;
    int type;
    std::function<C_STRIKE_SKILL*()> make;
};
const Kind kKinds[] = {
    {"C_SKILL_08", 8, [] { return new C_SKILL_08(); }}, {"C_SKILL_11", 11, [] { return new C_SKILL_11(); }},
    {"C_SKILL_12", 12, [] { return new C_SKILL_12(); }}, {"C_SKILL_13", 13, [] { return new C_SKILL_13(); }},
    {"C_SKILL_14", 14, [] { return new C_SKILL_14(); }}, {"C_SKILL_15", 15, [] { return new C_SKILL_15(); }},
    {"C_SKILL_16", 16, [] { return new C_SKILL_16(); }}, {"C_SKILL_20", 20, [] { return new C_SKILL_20(); }},
};
const Kind& kind(const std::string& name) {
    for (const Kind& k : kKinds)
        if (name == k.name) return k;
    // A name missing from the table yields the first entry, so the names in the case tables must
    // match exactly.
    return kKinds[0];
}

class StrikeSkills : public MonsterFixture {
protected:
    const eng::Vec2 caster{300, 120};
    // The registry holds the skill from before setSkill on, and the returned pointer is good only
    // until the skill is removed there.
    C_STRIKE_SKILL* cast(const Kind& k, int mode, double attack = 1000) {
        C_STRIKE_SKILL* s = k.make();
        skills->appendSkill(s);
        s->setSkill(layer, k.type, attack, caster, 0, 0, mode, 1);
        return s;
    }
    // Runs frames until the skill struck (at most 3 s).
    void untilStrike(C_STRIKE_SKILL* s) {
        // A skill that never strikes ends the loop quietly after 180 frames, so callers check the
        // strike count themselves.
        for (int i = 0; i < 180 && s->getStrikeCount() == 0; ++i) step(1);
    }
    // Where the skill's box stands when it strikes under `seed`: a dry run.
    eng::Vec2 impactPoint(const Kind& k, int mode, unsigned seed) {
        // The real cast must lock the same seed and use the same mode, or its box may come down
        // somewhere else.
        eng::lockRandomSeed(seed);
        C_STRIKE_SKILL* s = cast(k, mode);
        eng::Vec2 at;
        for (int i = 0; i < 180 && s->getStrikeCount() == 0; ++i) {
            at = s->getSprite()->getPosition();
            step(1);
        }
        // Read after the frame that struck, and before deleteAll, because the sprite is reached
        // through the skill.
        at = s->getSprite()->getPosition();
        skills->deleteAll();
        // Slow motion starts only from normal speed, so a scale left over from the dry run would
        // change the real cast.
        C_BATTLE_CLOCK::setTimeScale(1);
        return at;
    }
    Probe* probe(int type, eng::Vec2 at) {
        battle_test::StandInUnit::Spec spec;
        spec.type = type;
        spec.at = at;
        auto* u = new Probe(layer, spec);
        units->pushBattleUnit(u);
        return u;
    }
};

// A monster and a hero both stand on the impact point, so a blow to the wrong side shows as well
// as a missing one. For C_SKILL_11 in mode 1 the monster takes one hit of power 5 with flag 0 and
// the hero none; in mode 0 the hero takes it with flag 1.
TEST_F(StrikeSkills, EachStrikeHitsItsSideWithItsPower) {
    struct Case {
        const char* skill;
        int mode;
        bool monster, hero;
        float power;
    } cases[] = {
        {"C_SKILL_08", 1, true, false, 1},  {"C_SKILL_08", 0, true, false, 1},
        {"C_SKILL_11", 1, true, false, 5},  {"C_SKILL_11", 0, false, true, 5},
        {"C_SKILL_12", 1, true, false, 1},  {"C_SKILL_12", 0, false, true, 1},
        {"C_SKILL_13", 1, true, false, 1},  {"C_SKILL_13", 0, false, true, 1},
        {"C_SKILL_14", 1, true, false, 0},  {"C_SKILL_14", 0, false, true, 1},
        {"C_SKILL_15", 1, true, false, 1},  {"C_SKILL_16", 0, true, false, 0},
        {"C_SKILL_20", 1, true, false, 1},  {"C_SKILL_20", 0, false, true, 1},
    };
    for (const Case& c : cases) {
        const Kind& k = kind(c.skill);
        const std::string what = std::string(c.skill) + " mode " + std::to_string(c.mode);
        // The dry run comes before the probes exist, so it cannot add to their hit counts.
        const eng::Vec2 at = impactPoint(k, c.mode, seedNo(5));
        Probe* mon = probe(70, at);
        Probe* hero = probe(0, at);
        eng::lockRandomSeed(seedNo(5));
        C_STRIKE_SKILL* s = cast(k, c.mode);
        untilStrike(s);
        ASSERT_EQ(s->getStrikeCount(), 1) << what;
        EXPECT_EQ(mon->hits, c.monster ? 1 : 0) << what;
        EXPECT_EQ(hero->hits, c.hero ? 1 : 0) << what;
        // Exactly one of the two flags is set in each case, so the unit that is not the monster
        // must be the hero.
        const Probe* struck = c.monster ? mon : hero;
        EXPECT_FLOAT_EQ(struck->lastPower, c.power) << what;
        // C_SKILL_20 is cast as type 20 but reports its hits as type 0; the others report their
        // own number.
        EXPECT_EQ(struck->lastType, k.type == 20 ? 0 : k.type) << what;
        EXPECT_EQ(struck->lastFlag, c.monster ? 0 : 1) << what;
        skills->deleteAll();
        clearField();
        C_BATTLE_CLOCK::setTimeScale(1);
    }
}

// The dark hammer turns about its handle: the hero's (mode 1) from the left end, an opponent's
// from the right, so at the blow its head lies on the side the caster faces.
TEST_F(StrikeSkills, TheDarkHammerSwingsAboutItsHandleToTheFacingSide) {
    const struct {
        int mode;
        float anchorX;
        int side;  // +1 right of the pivot, -1 left
    } cases[] = {{1, 0, 1}, {0, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        C_STRIKE_SKILL* s = cast(kind("C_SKILL_11"), c.mode);
        ASSERT_NE(s->getSprite(), nullptr);
        EXPECT_FLOAT_EQ(s->getSprite()->getAnchorPoint().x, c.anchorX);
        EXPECT_FLOAT_EQ(s->getSprite()->getAnchorPoint().y, 0.5f);
        untilStrike(s);
        ASSERT_EQ(s->getStrikeCount(), 1);
        // A sprite's position is where its anchor point lies, so this x is the point the hammer
        // turns about.
        const float pivot = s->getSprite()->getPositionX();
        const eng::Rect box = s->getSprite()->getBoundingBox();
        // Multiplying by the side lets one check serve both modes: a box centre 40 px left of the
        // pivot gives -40 * -1 = 40 in mode 0.
        EXPECT_GT((box.getMidX() - pivot) * static_cast<float>(c.side), 0.0f) << box.getMidX() << " " << pivot;
        skills->deleteAll();
        clearField();
        C_BATTLE_CLOCK::setTimeScale(1);
    }
}

TEST_F(StrikeSkills, AnUnknownModePlacesNothingAndHitsNobody) {
    for (const Kind& k : kKinds) {
        Probe* mon = probe(70, caster);
        C_STRIKE_SKILL* s = cast(k, 2);
        EXPECT_EQ(s->getSprite(), nullptr) << k.name;
        // The hit check is called by hand, with a monster standing on the cast point, so that not
        // even a forced check finds a target.
        s->collison();
        advance(3);
        EXPECT_EQ(mon->hits, 0) << k.name;
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f) << k.name;
        skills->deleteAll();
        clearField();
    }
}

TEST_F(StrikeSkills, TheIceLanceTakesItsValueAndTheRunesSkillAttack) {
    equipRune(20, 30);
    // The effect index is one below the skill's number: 11 for C_SKILL_12 here, 15 for C_SKILL_16
    // below.
    const double value = dm->getSkillEffectValue(0, 11);
    C_STRIKE_SKILL* s = cast(kind("C_SKILL_12"), 1, 1000);
    // The effect value is a percentage of the attack: 200 percent of 1000 is 2000, and the rune's
    // 30 percent on top makes 2600.
    EXPECT_NEAR(s->getAtk(), value * 1000 * 0.01 * 1.3, 1e-2) << "an effect value of 200 gives 2600";
    EXPECT_FLOAT_EQ(s->getCoolTime(), 15);
    // The ground breaker takes no bonus.
    C_STRIKE_SKILL* g = cast(kind("C_SKILL_16"), 1, 1000);
    EXPECT_NEAR(g->getAtk(), dm->getSkillEffectValue(0, 15) * 1000 * 0.01, 1e-2);
}

TEST_F(StrikeSkills, TheirSlowMotionRunsOnlyFromNormalSpeedAndTheFlameSweepNeverSlows) {
    struct Case {
        const char* skill;
        // The scale before the cast, right after it, and after the strike. C_SKILL_12 goes 1, 0.5,
        // 1 but stays at 2 when the battle runs at 2.
        float speed, flying, after;
    } cases[] = {
        {"C_SKILL_12", 1, 0.5f, 1},
        {"C_SKILL_12", 2, 2, 2},
        {"C_SKILL_15", 1, 1, 1},
        {"C_SKILL_08", 2, 2, 2},
    };
    for (const Case& c : cases) {
        C_BATTLE_CLOCK::setNormalSpeed(c.speed);
        C_BATTLE_CLOCK::setTimeScale(c.speed);
        C_STRIKE_SKILL* s = cast(kind(c.skill), 1);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.flying) << c.skill << " at " << c.speed;
        untilStrike(s);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.after) << c.skill << " at " << c.speed;
        skills->deleteAll();
    }
}

TEST_F(StrikeSkills, EachRemovesItselfFromTheRegistryAfterItsTime) {
    struct Case {
        const char* skill;
        double gone;  // seconds after the strike
    } cases[] = {{"C_SKILL_08", 2.5}, {"C_SKILL_13", 2.0}};
    for (const Case& c : cases) {
        C_STRIKE_SKILL* s = cast(kind(c.skill), 1);
        untilStrike(s);
        // The two waits bracket the removal: C_SKILL_08 must still be held 2.3 s after its strike
        // and be gone at 2.7 s.
        advance(c.gone - 0.2);
        EXPECT_EQ(skills->getSkills().size(), 1u) << c.skill;
        advance(0.4);
        bool left = false;
        // The entries are tested rather than the size, because a removed skill may leave a null
        // slot in the list.
        for (C_SKILL* k : skills->getSkills()) left |= k != nullptr;
        EXPECT_FALSE(left) << c.skill;
        skills->deleteAll();
    }
}

}  // namespace
}  // namespace monster_test
