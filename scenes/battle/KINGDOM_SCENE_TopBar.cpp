// The kingdom battle's part of the top bar: the stage title and number, the game-speed ladder
// (fitted to the VIP boost), the auto-restart box and the pause button's popup.
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_BAR_TEXT.h"
#include "scenes/battle/C_STAGE_POPUP_TEXT.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupOk.h"

using namespace eng;
using C_SCREEN_PARTS::frameButton;

namespace {
using Phase = ui::TouchEventType;

const char* checkboxFrame(bool on) { return on ? "00_checkbox02.png" : "00_checkbox01.png"; }
}  // namespace

// Comparing floats with == works here because 1.25, 1.5 and 2.0 have exact binary forms and the
// ladder stores just these values. Any other speed is shown as 1.0.
float KINGDOM_SCENE::shownSpeed(float speed) {
    if (speed == 1.25f) return 1.5f;
    if (speed == 1.5f) return 2.0f;
    if (speed == 2.0f) return 3.0f;
    return 1.0f;
}

// Centred on the layer's own size; the scene's energy and last-stage notices go through here.
void KINGDOM_SCENE::say(const std::string& text, float hold) {
    const Size s = getContentSize();
    C_DATA_MANAGER::init()->setSimplePopup(this, Vec2(s.width / 2, s.height / 2), 200, 40, text, hold, 8, 0);
}

void KINGDOM_SCENE::refreshSpeedLabel() {
    if (m_pSpeedLabel) m_pSpeedLabel->setString(stringFormat("X%.1f", static_cast<double>(m_fSpeedShown)));
}

// Adds the kingdom's parts to the UI layer, so setBG() must have run. On the way it also corrects
// a stored speed that no longer fits the VIP boost, which may have begun or ended since the last
// battle.
void KINGDOM_SCENE::setTopTitle() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const float lw = m_pUiLayer->getContentSize().width, lh = m_pUiLayer->getContentSize().height;
    // The map number is part of the text key: map 3 reads "TEXT_KINGDOM_STAGE_3".
    Label* title = C_BAR_TEXT::outlined(dm->getTextData(stringFormat("TEXT_KINGDOM_STAGE_%d", dm->getKingdomMapType())), 2);
    title->setName("stage_title_label");
    title->setPosition(lw / 2, lh - 65);
    m_pUiLayer->addChild(title);
    // The number is padded to two places, so stage 7 has an extra space and keeps the width of
    // stage 17.
    Label* number = C_BAR_TEXT::outlined(stringFormat("- %2d -", dm->getSelectKnigdomStageNum()), 4);
    number->setName("stage_number_label");
    number->setPosition(lw / 2, lh - 77);
    m_pUiLayer->addChild(number);

    m_pSpeedButton = frameButton("popup_speed.png");
    m_pSpeedButton->setName("speed_button");
    m_pSpeedButton->setScale(1.25f);
    m_pSpeedButton->setPosition(Vec2(lw - 23, lh - 66));
    m_pSpeedButton->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) onSpeedButton();
    });
    m_pUiLayer->addChild(m_pSpeedButton);
    m_fSpeedShown = shownSpeed(dm->getGameSpeed());
    m_pSpeedLabel = C_BAR_TEXT::outlined("", 1);
    m_pSpeedLabel->setName("speed_label");
    const Size bs = m_pSpeedButton->getContentSize();
    m_pSpeedLabel->setPosition(bs.width / 2, bs.height / 2);
    // As a child of the button the label takes on its position and its scale of 1.25.
    m_pSpeedButton->addChild(m_pSpeedLabel);
    // The VIP boost owns the fastest step: a stored 1.5 with the boost runs at 2.0, a stored 2.0
    // without it drops back to 1.5.
    const float speed = dm->getGameSpeed();
    float fitted = speed;
    if (dm->getIsVip() && speed == 1.5f) fitted = 2.0f;
    if (!dm->getIsVip() && speed == 2.0f) fitted = 1.5f;
    // A changed speed has to reach four places: the store, the shown number, the clock and the
    // interval of update3(), which equals the game speed. With the boost running, a stored 1.5
    // becomes 2.0 and the label goes from X2.0 to X3.0.
    if (fitted != speed) {
        dm->setGameSpeed(fitted);
        m_fSpeedShown = shownSpeed(fitted);
        applySpeed(fitted);
        unschedule(&C_AUTO_BATTLE_SCENE::update3);
        schedule(&C_AUTO_BATTLE_SCENE::update3, fitted);
    }
    refreshSpeedLabel();

    Label* caption = C_BAR_TEXT::outlined(dm->getTextData("TEXT_INFINITY_STAGE_55"), 2);
    caption->setName("auto_restart_caption");
    caption->setAnchorPoint(Vec2(0, 0.5f));
    caption->setAlignment(TextHAlignment::LEFT);
    caption->setTextColor(Color4B(166, 161, 139, 255));
    caption->setPosition(lw - 80, lh - 66);
    m_pUiLayer->addChild(caption);
    // The box opens with the stored choice, so it carries over from one battle to the next.
    m_pAutoRestartBox = frameButton(checkboxFrame(dm->getIsAutoRestart_Kingdom()));
    m_pAutoRestartBox->setName("auto_restart_box");
    m_pAutoRestartBox->setScale(0.85f);
    m_pAutoRestartBox->setPosition(Vec2(lw - 90, lh - 66));
    m_pAutoRestartBox->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) onAutoRestartBox();
    });
    m_pUiLayer->addChild(m_pAutoRestartBox);
    // The caption runs to the speed button: a longer word keeps a point short of it.
    C_SCREEN_PARTS::fitWidth(caption, m_pSpeedButton->getBoundingBox().getMinX() - caption->getPositionX() - 1,
                             caption->getScaleX());
    // The title lines and the switches stand on the fighters' field.
    m_fieldCaptions = {title, number, m_pSpeedButton, caption, m_pAutoRestartBox};
}

