/*
 * Runs the options screen: a settings panel and a community panel in the same place, one visible
 * at a time. onInit reads the volumes and the two cooldowns, then builds tabs, tiles and sliders
 * from them, so that order matters. Presses arrive as slot numbers in pressSetting and
 * pressCommunity; switches apply at once and set m_bChanged, which decides whether the close
 * button saves. Two one-second timers count the cooldowns down, and each draw sets the captions
 * again.
 */
#include "screens/settings/PopupOption.h"

#include <algorithm>
#include <climits>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/ClipboardHelper.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/PlayServices.h"
#include "screens/system/PopupBlock.h"
#include "screens/system/SupportMail.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupOpen.h"

using namespace C_SCREEN_PARTS;

namespace {
// Timer names: a countdown is stopped by the same name it was scheduled under, so both calls have
// to use these constants.
constexpr const char* kSaveTick = "save_tick";
constexpr const char* kLoadTick = "load_tick";
const eng::Color3B kGrey{166, 161, 139};
// A switch's tile (80-pt art at 0.62) holds its glyph button in the upper part and its words
// along the foot, narrowed to the tile's width.
const eng::Vec2 kGlyphAbove(0, 6), kWordsBelow(0, -17);
// An 80-point tile at 0.62 is 49.6 points wide, so words held to 46 stay within it, and tiles set
// 53 apart don't touch.
constexpr float kTileScale = 0.62f, kButtonScale = 0.5f, kOffMarkScale = 0.8f, kWordsWidth = 46;

// Indexed by setting slot; the same index picks the tile, button, off mark and caption, and is
// what pressSetting receives.
const char* kSettingImages[PopupOption::SLOTS] = {
    "option_btn_save.png",    "option_btn_backupkey.png", "option_btn_push.png",   "option_btn_screen_off.png",
    "option_btn_vibrate.png", "option_btn_burnin.png",    "option_btn_battery.png", "option_btn_coupon.png",
    "option_btn_joystick.png", "option_language_big.png"};
// The tile image in the last four places only fills the row: setOptionList hides the buttons from
// slot 6 on.
const char* kCommunityImages[PopupOption::SLOTS] = {
    "option_btn_facebook.png", "option_btn_community.png", "option_btn_review.png", "option_btn_contect.png",
    "option_btn_gamelist.png", "option_btn_credit.png",    "option_box_02.png",     "option_box_02.png",
    "option_box_02.png",       "option_box_02.png"};

C_JSON_MGR* save() { return C_JSON_MGR::init(); }
C_SOUND_MGR* sound() { return C_SOUND_MGR::getInstance(); }
std::string clock(int seconds) { return C_STATIC_CLASS::getInstance()->intToTimeFormat1(seconds); }
// Settings slots use i + 2 and community slots i + 12, so settings slot 0 reads TEXT_POP_OPTION_2
// and community slot 0 reads TEXT_POP_OPTION_12.
std::string caption(int key) { return text(eng::stringFormat("TEXT_POP_OPTION_%d", key)); }
void saveAndReload() {
    save()->saveAndKeep();
}
}  // namespace

PopupOption* PopupOption::create() { return eng::createWithInit<PopupOption>(); }

