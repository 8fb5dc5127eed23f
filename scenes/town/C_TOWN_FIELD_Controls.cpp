// The town field's controls: the stick, jump, dash, attack and interaction buttons, the walk's
// stretch the camera follows the hero along, and the per-frame update of the residents.
#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITSTATE.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/lobby/C_LOBBY_TOWN_RULES.h"
#include "battle/units/lobby/C_NPC_UNIT.h"
#include "core/C_JSON_MGR.h"
#include "core/rivet1/Joystick1.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "scenes/battle/C_AUTO_SKILL.h"
#include "scenes/town/C_TOWN_FIELD.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
using Phase = ui::TouchEventType;

// One tag per layer, in the order startCameraDip and onDashButton list them: parallax, characters,
// front. The tags let a running dip be stopped without touching the layer's other actions.
constexpr int kCameraDipTags[3] = {5000, 5001, 5002};
constexpr int kCameraFallTags[3] = {6000, 6001, 6002};

// The sign of the skeleton's X scale is the hero's facing. A hero without a skeleton counts as
// facing right.
bool facesRight(C_UNIT* hero) { return !hero->getSkeleton() || hero->getSkeleton()->getScaleX() > 0; }

void face(C_UNIT* hero, bool right) {
    SkeletonNode* body = hero->getSkeleton();
    if (!body) return;
    // Takes the size without its sign, so repeated turns change the direction and never the scale:
    // -0.3 turned right becomes 0.3, and turned right again stays 0.3.
    const float s = std::abs(body->getScaleX());
    body->setScaleX(right ? s : -s);
}

// What the interaction of each townsperson says and shows.
struct Interaction {
    // A text key, passed through getTextData before it is shown.
    const char* caption;
    // The sprite frame put on the interaction icon.
    const char* icon;
};
// Indexed by the townsperson's number, 0 to 13. showInteraction reads a row only after
// interactionPopup has given a popup for that number, so a new case in that switch needs a filled
// row here, and a number above 13 needs a longer table.
const Interaction kInteractions[14] = {
    {"", ""}, {"", ""}, {"", ""}, {"TEXT_CARD", "03_town_card.png"}, {"TEXT_GACHA", "03_town_gift.png"},
    {"TEXT_SHOP", "03_town_shop.png"}, {"TEXT_ADVENTURE", "03_town_adventure.png"}, {"TEXT_QUEST", "03_town_quest.png"},
    {"TEXT_PET", "03_town_pet.png"}, {"TEXT_INVENTORY", "03_town_inventory.png"}, {"TEXT_CRAFT", "03_town_workshop.png"},
    {"TEXT_RUNE", "03_town_rune.png"}, {"TEXT_RAID", "03_town_raid.png"}, {"", ""}};
}  // namespace

// Builds a button on the control layer, which must therefore exist already. When the frame yields
// no button, a plain one takes its place, so the caller still gets something to position and
// attach a listener to.
C_Button* C_TOWN_FIELD::makeButton(const char* frame, const Vec2& at, const char* name) {
    C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    if (!b) b = C_Button::create();
    b->setPosition(at);
    b->setName(name);
    m_pControlLayer->addChild(b);
    return b;
}

