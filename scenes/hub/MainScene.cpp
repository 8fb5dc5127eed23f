// The second hub's start-up, its schedules and timers, and its teardown.
#include "scenes/hub/MainScene.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/ClipboardHelper.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "state/C_BOOST_TIME.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

using namespace eng;

namespace {
// Nothing that goes through this shortcut tests the pointer for null. The destructor, the
// hand-back helpers and the static viewPopup call getInstance() themselves and do test it.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
C_SERVER_DATA_MANAGER* server() { return C_SERVER_DATA_MANAGER::init(); }
}  // namespace

// If create() yields null, the caller still gets a scene, just an empty one, so a null result
// cannot be used to detect a hub that failed to start.
Scene* MainScene::createScene() {
    Scene* s = Scene::create();
    if (MainScene* layer = create()) s->addChild(layer);
    return s;
}

MainScene* MainScene::create() { return createWithInit<MainScene>(); }

// All three arguments are ignored. The flag set here is picked up by update() on its next 0.2 s
// tick, which recomputes the ad cool-down, refreshes the worn equipment and clears the flag.
void MainScene::viewPopup(int, int, bool) {
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setStatChange(true);
}

MainScene::~MainScene() {
    // The plugins go back to the store, which hears them when no hub does.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // The listener is replaced only while it is still this hub. A hub created later has already
    // put itself there, and an unconditional reset would cut it off from the plugin.
    if (platform::AdMob::instance().getListener() == this) platform::AdMob::instance().setListener(dm);
    if (platform::PlayServices::instance().getListener() == this) platform::PlayServices::instance().setListener(dm);
    // This does nothing if leaveScene() has already run, because gaveBack lets the hand-back
    // happen once only.
    giveBackRegistrations();
    forgetSoulStoneIcon();
}

// Clears the store's pointer only if it names this hub's own icon, so an icon registered by a
// newer hub survives. Both onExit() and the destructor call it, and a second call finds nothing to
// clear.
void MainScene::forgetSoulStoneIcon() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm && soulStoneIcon && dm->getSoulStoneSprite() == soulStoneIcon) dm->setSoulStoneSprite(nullptr);
}

// Must run before init() puts this hub into the background and main-scene slots; afterwards it
// would remember the hub itself as its own predecessor. The handles are weak, so remembering a
// layer does not make this hub its owner.
void MainScene::keepRegistrations() {
    C_DATA_MANAGER* dm = store();
    kept.mainScene = dm->getMainSceneLayer();
    kept.background = dm->getBgLayer();
    kept.gameScene = dm->getGameSceneLayer();
    kept.ui = dm->getUILayer();
    kept.lobbyUi = dm->getLobbyUILayer();
    kept.lobbyCharacter = dm->getLobbyCharacterLayer();
}

void MainScene::giveBackRegistrations() {
    // The flag is set before the store is looked up, so the hand-back counts as done even when
    // there is no store left to receive it.
    if (gaveBack) return;
    gaveBack = true;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    // Only the slots that still name this hub go back: a screen that registered itself since
    // keeps its slot.
    if (dm->getMainSceneLayer() == this) dm->setMainSceneLayer(kept.mainScene.get());
    if (dm->getBgLayer() == this) dm->setBgLayer(kept.background.get());
    if (dm->getGameSceneLayer() == this) dm->setGameSceneLayer(kept.gameScene.get());
    if (dm->getUILayer() == this) dm->setUILayer(kept.ui.get());
    if (dm->getLobbyUILayer() == this) dm->setLobbyUILayer(kept.lobbyUi.get());
    // This slot holds the hero's layer rather than the hub, hence the different comparison.
    // Without the null test, an empty slot would match a hub that never built its hero layer and
    // would be overwritten.
    if (heroLayer && dm->getLobbyCharacterLayer() == heroLayer) dm->setLobbyCharacterLayer(kept.lobbyCharacter.get());
}

// The plugins are handed over before the pop and the layer slots after it, with restoreHubLayers()
// last so that it works on slots that no longer name this hub. The destructor repeats the
// hand-backs behind the same ownership checks.
void MainScene::leaveScene() {
    C_DATA_MANAGER* dm = store();
    if (platform::AdMob::instance().getListener() == this) platform::AdMob::instance().setListener(dm);
    if (platform::PlayServices::instance().getListener() == this) platform::PlayServices::instance().setListener(dm);
    Director::getInstance()->popScene();
    giveBackRegistrations();
    store()->restoreHubLayers();
}

