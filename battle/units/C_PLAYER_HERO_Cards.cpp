// Battle cards picked during a stage, potions, the victory pose and the camera zoom of casts.
#include "battle/units/C_PLAYER_HERO.h"

#include <climits>
#include <cstdlib>

#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Callers that can run without a data manager test for null; applyRareCard and applyLegendaryCard
// rely on the test in setCard.
C_DATA_MANAGER* dm() { return C_DATA_MANAGER::getInstance(); }
void play(const std::string& file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f, nullptr);
}

// setCardEffectParticle indexes this by rarity, while setPotion goes through its own table, so
// reordering the files affects both.
const char* const kParticles[6] = {
    "images/effects/particle/particle_white.plist",  "images/effects/particle/particle_blue.plist",
    "images/effects/particle/particle_magic.plist",  "images/effects/particle/particle_orange.plist",
    "images/effects/particle/particle_green.plist",  "images/effects/particle/particle_red.plist"};

// Each rarity's table, its card count and the hero's share of max HP healed at a pick.
struct Grade {
    const char* table;
    int cards;
    double heal;
};
// The position is the rarity, 0 to 3. The card counts bound the index in setCard and match the
// cases of the apply methods, so a new card needs both changed.
const Grade kGrades[4] = {{"card_common", 15, 0.05}, {"card_rare", 10, 0.10}, {"card_epic", 10, 0.15},
                          {"card_legendary", 5, 0.20}};

int cardLevel(C_DATA_MANAGER* d, int rarity, int index) {
    // Any rarity outside 0 to 2 reads the legendary level; setCard has limited the value to 0 to 3
    // before.
    switch (rarity) {
        case 0: return d->getCard_Common_Level(index);
        case 1: return d->getCard_Rare_Level(index);
        case 2: return d->getCard_Epic_Level(index);
        default: return d->getCard_Legend_Level(index);
    }
}
}  // namespace

// Zooms the layer to scale, holds it briefly and returns it. The whole takes twice the duration
// plus 0.05 seconds, so 0.2 gives 0.45. It ends at scale 1, whatever the scale was before.
void C_PLAYER_HERO::zoomShakeLayer(float duration, float scale) {
    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    eng::Node* layer = skills ? skills->getShakeLayer() : nullptr;
    if (!layer) return;
    layer->runAction(eng::Sequence::create(eng::EaseOut::create(eng::ScaleTo::create(duration, scale), 2),
                                           eng::DelayTime::create(0.05f),
                                           eng::EaseOut::create(eng::ScaleTo::create(duration, 1.0f), 3)));
}

// Returns the multiplier of a skill. The two equipment percentages add up first, then multiply the
// skill's own: 10 and 5 with an effect of 150 give 1.15 * 1.5 = 1.725. Without stones the first
// part is 1; without a data manager the result is 0.
float C_PLAYER_HERO::skillFactor(int skill) {
    C_STONE_MGR* stones = C_STONE_MGR::getInstance();
    C_DATA_MANAGER* d = dm();
    const float basic = stones ? static_cast<float>(stones->getEquipmentBasicStatPoint(20)) : 0.0f;
    const float option = stones ? static_cast<float>(stones->getEquipmentOptionStatPoint(20)) : 0.0f;
    const float effect = d ? static_cast<float>(d->getSkillEffectValue(d->getCharacterType(), skill)) : 0.0f;
    const float runes = 1.0f + 0.01f * basic + 0.01f * option;
    const float share = 0.01f * effect;
    return runes * share;
}

// Casts a numbered skill; the last two arguments are ignored. updateSkillAttackState lowers the
// flags raised here.
bool C_PLAYER_HERO::setSkillAttack(eng::Node* layer, int skill, float, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    skillNum = skill;
    m_isSkillAttack = m_isAttackPending = m_isAttackMotion = true;
    // The ground combo is dropped, so blows queued before the cast do not continue after it.
    comboStep = 0;
    attackCount = 0;
    // Other numbers cast nothing, yet the flags are raised and castSound is still asked for a
    // sound.
    if (skill >= 0 && skill <= 17) castSkill(layer, skill);
    play(castSound(skill));
    return true;
}

