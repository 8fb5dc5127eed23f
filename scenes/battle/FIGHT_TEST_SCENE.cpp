#include "scenes/battle/FIGHT_TEST_SCENE.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_EFFECT_ARMATURES.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/effects/C_RAID_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BATTLE_REGISTRIES.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "scenes/battle/C_AUTO_SKILL.h"
#include "scenes/battle/C_BATTLE_PARTY.h"
#include "state/C_DATA_MANAGER.h"

int FIGHT_TEST_SCENE::s_nextHeroCode = -1;

eng::Scene* FIGHT_TEST_SCENE::scene() {
    eng::Scene* s = eng::Scene::create();
    s->addChild(eng::createWithInit<FIGHT_TEST_SCENE>());
    return s;
}

bool FIGHT_TEST_SCENE::init() {
    if (!Layer::init()) return false;
    setName("fight");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_UNITMGR::init()->deleteAll();
    C_BULLETMGR::init();
    C_SKILLMGR::init();
    C_MON_SKILLMGR::init();
    // The copy bosses' falling strikes.
    C_RAID_SKILLMGR::init()->deleteAll();
    C_WORLDBOSS_SKILLMGR::init()->deleteAll();
    C_GOODS_MGR::init();
    C_ITEM_MGR::init()->removeInGameDataAll();
    dm->initInGameExp();
    dm->initInGameGold();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pBattle = eng::createWithInit<eng::Layer>();
    m_pBattle->setContentSize(win);
    m_pBattle->setName("battle_layer");
    // Its fighters keep the automatic fights' line 260 and stand, as there, on the field's earth
    // under the top bar's place (on the line itself they stood at the window's top).
    C_BATTLE_PARTY::lowerToField(m_pBattle, nullptr);
    addChild(m_pBattle);
    m_pUI = eng::createWithInit<eng::Layer>();
    m_pUI->setContentSize(win);
    m_pUI->setName("ui_layer");
    addChild(m_pUI, 10);
    dm->setGameSceneLayer(this);
    dm->setBgLayer(m_pBattle);
    // Dropped coins and boxes land on the in-game ground layer, battle cards on the character
    // layer: without them they would belong to no layer (or to an earlier scene's, gone) and go
    // at the next frame while their pickups still point at them.
    dm->setInGameBgLayer(m_pBattle);
    dm->setInGameCharacterLayer(m_pBattle);
    dm->setUILayer(m_pUI);
    C_MON_SKILLMGR::init()->setShakeLayer(m_pBattle);
    C_RAID_SKILLMGR::init()->setShakeLayer(m_pBattle);
    C_WORLDBOSS_SKILLMGR::init()->setShakeLayer(m_pBattle);
    // The armatures the battle scenes register for the armature boss.
    C_EFFECT_ARMATURES::registerOne("effect_hit");
    C_EFFECT_ARMATURES::registerOne("pung");
    dm->setStateAll(dm->getCharacterType());
    C_BATTLE_CLOCK::setNormalSpeed(dm->getGameSpeed());
    C_BATTLE_CLOCK::restoreNormalSpeed();
    const int heroCode = s_nextHeroCode;
    s_nextHeroCode = -1;
    if (heroCode >= 0) {
        // The arenas' hero: in from the left edge to the middle, only with a costume chosen.
        if (dm->getCostumeSelectedNum(0) >= 0)
            C_UNITMGR::init()->createHero(m_pBattle, eng::Vec2(-100, 260), eng::Vec2(win.width * 0.5f, 260),
                                          dm->getCostumeSelectedNum(0), 0, 0, heroCode, 0, eng::Rect(0, 0, 130, 100),
                                          2.5f, 2.5f, false, 0, 0);
    } else {
        C_UNITMGR::init()->createHero(m_pBattle, eng::Vec2(win.width / 2 - 60, 260),
                                      eng::Vec2(win.width / 2 - 60, 260), 0, 0, 0, dm->getCharacterType(), 0,
                                      eng::Rect(0, 0, 10, 30), 1.5f, 1.5f, false, 0, 0);
    }
    schedule(&FIGHT_TEST_SCENE::update1, 0);
    schedule(&FIGHT_TEST_SCENE::sweep, 1.0f);
    return true;
}

C_UNIT* FIGHT_TEST_SCENE::getHero() const {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    if (!units) return nullptr;
    for (C_UNIT* u : units->getUnitList())
        if (u && !C_UNITMGR::isEnemyType(u->getUnitType())) return u;
    return nullptr;
}

