// One frame of the joystick raid at its fullest: the woken Ruvir, its two seal crystals, 250
// minions (five groups' worth of 50, brought by repeated summons of the first stage row) and
// eighteen falling hazard projectiles over the hero, through the director's whole step. The boss loop, the clear
// and defeat checks and the timer are stopped so that every frame measures the same fight; the
// minions and projectiles are topped up every half second outside the timing.
#include <benchmark/benchmark.h>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "bench/BenchFight.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "scenes/raid/RAID_SCENE_TEST.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMinions = 5 * RAID_SCENE_TEST::kPoolSize;
constexpr int kHazards = 18;

RAID_SCENE_TEST* startRaid() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->setSelectStageNum(1);
    eng::Scene* scene = RAID_SCENE_TEST::scene();
    auto* raid = dynamic_cast<RAID_SCENE_TEST*>(scene->getChildByName("RAID_SCENE_TEST"));
    eng::Director::getInstance()->runWithScene(scene);
    for (int i = 0; i < 60 * 3; ++i) eng::Director::getInstance()->step(kFrame);
    for (auto fn : {&TEST_SCENE::update2, &TEST_SCENE::checkClear, &TEST_SCENE::checkFailed, &TEST_SCENE::update3})
        raid->unschedule(fn);
    // The stone has fallen: the Ruvir stands awake between its crystals.
    if (C_UNIT* boss = raid->getBoss()) boss->setState(1);
    C_UNITMGR* units = C_UNITMGR::getInstance();
    for (int side = 0; side < 2; ++side)
        units->createMon(raid->getLayerCha(), eng::Vec2(side ? 724.0f : 300.0f, 90), eng::Vec2(212, 90), 1, 30, side,
                         RAID_SCENE_TEST::kCrystalCode, 0, eng::Rect(0, 0, 40, 60), 1, 1, false, 0, 0);
    return raid;
}

int liveMinions() {
    int n = 0;
    for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList())
        n += u && u->getUnitType() == RAID_SCENE_TEST::kMinionCode && C_UNITMGR::isLive(u);
    return n;
}

void topUp(RAID_SCENE_TEST* raid) {
    while (liveMinions() + 10 <= kMinions) raid->setSummon(1);
    C_BULLETMGR* bullets = C_BULLETMGR::getInstance();
    int live = 0;
    for (C_BULLET* b : bullets->getBullets()) live += b && !b->isDie();
    for (int i = live; i < kHazards; ++i) {
        C_BULLET* b = bullets->createBullet(3, 1, 0, 26);
        b->getSprite()->setPosition(100 + 150.0f * static_cast<float>(i % kHazards), 300);
        raid->getLayerCha()->addChild(b->getSprite());
        b->setRadian(270);
        b->setSpeed(60);
    }
    if (C_UNIT* hero = raid->getHero()) hero->setHpHeal(hero->getMaxHp());
}

void BM_ActionRaidFrame(benchmark::State& state) {
    eng::LogCapture::instance().setEcho(false);
    eng::LogCapture::instance().setLimit(1000);
    testing_support::TempDir dir;
    bench_game::startManagers(dir.path());
    RAID_SCENE_TEST* raid = startRaid();
    topUp(raid);
    bench_game::relayedFrames(state, [raid] { topUp(raid); }, [] { eng::Director::getInstance()->step(kFrame); });
    state.counters["minions"] = liveMinions();
    state.counters["units"] = static_cast<double>(C_UNITMGR::getInstance()->getUnitList().size());
    raid->gameOver(raid);
    bench_game::stopManagers();
}

}  // namespace

BENCHMARK(BM_ActionRaidFrame)->Unit(benchmark::kMillisecond);