// The order matters: the store sets up its data before the sound manager takes its volumes from
// it, and both guild managers are initialised before the guild info request is posted.
void MainScene::startManagers() {
    C_STATIC_CLASS::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->initDataAll();
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->init();
    sound->setEffectVolume(static_cast<float>(dm->getEffectVolum()));
    sound->setBgmVolume(static_cast<float>(dm->getBgVolum()));
    C_JSON_MGR::init();
    C_POPUP_MGR::init();
    C_SERVER_GUILD_MANAGER::init();
    C_GUILD_MGR::init();
    C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Info_01();
    C_SPINE_MGR* spine = C_SPINE_MGR::init();
    spine->loadSpineDataByCharacter();
}

bool MainScene::init() {
    // The plugin listeners are set before Layer::init() can fail. A hub that fails there is still
    // covered, because the destructor gives both listeners back to the store.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    platform::PlayServices::instance().setListener(this);
    platform::AdMob::instance().setListener(this);
    platform::AdMob::instance().cache("rewarded");

    dm->setBackKeyLock(false);
    vipTimeLeft = 0;
    adCoolDown = 0;
    adPeriod = kAdPeriod;
    rollingNoticeIndex = 1;
    rollingNoticeCount = kRollingNoticeCount;

    if (!Layer::init()) return false;
    setName("MainScene");
    keepRegistrations();

    C_JSON_MGR* save = C_JSON_MGR::init();
    // A one-time step for each save: the flag is written into the save right after the reset, so
    // later starts skip it and the purchase counts are kept.
    if (!save->getBoolForKey("is_reset_package_purchase_count")) {
        dm->resetPackagePurchaseCountAll();
        save->setBoolForKey("is_reset_package_purchase_count", true, true);
    }
    // Despite its name, the flag being true means the first reset has already been done. The five
    // weekly boss counts, and below them the three guild boss counts, are therefore cleared once
    // and then left alone.
    if (!dm->getIsFirstBossWeek()) {
        for (int n = 0; n <= 4; ++n) dm->resetBossWeekCount(n);
        dm->setIsFirstBossWeek(true);
    }
    if (!dm->getIsFirstBossGuild()) {
        for (int n = 0; n <= 2; ++n) dm->resetBossGuildCount(n);
        dm->setIsFirstBossGuild(true);
    }
    resetSoulStoneValue = 0;

    startManagers();
    Device::setKeepScreenOn(save->getBoolForKey("screen_keep_on"));
    dm->setBgLayer(this);
    dm->setMainSceneLayer(this);
    ClipboardHelper::setUUID(dm->getUUID());
    if (dm->getGameMode() == 2 && save->getBoolForKey("push")) ClipboardHelper::pushClient("push test", 10, 100);
    dm->setNowPosition(0);
    ClipboardHelper::setUUID(dm->getUUID());
    dm->setSwingGagePoint(1.0);
    if (dm->getIsTutorialPop(2)) {
        server()->onPostWeekInfo();
        server()->onPostAttendanceMonthly(this);
    }
    ClipboardHelper::setIsPush(save->getBoolForKey("push"));

    C_SERVER_DATA_MANAGER* client = server();
    client->onPostOfflineTimeCheck(this);
    client->onPostPvpResetDate(this);
    client->onPostUserDataUpdate(this);
    client->onPostMyPvpRankingInfo(this);
    client->onPostMyPvpInfinityRankingInfo(this);
    client->onPostMyPvpMirrorRankingInfo(this);
    client->onPostEventInfo();
    client->onPostGameSetting();
    client->onPostInAppGachaPurchaseCount();
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] {
                                   server()->onPostMyLevelRankingInfo(this);
                               })));
    if (dm->getLevel(dm->getCharacterType()) >= 25) client->onPostMyPvpInfo(this);
    if (dm->isFirstQuestDaily()) dm->setRandomQuestDailyNum();
    C_SOUND_MGR::getInstance()->playBgm("sounds/bg_boss.mp3", true, true, 1.0f);

    Director* director = Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
    winSize = director->getWinSize();
    setKeypadEnabled(true);

    // Table rows count from 1 and the array from 0, so row 10 lands in element 9;
    // getPackageValue(n) applies the same shift. Text that does not start with a number is stored
    // as 0.
    for (int n = 1; n <= 10; ++n) packageValues[static_cast<size_t>(n - 1)] = std::atoi(dm->getXmlGameData("package", n, 2));

    // The display groups come before the energy clock and the schedules, because the clock is
    // handed energyTimerLabel and the timers write to labels and buttons.
    setBg();
    setUiCharacter();
    setUiTop();
    setUiBottom();
    // The countdown goes on from the charge clock: a hub made 100 s after the last step waits
    // 500 s more, and whole steps missed while no hub ran are added now.
    energyClock.attach(nullptr, energyTimerLabel, dm->getTextData("TEXT_KINGDOM_STAGE_42"));
    energyClock.resume();

    // The last argument is the delay before the first call: most timers wait one full interval,
    // while checkPostCount first runs after 5 s and then every 60 s. The countdowns in updateAds
    // and update1 take off 1 per call, so their 1 s interval is what makes them count seconds.
    schedule(&MainScene::updateText, 1.0f, kRepeatForever, 1.0f);
    schedule(&MainScene::update, 0.2f, kRepeatForever, 0.2f);
    schedule(&MainScene::update1, 1.0f, kRepeatForever, 1.0f);
    schedule(&MainScene::updateAds, 1.0f, kRepeatForever, 1.0f);
    schedule(&MainScene::notificationAutoRolling, 6.0f, kRepeatForever, 6.0f);
    scheduleOnce(&MainScene::setGamePlaySceneType, 5.0f);
    schedule(&MainScene::checkPostCount, 60.0f, kRepeatForever, 5.0f);

    // The cover lies over all other children because of its INT_MAX order, and it starts fully
    // transparent, so it hides nothing until its opacity is raised.
    blackCover = LayerColor::create(Color4B(0, 0, 0, 255), winSize.width, winSize.height);
    blackCover->setName("blackCover");
    blackCover->setOpacity(0);
    addChild(blackCover, INT_MAX);
    setTouchEnabled(true);
    setStat();
    setStat();
    checkGameFileSize();
    return true;
}

