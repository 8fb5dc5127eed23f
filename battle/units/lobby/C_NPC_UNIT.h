#pragma once
// A townsperson of the walkable town (type code 100 of the lobby list), built from a row of
// "lobby_npc_list" (look, hit box, name) and a row of "monster_stat" (fighting values). It
// stands at its building, greets the lobby hero with one of five lines while the hero stands in
// it, carries the marker the town lights while the hero can talk to it, and takes the hero's
// blows with a monster's feedback; with 10,000,000,000 HP it does not fall in practice.
// The lobby animal (C_NPC_ANIMAL) is its near-twin.
#include <string>

#include "battle/units/C_UNIT.h"

namespace eng {
class Label;
}

class C_NPC_UNIT : public C_UNIT {
public:
    static constexpr double kTownsfolkHp = 10000000000.0;
    // Seconds of one greeting: wait, fade in, hold, fade out, rest.
    static constexpr float kGreetingCycle = 5.45f;

    C_NPC_UNIT();

    bool update1(float dt) override;
    bool updateIdleState(float dt) override;
    bool updateWalkState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateStunState(float dt) override;
    bool changeState(E_STATE s) override;
    // The town passes the NPC number as unit number, level 1 and the boss flag 0.
    void setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, int npcNum, int level, int boss, int typeCode,
                 int fifth, eng::Rect hitRect, float f1, float f2, bool flag, float f3, float f4) override;
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite) override;
    bool setTouchHit(double damage) override;
    bool setPoisonHit(double damage) override;
    bool setSkillBulletHit(double damage, int kind) override;
    bool setArrowBulletHit(double damage, int kind, bool pierce) override;
    bool setIdle() override;
    bool setStun() override;
    bool setDie() override;
    bool setDead() override;
    bool setSkillAttack() override { return false; }
    bool setSkillAttack(C_UNIT*) override { return false; }
    using C_UNIT::setSkillAttack;
    void attack(int, eng::Vec2) override {}
    // A bomber blows up where it stands; any other NPC starts one delayed strike (a ranged one
    // shoots) at the target.
    bool setAttack(C_UNIT* target) override;
    // A summoner's call: one stage monster of its level a step ahead, walking at the hero.
    void summon();

    virtual void changeAni(E_STATE s);
    // Re-reads the name and shows or hides it.
    void setVisibleName(bool visible) override;
    // A fresh line of the five into the speech label (counts daily quest 18).
    virtual void setRandomNpcText();
    virtual void setCloseTextBox();
    // One equipment piece of the NPC's level drops as an item box while the bag has room.
    void createItem();

    // For the scene dump and tests.
    eng::Sprite* getSpeechBox() const { return m_pSpeechBox; }
    eng::Label* getSpeechLabel() const { return m_pSpeechLabel; }
    eng::Label* getNameLabel() const { return m_pNameLabel; }
    bool facesTarget() const { return m_isFacesTarget; }
    float getSkeletonScale() const { return m_fSkeletonScale; }
    int getHitReaction() const { return m_nHitReaction; }
    bool canBeHit() const { return m_isHittable; }
    eng::ProgressTimer* getHpBar() const { return m_pHpBar; }

protected:
    // Reads the two table rows and builds the hit box, skeleton and effects every townsperson
    // and animal has.
    void buildCommon(eng::Node* layer, eng::Vec2 pos, int npcNum, int level, int boss);
    // Turns the skeleton to face a unit at x (NPC 13's art faces the other way).
    void turnTowards(float x);
    // A red flash of 0.02 s.
    void flash();
    // The hit effect of the hero's blow and the damage number.
    void showHitFeedback(double damage, bool critical);
    bool firstIdleFrame();

    bool m_isFacesTarget = false;
    bool m_isHittable = true;
    bool m_isShownOnce = false;
    bool m_isBomber = false, m_isSummoner = false;
    int m_nHitReaction = 0;
    int m_nSummonMonster = 0;
    float m_fSkeletonScale = 0.1f;
    float m_fSummonTime = 0, m_fSummonInterval = 0;
    float m_fRangedIdle = 2.0f;
    float m_fPoisonTick = 1.0f;
    float m_fHeadHeight = 0;
    float m_fAttackHitTime = 0;
    double m_dGoldValue = 0;
    double m_dCoinCount = 1;
    eng::Sprite* m_pSpeechBox = nullptr;
    eng::Label* m_pSpeechLabel = nullptr;
    eng::Label* m_pNameLabel = nullptr;
    eng::SkeletonNode* m_pHitEffect = nullptr;
    eng::Sprite* m_pHpBarBg = nullptr;
    std::string m_strNameKey;
};
