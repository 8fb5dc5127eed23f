// The automatic fights' top bar: level and experience, the four currencies, the boost times, the
// pause button and its popup, the boss's number and title and the swing gauge's frame; the
// timers and live texts that keep it current.
#include <climits>

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"
#include "scenes/battle/C_FIGHT_END.h"
#include "scenes/battle/C_MAIN_TOP_BAR.h"
#include "state/C_BOOST_TIME.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupBattle.h"

using namespace eng;
using C_SCREEN_PARTS::frameButton;

namespace {
using Phase = ui::TouchEventType;

// The size is an index into the data manager's font tables, not a size in points. The same index
// picks the horizontal scale, unless scaled is false.
Label* barLabel(const std::string& text, int size, bool scaled = true) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    Label* l = Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[size]);
    if (scaled) l->setScaleX(dm->getFontScaleX()[size]);
    return l;
}

// The midpoint at the left edge and a change rate along x alone make the bar grow from left to
// right at full height: 50 percent shows the left half. It starts full.
ProgressTimer* leftFilledBar(const char* frame) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName(frame));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setPercentage(100);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    return bar;
}

}  // namespace

// Takes a text key, not finished text, and shows it in the middle of the scene after the given
// delay.
void C_AUTO_BATTLE_SCENE::toast(const std::string& key, float delay) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const Size s = getContentSize();
    dm->setSimplePopup(this, Vec2(s.width / 2, s.height / 2), 200, 40, dm->getTextData(key), 3.0f, 8, delay);
}

void C_AUTO_BATTLE_SCENE::setTopUI() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Both boost times must be known before the setup below copies them into the bar.
    setVipTimeCheck();
    setExpTimeCheck();
    const int c = dm->getCharacterType();
    C_MAIN_TOP_BAR::Setup setup;
    setup.vipSecondsLeft = m_nVipTimeLeft;
    setup.expSecondsLeft = m_nExpTimeLeft;
    // The doubled percent sign prints a single one after the share: 250 of 1,000 at 25 percent
    // reads "250 / 1,000 (25.00%)".
    setup.expText = stringFormat("%s / %s (%.2f%%)", C_STATIC_CLASS::grouped(dm->getNowExp(c)).c_str(),
                                 C_STATIC_CLASS::grouped(dm->getMaxExp(c)).c_str(), static_cast<double>(dm->getExpPercent(c)));
    setup.pauseTouchable = row().pauseTouchable;
    setup.onBoostHint = [this](const std::string& hint) {
        // The data manager is fetched anew because this runs on a later touch, when setTopUI's
        // local pointer no longer exists.
        C_DATA_MANAGER* store = C_DATA_MANAGER::init();
        const Size s = getContentSize();
        store->setSimplePopup(this, Vec2(s.width / 2, s.height / 2), 200, 40, store->getTextData(hint), 2.0f, 8, 0);
    };
    setup.onPause = [this] { onPauseButton(); };
    m_top = C_MAIN_TOP_BAR::build(m_pUiLayer, setup);
    Sprite* bar = m_top.bar;
    const float w = bar->getContentSize().width, h = bar->getContentSize().height;
    // A long first gold text is narrowed once (then, as every amount, to its room).
    if (row().squeezesGold && m_top.goldLabel->getString().size() >= 11) {
        // A text of eleven characters, such as 123,456,789, is narrowed, while the ten of
        // 12,345,678 are not. The new scale is stored first because fitTexts is what applies it.
        m_top.goldScaleX = 0.85f;
        m_top.fitTexts();
    }

    setTopTitle();

    // The endless stage and the shared bosses have no test plus.
    if (dm->getGameMode() == 2 && !isEndless() && row().testPlus) {
        C_Button* plus = frameButton("main_top_plus.png");
        plus->setName("plus_button");
        plus->setPosition(Vec2(w / 2 + 30, h / 2 + 8));
        plus->addTouchEventListener([this](Ref*, Phase t) {
            // Acts as a released back key and so passes all of onKeyReleased's checks: it opens
            // the pause popup, or closes the top one when already paused.
            if (t == Phase::ENDED) onKeyReleased(KeyCode::KEY_BACK, nullptr);
        });
        bar->addChild(plus);
    }
}

