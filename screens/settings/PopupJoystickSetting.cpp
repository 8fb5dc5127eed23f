/*
 * Lets the player drag copies of the battle controls and hands their places to the data manager.
 * onInit builds one sprite per table row at its stored place; the touch handlers turn window
 * points into this node's space and pass them to the began, moved and ended steps, which share
 * m_bMove and m_pControl. Dragging changes only the sprites: saveLayout writes the places, and a
 * reset saves at once. The back key lock taken in onInit is given back in exitEditor.
 */
#include "screens/settings/PopupJoystickSetting.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
// One row per control; the row's index is also the number under which the data manager keeps that
// control's place.
struct Control {
    const char* frame;
    const char* caption;  // "" none; a key starts with "TEXT_"
    float scale;
};
// Order matters: onInit gives row 0 the arrow-key overlay and centres the text of row 8, and
// stored places are looked up by the same index.
const Control kControlList[PopupJoystickSetting::kControls] = {
    {"11_Battle_joystick_circle.png", "", 1},   {"11_Battle_attack.png", "", 1},
    {"11_Battle_jump.png", "", 1},              {"11_Battle_dash.png", "", 1},
    {"11_battle_interaction.png", "1", 1},      {"11_battle_interaction.png", "2", 1},
    {"11_battle_interaction.png", "3", 1},      {"11_battle_interaction.png", "4", 1},
    {"11_battle_interaction.png", "TEXT_AUTO_PLAY1", 1}, {"11_battle_interaction.png", "TEXT_AUTO_PLAY2", 1},
    {"11_battle_interaction.png", "TEXT_INTERACTION", 1.25f}};
}  // namespace

eng::Vec2 PopupJoystickSetting::standardPosition(int i, float width) {
    return C_DATA_MANAGER::standardJoystickPosition(i, width);
}

// Clamping finds the box point nearest to p, then the squared distance is compared with the
// squared radius. With a corner at (50, 50), p = (50.6, 50.6) gives 0.36 + 0.36 = 0.72 and meets
// the box, while (51, 51) gives 2 and does not.
bool PopupJoystickSetting::touches(const eng::Rect& box, const eng::Vec2& p) {
    const float cx = std::clamp(p.x, box.getMinX(), box.getMaxX());
    const float cy = std::clamp(p.y, box.getMinY(), box.getMaxY());
    const float dx = p.x - cx, dy = p.y - cy;
    return dx * dx + dy * dy <= 1.0f;
}

PopupJoystickSetting* PopupJoystickSetting::create() { return eng::createWithInit<PopupJoystickSetting>(); }

bool PopupJoystickSetting::onInit() {
    setName("PopupJoystickSetting");
    const eng::Size w = winSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 150), w.width, w.height), INT_MIN + 1);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setBackKeyLock(true);
    m_bMove.fill(false);
    for (int i = 0; i < kControls; ++i) {
        const Control& c = kControlList[i];
        eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(c.frame);
        // A missing image leaves this slot of m_pControl null, which is why the drag, save and
        // reset loops test each pointer.
        if (!s) continue;
        s->setName(eng::stringFormat("control_%d", i));
        s->setScale(c.scale);
        const eng::Size cs = s->getContentSize();
        if (i == 0) addSprite(s, "11_Battle_joystick_arrowkey.png", {cs.width / 2, cs.height / 2});
        if (*c.caption) {
            // A search that may only match at position 0 is a prefix test: "TEXT_INTERACTION" is
            // looked up as a key, while "1" is shown as written.
            const bool keyed = std::string(c.caption).rfind("TEXT_", 0) == 0;
            eng::Label* l = addLabel(s, keyed ? text(c.caption) : c.caption, keyed ? 1 : 2, {cs.width / 2, cs.height / 2});
            if (i == 8) l->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        }
        s->setPosition(dm->getJoystickPosition(i));
        addChild(s, 1);
        m_pControl[i] = s;
    }
    if (C_Button* x = addButton(this, "12_map_exit.png", {w.width - 20, w.height - 15}, [this] { exitEditor(); }, -1, 2))
        x->setName("close_button");
    m_pSave = addButton(this, "box_select_orange_L.png", {w.width / 2 - 40, w.height / 2}, [this] { saveLayout(); }, -1, 2);
    if (m_pSave) {
        m_pSave->setName("save_button");
        addCaption(m_pSave, text("TEXT_JOYSTICK_SETTING_SAVE"), 2);
    }
    m_pReset = addButton(this, "box_select_red_L.png", {w.width / 2 + 40, w.height / 2}, [this] { resetLayout(); }, -1, 2);
    if (m_pReset) {
        m_pReset->setName("reset_button");
        addCaption(m_pReset, text("TEXT_JOYSTICK_RESET"), 2);
    }
    return true;
}

// The lowest index wins where boxes overlap, and that control jumps to the touch point. A touch
// that meets no box leaves m_nSelected as it was, so the flag goes to the control chosen before,
// or to control 0 at first.
void PopupJoystickSetting::touchBeganAt(const eng::Vec2& p) {
    for (int i = 0; i < kControls; ++i) {
        if (!m_pControl[i] || !touches(m_pControl[i]->getBoundingBox(), p)) continue;
        m_pControl[i]->setPosition(p);
        m_nSelected = i;
        break;
    }
    for (int i = 0; i < kControls; ++i) m_bMove[i] = i == m_nSelected;
}

// The flagged control moves only while the point still meets its box at its present place. Each
// small step brings the box along; a jump beyond it leaves the control behind until the finger
// meets the box again.
void PopupJoystickSetting::follow(const eng::Vec2& p) {
    for (int i = 0; i < kControls; ++i)
        if (m_bMove[i] && m_pControl[i] && touches(m_pControl[i]->getBoundingBox(), p)) m_pControl[i]->setPosition(p);
}

void PopupJoystickSetting::touchMovedAt(const eng::Vec2& p) { follow(p); }

void PopupJoystickSetting::touchEndedAt(const eng::Vec2& p) {
    // The last point has to be applied before the flags are cleared, since follow moves flagged
    // controls only.
    follow(p);
    m_bMove.fill(false);
}

bool PopupJoystickSetting::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (touch) touchBeganAt(convertToNodeSpace(touch->getLocation()));
    return true;
}

void PopupJoystickSetting::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (touch) touchMovedAt(convertToNodeSpace(touch->getLocation()));
}

void PopupJoystickSetting::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (touch) touchEndedAt(convertToNodeSpace(touch->getLocation()));
}

// Controls without a sprite keep the place the data manager already has. The changed flag is
// raised last, after all places are set and saved.
void PopupJoystickSetting::saveLayout() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    for (int i = 0; i < kControls; ++i)
        if (m_pControl[i]) dm->setJoystickPosition(i, m_pControl[i]->getPosition());
    dm->saveJoystickPosition();
    dm->setJoystickPosChange(true);
}

// Works from the current window width and saves at once, so the former layout can't be had back by
// leaving the editor.
void PopupJoystickSetting::resetLayout() {
    const float width = winSize().width;
    for (int i = 0; i < kControls; ++i)
        if (m_pControl[i]) m_pControl[i]->setPosition(standardPosition(i, width));
    saveLayout();
}

// Writes no positions, so drags since the last save are dropped. After closeSelf only the local
// pointer is used, not this object.
void PopupJoystickSetting::exitEditor() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The editor closes itself, whatever else the popup stack holds.
    closeSelf();
    dm->setBackKeyLock(false);
    dm->setJoystickPosChange(true);
}
