// The battle buttons of the stage from the stored control layout: the automatic switches (only
// on a stage cleared before), jump, dash, attack and the four quick-bar skill slots with their
// cooldown labels and radial overlays; skill casts; the card test buttons and test touch areas of
// the developer mode; the potion bar and the older automatic routines the stage does not wire.
#include <climits>

#include "battle/units/C_UNIT.h"
#include "core/rivet/Joystick.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "scenes/battle/C_AUTO_SKILL.h"
#include "scenes/battle/C_SKILL_SLOTS.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

using Phase = ui::TouchEventType;
}  // namespace

// When the frame yields no button, an empty one takes its place, so callers can use the result
// without a null test. The parent holds the button from here on; a null name leaves it unnamed.
C_Button* TEST_SCENE::makeButton(const char* frame, Node* parent, const Vec2& at, const char* name) {
    C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    if (!b) b = C_Button::create();
    b->setPosition(at);
    if (name) b->setName(name);
    parent->addChild(b);
    return b;
}

// Builds the label hidden; the jump and dash operations show theirs when their lock starts. The
// value is printed with one decimal, so 1 reads "1.0".
Label* TEST_SCENE::makeCoolLabel(float value, const Vec2& at) {
    Label* l = Label::createWithBMFont("fonts/font.fnt", stringFormat("%.1f", value));
    l->setPosition(at);
    l->setVisible(false);
    // Aliased sampling keeps the bitmap digits sharp instead of blurring them.
    if (Texture* t = l->getTexture()) t->setAliasTexParameters();
    // The highest z-order keeps the digits above the button and icon placed at the same spot.
    m_pJoystickLayer->addChild(l, INT_MAX);
    return l;
}

// Takes entry 2 of the font size and font scale lists, so both need at least three entries. The
// caption is a child of the button and therefore moves and scales with it.
Label* TEST_SCENE::makeSwitchCaption(C_Button* button, const char* key) {
    C_DATA_MANAGER* dm = store();
    Label* caption = Label::createWithTTF(dm->getTextData(key), dm->getFontList(), dm->getFontSize()[2]);
    caption->setScaleX(dm->getFontScaleX()[2]);
    const Size s = button->getContentSize();
    caption->setPosition(s.width / 2, s.height / 2 - 0.5f);
    caption->setAlignment(TextHAlignment::CENTER);
    caption->enableOutline(Color4B(0, 0, 0, 255), 1);
    caption->setOpacity(230);
    button->addChild(caption);
    return caption;
}

// Bundles the slot arrays into the one argument that the C_SKILL_SLOTS helpers take. The
// initialisers follow the member order of View, so a change there must be matched here.
C_SKILL_SLOTS::View TEST_SCENE::slotView() {
    return {m_nSkillId,         m_nSkillCount,     m_pSkillBtn,     m_pSkillIcon,
            m_pSkillCoolTimer, m_pSkillCoolLabel, m_bSkillCooling, m_fSkillCoolRemain};
}

