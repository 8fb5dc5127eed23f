// C_COPY_BOSS: the buff skill of the idle choice, the potions of the copy, the special skills and
// the dragon flame.
#include <climits>

#include "battle/monsters/C_COPY_BOSS.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
// Without a data manager this answers false, so effects are drawn in full.
bool batterySaving() { return store() && store()->getIsBatterySaving(); }
}  // namespace

// The animation runs once, without looping, and the node is a child of the boss sprite, so the
// position is in the sprite's own coordinates and the aura moves along with it.
void C_COPY_BOSS::showAura(const char* colour, float scale, eng::Vec2 at) {
    auto* aura = eng::SkeletonNode::createWithFiles("images/skill/skill_04/skeleton.json",
                                                    "images/skill/skill_04/skeleton.atlas", 1);
    aura->setAnimation(0, colour, false);
    aura->setTimeScale(1);
    aura->setScale(scale);
    aura->setPosition(at);
    aura->setName("aura");
    m_pSprite->addChild(aura);
}

void C_COPY_BOSS::showParticle(const char* file, float scale, float duration, float speed, eng::Vec2 at,
                               bool onTop) {
    // Battery saving drops just the particles; the callers still show the aura and apply their
    // stat changes.
    if (batterySaving()) return;
    eng::ParticleSystem* p = eng::ParticleSystem::create(file);
    p->setScale(scale);
    p->setDuration(duration);
    // A speed of 0 keeps the one the particle file brings; setPotion relies on this.
    if (speed > 0) p->setSpeed(speed);
    // The finite duration set above lets the emitter finish, and this flag then takes the node off
    // the sprite, so no caller has to keep or remove it.
    p->setAutoRemoveOnFinish(true);
    p->setPosition(at);
    if (onTop)
        m_pSprite->addChild(p, INT_MAX);
    else
        m_pSprite->addChild(p);
}

// The number picks the entry skill - 1 of the kind's buff table. A number outside 1 to 3 still
// enters the state, raises the count and marks the copy as buffed, but changes no stat.
void C_COPY_BOSS::setBuffSkill(int skill) {
    // The static check comes first so that a refused cast leaves the state and the buff count
    // untouched.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return;
    changeState(C_UNITSTATE::SKILL_ATTACK);
    // Counted up before use: the first buff works with 1, the second with 2.
    const int c = ++m_nBuffCount;
    if (skill >= 1 && skill <= 3) {
        const Kind& k = kind();
        const Buff& b = k.buffs[skill - 1];
        const eng::Size& box = m_pSprite->getContentSize();
        if (b.aura) {
            // The world boss's own buff sits higher on its wider body.
            const bool high = k.worldBoss && skill == 1;
            showAura(b.aura, 0.4f, eng::Vec2(box.width / 2 + 10, box.height / 2 + (high ? 70 : 40)));
            showParticle("images/effects/particle_heal_red.plist", 0.6f, 1.0f, 0.5f,
                         eng::Vec2(box.width / 2, box.height / 2 + (high ? 60 : 50)), false);
        }
        if (b.faster) setAttackSpeed(0.75f);
        // Attack is worked out from its base each time, not from its present value: with a base of
        // 100 and a factor of 1.5 the first cast gives 150 and the second 300. This also replaces
        // what a power potion or special skill 3 had made of it. A factor of 0 leaves that attack
        // as it stands.
        if (b.minFactor > 0) m_dAtkSmall = m_dAtkSmallBase * b.minFactor * c;
        if (b.maxFactor > 0) m_dAtkLarge = m_dAtkLargeBase * b.maxFactor * c;
        if (b.magicFactor > 0) m_dAtkMagic = m_dAtkMagicBase * b.magicFactor * c;
        const auto fc = static_cast<float>(c);
        // Unlike attack, these stats pile up on their present value, by a growing step: a pen of 2
        // adds 2, then 4, then 6, so 12 after three casts.
        m_fPen += b.pen * fc;
        // Defence takes no further raise once it stands at 98 or more; the other stats raised here
        // have no such limit.
        if (b.def > 0 && m_fDef < 98) m_fDef += b.def * fc;
        m_fAcc += b.acc * fc;
        m_fDod += b.dod * fc;
        m_fDefMagic += b.defMagic * fc;
        m_fPenMagic += b.penMagic * fc;
        // The flag is set at the end of this function, so the first cast still finds it false and
        // may summon, while a later one finds it true and does not.
        if (b.summonsHeroCopy && !m_isBuffed)
            if (C_UNITMGR* units = C_UNITMGR::getInstance())
                units->createMon(m_pBgLayer, eng::Vec2(m_pSprite->getPositionX() + 50, 120),
                                 eng::Vec2(units->fieldX(m_winSize.width / 2), 120), 0, 0, 0, 30, 0,
                                 eng::Rect(0, 0, 150, 120), 1.5f, 1.5f, false, 0, 0);
    }
    m_isBuffed = true;
}

