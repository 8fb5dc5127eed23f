// The automatic fights' skill bar (the first three quick-bar skills with their cool-downs) and
// potion bar, their automatic use by the auto mode, and the display refresh of every frame.
#include <climits>

#include "battle/units/C_UNIT.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"
#include "scenes/battle/C_AUTO_SKILL.h"
#include "scenes/battle/C_SKILL_SWEEP.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

using namespace eng;

namespace {
using Phase = ui::TouchEventType;
// Horizontal offsets of the three slots from the middle of the layer, 35 apart; half the picture's
// width is added in setSkill.
constexpr float kSkillOffset[3] = {15, 50, 85};
constexpr float kSkillScale = 0.75f;

// Skill ids count from 0 and the pictures from 1: id 0 gives skill_001.png and id 15 gives
// skill_016.png.
std::string skillFrame(int skill) { return stringFormat("skill_%03d.png", skill + 1); }
}  // namespace

// Fills the three slots and builds a dimmed picture, a button, a cool-down label and, where the
// row asks for it, a lock for each. The other skill methods index these arrays by slot, not by
// skill id.
void C_AUTO_BATTLE_SCENE::setSkill() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int c = dm->getCharacterType();
    m_nSkillId = {};
    m_bHasHealSkill = false;
    m_nHealSkillSlot = 0;
    size_t n = 0;
    // Takes the first three selected skills in id order: with 2, 5, 9 and 11 selected, the slots
    // hold 2, 5 and 9. Slots left over keep id 0 from the reset above.
    for (int s = 0; s < 16 && n < 3; ++s) {
        if (!dm->getSkillSelectBtn(c, s, 0)) continue;
        // The heal skill counts only if it made it into a slot; autoPotion uses the slot number to
        // find its button.
        if (s == C_AUTO_SKILL::kHealSkill) {
            m_bHasHealSkill = true;
            m_nHealSkillSlot = static_cast<int>(n);
        }
        m_nSkillId[n++] = s;
    }
    const float W = m_pUiLayer->getContentSize().width;
    const float oy = Director::getInstance()->getVisibleOrigin().y;
    for (int k = 0; k < 3; ++k) {
        const size_t i = static_cast<size_t>(k);
        const std::string frame = skillFrame(m_nSkillId[i]);
        Sprite* back = Sprite::createWithSpriteFrameName(frame);
        back->setName(stringFormat("skill_back_%d", k));
        back->setScale(kSkillScale);
        // The dimmed picture sits exactly under the button. draw shows one or the other, so a
        // skill that cannot be used still keeps its place in the bar.
        back->setOpacity(80);
        const Vec2 at(W / 2 + back->getContentSize().width / 2 + kSkillOffset[i], oy + 180);
        back->setPosition(at);
        m_pUiLayer->addChild(back);
        C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
        // Falls back to a plain button when the picture's button cannot be made, since the lines
        // below use the pointer at once.
        if (!b) b = C_Button::create();
        b->setName(stringFormat("skill_button_%d", k));
        b->setScale(kSkillScale);
        b->setPosition(at);
        m_pUiLayer->addChild(b);
        b->addTouchEventListener([this, k](Ref*, Phase t) {
            // Acts when the finger goes down, not on release. The slot is captured by value
            // because the loop variable is gone by then.
            if (t != Phase::BEGAN) return;
            skillBtn(k);
            controlUsed(Control::Skill, k);
        });
        m_pSkillBack[i] = back;
        m_pSkillButton[i] = b;
        // Without this row setting the lock pointers stay unset, which makes setSkillLock do
        // nothing. As the button's child, a lock is hidden together with it.
        if (row().stunLock) {
            Sprite* lock = Sprite::createWithSpriteFrameName("btn_lock.png");
            lock->setName(stringFormat("skill_lock_%d", k));
            lock->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
            lock->setVisible(false);
            b->addChild(lock);
            m_pSkillLock[i] = lock;
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        Label* l = Label::createWithBMFont("fonts/font.fnt", stringFormat("%.1f", m_fSkillCoolLeft[i]));
        l->setName(stringFormat("skill_cool_%zu", i));
        l->setPosition(m_pSkillButton[i]->getPosition());
        l->setVisible(false);
        if (Texture* t = l->getTexture()) t->setAliasTexParameters();
        m_pUiLayer->addChild(l, INT_MAX);
        m_pSkillCoolLabel[i] = l;
    }
    // Each slot starts with its skill's cool time from the hero, or 0 without one. skillBtn passes
    // the value on as the length of the sweep.
    for (size_t i = 0; i < 3; ++i) m_fSkillCoolLeft[i] = m_pHero ? m_pHero->getCoolTime(m_nSkillId[i]) : 0;
}