bool PopupOption::onInit() {
    setName("PopupOption");
    C_SETTINGS* settings = C_SETTINGS::init();
    // The first three are the settings pressCommunity reads back when it opens a link.
    settings->setDefault(kSocialAppSetting, "fb://page/100000000000000");
    settings->setDefault(kSocialWebSetting, "https://www.facebook.com/thornwick.game");
    settings->setDefault(kStoreIdSetting, "com.thornwick.game");
    settings->setDefault(PopupBlock::kSupportMailSetting, "support@thornwick.example");
    m_bChanged = false;
    const eng::Size win = winSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 100), win.width, win.height), INT_MIN + 1);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Read before setOptionList, which starts the sliders at these values; exitScreen applies the
    // same members again.
    m_fEffectVolume = dm->getEffectVolum();
    m_fMusicVolume = dm->getBgVolum();
    m_nSavePeriod = kSavePeriod;
    m_nLoadPeriod = kLoadPeriod;
    m_nSaveCoolDown = m_nLoadCoolDown = 0;
    m_strName = "pop_option";
    if (C_Button* b = addButton(this, "12_map_exit.png", {win.width - 20, win.height - 15}, [this] { exitScreen(); }))
        b->setName("close_button");
    if (C_Button* b = addButton(this, "12_map_back.png", {20, win.height - 15}, [this] { backScreen(); }))
        b->setName("back_button");
    // Both panels get the same size and place, so showTab only has to swap which one is visible.
    for (eng::Scale9Sprite** panel : {&m_pSetPanel, &m_pComPanel}) {
        *panel = eng::Scale9Sprite::createWithSpriteFrameName("option_bg.png");
        (*panel)->setContentSize(eng::Size(300, 158));
        (*panel)->setPosition(eng::Vec2(win.width / 2, win.height / 2 - 10));
        addChild(*panel);
    }
    m_pSetPanel->setName("settings_panel");
    m_pComPanel->setName("community_panel");
    // The settings panel starts in front, which matches the tab images chosen in setOptionList.
    m_pComPanel->setVisible(false);
    // The cooldowns have to be known before setOptionList, which ends up in refreshSaveButton and
    // reads the save one.
    setSaveTime();
    setLoadTime();
    setOptionList();
    setDescription();
    // The countdown labels are children of their buttons, so they can only be made after
    // setOptionList has filled the button arrays.
    if (m_pSetButton[SAVE]) {
        const eng::Size bs = m_pSetButton[SAVE]->getContentSize();
        m_pSaveCountdown = addLabel(m_pSetButton[SAVE], clock(m_nSaveCoolDown), 2, {bs.width / 2, bs.height / 2});
        m_pSaveCountdown->setName("save_countdown");
    }
    if (m_pSetButton[BACKUP]) {
        const eng::Size bs = m_pSetButton[BACKUP]->getContentSize();
        m_pLoadCountdown = addLabel(m_pSetButton[BACKUP], clock(m_nLoadCoolDown), 2, {bs.width / 2, bs.height / 2});
    }
    // Ticking once by hand shows or hides the countdowns at once instead of a second later. It
    // also takes the first second off: a cooldown of 60 first appears as 59.
    updateTimeSave(0);
    updateTimeLoad(0);
    // Scheduled even when the cooldown is over; the first tick then finds zero and stops its own
    // timer. The same goes for the load timer.
    schedule([this](float dt) { updateTimeSave(dt); }, kSaveTick, 1.0f);
    schedule([this](float dt) { updateTimeLoad(dt); }, kLoadTick, 1.0f);

    const float top = m_pSetPanel->getContentSize().height - 12;
    eng::Label* id = addLabel(m_pSetPanel, eng::stringFormat("ID : G%d", dm->getUserNumber()), 2, {15, top});
    id->setAnchorPoint({0, 0.5f});
    if (C_Button* copy = addButton(m_pSetPanel, "04_skill_upgrade.png", {93, top}, [this] { copyId(); })) {
        copy->setName("copy_button");
        copy->setScale(0.5f);
    }
    addLabel(m_pSetPanel, "Copy", 1, {95, top}, eng::Color3B::WHITE, true, false)->setScaleX(dm->getFontScaleX()[1]);
    // Left empty here; refreshCaptions, called at the end of onInit, writes the server text.
    m_pServerLabel = addLabel(m_pSetPanel, "", 2, {150, top});
    m_pServerLabel->setScaleX(dm->getFontScaleX()[3]);
    addLabel(m_pSetPanel, eng::stringFormat("version : %.3f", dm->getGameVersion()), 2, {260, top});
    refreshCaptions();
    return true;
}

// Remaining seconds, never below zero. With a period of 600 and a save at 1000, the time 1200
// gives 400 and 1700 gives 0. A server time below 1 counts as unknown and yields the whole period,
// so saving stays locked.
int PopupOption::setSaveTime() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int now = dm->getServerTime();
    m_nSaveCoolDown = now < 1 ? m_nSavePeriod : std::max(0, dm->getSaveTime() + m_nSavePeriod - now);
    return m_nSaveCoolDown;
}

// The same sum as for saving, but here the connection flag decides: without a connection the whole
// period is taken and the server time isn't read.
int PopupOption::setLoadTime() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_nLoadCoolDown = dm->getIsServerConnect() ? std::max(0, dm->getLoadTime() + m_nLoadPeriod - dm->getServerTime())
                                               : m_nLoadPeriod;
    return m_nLoadCoolDown;
}

