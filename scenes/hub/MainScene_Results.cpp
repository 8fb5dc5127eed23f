// How the second hub reacts to what happens to it: popup results by tag, the endless-stage reset
// payout, the back key and its exit box, the package and pause boxes, the rewarded ad and its
// grants, the cloud-save answers, the tutorial and episode steps, and the data file check.
#include <climits>
#include <cstdio>
#include <memory>

#include "scenes/battle/C_ENDLESS_ROAD.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/files/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY_MGR.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/battle/C_ENDLESS_ROAD.h"
#include "scenes/hub/Episode_Scene.h"
#include "scenes/hub/MainScene.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/CCShake.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOk.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
C_SERVER_DATA_MANAGER* server() { return C_SERVER_DATA_MANAGER::init(); }

// Name the exit wait is scheduled under. popCallback_Ok uses it both to see that a wait is already
// running and to stop it, so the three uses must share this one constant.
constexpr const char* kExitWait = "exit_wait_for_upload";
constexpr float kExitWaitSeconds = 3.0f;
// Every material grant in reward() pays this amount, whatever amount the ad reports. It is a
// double for setGroceryValue, and materialToast casts it to int for the message.
constexpr double kAdMaterialAmount = 30;

std::string text(const char* key) { return store()->getTextData(key); }
std::string formatted(const char* key, std::initializer_list<C_TEXT_FORMAT::Arg> args) {
    return C_TEXT_FORMAT::format(text(key), args);
}

}  // namespace

// ------------------------------------------------------------------------------------ messages

void MainScene::showMessageText(const std::string& message, float hold, float delay, int size) {
    store()->setSimplePopup(this, Vec2(getContentSize().width / 2, getContentSize().height / 2), 200, 40, message, hold,
                            static_cast<float>(size), delay);
}

void MainScene::showMessage(const std::string& key, float hold, float delay, int size) {
    showMessageText(store()->getTextData(key), hold, delay, size);
}

// A null layer falls back to this scene, so offerAd and onPackageButton can hand over
// getMainSceneLayer() without checking it first.
void MainScene::showMessageOn(Node* layer, const std::string& key, float hold, int size) {
    if (!layer) layer = this;
    store()->setSimplePopup(layer, Vec2(layer->getContentSize().width / 2, layer->getContentSize().height / 2), 200, 40,
                            store()->getTextData(key), hold, static_cast<float>(size), 0);
}

// ------------------------------------------------------------------------------------ boxes

Custom_Pop* MainScene::openBox(const std::vector<std::pair<std::string, int>>& buttons, float buttonsY,
                               const std::string& title, const std::string& message, const std::string& message1) {
    C_DATA_MANAGER* dm = store();
    // The manager hands back a general popup. If it is not a PopupOk the cast gives null and
    // openBox returns null, so a caller that uses the result has to check it.
    auto* box = dynamic_cast<PopupOk*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, Sprite::createWithSpriteFrameName("00_box_L.png")));
    if (!box) return nullptr;
    // The answer comes back through popCallback_Ok. The int argument is dropped because the tag is
    // read from the popup itself there.
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    // A single button sits at x 0. Otherwise the first goes to -40 and each next one 80 further
    // right, so two buttons land at -40 and 40, even about the centre. A third would land at 120,
    // so the layout only balances for one or two.
    float x = buttons.size() == 1 ? 0.0f : -40.0f;
    for (const auto& [caption, tag] : buttons) {
        box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, Vec2(x, buttonsY), caption, tag);
        x += 80;
    }
    const C_FONT_SIX sizes = dm->getFontSize();
    // An empty title leaves the title unset, font and colour included. The second message line
    // below follows the same rule, while the main message is set in each case.
    if (!title.empty()) {
        box->setTitleString(title);
        box->setFontName_Title(dm->getFontList());
        box->setFontSize_Title(static_cast<int>(sizes[4]));
        box->setColor_Title(Color3B(166, 161, 139));
    }
    box->setMessageString(message);
    box->setFontName_Msg(dm->getFontList());
    box->setFontSize_Msg(static_cast<int>(sizes[3]));
    box->setColor_Msg(Color3B(196, 191, 169));
    if (ui::Text* m = box->getMessageString()) m->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (!message1.empty()) {
        box->setMessageString1(message1);
        box->setFontName_Msg1(dm->getFontList());
        box->setFontSize_Msg1(static_cast<int>(sizes[2]));
        box->setColor_Msg1(Color3B(50, 255, 50));
    }
    box->showPopup(this);
    return box;
}

