#pragma once
// Base of every fighter of a battle and every walking figure of the town: heroes, pets,
// monsters, bosses, arena copies, stage objects, NPCs. It keeps the state machine (asking
// C_UNITSTATE before every change), the statistics with their saved bases, the timed buffs and
// their icons, and references to the unit's visuals. Subclasses build the visuals in setUnit
// and decide what happens in each state; the unit registry (C_UNITMGR) creates, updates, strikes
// and removes units.
//
// For subclasses: override changeState to switch the animation (changeAni) and then call the
// base; override update1 to do the per-frame work and then call the base; the Hit, Die and Dead
// updates of the base time those states and should be called from replacements.
#include <functional>
#include <string>
#include <vector>

#include "battle/units/C_UNITSTATE.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace eng {
class Action;
class Armature;
class ProgressTimer;
class SkeletonNode;
class Sprite;
}  // namespace eng

class C_UNIT : public eng::Node {
public:
    using E_STATE = C_UNITSTATE::E_STATE;
    using E_BUFF = C_UNITSTATE::E_BUFF;

    C_UNIT();
    ~C_UNIT() override;

    // --- Per-state updates: the current state's one runs every frame (through update1).
    // Subclasses replace those their figure acts in; the base ones do nothing but Hit, Die, Dead.
    virtual bool updateIdleState(float dt) { return true; }
    virtual bool updateWalkState(float dt) { return true; }
    virtual bool updateRunState(float dt) { return true; }
    virtual bool updateJumpState(float dt) { return true; }
    virtual bool updateJump2State(float dt) { return true; }
    virtual bool updateJumpAttackState(float dt) { return true; }
    virtual bool updateJumpDownState(float dt) { return true; }
    virtual bool updateDashState(float dt) { return true; }
    virtual bool updateParringState(float dt) { return true; }
    virtual bool updateTargetState(float dt) { return true; }
    virtual bool updateAttackState(float dt) { return true; }
    virtual bool updateDashAttackState(float dt) { return true; }
    virtual bool updateSkillAttackState(float dt) { return true; }
    virtual bool updateParringAttackState(float dt) { return true; }
    // Back to Idle when the Hit time runs out, with the hit-box sprite's movement stopped.
    virtual bool updateHitState(float dt);
    virtual bool updateStunState(float dt) { return true; }
    virtual bool updateFreezingState(float dt) { return true; }
    // On to Dead when the Die time runs out.
    virtual bool updateDieState(float dt);
    // Hides the hit-box sprite and marks the unit dead, so the registry sweeps it.
    virtual bool updateDeadState(float dt);

