// C_UNIT: statistics, the timed buffs with their icons, the single attack buff, heals,
// regeneration, the base poisoning and the pets' potion.
#include <algorithm>
#include <climits>
#include <cstdio>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

// Kinds 3..14 (and 20..31 in the same order) act on these statistics, current and base.
void C_UNIT::statPairs(float* (&cur)[12], float* (&base)[12]) {
    // Both tables must list the statistics in the same order, because setBuff and removeBuff use
    // one offset for both. Kind 5, for example, is offset 2 and pairs m_fDef with m_fDefBase; kind
    // 22 is offset 2 of the lowering kinds and reaches the same pair.
    float* const c[12] = {&m_fCrt, &m_fCrtDmg, &m_fDef, &m_fDefMagic, &m_fPen, &m_fPenMagic,
                          &m_fAcc, &m_fDod, &m_fCrtDef, &m_fCrtDmgDef, &m_fHpRevival, &m_fEffectResistance};
    float* const b[12] = {&m_fCrtBase, &m_fCrtDmgBase, &m_fDefBase, &m_fDefMagicBase, &m_fPenBase,
                          &m_fPenMagicBase, &m_fAccBase, &m_fDodBase, &m_fCrtDefBase, &m_fCrtDmgDefBase,
                          &m_fHpRevivalBase, &m_fEffectResistanceBase};
    for (int i = 0; i < 12; ++i) {
        cur[i] = c[i];
        base[i] = b[i];
    }
}