// Builds the controls on m_pJoystickLayer and the dash effect on m_pLayerCha, so both layers must
// exist first. Control positions are taken by index: 1 attack, 2 jump, 3 dash, 4 to 7 the skill
// slots, 8 and 9 the automatic switches. resetJoystickPos relies on the same numbering for 1 to 7.
void TEST_SCENE::setSkill() {
    C_DATA_MANAGER* dm = store();
    const int character = dm->getCharacterType();
    auto pos = [this](int i) { return controlPosition(i); };

    // The switches appear when the latest cleared stage of the selected type is at least the
    // selected one. With 5 as the latest, stage 5 has them and stage 6 does not.
    m_bAutoUnlocked = m_variant.autoPlaySwitches &&
                      dm->getStageClearLatestNum(dm->getSelectStageType()) >= dm->getSelectStageNum();
    if (m_bAutoUnlocked) {
        struct Switch {
            int index;
            const char* name;
            const char* key;
            C_Button** button;
            SkeletonNode** effect;
            Label** label;
            bool saved;
        };
        // Each row ties a control index to the members that receive its button, glow and caption,
        // so one loop can build both switches. The last value is the stored setting from an
        // earlier battle.
        const Switch switches[2] = {
            {8, "auto_play_button", "TEXT_AUTO_PLAY1", &m_pAutoPlayBtn, &m_pAutoPlayEffect, &m_pAutoPlayLabel,
             dm->getAutoType() == 1},
            {9, "auto_skill_button", "TEXT_AUTO_PLAY2", &m_pAutoSkillBtn, &m_pAutoSkillEffect, &m_pAutoSkillLabel,
             dm->getAutoSkillType() == 1},
        };
        for (const Switch& s : switches) {
            C_Button* b = makeButton("11_battle_interaction.png", m_pJoystickLayer, pos(s.index), s.name);
            b->setScale(1.0f);
            // Opacity 100 is the look of a switch that is off; 255 with the glow visible means on.
            b->setOpacity(100);
            SkeletonNode* glow = makeSkeleton("effect/button_interaction/button_interaction", 1.0f, 0.2f);
            glow->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
            glow->setAnimation(0, "button_interaction", true);
            glow->setVisible(false);
            b->addChild(glow, INT_MAX);
            *s.button = b;
            *s.effect = glow;
            *s.label = makeSwitchCaption(b, s.key);
            // A switch stored as off keeps the dim look and starts no ticks.
            if (!s.saved) continue;
            // Only index 8 and 9 occur in the table, so anything other than 8 means the skill
            // switch.
            const bool play = s.index == 8;
            (play ? m_bAutoPlay : m_bAutoSkill) = true;
            // The flag above and the bright look below take effect at once, but the ticks start
            // 2.5 seconds later. The action runs on the scene itself, and play is copied because
            // the loop variable is gone by then.
            runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create([this, play] {
                                           if (play) setAutoPlayOnOff(true);
                                           else setAutoSkillOnOff(true);
                                       })));
            b->setOpacity(255);
            glow->setVisible(true);
        }
        // One touch flips the flag and then brings the ticks, the look and the stored setting into
        // line with it. The stored value is what setSkill reads to restore the switch in the next
        // battle.
        m_pAutoPlayBtn->addTouchEventListener([this](Ref*, Phase t) {
            if (t != Phase::BEGAN) return;
            m_bAutoPlay = !m_bAutoPlay;
            setAutoPlayOnOff(m_bAutoPlay);
            const uint8_t o = m_bAutoPlay ? 255 : 100;
            m_pAutoPlayBtn->setOpacity(o);
            m_pAutoPlayLabel->setOpacity(o);
            m_pAutoPlayEffect->setVisible(m_bAutoPlay);
            store()->setAutoType(m_bAutoPlay ? 1 : 0);
        });
        m_pAutoSkillBtn->addTouchEventListener([this](Ref*, Phase t) {
            if (t != Phase::BEGAN) return;
            m_bAutoSkill = !m_bAutoSkill;
            // Under a pause the tick is left alone, while the flag, the look and the stored
            // setting still change.
            if (!m_bPause) {
                if (m_bAutoSkill) schedule(&TEST_SCENE::updateAutoSkill, 0.5f, kRepeatForever, 0);
                else unschedule(&TEST_SCENE::updateAutoSkill);
            }
            const uint8_t o = m_bAutoSkill ? 255 : 100;
            m_pAutoSkillBtn->setOpacity(o);
            m_pAutoSkillLabel->setOpacity(o);
            m_pAutoSkillEffect->setVisible(m_bAutoSkill);
            store()->setAutoSkillType(m_bAutoSkill ? 1 : 0);
        });
    }

    m_pJumpBtn = makeButton("11_Battle_jump.png", m_pJoystickLayer, pos(2), "jump_button");
    // Jump and dash act on release, whereas attack and skills act as soon as the finger goes down.
    m_pJumpBtn->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) setHeroJump();
    });

    m_pDashEffect = makeSkeleton("character/dash/dash", 1.5f, 0.25f);
    m_pDashEffect->setOpacity(150);
    m_pDashEffect->setVisible(false);
    // The effect is a child of the character layer, so it scrolls with the world and shares the
    // hero's coordinates, which setHeroDash copies into it.
    m_pLayerCha->addChild(m_pDashEffect, INT_MAX);

    m_pDashBtn = makeButton("11_Battle_dash.png", m_pJoystickLayer, pos(3), "dash_button");
    m_pDashBtn->setScale(m_variant.dashButtonScale);
    m_pDashBtn->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) setHeroDash();
    });

    if (dm->getGameMode() == 2) {
        const float w = m_pJoystickLayer->getContentSize().width;
        struct Card {
            float dx;
            int grade, number;
            const char* name;
        };
        // The cards are measured from the right edge: on a layer 800 wide they stand at x 590 and
        // 565.
        for (const Card& c : {Card{210, 2, 9, "card_test_1"}, Card{235, 3, 2, "card_test_2"}}) {
            C_Button* b = makeButton("11_battle_parry.png", m_pJoystickLayer, Vec2(w - c.dx, 15), c.name);
            b->setScale(0.5f);
            b->setIsSound(false);
            // The listener outlives the temporary list that c refers to, so the numbers are copied
            // into locals and captured by value.
            const int grade = c.grade, number = c.number;
            b->addTouchEventListener([this, grade, number](Ref*, Phase t) {
                if (t != Phase::BEGAN) return;
                C_UNIT* hero = m_pHero.get();
                if (hero && !hero->isDie() && !hero->getIsStop()) hero->setCard(grade, number);
            });
            // Only the first card button is kept in the member; the second is reachable by its
            // name or through the layer.
            if (!m_pCardTestBtn) m_pCardTestBtn = b;
        }
    }

    m_pAttackBtn = makeButton("11_Battle_attack.png", m_pJoystickLayer, pos(1), "attack_button");
    m_pAttackBtn->setIsSound(false);
    m_pAttackBtn->addTouchEventListener([this](Ref*, Phase t) {
        if (t != Phase::BEGAN) return;
        setHeroAttack();
        // An attack puts the camera's next re-centring a full period off.
        m_fCameraDelay = m_variant.cameraEvery;
    });

    // Must run before the loop below, which builds its frame names from the chosen ids.
    pickSkills();

    // All four slots are built even when fewer skills were picked, so the later loops over the
    // slot arrays find an icon, a button and a label in each.
    for (int k = 0; k < 4; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Skill ids count from 0 and the picture numbers from 1, so id 0 takes picture 1. skillBtn
        // and skillTestBtn form the name in the same way.
        const std::string frame = stringFormat(m_strSkillIcon.c_str(), m_nSkillId[i] + 1);
        m_pSkillIcon[i] = Sprite::createWithSpriteFrameName(frame);
        m_pSkillIcon[i]->setName(stringFormat("skill_icon_%d", k + 1));
        m_pSkillIcon[i]->setOpacity(150);
        m_pSkillIcon[i]->setPosition(pos(4 + k));
        m_pJoystickLayer->addChild(m_pSkillIcon[i]);
        // The button is added after the icon with the same frame and place, so it covers the icon.
        // When the button is hidden or faded, the icon at opacity 150 can still be seen beneath
        // it.
        m_pSkillBtn[i] = makeButton(frame.c_str(), m_pJoystickLayer, pos(4 + k), stringFormat("skill_button_%d", k + 1).c_str());
        m_pSkillBtn[i]->addTouchEventListener([this, k](Ref*, Phase t) {
            if (t == Phase::BEGAN) setHeroSkillAttack(k);
        });
    }

    // The stage dresses its closed buttons too (the empty picture at 150, the lock at 200).
    if (m_variant.locksSkillSlots) C_SKILL_SLOTS::applyLocks(slotView(), character, {true, 200});

    C_UNIT* hero = m_pHero.get();
    for (int k = 0; k < 4; ++k) {
        const size_t i = static_cast<size_t>(k);
        m_pSkillCoolLabel[i] = makeCoolLabel(m_fSkillCoolRemain[i], pos(4 + k));
        // The time comes from the hero for the skill in this slot, or 0 when there is no hero.
        // skillTestBtn uses it as the length of its block.
        m_fSkillCoolRemain[i] = hero ? hero->getCoolTime(m_nSkillId[i]) : 0;
    }
    m_pJumpCoolLabel = makeCoolLabel(m_fJumpCoolTime, pos(2));
    m_pDashCoolLabel = makeCoolLabel(m_fDashCoolTime, pos(3));
    // Both locks start from a full second.
    m_fDashCoolTime = 1.0f;
    m_fJumpCoolTime = 1.0f;
}