// Fills the button, mark and caption arrays that the other methods index by slot. Needs both
// panels, the volumes and the save cooldown to be set already.
void PopupOption::setOptionList() {
    const eng::Size win = winSize();
    m_pSetTab = addButton(this, "option_tab_02.png", {win.width / 2 - 75, win.height / 2 + 80}, [this] { showTab(true); });
    m_pComTab = addButton(this, "option_tab_01.png", {win.width / 2 + 75, win.height / 2 + 80}, [this] { showTab(false); });
    for (C_Button* t : {m_pSetTab, m_pComTab})
        if (t) t->setPressedActionEnabled(false);
    if (m_pSetTab) m_pSetTab->setName("settings_tab");
    if (m_pComTab) m_pComTab->setName("community_tab");
    m_pSetTabCaption = addCaption(m_pSetTab, "", 2, {0, 0}, {200, 200, 200});
    m_pComTabCaption = addCaption(m_pComTab, "", 2, {0, 0}, {200, 200, 200});

    for (int i = 0; i < SLOTS; ++i) {
        // Five tiles to a row, with the remainder giving the column and the quotient the row: slot
        // 7 is column 2, row 1, at (146, 45).
        const eng::Vec2 at(40 + 53.0f * (i % 5), 96 - 51.0f * (i / 5));
        m_pSetFrame[i] = addSprite(m_pSetPanel, "option_box_02.png", at);
        if (m_pSetFrame[i]) m_pSetFrame[i]->setScale(kTileScale);
        m_pSetButton[i] = addButton(m_pSetPanel, kSettingImages[i], at + kGlyphAbove, [this, i] { pressSetting(i); }, -1, 1);
        if (m_pSetButton[i]) {
            m_pSetButton[i]->setName(eng::stringFormat("setting_%d", i));
            m_pSetButton[i]->setScale(kButtonScale);
        }
        // Lies on the same point as the button and starts hidden; only the five switches at the
        // end of this method turn it on.
        m_pOffMark[i] = addSprite(m_pSetPanel, "option_btn_off.png", at + kGlyphAbove, 2);
        if (m_pOffMark[i]) {
            m_pOffMark[i]->setScale(kOffMarkScale);
            m_pOffMark[i]->setVisible(false);
        }
        m_pSetCaption[i] = addLabel(m_pSetPanel, caption(i + 2), 2, at + kWordsBelow, kGrey);
        m_pSetCaption[i]->setName(eng::stringFormat("caption_%d", i));
        m_pSetCaption[i]->setLocalZOrder(3);
    }
    for (int i = 0; i < SLOTS; ++i) {
        // The same five columns with rows 60 apart, as this panel has no sliders to leave room
        // for: slot 5 is at (40, 54).
        const eng::Vec2 at(40 + 53.0f * (i % 5), 114 - 60.0f * (i / 5));
        m_pComFrame[i] = addSprite(m_pComPanel, "option_box_02.png", at);
        if (m_pComFrame[i]) m_pComFrame[i]->setScale(kTileScale);
        m_pComButton[i] = addButton(m_pComPanel, kCommunityImages[i], at + kGlyphAbove, [this, i] { pressCommunity(i); }, -1, 1);
        if (m_pComButton[i]) {
            m_pComButton[i]->setName(eng::stringFormat("community_%d", i));
            m_pComButton[i]->setScale(kButtonScale);
            // Slots from 6 on have no action in pressCommunity, so their buttons are hidden.
            if (i >= 6) m_pComButton[i]->setVisible(false);
        }
        m_pComCaption[i] = addLabel(m_pComPanel, caption(i + 12), 2, at + kWordsBelow, kGrey);
        m_pComCaption[i]->setLocalZOrder(3);
    }
    if (eng::Sprite* s = addSprite(m_pSetPanel, "option_bgm.png", {18, 128}, INT_MAX)) s->setScale(0.75f);
    if (eng::Sprite* s = addSprite(m_pSetPanel, "option_volume.png", {164, 128}, INT_MAX)) s->setScale(0.75f);
    // The tag tells ValueChanged which volume a slider drives: 0 for effects, 1 for music. The
    // listener is added after setValue, so setting the starting value doesn't call it.
    auto slider = [this](int tag, float value, const eng::Vec2& at) {
        auto* s = eng::ui::Slider::create();
        s->loadBarTexture("02_option_bar_01.png", eng::ui::TextureResType::PLIST);
        s->loadProgressBarTexture("02_option_bar_02.png", eng::ui::TextureResType::PLIST);
        s->loadSlidBallTextures("02_option_bar_03.png", "", "", eng::ui::TextureResType::PLIST);
        s->setAnchorPoint({0.5f, 1});
        s->setMinimumValue(0);
        s->setMaximumValue(1);
        s->setValue(value);
        s->setTag(tag);
        s->setPosition(at);
        s->setTouchEnabled(true);
        s->addEventListener([this](eng::Ref* sender, eng::ui::Slider::EventType t) { ValueChanged(sender, t); });
        m_pSetPanel->addChild(s, 3);
        return s;
    };
    m_pEffectSlider = slider(0, m_fEffectVolume, {228, 134});
    m_pEffectSlider->setName("effect_slider");
    m_pMusicSlider = slider(1, m_fMusicVolume, {81, 134});
    m_pMusicSlider->setName("music_slider");
    refreshSaveButton();

    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // A mark means off, hence the negations. The first three states come from the save data, the
    // other two from the data manager.
    showOffMark(PUSH, !save()->getBoolForKey("push"));
    showOffMark(SCREEN, !save()->getBoolForKey("screen_keep_on"));
    showOffMark(VIBRATE, !save()->getBoolForKey("vibrate"));
    showOffMark(BURN_IN, !dm->getIsBurnInSaving());
    showOffMark(BATTERY, !dm->getIsBatterySaving());
}

