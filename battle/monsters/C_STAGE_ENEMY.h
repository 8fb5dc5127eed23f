#pragma once
// What the stage monster, the stage boss and the two stage objects share: the table rows they
// are built from, their hit box, effect nodes and small HP bar, the feedback of a hit (flash,
// miss mark, damage numbers, hit effect), the facing rule, and the loot they drop into the
// battle's gains. Each enemy class decides what it does with these in its own states and hits.
//
// Facing: an enemy faces left when its skeleton's X scale is positive and right when it is
// negative (the opposite of the heroes' art); "ahead" is the faced side.
#include <string>

#include "battle/units/C_UNIT.h"

namespace eng {
class ProgressTimer;
class SkeletonNode;
class Sprite;
}  // namespace eng

class C_STAGE_ENEMY : public C_UNIT {
public:
    ~C_STAGE_ENEMY() override;

    // --- Currency operations of the enemy classes. The battle pays through its pickups, so
    // nothing calls these; each adds one (gold: one coin's share) with its gain animation.
    void addGold();
    void addDia();
    void addEnhanceRoll();
    void addSoulStone();
    void addKey();
    void addGem();
    // Shows a damage number only.
    void setDamage(double amount);
    // atan2(b.y - a.y, b.x - a.x) in radians.
    static float getAngle(eng::Vec2 a, eng::Vec2 b);

    // --- What every enemy does alike
    // Stunned for the Stun time (setStun1 replaces it for good); back to Idle when it runs out.
    bool setStun() override;
    bool setStun1(float seconds) override;
    bool updateStunState(float dt) override;
    // An arrow: a 0.1 s guard (unless the arrow asks for none), its kind's stun or poison, then
    // the melee blow with the enemy's own target as the attacker (no target: no damage).
    bool setArrowBulletHit(double damage, int kind, bool guard) override;
    // The dash attack: 0.75 s with its blow at half time and a parry window from 0.225 to
    // 0.525 s whatever the facing; then Idle.
    bool setDashAttack(C_UNIT* u) override;
    bool updateDashAttackState(float dt) override;
    // Poison ticks and flat damage skip every defence and flinch.
    bool setPoisonHit(double damage) override;
    bool setTouchHit(double damage) override { return takePlainDamage(damage < 0 ? 1 : damage, false); }

    // --- Read by scenes, the dump and tests
    double getGold() const { return m_dGold; }
    double getCoinCount() const { return m_dCoinCount; }
    eng::Vec2 getHomePosition() const { return m_homePos; }
    float getRange() const { return m_fRange; }
    int getHitReaction() const { return m_nHitReaction; }
    bool getIsBomber() const { return m_isBomber; }
    bool getIsSummoner() const { return m_isSummoner; }
    float getSkeletonScale() const { return m_fSkeletonScale; }
    // Its facing keeps the smaller scale.
    void setDisplayScale(float factor) override;
    float getDashTime() const { return m_fDashTime; }
    float getDashDistance() const { return m_fDashDistance; }
    float getStateDuration(E_STATE s) const { return m_fStateTime[s]; }
    double getBaseHp() const { return m_dHpBase; }
    eng::Sprite* getHpBarBackground() const { return m_pHpBarBg; }
    eng::Sprite* getHpBarWhite() const { return m_pHpBarWhite; }
    eng::ProgressTimer* getHpBar() const { return m_pHpBar; }
    eng::SkeletonNode* getHitEffect() const { return m_pHitEffect; }
    eng::SkeletonNode* getParticleEffect() const { return m_pParticleEffect; }
    eng::Node* getStunEffect() const { return m_pStunEffect; }
    eng::Node* getPoisonEffect() const { return m_pPoisonEffect; }
    // Facing by this enemy's rule.
    bool isFacingRight() const;

protected:
    C_STAGE_ENEMY();

    // --- Table cells ("monster_list_dark" by monster id, "monster_stat" by level, "monster_list"
    // by id, the selected stage's row of its stage table); a cell that is not a number is 0.
    static int darkInt(int id, int column);
    static float darkFloat(int id, int column);
    static int statInt(int level, int column);
    static double statDouble(int level, int column);
    static int listInt(int id, int column);
    static int stageInt(int column);
    // Columns 2..20 of "monster_stat" at the level: attacks, the defensive and offensive stats,
    // HP (and base HP), the regeneration amount (timers 5 s) and the carried gold.
    void readStats();
    // What the field mobs take of those columns: the attacks, HP (and base HP), defence and magic
    // defence, penetration, accuracy, dodge, crit and crit damage, their resistances and the gold.
    void readFightingStats();
    // The gold's luck factor (0.901..1.100), the gold booster and the runes' gold option: one roll.
    void rollGoldValue();
    // rollGoldValue, then 1..3 coins from the next roll.
    void rollGold();
    // A boss-flagged stage monster: its skeleton at 0.25 seated at `seat`, HP x1.5, attacks x1.2
    // and gold x1.5.
    void growBossFlagged(eng::Vec2 seat);
    // The end of a set-up: max HP and MP from the values reached, and every stat's base value,
    // which a buff or debuff puts back when it ends.
    void settleStats();

