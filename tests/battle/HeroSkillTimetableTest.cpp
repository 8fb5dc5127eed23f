// Every hero skill's life, one row each: how many strikes (direct hits, effect hits or
// projectiles fired) it makes, when the first comes and when the skill leaves the registry.
#include <gtest/gtest.h>

#include "battle/effects/C_SKILL.h"
#include "tests/battle/HeroFixture.h"

namespace battle_test {
namespace {

struct Row {
    bool archer;
    int type;
    int strikes;
    float first, removal;
};

class HeroSkillTimetable : public HeroFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(HeroSkillTimetable, StrikesAndLeavesOnTime) {
    const Row r = GetParam();
    // A monster in the middle of every box keeps the aimed members aiming.
    monster(330, 120, false, 60, 200);
    C_SKILL* skill = r.archer ? skills->createArcherSkill(layer, r.type, {300, 90}, 10, 0, 1, 0, 0)
                              : skills->createSkill(layer, r.type, {300, 90}, 10, 0, 1, 0, 0);
    ASSERT_NE(skill, nullptr);
    skill->retain();  // read after the registry has let it go
    const size_t entry = skills->getSkills().size() - 1;
    int frames = 0, firstFrame = -1;
    while (skills->getSkills()[entry] && frames < 60 * 15) {
        frame();
        ++frames;
        if (firstFrame < 0 && skill->getStrikeCount() > 0) firstFrame = frames;
    }
    const float frame = 1.0f / 60;
    EXPECT_EQ(skill->getStrikeCount(), r.strikes);
    EXPECT_NEAR(firstFrame * frame, r.first, 1.5f * frame);
    EXPECT_NEAR(frames * frame, r.removal, 1.5f * frame);
    skill->release();
}

const Row kRows[] = {
    // Warrior: slot 1 strikes, slot 2 slashes (one damage area each), dances, rains, slot 5, slot 6.
    {false, 0, 1, 0.6f, 3.1f},    {false, 1, 3, 0.55f, 3.05f}, {false, 2, 1, 0.55f, 3.05f},
    {false, 3, 1, 0.5f, 3.0f},    {false, 4, 1, 0.5f, 3.0f},   {false, 5, 1, 0.5f, 3.0f},
    {false, 6, 10, 0.15f, 4.5f},  {false, 7, 20, 0.15f, 4.5f}, {false, 8, 10, 0.15f, 4.5f},
    {false, 9, 15, 0.5f, 4.5f},   {false, 10, 15, 0.5f, 4.5f}, {false, 11, 15, 0.5f, 4.5f},
    {false, 12, 32, 1.75f, 12.7f}, {false, 13, 1, 1.1f, 7.0f}, {false, 14, 1, 1.1f, 3.0f},
    {false, 15, 10, 0.7f, 3.5f},  {false, 16, 10, 0.9f, 3.5f}, {false, 17, 8, 0.7f, 6.5f},
    // Card skills and the parry counter (its damage area is its one strike).
    {false, 20, 3, 0.3f, 4.5f},   {false, 21, 1, 0.8f, 3.0f},  {false, 22, 1, 1.1f, 3.0f},
    {false, 100, 1, 0.5f, 3.0f},
    // Archer: arrows count as they leave.
    {true, 0, 2, 0.55f, 3.05f},   {true, 1, 3, 0.55f, 3.05f},  {true, 2, 1, 0.7f, 3.2f},
    {true, 3, 1, 0.55f, 2.75f},   {true, 4, 5, 0.4f, 2.75f},   {true, 5, 1, 0.4f, 2.75f},
    {true, 6, 15, 0.55f, 3.75f},  {true, 7, 15, 0.15f, 4.5f},  {true, 8, 10, 0.75f, 2.75f},
    {true, 9, 10, 0.5f, 4.5f},    {true, 10, 15, 0.5f, 4.5f},  {true, 11, 1, 0.4f, 2.75f},
    {true, 12, 30, 0.35f, 4.75f}, {true, 13, 3, 1.1f, 6.8f},   {true, 14, 1, 0.5f, 6.0f},
    {true, 15, 20, 0.7f, 3.5f},   {true, 16, 6, 0.9f, 3.5f},   {true, 17, 8, 2.1f, 6.5f},
};

INSTANTIATE_TEST_SUITE_P(EverySkill, HeroSkillTimetable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) {
                             return std::string(i.param.archer ? "Archer" : "Warrior") + std::to_string(i.param.type);
                         });

}  // namespace
}  // namespace battle_test
