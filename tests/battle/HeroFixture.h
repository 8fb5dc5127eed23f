#pragma once
// A battle layer with the data tables and the hero skeletons loaded, and helpers that build the
// warrior or the archer the way the stage scene does (through the unit registry) with test access
// to their protected stats, monsters that take blows, and a record of the sounds played.
#include <string>

#include "battle/units/C_ARCHER_HERO.h"
#include "battle/units/C_PLAYER_HERO.h"
#include "battle/units/C_TEST_HERO.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/audio/AudioEngine.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {

// Opens the heroes' protected stats to the tests (the classes themselves are unchanged).
template <class HERO>
class Open : public HERO {
public:
    using HERO::m_dAtkMagic;
    using HERO::m_dAtkSmall;
    using HERO::m_dAtkLarge;
    using HERO::m_dAtkSmallBase;
    using HERO::m_dAtkLargeBase;
    using HERO::m_dAtkMagicBase;
    using HERO::m_dHp;
    using HERO::m_dMaxHp;
    using HERO::m_fDef;
    using HERO::m_fDefBase;
    using HERO::m_fDefMagic;
    using HERO::m_fAcc;
    using HERO::m_fAccBase;
    using HERO::m_fDod;
    using HERO::m_fCrt;
    using HERO::m_fCrtBase;
    using HERO::m_fCrtDef;
    using HERO::m_fCrtDmgDef;
    using HERO::m_fPen;
    using HERO::m_fAttackSpeed;
    using HERO::m_fAttackSpeedBase;
    using HERO::m_fAttackSpeedOrigin;
    using HERO::m_fEffectResistance;
    using HERO::m_fSkillCoolTime;
    using HERO::m_fStateTime;
    using HERO::m_fStateTimer;
    using HERO::m_fPoisonTime;
    using HERO::m_isParring;
    using HERO::m_fExtraHitPercent;
};
using Warrior = Open<C_TEST_HERO>;
using Archer = Open<C_ARCHER_HERO>;

// A monster that reports its blows and has the stats an attacker needs.
class Monster : public StandInUnit {
public:
    Monster(eng::Node* layer, const Spec& s) : StandInUnit(layer, s) {}
    void setAttackerStats(float acc, float pen, float crt, float crtDmg, float penMagic = 0) {
        m_fAcc = acc;
        m_fPen = pen;
        m_fCrt = crt;
        m_fCrtDmg = crtDmg;
        m_fPenMagic = penMagic;
    }
    // Like a stage monster: an arrow that does not keep the guard down raises it for 0.1 s, so a
    // piercing arrow strikes it once while passing through.
    bool setArrowBulletHit(double d, int kind, bool guard) override {
        lastKind = kind;
        ++arrows;
        damage += d;
        if (!guard) {
            m_isArrowBulletHit = true;
            m_fArrowBulletHitTime = 0.1f;
        }
        return true;
    }
    bool setHit(double d, C_UNIT* a, int n) override {
        m_dHp -= d;
        return StandInUnit::setHit(d, a, n);
    }
    bool update1(float dt) override {
        if (m_isArrowBulletHit && (m_fArrowBulletHitTime -= dt) < 0) m_isArrowBulletHit = false;
        return StandInUnit::update1(dt);
    }
    bool setStun1(float t) override {
        stunned = t;
        return true;
    }
    bool setParring() override {
        parried = true;
        return true;
    }
    void setParryWindow(bool on) { m_isParring = on; }
    void setRanged(bool on) { m_isRanged = on; }
    int arrows = 0;
    float stunned = 0;
    bool parried = false;
};

class HeroFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        eng::AudioEngine::end();
        eng::AudioEngine::setUseDevice(false);
        C_SOUND_MGR::getInstance()->resetForTest();
        C_XML_MGR::release();
        C_XML_MGR::init()->loadXmlDataAll();
        C_SPINE_MGR::release();
        C_SPINE_MGR* spine = C_SPINE_MGR::init();
        spine->loadSpineDataByCharacter();
        spine->loadSpineDataByEffect();
        spine->loadSpineDataByPet();
        skill2 = eng::Layer::create();
        scene->addChild(skill2);
        dm->setSkill2Layer(skill2);
        shakeLayer = eng::Layer::create();
        scene->addChild(shakeLayer);
        skills->setShakeLayer(shakeLayer);
        eng::lockRandomSeed(11);
        // The battle scenes' per-frame order: units, then projectiles (scaled by the time scale).
        layer->schedule(
            [this](float dt) {
                units->update1(dt);
                bullets->update1(dt);
            },
            "battle");
    }
    void TearDown() override {
        C_SPINE_MGR::release();
        C_XML_MGR::release();
        C_SOUND_MGR::getInstance()->resetForTest();
        eng::AudioEngine::end();
        BattleFixture::TearDown();
    }

    // Built like the factory does, with the stage scene's arguments.
    template <class HERO>
    HERO* hero(float x = 100, float y = 120) {
        auto* h = new HERO();
        h->setUnit(layer, {x, y}, {175, 120}, 0, 0, 0, h->getCharacter(), 0, eng::Rect(0, 0, 10, 30), 1.5f, 1.5f,
                   false, 0, 0);
        units->pushBattleUnit(h);
        return h;
    }
    Warrior* warrior(float x = 100, float y = 120) { return hero<Warrior>(x, y); }
    Archer* archer(float x = 100, float y = 120) {
        dm->setCharacterType(1, false);
        return hero<Archer>(x, y);
    }
    Monster* monster(float x, float y = 120, bool boss = false, float w = 40, float h = 60) {
        StandInUnit::Spec s;
        s.at = {x, y};
        s.boss = boss;
        s.w = w;
        s.h = h;
        s.hp = 1e9;
        auto* m = new Monster(layer, s);
        units->pushBattleUnit(m);
        return m;
    }

    void frame(int n = 1) { step(n); }
    void seconds(double s) { step(static_cast<int>(s * 60 + 0.5)); }

    static int playing(const std::string& file) {
        int n = 0;
        for (const auto& s : eng::AudioEngine::playing()) n += s.file == file;
        return n;
    }
    static std::string track0(eng::SkeletonNode* s) { return s ? s->getCurrentAnimation(0) : ""; }
    static float timeScale() { return eng::Director::getInstance()->getScheduler()->getTimeScale(); }

    // The registry's live entry of a skill (null once it removed itself).
    C_SKILL* lastSkill() const {
        const auto& all = skills->getSkills();
        return all.empty() ? nullptr : all.back();
    }

    eng::Layer* shakeLayer = nullptr;
    eng::Layer* skill2 = nullptr;
};

}  // namespace battle_test