    // --- Nodes
    // The invisible hit box: the white image cut to w x h, anchored at its bottom centre.
    eng::Sprite* makeHitBox(float w, float h, eng::Vec2 at, bool tinted);
    // A skeleton from PATH.json / PATH.atlas, a hidden child of `parent`.
    static eng::SkeletonNode* makeEffect(const std::string& path, float timeScale, float scale, int z,
                                         eng::Vec2 at, eng::Node* parent);
    // The hit effect of the current hero and costume, or none (null) for any other.
    eng::SkeletonNode* makeHeroHitEffect(float timeScale, float scale, eng::Vec2 at);
    static std::string heroHitAnimation();
    // The small bar: a hidden background with its white trail, and the hidden red bar, at `at`.
    void makeSmallHpBar(eng::Vec2 at, float whiteX);
    // The hidden edge arrow on the UI layer.
    void makeEdgeArrow();
    // The random point of the hit effects: (w/2 - 5 + r(6), heightFactor x column16 + dy + r(span)).
    eng::Vec2 hitPoint(float heightFactor, float dy, int span);

    // --- Facing and reach
    void face(float x);
    float ahead(float d) const { return isFacingRight() ? d : -d; }
    // Whether a circle of radius r around the hit box meets the unit's hit box.
    bool reaches(C_UNIT* u, float r);
    // +d when the hit box is right of the unit, else -d.
    float away(C_UNIT* u, float d) const;
    // The hit box lies inside the rooms open to the hero.
    bool withinWave() const;

    // --- Hit feedback (F1..F4)
    void flash();
    // Red bar at HP percent and the white trail eased to the HP fraction in 0.2 s.
    void updateSmallHpBar();
    void easeWhiteBar();
    // A damage number at the top of the hit box when the damage-number option is on.
    void showDamage(double amount, bool critical, int kind);
    // The hit effect (and, when given, the particles) at fresh random points.
    void playHitEffect(eng::Vec2 at, bool particles);
    // The miss mark: grows to `peak`, settles at `settle`, rises and goes.
    void showMiss(float peak, float settle);
    static void sound(const char* name);
    // The one-shot skeletons that some hero skills leave on a monster (no damage).
    void showSkillHitEffect(int type, int mode);
    // The marks hero skills 17 (the soul hit, at the centre) and 16 (the spear, at the floor)
    // leave on an object or the week dragon; any other skill leaves none.
    void showSkillMark(int type);
    // The guard of skill projectiles: false while one hit in the last second; else it opens for
    // a second, sounds the hit and lets kind 5 poison.
    bool openSkillBulletGuard(int kind);
    // A one-shot skeleton on the hit box that hides when it completes and goes a second later.
    void showOneShot(const char* path, const char* animation, float sx, float sy, eng::Vec2 at);

    // The bar after HP changed: the small bar here; the boss shows its own.
    virtual void showHpChange() { updateSmallHpBar(); }
    // The number of a blow's element bonus: plain, coloured by the property.
    virtual void showElementDamage(double extra) { showDamage(extra, false, m_nProp); }
    // Whether a hit's effect brings the particles too.
    virtual bool showsParticles() const { return false; }
    // The blow of a dash attack (the dashers override it).
    virtual void dashAttackBlow(C_UNIT* target) {}
    // The rolled damage of a melee blow: attack minimum + r(whole span), the minimum alone when
    // the span is under 1.
    double rollDamage() const;
    // The guards' timers and the poison of the per-frame hook: a tick of the target's poison
    // damage every second, and (with `restoreBar`) the red bar back when the poison ends.
    void runGuards(float dt);
    void runPoison(float dt, bool restoreBar);
    // Damage without defence: the HP drop, the bar, the death at 0 (with the hit box stopped when
    // asked), the number and the hit effect.
    bool takePlainDamage(double damage, bool stopOnDeath);