void PopupOption::setDescription() {
    // On the panel's bottom edge, inside it: the panel is shorter than the window.
    eng::Label* d = addLabel(m_pSetPanel, caption(18), 2, {150, 4}, {200, 200, 160});
    // Anchored at its bottom centre, so the text grows upwards from 4 points above the panel's
    // edge.
    d->setAnchorPoint({0.5f, 0});
    d->setName("description");
}

void PopupOption::showOffMark(int slot, bool off) {
    if (m_pOffMark[slot]) m_pOffMark[slot]->setVisible(off);
}

// Has to be called after each change that starts or ends the save cooldown, since the button
// doesn't follow the counter by itself.
void PopupOption::refreshSaveButton() {
    C_Button* b = m_pSetButton[SAVE];
    if (!b) return;
    const bool ready = m_nSaveCoolDown < 1;
    b->setTouchEnabled(ready);
    b->setOpacity(ready ? 255 : 150);
}

// Zero is shown for a full second before the button wakes. From 2, one tick shows 1, the next
// shows 0, and the third hides the label, unlocks the button and stops the timer.
void PopupOption::updateTimeSave(float) {
    if (m_nSaveCoolDown < 1) {
        m_nSaveCoolDown = 0;
        if (m_pSaveCountdown) m_pSaveCountdown->setVisible(false);
        refreshSaveButton();
        unschedule(kSaveTick);
        return;
    }
    --m_nSaveCoolDown;
    if (m_pSaveCountdown) {
        m_pSaveCountdown->setVisible(true);
        m_pSaveCountdown->setString(clock(m_nSaveCoolDown));
    }
}

// Counts like the save timer but locks no button: the backup tile can be pressed during its
// cooldown.
void PopupOption::updateTimeLoad(float) {
    if (m_nLoadCoolDown < 1) {
        m_nLoadCoolDown = 0;
        if (m_pLoadCountdown) m_pLoadCountdown->setVisible(false);
        unschedule(kLoadTick);
        return;
    }
    --m_nLoadCoolDown;
    if (m_pLoadCountdown) {
        m_pLoadCountdown->setVisible(true);
        m_pLoadCountdown->setString(clock(m_nLoadCoolDown));
    }
}

