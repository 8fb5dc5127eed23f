// The hub's start-up, its delayed steps and its timers.
#include "scenes/lobby/LOBBY_SCENE_01.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/ClipboardHelper.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "core/C_COLOUR_SHADERS.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/AdMob.h"
#include "platform/Analytics.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "screens/quests/C_Quest_Tutorial_Slot.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
C_SERVER_DATA_MANAGER* server() { return C_SERVER_DATA_MANAGER::init(); }

// Lights or clears a button's badge. A null button is skipped, so callers need no check of their
// own. The offset is applied only while the badge is lit, and move = false leaves the position
// alone, as the mail button's call does.
void setBadge(C_Button* button, bool on, const Vec2& offset, bool move = true) {
    if (!button) return;
    button->setIsNotify(on);
    if (on && move) button->setNotifyPosition(offset);
}
}  // namespace

Scene* LOBBY_SCENE_01::scene() {
    Scene* s = Scene::create();
    if (auto* layer = createWithInit<LOBBY_SCENE_01>()) s->addChild(layer);
    return s;
}

LOBBY_SCENE_01::~LOBBY_SCENE_01() {
    // The store keeps plain pointers to the hub and its layers: a hub that goes leaves none of
    // them behind for a late reply or toast to use.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    // Only slots that still hold this hub or one of its two layers are cleared. A newer hub may
    // have registered itself before this one is destroyed, and its pointers have to stay.
    auto mine = [this](eng::Node* n) { return n && (n == this || n == bgLayer || n == heroLayer); };
    if (mine(dm->getMainSceneLayer())) dm->setMainSceneLayer(nullptr);
    if (mine(dm->getBgLayer())) dm->setBgLayer(nullptr);
    if (mine(dm->getGameSceneLayer())) dm->setGameSceneLayer(nullptr);
    if (mine(dm->getUILayer())) dm->setUILayer(nullptr);
    if (mine(dm->getLobbyUILayer())) dm->setLobbyUILayer(nullptr);
    if (mine(dm->getLobbyCharacterLayer())) dm->setLobbyCharacterLayer(nullptr);
    if (mine(dm->getInGameCharacterLayer())) dm->setInGameCharacterLayer(nullptr);
}

void LOBBY_SCENE_01::resetTownFields() {
    isPaused = false;
    elapsedTime = 0;
    energyClock.reset();
}

// The hub itself goes into the background and main-scene slots before the requests are made, so
// code that looks up a slot finds this visit's hub. The percents, card count and position sit in
// the store, which outlives a hub, so they are reset on each visit.
void LOBBY_SCENE_01::startVisit(Node* hub) {
    C_DATA_MANAGER* dm = store();
    dm->setBgLayer(hub);
    dm->setMainSceneLayer(hub);
    ClipboardHelper::setUUID(dm->getUUID());
    if (dm->isFirstQuestDaily()) dm->setRandomQuestDailyNum();
    dm->setDestExpPercent(0);
    dm->setDestGoldPercent(0);
    dm->setDestGroceryPercent(0);
    dm->resetSelectCardCount();
    dm->initInGameExp();
    dm->setNowPosition(0);
    server()->onHttpPost();
    server()->onPostMyCombatPowerRankingInfo(hub);
    server()->onPostMyLevelRankingInfo(hub);
}

void LOBBY_SCENE_01::compileColourShaders() { C_COLOUR_SHADERS::compile(); }

// The managers are shared by hubs and battles, so the delete calls clear what an earlier scene may
// have left in them. C_SPINE_MGR is started before its loaders run.
void LOBBY_SCENE_01::startManagers() {
    C_UNITMGR::init()->deleteAll();
    C_DATA_MANAGER::init()->initDataAll();
    C_BULLETMGR::init();
    C_SKILLMGR::init();
    C_MON_SKILLMGR::init();
    C_SOUND_MGR::getInstance()->init();
    C_GOODS_MGR::init();
    C_SIMPLEPOP_MGR::init()->deleteAllSlot();
    C_GROCERY_MGR::init();
    C_SPINE_MGR* spine = C_SPINE_MGR::init();
    C_SKIN_MGR::init();
    spine->loadSpineDataByCharacter();
    spine->loadSpineDataBySkin();
    spine->loadSpineDataByPet();
    spine->deleteAll_Mon();
    spine->loadSpineDataByLobbyObject();
    spine->loadSpineDataByEffect();
    C_REWARD_MGR::init();
}

