// The fights' effect armatures register with their own sheets, so a hit spark, a burst or a heal
// draws its frame, and move through their length; a name not among them registers nothing.
#include <gtest/gtest.h>

#include <string>

#include "battle/effects/C_EFFECT_ARMATURES.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureBone.h"
#include "engine/anim/ArmatureDataManager.h"
#include "tests/battle/ShippedFrames.h"
#include "tests/support/EngineFixture.h"

namespace battle_test {
namespace {

class EffectArmaturesTest : public testing_support::EngineFixture {};

TEST_F(EffectArmaturesTest, EachEffectShowsTheFramesOfItsOwnSheet) {
    for (const char* name : {"effect_evolt", "effect", "effect_heal", "effect_hit", "pung", "spark_01"}) {
        SCOPED_TRACE(name);
        eng::ArmatureDataManager::getInstance()->clear();
        ASSERT_TRUE(C_EFFECT_ARMATURES::registerOne(name));
        expectShippedFrames(eng::Armature::create(name), name);
    }
}

// Each effect's one movement keys its bone through its whole length (it stood still as one frame):
// it grows or shrinks and fades or turns between its start, its middle and its end.
TEST_F(EffectArmaturesTest, EachEffectMovesThroughItsLength) {
    C_EFFECT_ARMATURES::registerAll();
    for (const char* name : {"effect_evolt", "effect", "effect_heal", "effect_hit", "pung", "spark_01"}) {
        SCOPED_TRACE(name);
        const eng::ArmatureData* d = eng::ArmatureDataManager::getInstance()->getArmatureData(name);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->movements.size(), 1u);
        const eng::ArmatureMovementData& m = d->movements[0];
        ASSERT_EQ(m.tracks.size(), 1u);
        EXPECT_GE(m.tracks[0].keys.size(), 3u);
        EXPECT_FLOAT_EQ(m.tracks[0].keys.back().time, m.duration) << "keyed to its end";
        eng::Armature* a = eng::Armature::create(name);
        eng::ArmatureBone* bone = a->getBone(m.tracks[0].bone);
        ASSERT_NE(bone, nullptr);
        ASSERT_TRUE(a->getAnimation()->playWithIndex(0));
        struct Pose {
            float scale, rotation;
            int alpha;
        };
        auto pose = [&] { return Pose{bone->getScale(), bone->getRotation(), bone->getOpacity()}; };
        const Pose start = pose();
        a->update(m.duration / 2);
        const Pose middle = pose();
        a->update(m.duration / 2);
        const Pose end = pose();
        EXPECT_TRUE(a->getAnimation()->isComplete());
        EXPECT_NE(start.scale, middle.scale);
        EXPECT_NE(middle.scale, end.scale);
        EXPECT_TRUE(end.alpha < start.alpha || end.alpha < middle.alpha) << "it fades by its end";
        EXPECT_NE(bone->getDisplayIndex(), -1) << "and still shows its frame when it ends";
    }
}

TEST_F(EffectArmaturesTest, AllRegisterAtOnceAndAnUnknownNameRegistersNothing) {
    C_EFFECT_ARMATURES::registerAll();
    for (const char* name : {"effect_evolt", "effect", "effect_heal", "effect_hit", "pung", "spark_01"})
        expectShippedFrames(eng::Armature::create(name), name);
    const int reads = eng::ArmatureDataManager::getInstance()->readCount();
    C_EFFECT_ARMATURES::registerAll();
    EXPECT_EQ(eng::ArmatureDataManager::getInstance()->readCount(), reads) << "registered descriptions are read once";
    EXPECT_FALSE(C_EFFECT_ARMATURES::registerOne("effect_nothing"));
    EXPECT_FALSE(C_EFFECT_ARMATURES::registerOne(nullptr));
    EXPECT_EQ(eng::ArmatureDataManager::getInstance()->getArmatureData("effect_nothing"), nullptr);
}

}  // namespace
}  // namespace battle_test
