// The fights' effect armatures register with their own sheets, so a hit spark, a burst or a heal
// draws its frame; a name not among them registers nothing.
#include <gtest/gtest.h>

#include <string>

#include "battle/effects/C_EFFECT_ARMATURES.h"
#include "engine/anim/Armature.h"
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