// Builds the controls once. The position indexes are shared with resetJoystickPos and must stay in
// step with it: 1 attack, 2 jump, 3 dash, 4 to 7 the skill slots, 10 the interaction. Jump and
// dash act when the finger lifts; attack, parry, skills and interaction act on the press.
void C_TOWN_FIELD::setSkill() {
    C_DATA_MANAGER* dm = store();
    auto pos = [dm](int i) { return dm->getJoystickPosition(i); };
    m_pJumpBtn = makeButton("11_Battle_jump.png", pos(2), "jump_button");
    m_pJumpBtn->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) onJumpButton();
    });
    m_pDashEffect = SkeletonNode::createWithFiles("character/dash/dash.json", "character/dash/dash.atlas");
    m_pDashEffect->setTimeScale(1.5f);
    m_pDashEffect->setScale(0.25f);
    m_pDashEffect->setOpacity(150);
    m_pDashEffect->setVisible(false);
    // The effect lives in the character layer because onDashButton places it by the hero's sprite
    // position, which is in that layer's coordinates.
    m_pCharacterLayer->addChild(m_pDashEffect, INT_MAX);
    m_pDashBtn = makeButton("11_Battle_dash.png", pos(3), "dash_button");
    m_pDashBtn->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) onDashButton();
    });
    if (dm->getGameMode() == 2) {
        m_pParryBtn = makeButton("11_battle_parry.png", Vec2(m_pControlLayer->getContentSize().width - 210, 15), "parry_button");
        m_pParryBtn->setScale(0.5f);
        m_pParryBtn->setIsSound(false);
        m_pParryBtn->addTouchEventListener([this](Ref*, Phase t) {
            if (t == Phase::BEGAN) onParryButton();
        });
        dm->setIsSkillSlot_04_Unlock(0, true, false);
        dm->setIsSkillSlot_04_Unlock(1, true, false);
        C_JSON_MGR::init()->saveAndKeep();
        // update1 sees this flag on a later frame, applies the slot locks again and clears it. The
        // buttons and icons the locks act on are created further down.
        dm->setSkillSlotChange(true);
    }
    m_pInteractBtn = makeButton("11_battle_interaction.png", pos(10), "interaction_button");
    m_pInteractBtn->setScale(1.25f);
    m_pInteractBtn->setLocalZOrder(INT_MAX);
    // Stays hidden until showInteraction finds a townsperson with a popup to offer.
    m_pInteractBtn->setVisible(false);
    m_pInteractBtn->setIsSound(false);
    m_pInteractBtn->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::BEGAN) onInteractionButton();
    });
    m_pInteractIcon = Sprite::createWithSpriteFrameName("03_Lobby_chat.png");
    m_pInteractIcon->setScale(1.2f);
    const Size bs = m_pInteractBtn->getContentSize();
    // The icon is a child of the button, so it is centred in the button's own coordinates and
    // follows it when it moves. The caption and the effect sit on the control layer and have to be
    // moved separately.
    m_pInteractIcon->setPosition(bs.width / 2, bs.height / 2);
    m_pInteractBtn->addChild(m_pInteractIcon);
    m_pInteractCaption = Label::createWithTTF(dm->getTextData("TEXT_ADVENTURE"), dm->getFontList(), dm->getFontSize()[2]);
    m_pInteractCaption->setName("interaction_caption");
    m_pInteractCaption->setScaleX(dm->getFontScaleX()[2]);
    m_pInteractCaption->setPosition(pos(10).x, pos(10).y - 13);
    m_pInteractCaption->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pInteractCaption->setVisible(m_variant.captionStaysShown);
    m_pControlLayer->addChild(m_pInteractCaption, INT_MAX);
    m_pInteractEffect = SkeletonNode::createWithFiles("effect/button_interaction/button_interaction.json",
                                                      "effect/button_interaction/button_interaction.atlas");
    m_pInteractEffect->setPosition(pos(10));
    m_pInteractEffect->setTimeScale(1.0f);
    m_pInteractEffect->setScale(0.225f);
    m_pInteractEffect->setAnimation(0, "button_interaction", true);
    m_pInteractEffect->setVisible(false);
    m_pControlLayer->addChild(m_pInteractEffect, INT_MAX);
    m_pAttackBtn = makeButton("11_Battle_attack.png", pos(1), "attack_button");
    m_pAttackBtn->setIsSound(false);
    m_pAttackBtn->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::BEGAN) onAttackButton();
    });

    const int character = dm->getCharacterType();
    m_strSkillIcon = C_SKILL_SLOTS::iconFormat(character);
    // Must run before the loop below, since skillFrame builds its names from the icon format and
    // the picked skill ids.
    m_nSkillCount = C_SKILL_SLOTS::pick(character, m_nSkillId);
    for (int k = 0; k < 4; ++k) {
        const size_t i = static_cast<size_t>(k);
        const std::string frame = skillFrame(k);
        // The half-transparent icon is added before the button of the same slot, so it lies
        // beneath and remains visible when the button is hidden.
        m_pSkillIcon[i] = Sprite::createWithSpriteFrameName(frame);
        m_pSkillIcon[i]->setName(stringFormat("skill_icon_%d", k + 1));
        m_pSkillIcon[i]->setOpacity(150);
        m_pSkillIcon[i]->setPosition(pos(4 + k));
        m_pControlLayer->addChild(m_pSkillIcon[i]);
        m_pSkillBtn[i] = makeButton(frame.c_str(), pos(4 + k), stringFormat("skill_button_%d", k + 1).c_str());
        // The slot number is captured by value because the listener runs long after the loop has
        // ended.
        m_pSkillBtn[i]->addTouchEventListener([this, k](Ref*, Phase t) {
            if (t == Phase::BEGAN) onSkillButton(k);
        });
    }
    setSkillUnlockCheck();

    auto lockLabel = [this](const Vec2& at) {
        // The digits come from a character map with cells of 40 by 67 whose first cell is
        // character 32, the space. Text set on these labels can use only characters that the image
        // holds.
        Label* l = Label::createWithCharMap("ui/battle/font_number_03.png", 40, 67, 32);
        l->setScale(0.5f);
        l->setPosition(at);
        l->setVisible(false);
        // Turns off texture smoothing, so the scaled digits keep hard edges.
        if (Texture* t = l->getTexture()) t->setAliasTexParameters();
        m_pControlLayer->addChild(l, INT_MAX);
        return l;
    };
    for (int k = 0; k < 4; ++k) m_pSkillLabel[static_cast<size_t>(k)] = lockLabel(pos(4 + k));
    C_SKILL_SLOTS::readCoolTimes(slotView(), getHero());
    m_pJumpLabel = lockLabel(pos(2));
    m_pDashLabel = lockLabel(pos(3));
    m_fJumpLockTime = m_fDashLockTime = 1.0f;
    // Comes last because it hands the finished buttons, icons and labels to the slot helper
    // through slotView.
    resetSkill();
}

// ------------------------------------------------------------------------------------ skill slots

C_SKILL_SLOTS::View C_TOWN_FIELD::slotView() {
    // Bundles the slot state for the C_SKILL_SLOTS helpers. The values are matched by position, so
    // their order must follow that of View.
    return {m_nSkillId, m_nSkillCount, m_pSkillBtn, m_pSkillIcon, m_pSkillSweep, m_pSkillLabel, m_bSkillCooling, m_fSkillCool};
}