// Has to run after bgLayer and heroLayer are made; earlier it would register null in slots that
// stage scenes later restore from.
void LOBBY_SCENE_01::registerLayers() {
    C_DATA_MANAGER* dm = store();
    // The live hub makes no second skill layer; the stage scenes hand their UI and character
    // layers back to the two registered here when they end.
    dm->setSkill2Layer(nullptr);
    dm->setLobbyUILayer(bgLayer);
    dm->setUILayer(bgLayer);
    dm->setLobbyCharacterLayer(heroLayer);
}

// Goes from data to picture to timers: the store and managers first, then the layers, then the
// delayed popups and schedules. A failed base init returns false before any of that, so nothing is
// left scheduled.
bool LOBBY_SCENE_01::init() {
    if (!Layer::init()) return false;
    setName("LOBBY_SCENE_01");
    resetTownFields();

    C_JSON_MGR* save = C_JSON_MGR::init();
    save->saveAndKeep();
    eng::csrand(static_cast<unsigned>(std::time(nullptr)));
    Director* director = Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();

    setKeypadEnabled(true);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setBackKeyLock(false);
    server()->onPostUserDataUpdate(this);
    server()->onPostWeekInfo();
    platform::AdMob::instance().init();
    platform::Analytics::instance().start();

    dm->setInGameWaveLeftNum(1);
    dm->setInGameWaveRightNum(1);
    compileColourShaders();
    startManagers();

    startVisit(this);

    setBgSound();
    dm->setGameSceneLayer(this);
    winSize = director->getWinSize();
    // One %02d is left open for the skill number: for type 1, number 3 yields
    // 04_character_archer_skill_03.png. Every other type takes the second format.
    skillIconFormat = dm->getCharacterType() == 1 ? "04_character_archer_skill_%02d.png" : "04_character_skill_%02d.png";

    setBG1();
    heroLayer = Layer::create();
    heroLayer->setName("heroLayer");
    addChild(heroLayer);
    setSpineChar();
    setSpinePet();

    registerLayers();
    setTopUI();
    setBanner();
    setUiBottom();

    dm->setGamePlayScene(1);
    dm->initAd();
    // Needs bgLayer for its size and bottomLayer as parent, both used without a null check, so it
    // stays behind the steps that build the layers.
    makeGuideMarkers();

    const int guides = dm->getQuest_Tutorial_AchieveNum();
    if (guides < kGuideStartCount) dm->setQuest_Tutorial_AchieveNum(kGuideStartCount - guides);

    // The tutorial comes half a second before the attendance requests. Both waits are actions of
    // the hub, so the pause in update3 holds them back too.
    runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { setTutorial(); })));
    runAction(Sequence::create(DelayTime::create(3.5f), CallFunc::create([this] { setAttendancePopup(); })));

    // The timers come last because updateText, update1 and update3 use labels, sale boxes and the
    // guide slot without null checks. The two 60 s checks carry start delays of 2 s and 1 s, so
    // their first run does not wait a minute.
    schedule(&LOBBY_SCENE_01::checkPostNotification, 60.0f, kRepeatForever, 2.0f);
    schedule(&LOBBY_SCENE_01::checkRedDot1, 1.0f);
    schedule(&LOBBY_SCENE_01::checkRedDot2, 60.0f, kRepeatForever, 1.0f);
    schedule(&LOBBY_SCENE_01::updateText, 0.5f);
    schedule(&LOBBY_SCENE_01::update1, 1.0f);
    schedule(&LOBBY_SCENE_01::update3, 0.5f);
    return true;
}