    // --- Core
    // One frame: the current state's update. Subclasses do their own work, then call this.
    virtual bool update1(float dt);
    // Stores the state and reloads its timer; subclasses switch the animation first.
    virtual bool changeState(E_STATE s);
    // Builds the unit; the base keeps the layer and re-reads the window size. The meaning of the
    // remaining arguments belongs to each subclass; the factories pass them through unchanged.
    virtual void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level,
                         int third, int typeCode, int fifth, eng::Rect hitBox, float f1, float f2, bool flag,
                         float f3, float f4);
    virtual void setUnitType(int type) { m_nUnitType = type; }

    // --- Hit entries: the base only enters Hit; subclasses work out and apply the damage.
    virtual bool setHit(double damage, C_UNIT* attacker, int n);
    virtual bool setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite);
    // An extra skill visual without damage; empty in the base.
    virtual void setSkillHitEffect(int type, float value, int flag, eng::Sprite* skillSprite) {}
    virtual bool setBulletHit(double damage, int kind);
    virtual bool setTouchHit(double damage);
    virtual bool setPoisonHit(double damage);
    virtual bool setThornHit(double damage);
    virtual bool setSkillBulletHit(double damage, int kind);
    virtual bool setArrowBulletHit(double damage, int kind, bool guard);
    virtual bool getIsArrowBulletHit() { return m_isArrowBulletHit; }

    // --- Heals and the single timed attack buff
    virtual void setHpHeal(double v);
    virtual void setMpHeal(double v);
    // Attack x factor for `duration` seconds, shown by the heal picture on the hit box.
    virtual void setBuff(float duration, float factor);
    virtual void deleteBuff();

    // --- Looks and queries
    virtual void setOriginalColor();
    // Swaps the figure's skeleton (costumes); empty in the base.
    virtual void changeSkeleton() {}
    virtual int getUnitNum() { return m_nUnitNum; }
    // Counts the units made since the start, so a dump can tell one unit from the next of its kind.
    long long getSerial() const { return m_nSerial; }
    // What this unit's plain blows did to the enemies that took them, as those enemies rolled
    // them (the dump shows the heroes' and the arena fighters'): landed, missed or outright kills;
    // for the landed ones, what this unit struck with and the HP they took (before any element
    // bonus).
    struct BlowsDealt {
        int landed = 0, missed = 0, outright = 0;
        double rolled = 0, damage = 0;
    };
    const BlowsDealt& blowsDealt() const { return m_blowsDealt; }
    void noteBlowLanded(double rolled, double damage) {
        ++m_blowsDealt.landed;
        m_blowsDealt.rolled += rolled;
        m_blowsDealt.damage += damage;
    }
    void noteBlowMissed() { ++m_blowsDealt.missed; }
    void noteBlowOutright() { ++m_blowsDealt.outright; }
    virtual int getUnitType() { return m_nUnitType; }
    virtual int getUnitProp() { return m_nProp; }
    // The unit last attacked; null once the registry removed it.
    virtual C_UNIT* getTargetUnit();
    virtual eng::Sprite* getSprite() { return m_pSprite; }
    virtual eng::Sprite* getItemSprite() { return m_pItemSprite; }
    virtual eng::Sprite* getWeaponSprite() { return m_pWeaponSprite; }
    // The off-screen edge indicator (C_UNITMGR::checkArrow).
    virtual eng::Sprite* getArrowSprite() { return m_pArrowSprite; }
    virtual eng::SkeletonNode* getArrowSkeleton() { return m_pArrowSkeleton; }
    virtual eng::Armature* getArmature() { return m_pArmature; }
    // The figure; the sign of its X scale gives the facing.
    virtual eng::SkeletonNode* getSkeleton() { return m_pSkeleton; }
    virtual bool isDie() { return m_isDie; }
    virtual bool isGod() { return m_isGod; }
    virtual bool isRun() { return m_isRun; }
    virtual bool isAttack() { return m_isAttack; }
    virtual bool isAttackMotion() { return m_isAttackMotion; }
    virtual bool isJumpAttack() { return m_isJumpAttack; }
    virtual bool isJumpAttackMotion() { return m_isJumpAttackMotion; }
    virtual bool isParring() { return m_isParring; }
    virtual bool isParringAttack() { return m_isParringAttack; }
    virtual void setIsAttackMotion(bool b) { m_isAttackMotion = b; }
    virtual void setIsJumpAttackMotion(bool b) { m_isJumpAttackMotion = b; }
    // Called by the registry's attackUnit; empty in the base.
    virtual void attack(int n, eng::Vec2 p) {}
    virtual bool CircleIntersectsRect(eng::Vec2 c, float r, eng::Rect box);
    virtual bool CircleIntersectsCircle(eng::Vec2 c1, float r1, eng::Vec2 c2, float r2);
    virtual bool isSmall() { return m_isSmall; }
    virtual void setTargetUnit(C_UNIT* u);

    // --- State setters: false (and nothing changes) when the table refuses the state.
    virtual bool setIdle();
    virtual bool setWalk(eng::Vec2 target);
    virtual bool setWalk(C_UNIT* u);
    virtual bool setRun(eng::Vec2 target);
    virtual bool setRun(C_UNIT* u);
    // Moves without changing state, when Run would be allowed.
    virtual bool setRunX(float dx);
    virtual bool setRunMoveBy(eng::Vec2 v);
    virtual bool setRunMoveTo(eng::Vec2 p);
    virtual bool setJump();
    // The base enters Jump; the heroes' own version enters Jump2.
    virtual bool setJump2();
    virtual bool setJumpAttack();
    virtual bool setJumpDown();
    virtual bool setDash();
    virtual bool setParring();
    virtual bool setParringAttack(C_UNIT* u);
    // Enters Target and then Attack on `u`.
    virtual bool setTarget(C_UNIT* u);
    virtual bool setAttack(C_UNIT* u);
    virtual bool setDashAttack(C_UNIT* u);
    // Combo steps of the heroes; empty in the base.
    virtual void setAttackCount(int n) {}
    virtual int getAttackCount() { return 0; }
    virtual void setJumpAttackCount(int n) {}
    virtual int getJumpAttackCount() { return 0; }
    virtual bool setSkillAttack();
    virtual bool setSkillAttack(C_UNIT* u);
    virtual bool setSkillAttack(eng::Node* layer, int type, float f);
    virtual bool setSkillAttack(eng::Node* layer, int type, float f, int n);
    virtual bool setStun();
    virtual bool setStun1(float seconds);
    virtual bool getIsStun() { return m_isStun; }
    virtual bool setFreezing();
    virtual bool setFreezing1(float seconds);
    virtual bool getIsFreezing() { return m_isFreezing; }

    // --- Flags
    virtual void setIsSpiderWeb(bool b) { m_isSpiderWeb = b; }
    virtual bool getIsSpiderWeb() { return m_isSpiderWeb; }
    virtual void setIsHit(bool b) { m_isHit = b; }
    virtual bool getIsHit() { return m_isHit; }
    virtual void setIsUseCard(bool b) { m_isUseCard = b; }
    virtual bool getIsUseCard() { return m_isUseCard; }
    virtual void setIsSkillHit(bool b) { m_isSkillHit = b; }
    virtual bool getIsSkillHit() { return m_isSkillHit; }
    virtual void setIsThornHit(bool b) { m_isThornHit = b; }
    virtual bool getIsThornHit() { return m_isThornHit; }
    virtual void setIsSkillAttack(bool b) { m_isSkillAttack = b; }
    virtual bool getIsSkillAttack() { return m_isSkillAttack; }
    virtual void setIsJump(bool b) { m_isJump = b; }
    virtual bool getIsJump() { return m_isJump; }
    virtual void setIsJump2(bool b) { m_isJump2 = b; }
    virtual bool getIsJump2() { return m_isJump2; }
    virtual void setIsJumpDown(bool b) { m_isJumpDown = b; }
    virtual bool getIsJumpDown() { return m_isJumpDown; }
    virtual bool getIsDash() { return m_isDash; }
    virtual void setIsDash(bool b) { m_isDash = b; }
    // Subclasses set the die flag and play the death, then call this to enter Die.
    virtual bool setDie();
    virtual bool setDead();
    virtual void setIsStop(bool b) { m_isStop = b; }
    virtual bool getIsStop() { return m_isStop; }
    virtual void setIsLastAttack(bool b) { m_isLastAttack = b; }
    virtual bool getIsLastAttack() { return m_isLastAttack; }
    virtual void setIsEyesSightDecrease(bool b) { m_isEyesSightDecrease = b; }
    virtual bool getIsEyesSightDecrease() { return m_isEyesSightDecrease; }
    virtual bool getIsRanged() { return m_isRanged; }
    // Extra state of some subclasses; empty (0) in the base.
    virtual void setState(int s) {}
    virtual int getState() { return 0; }
    virtual void setHandDie(int n) {}
    virtual int getHandDie() { return 0; }
    virtual bool getIsBoss() { return m_isBoss; }

    // --- Statistics and buffs
    // Potions and battle cards of the heroes; empty in the base.
    virtual void setPotion(int n) {}
    virtual void setMoveSpeed(float v) { m_fMoveSpeed = v; }
    virtual float getMoveSpeed() { return m_fMoveSpeed; }
    virtual void setAttackSpeed(float v) { m_fAttackSpeed = v; }
    virtual float getAttackSpeed() { return m_fAttackSpeed; }
    virtual void setAttackArea(float v) { m_fAttackArea = v; }
    virtual float getAttackArea() { return m_fAttackArea; }
    virtual void setEffectResistance(float v) { m_fEffectResistance = v; }
    virtual float getEffectResistance() { return m_fEffectResistance; }
    // Poisons the unit for t seconds: flag, effect, green HP bar; the heroes replace it.
    virtual void setPoisonTime(float t);
    virtual float getPoisonTime() { return m_fPoisonTime; }
    virtual double getPoisonDamage() { return m_dPoisonDamage; }
    virtual void setVempirePer(float v) { m_fVempirePer = v; }
    virtual float getVempirePer() { return m_fVempirePer; }
    virtual void setIsCard_Epic_CoolTimeReset(bool b) { m_isCardEpicCoolTimeReset = b; }
    virtual bool getIsCard_Epic_CoolTimeReset() { return m_isCardEpicCoolTimeReset; }
    virtual void setIsCard_Legendary_CrashBoom(bool b) { m_isCardLegendaryCrashBoom = b; }
    virtual bool getIsCard_Legendary_CrashBoom() { return m_isCardLegendaryCrashBoom; }
    virtual double getCard_Legendary_CrashBoom_Damage() { return m_dCrashBoomDamage; }
    virtual void setCard(int kind, int grade) {}
    virtual double getHp() { return m_dHp; }
    virtual double getMaxHp() { return m_dMaxHp; }
    virtual double getMp() { return m_dMp; }
    virtual double getMaxMp() { return m_dMaxMp; }
    virtual bool isEnoughMp(int skill);
    // Regeneration tick; the subclasses' update1 call it every frame.
    virtual void setRevival(float dt);
    virtual float getCrt() { return m_fCrt; }
    virtual float getCrtDmg() { return m_fCrtDmg; }
    virtual float getCrt_Def() { return m_fCrtDef; }
    virtual float getCrtDmg_Def() { return m_fCrtDmgDef; }
    virtual float getDie() { return m_fDie; }
    virtual float getDie_Def() { return m_fDieDef; }
    // The element attacks: 1 fire, 2 tree, 3 water, 4 dark, 5 light (the property numbers); 0 else.
    float getElementAttack(int property) const;
    virtual float getCoolTime(int skill);
    virtual int getLuckey() { return m_nLuckey; }
    virtual float getDef() { return m_fDef; }
    virtual void addDef(float v) { m_fDef += v; }
    virtual void setDefRollBack() { m_fDef = m_fDefBase; }
    virtual float getPen() { return m_fPen; }
    virtual float getPenMagic() { return m_fPenMagic; }
    virtual float getDefMagic() { return m_fDefMagic; }
    virtual float getAcc() { return m_fAcc; }
    virtual float getDod() { return m_fDod; }
    virtual bool isAccUp() { return m_isAccUp; }
    virtual bool isCrtUp() { return m_isCrtUp; }
    virtual bool isSpeedUp() { return m_isSpeedUp; }
    virtual bool isPowerUp() { return m_isPowerUp; }
    virtual void addPen(float v) { m_fPen += v; }
    virtual void addDod(float v) { m_fDod += v; }
    virtual void resetPen() { m_fPen = m_fPenBase; }
    virtual void resetDod() { m_fDod = m_fDodBase; }
    virtual float getAccUpCoolTime() { return m_fAccUpCoolTime; }
    virtual float getCrtUpCoolTime() { return m_fCrtUpCoolTime; }
    virtual float getSpeedUpCoolTime() { return m_fSpeedUpCoolTime; }
    virtual float getPowerUpCoolTime() { return m_fPowerUpCoolTime; }
    // Starts a timed buff of `kind` (a repeat replaces the running one); ignored while dying.
    virtual void setBuff(E_BUFF kind, float value, float duration);
    // Ends it and puts the statistic back to its base; ignored while dying.
    virtual void removeBuff(E_BUFF kind);

    // --- Hero extras: empty in the base, filled by the heroes.
    virtual void setResurrection() {}
    virtual void setSwordWing() {}
    virtual void setAngelShieldOff() {}
    virtual void setHawkEyeOff() {}
    virtual eng::Node* getTextBox() { return m_pTextBox; }
    virtual void setChangeEquipment() {}
    // Copies the current statistics into the bases that buff removal restores.
    virtual void setStatBackup();
    virtual void setStatUpdate() {}
    virtual void setStartAnimation() {}
    // Picks up the monster's carried item (nothing calls it); empty in the base.
    virtual void addItem() {}
    virtual void setVisibleName(bool b) {}

    // --- Not virtual
    bool isDead() const { return m_isDead; }
    eng::Node* getBgLayer() const { return m_pBgLayer; }
    bool getIsEnable() const { return m_isEnable; }
    void setIsEnable(bool b) { m_isEnable = b; }
    E_STATE getUnitState() const { return m_eState; }
    float getStateTime() const { return m_fStateTimer; }
    int getLevel() const { return m_nLevel; }
    bool isPlayerHero() const { return m_isPlayerHero; }
    bool isPoisoned() const { return m_isPoison; }
    bool isFastMove() const { return m_isFastMove; }
    bool isAttackPending() const { return m_isAttackPending; }
    bool isJumpAttackPending() const { return m_isJumpAttackPending; }
    float getWalkSpeed() const { return m_fWalkSpeed; }
    float getRunSpeed() const { return m_fRunSpeed; }
    eng::Vec2 getMoveTarget() const { return m_moveTarget; }
    double getAtkSmall() const { return m_dAtkSmall; }
    double getAtkLarge() const { return m_dAtkLarge; }
    // The attack before the fight's cards, potions and buffs.
    double getAtkSmallBase() const { return m_dAtkSmallBase; }
    double getAtkLargeBase() const { return m_dAtkLargeBase; }
    double getAtkMagic() const { return m_dAtkMagic; }
    float getHpRevival() const { return m_fHpRevival; }
    float getHpRevivalInterval() const { return m_fHpRevivalTurm; }
    bool hasBuff(E_BUFF kind) const { return kind >= 0 && kind < C_UNITSTATE::BUFF_COUNT && m_isBuff[kind]; }
    eng::Sprite* getHealBuffSprite() const { return m_pHealBuffSprite; }

    // Buff icons, in layout order.
    void resetBuffIconPosition();
    void deleteBuffIcon(E_BUFF kind);
    void deleteAllBuffIcon();
    const std::vector<eng::Sprite*>& getBuffIcons() const { return m_buffIcons; }

    // Set by the registry when it takes the unit out of its lists; handles then read null.
    bool isRemoved() const { return m_isRemoved; }
    void markRemoved() { m_isRemoved = true; }

    // Facing by the skeleton's X scale (right when above 0; no skeleton counts as left).
    bool facesRight();

    // --- Display size. A figure too tall for its field is drawn at `factor` (0..1) of its size
    // about its feet. Its hit box stays as its creator sized it, round what is drawn, so blows
    // that meet the figure meet the box and the fight's contacts and reach are its own. Subclasses
    // that face by a skeleton scale of their own scale it too.
    virtual void setDisplayScale(float factor);
    float getDisplayScale() const { return m_fDisplayScale; }
    // The health read-out hung on the hit box (bar, gauge, icon): what a fight keeps clear of
    // its controls. None by default.
    virtual std::vector<eng::Node*> healthBarParts() { return {}; }
    // How far the fight's field raised those parts over where they were built, in the hit box's
    // points: the field takes it back as soon as the bar hangs clear of the controls again.
    float getBarLift() const { return m_fBarLift; }
    void setBarLift(float lift) { m_fBarLift = lift; }
    // The labels hung over the figure (name, guild): what a fight keeps under its top bar.
    // None by default.
    virtual std::vector<eng::Node*> nameParts() { return {}; }
    // How far the fight's field lowered them under where they were built, in the hit box's
    // points: given back as soon as they stand under the top bar again.
    float getNameDrop() const { return m_fNameDrop; }
    void setNameDrop(float drop) { m_fNameDrop = drop; }