// Both ways of asking to leave share this box and differ only in button height: setPausePopup
// passes 37 and the back key passes -50. The tags decide what popCallback_Ok does with the answer.
void MainScene::openExitBox(float buttonsY) {
    openBox({{text("TEXT_MAIN_184"), TAG_EXIT}, {text("TEXT_MAIN_185"), TAG_EXIT_CANCEL}}, buttonsY, text("TEXT_MAIN_155"),
            text("TEXT_MAIN_182"), text("TEXT_MAIN_183"));
}

void MainScene::setPausePopup() { openExitBox(37); }

// n counts from 0 while the text keys count from 1, so n = 0 reads TEXT_POP_PACKAGE_1. Here n only
// picks the title; once the player agrees, onPackageButton takes the package from packageIndex.
void MainScene::packageOpen(int n) {
    char title[40];
    std::snprintf(title, sizeof title, "TEXT_POP_PACKAGE_%d", n + 1);
    openBox({{text("TEXT_MAIN_216"), TAG_PACKAGE}, {text("TEXT_MAIN_185"), TAG_PACKAGE_CANCEL}}, -50, text(title),
            text("TEXT_MAIN_229"), formatted("TEXT_MAIN_230", {store()->getAdsDailyCount()}));
}

void MainScene::setSamplePopup() {
    auto* box = dynamic_cast<PopupOk*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, Sprite::createWithSpriteFrameName("00_box_L.png")));
    if (!box) return;
    box->setCallBackFunc([this](Ref* sender) { popCallback_Ok(sender); });
    box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, Vec2(0, -50), "", 1);
    box->setMessageString("Sample Pop");
    box->showPopup(this);
}

// Only asks the question. TAG_AD travels through popCallback_Ok to offerAd, which decides whether
// there is an ad to show.
void MainScene::showAdOffer() {
    C_DATA_MANAGER* dm = store();
    openBox({{text("TEXT_MAIN_216"), TAG_AD}, {text("TEXT_MAIN_185"), TAG_AD_CANCEL}}, -50, text("TEXT_MAIN_210"),
            text("TEXT_MAIN_211"), formatted("TEXT_MAIN_212", {dm->getAdsDailyCount()}));
}

// ------------------------------------------------------------------------------------ popup results

void MainScene::popCallback_Ok(Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    // The tag is copied before the popup is deleted below, since the popup must not be read after
    // that. A sender that is not a Custom_Pop, null included, gives tag 0.
    const int tag = popup ? popup->getTagNum() : 0;
    log("TagNum %d", tag);
    C_DATA_MANAGER* dm = store();
    // The answered box goes away before the tag is acted on, so boxes and messages opened by the
    // cases below do not share the screen with it.
    if (popup) C_POPUP_MGR::init()->deletePopup(popup);

    switch (tag) {
        case TAG_ENDLESS_SAVE_START:
        case TAG_ENDLESS_START:
            // Both endless start tags stop here when a battle is not allowed: the player gets a
            // message and no stage is started.
            if (!dm->isBattleOk()) {
                showMessage("TEXT_MAIN_41", 1.0f);
                break;
            }
            startEndlessStage();
            break;
        case TAG_ENDLESS_RESET:
            // The reset returns the soul stones it pays. They are only held here; addSoulStone
            // credits them in shares as the flying stones land, and saveSoulStone then clears the
            // field.
            resetSoulStoneValue = C_ENDLESS_ROAD::reset();
            setResetEffect1();
            break;
        case TAG_EXIT: {
            // A second yes during the wait does nothing. Without this check it would save and post
            // again.
            if (isScheduled(kExitWait)) break;
            // The local save comes before the upload, so progress is on the device even if the
            // server does not answer before the game ends.
            C_JSON_MGR::getInstance()->saveAndKeep();
            server()->onPostUserDataUpdate(this);
            // The upload leaves with the next frames: the game ends once it is answered, or
            // after kExitWaitSeconds without an answer.
            auto waited = std::make_shared<float>(0.0f);
            // Runs on the following frames with the frame time as dt. The elapsed time lives in a
            // shared_ptr because the callback outlives this call and has to keep adding to the
            // same number.
            schedule(
                [this, waited](float dt) {
                    *waited += dt;
                    // No HttpClient instance counts as answered, because then there is no request
                    // to wait for. With a request still pending, the wait goes on while the sum is
                    // below 3.0 and ends on the first frame that reaches it.
                    const bool answered = !HttpClient::hasInstance() || HttpClient::getInstance()->pendingCount() == 0;
                    if (!answered && *waited < kExitWaitSeconds) return;
                    unschedule(kExitWait);
                    menuCloseCallback(nullptr);
                },
                kExitWait);
            break;
        }
        case TAG_AD:
            offerAd();
            break;
        case TAG_PACKAGE:
            onPackageButton();
            break;
        default:
            break;
    }
    // Reached for each tag, cancel and unknown ones included, because the cases break instead of
    // returning. A return added to a case would skip this refresh.
    setAdsTimeCheck();
}

