/*
 * Runs the skill buttons of a battle: which skills fill the slots, which slots stay closed, and
 * the cooling after a cast. The functions keep no state and work on the caller's `View`, whose
 * times, flags and timers they write through although it is passed as const. A cooling has two
 * halves that end separately: `countDown` handles the seconds, flag and label, while `endCooling`
 * handles the sweep and the button's opacity.
 */
#include "scenes/battle/C_SKILL_SLOTS.h"

#include "battle/units/C_UNIT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_SKILL_SWEEP.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

using namespace eng;

namespace {
// The icon always takes the closed frame; the hidden button takes it only when the style asks, for
// scenes that may show that button again.
void closeSlot(const C_SKILL_SLOTS::View& v, size_t k, const char* frame, const C_SKILL_SLOTS::Style& style,
               uint8_t opacity) {
    if (C_Button* b = v.buttons[k]) {
        b->setVisible(false);
        b->setTouchEnabled(false);
        if (style.dressHiddenButton) {
            b->loadTextureNormal(frame, ui::TextureResType::PLIST);
            b->setOpacity(opacity);
        }
    }
    if (v.icons[k]) v.icons[k]->setSpriteFrame(frame);
}
}  // namespace

// The result is a format for the skill's number. Any other character gets an empty string, so
// check for that before formatting.
std::string C_SKILL_SLOTS::iconFormat(int character) {
    if (character == 0) return "04_character_skill_%02d.png";
    if (character == 1) return "04_character_archer_skill_%02d.png";
    return "";
}

// Fills the slots in rising skill order and stops when they are full. Chosen skills 1 and 4 give
// ids starting 1, 4, 0 and a result of 2. Since 0 is also a real skill's id, only the returned
// count tells which entries are filled.
int C_SKILL_SLOTS::pick(int character, std::array<int, kSlots>& ids) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    ids.fill(0);
    int count = 0;
    const int preset = dm->getSkillQuickSet(character);
    for (int s = 0; s < kSkillKinds && count < kSlots; ++s)
        if (dm->getSkillSelectBtn(character, s, preset)) ids[static_cast<size_t>(count++)] = s;
    return count;
}

void C_SKILL_SLOTS::applyLocks(const View& v, int character, const Style& style) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm->getIsSkillSlot_04_Unlock(character)) {
        // A slot opened since the last look loses its level sign.
        if (Sprite* icon = v.icons[3])
            if (Node* lv = icon->getChildByName("locked_level")) lv->removeFromParent();
        for (int k = v.count; k < kSlots; ++k) closeSlot(v, static_cast<size_t>(k), kEmptyFrame, style, 150);
        return;
    }
    // While locked, the fourth slot is closed even if `count` reaches it, and the loop below ends
    // before it so that the locked frame is not replaced by the empty one.
    closeSlot(v, 3, kLockedFrame, style, style.lockedButtonOpacity);
    // The name check keeps repeated calls from stacking a second sign on the icon.
    if (Sprite* icon = v.icons[3]; icon && !icon->getChildByName("locked_level")) {
        Label* lv = Label::createWithTTF("Lv.20", dm->getFontList(), dm->getFontSize()[2]);
        lv->setName("locked_level");
        lv->setScaleX(dm->getFontScaleX()[2]);
        const Size s = icon->getContentSize();
        lv->setPosition(s.width / 2, s.height / 2 - 7);
        lv->enableOutline(Color4B(0, 0, 0, 255), 1);
        lv->setOpacity(150);
        icon->addChild(lv);
    }
    for (int k = v.count; k < 3; ++k) closeSlot(v, static_cast<size_t>(k), kEmptyFrame, style, 150);
}