// The pose without a cast: it drops the combo like the other overload but raises no attack flags.
// One of three animations is picked at random and played once.
bool C_PLAYER_HERO::setSkillAttack() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    comboStep = 0;
    attackCount = 0;
    // Without a skeleton only the sound is played.
    if (m_pSkeleton) {
        m_pSkeleton->setTimeScale(1.5f);
        static const char* const kPoses[3] = {"skill_attack_01", "skill_attack_02", "skill_attack_03"};
        m_pSkeleton->setAnimation(0, kPoses[eng::crand() % 3], false);
    }
    play(victorySound());
    return true;
}

// ------------------------------------------------------------------------------------ cards

void C_PLAYER_HERO::setCardEffectParticle(int rarity) {
    const eng::Size box = m_pSprite->getContentSize();
    const float w = box.width, h = box.height;
    auto* card = makeEffectNode("effect/card_effect/cardef", 1, 0.1f, eng::Vec2(w / 2, h / 2 + 40), 0);
    static const char* const kNames[4] = {"cardef_C", "cardef_B", "cardef_A", "cardef_S"};
    // The animation name is clamped to the four grades, while the particle below needs an index
    // that exists. Rarity -1 shows cardef_C without a particle; 4 shows cardef_S with the green
    // one.
    card->setAnimation(0, kNames[rarity <= 0 ? 0 : rarity >= 3 ? 3 : rarity], false);
    if (rarity >= 0 && rarity <= 5) playParticle(kParticles[rarity], 0.5f, 0.5f, eng::Vec2(w / 2, h / 2 + 5));
}

// Applies a picked card: the effect and heal go by rarity, then the card's value is read at its
// current level and passed to the method for that rarity.
void C_PLAYER_HERO::setCard(int rarity, int index) {
    setCardEffectParticle(rarity);
    play("sounds/compose_equipment.mp3");
    C_DATA_MANAGER* d = dm();
    if (d && rarity >= 0 && rarity <= 3) {
        const Grade& g = kGrades[rarity];
        // The heal depends on the rarity alone and comes before the card's effect. With 1000 max
        // HP an epic card restores 150, even if the index fits no card.
        setHpHeal(m_dMaxHp * g.heal);
        if (index >= 0 && index < g.cards) {
            // Each card's rows start 20 after the previous card's, and the level selects the row
            // within them: index 3 at level 2 reads row 62. atof gives 0 for text that is not a
            // number.
            const float v = static_cast<float>(
                std::atof(d->getXmlGameData(g.table, index * 20 + cardLevel(d, rarity, index), 8)));
            switch (rarity) {
                case 0: applyCommonCard(index, v); break;
                case 1: applyRareCard(index, v); break;
                case 2: applyEpicCard(index, v); break;
                default: applyLegendaryCard(index, v); break;
            }
        }
    }
    setIsUseCard(true);
}

