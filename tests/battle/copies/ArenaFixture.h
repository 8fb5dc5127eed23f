#pragma once
// The arena fighters on a test battle layer: built with the arena scenes' arguments (the
// player's hero from the left, the opponents from the right on the line y = 260), with test
// access to their protected stats, and a stored copy for the endless-arena opponent.
#include <string>

#include "battle/units/copies/C_ARENA_PET.h"
#include "battle/units/copies/C_HERO_PVP.h"
#include "battle/units/copies/C_HERO_RAID.h"
#include "battle/units/copies/C_MIRROR_HERO.h"
#include "battle/units/copies/C_MIRROR_PET.h"
#include "battle/units/copies/C_PVP_INFINITY_PET.h"
#include "battle/units/copies/C_PVP_INFINITY_USER.h"
#include "battle/units/copies/C_PVP_USER.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "tests/battle/HeroFixture.h"

namespace battle_test {

template <class T>
class OpenFighter : public T {
public:
    using T::m_dAtkLarge;
    using T::m_dAtkLargeBase;
    using T::m_dAtkMagic;
    using T::m_dAtkMagicBase;
    using T::m_dAtkSmall;
    using T::m_dAtkSmallBase;
    using T::m_dHp;
    using T::m_dHpBase;
    using T::m_dMaxHp;
    using T::m_dMaxMp;
    using T::m_dMp;
    using T::m_dSkillMp;
    using T::m_fAcc;
    using T::m_fAccBase;
    using T::m_fAttackSpeed;
    using T::m_fCrt;
    using T::m_fCrtBase;
    using T::m_fCrtDmg;
    using T::m_fDef;
    using T::m_fDefMagic;
    using T::m_fDie;
    using T::m_fDod;
    using T::m_fHpRevival;
    using T::m_fPen;
    using T::m_fSkillCoolTime;
    using T::m_fStateTime;
    using T::m_fStateTimer;
    using T::m_isBoss;
    using T::m_isSlotCooling;
    using T::m_nSlotSkill;
    using T::m_nSlotLevel;
    using T::m_fSkillChoiceTime;
    using T::m_fSharedGateTime;
    using T::m_isAttack;
    using T::m_isStun;
};

template <class T>
class OpenPet : public T {
public:
    using T::m_dAtkSmall;
    using T::m_dAtkSmallBase;
    using T::m_nProp;
    using T::m_dAtkLarge;
};

class ArenaFixture : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        server = C_SERVER_DATA_MANAGER::init();
        server->removePvpInfinityUserInfoJsonFile();
        layer->setContentSize(eng::Size(480, 270));
        // The registries run only when a test plays frames (play), so a unit built for a
        // single entry stays where it was put.
        layer->unschedule("battle");
    }
    // n frames of the battle scenes' order: units, projectiles, then the frame's actions.
    void play(int n) {
        for (int i = 0; i < n; ++i) {
            units->update1(1.0f / 60);
            bullets->update1(1.0f / 60);
            step(1);
        }
    }
    void TearDown() override {
        if (server) server->removePvpInfinityUserInfoJsonFile();
        eng::clearQueuedRandom();
        HeroFixture::TearDown();
    }
    template <class T>
    OpenFighter<T>* fighter(float x, bool opponent, int type) {
        auto* f = new OpenFighter<T>();
        f->setUnit(layer, {x, 260}, {240, 260}, 0, 0, 0, type, 0, eng::Rect(0, 0, 130, 100), 2.5f, 2.5f, false, 0, 0);
        units->pushBattleUnit(f);
        (void)opponent;
        return f;
    }
    OpenFighter<C_HERO_PVP>* pvpHero(float x = 100) { return fighter<C_HERO_PVP>(x, false, 2); }
    OpenFighter<C_HERO_RAID>* raidHero(float x = 100) { return fighter<C_HERO_RAID>(x, false, 5); }
    OpenFighter<C_MIRROR_HERO>* mirror(float x = 380) { return fighter<C_MIRROR_HERO>(x, true, 40); }
    OpenFighter<C_PVP_INFINITY_USER>* infinity(const std::string& copy, float x = 380) {
        server->readJsonPvpInfinity(copy);
        return fighter<C_PVP_INFINITY_USER>(x, true, 50);
    }
    template <class T>
    OpenPet<T>* pet(int number, int type, float x = 400, float y = 330) {
        auto* p = new OpenPet<T>();
        p->setUnit(layer, {x, y}, {265, 330}, number, 1, 0, type, 1, eng::Rect(0, 0, 60, 50), 2.5f, 2.5f, true, 150,
                   0);
        units->pushBattleUnit(p);
        return p;
    }
    // A stand-in of the other side whose stats an attacker needs.
    Monster* foe(float x, int type, float y = 260) {
        StandInUnit::Spec s;
        s.at = {x, y};
        s.type = type;
        s.w = 130;
        s.h = 100;
        s.hp = 1e9;
        auto* m = new Monster(layer, s);
        units->pushBattleUnit(m);
        return m;
    }

    C_SERVER_DATA_MANAGER* server = nullptr;
};

}  // namespace battle_test