Vec2 TEST_SCENE::controlPosition(int i) const { return store()->getJoystickPosition(i); }

// Fills m_nSkillId for the current character and keeps the number of skills picked, from which
// updateAutoSkill draws its slot.
void TEST_SCENE::pickSkills() {
    m_nSkillCount = C_SKILL_SLOTS::pick(store()->getCharacterType(), m_nSkillId);
}

// The cast itself, shared by the buttons and both automatic routines. It refuses a hero who is
// dead, stopped, in a parry attack or already casting, but does not look at the slot's cooling
// flag: setHeroSkillAttack tests that before calling.
void TEST_SCENE::skillBtn(int slot) {
    C_UNIT* hero = m_pHero.get();
    if (!hero || slot < 0 || slot > 3) return;
    if (hero->isDie() || hero->getIsStop() || hero->isParringAttack() || hero->getIsSkillAttack()) return;
    const size_t i = static_cast<size_t>(slot);
    // Without the MP the slot stays ready: no cast and no cool-down is spent on it.
    if (m_variant.castNeedsMp && !hero->isEnoughMp(m_nSkillId[i])) return;
    const std::string frame = stringFormat(m_strSkillIcon.c_str(), m_nSkillId[i] + 1);
    // The slot's cooling starts only after every refusal above has been passed, so a rejected
    // press costs nothing. The callback hands the finished overlay to progressOver.
    C_SKILL_SLOTS::startCooling(slotView(), slot, m_pJoystickLayer, frame, 1.0f,
                                [this](int n, Node* node) { progressOver(n, node); });

    hero->setSkillAttack(m_pLayerCha, m_nSkillId[i], 1.0f, 0);
    ++m_nSkillUseCount;
    if (!m_variant.countsSkillQuests) return;
    // Character 0 advances story quest value 4 and character 1 value 18; other characters advance
    // none.
    const int character = store()->getCharacterType();
    if (character == 0) store()->setQuest_Story_Value(4, 1);
    else if (character == 1) store()->setQuest_Story_Value(18, 1);
}