// Drops the hub's large pictures from both the texture cache and the sprite frame cache. The map
// names are padded to three digits, so n = 7 gives "ui/kingdom/map_007.jpg".
void MainScene::onExit() {
    TextureCache* textures = TextureCache::getInstance();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    const char* kPictures[] = {"ui/main/robby_bg.jpg", "ui/main/main_cloud.png", "ui/main/main_board.png"};
    for (const char* p : kPictures) textures->removeTextureForKey(p);
    for (const char* p : kPictures) frames->removeSpriteFrameByName(p);
    textures->removeTextureForKey("ui/popup/popup_kingdom.png");
    frames->removeSpriteFrameByName("ui/popup/popup_kingdom.png");
    for (int n = 1; n <= 16; ++n) {
        char name[40];
        std::snprintf(name, sizeof name, "ui/kingdom/map_%03d.jpg", n);
        textures->removeTextureForKey(name);
        frames->removeSpriteFrameByName(name);
    }
    // The store must not keep pointing at an icon off the screen.
    forgetSoulStoneIcon();
    Layer::onExit();
}

// ------------------------------------------------------------------------------------ ad cool-down

void MainScene::setStat() { setAdsTimeCheck(); }

// With a connection, the rest is the last ad's time plus the period minus the server time, never
// below 0: an ad at 1000 with a period of 600 leaves 150 at server time 1450 and 0 at 2000.
// Without a connection, each call sets the full period.
void MainScene::setAdsTimeCheck() {
    C_DATA_MANAGER* dm = store();
    if (dm->getIsServerConnect())
        adCoolDown = std::max(0, static_cast<int>(dm->getAdsTime()) + adPeriod - static_cast<int>(dm->getServerTime()));
    else
        adCoolDown = adPeriod;
}

