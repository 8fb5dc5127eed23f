#pragma once
// The hero-like fighter of the arenas, raids and towers: the player's hero fighting by itself and
// the opponents rebuilt from a stored copy or from the player's own progress. One body of code;
// each class fills a table of its differences (side, hit rules, what its death ends) and the
// hooks that read its stats, look and potions. The player's side walks in from the left, hunts
// the first live enemy and casts only what its scene orders; the opponents face left, hunt the
// hero side, strike it with their skills and choose those skills on a timer of their own.
//
// The invisible hit box (a cut of "images/white-128x128.png") carries the skeleton, the HP bar,
// the labels and the hit spark; hit tests use the box.
#include <map>
#include <string>

#include <json/json.h>

#include "battle/units/C_UNIT.h"

class C_ARENA_FIGHTER : public C_UNIT {
public:
    // What one class does differently.
    struct Traits {
        bool opponent = false;        // faces left, hunts the hero side, mirrored skills pushed right
        bool guildLabel = true;       // the raid hero shows none
        int hitFloor = 200;           // a melee blow lands at least for rolls up to this (of 1000)
        double meleeFloor = 0.1;      // least share of a melee blow after defence
        bool meleeInstantKill = false;  // the raid hero's instant kill by blow
        enum Kill { NO_KILL, BASE_TENTH, CURRENT_FIFTH };
        Kill skillKill = NO_KILL;     // skills 12 and 13
        bool stunFromPower = false;   // skill 4 stuns for its power (raid)
        int copyType = 16;            // the summoned copies this fighter's death ends
        int z = 2147483646;           // the hit box's order on the battle layer
        bool autoSkill = false;       // chooses its skills itself
        int choiceSteps = 30;         // skill choice every 0.1 + (rand() % steps) x 0.1 s
        float choiceBase = 0.1f;
        bool sharedGate = true;       // skills 4 and 10 share a 6-s gate
    };

    explicit C_ARENA_FIGHTER(const Traits& traits);

    // --- Frame and states
    bool update1(float dt) override;
    bool changeState(E_STATE s) override;
    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool updateStunState(float dt) override;
    // The arena scenes pass (-100, 260) or (w + 100, 260), (w / 2, 260), the costume number or 0,
    // the type code, Rect(0, 0, 130, 100), speeds 2.5 and 2.5.
    void setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 to, int unitNumber, int level, int third, int typeCode,
                 int fifth, eng::Rect hitBox, float walk, float run, bool ranged, float f3, float f4) override;

    // --- Hits
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite) override;
    bool setTouchHit(double damage) override;
    // Potions and heals of its side.
    void setHpHeal(double v) override;
    // Projectiles reach the fighter through the touch entry.
    bool setBulletHit(double damage, int kind) override { return setTouchHit(damage); }
    // A skill's damage area: once a second at most, as a skill hit without a push.
    bool setSkillBulletHit(double damage, int kind) override;

    // --- Setters
    bool setAttack(C_UNIT* u) override;
    // The start and victory pose: a skill animation and a voice, no state change.
    bool setSkillAttack() override;
    bool setSkillAttack(C_UNIT* u) override { return false; }
    // Casts skill 0..15 (the player's scene: level 0; the opponents' choice: the slot's level).
    bool setSkillAttack(eng::Node* layer, int skill, float f, int level) override;
    using C_UNIT::setSkillAttack;
    bool setStun() override;
    bool setDie() override;
    bool setDead() override;
    // 0 HP, 1 MP, 2 accuracy, 3 critical, 4 speed, 5 power.
    void setPotion(int kind) override;
    void setOriginalColor() override {}
    void attack(int n, eng::Vec2 p) override {}

    virtual void changeAni(E_STATE s);
    virtual void setHpbar(bool visible);
    // The dragon's flame half way through skill 15.
    void skillDragonEffect();

    // --- The opponents' own skill choice, the first thing of every frame.
    void setAutoSkill(float dt);

    // --- Read back by scenes, the dump and tests
    const Traits& traits() const { return m_traits; }
    int getSlotSkill(int slot) const { return slot >= 0 && slot < 3 ? m_nSlotSkill[slot] : -1; }
    int getSlotLevel(int slot) const { return slot >= 0 && slot < 3 ? m_nSlotLevel[slot] : 0; }
    bool isSlotCooling(int slot) const { return slot >= 0 && slot < 3 && m_isSlotCooling[slot]; }
    float getSkillChoiceTime() const { return m_fSkillChoiceTime; }
    float getSharedGateTime() const { return m_fSharedGateTime; }
    float getHitTime() const { return m_fHitTime; }
    float getSoundTime() const { return m_fSoundTime; }
    const std::string& getNameText() const { return m_strName; }
    const std::string& getGuildText() const { return m_strGuild; }
    const std::string& getSkeletonFile() const { return m_strSkeleton; }
    eng::Node* getHitEffect() const { return m_pHitEffect; }
    // The HP bar's fill in percent (0 at a maximum of 0).
    float hpPercent() const;
    // The monster-style bar's frame and gauge under the figure.
    std::vector<eng::Node*> healthBarParts() override;
    std::vector<eng::Node*> nameParts() override;
    // The voice choices: a female voice for the costume worn.
    virtual bool femaleVoice() const = 0;
    // What changed the fighter's HP over its fight, by source ("blows", "skill 7", "skill 3 area",
    // "projectiles", "heals", "regeneration"): the change (a loss below 0) and how often. The
    // dump shows it, so a fight's course can be read back source by source.
    struct LedgerLine {
        double hp = 0;
        int times = 0;
    };
    const std::map<std::string, LedgerLine>& hpLedger() const { return m_ledger; }
    // Both as the dump shows them: "hp_by_source" ({source: {"hp", "times"}}) and "casts"
    // ({skill: times}) into `into`.
    void describeFight(Json::Value& into) const;