// Skill ids count from 0 and the icon frames from 1, so id 0 uses the frame numbered 1. The icon
// format must have been set by setSkill or resetSkill first.
std::string C_TOWN_FIELD::skillFrame(int slot) const {
    return stringFormat(m_strSkillIcon.c_str(), m_nSkillId[static_cast<size_t>(slot)] + 1);
}

// Picks the skills again and puts their pictures on the existing icons and buttons, without
// creating new ones. setSkill ends with it, and update1 calls it when the skill-change flag is
// raised.
void C_TOWN_FIELD::resetSkill() {
    const int character = store()->getCharacterType();
    m_strSkillIcon = C_SKILL_SLOTS::iconFormat(character);
    m_nSkillCount = C_SKILL_SLOTS::pick(character, m_nSkillId);
    for (int k = 0; k < 4; ++k) {
        const size_t i = static_cast<size_t>(k);
        const std::string frame = skillFrame(k);
        if (m_pSkillIcon[i]) m_pSkillIcon[i]->setSpriteFrame(frame);
        if (m_pSkillBtn[i]) m_pSkillBtn[i]->loadTextureNormal(frame, ui::TextureResType::PLIST);
    }
    C_SKILL_SLOTS::readyAll(slotView(), m_pControlLayer, getHero(), true);
    // Locks are applied after readyAll, so they have the last word on how a closed slot looks.
    setSkillUnlockCheck();
}

void C_TOWN_FIELD::setSkillUnlockCheck() {
    // The town only hides its closed buttons; the icon under them shows the empty or locked frame.
    C_SKILL_SLOTS::applyLocks(slotView(), store()->getCharacterType(), {false, 255});
}

// A skill needs the hero on the ground and not parrying. Both the town's skill buttons and the
// test buttons ask this; autoSkill goes straight to skillBtn and relies on the checks there.
bool C_TOWN_FIELD::heroPosedForSkill() const {
    C_UNIT* hero = getHero();
    return hero && !hero->getIsJump() && !hero->getIsJump2() && !hero->isParring() &&
           hero->getUnitState() != C_UNITSTATE::JUMP_ATTACK;
}

void C_TOWN_FIELD::onSkillButton(int slot) {
    if (!heroPosedForSkill()) return;
    // Ends the dash first, otherwise updateDash would go on moving the hero during the skill.
    endDash();
    skillBtn(slot);
}

// The common end of a button press and an automatic cast. It refuses a slot outside 0 to 3 and a
// hero who is dead, stopped, in a parry attack or already casting, and it does so before the
// cooldown starts, so a refused cast costs no waiting time.
void C_TOWN_FIELD::skillBtn(int slot) {
    C_UNIT* hero = getHero();
    if (!hero || slot < 0 || slot > 3) return;
    if (hero->isDie() || hero->getIsStop() || hero->isParringAttack() || hero->getIsSkillAttack()) return;
    // The callback leads back through progressOver to endCooling, which gets the slot view afresh
    // at that moment.
    C_SKILL_SLOTS::startCooling(slotView(), slot, m_pControlLayer, skillFrame(slot), 1.0f,
                                [this](int n, Node* sweep) { progressOver(n, sweep); });
    hero->setSkillAttack(m_pCharacterLayer, m_nSkillId[static_cast<size_t>(slot)], 1.0f, 0);
    store()->setQuest_Tutorial_Value(7, 1);
}

void C_TOWN_FIELD::progressOver(int n, Node* sweep) { C_SKILL_SLOTS::endCooling(slotView(), m_pControlLayer, n, sweep); }

void C_TOWN_FIELD::autoSkill(float dt) {
    // The random argument is 0, 1 or 2. A negative result means that no slot is cast this time.
    const int slot = C_AUTO_SKILL::pick(getHero(), m_nSkillId.data(), m_pSkillBtn.data(),
                                        m_fAutoSkillTimer, dt, crand() % 3);
    if (slot >= 0) skillBtn(slot);
    C_DATA_MANAGER* dm = store();
    // The flag works as a one-time signal: the hook runs once for each time it is raised, and
    // clearing it below keeps the next call from running the hook again.
    if (!dm->getIsBattle1()) return;
    if (m_hooks.battleFlag) m_hooks.battleFlag();
    dm->setIsBattle1(false);
}

// Writes the remaining lock times with one decimal, so 0.96 reads as 1.0. The text is refreshed
// even while a label is hidden; showing and hiding the jump and dash labels is left to the code
// that sets and clears their locks.
void C_TOWN_FIELD::refreshLabels() {
    C_SKILL_SLOTS::refreshLabels(slotView());
    if (m_pJumpLabel) m_pJumpLabel->setString(stringFormat("%.1f", m_fJumpLockTime));
    if (m_pDashLabel) m_pDashLabel->setString(stringFormat("%.1f", m_fDashLockTime));
}