void LOBBY_SCENE_01::setBgSound() {
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms();
    sound->playBgm("sounds/bg_kingdom.mp3", true, true, 1.0f);
}

void LOBBY_SCENE_01::resetLayer() {
    // The hub makes no shake layer of its own: skill impacts shake nothing here, but for the
    // street of its town mode.
    if (townField) {
        townField->resetLayer();
        return;
    }
    // Null goes to both registries, so neither keeps a pointer to the layer of a battle that has
    // ended.
    C_SKILLMGR::init()->setShakeLayer(nullptr);
    C_MON_SKILLMGR::init()->setShakeLayer(nullptr);
}

void LOBBY_SCENE_01::makeGuideMarkers() {
    for (SkeletonNode** marker : {&guideMarker1, &guideMarker2}) {
        SkeletonNode* m = SkeletonNode::createWithFiles("ui/spine/mark/btn_mark_01.json", "ui/spine/mark/btn_mark_01.atlas");
        m->setName(marker == &guideMarker1 ? "guideMarker1" : "guideMarker2");
        m->setTimeScale(2.0f);
        m->setScale(0.2f);
        m->setAnimation(1, "btn_mark", true);
        // Only a starting spot: placeGuideMarkers sets the real one whenever it shows a marker,
        // and until then both stay hidden.
        m->setPosition(bgLayer->getContentSize().width / 2, bgLayer->getContentSize().height / 2);
        bottomLayer->addChild(m, INT_MAX);
        m->setVisible(false);
        *marker = m;
    }
}

// ------------------------------------------------------------------------------------ delayed steps

void LOBBY_SCENE_01::setTutorial() {
    C_DATA_MANAGER* dm = store();
    // Popup 1 has priority. Popup 2 needs both 1 and 6 already seen, so a player who has seen only
    // 1 keeps 0 here and nothing opens.
    int tutorial = 0;
    if (!dm->getIsTutorialPop(1)) tutorial = 1;
    else if (dm->getIsTutorialPop(6) && !dm->getIsTutorialPop(2)) tutorial = 2;
    if (!tutorial) return;
    dm->setTutorialPopNow(tutorial);
    if (Custom_Pop* popup = openPopupOn(C_POPUP_MGR::POPUP_TUTORIAL, this))
        popup->setCallBackFunc([this](Ref* sender) { popCallback_Ok(sender); });
}

// The first request is given this hub, the second whatever node holds the main-scene slot at this
// moment, 3.5 s after init.
void LOBBY_SCENE_01::setAttendancePopup() {
    server()->onPostAttendance(this);
    server()->onPostAttendanceRemainingTime(store()->getMainSceneLayer());
}

void LOBBY_SCENE_01::setReviewPopup() { openPopupOn(C_POPUP_MGR::POPUP_REVIEW, this); }

// ------------------------------------------------------------------------------------ timers

void LOBBY_SCENE_01::checkPostNotification(float) {
    // Asks for the gift list only while the mail flag is down; once it is up the badge is already
    // lit, so the minute timer sends nothing until the flag drops.
    if (!store()->getIsPost()) server()->onPostGiftBoxList(store()->getMainSceneLayer());
}

void LOBBY_SCENE_01::checkRedDot1(float) {
    C_DATA_MANAGER* dm = store();
    const Vec2 corner(-5, -6);
    setBadge(mailButton, dm->getIsPost(), {}, false);
    setBadge(passButton, dm->checkIsPass1() || dm->checkIsPass2(), Vec2(-1, -3));
    setBadge(inventoryButton, dm->getIsEquipment(), corner);
    setBadge(runeButton, dm->getIsRune(), corner);
    setBadge(characterButton, dm->getIsCharacterStat(), corner);
    setBadge(petButton, dm->checkIsPetEnhance(), corner);
    setBadge(questButton, dm->getIsReward_Quest_Notify(), corner);
    setBadge(cardButton, dm->checkIsCard1() || dm->checkIsCard2() || dm->checkIsCard3() || dm->checkIsCard4(), corner);
    setBadge(collectionBox, dm->getIsCollection(), corner);
    setBadge(adventureButton, dm->getPowerRoll() >= 5, Vec2(-12, -13));
}

