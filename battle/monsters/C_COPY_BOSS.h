#pragma once
// What the raid bosses and the world boss share: each is built from the copy record the game
// server sent when the fight started (its statistics, monster type, costume and potions), runs
// in to its post, trades blows with the hero on contact, casts its raid, world-boss or monster
// skills and buffs itself on its own timers, and adds every hit it takes to the run's damage
// total, by which the raid and world-boss fights rank the player. It drops nothing when it dies.
// The four classes differ only where their Kind says.
#include <json/json.h>

#include "battle/monsters/C_STAGE_ENEMY.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"

namespace eng {
class Label;
class SkeletonNode;
}  // namespace eng

class C_COPY_BOSS : public C_STAGE_ENEMY {
public:
    // --- States (C_COPY_BOSS_Behaviour.cpp)
    // On contact at the end of an idle spell: a melee blow, or at most every 3 s a skill (even
    // draw) or a buff (odd draw, when the buff timer allows); without contact it runs to its post.
    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool updateStunState(float dt) override;
    // The skill and buff timers fall in every state.
    bool update1(float dt) override;
    // A new Idle draws its length (shorter once buffed); every state plays its pose.
    bool changeState(E_STATE s) override;

    // --- Set-up and look (C_COPY_BOSS.cpp)
    // Layer, position, destination, -, -, -, type code, -, hit-box rectangle, walk and run speed,
    // ranged, range, -: the statistics and the look come from the copy record.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 destination, int unitNumber, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged,
                 float range, float f4) override;
    void setOriginalColor() override;
    void attack(int, eng::Vec2) override {}
    // The pose of a state, with the run and attack flags and the skill voice.
    virtual void changeAni(E_STATE s);
    // The boss bar's visibility (nothing in the game calls it).
    virtual void setHpbar(bool visible);

    // --- Blows and skills (C_COPY_BOSS_Behaviour.cpp)
    bool setAttack(C_UNIT* target) override;
    // The entrance flourish the fights ask for right after the boss is made: a pose and a sound,
    // no state change.
    bool setSkillAttack() override;
    bool setSkillAttack(C_UNIT*) override { return false; }
    // The skill of a kind 1..5 (any other only poses): raid, world-boss or monster skills, or a
    // summon, placed from the boss's x.
    bool setSkillAttack(eng::Node* layer, int kind, float) override;
    using C_UNIT::setSkillAttack;

    // --- Buffs, potions, special skills (C_COPY_BOSS_Buffs.cpp)
    // The buff of the idle choice: each cast multiplies the attacks by the number cast so far.
    void setBuffSkill(int kind);
    // Potion 0..5 at the copy's potion levels; the boosts never run out.
    void setPotion(int kind) override;
    // Summons, defences, attacks or criticals, each setting HP to half (nothing calls it).
    void setSpecialSkill(int kind);
    // The dragon flame over the field (nothing calls it).
    void skillDragonEffect();

    // --- Hits (C_COPY_BOSS_Hits.cpp): every one reports to the run's damage total.
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int kind, float power, int n, eng::Sprite* skillSprite) override;
    bool setTouchHit(double damage) override;
    bool setStun() override;
    // The other entries are the plain unit's: they only enter Hit (or Stun) where the table allows.
    bool setArrowBulletHit(double damage, int kind, bool guard) override;
    bool setPoisonHit(double damage) override;
    bool setSkillBulletHit(double damage, int kind) override;
    bool setStun1(float seconds) override;

    // --- Death (C_COPY_BOSS_Death.cpp): slow motion at 0.5 until Dead, the death voice, and the
    // opponent's copies taken along.
    bool setDie() override;
    bool setDead() override;
    // One of the opponent's equipped items as a find (nothing calls it: the bosses drop nothing).
    void createItem();

    // --- Read by the harness, the dump and tests
    const Json::Value& getCopyRecord() const { return m_copyRecord; }
    int getSkillKind() const { return m_nSkillKind; }
    int getBuffCount() const { return m_nBuffCount; }
    bool getIsBuffed() const { return m_isBuffed; }
    float getBuffTimer() const { return m_fBuffTimer; }
    void setBuffTimer(float t) { m_fBuffTimer = t; }
    float getSkillTimer() const { return m_fSkillTimer; }
    void setSkillTimer(float t) { m_fSkillTimer = t; }
    float getAttackCycle() const { return kind().attackCycle; }
    float getHitMoment() const { return m_fAttackHitTime; }
    float getSoundMoment() const { return m_fAttackSoundTime; }
    eng::ProgressTimer* getBossBar() const { return m_pBossGauge.get(); }
    // A raid boss's bar, its frame and its element icon on the hit box (the world boss's bar
    // lies on the UI layer: none).
    std::vector<eng::Node*> healthBarParts() override;
    std::vector<eng::Node*> nameParts() override;
    eng::Sprite* getTrailGauge() const { return m_pTrailGauge.get(); }
    eng::Label* getNameLabel() const { return m_pNameLabel; }
    bool isWorldBoss() const { return kind().worldBoss; }
    // The share of the HP left that a skill's instant kill takes.
    float getSkillKillShare() const { return kind().skillKillShare; }