// Lays invisible touch areas on the skill layer, measured from its right edge. They drive the same
// jump, dash and attack handlers as the town's buttons but pass false, so these presses don't
// count toward the tutorial quests.
void C_TOWN_FIELD::setSkillTest() {
    const float w = m_pSkillLayer->getContentSize().width;
    auto area = [this](const std::string& frame, const Vec2& at, bool sound) {
        C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
        if (!b) b = C_Button::create();
        b->setPosition(at);
        // Opacity 0 hides the button yet leaves it able to take touches, which setVisible(false)
        // would not.
        b->setOpacity(0);
        b->setIsSound(sound);
        m_pSkillLayer->addChild(b);
        return b;
    };
    area("11_Battle_jump.png", Vec2(w - 58, 95), true)->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) onJumpButton(false);
    });
    area("11_Battle_dash.png", Vec2(w - 37, 57), true)->addTouchEventListener([this](Ref*, Phase t) {
        if (t != Phase::ENDED) return;
        // Stops camera movement that is still running before the dash begins to move the camera
        // itself.
        m_camera.stopAll();
        onDashButton(false);
    });
    area("11_Battle_attack.png", Vec2(w - 90, 50), false)->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::BEGAN) onAttackButton(false);
    });
    const Vec2 at[4] = {{w - 138, 24}, {w - 144, 63}, {w - 121, 95}, {w - 179, 24}};
    for (int k = 0; k < 4; ++k) {
        C_Button* b = area(skillFrame(k), at[k], true);
        m_pTestSkillBtn[static_cast<size_t>(k)] = b;
        b->addTouchEventListener([this, k](Ref*, Phase t) {
            // Besides the pose check of the town's buttons, a stunned hero is refused here.
            if (t != Phase::BEGAN || !heroPosedForSkill() || getHero()->getIsStun()) return;
            endDash();
            skillTestBtn(k);
        });
    }
}

// Casts from a test area. Unlike skillBtn it checks the mana itself and starts no sweep; the
// waiting time is kept by a button laid over the area.
void C_TOWN_FIELD::skillTestBtn(int slot) {
    C_UNIT* hero = getHero();
    if (!hero || slot < 0 || slot > 3) return;
    const size_t i = static_cast<size_t>(slot);
    if (!hero->isEnoughMp(m_nSkillId[i]) || hero->isDie() || hero->getIsStop() || hero->isParringAttack()) return;
    m_bSkillCooling[i] = true;
    // An invisible button without a listener, added above the test area so that it catches the
    // touches meant for it. With a cooldown of 4 it stays for four seconds, then removes itself
    // and the area answers again.
    C_Button* blocker = C_Button::create(skillFrame(slot), "", "", ui::TextureResType::PLIST);
    if (!blocker) blocker = C_Button::create();
    blocker->setIsSound(false);
    if (m_pTestSkillBtn[i]) blocker->setPosition(m_pTestSkillBtn[i]->getPosition());
    blocker->setOpacity(0);
    m_pSkillLayer->addChild(blocker);
    blocker->runAction(Sequence::create(DelayTime::create(m_fSkillCool[i]), RemoveSelf::create(), nullptr));
    hero->setSkillAttack(m_pCharacterLayer, m_nSkillId[i], 1.0f, 0);
}

// Records which motion the stick has already given the hero, so updateJoystick starts idle or run
// only on a change. Setting all three to false makes its next pass apply the motion again, which
// is why jumps, dashes and attacks end that way.
void C_TOWN_FIELD::setMoveFlags(bool idle, bool left, bool right) {
    m_bIdleSet = idle;
    m_bRunLeft = left;
    m_bRunRight = right;
}

float C_TOWN_FIELD::scrollLeftEnd() const {
    // -m_camera.x() is where the window's left edge lies in the character layer. The smaller of
    // that and the left end of the last entered room is used: with sections 500 wide, three rooms
    // entered and the camera at -700, it is min(1000, 700) = 700.
    return std::min(C_LOBBY_TOWN_RULES::kSectionWidth * static_cast<float>(m_nRoomsEntered - 1), -m_camera.x());
}

// The left limit follows the rooms entered, while the right one below follows the rooms opened and
// whether a battle is on. Both are compared with the edges of the hero's bounding box.
float C_TOWN_FIELD::walkLeftEnd() const { return C_LOBBY_TOWN_RULES::boxLeftEnd(getHero(), m_nRoomsEntered); }

float C_TOWN_FIELD::walkRightEnd() const { return C_LOBBY_TOWN_RULES::boxRightEnd(getHero(), m_nRoomsOpened, m_bBattle); }

// ------------------------------------------------------------------------------------ per frame