void FIGHT_TEST_SCENE::placeHero(int code) {
    // The stages' monsters stand on the stages' own ground line, drawn where it lies.
    m_pBattle->setPositionY(code < 100 ? C_BATTLE_PARTY::kFieldDrop : 0.0f);
    C_UNIT* hero = getHero();
    if (!hero || !hero->getSprite()) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    hero->getSprite()->stopAllActions();
    hero->getSprite()->setPosition(win.width / 2 - 60, code < 100 ? 260.0f : 90.0f);
}

void FIGHT_TEST_SCENE::startAutoSkills() {
    m_autoSkillIds = C_AUTO_SKILL::quickBar();
    m_autoSkillCool = {};
    m_autoSkillPace = 0;
    unschedule(&FIGHT_TEST_SCENE::autoSkill);
    schedule(&FIGHT_TEST_SCENE::autoSkill, 1.0f, eng::kRepeatForever, 3.0f);
}

void FIGHT_TEST_SCENE::autoSkill(float dt) {
    C_UNIT* hero = getHero();
    bool ready[3];
    for (size_t i = 0; i < 3; ++i) ready[i] = m_autoSkillCool[i] <= 0;
    const int slot = C_AUTO_SKILL::pick(hero, m_autoSkillIds.data(), ready, m_autoSkillPace, dt, eng::crand() % 3);
    if (slot < 0) return;
    const int skill = m_autoSkillIds[static_cast<size_t>(slot)];
    // As an arena scene's button: no cast without the MP or by a falling hero; else the slot cools
    // whether or not the hero's state lets the skill come out.
    if (!hero->isEnoughMp(skill) || hero->isDie()) return;
    m_autoSkillCool[static_cast<size_t>(slot)] = hero->getCoolTime(skill);
    hero->setSkillAttack(m_pBattle, skill, 1.0f, 0);
}

void FIGHT_TEST_SCENE::update1(float dt) {
    for (float& t : m_autoSkillCool) t -= dt;
    C_UNITMGR::init()->update1(dt);
    C_BULLETMGR::init()->update1(dt);
    C_GOODS_MGR::init()->update1(dt);
    C_RAID_SKILLMGR::init()->update1(dt);
    C_WORLDBOSS_SKILLMGR::init()->update1(dt);
}

void FIGHT_TEST_SCENE::sweep(float) {
    C_UNITMGR* units = C_UNITMGR::init();
    units->deleteDeadUnit();
    if (m_isOver) return;
    if (units->getMon()) {
        m_hadMonster = true;
        C_UNIT* hero = getHero();
        if (!hero || hero->isDie()) {
            m_isOver = true;
            eng::log("fight defeat");
        }
        return;
    }
    // A dying monster still counts until it is swept; the invulnerable pets never count.
    for (C_UNIT* u : units->getUnitList())
        if (u && C_UNITMGR::isEnemyType(u->getUnitType()) && !u->isGod() && !u->isDead()) return;
    if (m_hadMonster) {
        m_isOver = true;
        // As the arenas do at a win: the opponent's pets fall with it.
        for (C_UNIT* u : units->getUnitList())
            if (u && (u->getUnitType() == 17 || u->getUnitType() == 42 || u->getUnitType() == 52) && !u->isDie())
                u->setDie();
        eng::log("fight clear");
    }
}

void FIGHT_TEST_SCENE::onExit() {
    unschedule(&FIGHT_TEST_SCENE::update1);
    unschedule(&FIGHT_TEST_SCENE::sweep);
    sparingOthers([] {
        C_BATTLE_REGISTRIES::deleteAll();
        if (C_RAID_SKILLMGR* raid = C_RAID_SKILLMGR::getInstance()) raid->deleteAll();
        if (C_WORLDBOSS_SKILLMGR* world = C_WORLDBOSS_SKILLMGR::getInstance()) world->deleteAll();
    });
    C_BATTLE_CLOCK::resetNormalSpeed();
    C_BATTLE_CLOCK::restoreNormalSpeed();
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
        if (dm->getUILayer() == m_pUI) dm->setUILayer(nullptr);
        if (dm->getBgLayer() == m_pBattle) dm->setBgLayer(nullptr);
        if (dm->getInGameBgLayer() == m_pBattle) dm->setInGameBgLayer(nullptr);
        if (dm->getInGameCharacterLayer() == m_pBattle) dm->setInGameCharacterLayer(nullptr);
        if (dm->getGameSceneLayer() == this) dm->setGameSceneLayer(nullptr);
    }
    Layer::onExit();
}