// The one road to a skill for both the player's touch and autoSkill, so the checks for a missing
// or dead hero and for enough MP hold for both.
void C_AUTO_BATTLE_SCENE::skillBtn(int slot) {
    if (slot < 0 || slot > 2) return;
    const size_t i = static_cast<size_t>(slot);
    C_UNIT* hero = m_pHero.get();
    if (!hero || !hero->isEnoughMp(m_nSkillId[i]) || hero->isDie()) return;
    if (m_pSkillCoolLabel[i]) m_pSkillCoolLabel[i]->setVisible(true);
    m_bSkillCooling[i] = true;
    // The opacity doubles as the cooling mark: autoPotion takes 255 to mean ready, and
    // progressOver puts 255 back. Changing the button's opacity elsewhere would upset that test.
    m_pSkillButton[i]->setOpacity(50);
    // The sweep is numbered from 1, so slot 0 is sweep 1; progressOver subtracts the 1 again.
    const int n = slot + 1;
    m_pSkillCoolTimer[i] = C_SKILL_SWEEP::start(m_pUiLayer, skillFrame(m_nSkillId[i]), m_pSkillButton[i]->getPosition(),
                                                kSkillScale, n, m_fSkillCoolLeft[i],
                                                [this, n](Node* node) { progressOver(n, node); },
                                                m_pSkillButton[i]->isEarlyPass());
    hero->setSkillAttack(m_pEffectLayer, m_nSkillId[i], 1.0f, 0);
    ++m_nSkillUseCount;
}

// The first lock speaks for all three, because setSkillLock switches them together.
bool C_AUTO_BATTLE_SCENE::isSkillLocked() const { return m_pSkillLock[0] && m_pSkillLock[0]->isVisible(); }