// Potions 0 and 1 heal at once through the unit manager, 2 to 5 start a timed boost. With another
// number or no data manager only the sound plays.
void C_COPY_BOSS::setPotion(int potion) {
    static const char* const particles[6] = {
        "images/effects/particle/particle_red.plist",   "images/effects/particle/particle_blue.plist",
        "images/effects/particle/particle_orange.plist", "images/effects/particle/particle_white.plist",
        "images/effects/particle/particle_green.plist", "images/effects/particle/particle_magic.plist"};
    C_DATA_MANAGER* dm = store();
    if (potion >= 0 && potion <= 5 && dm) {
        const eng::Size& box = m_pSprite->getContentSize();
        showParticle(particles[potion], 0.4f, 0.3f, 0, eng::Vec2(box.width / 2, box.height / 2 + 50), true);
        // A level the record leaves out, or one no int holds, reads 0 (the conversion would throw).
        int level = 0;
        // Looking up a key in a Json value that is neither an object nor null is an error, so a
        // record of another type is replaced by the shared null value, which then fails the array
        // test and leaves level 0.
        const Json::Value& levels = m_copyRecord.isObject() ? m_copyRecord["potion_level"] : Json::Value::nullSingleton();
        const auto at = static_cast<Json::ArrayIndex>(potion);
        if (levels.isArray() && at < levels.size() && levels[at].isNumeric()) {
            const double l = levels[at].asDouble();
            // Both comparisons are false for NaN, so that reads 0 as well.
            if (l > INT_MIN && l < INT_MAX) level = static_cast<int>(l);
        }
        const double e = dm->getPvpPotionEffectValue(potion, level);
        // The row is the potion number plus one: potion 2 reads row 3, potion 5 reads row 6.
        auto seconds = [&](int row) { return static_cast<float>(dm->getXmlGameDouble("potion", row, 8)); };
        C_UNITMGR* units = C_UNITMGR::getInstance();
        switch (potion) {
            case 0:
                // The copy's own number raises the effect as a fraction: an effect of 200 with 0.1
                // heals 220.
                if (units) units->skillHpHealCollisionMon(e * (copyNumber("hp_potion") + 1));
                break;
            case 1:
                if (units) units->skillMpHealCollisionMon(e * (copyNumber("mp_potion") + 1));
                break;
            case 2:
                m_fAccUpCoolTime = seconds(3);
                m_isAccUp = true;
                // Built on the base value, so a second potion does not stack on the first, and
                // accuracy gained from buffs is replaced. An effect of 20, a copy number of 0.1
                // and a base of 50 give 20 + 10 + 50 = 80. The critical potion below works the
                // same way.
                m_fAcc = static_cast<float>(e + copyNumber("acc_potion") * 100 + m_fAccBase);
                break;
            case 3:
                m_fCrtUpCoolTime = seconds(4);
                m_isCrtUp = true;
                m_fCrt = static_cast<float>(e + copyNumber("crt_potion") * 100 + m_fCrtBase);
                break;
            case 4:
                m_fSpeedUpCoolTime = seconds(5);
                // A smaller value is a faster attack, half a percent per point: an effect of 20
                // with a copy number of 0.1 gives 1 - 30 * 0.005 = 0.85.
                setAttackSpeed(static_cast<float>(1 - (e + copyNumber("spd_potion") * 100) * 0.005));
                m_isSpeedUp = true;
                break;
            // Only potion 5 gets here, since the range was checked above.
            default: {
                m_fPowerUpCoolTime = seconds(6);
                m_isPowerUp = true;
                // One percent per point, again on the base attack: an effect of 20 with a copy
                // number of 0.1 gives a factor of 1.3.
                const double f = 1 + (e + copyNumber("dmg_potion") * 100) * 0.01;
                m_dAtkSmall = m_dAtkSmallBase * f;
                m_dAtkLarge = m_dAtkLargeBase * f;
                m_dAtkMagic = m_dAtkMagicBase * f;
                break;
            }
        }
    }
    sound("sounds/potion.mp3");
}