void C_TOWN_FIELD::update1(float dt) {
    C_UNITMGR* units = C_UNITMGR::init();
    units->updateLobby(dt);
    // A town battle's monsters live in the battle list.
    if (m_bBattle) units->update1(dt);
    C_BULLETMGR::init()->update1(dt);
    C_GOODS_MGR::init()->update1(dt);

    C_DATA_MANAGER* dm = store();
    C_UNIT* hero = getHero();
    // The change flags in this method are requests raised elsewhere: each is handled on the frame
    // that sees it and then cleared, so the work isn't repeated.
    if (dm->getCostumeChanged()) {
        if (hero) hero->changeSkeleton();
        dm->setCostumeChanged(false);
    }
    // A change of hero re-centres the walkable town's camera; the hub's mode leaves the flag to
    // the hub's own tick, which rebuilds the hub's hero by it.
    if (m_variant.recentresCamera && dm->getIsChangeCharacterType()) {
        const int k = dm->getCharacterType();
        if (k == 0 || k == 1) setLayerPosition();
        // Cleared for other character types too, even though the camera moves only for types 0 and
        // 1.
        dm->setIsChangeCharacterType(false);
    }

    // Asked again on each frame, after the units have been updated, so the offer follows the
    // hero's present position.
    showInteraction(units->getInterationCollisionMonNpcLobby(hero));

    C_SKILL_SLOTS::holdSweeps(slotView(), m_pControlLayer->isVisible());
    C_SKILL_SLOTS::countDown(slotView(), dt, hero);
    if (hero && hero->getIsCard_Epic_CoolTimeReset()) {
        // Cleared before the slots are made ready, so one raise of the flag gives one reset.
        hero->setIsCard_Epic_CoolTimeReset(false);
        C_SKILL_SLOTS::readyAll(slotView(), m_pControlLayer, hero, false);
    }

    // The jump and dash locks.
    if (m_bDashLock) {
        m_fDashLockTime -= dt;
        if (m_fDashLockTime < 0) {
            m_bDashLock = false;
            m_pDashLabel->setVisible(false);
            // Refilled on release, so the label already holds the full second when the next dash
            // shows it.
            m_fDashLockTime = 1.0f;
        }
    }
    // Both jumps share one timer. The second jump refills it, so a jump at 0 followed by another
    // at 0.4 frees both at about 1.4 seconds.
    if (m_bJumpLock || m_bJump2Lock) {
        m_fJumpLockTime -= dt;
        if (m_fJumpLockTime < 0) {
            m_bJumpLock = m_bJump2Lock = false;
            m_pJumpLabel->setVisible(false);
            m_fJumpLockTime = 1.0f;
        }
    }
    // Runs after the countdowns, so the labels show this frame's values.
    refreshLabels();

    if (dm->getSkillChange()) {
        // The skills are reloaded before the hook runs, so its listener finds the new ids in
        // place.
        resetSkill();
        if (m_hooks.skillsChanged) m_hooks.skillsChanged();
        dm->setSkillChange(false);
    }
    if (dm->getSkillSlotChange()) {
        setSkillUnlockCheck();
        dm->setSkillSlotChange(false);
    }

    if (m_variant.recentresCamera) {
        // Every three seconds the camera is given a chance to recentre; onAttackButton refills the
        // timer, which holds the pan back during a fight.
        m_fRecentreTimer -= dt;
        if (m_fRecentreTimer <= 0) {
            setLayerPosition();
            m_fRecentreTimer = 3.0f;
        }
    }
    if (m_bBattle) m_camera.keepHeroInView(dt);
    if (dm->getPetChanged()) {
        setSpinePet();
        dm->setPetChanged(false);
    }
    if (dm->getJoystickPosChange()) {
        resetJoystickPos();
        dm->setJoystickPosChange(false);
    }
}

// Maps a townsperson to the number handed to openPopupOn, or to -1 when there is nothing to offer.
// The same answer decides whether the button is shown and what it opens, so the two can't
// disagree.
int C_TOWN_FIELD::interactionPopup(int npc) const {
    switch (npc) {
        case 3: return 141;
        case 4: return 143;
        case 5: return 25;
        case 6: return 125;
        case 7: return 39;
        case 8: return 5;
        case 9: return 139;
        case 10: return 79;
        case 11: return 145;
        case 12: return m_variant.raidFromNpc12 ? 29 : -1;
        default: return -1;
    }
}

// Remembers the townsperson for onInteractionButton. The highlight and arrow are first taken off
// all residents and then given to the offered one, so the mark moves along as the hero walks from
// one to the next.
void C_TOWN_FIELD::showInteraction(int npc) {
    m_nInteractNpc = npc;
    for (const C_UNIT_HANDLE& h : m_pNpcs) {
        C_UNIT* u = h.get();
        if (!u) continue;
        if (u->getSkeleton()) u->getSkeleton()->setShaderProgramName("color_nomal");
        if (u->getArrowSkeleton()) u->getArrowSkeleton()->setVisible(false);
    }
    // Also guards the table lookup below: numbers without a popup, negative ones included, return
    // before kInteractions is indexed.
    const bool offered = interactionPopup(npc) >= 0;
    m_pInteractBtn->setVisible(offered);
    m_pInteractIcon->setVisible(offered);
    m_pInteractEffect->setVisible(offered);
    m_pInteractCaption->setVisible(offered || m_variant.captionStaysShown);
    if (!offered) return;
    if (C_UNIT* u = getNpc(npc)) {
        if (u->getSkeleton()) u->getSkeleton()->setShaderProgramName("color_orange");
        if (u->getArrowSkeleton()) u->getArrowSkeleton()->setVisible(true);
    }
    const Interaction& it = kInteractions[npc];
    m_pInteractCaption->setString(store()->getTextData(it.caption));
    m_pInteractIcon->setSpriteFrame(it.icon);
}

void C_TOWN_FIELD::onInteractionButton() {
    // Checked again, because the number stored by showInteraction may stand for no offer.
    const int value = interactionPopup(m_nInteractNpc);
    if (value < 0) return;
    openPopupOn(value, store()->getMainSceneLayer());
}

// ------------------------------------------------------------------------------------ the stick