// Called when a slot's cooling has run out; n is the slot and node the overlay that startCooling
// put up.
void TEST_SCENE::progressOver(int n, Node* node) {
    C_SKILL_SLOTS::endCooling(slotView(), m_pJoystickLayer, n, node);
}

// --- The potion bar and the older automatic skill choice (the stage does not build them).

void TEST_SCENE::setBtn() {
    // The layout is a set of functions from index to position, which the potion bar calls as it
    // places its parts. They capture the sizes by value, so they stay valid after this method
    // returns.
    const float W = m_pUILayer->getContentSize().width, H = m_pUILayer->getContentSize().height;
    C_POTION_BAR::Layout layout;
    // Slots step 22.5 to the right from 280 before the right edge. With W at 480, slot 0 stands at
    // x 200 and slot 2 at 245.
    layout.base = [W](int k, const Size&) { return Vec2(W - 280 + 22.5f * static_cast<float>(k), 50); };
    layout.baseScale = 0.5f;
    // With W at 480 the buff icons begin at x 60 when centred and at 300 otherwise, then step 20
    // each.
    const float buffLeft = (m_variant.buffIconsCentred ? W / 2 : W) - 180;
    layout.buffIcon = [buffLeft, H](int j) { return Vec2(buffLeft + 20.0f * static_cast<float>(j), H - 45); };
    layout.hiddenWithGlow = true;
    m_potions.build(
        m_pUILayer, layout,
        [this](int k) { m_potions.drinkByHand(k, m_pHero.get(), this, Vec2(m_winSize.width / 2, 25)); },
        m_pHero.get());
}