void C_PLAYER_HERO::applyCommonCard(int index, float v) {
    const double pct = v * 0.01;
    // Flat bonuses over the base: a second pick of the same card replaces the first.
    float* const flat[14][2] = {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
                                {&m_fDef, &m_fDefBase},     {&m_fPen, &m_fPenBase},
                                {&m_fDefMagic, &m_fDefMagicBase}, {&m_fPenMagic, &m_fPenMagicBase},
                                {&m_fAcc, &m_fAccBase},     {&m_fDod, &m_fDodBase},
                                {&m_fCrt, &m_fCrtBase},     {&m_fCrtDmg, &m_fCrtDmgBase},
                                {&m_fCrtDef, &m_fCrtDefBase}, {&m_fCrtDmgDef, &m_fCrtDmgDefBase},
                                {&m_fDie, &m_fDieBase}};
    // Cases with their own code come first. The null entries of the table belong to cards 0 to 2,
    // which are handled here and never reach the lookup.
    switch (index) {
        case 0: C_UNITMGR::init()->skillHpHealCollisionHero(m_dMaxHp * pct); break;
        case 1:
            // Adds a share of the base, so repeated picks stack evenly: base 100 with v = 20 goes
            // to 120, then 140.
            m_dAtkSmall += m_dAtkSmallBase * pct;
            m_dAtkLarge += m_dAtkLargeBase * pct;
            break;
        case 2: m_dAtkMagic += m_dAtkMagicBase * pct; break;
        case 14:
            // Takes a share of what is left, so a second pick takes less: with v = 20, 10 becomes
            // 8 and then 6.4.
            for (float& t : m_fSkillCoolTime) t -= static_cast<float>(t * pct);
            break;
        default:
            // The bounds check keeps an unknown index from reading outside the table or through a
            // null entry.
            if (index >= 3 && index <= 13) *flat[index][0] = *flat[index][1] + v;
            break;
    }
}

// Cards 7 to 9 use the data manager without a test, so the caller must have made sure that it
// exists, as setCard does.
void C_PLAYER_HERO::applyRareCard(int index, float v) {
    C_DATA_MANAGER* d = dm();
    const float pct = v * 0.01f;
    switch (index) {
        case 0: m_fMoveSpeed += m_fMoveSpeedBase * pct; break;
        case 1:
            // A lower value is a faster attack, hence the subtraction. The result becomes the new
            // base, so the next pick takes its percentage from the reduced value: if stored as
            // given, 1.0 with v = 10 goes to 0.9, then 0.81.
            setAttackSpeed(m_fAttackSpeed - m_fAttackSpeedBase * pct);
            m_fAttackSpeedBase = m_fAttackSpeed;
            break;
        case 2: m_fAttackArea += m_fAttackAreaBase * pct; break;
        case 3: m_fEffectResistance = m_fEffectResistanceBase + v; break;
        case 4: m_fExtraHitPercent += v; break;
        case 5:
            poisonAttackTime = 10;
            m_fPoisonAttackChance = v;
            // Fixed at the pick as a tenth of the magic attack of that moment; a later rise in
            // magic attack does not change it.
            m_dPoisonDamage = m_dAtkMagic * 0.1;
            break;
        case 6:
            setVempirePer(v);
            // The looping effect is made once. A further pick changes the percentage but does not
            // put a second node on the hero.
            if (!vempireEffect) {
                const eng::Size box = m_pSprite->getContentSize();
                vempireEffect = makeEffectNode("effect/card_effect/vempire", 1, 0.1f,
                                               eng::Vec2(box.width / 2, box.height / 2), 0);
                vempireEffect->setAnimation(0, "vempire", true);
            }
            break;
        // These three add to the current percentage, so repeated picks stack; legendary card 0
        // sets the same three values outright.
        case 7: d->setDestExpPercent(d->getDestExpPercent() + v); break;
        case 8: d->setDestGoldPercent(d->getDestGoldPercent() + v); break;
        case 9: d->setDestGroceryPercent(d->getDestGroceryPercent() + v); break;
        default: break;
    }
}

// Takes a share of max HP but never kills. With 1000 max HP and share 0.3, 500 HP becomes 200,
// while 300 or less becomes 1.
void C_PLAYER_HERO::loseHpShare(double share) {
    const double loss = m_dMaxHp * share;
    m_dHp = m_dHp > loss ? m_dHp - loss : 1;
}

// The increase is taken from the base values, not the current ones, so several raises add up
// instead of compounding.
void C_PLAYER_HERO::raiseAttacks(double pct) {
    m_dAtkSmall += m_dAtkSmallBase * pct;
    m_dAtkLarge += m_dAtkLargeBase * pct;
    m_dAtkMagic += m_dAtkMagicBase * pct;
}