// Starts a timed buff: flags the kind, creates an icon whose action sequence is the buff's clock,
// then changes the statistic. The sequence ends in removeBuff, which undoes all three. A dead unit
// takes no buff.
void C_UNIT::setBuff(E_BUFF kind, float v, float duration) {
    if (m_isDie) return;
    // The kind indexes m_isBuff below, so values outside the enum are dropped here.
    if (kind < 0 || kind >= C_UNITSTATE::BUFF_COUNT) return;
    // A kind already running is ended first, so it restarts instead of stacking. Without this, two
    // attack cuts of 10 would leave 0.9 * 0.9 = 0.81 of the attack, and two icons would carry the
    // same tag.
    if (m_isBuff[kind]) removeBuff(kind);
    m_isBuff[kind] = true;

    char frame[32];
    // Raising and lowering kinds count their pictures separately, both from the kind: 3 gives
    // buff_04.png and 20 gives debuff_04.png.
    if (kind <= C_UNITSTATE::BUFF_ATTACK_SPEED_UP)
        std::snprintf(frame, sizeof frame, "buff_%02d.png", kind + 1);
    else
        std::snprintf(frame, sizeof frame, "debuff_%02d.png", kind - 16);
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(frame);
    if (icon) {
        eng::Node* parent = buffIconParent();
        icon->setScale(m_isPlayerHero ? 0.65f : (m_isBoss ? 0.75f : 0.4f));
        const E_BUFF k = kind;
        // The fade belongs to the duration: 5 s is 4.5 s of waiting plus 0.5 s of fading. The max
        // keeps the delay from going negative, so a duration under 0.5 s still lasts the length of
        // the fade.
        icon->runAction(eng::Sequence::create(eng::DelayTime::create(std::max(0.0f, duration - 0.5f)),
                                              eng::FadeOut::create(0.5f),
                                              eng::CallFunc::create([this, k] { removeBuff(k); })));
        // The tag is how deleteBuffIcon finds the icon of a kind.
        icon->setTag(kind);
        if (parent) {
            parent->addChild(icon);
        } else {
            // A unit without its bar still times its buff: the icon waits, unseen, on the unit.
            icon->setVisible(false);
            addChild(icon);
        }
        // The list holds its own reference, so its pointer stays valid even if the bar drops the
        // icon. deleteBuffIcon and deleteAllBuffIcon give it back.
        icon->retain();
        m_buffIcons.push_back(icon);
        resetBuffIconPosition();
    }

    float* cur[12];
    float* base[12];
    statPairs(cur, base);
    // v is a percentage here: 20 gives p = 1.2 for the raising kinds and m = 0.8 for the lowering
    // ones.
    const float p = 1.0f + v * 0.01f;
    const float m = 1.0f - v * 0.01f;
    // The player's hero measures its attack interval from m_fAttackSpeedOrigin, other units from
    // the backed-up base. removeBuff makes the same choice and has to agree with this one.
    const float intervalBase = m_isPlayerHero ? m_fAttackSpeedOrigin : m_fAttackSpeedBase;
    switch (kind) {
        case C_UNITSTATE::BUFF_HEAL:
            // The heal is spent at once as a share of the maximum: v = 20 on 500 adds 100, capped
            // at 500. removeBuff has no case for this kind, so its end clears only the flag and
            // the icon.
            m_dHp = std::min(m_dMaxHp, m_dHp + m_dMaxHp * static_cast<double>(v) * 0.01);
            if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(m_dHp * 100.0 / m_dMaxHp - 0.1));
            break;
        case C_UNITSTATE::BUFF_ATK_UP:
            // Raising kinds start from the base, so the result replaces the current value: base
            // 100 with v = 20 gives 120 whatever was there before.
            m_dAtkSmall = m_dAtkSmallBase * static_cast<double>(p);
            m_dAtkLarge = m_dAtkLargeBase * static_cast<double>(p);
            break;
        case C_UNITSTATE::BUFF_MAGIC_ATK_UP:
            m_dAtkMagic = m_dAtkMagicBase * static_cast<double>(p);
            break;
        case C_UNITSTATE::BUFF_MOVE_SPEED_UP:
            m_fMoveSpeed = m_fMoveSpeedBase * p;
            break;
        case C_UNITSTATE::BUFF_ATTACK_SPEED_UP:
            // m_fAttackSpeed is the time between blows, so faster means dividing: an interval of
            // 1.2 with v = 20 becomes 1.0.
            m_fAttackSpeed = intervalBase / p;
            break;
        case C_UNITSTATE::BUFF_ICON_ONLY:
            break;
        case C_UNITSTATE::BUFF_ATK_DOWN:
            // Lowering kinds scale the current value, so a raise already running still counts: 120
            // with v = 30 becomes 84.
            m_dAtkSmall *= static_cast<double>(m);
            m_dAtkLarge *= static_cast<double>(m);
            break;
        case C_UNITSTATE::BUFF_MAGIC_ATK_DOWN:
            m_dAtkMagic *= static_cast<double>(m);
            break;
        case C_UNITSTATE::BUFF_MOVE_SPEED_DOWN:
            m_fMoveSpeed *= m;
            break;
        case C_UNITSTATE::BUFF_ATTACK_SPEED_DOWN:
            // Dividing by m lengthens the interval: 1.0 with v = 20 becomes 1.25. This expects v
            // below 100, where m is still above zero.
            m_fAttackSpeed = intervalBase / m;
            break;
        default:
            if (kind >= C_UNITSTATE::BUFF_CRT_UP && kind <= C_UNITSTATE::BUFF_EFFECT_RES_UP) {
                // For these twelve statistics v is added in the statistic's own units, not as a
                // percentage: a base of 10 with v = 5 gives 15. The lowering twins subtract v from
                // the current value.
                const int i = kind - C_UNITSTATE::BUFF_CRT_UP;
                *cur[i] = *base[i] + v;
            } else if (kind >= C_UNITSTATE::BUFF_CRT_DOWN && kind <= C_UNITSTATE::BUFF_EFFECT_RES_DOWN) {
                *cur[kind - C_UNITSTATE::BUFF_CRT_DOWN] -= v;
            }
            break;
    }
}