protected:
    using StateUpdate = bool (C_UNIT::*)(float);
    // Asks the table, then changes; the common first step of every setter.
    bool enter(E_STATE s);
    bool startMove(eng::Vec2 target, bool run);
    // --- Steps the fighters share; each setter asks the table first and answers false if barred.
    // Skill attack over once its time runs out: back to Idle.
    bool countDownSkillAttack(float dt);
    // Stun over once its time runs out: back to Idle with the stun flag cleared.
    bool countDownStun(float dt);
    // Enters Stun; flagStun also raises the stun flag, for the units that keep it.
    bool enterStun(bool flagStun);
    // The potion every pet drinks alike, the player's and the arena opponents': the player's
    // potion levels; 0..2 heal the hero side, 3 gives it 100 MP, 4 and 5 start the pet's own
    // speed and power timers; the burst and the potion sound.
    void drinkPetPotion(int potion);
    // Enters Dead; restoreSpeed puts the battle back to its own speed (a hero's fall slowed it).
    bool enterDead(bool restoreSpeed);
    // A hero's fall: Die, no target, the die flag, the battle slowed; the caller plays the voice.
    bool beginHeroDeath();
    // A copy's exit: the figure hidden, a puff of smoke on the layer (named when smokeName is
    // given), then Die with no target and the die flag.
    bool vanishInSmoke(const char* smokeName);
    // The flags a fighter's set-up starts from, the heroes', copies' and pets' alike: small,
    // alive, `god` for the pets that blows pass through, ranged as told, its type code and number.
    void setFighterFlags(int typeCode, int unitNumber, bool ranged, bool god);
    // One frame of a run at the target: without one it takes `nearest`, a dead one is let go, one
    // it `touching` ends the run (the hit box's actions stopped) in Target, and any other gives
    // way to `nearest` again.
    bool chaseTarget(C_UNIT* nearest, const std::function<bool(C_UNIT*)>& touching);
    eng::Node* buffIconParent();
    void statPairs(float* (&cur)[12], float* (&base)[12]);

    bool m_isPlayerHero = false;
    bool m_isEnable = true;
    bool m_isAttackPending = false;
    bool m_isAttackMotion = false;
    bool m_isJumpAttackPending = false;
    bool m_isJumpAttackMotion = false;
    bool m_isDie = false;
    bool m_isDead = false;
    bool m_isStop = false, m_isLastAttack = false, m_isEyesSightDecrease = false;
    bool m_isGod = false;
    bool m_isRun = false, m_isAttack = false, m_isJumpAttack = false;
    bool m_isJump = false, m_isJump2 = false, m_isJumpDown = false, m_isDash = false;
    bool m_isRanged = false, m_isBoss = false;
    bool m_isStun = false, m_isFreezing = false, m_isSpiderWeb = false;
    bool m_isPoison = false;
    bool m_isHit = false, m_isUseCard = false, m_isSkillHit = false, m_isThornHit = false, m_isSkillAttack = false;
    bool m_isSmall = false;
    bool m_isAccUp = false, m_isCrtUp = false, m_isSpeedUp = false, m_isPowerUp = false;
    bool m_isFastMove = false;
    bool m_isParring = false, m_isParringAttack = false;
    bool m_isSkillBulletHit = false;
    float m_fSkillBulletHitTime = 0;
    bool m_isArrowBulletHit = false;
    float m_fArrowBulletHitTime = 0;

    int m_nUnitNum = 0;
    const long long m_nSerial = nextSerial();
    static long long nextSerial();
    int m_nLevel = 0;
    int m_nProp = 0;
    int m_nUnitType = 0;

    // Visuals: they belong to the scene graph (the hit-box sprite is the parent of the others).
    eng::Sprite* m_pSprite = nullptr;
    eng::Sprite* m_pWeaponSprite = nullptr;
    eng::Sprite* m_pArrowSprite = nullptr;
    eng::SkeletonNode* m_pArrowSkeleton = nullptr;
    eng::Armature* m_pArmature = nullptr;
    eng::SkeletonNode* m_pSkeleton = nullptr;
    eng::Node* m_pStunEffect = nullptr;
    eng::Node* m_pSlowEffect = nullptr;
    eng::Node* m_pPoisonEffect = nullptr;

    // What an automatic fight's field set: the share the figure is drawn at, the bar's lift.
    float m_fDisplayScale = 1;
    float m_fBarLift = 0;
    float m_fNameDrop = 0;
    // Regeneration: countdown, interval and amount (with its base) for HP; the same for MP.
    float m_fHpRevivalTime = 0, m_fHpRevivalTurm = 0, m_fHpRevival = 0, m_fHpRevivalBase = 0;
    float m_fMpRevivalTime = 0, m_fMpRevivalTurm = 0, m_fMpRevival = 0;

    double m_dHp = 0, m_dMp = 0, m_dMaxHp = 0, m_dMaxMp = 0;
    double m_dAtkSmall = 0, m_dAtkLarge = 0, m_dAtkMagic = 0;
    float m_fDef = 0, m_fDefBase = 0;
    float m_fDefMagic = 0, m_fDefMagicBase = 0;
    float m_fCrt = 0, m_fCrtBase = 0;
    float m_fCrtDmg = 0, m_fCrtDmgBase = 0;
    float m_fPen = 0, m_fPenBase = 0;
    float m_fPenMagic = 0, m_fPenMagicBase = 0;
    float m_fAcc = 0, m_fAccBase = 0;
    float m_fDod = 0, m_fDodBase = 0;
    float m_fDie = 0, m_fDieBase = 0;
    float m_fDieDef = 0, m_fDieDefBase = 0;
    float m_fCrtDef = 0, m_fCrtDefBase = 0;
    float m_fCrtDmgDef = 0, m_fCrtDmgDefBase = 0;
    float m_fAtkTree = 0, m_fAtkFire = 0, m_fAtkWater = 0, m_fAtkLight = 0, m_fAtkDark = 0;
    float m_fAccUpCoolTime = 0, m_fCrtUpCoolTime = 0, m_fSpeedUpCoolTime = 0, m_fPowerUpCoolTime = 0;
    float m_fMoveSpeed = 1.0f, m_fMoveSpeedBase = 1.0f;
    // Seconds between attacks: current, backed-up base, and the heroes' creation-time base.
    float m_fAttackSpeed = 1.0f, m_fAttackSpeedBase = 1.0f, m_fAttackSpeedOrigin = 1.0f;
    float m_fAttackArea = 1.0f;
    float m_fEffectResistance = 0, m_fEffectResistanceBase = 0;
    float m_fPoisonTime = 0;
    double m_dPoisonDamage = 0;
    float m_fVempirePer = 0;
    bool m_isCardEpicCoolTimeReset = false, m_isCardLegendaryCrashBoom = false;
    double m_dCrashBoomDamage = 0;
    int m_nLuckey = 0;
    double m_dSkillMp[18] = {};
    double m_dHpBase = 0, m_dAtkSmallBase = 0, m_dAtkLargeBase = 0, m_dAtkMagicBase = 0;
    float m_fSkillCoolTime[18] = {};

    eng::Node* m_pBgLayer = nullptr;
    eng::Sprite* m_pHpBarSprite = nullptr;  // the fill sprite of the HP bar
    eng::ProgressTimer* m_pHpBar = nullptr;
    eng::ProgressTimer* m_pHpBar2 = nullptr;
    eng::ProgressTimer* m_pMpBar = nullptr;
    eng::Node* m_pBossBar = nullptr;
    eng::Sprite* m_pItemSprite = nullptr;
    eng::Size m_winSize;

    float m_fMoveDeltaX = 0, m_fMoveDeltaY = 0;
    float m_fWalkSpeed = 0, m_fRunSpeed = 0;
    E_STATE m_eState = C_UNITSTATE::IDLE;
    E_STATE m_ePrevState = C_UNITSTATE::IDLE;
    eng::Vec2 m_moveTarget;
    eng::Action* m_pMoveAction = nullptr;  // retained
    eng::WeakHandle<C_UNIT> m_target;
    eng::Sprite* m_pHealBuffSprite = nullptr;
    float m_fStateTimer = 1.0f;
    float m_fStateTime[C_UNITSTATE::STATE_COUNT];
    eng::Node* m_pTextBox = nullptr;
    StateUpdate m_stateUpdate[C_UNITSTATE::STATE_COUNT];
    bool m_isBuff[C_UNITSTATE::BUFF_COUNT] = {};
    std::vector<eng::Sprite*> m_buffIcons;  // retained while listed

private:
    bool m_isRemoved = false;
    BlowsDealt m_blowsDealt;
};