void TEST_SCENE::autoPotion(float) {
    C_UNIT* hero = m_pHero.get();
    if (!hero) return;
    // The tick removes itself once autoUse returns false. A missing hero only skips the turn and
    // leaves the tick scheduled.
    if (!m_potions.autoUse(hero, true, nullptr)) unschedule(&TEST_SCENE::autoPotion);
}

void TEST_SCENE::setPotionParticle(C_Button* button, int) { C_POTION_BAR::sparkle(button); }

void TEST_SCENE::autoSkill(float dt) {
    // The search for a skill begins at a random slot from 0 to 2, so the first slot is not
    // favoured each time.
    const int start = crand() % 3;
    const int slot = C_AUTO_SKILL::pick(m_pHero.get(), m_nSkillId.data(), m_pSkillBtn.data(),
                                        m_fAutoSkillTime, dt, start);
    // A negative result means no slot was chosen this time.
    if (slot >= 0) skillBtn(slot);
}

// --- The fixed test touch areas (the stage does not build them).

void TEST_SCENE::setSkillTest() {
    // Lays fully transparent buttons over the skill layer: opacity 0 hides them, yet they still
    // take touches. The skill ids must have been picked before, since the frames, and with them
    // the touch sizes, come from those ids.
    const float w = m_pSkillLayer->getContentSize().width;
    auto area = [&](const std::string& frame, const Vec2& at) {
        C_Button* b = makeButton(frame.c_str(), m_pSkillLayer, at, nullptr);
        b->setIsSound(false);
        b->setOpacity(0);
        return b;
    };
    m_pTestJumpBtn = area("11_Battle_jump.png", Vec2(w - 58, 95));
    m_pTestDashBtn = area("11_Battle_dash.png", Vec2(w - 37, 57));
    m_pTestParryBtn = area("11_battle_parry.png", Vec2(w - 182, 63));
    m_pTestParryBtn->setScale(m_variant.testParryScale);
    m_pTestAttackBtn = area("11_Battle_attack.png", Vec2(w - 90, 50));
    const Vec2 skillAt[4] = {{w - 138, 24}, {w - 144, 63}, {w - 121, 95}, {w - 179, 24}};
    for (int k = 0; k < 4; ++k)
        m_pTestSkillBtn[static_cast<size_t>(k)] =
            area(stringFormat(m_strSkillIcon.c_str(), m_nSkillId[static_cast<size_t>(k)] + 1), skillAt[k]);

    // Follows the same steps as setHeroJump, but without the stun test, the dimming of the button
    // and the pause test, and with a tutorial value set on the first jump.
    m_pTestJumpBtn->addTouchEventListener([this](Ref*, Phase t) {
        if (t != Phase::ENDED) return;
        C_UNIT* hero = m_pHero.get();
        if (!hero || hero->isDie() || hero->getIsStop()) return;
        const bool first = !m_bJump1 && !m_bJump2;
        const bool second = m_bJump1 && !m_bJump2;
        if (first) store()->setQuest_Tutorial_Value(2, 1);
        // With both jumps used, first and second are both false, so the condition fails without
        // asking the hero again.
        if (!(first ? hero->setJump() : second && hero->setJump2())) return;
        std::array<Node*, 3> world = {_parallax_node, m_pLayerCha, m_pLayerBg4};
        for (size_t i = 0; i < 3; ++i) {
            // A second jump can come while the first dip still runs. Each layer's dip has its own
            // tag, 5000 to 5002, and the old one is stopped so that two never pull on the same
            // layer.
            world[i]->stopAllActionsByTag(5000 + static_cast<int>(i));
            Action* dip = JumpTo::create(0.9f, Vec2(world[i]->getPositionX(), 0), -40, 1);
            dip->setTag(5000 + static_cast<int>(i));
            world[i]->runAction(dip);
        }
        (first ? m_fJumpBtnTime : m_fJump2BtnTime) = 1.0f;
        m_fJumpCoolTime = 1.0f;
        unschedule(&TEST_SCENE::updateDash);
        schedule(first ? &TEST_SCENE::updateJump : &TEST_SCENE::updateJump2, 0, kRepeatForever, 0);
        schedule(&TEST_SCENE::updateCheckJumpEnd, 0, kRepeatForever, 0);
        if (m_pJumpCoolLabel) m_pJumpCoolLabel->setVisible(true);
        (first ? m_bJump1 : m_bJump2) = true;
        hero->setIsAttackMotion(false);
    });
    m_pTestDashBtn->addTouchEventListener([this](Ref*, Phase t) {
        if (t != Phase::ENDED) return;
        C_UNIT* hero = m_pHero.get();
        // The hero is asked last, because setDash already starts the dash when it agrees.
        if (m_bDash || !hero || hero->isDie() || hero->getIsStop() || heroStunned(hero) || !hero->setDash()) return;
        m_fDashTime = m_variant.dashLength;
        schedule(&TEST_SCENE::updateDash, 0, kRepeatForever, 0);
        if (m_pDashCoolLabel) m_pDashCoolLabel->setVisible(true);
        m_bDash = true;
        m_bDashEndHandled = false;
        hero->setIsAttackMotion(false);
    });
    m_pTestParryBtn->addTouchEventListener([this](Ref*, Phase t) {
        // heroRefusesInput also answers true when there is no hero, which is why the next line may
        // use m_pHero without a test.
        if (t != Phase::BEGAN || heroRefusesInput(true)) return;
        m_pHero->setParring();
    });
    m_pTestAttackBtn->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::BEGAN) setHeroAttack();
    });
    for (int k = 0; k < 4; ++k) {
        m_pTestSkillBtn[static_cast<size_t>(k)]->addTouchEventListener([this, k](Ref*, Phase t) {
            // readyForSkill also ends a running dash, so it is asked only for the touch that is to
            // cast.
            if (t == Phase::BEGAN && readyForSkill()) skillTestBtn(k);
        });
    }
}