// Ends a buff early or when its icon's sequence runs out. It copies the base back instead of
// reversing the arithmetic, so no rounding error builds up, and both kinds of a pair end in the
// same base value. On a dead unit it changes nothing.
void C_UNIT::removeBuff(E_BUFF kind) {
    if (m_isDie) return;
    if (kind < 0 || kind >= C_UNITSTATE::BUFF_COUNT) return;
    m_isBuff[kind] = false;
    deleteBuffIcon(kind);
    // Closes the gap the deleted icon left in the row.
    resetBuffIconPosition();

    float* cur[12];
    float* base[12];
    statPairs(cur, base);
    switch (kind) {
        case C_UNITSTATE::BUFF_ATK_UP:
        case C_UNITSTATE::BUFF_ATK_DOWN:
            m_dAtkSmall = m_dAtkSmallBase;
            m_dAtkLarge = m_dAtkLargeBase;
            break;
        case C_UNITSTATE::BUFF_MAGIC_ATK_UP:
        case C_UNITSTATE::BUFF_MAGIC_ATK_DOWN:
            m_dAtkMagic = m_dAtkMagicBase;
            break;
        case C_UNITSTATE::BUFF_MOVE_SPEED_UP:
        case C_UNITSTATE::BUFF_MOVE_SPEED_DOWN:
            m_fMoveSpeed = m_fMoveSpeedBase;
            break;
        case C_UNITSTATE::BUFF_ATTACK_SPEED_UP:
        case C_UNITSTATE::BUFF_ATTACK_SPEED_DOWN:
            m_fAttackSpeed = m_isPlayerHero ? m_fAttackSpeedOrigin : m_fAttackSpeedBase;
            break;
        default:
            if (kind >= C_UNITSTATE::BUFF_CRT_UP && kind <= C_UNITSTATE::BUFF_EFFECT_RES_UP) {
                const int i = kind - C_UNITSTATE::BUFF_CRT_UP;
                *cur[i] = *base[i];
            } else if (kind >= C_UNITSTATE::BUFF_CRT_DOWN && kind <= C_UNITSTATE::BUFF_EFFECT_RES_DOWN) {
                const int i = kind - C_UNITSTATE::BUFF_CRT_DOWN;
                *cur[i] = *base[i];
            }
            break;
    }
    // Both slowing kinds share this one effect node.
    if ((kind == C_UNITSTATE::BUFF_MOVE_SPEED_DOWN || kind == C_UNITSTATE::BUFF_ATTACK_SPEED_DOWN) && m_pSlowEffect)
        m_pSlowEffect->setVisible(false);
}

// May return null, for instance for a unit without a bar; setBuff then hides the icon on the unit
// itself. The three answers match the three layouts in resetBuffIconPosition.
eng::Node* C_UNIT::buffIconParent() {
    if (m_isPlayerHero) {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        return dm ? dm->getUILayer() : nullptr;
    }
    if (m_isBoss) return m_pBossBar;
    return m_pHpBar;
}

// Lays the icons out in a row in their parent's coordinates, in the order they were added. The
// index advances only past real icons, so the row has no holes: the hero's first three stand at x
// = 65, 78 and 91.
void C_UNIT::resetBuffIconPosition() {
    int i = 0;
    for (eng::Sprite* icon : m_buffIcons) {
        if (!icon) continue;
        if (m_isPlayerHero) {
            const eng::Node* ui = icon->getParent();
            // The hero's row hangs 14 below the top edge, so it needs the layer's height, or the
            // window's when the icon has no parent.
            const float h = ui ? ui->getContentSize().height : m_winSize.height;
            icon->setPosition(65.0f + 13.0f * i, h - 14.0f);
        } else if (m_isBoss) {
            icon->setPosition(30.0f + 15.0f * i, -9.0f);
        } else {
            icon->setPosition(4.0f + 7.0f * i, 7.0f);
        }
        ++i;
    }
}

// Stops at the first match, which is enough because setBuff keeps one icon per kind. Finding none
// is harmless.
void C_UNIT::deleteBuffIcon(E_BUFF kind) {
    for (auto it = m_buffIcons.begin(); it != m_buffIcons.end(); ++it) {
        eng::Sprite* icon = *it;
        if (!icon || icon->getTag() != kind) continue;
        icon->setVisible(false);
        icon->stopAllActions();
        icon->unscheduleAllCallbacks();
        icon->removeFromParent();
        // The pointer leaves the list before its reference is released, and the return follows
        // because erase has invalidated the iterator.
        m_buffIcons.erase(it);
        icon->release();
        return;
    }
}

// Stopping the actions also cancels the pending removeBuff calls, which hold a bare pointer to
// this unit. Only the icons go: the m_isBuff flags and the changed statistics stay as they are.
void C_UNIT::deleteAllBuffIcon() {
    for (eng::Sprite* icon : m_buffIcons) {
        if (!icon) continue;
        icon->stopAllActions();
        icon->removeFromParent();
        icon->release();
    }
    m_buffIcons.clear();
}

