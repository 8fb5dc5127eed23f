#pragma once
// A running scene with a battle layer registered in the game-state store, every battle registry
// fresh, and stand-ins for the classes other parts of the game fill in: a unit with a hit box
// and a skeleton, a hero skill with a timetable.
#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/effects/C_SKILL.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"

namespace battle_test {

// A unit with a w x h hit box at a position on the layer and an empty skeleton for its facing.
class StandInUnit : public C_UNIT {
public:
    // The defaults describe a monster facing right; addMon and addHero change only the place and
    // the type.
    struct Spec {
        int type = 70;
        eng::Vec2 at{100, 120};
        float w = 40, h = 60;
        bool faceRight = true;
        double hp = 100;
        bool boss = false;
        bool god = false;
        int number = 1;
    };
    StandInUnit(eng::Node* layer, const Spec& s) {
        m_nUnitType = s.type;
        m_nUnitNum = s.number;
        m_dHp = m_dMaxHp = s.hp;
        m_isBoss = s.boss;
        m_isGod = s.god;
        m_pBgLayer = layer;
        // The image is cropped to w x h, which makes the sprite's size the hit box.
        m_pSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, s.w, s.h));
        m_pSprite->setPosition(s.at);
        // The skeleton has no figure loaded; it is there because the sign of its x scale is the
        // facing.
        m_pSkeleton = eng::createWithInit<eng::SkeletonNode>();
        m_pSkeleton->setScaleX(s.faceRight ? 1.0f : -1.0f);
        m_pSprite->addChild(m_pSkeleton);
        layer->addChild(m_pSprite);
        layer->addChild(this);
        // The layer holds the node; the registry owns the one reference from construction.
    }
    // Counted hits, whatever the entry.
    bool setHit(double d, C_UNIT* a, int n) override { return hit(d); }
    // This and the other hit entries replace C_UNIT's own handling: health is not lowered, and the
    // caller is always told that the blow landed. Use damage, not health, to see what a unit took.
    bool setSkillHit(double d, int, float, int flag, eng::Sprite*) override {
        lastFlag = flag;
        return hit(d);
    }
    bool setBulletHit(double d, int kind) override {
        lastKind = kind;
        return hit(d);
    }
    bool setTouchHit(double d) override { return hit(d); }
    bool setSkillBulletHit(double d, int kind) override {
        lastKind = kind;
        return hit(d);
    }
    // Notes the call and passes it on, so C_UNIT's own poison still takes effect.
    void setPoisonTime(float t) override {
        poisoned = true;
        C_UNIT::setPoisonTime(t);
    }
    // Die and dead are separate flags: this sets the first and makeDead the second, and neither
    // removes the unit from the registry by itself.
    void kill() { m_isDie = true; }
    void makeDead() { m_isDead = true; }
    void setPlayerHero(bool b) { m_isPlayerHero = b; }
    void setWalkSpeedForTest(float v) { m_fWalkSpeed = v; }
    void setAttackArea(float a) override { m_fAttackArea = a; }
    // Give atkMin and atkMax the same value for a fixed attack. The backup comes last so that it
    // is taken with all the new values in place.
    void setStats(float def, double atkMin, double atkMax, float interval) {
        m_fDef = def;
        m_dAtkSmall = atkMin;
        m_dAtkLarge = atkMax;
        m_fAttackSpeed = interval;
        m_fAttackSpeedOrigin = interval;
        setStatBackup();
    }
    // A direct write: it is not held to the maximum and does not set the die flag.
    void setHpNow(double hp) { m_dHp = hp; }
    // The bar hangs on the given parent, not on the unit's sprite, so it does not follow the unit
    // by itself.
    void giveHpBar(eng::Node* parent) {
        m_pHpBarSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 30, 4));
        m_pHpBar = eng::ProgressTimer::create(m_pHpBarSprite);
        parent->addChild(m_pHpBar);
    }
    eng::ProgressTimer* hpBar() const { return m_pHpBar; }
    void giveArrow(eng::Sprite* s) { m_pArrowSprite = s; }
    void setStateDuration(E_STATE s, float t) { m_fStateTime[s] = t; }

    int hits = 0;
    double damage = 0;
    // -1 means that no projectile has struck yet; skill and touch hits leave it alone.
    int lastKind = -1;
    int lastFlag = -1;
    bool poisoned = false;

private:
    bool hit(double d) {
        ++hits;
        damage += d;
        return true;
    }
};