void C_TOWN_FIELD::updateJoystick(float dt) {
    C_DATA_MANAGER* dm = store();
    // Without a joystick the stick counts as centred. The direction is stored as 1 for left, 2 for
    // right and 0 for none, before the hero is checked, so it stays current even while he can't
    // move.
    const float dx = m_pJoystick ? m_pJoystick->getDirection().x : 0;
    if (dx < 0) {
        dm->setJoystickDirection(1);
        dm->setQuest_Tutorial_Value(0, 1);
    } else if (dx > 0) {
        dm->setJoystickDirection(2);
        dm->setQuest_Tutorial_Value(1, 1);
    } else {
        dm->setJoystickDirection(0);
    }
    C_UNIT* hero = getHero();
    if (!hero || !hero->getSprite() || hero->isDie() || hero->getIsStop()) return;
    // An attack holds the hero in place. Pushing the stick against his facing breaks it off,
    // except during the last attack of a series or a skill; the turn and the run then follow on a
    // later pass.
    if (hero->isAttackMotion() || hero->isParring() || hero->isJumpAttackMotion()) {
        const bool right = facesRight(hero);
        if (!hero->getIsLastAttack() && ((right && dx < 0) || (!right && dx > 0)) && !hero->getIsSkillAttack()) {
            hero->setIsAttackMotion(false);
            hero->setIsJumpAttackMotion(false);
            return;
        }
        // Forgets the earlier motion, so idle or run is started anew once the attack is over.
        setMoveFlags(false, false, false);
        return;
    }
    const float x = hero->getSprite()->getPositionX();
    const float W = m_winSize.width, speed = hero->getMoveSpeed();
    const float L = m_camera.x();
    const Rect box = hero->getSprite()->getBoundingBox();
    if (dx == 0) {
        // Without this check setIdle would be called again on each pass while the stick rests.
        if (m_bIdleSet) return;
        setMoveFlags(true, false, false);
        hero->setIdle();
        return;
    }
    if (dx < 0) {
        log("hero position x = %.1f", x);
        if (!m_bRunLeft) {
            setMoveFlags(false, true, false);
            // In the air or in a dash the hero turns but keeps his animation. updateCheckJumpEnd
            // clears the flags after landing, and the run starts then if the stick is still held.
            if (!hero->getIsJump() && !hero->getIsDash()) {
                hero->changeState(C_UNITSTATE::RUN);
                log("run_left");
            }
            face(hero, false);
        }
        // The window's left edge stops on the stretch's left end, as the hero does.
        const float stop = -walkLeftEnd();
        // The camera waits until the hero is more than half a window from the right end. The last
        // step is cut to fit: with the stop at -100, the camera at -103 and a step of 5, it moves
        // 3.
        if (x < walkRightEnd() - W / 2 && L < stop) m_camera.move(std::min(speed * dt, stop - L));
        if (box.getMinX() > walkLeftEnd()) hero->setRunX(m_camera.stepWithinSpan(hero, -speed * dt));
        return;
    }
    if (!m_bRunRight) {
        setMoveFlags(false, false, true);
        if (!hero->getIsJump() && !hero->getIsDash()) hero->changeState(C_UNITSTATE::RUN);
        face(hero, true);
    }
    // The window's right edge stops on the stretch's right end, as the hero does.
    if (x > scrollLeftEnd() + W / 2 && L > m_camera.minX()) {
        log("character layer x = %.1f", L);
        // The same cut on the other side: with the limit at -600 and the camera at -597, a step of
        // 5 becomes 3.
        m_camera.move(-std::min(speed * dt, L - m_camera.minX()));
    }
    if (box.getMaxX() < walkRightEnd()) hero->setRunX(m_camera.stepWithinSpan(hero, speed * dt));
}

// ------------------------------------------------------------------------------------ jump, dash, attack

void C_TOWN_FIELD::startCameraDip() {
    // The order must match the tag arrays, which are read with the same index.
    Node* layers[3] = {m_pParallax, m_pCharacterLayer, m_pFrontLayer};
    for (int i = 0; i < 3; ++i) {
        // A second jump may come while the first dip is running; stopping it keeps two dips from
        // acting on one layer.
        layers[i]->stopActionByTag(kCameraDipTags[i]);
        layers[i]->stopActionByTag(kCameraFallTags[i]);
        // The height is negative, so the layer sinks by 40 and is back at y 0 after 0.9 seconds.
        // The target keeps the layer's present X, so the dip adds no sideways movement.
        Action* dip = JumpTo::create(0.9f, Vec2(layers[i]->getPositionX(), 0), -40, 1);
        dip->setTag(kCameraDipTags[i]);
        layers[i]->runAction(dip);
    }
}

