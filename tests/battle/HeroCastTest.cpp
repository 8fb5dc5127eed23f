// How the heroes cast: the position and damage every skill number is created with, the cast
// sound, a refused cast, and the boxes that decide who is struck.
#include <gtest/gtest.h>

#include <cstdio>

#include "battle/effects/C_SKILL.h"
#include "tests/battle/HeroFixture.h"

namespace battle_test {
namespace {

// Casts skills through setSkillAttack and inspects the C_SKILL the registry holds last: its type,
// facing, attack and box positions. Where damage is checked, effectValues has to run before the
// cast so that the power is a round number. Other tests create skill 0 directly to see whom it
// strikes, or follow the sword wing and angel shield effects the warrior carries. Loops that cast
// repeatedly push the state timer below zero and run a frame, which ends one cast before the next.
class HeroCast : public HeroFixture {
protected:
    // Skill tables whose every skill has effect value `percent` (column 5 + column 15 ^ (L - 1),
    // with the active level 0 of a fresh save the second term is 1).
    void effectValues(double percent) {
        for (const char* table : {"character_01_skill", "character_02_skill"}) {
            std::string text = "<t>";
            for (int r = 1; r <= 18; ++r) {
                char row[256];
                // The value cell gets percent - 1 because the power term adds 1 back: for 200 it
                // holds 199, and 199 + 1 = 200.
                std::snprintf(row, sizeof row,
                              "<r><c>%d</c><c>s</c><c>0</c><c>0</c><c>0</c><c>%g</c><c>5</c><c>1</c><c>10</c><c>0</c>"
                              "<c>0</c><c>1</c><c>1</c><c>1</c><c>0</c><c>1</c></r>",
                              r, percent - 1);
                text += row;
            }
            text += "</t>";
            C_XML_MGR* xml = C_XML_MGR::getInstance();
            ASSERT_TRUE(xml->loadDocument(xml->getXmlGameDataFileName(table), text.data(), text.size()));
        }
    }
    // New skills go to the end of the list. A skill removes itself when it is done, so use the
    // pointer before running many more frames.
    C_SKILL* newest() const {
        const auto& all = skills->getSkills();
        return all.empty() ? nullptr : all.back();
    }
};

TEST_F(HeroCast, SkillSevenLandsTenAheadAtHeight170WithATenthOfTwiceTheMagicAttack) {
    effectValues(200);
    Warrior* w = warrior(100);
    w->m_dAtkMagic = 1000;
    ASSERT_TRUE(w->setSkillAttack(layer, 7, 1.0f, 0));
    C_SKILL* s = newest();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getType(), 7);
    EXPECT_EQ(s->getFacing(), 1);
    // 1000 at 200 % is 2000, and skill 7 carries a tenth of it, 200.
    EXPECT_NEAR(s->getAtk(), 1000 * 2 * 0.1, 1e-3);
    // Type 7's main box stands 150 ahead of the cast point, the second one 150 behind it.
    EXPECT_FLOAT_EQ(s->getSprite()->getPositionX(), 110 + 150);
    EXPECT_FLOAT_EQ(s->getSprite1()->getPositionX(), 110 - 150);
    // 170 is the cast height and the other 150 is the box's own offset, so the sprite stands at
    // 320.
    EXPECT_FLOAT_EQ(s->getSprite()->getPositionY(), 170 + 150);
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
    EXPECT_EQ(track0(w->getSkeleton()), "skill_attack_03");
    EXPECT_GT(playing("sounds/kinght_skill/ef_knight_skill_08.mp3"), 0);
}

TEST_F(HeroCast, TheFinishersCarryATenthAFifthAndAThirdOfTheSkillPower) {
    effectValues(100);
    struct Case {
        int type;
        double share;
    };
    // At an effect value of 100 the skill power equals the magic attack, and 900 divides evenly by
    // all three shares: 90, 180 and 300.
    for (const Case c : {Case{15, 1.0 / 10}, Case{16, 1.0 / 5}, Case{17, 1.0 / 3}}) {
        Warrior* w = warrior(200);
        w->m_dAtkMagic = 900;
        ASSERT_TRUE(w->setSkillAttack(layer, c.type, 1.0f, 0)) << c.type;
        EXPECT_NEAR(newest()->getAtk(), 900 * c.share, 1e-3) << c.type;
        w->m_fStateTimer = -1;  // end the cast for the next one
        frame();
    }
}

TEST_F(HeroCast, ARefusedCastCreatesNothingAndPlaysNothing) {
    Warrior* w = warrior();
    // A stunned hero may not start a cast, so the refusal has to come before the skill is created
    // or the sound starts, and must leave the stun running.
    ASSERT_TRUE(w->setStun1(2));
    EXPECT_FALSE(w->setSkillAttack(layer, 3, 1.0f, 0));
    EXPECT_TRUE(skills->getSkills().empty());
    EXPECT_EQ(playing("sounds/kinght_skill/ef_knight_skill_04.mp3"), 0);
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::STUN);
}