void MainScene::updateAds(float) {
    // The ad button comes back once its cool-down has run out.
    if (adCoolDown > 0) --adCoolDown;
    // The label and the button stay null until something builds the middle menus, but the
    // countdown above runs regardless.
    if (adCountLabel) {
        adCountLabel->setString(C_STATIC_CLASS::init()->intToTimeFormat(adCoolDown));
        adCountLabel->setVisible(adCoolDown > 0);
    }
    // This is applied on each tick at 0, so a button disabled elsewhere stays disabled only while
    // adCoolDown is positive.
    if (adButton && adCoolDown <= 0) {
        adButton->setTouchEnabled(true);
        adButton->setOpacity(255);
    }
}

// ------------------------------------------------------------------------------------ timers

void MainScene::updateText(float) {
    C_DATA_MANAGER* dm = store();
    currencyBar.refresh();
    const int type = dm->getCharacterType();
    char text[32];
    std::snprintf(text, sizeof text, "Lv.%d", dm->getLevel(type));
    if (levelLabel) levelLabel->setString(text);
    const float percent = dm->getExpPercent(type);
    // Two decimals and a percent sign: 45.678 is shown as "45.68%". The bar gets the unrounded
    // value.
    std::snprintf(text, sizeof text, "%.2f%%", percent);
    if (expLabel) expLabel->setString(text);
    if (expBar) expBar->setPercentage(percent);
    showSoulStones();
}

// Polls the store's change flags, so several changes between two ticks cost one rebuild. Each flag
// is cleared after its work, which means a mark set by that work is cleared too and does not
// trigger another round.
void MainScene::update(float) {
    C_DATA_MANAGER* dm = store();
    if (dm->getStatChange()) {
        setAdsTimeCheck();
        setCharacterEquipmentChange();
        dm->setStatChange(false);
    }
    if (dm->getCostumeChanged()) {
        setSpineChar();
        dm->setCostumeChanged(false);
    }
    if (dm->getPetChanged()) {
        setSpinePet();
        dm->setPetChanged(false);
    }
}

void MainScene::boostTick(int& left, bool on, void (C_DATA_MANAGER::*set)(bool), Node* icon, Label* label) {
    C_DATA_MANAGER* dm = store();
    // A time below 1 or above the limit counts as no time at all and is set to 0. The setter, icon
    // and label are touched only if the boost was still on, so an expired boost is not switched
    // off again each second.
    if (left < 1 || left > kBoostTimeLimit) {
        left = 0;
        if (on) {
            (dm->*set)(false);
            if (icon) icon->setVisible(false);
            if (label) label->setVisible(false);
        }
    } else if (on) {
        // With 2 left, the next two ticks show 1 and then 0, and the third switches the boost off.
        --left;
        if (label) label->setString(C_STATIC_CLASS::init()->intToTimeFormat1(left));
    } else {
        (dm->*set)(true);
        // Time is left but the boost is still off, so this tick only switches it on and announces
        // it. The counting starts with the next tick, when the caller reads the flag from the
        // store again.
        if (icon) icon->setVisible(true);
        if (label) label->setVisible(true);
        showMessage("TEXT_MAIN_133", 3.0f, 0.5f);
    }
}

void MainScene::update1(float) {
    C_DATA_MANAGER* dm = store();
    // The store's server time advances here by one second per tick, and setAdsTimeCheck() measures
    // the ad cool-down against it.
    dm->updateServerTime(1.0f);
    if (nameChangeButton) nameChangeButton->setVisible(dm->getIsExchangePossibleUserName());
    showUserName();
    boostTick(vipTimeLeft, dm->getIsVip(), &C_DATA_MANAGER::setIsVip, vipIcon, vipTimeLabel);
    boostTick(expTimeLeft, dm->getIsExp(), &C_DATA_MANAGER::setIsExp, expIcon, expTimeLabel);
    if (!dm->getIsReview() && dm->getLevel(dm->getCharacterType()) >= 25) dm->setIsReview(true);
    // A finished battle is noticed through this flag; clearing it keeps the requests from being
    // posted again every second.
    if (dm->getIsBattle()) {
        server()->onPostWeekInfo();
        server()->onPostAttendance(this);
        setAdsTimeCheck();
        dm->setIsBattle(false);
    }
    if (dm->getIsPause(0)) dm->setIsPause(0, false);
    // The hub writes its energy ungrouped, so the clock leaves the amount to it.
    energyClock.tick();
    // Comes after the clock's tick, so energy added in this tick is shown at once.
    showEnergy();
}