void LOBBY_SCENE_01::checkRedDot2(float) {
    C_DATA_MANAGER* dm = store();
    // Without a server connection the badges keep their last state instead of being cleared.
    if (!dm->getIsServerConnect()) return;
    const Vec2 corner(-5, -6);
    setBadge(gachaButton, dm->getKeySilver() > 0 || dm->getKeyGold() >= 1, corner);
    setBadge(shopButton, dm->checkIsFreeDia() || dm->checkIsFreeGold(), corner);
    setBadge(freeAdsButton, dm->checkIsFreeAds(), corner);
}

// Polls the store twice a second, so a level gain, new experience or a changed text shows up
// without anyone telling the hub.
void LOBBY_SCENE_01::updateText(float) {
    C_DATA_MANAGER* dm = store();
    currencyBar.refreshGold();
    currencyBar.refreshDia();
    const int hero = dm->getCharacterType();
    char text[32];
    std::snprintf(text, sizeof text, "%d", dm->getLevel(hero));
    levelLabel->setString(text);
    const float percent = dm->getExpPercent(hero);
    std::snprintf(text, sizeof text, "%.2f%%", percent);
    expLabel->setString(text);
    expBar->setPercentage(percent);
    passLabel->setString(dm->getTextData("TEXT_PASS"));
    const std::pair<Label*, const char*> captions[] = {
        {gachaLabel, "TEXT_GACHA"},         {shopLabel, "TEXT_SHOP"},           {packageLabel, "TEXT_PACKAGE"},
        {freeAdsLabel, "TEXT_FREE_ADS"},    {skinLabel, "TEXT_SKIN"},           {collectionLabel, "TEXT_COLLECTION"},
        {rankingLabel, "TEXT_RANKING"},     {nameChangeLabel, "TEXT_NAME_CHANGE"}, {characterLabel, "TEXT_CHARACTER"},
        {inventoryLabel, "TEXT_INVENTORY"}, {runeLabel, "TEXT_RUNE"},           {cardLabel, "TEXT_CARD"},
        {craftLabel, "TEXT_CRAFT"},         {questLabel, "TEXT_QUEST"},         {petLabel, "TEXT_PET"},
        {dungeonLabel, "TEXT_DUNGEON"},     {adventureLabel, "TEXT_ADVENTURE"},
    };
    for (const auto& [label, key] : captions)
        if (label) label->setString(dm->getTextData(key));
}

// The change flags in the store are one-shot messages: once one is raised, this timer acts on it
// and lowers it, so the redraw happens once per change. Several flags can be up in the same tick,
// so setSpineChar may run up to three times in a row and has to cope with replacing a hero it has
// just made.
void LOBBY_SCENE_01::update1(float) {
    C_DATA_MANAGER* dm = store();
    if (dm->getCostumeChanged()) {
        setSpineChar();
        dm->setCostumeChanged(false);
    }
    if (dm->getIsChangeCharacterType()) {
        setSpineChar();
        dm->setIsChangeCharacterType(false);
    }
    if (dm->getQuest_Tutorial_AchieveNum() <= 30) {
        questGuideSlot->setVisible(true);
        questGuideSlot->updateData();
        questGuideSlot->updateBtn();
    } else {
        questGuideSlot->setVisible(false);
    }
    if (dm->getPetChanged()) {
        setSpinePet();
        dm->setPetChanged(false);
    }
    nameLabel->setString(dm->getUserName());
    if (dm->getSkillChange()) {
        dm->setSkillChange(false);
        char weapon[40];
        // Equip number 7 gives warrior_07.png or archer_07.png. For any other type the flag is
        // used up and the profile pictures stay as they were.
        if (dm->getCharacterType() == 0) {
            profileImage->setSpriteFrame("character_profile_lobby.png");
            std::snprintf(weapon, sizeof weapon, "warrior_%02d.png", dm->getEquipItemNum(0, 1));
            profileWeaponImage->setSpriteFrame(weapon);
            profileOverlayImage->setSpriteFrame("character_profile_acc.png");
        } else if (dm->getCharacterType() == 1) {
            profileImage->setSpriteFrame("character_archer_profile_lobby.png");
            std::snprintf(weapon, sizeof weapon, "archer_%02d.png", dm->getEquipItemNum(1, 1));
            profileWeaponImage->setSpriteFrame(weapon);
            profileOverlayImage->setSpriteFrame("character_archer_profile_acc_.png");
        }
    }
    if (dm->getStatChange()) {
        setCharacterEquipmentChange();
        setSpineChar();
        dm->setStatChange(false);
    }
}

