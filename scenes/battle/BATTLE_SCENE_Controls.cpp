// The endless stage's own controls under the top bar: the map's title and the stage number, the
// game-speed button and the burn-in and battery toggles, and its pause button.
#include "battle/units/C_BATTLE_CLOCK.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_BAR_TEXT.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

using namespace eng;

namespace {
using Phase = ui::TouchEventType;

// A saving toggle: the button at 0.35 with its block sprite, shown while the option is off.
C_Button* toggle(const char* frame, const char* name, Sprite** block, bool on) {
    // A frame that yields no button falls back to a bare one, so the caller can place it and add
    // its touch listener without a null test.
    C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    if (!b) b = C_Button::create();
    b->setName(name);
    b->setScale(0.35f);
    Sprite* s = Sprite::createWithSpriteFrameName("option_block.png");
    if (!s) s = Sprite::create();
    s->setName(std::string(name) + "_block");
    // Child positions count in the button's own unscaled space, so half its content size centres
    // the block, and the 0.35 scale shrinks both together.
    s->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
    s->setVisible(!on);
    b->addChild(s);
    *block = s;
    return b;
}
}  // namespace

// Types 21..40 fall into groups of five by integer division: 21..25 give 21, 36..40 give 24, and
// 33 gives 21 + 12 / 5 = 23. Other types pass through unchanged.
int BATTLE_SCENE::mapTitleNumber(int mapType) {
    if (mapType >= 21 && mapType <= 40) return 21 + (mapType - 21) / 5;
    return mapType;
}

float BATTLE_SCENE::shownSpeedFor(float stored) {
    if (stored == 1.25f) return 1.5f;
    if (stored == 1.5f) return 2.0f;
    if (stored == 2.0f) return 3.0f;
    return 1.0f;
}

BATTLE_SCENE::Speed BATTLE_SCENE::nextSpeed(float stored, bool vip) {
    if (stored == 1.0f) return {1.25f, 1.5f};
    if (stored == 1.25f) return vip ? Speed{2.0f, 3.0f} : Speed{1.5f, 2.0f};
    return {1.0f, 1.0f};
}

void BATTLE_SCENE::setTopTitle() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const float lw = m_pUiLayer->getContentSize().width, lh = m_pUiLayer->getContentSize().height;
    Label* title =
        C_BAR_TEXT::outlined(dm->getTextData(stringFormat("TEXT_INFINITY_STAGE_%d", mapTitleNumber(dm->getInfinityMapType()))), 2);
    title->setName("map_title_label");
    title->setPosition(lw / 2, lh - 65);
    m_pUiLayer->addChild(title);
    Label* stage = C_BAR_TEXT::outlined(stringFormat("STAGE %d", dm->getStageInfinityNum()), 4);
    stage->setName("stage_label");
    stage->setPosition(lw / 2, lh - 77);
    m_pUiLayer->addChild(stage);
    // This assignment replaces the whole list, so it has to come before the loop at the end that
    // appends the three buttons.
    m_fieldCaptions = {title, stage};

    m_pSpeedButton = C_Button::create("popup_speed.png", "", "", ui::TextureResType::PLIST);
    if (!m_pSpeedButton) m_pSpeedButton = C_Button::create();
    m_pSpeedButton->setName("speed_button");
    m_pSpeedButton->setScale(1.25f);
    // setBtnEffect puts the speed marker at the same offsets from the corner, 23 and 66; move both
    // together.
    m_pSpeedButton->setPosition(Vec2(lw - 23, lh - 66));
    m_pUiLayer->addChild(m_pSpeedButton);
    m_pSpeedButton->addTouchEventListener([this](Ref*, Phase t) {
        // Acts on the release over the button alone; the other touch phases are ignored.
        if (t == Phase::ENDED) onSpeedButton();
    });
    // A stored speed the button never sets shows X1.0 and keeps playing at its own scale.
    m_fShownSpeed = shownSpeedFor(dm->getGameSpeed());
    m_pSpeedLabel = C_BAR_TEXT::outlined(stringFormat("X%.1f", static_cast<double>(m_fShownSpeed)), 1);
    m_pSpeedLabel->setName("speed_label");
    const Size sb = m_pSpeedButton->getContentSize();
    m_pSpeedLabel->setPosition(sb.width / 2, sb.height / 2);
    m_pSpeedButton->addChild(m_pSpeedLabel);
    // X3.0 belongs to the VIP potion: the stored speed follows whether it runs.
    const bool vip = dm->getIsVip();
    // Runs after the label is made, since applySpeed skips a null label and the old number would
    // stay on show. With the potion a stored 1.5 becomes 2.0 and shows X3.0; without it 2.0 falls
    // back to 1.5 and shows X2.0. Other stored speeds stay as they are.
    if (vip && dm->getGameSpeed() == 1.5f) applySpeed(2.0f, 3.0f);
    if (!vip && dm->getGameSpeed() == 2.0f) applySpeed(1.5f, 2.0f);

    // toggle also hands the block sprite back through the pointer, and onBurnInButton needs it
    // later to show the new state.
    m_pBurnInButton = toggle("option_burn.png", "burn_in_button", &m_pBurnInBlock, dm->getIsBurnInSaving());
    m_pBurnInButton->setPosition(Vec2(lw - 70, lh - 66));
    m_pUiLayer->addChild(m_pBurnInButton);
    m_pBurnInButton->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) onBurnInButton();
    });
    m_pBatteryButton = toggle("option_power.png", "battery_button", &m_pBatteryBlock, dm->getIsBatterySaving());
    m_pBatteryButton->setPosition(Vec2(lw - 50, lh - 66));
    m_pUiLayer->addChild(m_pBatteryButton);
    m_pBatteryButton->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) onBatteryButton();
    });
    // The switches stand on the fighters' field beside the title lines.
    for (Node* n : {static_cast<Node*>(m_pSpeedButton), static_cast<Node*>(m_pBurnInButton),
                    static_cast<Node*>(m_pBatteryButton)})
        m_fieldCaptions.push_back(n);
}