void MainScene::notificationAutoRolling(float) {
    // The index counts from 1, so it goes 24, 25, 1 and never takes the value 0.
    rollingNoticeIndex = rollingNoticeIndex < rollingNoticeCount ? rollingNoticeIndex + 1 : 1;
}

void MainScene::setGamePlaySceneType(float) { store()->setGamePlayScene(1); }

void MainScene::checkPostCount(float) {
    C_DATA_MANAGER* dm = store();
    server()->onPostPostCountCheck(this);
    if (dm->getIsVersionPopup()) unschedule(&MainScene::checkPostCount);
    else server()->onPostCheckVersion(this);
    // Once an update is needed the whole poll ends, mail count included; the mail request above
    // has still gone out for this last call.
    if (dm->getIsNeedUpdate()) {
        unschedule(&MainScene::checkPostCount);
        return;
    }
    server()->onPostCheckVersion(this);
}

void MainScene::setVipTimeCheck() {
    C_DATA_MANAGER* dm = store();
    // Only the counter is set here. The next update1() passes it to boostTick(), which brings the
    // boost's flag, icon and label into line with it.
    vipTimeLeft = C_BOOST_TIME::secondsLeft(this, dm->getIsVip(), dm->getVipTime(), "TEXT_MAIN_132", "TEXT_MAIN_131");
}

void MainScene::setExpTimeCheck() {
    C_DATA_MANAGER* dm = store();
    expTimeLeft = C_BOOST_TIME::secondsLeft(this, dm->getIsExp(), dm->getExpTime(), "TEXT_MAIN_132", "TEXT_MAIN_131");
}

void MainScene::setTest(float) {
    C_JSON_MGR::getInstance()->saveAndKeep();
    startEndlessStage();
}

// ------------------------------------------------------------------------------------ energy

void MainScene::showEnergy() {
    char text[32];
    // The energy is a double and is rounded for display only: 12.6 is shown as "13".
    std::snprintf(text, sizeof text, "%.0f", store()->getPowerRoll());
    if (currencyBar.energyLabel) currencyBar.energyLabel->setString(text);
}

// ------------------------------------------------------------------------------------ read-outs

C_Button* MainScene::getButton(const std::string& name) const {
    // The middle and ability lists are filled only when those parts are built, so a button of an
    // unbuilt part gives null, just like an unknown name.
    for (const auto* list : {&bottomButtons, &middleButtons, &statButtons})
        for (const auto& [n, b] : *list)
            if (n == name) return b;
    // The table is put together on each call because these members start as null and change when
    // the bars are built.
    const std::pair<const char*, C_Button*> top[] = {
        {"settingsButton", settingsButton},   {"nameChangeButton", nameChangeButton}, {"vipButton", vipButton},
        {"attendanceButton", attendanceButton}, {"mailButton", mailButton},         {"chatButton", chatButton},
        {"ticketButton", ticketButton},       {"gold_plus", currencyBar.goldPlus},   {"diamond_plus", currencyBar.diaPlus},
        {"energy_plus", currencyBar.energyPlus},
    };
    for (const auto& [n, b] : top)
        if (name == n) return b;
    return nullptr;
}

void MainScene::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    out.emplace_back("ad_cool_down", std::to_string(adCoolDown));
    out.emplace_back("energy_timer", std::to_string(energyClock.timeLeft()));
    out.emplace_back("vip_time_left", std::to_string(vipTimeLeft));
    out.emplace_back("pets_shown", std::to_string(selectedPetCount));
    out.emplace_back("middle_menus", middleLayer ? "1" : "0");
    out.emplace_back("stat_panel", statLayer ? "1" : "0");
}

long MainScene::leaderboardScore(double totalExp) {
    // The limits are tested before the cast, since converting a double that does not fit into long
    // is undefined and long has only 32 bits on some platforms. 3000000000 gives 2147483647.
    if (totalExp >= kScoreLimit) return static_cast<long>(kScoreLimit);
    // The negative range reaches one further, to -2147483648. Values in between lose their
    // fraction toward zero: 1234.9 gives 1234 and -5.7 gives -5.
    if (totalExp <= -kScoreLimit - 1) return static_cast<long>(-kScoreLimit - 1);
    return static_cast<long>(totalExp);
}