// Builds the boss captions and the swing gauge with its marker and effect. draw and updateSwing
// work on the parts made here. The overlay must exist before this is called.
void C_AUTO_BATTLE_SCENE::setTopTitle() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const float lw = m_pUiLayer->getContentSize().width, lh = m_pUiLayer->getContentSize().height;
    // Bosses count from 0 inside and from 1 on screen: boss 0 reads "BOSS 01" and takes text
    // number 1.
    const int shown = bossNum() + 1;
    Label* number = barLabel(stringFormat("BOSS %02d", shown), 2);
    number->setName("boss_number_label");
    number->enableOutline(Color4B::BLACK, 1);
    number->setPosition(lw / 2, lh - 65);
    m_pUiLayer->addChild(number);
    // The row's textKeys is a pattern with room for a number, so each kind of fight has its own
    // set of texts under the same numbering.
    Label* title = barLabel(dm->getTextData(stringFormat(row().textKeys, shown)), 4);
    title->setName("boss_title_label");
    title->enableOutline(Color4B::BLACK, 1);
    title->setPosition(lw / 2, lh - 77);
    m_pUiLayer->addChild(title);
    m_fieldCaptions = {number, title};

    // The swing gauge lives on the overlay, which no fight shows.
    const float ow = m_pSwingOverlay->getContentSize().width, oh = m_pSwingOverlay->getContentSize().height;
    Sprite* frame = Sprite::createWithSpriteFrameName("swing_bg.png");
    frame->setName("swing_frame");
    frame->setPosition(ow / 2 + 5, oh / 2 + 140);
    m_pSwingOverlay->addChild(frame);
    const float fw = frame->getContentSize().width, fh = frame->getContentSize().height;
    // draw sets this bar's percentage from the swing gauge every frame, which replaces the full
    // bar it starts with.
    m_pSwingBar = leftFilledBar("swing_bar.png");
    m_pSwingBar->setName("swing_bar");
    m_pSwingBar->setPosition(fw / 2, fh / 2);
    frame->addChild(m_pSwingBar);
    Sprite* cap = Sprite::createWithSpriteFrameName("swing_top.png");
    cap->setPosition(0, fh / 2);
    frame->addChild(cap);
    // Adds the same 0.5 that updateSwing publishes: a gauge of 0 reads "ATK x 50.0%" and a full
    // gauge of 1 reads "ATK x 150.0%".
    const std::string rate = stringFormat("ATK x %.1f%%", static_cast<double>((m_fSwingGauge + 0.5f) * 100));
    m_pSwingRateLabel = barLabel(rate, 3);
    m_pSwingRateLabel->setName("swing_rate_label");
    // Anchored at its right edge, so a longer number grows to the left and stays inside the
    // frame's end.
    m_pSwingRateLabel->setAnchorPoint(Vec2(1, 0.5f));
    m_pSwingRateLabel->setPosition(fw - 5, fh / 2);
    m_pSwingRateLabel->enableOutline(Color4B::BLACK, 1);
    frame->addChild(m_pSwingRateLabel);
    // A second label with the same text goes on the UI layer, separate from the one inside the
    // overlay's frame.
    m_pSwingAtkLabel = barLabel(rate, 3);
    m_pSwingAtkLabel->setName("swing_atk_label");
    m_pSwingAtkLabel->setAnchorPoint(Vec2(1, 0.5f));
    m_pSwingAtkLabel->setPosition(lw / 2 + 120, lh - 90);
    m_pSwingAtkLabel->setTextColor(Color4B::RED);
    m_pSwingAtkLabel->enableOutline(Color4B::BLACK, 1);
    m_pUiLayer->addChild(m_pSwingAtkLabel);
    // The swing window's marker and effect: the cap's look, grown and tinted by the window.
    m_pSwingMarker = Sprite::createWithSpriteFrameName("swing_top.png");
    m_pSwingMarker->setName("swing_marker");
    m_pSwingMarker->setPosition(ow / 2, oh / 2 + 100);
    // Marker and effect start hidden. setSwingMode shows them, and it takes their existence as the
    // sign that this fight has a swing phase.
    m_pSwingMarker->setVisible(false);
    m_pSwingOverlay->addChild(m_pSwingMarker);
    m_pSwingEffect = Sprite::createWithSpriteFrameName("swing_bar.png");
    m_pSwingEffect->setName("swing_effect");
    m_pSwingEffect->setPosition(ow / 2, oh / 2 + 60);
    m_pSwingEffect->setVisible(false);
    m_pSwingOverlay->addChild(m_pSwingEffect);
}