void LOBBY_SCENE_01::update3(float dt) {
    C_DATA_MANAGER* dm = store();
    // The store's clocks count one second per call; they advance once per whole second of hub
    // time, not once per half-second tick.
    const int before = static_cast<int>(elapsedTime);
    elapsedTime += dt;
    // The town mode's battle counts its play time on this tick, as the walkable town's does on its own.
    if (townField) townField->addPlayTime(dt);
    // Compares whole seconds before and after: going from 1.0 to 1.5 runs no pass, 1.5 to 2.0 runs
    // one, and a late tick from 0.5 to 3.2 runs three, so no second is dropped.
    for (int s = before; s < static_cast<int>(elapsedTime); ++s) {
        dm->updateServerTime(1.0f);
        dm->updatePlayTime(1.0f);
    }

    const int level = dm->getLevel(dm->getCharacterType());
    if (!dm->getIsReview() && level >= 20 && level <= 30) {
        // Raised at once, not when the popup opens: this timer runs several more times during the
        // 2 s wait and would queue another popup each time.
        dm->setIsReview(true);
        runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { setReviewPopup(); })));
    }

    // Any of these states freezes the hub's timers and actions. update3 is one of those timers, so
    // it cannot lift the pause itself, and it stops advancing the store's clocks as well. The rest
    // of this call still runs.
    if (dm->getIsVersionPopup() || dm->getBlockType() == 4 || dm->getIsNeedUpdate() || dm->getIsNetworkConnect()) {
        Director::getInstance()->getScheduler()->pauseTarget(this);
        Director::getInstance()->getActionManager()->pauseTarget(this);
    }

    const int guides = dm->getQuest_Tutorial_AchieveNum();
    if (guides < 31) {
        skinSaleBox->setVisible(false);
        skinSaleLabel->setVisible(false);
    } else if (dm->getPurchaseSkinIsPayment(0, 3)) {
        skinSaleBox->setVisible(false);
        skinSaleLabel->setVisible(false);
        itemSaleBox->setVisible(true);
        itemSaleLabel->setVisible(true);
    } else {
        skinSaleBox->setVisible(true);
        skinSaleLabel->setVisible(true);
    }
    placeGuideMarkers();
}