// Takes the current statistics as the values that buffs start from and return to. Call it once
// they are loaded and while no buff is running, or a buffed value becomes the permanent base.
// m_fAttackSpeedOrigin is not touched.
void C_UNIT::setStatBackup() {
    m_fCrtBase = m_fCrt;
    m_fCrtDmgBase = m_fCrtDmg;
    m_fDefBase = m_fDef;
    m_fDefMagicBase = m_fDefMagic;
    m_fPenBase = m_fPen;
    m_fPenMagicBase = m_fPenMagic;
    m_fAccBase = m_fAcc;
    m_fDodBase = m_fDod;
    m_fCrtDefBase = m_fCrtDef;
    m_fCrtDmgDefBase = m_fCrtDmgDef;
    m_fHpRevivalBase = m_fHpRevival;
    m_fEffectResistanceBase = m_fEffectResistance;
    m_fMoveSpeedBase = m_fMoveSpeed;
    m_fAttackSpeedBase = m_fAttackSpeed;
    m_dHpBase = m_dHp;
    m_dAtkSmallBase = m_dAtkSmall;
    m_dAtkLargeBase = m_dAtkLarge;
    m_dAtkMagicBase = m_dAtkMagic;
}

// --- The single timed attack buff

void C_UNIT::setBuff(float duration, float factor) {
    if (m_isDie) return;
    // Ending the running buff restores the attacks first, so factors do not compound: 100 under a
    // factor of 1.5 applied twice is 150, not 225.
    if (m_pHealBuffSprite) deleteBuff();
    m_dAtkSmall *= factor;
    m_dAtkLarge *= factor;
    eng::Sprite* heal = eng::Sprite::create("images/heal.png");
    if (!heal) return;
    eng::Node* parent = m_pSprite ? static_cast<eng::Node*>(m_pSprite) : this;
    const eng::Size& box = parent->getContentSize();
    heal->setPosition(box.width * 0.5f, box.height * 0.5f);
    heal->setScale(0.6f);
    // The buff outlasts duration by the 0.3 s entrance and the 1 s fade: a duration of 5 reaches
    // deleteBuff after 6.3 s.
    heal->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseIn::create(eng::ScaleTo::create(0.3f, 0.75f), 2.0f), eng::FadeIn::create(0.2f)),
        eng::DelayTime::create(duration), eng::FadeOut::create(1.0f), eng::CallFunc::create([this] { deleteBuff(); })));
    parent->addChild(heal);
    // This reference belongs to m_pHealBuffSprite and is released in deleteBuff.
    heal->retain();
    m_pHealBuffSprite = heal;
}

// Restores both attacks even when no mark is shown. The base is shared with the timed attack
// kinds, so their changes to these two values end here as well.
void C_UNIT::deleteBuff() {
    m_dAtkSmall = m_dAtkSmallBase;
    m_dAtkLarge = m_dAtkLargeBase;
    if (!m_pHealBuffSprite) return;
    eng::Sprite* heal = m_pHealBuffSprite;
    m_pHealBuffSprite = nullptr;
    heal->stopAllActions();
    heal->setVisible(false);
    heal->removeAllChildrenWithCleanup(true);
    heal->release();
}

// --- Heals and regeneration

void C_UNIT::setHpHeal(double v) { m_dHp = std::min(m_dHp + v, m_dMaxHp); }

// Like setHpHeal it caps at the maximum and leaves the bars alone.
void C_UNIT::setMpHeal(double v) { m_dMp = std::min(m_dMp + v, m_dMaxMp); }

// Regenerates HP and MP on two independent countdowns. Each runs only while its value is below the
// maximum, so a full unit keeps the time it had left.
void C_UNIT::setRevival(float dt) {
    if (m_dHp < m_dMaxHp && !m_isDie) {
        m_fHpRevivalTime -= dt;
        if (m_fHpRevivalTime < 0) {
            // The countdown restarts at the whole interval, so one long frame gives a single
            // portion, not several.
            m_fHpRevivalTime = m_fHpRevivalTurm;
            m_dHp = std::min(m_dMaxHp, m_dHp + m_fHpRevival);
            const float pct = static_cast<float>(m_dHp * 100.0 / m_dMaxHp);
            if (m_pHpBar) m_pHpBar->setPercentage(pct);
            if (m_pHpBar2) m_pHpBar2->setPercentage(pct);
        }
    }
    if (m_dMp < m_dMaxMp && !m_isDie) {
        m_fMpRevivalTime -= dt;
        if (m_fMpRevivalTime < 0) {
            m_fMpRevivalTime = m_fMpRevivalTurm;
            m_dMp = std::min(m_dMaxMp, m_dMp + m_fMpRevival);
            if (m_pMpBar) m_pMpBar->setPercentage(static_cast<float>(m_dMp * 100.0 / m_dMaxMp));
        }
    }
}