void MainScene::onPackageButton() {
    C_DATA_MANAGER* dm = store();
    dm->setStatChange(true);
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    const int count = static_cast<int>(items->getItemArrary().size());
    // Room for a whole package is required before the list opens. If kFreePlacesForPackage were 10
    // and the limit 100, 90 items would pass and 91 would be refused. The limit depends on the
    // current character type.
    if (count + kFreePlacesForPackage > dm->getInventoryMax(dm->getCharacterType())) {
        showMessageOn(dm->getMainSceneLayer(), "TEXT_POP_GACHA_45", 1.0f, 9);
        return;
    }
    // Package types start at 101, so packageIndex 0 becomes 101 and 2 becomes 103. The type is
    // stored before the popup is opened.
    dm->setPackageType(101 + packageIndex);
    openPopupOn(C_POPUP_MGR::POPUP_PACKAGE_LIST, dm->getMainSceneLayer());
}

// The same road as the live lobby's: the save written and read back, the player state reloaded,
// the inventories emptied and the stage pushed over the hub.
void MainScene::startEndlessStage() { C_ENDLESS_ROAD::start(this); }

// The sender is ignored, which is why the exit wait can pass null.
void MainScene::menuCloseCallback(Ref*) { Director::getInstance()->end(); }

// ------------------------------------------------------------------------------------ rewarded ad

void MainScene::startAdCoolDown() {
    C_DATA_MANAGER* dm = store();
    dm->setAdsDailyCount(1);
    // The cool-down is stamped with server time, not the device clock. setAdsTimeCheck follows so
    // that it sees the new stamp.
    dm->setAdsTime(static_cast<int>(dm->getServerTime()));
    setAdsTimeCheck();
    schedule(&MainScene::updateAds, 1.0f, kRepeatForever, 1.0f);
    // Button and label may both be missing, so each is tested. The button is locked and dimmed
    // here, and nothing in this method unlocks it again.
    if (adButton) {
        adButton->setTouchEnabled(false);
        adButton->setOpacity(150);
    }
    if (adCountLabel) adCountLabel->setVisible(true);
}