// The store, the shown number and the battle clock change together here, so a new speed should go
// through this method. The clock's normal speed is set before it is restored, so that the restore
// works with the new value.
void BATTLE_SCENE::applySpeed(float stored, float shown) {
    C_DATA_MANAGER::init()->setGameSpeed(stored);
    m_fShownSpeed = shown;
    if (m_pSpeedLabel) m_pSpeedLabel->setString(stringFormat("X%.1f", static_cast<double>(shown)));
    C_BATTLE_CLOCK::setNormalSpeed(stored);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    // The boost clock ticks every `stored` scaled seconds, so once a real second; before the
    // start it is not running yet and the start schedules it at this speed.
    if (!m_bStarted) return;
    // The old interval has to go first. At a stored 1.25 the clock then ticks every 1.25 scaled
    // seconds, which is 1.25 / 1.25 = 1 real second.
    unschedule(&C_AUTO_BATTLE_SCENE::update3);
    schedule(&C_AUTO_BATTLE_SCENE::update3, stored);
}

// The notice reads m_fShownSpeed after applySpeed has changed it, so it names the new speed: from
// a stored 1.25 without the potion, 1.5 is stored and 2.0 goes into the text.
void BATTLE_SCENE::onSpeedButton() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const Speed next = nextSpeed(dm->getGameSpeed(), dm->getIsVip());
    applySpeed(next.stored, next.shown);
    const Size w = Director::getInstance()->getWinSize();
    dm->setSimplePopup(this, Vec2(w.width / 2, w.height / 2), 200, 40,
                       C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_137"), {static_cast<double>(m_fShownSpeed)}), 1.0f,
                       9, 0);
    hideMarker(m_pSpeedMarker);
}

// The option is flipped in the store first, and the block, the overlay and the notice all follow
// the new value.
void BATTLE_SCENE::onBurnInButton() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool on = !dm->getIsBurnInSaving();
    dm->setIsBurnInSaving(on);
    m_pBurnInBlock->setVisible(!on);
    Node* ui = dm->getUILayer();
    // Only switching on opens the overlay. If no popup can be made, the option still stays on and
    // the notice still appears.
    if (on) {
        if (Custom_Pop* overlay = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_BURN_IN)) {
            overlay->showPopup(ui);
            m_pBurnInPopup = overlay;
        }
    }
    const Size s = getContentSize();
    dm->setSimplePopup(ui, Vec2(s.width / 2, s.height / 2), 200, 40, dm->getTextData(on ? "TEXT_MAIN_256" : "TEXT_MAIN_247"),
                       3.0f, 8, 0.5f);
}

// Unlike the burn-in toggle this opens no overlay: it stores the flipped option, shows the block
// when that is off, and picks the matching notice.
void BATTLE_SCENE::onBatteryButton() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool on = !dm->getIsBatterySaving();
    dm->setIsBatterySaving(on);
    m_pBatteryBlock->setVisible(!on);
    const Size s = getContentSize();
    dm->setSimplePopup(dm->getUILayer(), Vec2(s.width / 2, s.height / 2), 200, 40,
                       dm->getTextData(on ? "TEXT_MAIN_257" : "TEXT_MAIN_258"), 3.0f, 8, 0.5f);
}

Custom_Pop* BATTLE_SCENE::getBurnInPopup() const { return m_pBurnInPopup.get(); }

// A press while paused opens no second popup, but the tutorial marker goes either way; hideMarker
// accepts the null of a run without markers.
void BATTLE_SCENE::onPauseButton() {
    if (!m_bPause) setPausePopup();
    hideMarker(m_pPauseMarker);
}