void PopupOption::ValueChanged(eng::Ref* sender, eng::ui::Slider::EventType) {
    // The cast gives null for a null sender as well as for one that is not a slider, so one test
    // covers both.
    auto* s = dynamic_cast<eng::ui::Slider*>(sender);
    if (!s) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Each change goes to three places: the member used on leaving, the data manager, and the
    // sound manager, so it is heard while dragging. The event type plays no part.
    if (s->getTag() == 0) {
        m_fEffectVolume = s->getValue();
        dm->setEffectVolum(m_fEffectVolume);
        sound()->setEffectVolume(m_fEffectVolume);
    } else if (s->getTag() == 1) {
        m_fMusicVolume = s->getValue();
        dm->setBgVolum(m_fMusicVolume);
        sound()->setBgmVolume(m_fMusicVolume);
    }
}

void PopupOption::onPostUserDataSave() { C_SERVER_DATA_MANAGER::init()->onHttpPostUserDataSave(mainLayer()); }

// Does nothing until Play services report a sign-in. The timer is stopped first, so the steps
// after it aren't repeated by later ticks; then the sign-in flag is set before the two server
// requests go out.
void PopupOption::checkSignIn(float) {
    if (!platform::PlayServices::instance().isSignedIn()) return;
    unschedule("sign_in_poll");
    C_DATA_MANAGER::init()->setIsGoogleSignIn(true);
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    client->onHttpPostUserDataAutoSave();
    client->onPostGetBackupKey(this);
}

// Cases that flip a switch leave by break and reach the m_bChanged line; those that start a save
// or open a popup return before it.
void PopupOption::pressSetting(int slot) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    switch (slot) {
        case SAVE: {
            runAction(eng::Sequence::create(eng::DelayTime::create(0), eng::CallFunc::create([this] { onPostUserDataSave(); })));
            // The new save time must be stored before setSaveTime, which computes the cooldown
            // from it. Button and label are then refreshed from that result.
            dm->setSaveTime(dm->getServerTime());
            if (m_pSaveCountdown) m_pSaveCountdown->setVisible(true);
            setSaveTime();
            refreshSaveButton();
            if (m_pSaveCountdown) m_pSaveCountdown->setString(clock(m_nSaveCoolDown));
            // Needed again because the timer stopped itself when the last cooldown ran out.
            schedule([this](float dt) { updateTimeSave(dt); }, kSaveTick, 1.0f);
            return;
        }
        case BACKUP: openPopupOn(C_POPUP_MGR::POPUP_SAVE, this); return;
        case PUSH: {
            // The new state is the opposite of the stored one; it is stored, shown and passed to
            // the device side in one press. The next two cases work alike.
            const bool on = !save()->getBoolForKey("push");
            save()->setBoolForKey("push", on, true);
            showOffMark(PUSH, !on);
            ClipboardHelper::setIsPush(on);
            break;
        }
        case SCREEN: {
            const bool on = !save()->getBoolForKey("screen_keep_on");
            save()->setBoolForKey("screen_keep_on", on, false);
            showOffMark(SCREEN, !on);
            eng::Device::setKeepScreenOn(on);
            break;
        }
        case VIBRATE: {
            const bool on = !save()->getBoolForKey("vibrate");
            save()->setBoolForKey("vibrate", on, false);
            sound()->setVibrateOn(on);
            // Buzzes only when switching on, after the sound manager has been told, so the player
            // feels the new setting.
            if (on) sound()->setVibrate(0.5f);
            showOffMark(VIBRATE, !on);
            break;
        }
        case BURN_IN:
            dm->setIsBurnInSaving(!dm->getIsBurnInSaving());
            // Flipped on the line before, so this reads the new value, and the mark shows when it
            // is false.
            showOffMark(BURN_IN, !dm->getIsBurnInSaving());
            break;
        case BATTERY: {
            const bool on = !dm->getIsBatterySaving();
            // The HP bar and damage log flags take the same new value as the battery flag, so one
            // press overwrites whatever they held.
            dm->setIsHpBarView(on);
            dm->setIsDamageLog(on);
            dm->setIsBatterySaving(on);
            showOffMark(BATTERY, !on);
            break;
        }
        case COUPON: openPopupOn(C_POPUP_MGR::POPUP_COUPON, mainLayer()); return;
        case JOYSTICK: openPopupOn(C_POPUP_MGR::POPUP_JOYSTICK_SETTING, this); return;
        case LANGUAGE: openPopupOn(C_POPUP_MGR::POPUP_LANGUAGE, this); return;
        default: return;
    }
    // Tells exitScreen that there is something to save.
    m_bChanged = true;
}