// A new poisoning replaces the remaining time instead of adding to it. Bosses keep the colour of
// their bar.
void C_UNIT::setPoisonTime(float t) {
    m_isPoison = true;
    if (m_pPoisonEffect) m_pPoisonEffect->setVisible(true);
    if (!m_isBoss && m_pHpBarSprite && m_pHpBar) {
        m_pHpBarSprite->setSpriteFrame("11_Battle_monster_hp_green.png");
        // The bar is given its sprite again after the frame change so that it draws the green
        // picture, and then its percentage.
        m_pHpBar->setSprite(m_pHpBarSprite);
        if (m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(m_dHp * 100.0 / m_dMaxHp - 0.1));
    }
    m_fPoisonTime = t;
}

bool C_UNIT::isEnoughMp(int skill) {
    // Skills 0..17 have a cost; any other number counts as not affordable.
    if (skill < 0 || skill >= 18) return false;
    return m_dMp >= m_dSkillMp[skill];
}

float C_UNIT::getCoolTime(int skill) {
    if (skill < 0 || skill >= 18) return 0;
    return m_fSkillCoolTime[skill];
}

// Properties outside 1..5 have no elemental attack and give 0.
float C_UNIT::getElementAttack(int property) const {
    switch (property) {
        case 1: return m_fAtkFire;
        case 2: return m_fAtkTree;
        case 3: return m_fAtkWater;
        case 4: return m_fAtkDark;
        case 5: return m_fAtkLight;
        default: return 0;
    }
}

// --- The pets' potion

void C_UNIT::drinkPetPotion(int potion) {
    static const char* const kParticles[6] = {
        "images/effects/particle/particle_red.plist",  "images/effects/particle/particle_orange.plist",
        "images/effects/particle/particle_white.plist", "images/effects/particle/particle_blue.plist",
        "images/effects/particle/particle_green.plist", "images/effects/particle/particle_magic.plist"};
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    // Battery saving or a missing sprite skips only the particles; the potion still works.
    if (potion >= 0 && potion <= 5 && d && !d->getIsBatterySaving() && m_pSprite) {
        if (auto* p = eng::ParticleSystem::create(kParticles[potion])) {
            p->setScale(0.4f);
            p->setDuration(0.3f);
            p->setAutoRemoveOnFinish(true);
            const eng::Size box = m_pSprite->getContentSize();
            p->setPosition(box.width / 2, box.height / 2 + 50);
            m_pSprite->addChild(p, INT_MAX);
        }
    }
    // Without the data manager amounts and durations read as 0.
    auto value = [d](int k) { return d ? d->getPotionEffectValue(k) : 0.0; };
    auto seconds = [d](int row) { return d ? static_cast<float>(d->getXmlGameDouble("potion", row, 8)) : 0.0f; };
    C_UNITMGR* units = C_UNITMGR::init();
    switch (potion) {
        case 0:
        case 1:
        case 2: units->skillHpHealCollisionHero(value(potion)); break;
        case 3: units->skillMpHealCollisionHero(100); break;
        case 4:
            // The duration stands in the row one above the potion's number: potion 4 reads row 5,
            // potion 5 reads row 6.
            m_fSpeedUpCoolTime = seconds(5);
            // An effect value of 20 passes 1 - 0.1 = 0.9. C_ARENA_FIGHTER::update1 passes 1.0
            // again when the time is up.
            setAttackSpeed(static_cast<float>(1 - value(4) * 0.005));
            m_isSpeedUp = true;
            break;
        case 5:
            m_fPowerUpCoolTime = seconds(6);
            // A value of 30 multiplies both physical attacks by 1.3; the magic attack is left as
            // it is.
            m_dAtkSmall *= 1 + value(5) * 0.01;
            m_dAtkLarge *= 1 + value(5) * 0.01;
            m_isPowerUp = true;
            break;
        default: break;
    }
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect("sounds/potion.mp3", false, 1.0f, nullptr);
}