void C_PLAYER_HERO::applyEpicCard(int index, float v) {
    switch (index) {
        case 0:
            // The price is paid in HP at the pick: 30% of the maximum here, 50% for legendary card
            // 1, which raises the attacks the same way.
            loseHpShare(0.3);
            raiseAttacks(v * 0.01);
            break;
        case 1:
            isDoubleAttack = true;
            // Adds one whole base value, not the current one: base 100 raised to 120 becomes 220.
            // The magic attack is left out.
            m_dAtkSmall += m_dAtkSmallBase;
            m_dAtkLarge += m_dAtkLargeBase;
            doubleAttackTime = v;
            break;
        case 2:
            isGuard = true;
            m_fDef += 100;
            m_fDefMagic += 100;
            guardTime = v;
            break;
        // Cards 3 to 8 change no stat at the pick. Each stores its value and raises a flag, and a
        // second pick overwrites the value.
        case 3: isHpLinkedDamage = true, hpLinkedDamage = v; break;
        case 4: isHpLinkedSpeed = true, hpLinkedSpeed = v; break;
        case 5: isHpLinkedCrt = true, hpLinkedCrt = v; break;
        case 6: isHpLinkedDie = true, hpLinkedDie = v; break;
        case 7: isHpLinkedDef = true, hpLinkedDef = v; break;
        case 8: isHpLinkedRegen = true, hpLinkedRegen = v; break;
        case 9:
            // Takes a fixed amount off each cooldown, where common card 14 takes a percentage:
            // with v = 3, 10 becomes 7.
            for (float& t : m_fSkillCoolTime) t -= v;
            setIsCard_Epic_CoolTimeReset(true);
            break;
        default: break;
    }
}

void C_PLAYER_HERO::applyLegendaryCard(int index, float v) {
    C_DATA_MANAGER* d = dm();
    const eng::Size box = m_pSprite->getContentSize();
    const float w = box.width, h = box.height;
    switch (index) {
        case 0:
            // Sets the three percentages to v instead of adding, so what earlier cards had added
            // is replaced.
            d->setDestExpPercent(v);
            d->setDestGoldPercent(v);
            d->setDestGroceryPercent(v);
            if (!godBlessEffect) {
                godBlessEffect = makeEffectNode("effect/card_effect/god_bless", 1, 0.125f, eng::Vec2(w / 2, h / 2 + 8), 0);
                godBlessEffect->setAnimation(0, "god_bless", true);
            }
            break;
        case 1:
            loseHpShare(0.5);
            raiseAttacks(v * 0.01);
            if (!devilEffect) {
                devilEffect = makeEffectNode("effect/card_effect/devil", 1, 0.25f, eng::Vec2(w / 2 - 3, h / 2 - 20), INT_MIN);
                devilEffect->setAnimation(0, "devil", true);
            }
            break;
        case 2: {
            const float x = m_pSprite->getPositionX();
            C_UNITMGR* units = C_UNITMGR::init();
            // The new hero is created 60 units to the left of this one. Its second point comes
            // from the screen width passed through fieldX: for a width of 960 that is fieldX(385).
            units->createHero(characterLayer(), eng::Vec2(x - 60, 105),
                              eng::Vec2(units->fieldX(m_winSize.width / 2 - 95), 105), 1, 0, 0, 10, 1,
                              eng::Rect(0, 0, 40, 30), 3.0f, 3.0f, true, 160, 0);
            break;
        }
        case 3:
            isResurrectionReady = true;
            // v is a percentage and is stored as a fraction, so 50 becomes 0.5.
            resurrectionHpRate = v * 0.01f;
            if (!lifeOnEffect) {
                lifeOnEffect = makeEffectNode("effect/card_effect/life_on", 1, 0.175f, eng::Vec2(w / 2, h / 2), 0);
                lifeOnEffect->setAnimation(0, "lifeon_idle", true);
            } else {
                // The node is kept and reused: a further pick shows it again in case it had been
                // hidden.
                lifeOnEffect->setVisible(true);
            }
            break;
        case 4:
            setIsCard_Legendary_CrashBoom(true);
            // Computed once from the present magic attack: 200 with v = 150 gives 300, and later
            // raises do not alter it.
            m_dCrashBoomDamage = m_dAtkMagic * v * 0.01;
            break;
        default: break;
    }
}