// The first press jumps and closes m_bJumpLock; a press while that is closed tries the second
// jump, which closes m_bJump2Lock. Further presses do nothing until update1 opens both.
void C_TOWN_FIELD::onJumpButton(bool countQuest) {
    C_UNIT* hero = getHero();
    if (!hero || hero->isDie() || hero->getIsStop() || m_bJump2Lock) return;
    C_DATA_MANAGER* dm = store();
    if (!m_bJumpLock) {
        if (countQuest) dm->setQuest_Tutorial_Value(2, 1);
        // A refused jump leaves before the dip, the schedules and the lock, so the button can be
        // pressed again at once.
        if (!hero->setJump()) return;
        startCameraDip();
        m_fJumpTimer = 1.0f;
        // A jump takes over from a running dash, whose update would otherwise keep pushing the
        // hero sideways.
        unschedule("updateDash");
        // An interval of 0 runs the callback on each frame; it unschedules itself when its work is
        // done.
        schedule("updateJump", [this](float dt) { updateJump(dt); }, 0);
        schedule("updateCheckJumpEnd", [this](float dt) { updateCheckJumpEnd(dt); }, 0);
        m_fJumpLockTime = 1.0f;
        m_pJumpLabel->setVisible(true);
        m_bJumpLock = true;
        hero->setIsAttackMotion(false);
        return;
    }
    if (!hero->setJump2()) return;
    if (countQuest) dm->setQuest_Tutorial_Value(2, 1);
    startCameraDip();
    m_fJump2Timer = 1.0f;
    unschedule("updateDash");
    schedule("updateJump2", [this](float dt) { updateJump2(dt); }, 0);
    schedule("updateCheckJumpEnd", [this](float dt) { updateCheckJumpEnd(dt); }, 0);
    m_fJumpLockTime = 1.0f;
    m_pJumpLabel->setVisible(true);
    m_bJump2Lock = true;
    hero->setIsAttackMotion(false);
}

// Waits one second, then clears the move flags and stops itself, so a stick held through the jump
// takes effect again.
void C_TOWN_FIELD::updateJump(float dt) {
    m_fJumpTimer -= dt;
    if (m_fJumpTimer > 0) return;
    setMoveFlags(false, false, false);
    m_fJumpTimer = 1.0f;
    unschedule("updateJump");
}

void C_TOWN_FIELD::updateJump2(float dt) {
    m_fJump2Timer -= dt;
    if (m_fJump2Timer > 0) return;
    setMoveFlags(false, false, false);
    m_fJump2Timer = 1.0f;
    unschedule("updateJump2");
}

// Does the same at the moment of landing, which may come before or after that second. A vanished
// hero ends the check as well.
void C_TOWN_FIELD::updateCheckJumpEnd(float) {
    C_UNIT* hero = getHero();
    if (hero && hero->getIsJump()) return;
    setMoveFlags(false, false, false);
    unschedule("updateCheckJumpEnd");
}

void C_TOWN_FIELD::onDashButton(bool countQuest) {
    C_UNIT* hero = getHero();
    if (!hero || m_bDashLock || hero->isDie() || hero->getIsStop()) return;
    if (countQuest) store()->setQuest_Tutorial_Value(3, 1);
    // As with the jump, a refused dash starts neither the movement nor the lock.
    if (!hero->setDash()) return;
    m_fDashTime = 0.3f;
    // The jump timers are dropped because they would clear the move flags in the middle of the
    // dash.
    unschedule("updateJump");
    unschedule("updateJump2");
    Node* layers[3] = {m_pParallax, m_pCharacterLayer, m_pFrontLayer};
    for (int i = 0; i < 3; ++i) layers[i]->stopActionByTag(kCameraDipTags[i]);
    schedule("updateDash", [this](float dt) { updateDash(dt); }, 0);
    m_pDashLabel->setVisible(true);
    m_bDashLock = true;
    hero->setIsAttackMotion(false);
    const Vec2 p = hero->getSprite()->getPosition();
    m_pDashEffect->setVisible(true);
    m_pDashEffect->setPosition(p.x, p.y - 30);
    // The effect is mirrored against the hero: a negative scale when he faces right.
    m_pDashEffect->setScaleX(facesRight(hero) ? -0.25f : 0.25f);
    m_pDashEffect->setAnimation(0, "dash", false);
}

void C_TOWN_FIELD::updateDash(float dt) {
    C_UNIT* hero = getHero();
    if (!hero || !hero->getSprite()) return;
    const float x = hero->getSprite()->getPositionX();
    // A dash covers 3.5 times the walking distance: at a speed of 100 and a frame of 0.02 seconds
    // the step is 7, about 105 over the whole 0.3 seconds.
    const float W = m_winSize.width, step = 3.5f * hero->getMoveSpeed() * dt;
    const float L = m_camera.x();
    const Rect box = hero->getSprite()->getBoundingBox();
    const bool right = facesRight(hero);
    // The dash's camera stops 40 short of the walk's.
    if (right) {
        if (x > scrollLeftEnd() + W / 2 && L > m_camera.minX() + 40) m_camera.move(-step);
        if (box.getMaxX() < walkRightEnd()) hero->setRunX(m_camera.stepWithinSpan(hero, step));
    } else {
        if (x < walkRightEnd() - W / 2 && L < -walkLeftEnd() - 40) m_camera.move(step);
        if (box.getMinX() > walkLeftEnd()) hero->setRunX(m_camera.stepWithinSpan(hero, -step));
    }
    // Leaves one shadow per frame at the hero's place. It fades in 0.2 seconds and removes itself,
    // so the trail stays short.
    Sprite* trail = Sprite::createWithSpriteFrameName("shadow.png");
    trail->setPosition(hero->getSprite()->getPosition());
    if (!right) trail->setScaleX(-1);
    m_pCharacterLayer->addChild(trail);
    trail->runAction(Sequence::create(FadeOut::create(0.2f), RemoveSelf::create(), nullptr));
    m_fDashTime -= dt;
    if (m_fDashTime > 0) return;
    setMoveFlags(false, false, false);
    m_fDashTime = 0.3f;
    unschedule("updateDash");
}

