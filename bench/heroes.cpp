// One battle frame of the heroes' heaviest moment: the archer's 36-arrow ring from its fourth
// jump attack flying among 100 walking monsters while a sword rain strikes its box every 0.2 s,
// with the units, projectiles and the engine's step (actions and skeletons) of a test battle
// layer. Report it as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_SKILL.h"
#include "battle/units/C_ARCHER_HERO.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {

// A monster that walks back and forth across its room and shrugs off what strikes it.
class Walker : public C_UNIT {
public:
    // The sprite and the unit are added to the layer as siblings, so the position that counts is
    // the sprite's, and both state methods below work on it. The huge hit points keep the crowd at
    // full strength through a long run.
    Walker(eng::Node* layer, float x, float y) {
        m_nUnitType = 70;
        m_dHp = m_dMaxHp = 1e12;
        m_pBgLayer = layer;
        m_fWalkSpeed = 1.0f;
        m_pSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 40, 60));
        m_pSprite->setPosition(x, y);
        layer->addChild(m_pSprite);
        layer->addChild(this);
    }
    // Picks the next target 200 units away, turning at x = 600. A walker idling at 420 heads for
    // 620, and from 620 it heads back to 420. The height stays as it was.
    bool updateIdleState(float) override {
        const float x = m_pSprite->getPositionX();
        setWalk(eng::Vec2(x < 600 ? x + 200 : x - 200, m_pSprite->getPositionY()));
        return true;
    }
    // The walk ends by time, not by arrival: once the timer drops below zero the unit goes idle,
    // and the idle state then chooses the next target.
    bool updateWalkState(float dt) override {
        m_fStateTimer -= dt;
        if (m_fStateTimer < 0) setIdle();
        return true;
    }
    bool setArrowBulletHit(double d, int, bool) override { return hit(d); }
    bool setSkillHit(double d, int, float, int, eng::Sprite*) override { return hit(d); }
    bool setHit(double d, C_UNIT*, int) override { return hit(d); }

private:
    // Shared by the three kinds of strike above. It only subtracts, with no test for zero and no
    // change of state, so a strike does not interrupt the walk.
    bool hit(double d) {
        m_dHp -= d;
        return true;
    }
};

// Null entries in the list are skipped, and arrows already marked as dead do not count even while
// they are still listed.
int liveArrows() {
    int n = 0;
    for (C_BULLET* b : C_BULLETMGR::getInstance()->getBullets()) n += b && !b->isDie();
    return n;
}

bool rainFalling() {
    for (C_SKILL* s : C_SKILLMGR::getInstance()->getSkills())
        if (s) return true;
    return false;
}

}  // namespace

static void BM_ArrowRingAndSwordRainAmong100Monsters(benchmark::State& state) {
    eng::Director::resetInstance();
    eng::LogCapture::instance().setEcho(false);
    eng::FileUtils::getInstance()->setResourceRoot(std::string(THORNWICK_SOURCE_DIR) + "/data");
    C_JSON_MGR::init();
    C_XML_MGR::init()->loadXmlDataAll();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_SPINE_MGR::init()->loadSpineDataByCharacter();
    C_SPINE_MGR::getInstance()->loadSpineDataByEffect();
    auto* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::Director::getInstance()->step();
    auto* layer = eng::Layer::create();
    scene->addChild(layer);
    dm->setInGameBgLayer(layer);
    dm->setInGameCharacterLayer(layer);
    dm->setCharacterType(1, false);
    C_UNITMGR* units = C_UNITMGR::init();
    C_BULLETMGR* bullets = C_BULLETMGR::init();
    C_GOODS_MGR::init();
    C_SKILLMGR* skills = C_SKILLMGR::init();
    skills->setShakeLayer(layer);
    // Starts run from x = 20 to 812 in five rows from y = 90 to 190. Walker 7, for example, starts
    // at (76, 140).
    for (int i = 0; i < 100; ++i)
        units->pushBattleUnit(new Walker(layer, static_cast<float>(20 + 8 * i), static_cast<float>(90 + (i % 5) * 25)));
    auto* archer = static_cast<C_ARCHER_HERO*>(units->createHero(layer, {400, 160}, {175, 120}, 0, 0, 0, 1, 0,
                                                                 eng::Rect(0, 0, 10, 30), 1.5f, 1.5f, false, 0, 0));
    // Leftover arrows are dropped first, so each volley starts from exactly the 36 angles 0 to
    // 350. A new rain is made only when no skill is left, otherwise rains would pile up and the
    // load would grow with each volley.
    auto volley = [&] {
        bullets->deleteAll();
        for (int k = 0; k < 360; k += 10) archer->shootArrow(100, static_cast<float>(-k), static_cast<float>(k));
        if (!rainFalling()) skills->createSkill(layer, 9, {400, 180}, 50, 0, 1, 0, 0);
    };
    volley();
    const float dt = 1.0f / 60;
    for (auto _ : state) {
        // The ring is renewed once a seventh arrow is gone (29 left), outside the timing. The
        // count itself is timed.
        if (liveArrows() < 30) {
            state.PauseTiming();
            volley();
            state.ResumeTiming();
        }
        units->update1(dt);
        bullets->update1(dt);
        eng::Director::getInstance()->step(dt);
    }
    // The lists are emptied while their managers and the scene still exist. The data managers go
    // after those of the battle, and the director last.
    skills->deleteAll();
    units->deleteAll();
    bullets->deleteAll();
    C_SKILLMGR::release();
    C_UNITMGR::release();
    C_BULLETMGR::release();
    C_GOODS_MGR::release();
    C_SPINE_MGR::release();
    C_DATA_MANAGER::release();
    C_XML_MGR::release();
    C_JSON_MGR::release();
    eng::Director::resetInstance();
}
BENCHMARK(BM_ArrowRingAndSwordRainAmong100Monsters)->Unit(benchmark::kMillisecond);