// ------------------------------------------------------------------------------------ potions

void C_PLAYER_HERO::setPotion(int potion) {
    C_DATA_MANAGER* d = dm();
    const eng::Size box = m_pSprite->getContentSize();
    const float w = box.width, h = box.height;
    // Battery saving drops the visuals only; the potion's effect and sound further down still take
    // place.
    if (potion >= 0 && potion <= 5 && d && !d->getIsBatterySaving()) {
        static const char* const kColours[6] = {"red", "blue", "", "yellow", "green", "purple"};
        // Potion 2 has no animation of its own and shows just its particle.
        if (potion != 2) {
            auto* look = makeEffectNode("images/skill/skill_04/skeleton", 1, potion <= 1 ? 0.2f : 0.125f,
                                        eng::Vec2(w / 2 + 10, h / 2 + 10), 0);
            look->setAnimation(0, kColours[potion], false);
        }
        // Translates the potion number into a place in kParticles: 0 takes the red file, 1 blue, 2
        // orange, 3 white, 4 green and 5 magic.
        static const int kParticleOf[6] = {5, 1, 3, 0, 4, 2};
        const float size = potion == 0 ? 0.5f : 0.3f;
        playParticle(kParticles[kParticleOf[potion]], size, size, eng::Vec2(w / 2, h / 2 + 5));
    }
    // The duration rows lie one above the potion number: potion 2 reads row 3, potion 5 row 6.
    // Without a data manager the duration and the bonus are both 0.
    auto seconds = [d](int row) { return d ? static_cast<float>(d->getXmlGameDouble("potion", row, 8)) : 0.0f; };
    auto value = [d](int k) { return d ? d->getPotionEffectValue(k) : 0.0; };
    switch (potion) {
        // Half of the base maximum, not of the current one: with a base of 1000 and a current
        // maximum of 1400 the amount is 500.
        case 0: C_UNITMGR::init()->skillHpHealCollisionHero(m_dMaxHpBase * 0.5); break;
        case 1:
            // Set from the base instead of added to, so drinking it twice gives 1.5 times the base
            // and not more.
            m_dAtkSmall = 1.5 * m_dAtkSmallBase;
            m_dAtkLarge = 1.5 * m_dAtkLargeBase;
            break;
        case 2:
            m_fAccUpCoolTime = seconds(3);
            m_isAccUp = true;
            // Base plus 100 plus the potion's bonus: base 50 with bonus 20 gives 170. Being an
            // assignment, a second potion renews the time without stacking; potion 3 works the
            // same way.
            m_fAcc = static_cast<float>(m_fAccBase + 100 + value(2));
            break;
        case 3:
            m_fCrtUpCoolTime = seconds(4);
            m_isCrtUp = true;
            m_fCrt = static_cast<float>(m_fCrtBase + 100 + value(3));
            break;
        case 4:
            m_fSpeedUpCoolTime = seconds(5);
            // Gives 0.5 at a bonus of 0 and 0.4 at 20, lower being faster. The present attack
            // speed and its base play no part in it.
            setAttackSpeed(static_cast<float>(1 - (value(4) + 100) * 0.005));
            m_isSpeedUp = true;
            break;
        case 5: {
            m_fPowerUpCoolTime = seconds(6);
            m_isPowerUp = true;
            // Doubles the attacks at a bonus of 0 and gives 2.2 times the base at 20. Unlike
            // potion 1 it covers the magic attack too.
            const double f = 1 + (value(5) + 100) * 0.01;
            m_dAtkSmall = f * m_dAtkSmallBase;
            m_dAtkLarge = f * m_dAtkLargeBase;
            m_dAtkMagic = f * m_dAtkMagicBase;
            break;
        }
        default: break;
    }
    play("sounds/potion.mp3");
}