void C_TOWN_FIELD::endDash() {
    C_UNIT* hero = getHero();
    // Does nothing unless a dash is running, so attack and skill handlers can call it without
    // checking. A dash cut short here never reaches its own ending, hence the flags and the hero's
    // dash state are reset below.
    if (!isScheduled("updateDash")) return;
    unschedule("updateDash");
    setMoveFlags(false, false, false);
    if (hero) hero->setIsDash(false);
}

void C_TOWN_FIELD::onAttackButton(bool countQuest) {
    C_UNIT* hero = getHero();
    if (hero && !hero->isDie() && !hero->getIsStop()) {
        endDash();
        C_DATA_MANAGER* dm = store();
        // In the air the press becomes a jump attack, which counts for a different tutorial step
        // than the one on the ground.
        if (hero->getIsJump()) {
            hero->setJumpAttack();
            hero->setJumpAttackCount(1);
            if (countQuest) dm->setQuest_Tutorial_Value(6, 1);
        } else {
            hero->setAttack(nullptr);
            hero->setAttackCount(1);
            if (countQuest) dm->setQuest_Tutorial_Value(4, 1);
        }
    }
    // Stands outside the hero check, so a press postpones the recentring even when no attack
    // follows.
    if (countQuest) m_fRecentreTimer = 3.0f;
}

void C_TOWN_FIELD::onParryButton() {
    C_UNIT* hero = getHero();
    if (hero && !hero->isDie() && !hero->getIsStop()) hero->setCard(2, 9);
}

// ------------------------------------------------------------------------------------ camera and layout

void C_TOWN_FIELD::setLayerPosition() {
    C_UNIT* hero = getHero();
    if (!hero || !hero->getSprite()) return;
    const float x = hero->getSprite()->getPositionX(), W = m_winSize.width;
    const float L = m_camera.x();
    const bool right = facesRight(hero);
    constexpr float street = C_LOBBY_TOWN_RULES::kRecentreWidth;
    // Recentres toward the side the hero faces: he must be over half a window from the street's
    // end behind him, and the camera must still have room to move that way. To the left, the last
    // 40 are left alone.
    const bool recentre = right ? (x > W / 2 && L > -(street - W)) : (x < street - W / 2 && L < -40);
    if (!recentre) return;
    // x + L is the hero's place in the window. With a window 800 wide, x at 1000 and the camera at
    // -300, he stands at 700, so the camera pans by 400 - 700 = -300 and he ends up in the middle.
    m_camera.pan(W / 2 - (x + L), 0.5f);
}

// Moves the controls to the stored layout using the indexes of setSkill. Null checks allow it to
// run when some controls were never created.
void C_TOWN_FIELD::resetJoystickPos() {
    C_DATA_MANAGER* dm = store();
    auto pos = [dm](int i) { return dm->getJoystickPosition(i); };
    if (m_pJoystick) m_pJoystick->setPosition(pos(0));
    if (m_pAttackBtn) m_pAttackBtn->setPosition(pos(1));
    if (m_pJumpBtn) m_pJumpBtn->setPosition(pos(2));
    if (m_pDashBtn) m_pDashBtn->setPosition(pos(3));
    if (m_pJumpLabel) m_pJumpLabel->setPosition(pos(2));
    if (m_pDashLabel) m_pDashLabel->setPosition(pos(3));
    for (int k = 0; k < 4; ++k) {
        const size_t i = static_cast<size_t>(k);
        // The casts give the three pointers one common type, which the braced list needs in order
        // to be looped over.
        for (Node* n : {static_cast<Node*>(m_pSkillIcon[i]), static_cast<Node*>(m_pSkillBtn[i]), static_cast<Node*>(m_pSkillLabel[i])})
            if (n) n->setPosition(pos(4 + k));
    }
    if (m_pInteractBtn) m_pInteractBtn->setPosition(pos(10));
    // Keeps the caption 13 below the button's centre, the same offset as in setSkill.
    if (m_pInteractCaption) m_pInteractCaption->setPosition(pos(10).x, pos(10).y - 13);
    if (m_pInteractEffect) m_pInteractEffect->setPosition(pos(10));
}

void C_TOWN_FIELD::setJoysticAnimation() {
    // Waits half a second, slides the control layer to its origin in one second and only then
    // enables the stick, so it doesn't answer while the controls are still moving.
    m_pControlLayer->runAction(Sequence::create(DelayTime::create(0.5f),
                                                EaseInOut::create(MoveTo::create(1.0f, Vec2(0, 0)), 5),
                                                CallFunc::create([this] { setJoystickEnable(); }), nullptr));
}

void C_TOWN_FIELD::setJoystickEnable() {
    // The boss banner stops the hero; nothing else would let it go again (the stop keeps the
    // stick, the buttons and the clear test away from it).
    C_UNIT* hero = getHero();
    // A dead hero keeps his stop.
    if (hero && !hero->isDie()) hero->setIsStop(false);
    // Makes the first pass of the stick set idle or run afresh, whatever the hero was doing before
    // the stop.
    setMoveFlags(false, false, false);
    if (m_pJoystick) m_pJoystick->setIsToucheEnable(true);
}