void MainScene::offerAd() {
    C_DATA_MANAGER* dm = store();
    Node* main = dm->getMainSceneLayer();
    // The checks run in order: connection, gold ticket, ad ready. Only the last two start the
    // cool-down, so a player who is offline or finds no ad does not lose a turn.
    if (!dm->getIsServerConnect()) {
        showMessageOn(main, "TEXT_MAIN_214", 1.5f);
        return;
    }
    if (dm->getGoldticketRemainingDays() >= 1) {
        // The gold ticket pays the ad's diamonds without an ad.
        startAdCoolDown();
        dm->setAdsRewardCount(1);
        // The remainder is 0 to 9, so the payout is 10 to 19 diamonds: a roll of 37 gives 7 + 10 =
        // 17. Reward type 0 uses the same formula, so the ticket and the ad pay alike.
        const int d = eng::crand() % 10 + 10;
        dm->addDia(d, false);
        dm->saveDia(true);
        Device::showMessageBox(formatted("TEXT_MAIN_246", {d}), text("TEXT_MAIN_215"));
        return;
    }
    platform::AdMob& ads = platform::AdMob::instance();
    if (ads.isAvailable("rewarded")) {
        // reward() chooses the grant by this type, so it has to be set before the ad is shown. A
        // value left from another kind of ad would pay that one's grant instead.
        dm->setAdmobRewardType(0);
        // The cool-down begins as the ad is shown, not when it pays, so it runs even if no reward
        // follows.
        startAdCoolDown();
        ads.show("rewarded");
        return;
    }
    showMessageOn(main, "TEXT_MAIN_199", 1.5f);
}

void MainScene::materialToast(int material, const char* formatKey) {
    C_DATA_MANAGER* dm = store();
    const std::string icon = dm->getXmlGameData("grocery", material, 12);
    char nameKey[32];
    // The material number picks the name text as well as the icon: 18 reads TEXT_GROCERY_18. A new
    // material needs both its table row and its text.
    std::snprintf(nameKey, sizeof nameKey, "TEXT_GROCERY_%d", material);
    const std::string message = C_TEXT_FORMAT::format(text(formatKey), {text(nameKey), static_cast<int>(kAdMaterialAmount)});
    dm->setSimplePopupGrocery(dm->getMainSceneLayer(), Vec2(winSize.width / 2, winSize.height / 2), 150, 30, icon, message,
                              0.7f, 8, 0.5f);
}