// One press is one step up, and the top step returns to the start. Without the boost the stored
// speed goes 1.0, 1.25, 1.5 and back, shown as X1.0, X1.5, X2.0; with it the third step is 2.0,
// shown as X3.0. A value outside the ladder also falls back to 1.0.
void KINGDOM_SCENE::onSpeedButton() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const float speed = dm->getGameSpeed();
    float next = 1.0f;
    if (speed == 1.0f)
        next = 1.25f;
    else if (speed == 1.25f)
        next = dm->getIsVip() ? 2.0f : 1.5f;
    dm->setGameSpeed(next);
    m_fSpeedShown = shownSpeed(next);
    refreshSpeedLabel();
    applySpeed(next);
    // The scheduler itself runs faster with the game, so the interval grows along: at speed 2.0,
    // two scheduler seconds pass in one real second and update3() keeps its pace.
    unschedule(&C_AUTO_BATTLE_SCENE::update3);
    schedule(&C_AUTO_BATTLE_SCENE::update3, next);
    const Size w = Director::getInstance()->getWinSize();
    dm->setSimplePopup(this, Vec2(w.width / 2, w.height / 2), 200, 40,
                       C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_137"), {static_cast<double>(m_fSpeedShown)}),
                       1.0f, 9, 0);
}

// showResult() reads the stored choice when the fight ends, so a change during the battle already
// counts for this one.
void KINGDOM_SCENE::onAutoRestartBox() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool on = !dm->getIsAutoRestart_Kingdom();
    dm->setIsAutoRestart_Kingdom(on, true);
    if (m_pAutoRestartBox) m_pAutoRestartBox->loadTextureNormal(checkboxFrame(on), ui::TextureResType::PLIST);
}

void KINGDOM_SCENE::vipBoostChanged(bool started) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const float from = started ? 1.5f : 2.0f;
    if (dm->getGameSpeed() != from) return;
    const float to = started ? 2.0f : 1.5f;
    dm->setGameSpeed(to);
    m_fSpeedShown = shownSpeed(to);
    applySpeed(to);
    refreshSpeedLabel();
}

void KINGDOM_SCENE::onPauseButton() {
    // A second press during the pause must not open a second popup.
    if (m_bPause) return;
    // popCallback_Ok() also needs this flag: it accepts the resume answer just while it is set.
    m_bPause = true;
    // The scene's schedules and the sweeps stop; the skill effects run on.
    Director::getInstance()->getScheduler()->pauseTarget(this);
    pauseSweeps(true);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    auto* box = dynamic_cast<PopupOk*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, Sprite::create("popup_small_b.png")));
    if (!box) return;
    box->setName("pause_popup");
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    const struct {
        const char* image;
        float x;
        const char* text;
    } buttons[3] = {{"button_short_enhance.png", -60, "TEXT_KINGDOM_STAGE_29"},
                    {"button_short_enhance.png", 0, "TEXT_KINGDOM_STAGE_30"},
                    {"06_inventory_popup_square_01.png", 60, "TEXT_KINGDOM_STAGE_31"}};
    // The position in the table is the answer's tag: 0 restarts, 1 leaves for the hub, 2 resumes.
    // Reordering the entries would change what the buttons do.
    for (int i = 0; i < 3; ++i)
        box->addButton(buttons[i].image, "", "", ui::TextureResType::PLIST, Vec2(buttons[i].x, -58),
                       dm->getTextData(buttons[i].text), i);
    C_STAGE_POPUP_TEXT::apply(box, "TEXT_KINGDOM_STAGE_25", "TEXT_KINGDOM_STAGE_26");
    box->showPopup(this);
    // Without this handle popCallback_Ok() would not know the popup and would ignore its buttons.
    m_pPausePopup = box;
}