// `slot` counts from 0 and is not checked, while the sweep and `done` get n counting from 1.
// `times[slot]` must already hold the full cool time, because it sets the sweep's length.
void C_SKILL_SLOTS::startCooling(const View& v, int slot, Node* layer, const std::string& frame, float scale,
                                 std::function<void(int, Node*)> done) {
    const size_t i = static_cast<size_t>(slot);
    v.cooling[i] = true;
    if (v.labels[i]) v.labels[i]->setVisible(true);
    C_Button* button = v.buttons[i];
    // Without a button there is no sweep, but the flag is already set, so `countDown` still runs
    // the slot's time.
    if (!button) return;
    button->setOpacity(kCoolingOpacity);
    const int n = slot + 1;
    v.timers[i] = C_SKILL_SWEEP::start(layer, frame, button->getPosition(), scale, n, v.times[i],
                                       [done, n](Node* sweep) {
                                           if (done) done(n, sweep);
                                       });
}

void C_SKILL_SLOTS::endCooling(const View& v, Node* layer, int n, Node* sweep) {
    C_SKILL_SWEEP::end(layer, n, sweep);
    if (n < 1 || n > kSlots) return;
    const size_t i = static_cast<size_t>(n - 1);
    if (v.buttons[i]) v.buttons[i]->setOpacity(255);
    // The sweep has ended, so the pointer is cleared to keep `holdSweeps` from touching a removed
    // node.
    v.timers[i] = nullptr;
}

void C_SKILL_SLOTS::countDown(const View& v, float dt, C_UNIT* hero) {
    for (size_t i = 0; i < kSlots; ++i) {
        if (!v.cooling[i]) continue;
        v.times[i] -= dt;
        // Exactly 0 still counts as cooling. With 0.05 left and a tick of 0.1 the time falls to
        // -0.05, the slot becomes ready and the full cool time is loaded for the next cast; the
        // overshoot is dropped.
        if (v.times[i] >= 0) continue;
        if (v.labels[i]) v.labels[i]->setVisible(false);
        v.cooling[i] = false;
        if (hero) v.times[i] = hero->getCoolTime(v.ids[i]);
    }
}

// With `reopen` every existing button is shown and touchable, also those `applyLocks` had closed,
// so it has to run again afterwards if they are to stay closed.
void C_SKILL_SLOTS::readyAll(const View& v, Node* layer, C_UNIT* hero, bool reopen) {
    for (int k = 0; k < kSlots; ++k) {
        const size_t i = static_cast<size_t>(k);
        // The two tags are built differently, the blocker's by multiplying and the radial's by
        // adding, and have to match the ones the sweep gives its nodes.
        layer->removeChildByTag(C_SKILL_SWEEP::kBlockerTag * (k + 1));
        layer->removeChildByTag(C_SKILL_SWEEP::kRadialTag + k + 1);
        v.timers[i] = nullptr;
        if (v.labels[i]) v.labels[i]->setVisible(false);
        v.cooling[i] = false;
        if (hero) v.times[i] = hero->getCoolTime(v.ids[i]);
        C_Button* b = v.buttons[i];
        if (!b) continue;
        b->setOpacity(255);
        if (!reopen) continue;
        b->setTouchEnabled(true);
        b->setVisible(true);
    }
}

// Unfilled slots hold id 0 after `pick` and so read skill 0's time.
void C_SKILL_SLOTS::readCoolTimes(const View& v, C_UNIT* hero) {
    for (size_t i = 0; i < kSlots; ++i) v.times[i] = hero ? hero->getCoolTime(v.ids[i]) : 0;
}

// Holds the drawn sweeps alone. The caller must also stop calling `countDown`, or the seconds
// would run on ahead of the picture.
void C_SKILL_SLOTS::holdSweeps(const View& v, bool running) {
    for (ProgressTimer* t : v.timers) {
        if (!t) continue;
        if (running) t->resume();
        else t->pause();
    }
}

// Writes hidden labels too, so a label shown by `startCooling` needs no text of its own there.
void C_SKILL_SLOTS::refreshLabels(const View& v) {
    for (size_t i = 0; i < kSlots; ++i)
        if (v.labels[i]) v.labels[i]->setString(stringFormat("%.1f", v.times[i]));
}