void LOBBY_SCENE_01::placeGuideMarkers() {
    const int n = store()->getQuest_Tutorial_AchieveNum();
    const float W = bgLayer->getContentSize().width, H = bgLayer->getContentSize().height;
    const bool achieved = questGuideSlot->isAchieve();
    // A finished quest outranks its target: marker 1 moves near the top right corner. The spot is
    // measured on topLayer although the marker is a child of bottomLayer, so the two layers have
    // to share an origin.
    if (achieved && n < 31) {
        guideMarker1->setVisible(true);
        guideMarker1->setPosition(topLayer->getContentSize().width - 45, topLayer->getContentSize().height - 95);
        guideMarker2->setVisible(false);
        return;
    }
    if (achieved || n > 30) {
        guideMarker1->setVisible(false);
        guideMarker2->setVisible(false);
        return;
    }
    // From here on n is at most 30. Spots counted back from W or H keep their distance from the
    // right or top edge at any layer size: with W = 480, step 2 lies at x = 422 and step 4 at x =
    // 390.
    Vec2 at;
    switch (n) {
        case 0: at = {50, 50}; break;
        case 1: at = {120, 50}; break;
        case 2: case 6: at = {W - 58, 95}; break;
        case 3: at = {W - 37, 57}; break;
        case 4: case 5: at = {W - 90, 50}; break;
        case 7: at = {W - 138, 24}; break;
        case 8: case 28: at = {W - 40, 40}; break;
        case 9: case 10: case 11: case 12: at = {25, 27}; break;
        case 13: case 14: case 15: case 21: at = {30, H * 0.5f + 60}; break;
        case 16: case 17: case 18: at = {60, 30}; break;
        case 19: at = {100, H - 45}; break;
        case 20: at = {88, H - 45}; break;
        case 22: case 23: at = {130, 30}; break;
        case 24: case 25: case 26: at = {25, H * 0.5f + 25}; break;
        case 27: at = {W - 20, H - 50}; break;
        case 29: at = {200, 30}; break;
        default: at = {235, 30}; break;  // 30
    }
    guideMarker1->setVisible(true);
    guideMarker1->setPosition(at);
    // Steps 6 and 7 mark two places at once. With W = 480, step 6 puts marker 1 at (422, 95) and
    // marker 2 at (390, 50).
    if (n == 6 || n == 7) {
        guideMarker2->setVisible(true);
        guideMarker2->setPosition(n == 6 ? Vec2(W - 90, 50) : Vec2(W - 143, 54));
    }
}

void LOBBY_SCENE_01::setCharacterEquipmentChange() {
    C_DATA_MANAGER* dm = store();
    const int type = dm->getCharacterType();
    // Only types 0 and 1 have a weapon picture here; another type keeps the one already shown.
    // Both formats below take the same single equip number, so the choice between them changes
    // only the prefix.
    if (type != 0 && type != 1) return;
    char frame[40];
    std::snprintf(frame, sizeof frame, type == 0 ? "warrior_%02d.png" : "archer_%02d.png", dm->getEquipItemNum(type, 1));
    profileWeaponImage->setSpriteFrame(frame);
}

// ------------------------------------------------------------------------------------ read-outs

C_Button* LOBBY_SCENE_01::getButton(const std::string& field) const {
    // Built from the members at each call, so it also finds buttons created since the last one.
    // Null therefore means either an unknown name or a button that has not been made yet.
    const std::map<std::string, C_Button*> buttons = {
        {"gachaButton", gachaButton},         {"shopButton", shopButton},         {"packageButton", packageButton},
        {"freeAdsButton", freeAdsButton},     {"skinBox", skinBox},               {"collectionBox", collectionBox},
        {"rankingBox", rankingBox},           {"nameChangeBox", nameChangeBox},   {"characterButton", characterButton},
        {"inventoryButton", inventoryButton}, {"runeButton", runeButton},         {"cardButton", cardButton},
        {"craftButton", craftButton},         {"questButton", questButton},       {"petButton", petButton},
        {"dungeonButton", dungeonButton},     {"adventureButton", adventureButton}, {"settingsButton", settingsButton},
        {"passButton", passButton},           {"attendanceButton", attendanceButton}, {"mailButton", mailButton},
        {"chatButton", chatButton},           {"vipButton", vipButton},           {"skinSaleBox", skinSaleBox},
        {"itemSaleBox", itemSaleBox},         {"goldPlus", currencyBar.goldPlus}, {"diaPlus", currencyBar.diaPlus},
        {"energyPlus", currencyBar.energyPlus}, {"questSlideOutButton", questSlideOutButton},
        {"questSlideInButton", questSlideInButton}, {"devOpenButton", devOpenButton}, {"devCloseButton", devCloseButton},
    };
    auto it = buttons.find(field);
    return it == buttons.end() ? nullptr : it->second;
}

void LOBBY_SCENE_01::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    out.emplace_back("charge_time_left", std::to_string(energyClock.timeLeft()));
    // The count falls back to 0 when there is no store, so a dump can be taken without one.
    out.emplace_back("guide_count", std::to_string(store() ? store()->getQuest_Tutorial_AchieveNum() : 0));
}