// A skill with a centred hit box whose timetable strikes at 0.5 s and 1.0 s and ends at 1.5 s.
class StandInSkill : public C_SKILL {
public:
    // The arguments f and spare are ignored; the timetable is the same for every type.
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override {
        m_pLayer = layer;
        m_nType = type;
        m_dDamage = damage;
        m_nFacing = facing;
        m_nTargetMode = targetMode;
        // The box has to exist first, since the actions below run on m_pSprite.
        makeCentredBox(position, 100, 100);
        // The delays add up: 0.5, then 0.5 + 0.5 = 1.0, then 1.5 s. Deletion is the last action,
        // so no strike follows it.
        m_pSprite->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { collison(); }), eng::DelayTime::create(0.5f),
            eng::CallFunc::create([this] { collison(); }), eng::DelayTime::create(0.5f),
            eng::CallFunc::create([this] { setDelete(); })));
    }
    void collison() override { strike(); }
    void setDelete() override { C_SKILLMGR::getInstance()->deleteSkill(this); }
    using C_SKILL::releaseSlowMotion;
};

class BattleFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        C_SETTINGS::init()->resetOverrides();
        // Runs before anything is created, so that the init calls below start from new managers
        // even if an earlier test left some behind.
        dropAll();
        C_JSON_MGR* j = C_JSON_MGR::init();
        j->readJson(false);
        j->readTimeJson();
        dm = C_DATA_MANAGER::init();
        C_SOUND_MGR::getInstance()->resetForTest();
        eng::Device::clearRecords();
        scene = runScene();
        layer = eng::Layer::create();
        ui = eng::Layer::create();
        ui->setContentSize(eng::Size(480, 270));
        scene->addChild(layer);
        scene->addChild(ui);
        // One layer serves as both character and background layer, so units, projectiles and
        // skills share the same coordinates.
        dm->setInGameCharacterLayer(layer);
        dm->setInGameBgLayer(layer);
        dm->setUILayer(ui);
        units = C_UNITMGR::init();
        bullets = C_BULLETMGR::init();
        goods = C_GOODS_MGR::init();
        skills = C_SKILLMGR::init();
        monSkills = C_MON_SKILLMGR::init();
        C_WORLDBOSS_SKILLMGR::init();
        // A fixed seed gives each test the same run of random numbers.
        eng::seedRandomInt(7);
    }
    void TearDown() override {
        // The battle objects go first, while the engine and the scene are still up.
        dropAll();
        C_SETTINGS::init()->resetOverrides();
        EngineFixture::TearDown();
    }
    static void dropAll() {
        // The null checks let this run before the first init as well. The registries are all
        // emptied before the first manager is released, and the data and JSON managers go last.
        if (C_UNITMGR::getInstance()) C_UNITMGR::getInstance()->deleteAll(), C_UNITMGR::getInstance()->deleteAllLobby();
        if (C_BULLETMGR::getInstance()) C_BULLETMGR::getInstance()->deleteAll();
        if (C_GOODS_MGR::getInstance()) C_GOODS_MGR::getInstance()->deleteAll();
        if (C_SKILLMGR::getInstance()) C_SKILLMGR::getInstance()->deleteAll();
        if (C_MON_SKILLMGR::getInstance()) C_MON_SKILLMGR::getInstance()->deleteAll();
        if (C_WORLDBOSS_SKILLMGR::getInstance()) C_WORLDBOSS_SKILLMGR::getInstance()->deleteAll();
        C_UNITMGR::release();
        C_BULLETMGR::release();
        C_GOODS_MGR::release();
        C_SKILLMGR::release();
        C_MON_SKILLMGR::release();
        C_WORLDBOSS_SKILLMGR::release();
        // The clock's speed is static, so a value such as 2.0 set by one test would otherwise
        // carry over into the next.
        C_BATTLE_CLOCK::resetNormalSpeed();
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
    }
    // A stand-in unit pushed to the front of the battle list.
    StandInUnit* addUnit(StandInUnit::Spec s) {
        auto* u = new StandInUnit(layer, s);
        // The registry takes over the reference from new, so the caller must not release the unit.
        units->pushBattleUnit(u);
        return u;
    }
    StandInUnit* addMon(float x, float y = 120) {
        StandInUnit::Spec s;
        s.at = {x, y};
        return addUnit(s);
    }
    StandInUnit* addHero(float x, float y = 120, int type = 0) {
        StandInUnit::Spec s;
        s.type = type;
        s.at = {x, y};
        return addUnit(s);
    }
    // A bare sprite of w x h at p on the layer (projectile and area stand-ins).
    eng::Sprite* spriteAt(eng::Vec2 p, float w = 10, float h = 10) {
        auto* s = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, w, h));
        s->setPosition(p);
        layer->addChild(s);
        return s;
    }

    // Plain pointers that SetUp fills in; the managers behind them are gone once dropAll has run.
    C_DATA_MANAGER* dm = nullptr;
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
    eng::Layer* ui = nullptr;
    C_UNITMGR* units = nullptr;
    C_BULLETMGR* bullets = nullptr;
    C_GOODS_MGR* goods = nullptr;
    C_SKILLMGR* skills = nullptr;
    C_MON_SKILLMGR* monSkills = nullptr;
};

}  // namespace battle_test