// Casts like skillBtn but always requires the MP, and blocks the area with a button instead of
// showing a cooling overlay.
void TEST_SCENE::skillTestBtn(int slot) {
    C_UNIT* hero = m_pHero.get();
    if (!hero || slot < 0 || slot > 3) return;
    const size_t i = static_cast<size_t>(slot);
    if (!hero->isEnoughMp(m_nSkillId[i]) || hero->isDie() || hero->getIsStop() || hero->isParringAttack()) return;
    m_bSkillCooling[i] = true;
    const std::string frame = stringFormat(m_strSkillIcon.c_str(), m_nSkillId[i] + 1);
    // An invisible button laid over the touch area takes the touches meant for it and removes
    // itself when the cool time is over. A time of 3 seconds keeps the area closed for 3 seconds;
    // 0 frees it almost at once.
    C_Button* blocker = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    if (!blocker) blocker = C_Button::create();
    blocker->setIsSound(false);
    if (m_pTestSkillBtn[i]) blocker->setPosition(m_pTestSkillBtn[i]->getPosition());
    blocker->setOpacity(0);
    m_pSkillLayer->addChild(blocker);
    blocker->runAction(Sequence::create(DelayTime::create(m_fSkillCoolRemain[i]), RemoveSelf::create()));
    hero->setSkillAttack(m_pLayerCha, m_nSkillId[i], 1.0f, 0);
}