// Pays for a watched ad. What is granted depends on the stored reward type, not on the arguments:
// name, currency and amount are only passed on for a fight's ad or shown in game mode 2.
void MainScene::reward(const std::string& name, const std::string& currency, double amount) {
    C_DATA_MANAGER* dm = store();
    // The next ad is requested first, before the fight branch can return, so both paths have one
    // on the way.
    platform::AdMob::instance().cache("rewarded");
    // A fight's bonus ad is the store's to pay.
    if (dm->isFightAdReward()) {
        dm->reward(name, currency, amount);
        return;
    }
    if (dm->getGameMode() == 2) {
        char amountText[32];
        std::snprintf(amountText, sizeof amountText, "%.0f", amount);
        Device::showMessageBox(name, currency + " / amount : " + amountText);
    }
    auto diamonds = [dm](int d, const char* messageKey, const char* titleKey) {
        dm->addDia(d, false);
        dm->saveDia(true);
        Device::showMessageBox(formatted(messageKey, {d}), text(titleKey));
    };
    // Adds the amount, saves it, then shows the toast. Callers check the material number first, as
    // this helper does not.
    auto material = [this, dm](int m, const char* formatKey) {
        dm->setGroceryValue(m, kAdMaterialAmount);
        dm->saveGroceryValue(m, true);
        materialToast(m, formatKey);
    };
    switch (dm->getAdmobRewardType()) {
        case 0:
            dm->setAdsRewardCount(1);
            diamonds(eng::crand() % 10 + 10, "TEXT_MAIN_246", "TEXT_MAIN_215");
            break;
        case 1: {
            dm->setOffLineReward_AdMobCount(1);
            dm->AddExpOfflineReward(dm->getCharacterType(), dm->getOfflineRewardExp());
            dm->addGold(dm->getOfflineRewardGold(), false);
            dm->saveGold(false);
            // The offline time is cleared after the experience and gold have been read and added,
            // and the save comes last so that it takes in all of it.
            dm->setOfflineTurm(0);
            C_JSON_MGR::getInstance()->saveAndKeep();
            Node* main = dm->getMainSceneLayer();
            dm->setSimplePopup(main ? main : this, Vec2(winSize.width / 2, winSize.height / 2), 200, 40,
                               text("TEXT_MAIN_282"), 1.5f, 8, 0.5f);
            break;
        }
        case 2:
            // With no ads left on the counter the shop list stays as it is and no message appears.
            // The roulette case below works the same way.
            if (dm->getSecretShopAdsCount() > 0) {
                dm->setSecretShopAdsCount(-1);
                dm->resetSecretShopList(true);
            }
            break;
        case 3:
            if (dm->getRouletteAdsCount() > 0) {
                dm->setRouletteAdsCount(-1);
                dm->setRouletteCountNow(1);
            }
            break;
        case 4: {
            const int raid = dm->getRewardRaidNum();
            // Raids count from 1, so raids 1 to 3 pay materials 18 to 20. Any other number pays
            // nothing.
            if (raid >= 1 && raid <= 3) material(17 + raid, "TEXT_POP_RAID_17");
            break;
        }
        case 5:
        case 10:
            diamonds(30, "TEXT_MAIN_246", "TEXT_MAIN_327");
            break;
        case 6:
            dm->freeGacha(10);
            break;
        case 7:
            dm->freeGacha(11);
            break;
        case 8: {
            const double gold = dm->getPurchaseGoldDest(2);
            dm->addGold(gold, false);
            dm->saveGold(true);
            Device::showMessageBox(formatted("TEXT_MAIN_329", {static_cast<int>(gold)}), text("TEXT_MAIN_328"));
            break;
        }
        case 9:
            // The remainder is 0 to 50, so this pays 50 to 100 diamonds, both ends included.
            diamonds(eng::crand() % 51 + 50, "TEXT_MAIN_331", "TEXT_MAIN_330");
            break;
        case 11: {
            const int boss = dm->getBossGuildNum();
            // Guild bosses count from 0, unlike the raids above, so bosses 0 to 2 pay the same
            // materials 18 to 20. The offset is 18 here and 17 there for that reason.
            if (boss >= 0 && boss <= 2) material(18 + boss, "TEXT_POP_RAID_17");
            break;
        }
        case 12:
            material(22, "TEXT_POP_WORLDBOSS_17");
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------------------------ cloud saves

void MainScene::onSaveGameData(bool success, const std::string& error) {
    if (success) Device::showMessageBox("save success", "save data");
    else Device::showMessageBox("save error", error);
}

void MainScene::onLoadGameData(const platform::SavedGame* game, const std::string&) {
    // A null game means nothing was loaded, and no box is shown for it.
    if (game) Device::showMessageBox(game->data, game->name);
}

// ------------------------------------------------------------------------------------ reset payout

void MainScene::setResetEffect1() {
    const float w = getContentSize().width, h = getContentSize().height;
    // Kept in a member because setResetEffect2, which runs later from an action, has to take it
    // away again.
    resetDim = LayerColor::create(Color4B(0, 0, 0, 150), winSize.width, winSize.height);
    resetDim->setName("resetDim");
    addChild(resetDim, INT_MAX);
    // Touch stays off through the whole payout. saveSoulStone turns it back on at the end, so a
    // change that breaks the chain of actions would leave the scene dead to touch.
    setTouchEnabled(false);
    // Battery saving drops only the particles. The stone, the sound and the payout go on, since
    // the later steps hang on them.
    if (!store()->getIsBatterySaving()) {
        if (ParticleSystem* p = ParticleSystem::create("images/effects/particle_finish01.plist")) {
            p->setScale(0.4f);
            p->setDuration(1.0f);
            p->setAutoRemoveOnFinish(true);
            p->setPosition(w / 2, h / 2 + 50);
            addChild(p, INT_MAX);
        }
    }
    C_SOUND_MGR::getInstance()->playEffect("sounds/compose.mp3");
    resetStone = Sprite::createWithSpriteFrameName("stone.png");
    resetStone->setName("resetStone");
    resetStone->setScale(3.0f);
    resetStone->setPosition(w / 2, h / 2 + 50);
    addChild(resetStone, INT_MAX);
    resetStone->runAction(CCShake::actionWithDuration(1.5f, 2.5f));
    // The delay equals the length of the shake, so the second step starts as the stone comes to
    // rest. Change both numbers together.
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { setResetEffect2(); })));
}