// Opens the boss fights' own pause popup with its texts and entry count. A press while already
// paused is ignored, so a second popup cannot cover the first.
void C_AUTO_BATTLE_SCENE::onPauseButton() {
    if (m_bPause) return;
    // The endless stage's pause button opens the same popup as its back key.
    if (isEndless()) return setPausePopup();
    m_bPause = true;
    Director::getInstance()->getScheduler()->pauseTarget(this);
    // The sweeps run on nodes of their own and must be held separately, or the cool-down pictures
    // would run on behind the popup.
    pauseSweeps(true);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    auto* box = dynamic_cast<PopupBattle*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_BATTLE, nullptr, Sprite::create("popup_small_b.png")));
    if (!box) return;
    box->setName("pause_popup");
    // Uses the same handler as the popup of setPausePopup, so the tags in the table below must
    // keep the meaning popCallback_Ok gives them.
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    const char* keys = row().textKeys;
    // Turns a text number into this fight's key, so the popup shows the texts of the fight being
    // played.
    auto key = [keys](int n) { return stringFormat(keys, n); };
    // Each row ties a tag to its picture, text number and x offset. The text numbers do not follow
    // the tags: tag 0 uses 48, tag 1 uses 46 and tag 2 uses 47.
    const struct {
        int tag;
        const char* image;
        int text;
        float x;
    } buttons[3] = {{0, "button_short_enhance.png", 48, -60},
                    {1, "button_short_enhance.png", 46, 0},
                    {2, "06_inventory_popup_square_01.png", 47, 60}};
    for (const auto& b : buttons)
        box->addButton(b.image, "", "", ui::TextureResType::PLIST, Vec2(b.x, -58), dm->getTextData(key(b.text)), b.tag);
    C_FIGHT_END::titleAndMessage(box, dm->getTextData(key(41)), dm->getTextData(key(42)));
    // A practice run has no entries to count.
    if (!isPractice()) C_FIGHT_END::thirdLine(box, C_TEXT_FORMAT::format(dm->getTextData(key(52)), {entriesLeft()}));
    box->showPopup(this);
    // Kept so that popCallback_Ok accepts this popup's buttons and getPausePopup can find it.
    m_pPausePopup = box;
}

void C_AUTO_BATTLE_SCENE::updateText(float) { m_top.showValues(); }

void C_AUTO_BATTLE_SCENE::update3(float dt) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The server time is moved on by the frame's own time, along with the play time, before the
    // boosts are ticked.
    dm->updateServerTime(dt);
    dm->updatePlayTime(dt);
    // Ticks both boosts down and hears of each change. A start shows a notice after half a second;
    // boost 0 is the VIP one, and both its start and its end are passed to vipBoostChanged.
    m_top.tickBoosts(m_nVipTimeLeft, m_nExpTimeLeft, [this](int boost, bool started) {
        if (started) toast("TEXT_MAIN_133", 0.5f);
        if (boost == 0) vipBoostChanged(started);
    });
    // Holds the scene's callbacks and the sweeps behind the version popup. This is not the
    // ordinary pause: m_bPause stays as it is and no pause popup is opened.
    if (dm->getIsVersionPopup()) {
        Director::getInstance()->getScheduler()->pauseTarget(this);
        pauseSweeps(true);
    }
}

// Works the remaining seconds out from the stored flag and time. update3 then counts the member
// down, so this is called at the start and again after a pause ended by the back key.
void C_AUTO_BATTLE_SCENE::setVipTimeCheck() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_nVipTimeLeft = C_BOOST_TIME::secondsLeft(this, dm->getIsVip(), dm->getVipTime(), "TEXT_MAIN_132", "TEXT_MAIN_131");
}

// The experience boost's counterpart to setVipTimeCheck. setTopUI calls it at the start, and the
// back key's resume repeats it only in the endless stage.
void C_AUTO_BATTLE_SCENE::setExpTimeCheck() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_nExpTimeLeft = C_BOOST_TIME::secondsLeft(this, dm->getIsExp(), dm->getExpTime(), "TEXT_MAIN_305", "TEXT_MAIN_306");
}