    // --- Hit rolls
    // Accuracy against dodge (a miss draws nothing more); without an attacker one hit in 1000.
    bool rollLanded(C_UNIT* attacker);
    // Instant kill by the blow rules: in thousandths, or in hundred-thousandths when `precise`.
    bool rollInstantKill(C_UNIT* attacker, bool precise);
    // The loss of an instant kill: a tenth of the base HP for a boss flag, else all HP.
    double instantKillLoss() const;
    // Defence against penetration (0 and below counts 0): negative results become 1.
    double afterDefence(double damage, C_UNIT* attacker) const;
    // A melee blow that landed and was no instant kill: defence, the critical roll (which may
    // count the daily quest), `factor` on the result, the landed sound, the number and the
    // element bonus of the hero.
    void takeBlow(double damage, C_UNIT* attacker, double factor, const char* landedSound, bool criticalQuest);
    // How an enemy takes a melee blow (the boss differs from the stage monster and the objects).
    struct BlowRules {
        float missPeak, missSettle;  // the miss mark's growth
        bool combo;                  // a landed blow counts in the hero's combo
        bool preciseKill;            // instant kills in 1/100000 (else 1/1000)
        double factor;               // on the damage after the critical
        const char* landedSound;
        bool criticalQuest;          // a critical counts in daily quest 3
    };
    enum class Blow { Missed, Landed, Killed };
    // The melee path from the flash to the death: miss, combo, instant kill or blow, and at 0 HP
    // the emptied bar and setDie. The caller adds its reactions to a landed blow.
    Blow landBlow(double damage, C_UNIT* attacker, const BlowRules& rules);
    // The number of a skill's extra instant kill: larger, in magenta.
    void showOutrightNumber(double loss);
    // A melee instant kill: the loss, `firstSound` and the critical sound, the number.
    void loseOutright(const char* firstSound);
    // Skill types 12 (2 %) and 13 (4 %) kill outright: the loss, the sounds (the voice of the
    // row's monster_list flag) and the number. False when the roll failed.
    bool skillKillsOutright(int type);

    // --- Death and loot
    // The vampire heal and the crash-boom card of the hero.
    void rewardHero();
    // Clears the target's lock on this enemy and this enemy's target.
    void releaseTarget();
    void dropCoins();
    // base x the runes' experience option, x2 with the booster, x2 for a boss flag.
    void giveExperience(double base);
    // An equipment item of the level, boxed 30 px above (nothing when the bag is full).
    void dropItem();
    // One of the stage's materials by its chance; the box carries `boxFactor` x the amount.
    void dropGrocery(int boxFactor);
    // Stones of the stage column, doubled by their booster.
    void dropUpgradeStone(int column);
    void dropManaStone(int column);
    // In the first-run tutorial battle itself (not merely at its stored position 1).
    static bool isTutorial();
    // --- Pickups thrown to the purse (the shared drops of C_DROPPING_ENEMY and the Ruvir). Each
    // pops out of the body, bounces, flies to its counter and pays one when it lands; what it
    // pays is fixed at the throw, so it reads nothing of the enemy, which may be gone by then.
    // low + r(high - low) of the unit-number row's columns 25/26 of "monster_stat", the low
    // bound for an empty or upside-down span, doubled for a boss and again with the booster.
    void throwUpgradeStones();
    // The same of columns 19/20, never doubled.
    void throwSoulStones();
    // n diamonds of `frame` thrown from `startY`.
    void throwDiamonds(int n, const char* frame, float startY);
    // A boss's materials: material 1 by the level's chance (column 33, count 31/32), then the
    // stage bracket's by column 36 (count 34/35), each with its message; `farming` sets the
    // equipment-farming flag with each.
    void grantBossMaterials(bool farming);
    // The material of a kingdom stage's bracket: 2 up to 240 .. 6 up to 440, none (0) above.
    static int bracketMaterial(int stage);
    // Where the stones start their flight: 142 for a boss, 136 otherwise.
    virtual float stoneStartHeight() const { return m_isBoss ? 142.0f : 136.0f; }
    // The kill count (and the daily quest of kills), the Dead state and the game speed back.
    void countKill(bool dailyQuest);
    // The last kill of the last wave slows the game to 0.4 of the game speed; a Dead step ends it.
    static void slowLastWave();
    static void restoreGameSpeed();

    float m_fSkeletonScale = 0.125f;
    int m_nKeyColor = 0;
    int m_nGemNum = 0;
    double m_dGold = 0;
    double m_dCoinCount = 0;
    eng::Vec2 m_homePos;
    float m_fRange = 0;
    int m_nHitReaction = 0;
    bool m_isBomber = false, m_isSummoner = false;
    float m_fDashTime = 0, m_fDashDistance = 0;
    float m_fBodyHeight = 0;  // column 16
    float m_fPoisonTick = 0;
    float m_fAttackHitTime = 0, m_fParringOpenTime = 0, m_fParringCloseTime = 0;

    eng::SkeletonNode* m_pStartEffect = nullptr;
    eng::SkeletonNode* m_pHitEffect = nullptr;
    eng::SkeletonNode* m_pParticleEffect = nullptr;
    eng::SkeletonNode* m_pArcherHitEffect = nullptr;
    eng::SkeletonNode* m_pArcherRootEffect = nullptr;
    eng::Sprite* m_pHpBarBg = nullptr;
    eng::Sprite* m_pHpBarWhite = nullptr;

private:
    void throwToPurse(int n, const char* frame, float startY, float grow, float flight, eng::Vec2 purse,
                      void (*grant)());
    // The hit box and the edge arrow stay ours until the unit goes, whatever happens to their
    // layers first (the registry may free a unit after its scene).
    eng::Sprite* m_pOwnedBox = nullptr;
    eng::Sprite* m_pOwnedArrow = nullptr;
};