void MainScene::setResetEffect2() {
    C_DATA_MANAGER* dm = store();
    const float w = getContentSize().width, h = getContentSize().height;
    if (resetDim) resetDim->removeFromParent();
    resetDim = nullptr;
    if (resetStone) resetStone->setVisible(false);
    if (soulStoneIcon) dm->setSoulStoneSprite(soulStoneIcon);
    C_SOUND_MGR::getInstance()->playEffect("sounds/ef_sell_item.mp3");
    // Each stone carries one twentieth of the payout through addSoulStone, so kResetStones is more
    // than looks: the full amount is credited only with 20 stones.
    for (int i = 0; i < kResetStones; ++i) {
        Sprite* stone = Sprite::createWithSpriteFrameName("stone.png");
        stone->setName("flyingStone");
        stone->setPosition(w / 2, h / 2 + 40);
        stone->setScale(0);
        addChild(stone, INT_MAX - 1);
        // Scatters the stones by -60 to 59 across and -50 to 49 up or down before they fly to the
        // top of the screen.
        const Vec2 burst(static_cast<float>(eng::crand() % 120 - 60), static_cast<float>(eng::crand() % 100 - 50));
        stone->runAction(Sequence::create(
            DelayTime::create(static_cast<float>(eng::crand() % 10) * 0.01f),
            Spawn::create(EaseOut::create(ScaleTo::create(0.1f, 1.0f), 3.0f), FadeIn::create(0.2f),
                          MoveBy::create(0.2f, burst)),
            DelayTime::create(static_cast<float>(eng::crand() % 10) * 0.05f),
            EaseIn::create(MoveTo::create(0.5f, Vec2(w / 2 + 30, h - 60)), 3.0f),
            CallFunc::create([this] { addSoulStone(); }), RemoveSelf::create()));
    }
    // The slowest stone needs 0.09 + 0.2 + 0.45 + 0.5 = 1.24 seconds, so all have landed before
    // the save at 2.0. A longer flight needs a longer delay here, because saveSoulStone zeroes the
    // value and a late stone would add nothing.
    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { saveSoulStone(); })));
    showMessage("TEXT_MAIN_121", 1.5f);
    // The flag is set inside, so the second message shows once until something clears it. Its
    // delay of 2.0 seconds lets the first message, held for 1.5, finish.
    if (!dm->getIsArtifactGetUpdate()) {
        dm->setIsAllArtifactGet(true);
        dm->setIsArtifactGetUpdate(true);
        showMessage("TEXT_MAIN_120", 1.5f, 2.0f);
    }
}

void MainScene::addSoulStone() {
    // Five percent per stone: a payout of 200 adds 10 each time. The running total is shown at
    // once, while saving is left to saveSoulStone, one save for all the stones.
    store()->addSoulStone(resetSoulStoneValue * 0.05, false);
    showSoulStones();
    C_SOUND_MGR::getInstance()->playEffect("sounds/ef_getgold.mp3");
}

void MainScene::saveSoulStone() {
    resetSoulStoneValue = 0;
    store()->saveSoulStone(true);
    setTouchEnabled(true);
}

// ------------------------------------------------------------------------------------ keys, steps

void MainScene::onKeyReleased(KeyCode code, Event*) {
    C_DATA_MANAGER* dm = store();
    // A block type above 1 or the back key lock swallows the key, so neither a popup closes nor
    // the exit box opens.
    if (dm->getBlockType() > 1 || dm->getBackKeyLock()) return;
    if (code != KeyCode::KEY_BACK && code != KeyCode::KEY_BACKSPACE) return;
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    // Back closes one popup per press, the last one first. The exit box comes only when none is
    // open.
    if (Custom_Pop* top = popups->getLastPopup()) {
        const int open = popups->getPopupNowCount();
        // For these two values the drawn gacha items are emptied from the inventory and grocery
        // managers before the popup is deleted. Other popups leave them alone.
        if (open == 7 || open == 8) {
            C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
            inv->removeGachaAll();
            inv->removeStoneGachaAll();
            inv->removeGroceryGachaAll();
            C_GROCERY_MGR::init()->removeAllGachaGrocery();
        }
        popups->deletePopup(top);
        C_SOUND_MGR::getInstance()->stopEffect("sounds/casino.mp3");
        return;
    }
    log("onKeyPressed_debug_08_01");
    openExitBox(-50);
}

