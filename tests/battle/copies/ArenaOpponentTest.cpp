// The arena opponents: the endless arena's opponent from a stored copy, the mirror from the
// player's progress; their own skill choice, potions, casts at the hero side, deaths and drop.
#include <gtest/gtest.h>

#include "core/C_JSON_MGR.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "engine/visuals/Label.h"
#include "tests/battle/copies/ArenaFixture.h"

using namespace battle_test;

namespace {
bool showsText(eng::Node* n, const std::string& text) {
    if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString() == text) return true;
    for (eng::Node* c : n->getChildren())
        if (showsText(c, text)) return true;
    return false;
}

class ArenaOpponentTest : public ArenaFixture {
protected:
    // A copy with the named members; the others read 0.
    static std::string copy(const std::string& extra = "") {
        return R"({"hp": 1000, "mp": 500, "atk_min": 50, "atk_max": 60, "atk_magic": 300, "def": 10,
                   "user_level": 42, "user_name": "Rowan", "select_skill": [2, 2, 2],
                   "select_skill_level": [1, 1, 1])" +
               (extra.empty() ? std::string() : ", " + extra) + "}";
    }
};
}  // namespace

TEST_F(ArenaOpponentTest, BuiltFromTheStoredCopyFacingLeft) {
    auto* o = infinity(copy(R"("guild_mark_no": 3, "guild_name": "Elms", "costume_type": 2)"));
    EXPECT_EQ(o->getUnitType(), 50);
    EXPECT_DOUBLE_EQ(o->getHp(), 1000);
    EXPECT_DOUBLE_EQ(o->getMaxMp(), 500);
    EXPECT_EQ(o->getNameText(), "Lv.42 Rowan");
    EXPECT_EQ(o->getGuildText(), "Elms");
    EXPECT_FLOAT_EQ(o->getSkeleton()->getScaleX(), -0.15f);
    EXPECT_EQ(o->getSprite()->getLocalZOrder(), 2147483645);
    EXPECT_EQ(o->getSkeletonFile(), std::string(dm->getXmlGameData("costume_info", 3, 11)));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(o->getSlotSkill(k), 2);
    EXPECT_DOUBLE_EQ(o->m_dSkillMp[2], dm->getPvpSkillNeedMp(0, 2, 1));
    EXPECT_GE(o->getSkillChoiceTime(), 0.1f - 1e-6f);
    EXPECT_LE(o->getSkillChoiceTime(), 3.0f + 1e-6f);
    // An empty copy: 0 HP, level 0, an empty name, the first costume row.
    auto* empty = infinity("{}");
    EXPECT_DOUBLE_EQ(empty->getHp(), 0);
    EXPECT_EQ(empty->getNameText(), "Lv.0 ");
    EXPECT_EQ(empty->getSprite()->getChildByName("guild"), nullptr);
}

TEST_F(ArenaOpponentTest, RegenerationRatesReadAsClampedFractions) {
    // Rate 0 regains 2 % of the bar every 6 s; a server's HP / 100 (here 10) regains at most 7 %.
    struct Row {
        const char* rate;
        double gained;
    };
    for (const Row& row : {Row{"0", 20}, Row{"10", 70}, Row{"0.01", 30}}) {
        auto* o = infinity(copy(std::string(R"("hp_res": )") + row.rate));
        o->m_dHp = 500;
        o->update1(6.01f);
        EXPECT_NEAR(o->getHp() - 500, row.gained, 1e-3) << row.rate;
    }
}