void C_AUTO_BATTLE_SCENE::setSkillLock(bool lock) {
    // Returns when nothing changes, so the notice below appears once per change however often the
    // caller repeats the same state.
    if (!m_pSkillLock[0] || lock == isSkillLocked()) return;
    for (size_t i = 0; i < 3; ++i) {
        if (m_pSkillButton[i]) m_pSkillButton[i]->setTouchEnabled(!lock);
        if (m_pSkillLock[i]) m_pSkillLock[i]->setVisible(lock);
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const Size u = m_pUiLayer->getContentSize();
    dm->setSimplePopup(m_pUiLayer, Vec2(u.width / 2, u.height / 2), 200, 40,
                       dm->getTextData(lock ? "TEXT_POP_PVP_10" : "TEXT_POP_PVP_11"), 2.0f, 8, 0);
}

void C_AUTO_BATTLE_SCENE::progressOver(int n, Node* node) {
    if (n < 1 || n > 3) return;
    const size_t i = static_cast<size_t>(n - 1);
    if (m_pSkillButton[i]) m_pSkillButton[i]->setOpacity(255);
    C_SKILL_SWEEP::end(m_pUiLayer, n, node);
    // Forgets the finished sweep, so pauseSweeps does not touch a timer that has ended.
    m_pSkillCoolTimer[i] = nullptr;
}

void C_AUTO_BATTLE_SCENE::pauseSweeps(bool pause) {
    for (ProgressTimer* t : m_pSkillCoolTimer) {
        // A slot with no running sweep holds null.
        if (!t) continue;
        pause ? t->pause() : t->resume();
    }
}

void C_AUTO_BATTLE_SCENE::setBtn() {
    const float W = m_pUiLayer->getContentSize().width, H = m_pUiLayer->getContentSize().height;
    const float oy = Director::getInstance()->getVisibleOrigin().y;
    C_POTION_BAR::Layout layout;
    // The layer sizes are captured by value, since the function may be called after setBtn's
    // locals are gone. Potions stand 45 apart: k = 0 is at W/2 - 112 and k = 2 at W/2 - 22.
    layout.base = [W, oy](int k, const Size& s) { return Vec2(W / 2 - 112 + 45.0f * static_cast<float>(k), oy + s.height / 2); };
    layout.buffIcon = [W, H](int j) { return Vec2(W / 2 - 120 + 20.0f * static_cast<float>(j), H - 65); };
    layout.hiddenCovers = row().potionCovers;
    m_potions.build(m_pUiLayer, layout, [this](int k) { onPotionRelease(k); }, m_pHero.get());
}

void C_AUTO_BATTLE_SCENE::onPotionRelease(int k) {
    const Size w = Director::getInstance()->getWinSize();
    // A press is reported as a used control only if drinkByHand accepts it.
    if (m_potions.drinkByHand(k, m_pHero.get(), this, Vec2(w.width / 2, 25))) controlUsed(Control::Potion, k);
}

// Uses potions by itself but may hold back the HP potion in favour of the heal skill. This applies
// only in auto mode 2, with the heal in a slot and a row that asks for it; otherwise HP potions
// are allowed.
void C_AUTO_BATTLE_SCENE::autoPotion(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_UNIT* hero = m_pHero.get();
    bool hpAllowed = true;
    if (hero && m_bHasHealSkill && dm->getAutoType() == 2 && row().healHoldsPotion) {
        C_Button* heal = m_pSkillButton[static_cast<size_t>(m_nHealSkillSlot)];
        const bool healReady = heal && heal->getOpacity() == 255;
        // With the heal ready it is left to the skills, unless (guild, endless) MP cannot pay it.
        if (healReady)
            hpAllowed = row().healNeedsMp &&
                        hero->getMp() < dm->getSkillNeedMp(dm->getCharacterType(), C_AUTO_SKILL::kHealSkill);
    }
    // A false result ends the automatic potions; onAutoButton schedules them again when it steps
    // from mode 0 to 1. The callback refreshes the stat rows.
    if (!m_potions.autoUse(hero, hpAllowed, [this] { setStat(); })) unschedule(&C_AUTO_BATTLE_SCENE::autoPotion);
}

void C_AUTO_BATTLE_SCENE::autoSkill(float dt) {
    // A random first slot from 0 to 2 is given to the pick. A negative result means no skill this
    // time.
    const int start = crand() % 3;
    const int slot = C_AUTO_SKILL::pick(m_pHero.get(), m_nSkillId.data(), m_pSkillButton.data(),
                                        m_fAutoSkillTimer, dt, start);
    // Goes through skillBtn but not through controlUsed, which is called only for presses by hand.
    if (slot >= 0) skillBtn(slot);
}

void C_AUTO_BATTLE_SCENE::draw(DrawContext&) {
    if (m_pSwingBar) m_pSwingBar->setPercentage(m_fSwingGauge * 100 / m_fSwingGaugeMax);
    if (C_UNIT* h = m_pHero.get()) {
        const double maxHp = h->getMaxHp(), maxMp = h->getMaxMp();
        // A maximum of zero gives an empty bar instead of a division by zero; 150 HP of 600 gives
        // 25.
        if (ProgressTimer* bar = m_panel.hpBar()) bar->setPercentage(static_cast<float>(maxHp > 0 ? h->getHp() * 100 / maxHp : 0));
        if (ProgressTimer* bar = m_panel.mpBar()) bar->setPercentage(static_cast<float>(maxMp > 0 ? h->getMp() * 100 / maxMp : 0));
        const std::string hp = stringFormat("%.0f/%.0f", h->getHp(), maxHp);
        const std::string mp = stringFormat("%.0f/%.0f", h->getMp(), maxMp);
        // This runs every frame, so the text is set only when it differs, which spares the label
        // needless rebuilding.
        if (Label* t = m_panel.hpText(); t && t->getString() != hp) t->setString(hp);
        if (Label* t = m_panel.mpText(); t && t->getString() != mp) t->setString(mp);
        for (size_t k = 0; k < 3; ++k) {
            if (!m_pSkillButton[k]) continue;
            // Before and after the running fight the buttons are hidden whatever the hero's MP, so
            // they cannot be pressed.
            if (!m_bFightRunning) {
                m_pSkillButton[k]->setVisible(false);
                continue;
            }
            const bool usable = !h->isDie() && h->isEnoughMp(m_nSkillId[k]);
            if (m_pSkillBack[k]) m_pSkillBack[k]->setVisible(!usable);
            m_pSkillButton[k]->setVisible(usable);
        }
    }
    // Stands outside the hero check, so the cool-down numbers are refreshed even when the hero is
    // gone.
    for (size_t k = 0; k < 3; ++k) C_SKILL_SWEEP::showSecondsLeft(m_pSkillCoolLabel[k], m_fSkillCoolLeft[k], m_pSkillButton[k]);
}
