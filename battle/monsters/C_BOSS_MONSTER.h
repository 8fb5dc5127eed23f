#pragma once
// What the five table bosses share (the week, guild, stage, kingdom-dragon and endless bosses):
// one row of their boss table gives stats, gold, rewards and the skeleton; they run in to their
// post, trade delayed blows and five-strike skill attacks with the hero on contact, cast their
// half-HP special skill once, take hits with misses, instant kills, criticals, element bonuses,
// knock-backs and floating marks, and die paying coins, diamonds, experience, an item, stones
// and materials in slow motion. Each class differs only where its Kind says.
#include "battle/monsters/C_STAGE_ENEMY.h"

namespace eng {
class ProgressTimer;
class SkeletonNode;
class Sprite;
}  // namespace eng

class C_BOSS_MONSTER : public C_STAGE_ENEMY {
public:
    bool updateIdleState(float dt) override;
    bool updateWalkState(float dt) override { return updateRunState(dt); }
    bool updateRunState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool updateStunState(float dt) override;
    // The choice timer falls in every state.
    bool update1(float dt) override;
    bool changeState(E_STATE s) override;
    // Layer, position, destination, table row, -, -, type code, boss flag, hit-box rectangle,
    // walk and run speed, ranged, range, -.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 destination, int unitNumber, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged,
                 float range, float f4) override;

    // --- Hits (no state table, no dying test: a hit that arrives is taken)
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int n, eng::Sprite* skillSprite) override;
    bool setTouchHit(double damage) override;
    void setOriginalColor() override;

    void attack(int n, eng::Vec2 p) override {}
    bool setRun(eng::Vec2 point) override;
    bool setAttack(C_UNIT* target) override;
    // Whether SkillAttack is allowed now; changes nothing.
    bool setSkillAttack() override;
    bool setSkillAttack(C_UNIT* u) override { return setSkillAttack(); }
    // The skill attack of a property: five strikes of a fifth of the magic attack 0.25 s apart.
    bool setSkillAttack(eng::Node* layer, int kind, float f) override;
    bool setStun() override;
    bool setDie() override;
    bool setDead() override;
    virtual void changeAni(E_STATE s);

    // The half-HP skill of a property (1 heal, 2 defences, 3 attacks, 4 criticals, 5 summons).
    void setSpecialSkill(int kind);

    // --- Loot (the flights carry their grant; nothing reads the boss once they fly)
    void createItem();
    void createUpgradeStone();
    void createSoulStone();

    // --- Read by the harness, the dump and tests
    float getAttackChoiceTimer() const { return m_fAttackChoiceTimer; }
    void setAttackChoiceTimer(float t) { m_fAttackChoiceTimer = t; }
    bool getSpecialSkillUsed() const { return m_isSpecialSkillUsed; }
    eng::Vec2 getDestination() const { return m_homePos; }
    eng::Vec2 getRunDestination() const { return m_runDestination; }
    eng::Sprite* getHpBarFrame() const { return m_pHpBarFrame; }
    eng::Sprite* getPropertyIcon() const { return m_pPropertyIcon; }
    eng::ProgressTimer* getGauge() const { return m_pHpBar; }
    // The bar's frame, its gauge (with the level over it) and the element icon beside them.
    std::vector<eng::Node*> healthBarParts() override;
    float getAttackHitDelay() const { return m_fAttackHitTime; }
    const char* getTableName() const { return kind().table; }