TEST_F(ArenaOpponentTest, PotionsReadTheCopysLevelsAndBonusFractions) {
    // v(4, level 0) + 100 x 0.18 = 2 + 18 = 20: the interval 0.9.
    const double v = dm->getPvpPotionEffectValue(4, 0);
    auto* o = infinity(copy(R"("spd_potion": )" + std::to_string((20 - v) / 100)));
    o->setPotion(4);
    EXPECT_NEAR(o->getAttackSpeed(), 0.9f, 1e-4);
    // The strongest template copy (level 1000) keeps the interval above 0.5; a bonus of 6 (the
    // old template) is held at a half.
    auto* top = infinity(copy(R"("spd_potion": 0.5, "potion_level": [51, 51, 51, 51, 51, 51])"));
    top->setPotion(4);
    EXPECT_GT(top->getAttackSpeed(), 0.5f);
    auto* old = infinity(copy(R"("spd_potion": 6, "potion_level": [51, 51, 51, 51, 51, 51])"));
    old->setPotion(4);
    EXPECT_FLOAT_EQ(old->getAttackSpeed(), top->getAttackSpeed());
    // The HP potion heals the enemy side, never its invulnerable pets nor the hero.
    auto* hero = pvpHero();
    hero->m_dMaxHp = 1000;
    hero->m_dHp = 100;
    auto* p = pet<C_PVP_INFINITY_PET>(0, 52);
    auto* healed = infinity(copy(R"("hp_potion": 0.2, "potion_level": [2, 0, 0, 0, 0, 0])"));
    healed->m_dHp = 100;
    healed->setPotion(0);
    EXPECT_NEAR(healed->getHp(), 100 + dm->getPvpPotionEffectValue(0, 2) * 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(hero->getHp(), 100);
    EXPECT_DOUBLE_EQ(p->getHp(), 1000000);
}

TEST_F(ArenaOpponentTest, ChoosesOnlyWhileAttackingAndNotStunnedTheFirstReadySlot) {
    auto* o = infinity(copy(R"("select_skill": [0, 1, 2])"));
    o->m_dMp = 1e6;
    bool attacking = false;
    auto cast = [&](int e) {
        o->m_fSkillChoiceTime = 0;
        eng::clearQueuedRandom();
        eng::queueRandom({0, e});  // the next countdown, then the first slot tried
        o->setIdle();
        o->m_isAttack = attacking;  // as in Attack against a target
        o->setAutoSkill(0.01f);
    };
    // Not attacking: the draw is spent, nothing cast.
    cast(1);
    EXPECT_FALSE(o->isSlotCooling(1));
    EXPECT_NEAR(o->getSkillChoiceTime(), 0.1f, 1e-6);  // re-armed: 0.1 + (0 % 30) x 0.1
    // Attacking: slot e first.
    attacking = true;
    cast(1);
    EXPECT_TRUE(o->isSlotCooling(1));
    EXPECT_FALSE(o->isSlotCooling(0));
    EXPECT_EQ(o->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
    EXPECT_FLOAT_EQ(o->m_fSkillCoolTime[1], static_cast<float>(dm->getPvpSkillCooltimeValue(0, 1)));
    // Slot 1 cools: trying from 1 falls to the next ready slot, 2.
    cast(1);
    EXPECT_TRUE(o->isSlotCooling(2));
    // Stunned: nothing.
    o->m_isStun = true;
    cast(0);
    EXPECT_FALSE(o->isSlotCooling(0));
    o->m_isStun = false;
    // Short MP: the chosen slot is not cast and the next one is not tried.
    o->m_dMp = 0;
    o->m_dSkillMp[0] = 10;
    cast(0);
    EXPECT_FALSE(o->isSlotCooling(0));
}

TEST_F(ArenaOpponentTest, TheSameSkillInThreeSlotsCoolsOnce) {
    auto* o = infinity(copy());
    o->m_dMp = 1e6;
    o->m_isAttack = true;
    o->m_fSkillChoiceTime = 0;
    eng::queueRandom({0, 0});
    o->setAutoSkill(0.01f);
    EXPECT_TRUE(o->isSlotCooling(0));
    // Slots 1 and 2 hold skill 2 too: its cool time, just set, keeps them from casting.
    o->setIdle();
    o->m_isAttack = true;
    o->m_fSkillChoiceTime = 0;
    eng::queueRandom({0, 1});
    o->setAutoSkill(0.01f);
    EXPECT_FALSE(o->isSlotCooling(1));
    EXPECT_FALSE(o->isSlotCooling(2));
}

TEST_F(ArenaOpponentTest, SkillsFourAndTenShareOneGateSkillThreeWaitsForMissingHp) {
    auto* o = infinity(copy(R"("select_skill": [4, 10, 3])"));
    o->m_dMp = 1e6;
    o->m_isAttack = true;
    auto choose = [&](int e) {
        o->setIdle();
        o->m_isAttack = true;
        o->m_fSkillChoiceTime = 0;
        eng::clearQueuedRandom();
        eng::queueRandom({0, e});
        o->setAutoSkill(0.01f);
    };
    choose(0);
    EXPECT_TRUE(o->isSlotCooling(0));
    EXPECT_FLOAT_EQ(o->getSharedGateTime(), 6.0f);
    choose(1);  // skill 10 ready, but the gate is shut
    EXPECT_FALSE(o->isSlotCooling(1));
    o->m_fSharedGateTime = -0.01f;
    choose(1);
    EXPECT_TRUE(o->isSlotCooling(1));
    // Skill 3 heals: not cast while less HP is missing than it gives.
    const double amount = dm->getPvpSkillEffectValue(0, 3, 1) * static_cast<double>(0.01f) * o->m_dAtkMagic;
    o->m_dHp = o->m_dMaxHp - amount * 0.5;
    choose(2);
    EXPECT_FALSE(o->isSlotCooling(2));
    o->m_dHp = o->m_dMaxHp - amount * 2 - 1;
    choose(2);
    EXPECT_TRUE(o->isSlotCooling(2));
}

TEST_F(ArenaOpponentTest, MirrorSwingsItsMaximumAttackAndTakesTheFirstThreeSelectedSkills) {
    const int c = dm->getCharacterType();
    for (int i = 0; i < 16; ++i) dm->setSkillSelectBtn(c, i, false, 0);
    // Drawn once: the choice countdown first, then the attack factor.
    eng::queueRandom({0, 0});
    auto* low = mirror();
    EXPECT_NEAR(low->m_dAtkLarge, dm->getATK_Max(c) * 0.7, 1e-6);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(low->getSlotSkill(k), 0);
    eng::queueRandom({0, 13});
    dm->setSkillSelectBtn(c, 5, true, 0);
    dm->setSkillSelectBtn(c, 9, true, 0);
    dm->setSkillSelectBtn(c, 12, true, 0);
    dm->setSkillSelectBtn(c, 14, true, 0);
    auto* high = mirror();
    EXPECT_NEAR(high->m_dAtkLarge, dm->getATK_Max(c) * 1.35, 1e-6);
    EXPECT_DOUBLE_EQ(high->m_dAtkSmall, dm->getATK_Min(c));
    EXPECT_EQ(high->getSlotSkill(0), 5);
    EXPECT_EQ(high->getSlotSkill(1), 9);
    EXPECT_EQ(high->getSlotSkill(2), 12);
    EXPECT_EQ(high->getSlotLevel(0), 0);
}

TEST_F(ArenaOpponentTest, OpponentCastsStrikeTheHeroNeverTheCaster) {
    // Skill 0 at every slot level the copies carry, the mirror's 0 included.
    for (int level : {0, 1, 3}) {
        auto* hero = pvpHero(150);  // touching: the boxes are 130 wide
        hero->m_dHp = hero->m_dMaxHp = 1e6;
        hero->m_fDefMagic = 0;
        auto* o = infinity(copy(), 280);
        o->m_dHp = o->m_dMaxHp = 1e6;
        ASSERT_TRUE(o->setSkillAttack(layer, 0, 1.0f, level));
        frame(90);
        EXPECT_LT(hero->getHp(), 1e6) << level;
        EXPECT_DOUBLE_EQ(o->getHp(), 1e6) << level;
        units->deleteAll();
        skills->deleteAll();
    }
}

TEST_F(ArenaOpponentTest, CopySkillCastsWithTheCastersFacingOnBothSides) {
    // Facing 2 (the hero's) or 4/5 (the opponents') placed no area: the cast spent MP for nothing.
    auto* hero = pvpHero(200);
    auto* o = mirror(290);
    ASSERT_TRUE(hero->setSkillAttack(layer, 6, 1.0f, 0));
    ASSERT_TRUE(o->setSkillAttack(layer, 6, 1.0f, 0));
    int seen = 0;
    for (C_SKILL* s : skills->getSkills()) {
        if (!s || s->getType() != 6) continue;
        ASSERT_NE(s->getSprite(), nullptr);
        const bool fromHero = s->getSprite()->getPositionX() < 245;
        EXPECT_EQ(s->getFacing(), fromHero ? 1 : 0);
        EXPECT_EQ(s->getTargetMode(), fromHero ? 0 : 1);
        ++seen;
    }
    EXPECT_EQ(seen, 2);
}

TEST_F(ArenaOpponentTest, EachOpponentEndsItsOwnCopies) {
    struct Row {
        int opponent, copyType;
    };
    for (const Row& row : {Row{50, 51}, Row{40, 41}}) {
        C_ARENA_FIGHTER* o = row.opponent == 50 ? static_cast<C_ARENA_FIGHTER*>(infinity(copy()))
                                                : static_cast<C_ARENA_FIGHTER*>(mirror());
        StandInUnit::Spec own, other;
        own.type = row.copyType;
        other.type = 16;
        auto* mine = addUnit(own);
        auto* theirs = addUnit(other);
        ASSERT_TRUE(o->setDie());
        EXPECT_FLOAT_EQ(timeScale(), 0.5f);
        EXPECT_EQ(mine->getUnitState(), C_UNITSTATE::DIE) << row.opponent;
        EXPECT_NE(theirs->getUnitState(), C_UNITSTATE::DIE) << row.opponent;
        o->updateDieState(1.1f);
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        units->deleteAll();
    }
}

TEST_F(ArenaOpponentTest, DropIsANewRecordUnderTheFreeNumber) {
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    const int c = dm->getCharacterType();
    dm->setInventoryMax(c, 0);  // the least bag: 150
    // Items 1 and 5 held, 2 free; the arena piece carries the number 5.
    for (int n : {1, 5}) {
        C_ITEM* held = C_ITEM::create();
        held->eType = ITEM::WEAPON;
        held->nNum = 1;
        held->nItemNum = n;
        held->nLv = 7;
        held->saveItem(c, true);
        delete held;
    }
    const Json::Value before = j->getArrayForKey(C_ITEM::recordKey(c, 5).c_str());
    C_ITEM* arena = items->createPvpItem(ITEM::WEAPON, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(arena, nullptr);
    arena->nItemNum = 5;
    arena->nLv = 1;
    arena->eType = ITEM::WEAPON;
    auto* o = infinity(copy());
    // The drop's piece (r % 12 = 0: the weapon), then the level and grade chances.
    eng::queueRandom({0, 0, 0, 25});
    ASSERT_TRUE(o->createItem()) << items->getBlankItemNum(c) << " " << dm->getInventoryMax(c) << " "
                                 << static_cast<int>(arena->eType) << " " << static_cast<int>(arena->eGrade) << " "
                                 << arena->isEquipment << " " << items->getPvpItemArrary().size();
    const Json::Value found = j->getArrayForKey(C_ITEM::recordKey(c, 2).c_str());
    ASSERT_TRUE(found.isObject());
    EXPECT_TRUE(found["isNew"].asBool());
    EXPECT_EQ(j->getArrayForKey(C_ITEM::recordKey(c, 5).c_str()), before);
    items->removePvpItemAll();
    // With no free number the drop shows the full bag's message and writes nothing.
    for (int n = 1; n <= dm->getInventoryMax(c); ++n) {
        C_ITEM filler{};
        filler.nItemNum = n;
        filler.saveItem(c, true);
    }
    EXPECT_FALSE(o->createItem());
    // The ranked opponent's death with a full bag says so instead of dropping.
    items->loadItemData(c, 0);
    server->readJsonPvp(copy());
    auto* ranked = fighter<C_PVP_USER>(380, true, 15);
    ASSERT_TRUE(ranked->setDie());
    EXPECT_TRUE(showsText(ui, dm->getTextData("TEXT_BATTLE_1")));
    server->removePvpUserInfoJsonFile();
}

TEST_F(ArenaOpponentTest, OpponentsWriteTheSharedRunFlagAsTheirStateChanges) {
    auto* m = mirror();
    auto* e = infinity(copy());
    for (C_UNIT* u : {static_cast<C_UNIT*>(m), static_cast<C_UNIT*>(e)}) {
        dm->setHeroIsRun(false);
        ASSERT_TRUE(u->setRun(eng::Vec2(240, 260)));
        EXPECT_TRUE(dm->getHeroIsRun()) << u->className() << " runs with nothing in reach";
        ASSERT_TRUE(u->setIdle());
        EXPECT_FALSE(dm->getHeroIsRun()) << u->className();
    }
}