protected:
    // What the hooks fill: the look and the labels.
    struct Look {
        bool paidTable = false;
        int costumeRow = 1;
        std::string name;
        bool showGuild = false;
        std::string guild;
        int guildMark = 0;
    };
    // Stats into the base fields (HP, MP, attacks, defences, rates, skill costs and cool times,
    // regeneration amounts), the slots of the opponents.
    virtual void loadStats() = 0;
    virtual Look look() const = 0;
    // The effect of a potion (the particle and the sound are shared).
    virtual void drinkPotion(int kind) = 0;
    // The death voice (the classes differ).
    virtual const char* dieVoice() const;
    // The potions at the store's values (the player's hero and the mirror).
    void drinkStorePotion(int kind);
    // The store's player-side heal (hero) or the enemy side (opponents).
    void healSide(int kind, double amount);
    // The four timed potion boosts, with the stat each sets from its base.
    void startAccuracy(float seconds, float value);
    void startCritical(float seconds, float value);
    void startSpeed(float seconds, float interval);
    void startPower(float seconds, double factor);
    // Regeneration amounts from a rate (the player's HP_RES or a copy's "hp_res", under the arena's
    // one cap; 0.02 added).
    void setRegeneration(double hpRate, double mpRate);
    // The stats of the player's saved hero (the hero, the raid hero, the mirror).
    void loadPlayerStats();
    // The stats of a stored copy (its members missing read as 0); the slots and their levels.
    void loadCopyStats(const Json::Value& copy);
    // The player's look: costume, "Lv.%d name", guild.
    Look playerLook() const;
    // A stored copy's look.
    static Look copyLook(const Json::Value& copy);
    // The store's female-voice rule, and the copies' ("costume_payment" 1).
    static bool playerFemaleVoice();
    static bool copyFemaleVoice(const Json::Value& copy);
    // The potion bonuses of a copy as fractions (0..0.5).
    static double copyBonus(const Json::Value& copy, const char* member);
    // Skill number of a copy's slot: one outside 0..15 leaves the slot empty (-1).
    static int slotSkillOf(int s) { return s >= 0 && s <= 15 ? s : -1; }

    Traits m_traits;
    int m_nSlotSkill[3] = {0, 0, 0};
    int m_nSlotLevel[3] = {0, 0, 0};
    bool m_isSlotCooling[3] = {false, false, false};
    float m_fSkillChoiceTime = 0;
    float m_fSharedGateTime = 0;

    // Books the HP change since `hpBefore` to `source` (nothing when it stands still).
    void note(const std::string& source, double hpBefore);
    // The source a skill hit of this type books to: its damage area's, or the skill's own.
    std::string skillSource(int type) const;
    // The push of a skill hit that the fighter survives, by the skill's type.
    virtual void knockBack(int type, float power);
    void showHitSpark();
    // The steps every blow and skill hit takes, whatever its damage rules.
    // A blow's hit roll against the floor of the traits: a miss shows and sounds, and answers true.
    bool blowMissed(C_UNIT* attacker);
    // The attacker's critical roll: true, with `damage` raised by its critical damage, when it strikes.
    bool rollCritical(C_UNIT* attacker, double& damage);
    // After a blow's damage: a fall dies, a survivor's bar follows and its spark shows; the thud.
    void endBlow();
    // After a skill's damage: a fall dies; a survivor's bar follows, it flinches, is pushed back
    // by the skill's type and shows its spark.
    void endSkillHit(int type, float power);
    // A move to (x, 260) eased out over `seconds`, then Idle; it ends where the fighter's figure
    // or bar would meet the window's edge.
    void pushTo(float x, float seconds);
    // Skill types 4 and 10: a 0.2-s push by (dx, 0), as far as the window's edge, then a stun of
    // the Stun time, which starts over when the fighter is stunned already.
    void stunPush(float dx);
    // The x a push toward `x` may reach: blow after blow would carry a fighter off the window
    // (only some pushes stop 50 from its edge), so none takes its figure or health bar past it,
    // and one already past is pushed no further out.
    float withinWindow(float x);

private:
    void buildLook(eng::Vec2 pos);
    void castScript(eng::Node* layer, int skill, int targetMode);
    void endAttackTimers();
    bool touches(C_UNIT* u);
    C_UNIT* firstEnemy();
    eng::SkeletonNode* effectOnce(eng::SkeletonNode*& slot, const char* animation, float timeScale, eng::Vec2 at,
                                  int z, eng::Node* layer);

    float m_fHitTime = 0;
    float m_fSoundTime = 0;
    eng::Node* m_pHitEffect = nullptr;
    eng::SkeletonNode* m_pSkillEffect[4] = {nullptr, nullptr, nullptr, nullptr};  // skills 10, 12, 13 and the dragon
    std::string m_strName, m_strGuild, m_strSkeleton;
    std::map<std::string, LedgerLine> m_ledger;
    std::map<int, int> m_casts;
    // The kind of the skill's damage area striking now (its skill's number), -1 for none: it
    // books its hit under that skill's area.
    int m_nAreaKind = -1;
};