void PopupOption::pressCommunity(int slot) {
    C_SETTINGS* s = C_SETTINGS::init();
    switch (slot) {
        case 0:
            // The web address is tried only when opening the app link reports failure.
            if (!eng::Device::openURL(s->getString(kSocialAppSetting))) eng::Device::openURL(s->getString(kSocialWebSetting));
            break;
        case 2: eng::Device::openURL("market://details?id=" + s->getString(kStoreIdSetting)); break;
        case 3:
            // The mail link carries the user number with the same G prefix as the ID line on the
            // settings panel.
            eng::Device::openURL(SupportMail::link(
                "[Thorn Wick]", eng::stringFormat("UserId:G%d", C_DATA_MANAGER::init()->getUserNumber())));
            break;
        case 4: eng::Device::openURL("market://search?q=pub:tessaly games"); break;
        case 5: openPopupOn(C_POPUP_MGR::POPUP_CREDIT, this); break;
        default: break;
    }
}

// Swaps panels and tab images together: the image ending in 02 marks the open tab, 01 the other.
void PopupOption::showTab(bool settings) {
    m_pSetPanel->setVisible(settings);
    m_pComPanel->setVisible(!settings);
    if (m_pSetTab) m_pSetTab->loadTextureNormal(settings ? "option_tab_02.png" : "option_tab_01.png", eng::ui::TextureResType::PLIST);
    if (m_pComTab) m_pComTab->loadTextureNormal(settings ? "option_tab_01.png" : "option_tab_02.png", eng::ui::TextureResType::PLIST);
    // Nothing turns a caption grey again (the screen has always done so).
    eng::Label* c = settings ? m_pSetTabCaption : m_pComTabCaption;
    if (c) c->setTextColor(eng::Color4B::WHITE);
}

void PopupOption::copyId() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Copies the bare number: a player shown as G57 gets 57.
    ClipboardHelper::copyStr(std::to_string(dm->getUserNumber()));
    // The message is put on the main layer rather than on this popup, and is left out if there is
    // no such layer; the copy has been made by then.
    if (eng::Node* hub = mainLayer()) {
        const eng::Size w = winSize();
        dm->setSimplePopup(hub, eng::Vec2(w.width / 2, w.height / 2), 200, 40, "User ID copy complete!", 2.0f, 8, 0.3f);
    }
}

// Applies the volumes once more from the members, then saves only if a switch was pressed. Closing
// comes last, after the members have been read.
void PopupOption::exitScreen() {
    sound()->setEffectVolume(m_fEffectVolume);
    sound()->setBgmVolume(m_fMusicVolume);
    if (m_bChanged) saveAndReload();
    closeSelf();
}

// Unlike the close button, this saves whether or not a switch was pressed.
void PopupOption::backScreen() {
    saveAndReload();
    closeSelf();
}

// Setting the texts again on each draw lets a language chosen in the popup opened from here appear
// without reopening this screen.
void PopupOption::draw(eng::DrawContext&) { refreshCaptions(); }

// Runs from onInit as well as from draw, so it has to cope with labels that were not created.
void PopupOption::refreshCaptions() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    if (m_pServerLabel)
        m_pServerLabel->setString(eng::stringFormat("%s -%02d-", text("TEXT_MAIN_354").c_str(), dm->getServerNumber()));
    if (m_pSetTabCaption) m_pSetTabCaption->setString(text("TEXT_OPTION_SETTING"));
    if (m_pComTabCaption) m_pComTabCaption->setString(text("TEXT_OPTION_COMMUNITY"));
    const float fullScale = dm->getFontScaleX()[2];
    for (int i = 0; i < SLOTS; ++i) {
        if (m_pSetCaption[i]) m_pSetCaption[i]->setString(caption(i + 2));
        if (m_pComCaption[i]) m_pComCaption[i]->setString(caption(i + 12));
        // Comes after setString because the width to fit is that of the new text; fullScale is the
        // font's normal horizontal scale.
        fitWidth(m_pSetCaption[i], kWordsWidth, fullScale);
        fitWidth(m_pComCaption[i], kWordsWidth, fullScale);
    }
}