protected:
    C_COPY_BOSS();

    // How a buff of one kind changes the boss: factors on the base attacks (0 leaves one as it
    // is), additions per cast, the aura and whether the attack speed becomes 0.75.
    struct Buff {
        const char* aura = nullptr;  // null: no aura and no heal particle
        bool faster = false;
        double minFactor = 0, maxFactor = 0, magicFactor = 0;
        float pen = 0, def = 0, acc = 0, dod = 0, defMagic = 0, penMagic = 0;
        bool summonsHeroCopy = false;  // on the boss's first buff only
    };
    // How the classes differ (the tables of differences).
    struct Kind {
        float attackCycle = 5;
        bool worldBoss = false;     // the world-boss copy, "mon_type", "worldboss_list", the bar
        bool girl = false;          // raid boss 2: the girl's voices, hero copies, its own kind 2
        bool noMeleeDefence = false;  // raid boss 3: a blow starts as the incoming damage
        bool ownSkillThree = false;   // raid boss 3's kind 3 (three patterns)
        const char* nameKey = "TEXT_POP_RAID_1";
        float hitEffectScale = 0.1f;
        float skillKillShare = 0.017f;
        Buff buffs[3];               // kinds 1..3
    };
    virtual const Kind& kind() const = 0;

    // The copy record's members: a missing or non-number member reads 0.
    double copyNumber(const char* member) const;
    int copyInt(const char* member) const;
    // The girl's costumes (payment 1, type 1, 4 or 5) choose the girl's voice.
    bool wearsGirlCostume() const;
    // Touching: the target lives and the two hit boxes meet.
    bool touches(C_UNIT* u);
    void buildSkeleton();
    void buildRaidBar();
    void buildWorldBossBar();

    // Buff pieces.
    void showAura(const char* colour, float scale, eng::Vec2 at);
    void showParticle(const char* file, float scale, float duration, float speed, eng::Vec2 at, bool onTop);
    // Five placed skills for the patterns that share a shape.
    void raidSkills(eng::Node* layer, int kind, int count, float dx, int jitter, float y, float damage, float step,
                    int n);

    // Hit pieces.
    void report(double amount);
    void greyTint();
    void showSpark();
    // The bar after a hit; at 0 HP the bar empties and the boss dies (false then).
    bool refreshHp();
    void easeTrail(double hp);
    void knockBack(int kind);
    bool skillKill(int kind);

    Json::Value m_copyRecord;
    int m_nSkillKind = 0;
    bool m_isBuffed = false;
    float m_fBuffTimer = 10;
    float m_fSkillTimer = 5;
    int m_nBuffCount = 0;
    float m_fAttackSoundTime = 0;
    // The world boss's bar lives on the scene's UI layer, which may go before the boss does:
    // held weakly, like every node here that the boss does not own.
    eng::WeakHandle<eng::ProgressTimer> m_pBossGauge;
    eng::WeakHandle<eng::Sprite> m_pBarFrame;
    eng::Sprite* m_pPropertyIcon = nullptr;
    eng::WeakHandle<eng::Sprite> m_pTrailGauge;
    eng::Label* m_pNameLabel = nullptr;
};