TEST_F(HeroCast, ANumberAboveSeventeenOnlyPlaysItsSound) {
    Archer* a = archer();
    // The call still returns true, so a caller cannot take true as proof that a skill exists or
    // that the hero left IDLE.
    EXPECT_TRUE(a->setSkillAttack(layer, 19, 1.0f, 0));
    EXPECT_TRUE(skills->getSkills().empty());
    EXPECT_EQ(a->getUnitState(), C_UNITSTATE::IDLE);
    // Sound files are numbered one above the skill: 19 plays number 20, as 7 plays 08.
    EXPECT_GT(playing("sounds/archer_skill/ef_archer_skill_20.mp3"), 0);
}

TEST_F(HeroCast, PlacementFollowsTheFacing) {
    struct Case {
        bool archer;
        int type;
        // Measured from the hero to the skill's sprite, so it includes the box's own offset and
        // may differ from the cast point.
        float ahead, y;
    };
    // Cast points: at the hero, 100 ahead (slashes), 10 ahead at 170, 110 ahead at 180, the
    // archer's type 11 at 150.
    const Case cases[] = {{false, 0, 10, 130},   {false, 4, 100, 90},  {false, 9, 110, 180 + 10},
                          {true, 7, 10, 170 + 150}, {true, 11, 10, 190}, {true, 13, 0, 115}};
    // A generic lambda, since Warrior and Archer are separate types that share no base with a
    // public m_fStateTimer.
    auto cast = [&](auto* h, const Case& c, bool right) {
        // The sign of the skeleton's x scale is the facing. Skill 4 from a hero at 400 must land
        // at 500 facing right and at 300 facing left.
        h->getSkeleton()->setScaleX(right ? 0.07f : -0.07f);
        ASSERT_TRUE(h->setSkillAttack(layer, c.type, 1.0f, 0));
        C_SKILL* s = newest();
        EXPECT_EQ(s->getFacing(), right ? 1 : 0);
        EXPECT_NEAR(s->getSprite()->getPositionX(), 400 + (right ? c.ahead : -c.ahead), 0.01)
            << (c.archer ? "archer " : "warrior ") << c.type;
        if (c.type != 9) {
            EXPECT_NEAR(s->getSprite()->getPositionY(), c.y, 0.01) << c.type;
        }
        h->m_fStateTimer = -1;
        frame();
    };
    for (const Case& c : cases)
        for (bool right : {true, false}) {
            // archer() switches the character type to 1 and warrior() does not switch it back;
            // with the warrior rows first in the table, each warrior is built before the switch.
            if (c.archer)
                cast(archer(400), c, right);
            else
                cast(warrior(400), c, right);
        }
}

TEST_F(HeroCast, AStrikeReachesOnlyAheadOfTheWarrior) {
    Monster* behind = monster(60);
    Monster* ahead = monster(150);
    // The strike starts at x 100 between the two monsters, 40 behind it and 50 ahead, so distance
    // alone would favour the one behind.
    skills->createSkill(layer, 0, {100, 90}, 10, 0, 1, 0, 0);
    seconds(0.7);
    EXPECT_EQ(ahead->hits, 1);
    EXPECT_EQ(behind->hits, 0);
}

TEST_F(HeroCast, SwordWingStrikesWhereTheWarriorIsNow) {
    Warrior* w = warrior(100);
    Monster* far = monster(400);
    w->setSkillAttack(layer, 12, 1.0f, 0);
    seconds(1.6);
    EXPECT_TRUE(w->getSwordWingEffect()->isVisible());
    // The monster stood 300 away at the cast. Moving the warrior onto it while the wing is out
    // proves that the strike follows the sprite and not the cast point.
    w->getSprite()->setPositionX(400);
    seconds(0.3);
    EXPECT_GE(far->hits, 1);
}

TEST_F(HeroCast, AngelShieldRaisesDefenceUntilItBreaks) {
    Warrior* w = warrior();
    w->m_fDef = w->m_fDefBase = 10;
    w->setSkillAttack(layer, 13, 1.0f, 0);
    // The shield adds 200 to the defence of 10, and the whole amount must come off again when the
    // buff ends.
    EXPECT_FLOAT_EQ(w->m_fDef, 210);
    EXPECT_TRUE(w->getAngelShieldEffect()->isVisible());
    seconds(5.1);
    EXPECT_FLOAT_EQ(w->m_fDef, 10) << "the buff has run out and the shield has broken";
    EXPECT_EQ(track0(w->getAngelShieldEffect()), "angel_shield_shield_broke");
}

TEST_F(HeroCast, ASlotOneHitEndsOnlyAHalfSpeedSlowMotion) {
    for (float speed : {0.5f, 0.4f}) {
        C_BATTLE_CLOCK::setTimeScale(speed);
        monster(150);
        skills->createSkill(layer, 0, {100, 90}, 10, 0, 1, 0, 0);
        // Stops at the first change of speed. At 0.4 no change is expected, so all 150 frames run:
        // 2.5 s, or 1 s of scheduler time, longer than the 0.7 s the strike needs in the test
        // above.
        for (int i = 0; i < 150 && timeScale() == speed; ++i) frame();
        EXPECT_FLOAT_EQ(timeScale(), speed == 0.5f ? 1.0f : 0.4f) << speed;
    }
}

}  // namespace
}  // namespace battle_test