void C_COPY_BOSS::setSpecialSkill(int skill) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return;
    changeState(C_UNITSTATE::SKILL_ATTACK);
    C_UNITMGR* units = C_UNITMGR::getInstance();
    const float W = m_winSize.width;
    const char* aura = nullptr;
    const char* particle = nullptr;
    switch (skill) {
        case 1: {
            // The state has already changed to the skill attack here, so a girl copy goes through
            // the skill without summoning.
            if (kind().girl) return;
            const int n = eng::crand() % 3 + 1;
            if (units)
                for (int i = 0; i < n; ++i)
                    units->createMon(m_pBgLayer, eng::Vec2(units->fieldX(W / 2 + 150 * static_cast<float>(i + 1)), 260),
                                     eng::Vec2(units->fieldX(W / 2 + 40), 260), 8, 0, 0, 11, 1,
                                     eng::Rect(0, 0, 120, 120), 2, 2, false, 0, 0);
            return;
        }
        case 2:
            m_fDef += 30;
            m_fDefMagic = m_fDef + 30;
            aura = "blue";
            particle = "images/effects/particle/particle_blue.plist";
            break;
        case 3:
            // Multiplies the present attack, so repeated casts compound: 100, 150, 225. A later
            // attack buff or power potion starts from the base again and drops this gain.
            m_dAtkSmall *= 1.5;
            m_dAtkLarge *= 1.5;
            m_dAtkMagic *= 1.5;
            aura = "red";
            particle = "images/effects/particle/particle_orange.plist";
            break;
        case 4:
            m_fCrtDmg += 50;
            m_fCrt += 30;
            aura = "yellow";
            particle = "images/effects/particle/particle_white.plist";
            break;
        case 5: {
            m_dHp = m_dHpBase * 0.5;
            // One unit number from 1 to 30 is rolled for the whole group, then a group size of 1
            // to 3.
            const int unit = eng::crand() % 30 + 1;
            const int n = eng::crand() % 3 + 1;
            if (units)
                for (int i = 0; i < n; ++i)
                    units->createMon(m_pBgLayer, eng::Vec2(units->fieldX(W / 2 + 150 * static_cast<float>(i + 1)), 260),
                                     eng::Vec2(units->fieldX(W / 2 + 40), 260), unit, 0, 0, 14, 0,
                                     eng::Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0, 0);
            aura = "purple";
            particle = "images/effects/particle/particle_magic.plist";
            break;
        }
        // Case 1 and unknown numbers return early, so the aura and particle names are set for
        // whatever reaches the lines below.
        default: return;
    }
    m_dHp = m_dHpBase * 0.5;
    const eng::Size& box = m_pSprite->getContentSize();
    showAura(aura, 0.2f, eng::Vec2(box.width / 2 + 10, box.height / 2 + 40));
    showParticle(particle, 0.6f, 1.0f, 0.2f, eng::Vec2(box.width / 2, box.height / 2 + 50), true);
}

void C_COPY_BOSS::skillDragonEffect() {
    sound("sounds/dragon_01.mp3");
    // Without a background layer only the roar is heard.
    if (!m_pBgLayer) return;
    const eng::Size& b = m_pBgLayer->getContentSize();
    eng::ParticleSystem* flame = eng::ParticleSystem::create("images/effects/particle_flame_pvp.plist");
    flame->setScale(0.75f);
    flame->setRotation(3);
    flame->setDuration(1.0f);
    // Placed from the middle of the layer, not from the boss, so the flame does not follow the
    // sprite. It is created directly and not through showParticle, so battery saving does not
    // suppress it.
    flame->setPosition(b.width / 2 + 60, b.height / 2 + 95);
    flame->setAutoRemoveOnFinish(true);
    m_pBgLayer->addChild(flame, INT_MAX - 1);
}