protected:
    C_BOSS_MONSTER();

    // How the classes differ (the tables of differences); every field left out keeps this value.
    struct Kind {
        const char* table = "boss_week";
        int penMagicColumn = 49;
        enum Scaling { NONE, BOSS_DIFFICULTY, ENDLESS_DIFFICULTY } scaling = NONE;
        bool attackFromSpeed = false;     // the Attack duration is the attack speed (else 1 + r(steps) x 0.1)
        int attackSteps = 10;
        float hitDelay = 0.5f;
        bool darkDragonInMode2 = false;   // the week boss's look in game mode 2
        float scale = 0.2f;               // the skeleton before the boss flag
        bool mirrored = false;
        bool mirroredWithFlag = false;    // the boss flag also mirrors it
        int mirrorFrom = 0, mirrorTo = -1;  // unit numbers mirrored after the flag
        const char* resistanceTable = nullptr;  // columns 39..41 from here (the dragon)
        bool decidesEveryFrame = false;   // the week and guild bosses' Idle (no 1-s wait)
        bool plainSet = true;             // "attack" / "skill_attack" / "sturn" (else the week set)
        int weekSetFrom = 0, weekSetTo = -1;  // unit numbers that use the week set anyway
        const char* attackSound = "sounds/mon_attack.mp3";  // on the plain set's Attack
        bool ownSounds = false;           // the week and guild bosses' attack and skill sounds
        // Voice flag in setHit: this table's column (null: no voice).
        const char* voiceTable = "boss_week";
        int voiceColumn = 28;
        bool reports = false;             // adds what it takes to the tower damage (capped at max HP)
        int hitRoll = 5;                  // a hit animation one time in N with the boss flag
        bool fixedStun = false;           // skill stuns last 3 s whatever the power
        // Death.
        int itemGenerator = 0;            // 0 week, 1 stage, 2 dragon, 3 endless
        int hopSpan = 20;                 // the item icon's hop: r(span) + 20
        bool itemPopsUp = false;          // the item icon grows in as it hops (the towers)
        bool itemSoundAlways = false;     // the found-item sound even when no item was made (the towers)
        bool stonesByDifficulty = false;  // upgrade stones x (1 + 0.2 D)
        int soulLowColumn = 0;            // 0: no soul stones
        struct Material {
            int chanceColumn, idColumn, fixedId, lowColumn, highColumn;  // fixedId -1: property + 12
            int scaling;  // 0 none, 1 (1 + 0.2 D), 2 (1 + 0.1 (L + 1))
        } materials[2] = {{45, 42, 0, 43, 44, 0}, {48, 0, -1, 46, 47, 0}};
        int diamondScaling = 0;           // 1: x (1 + 0.2 D)
        int expScaling = 0;               // 1: x D, 2: x 1.3 I
        bool dragonSkills = false;        // kinds 2 and 4 with the dragon's numbers
        bool princessAtDead = false;
        bool resumeIdle = false;          // a knock-back ends in Idle (else the run resumes)
        float ground = 260;               // the knock-backs' ground line
        bool noPushNine = false;          // skill type 9 moves it not at all
        // The towers' rules: every entry takes no more than the HP left and reports what it took
        // (touches too); the element bonus needs HP left and follows the amount taken.
        bool takesWhatIsLeft = false;
        // A melee instant kill takes: 0 a tenth of the base HP (boss flag) or the HP left;
        // 1 a fifth of the HP left (boss flag) or all of it; 2 a tenth of the base HP or all of it.
        int meleeKill = 0;
        bool slows = true;                // a death slows the battle (the towers' do not)
        int bigDragonFrom = 0;            // unit numbers from here play the big dragon's set
    };
    virtual const Kind& kind() const = 0;

    // Table cells of the boss's own row.
    double cell(int column) const;
    int cellInt(int column) const;

    bool touches(C_UNIT* u);
    // The week and guild bosses' decision: melee, or a coin flip with the skill attack.
    void decide();
    void buildSkeleton(int bossFlag);
    void buildBar();
    // The creator's movement arguments, the live die flag and the hit box at `position`, anchored
    // at its middle, with the post it runs to.
    void takePlace(eng::Vec2 position, eng::Vec2 destination, int typeCode, eng::Rect hitBox, float walkSpeed,
                   float runSpeed, bool ranged, float range);
    // The hit spark, the maxima of HP and MP and the stats' base values, once the body is built.
    void finishBody();
    // Counts the delayed blow down; when it falls, the target takes it (with none, back to Idle).
    // True in the frame the blow fell.
    bool landBlow(float dt);
    void scaleByDifficulty();
    // The steps of the three intakes.
    void loseOutrightTo(bool voiceFromList);
    double report(double amount);
    // Takes an amount off the HP; answers what it took (the towers never take more than is left).
    double take(double amount);
    void finishHit(bool rolled);
    void showSpark();
    void knockBack(int type, float power);
    // Death.
    void throwCoins();
    void throwDiamonds();
    void rollItem();
    void grantMaterial(const Kind::Material& m, float delay);
    void showPrincess();
    void strikes(eng::Node* layer, int kind, bool jitter);
    void flashBody();


    float m_fAttackChoiceTimer = 2.0f;
    bool m_isSpecialSkillUsed = false;
    float m_fAttackSoundTime = 0;
    eng::Vec2 m_runDestination;
    eng::Sprite* m_pHpBarFrame = nullptr;
    eng::Sprite* m_pPropertyIcon = nullptr;
};