void MainScene::setTutorial() {
    C_DATA_MANAGER* dm = store();
    // Box 1 comes first, until it has been seen. Box 2 needs box 6 seen and itself unseen; with 1
    // seen but not 6, nothing opens. At most one box is opened per call.
    int box = 0;
    if (!dm->getIsTutorialPop(1)) box = 1;
    else if (dm->getIsTutorialPop(6) && !dm->getIsTutorialPop(2)) box = 2;
    if (!box) return;
    // The number is stored before the popup is created, as openPopupOn is given only the popup
    // kind and not which box to show.
    dm->setTutorialPopNow(box);
    if (Custom_Pop* popup = openPopupOn(C_POPUP_MGR::POPUP_TUTORIAL, this))
        popup->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
}

void MainScene::setEpisodeScene() {
    // The hub stays on the scene stack under the episode. The two updates below therefore run
    // right after the push, not when the player comes back.
    Director::getInstance()->pushSceneWithFade(Episode_Scene::scene(), 1.0f);
    changeBG();
    if (episodeLabel) episodeLabel->setString(Episode_Scene::clearedTitle(store()->getEpisodeNum()));
}

// ------------------------------------------------------------------------------------ data file check

const std::vector<std::string>& MainScene::gameFileList() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and later calls cost nothing.
    static const std::vector<std::string> kList = [] {
        // Bare names: "armor" becomes game_data/armor.xml below. A table not named here is not
        // covered by checkGameFileSize.
        static const char* kNames[] = {
            "armor", "artifact_info", "artifact", "attendance", "belt", "boots", "boss_item_grade_prob",
            "boss_stage_backup", "boss_stage", "costume_info", "costume", "craft", "dragon_backup", "dragon",
            "earring", "gacha", "glove", "grocery_gacha_dia", "grocery_gacha", "grocery", "helmet", "help_text",
            "infinity_boss_stage", "infinity_reset", "infinity_stage_upgrade", "item_compose_dia",
            "item_compose_grade_prob", "item_compose_prob", "item_grade_prob", "item_group_gacha",
            "item_level_group_gacha_prob", "item_option_value", "item_prob", "item_upgrade_value", "kingdom_map",
            "kingdom_stage", "kingdom", "level", "manage_info", "manage", "mon_infinity_spine_list", "mon_spine_list",
            "monster_list", "monster_stat", "necklaces", "offline_reward", "package", "pay_costume_info", "pet",
            "potion", "princess_get_text", "princess_text", "princess", "pvp_item_grade_prob", "pvp_item_level_prob",
            "pvp", "quest_daily", "quest", "raid_damage_step", "raid_list", "raid_reward", "ring", "secret_shop",
            "shield", "shin_pad", "shop", "shoulder_pad", "skill", "stone_basic", "stone_option",
            "stone_reset_price", "stone", "thanks_point", "tower_boss", "tower_damage_step", "tower_dragon",
            "tower_reward", "tutorial", "unlock", "weapon", "devil_arti", "devil_arti_info", "angel_arti",
            "angel_arti_info", "tower_hero", "boss_week", "boss_guild", "skill_archer"};
        std::vector<std::string> paths;
        // The tables lie under the resources' game_data folder.
        for (const char* n : kNames) paths.push_back(std::string("game_data/") + n + ".xml");
        return paths;
    }();
    return kList;
}

void MainScene::checkGameFileSize() {
    // Resolves all the paths first, then reads the files in turn. The sizes are only logged;
    // nothing is compared and no result is returned.
    FileUtils* fu = FileUtils::getInstance();
    std::vector<std::string> full;
    full.reserve(gameFileList().size());
    for (const std::string& p : gameFileList()) full.push_back(fu->fullPathForFilename(p));
    for (const std::string& path : full) {
        // One file's contents at a time; a file that does not read is logged with the size
        // reported for it.
        const int size = static_cast<int>(fu->getDataFromFile(path).size());
        // The line carries no file name. Sizes appear in the order of gameFileList, so the first
        // belongs to armor.
        log("xml size = %d", size);
    }
}
