// How the hub answers the back key and the results of the popups it opens: the exit question,
// the tutorial boxes, the town-battle boxes, and the boost checks they run.
#include <algorithm>
#include <climits>
#include <memory>

#include "battle/effects/C_GOODS_MGR.h"
#include "battle/units/C_BATTLE_REGISTRIES.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/net/HttpClient.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "state/C_BOOST_TIME.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "ui/C_POPUP_MGR.h"
#include "engine/ui/Text.h"
#include "ui/PopupOk.h"

using namespace eng;

namespace {
// Turns taps, the back key and popup answers at the hub into saves, battle endings and scene
// changes. The back key closes the top popup or, when none is left to close, opens the exit
// question. That box and the town result boxes report to popCallback_Ok, which picks the road by
// the sender's tag. The roads that leave a battle run gameOver first, which ends the field, clears
// the shared battle registries and saves, and only then pop or replace the scene. The result
// screens themselves belong to townResults, which reaches back into the hub through the callbacks
// of townResultsHost.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Result tags of the boxes the hub opens.
enum Tag {
    // The values are matched against the number the sender carries, so a box built elsewhere must
    // use the same ones to reach its case in popCallback_Ok.
    TAG_TOWN_RETRY = 0,
    TAG_TOWN_LEAVE = 1,
    TAG_TOWN_CONTINUE = 2,
    TAG_TOWN_RETRY_AFTER_DEFEAT = 3,
    TAG_TOWN_HOME = 4,
    TAG_TOWN_NEXT = 5,
    // The resume answers are 20, 21 and 22. The switch writes the middle one as
    // TAG_TOWN_RESUME_FIRST + 1, so a wider range also needs further case labels there.
    TAG_TOWN_RESUME_FIRST = 20,
    TAG_TOWN_RESUME_LAST = 22,
    TAG_TUTORIAL_1_END = 1000,
    TAG_TUTORIAL_2_END = 1001,
    TAG_EXIT = 2000,
    TAG_EXIT_CANCEL = 2001,
};

// Least energy for a restart or the next stage. The test is a plain less-than: 10 is enough, 9
// brings the message.
constexpr double kTownEntryEnergy = 10;
// Names the scheduled wait of leaveGame, and doubles as the mark that the wait is already running.
constexpr const char* kExitWait = "exit_wait_for_upload";
constexpr float kExitWaitSeconds = 3.0f;

// Daily quest 7 counts one more town battle while it is below its goal of 3.
}  // namespace

// The touch has to be claimed here for onTouchEnded to be called for it.
bool LOBBY_SCENE_01::onTouchBegan(Touch*, Event*) { return true; }

// Plays a short click effect above the hub's other children. The node removes itself after 1
// second, so quick taps may overlap without piling up. Without a touch the effect plays at the
// origin.
void LOBBY_SCENE_01::onTouchEnded(Touch* touch, Event*) {
    SkeletonNode* click = SkeletonNode::createWithFiles("effect/click/click.json", "effect/click/click.atlas");
    click->setTimeScale(1.0f);
    click->setScale(0.2f);
    click->setAnimation(0, "click", false);
    click->setPosition(touch ? touch->getLocation() : Vec2());
    addChild(click, INT_MAX);
    click->runAction(Sequence::create(DelayTime::create(1.0f), RemoveSelf::create()));
}

// The text comes from the text table by key. Mind the order: delay precedes hold here, but
// setSimplePopup takes hold first and delay last. The callers' 0, 1.0f means at once, held for 1
// second.
void LOBBY_SCENE_01::showMessage(const std::string& key, float delay, float hold) {
    C_DATA_MANAGER* dm = store();
    dm->setSimplePopup(this, Vec2(winSize.width / 2, winSize.height / 2), 200, 40, dm->getTextData(key), hold, 8, delay);
}

// A block type of 2 or more swallows the key, while 0 and 1 let it through. The exit question
// appears only when closeTopPopup found nothing to close.
void LOBBY_SCENE_01::onKeyReleased(KeyCode code, Event*) {
    C_DATA_MANAGER* dm = store();
    if (dm->getBlockType() > 1) return;
    if (code != KeyCode::KEY_BACK || dm->getBackKeyLock()) return;
    if (!closeTopPopup()) openExitPopup();
}

// Counts the hub itself as one layer. The hidden chat window is on the popup stack and stands in
// for that one, so the hub with nothing open gives 1 either way: 1 + 0 with the chat window, 0 + 1
// without it. One ordinary popup on top gives 2.
int LOBBY_SCENE_01::openLayerCount() {
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    return popups->getPopupNowCount() + (popups->getChattingPopup() ? 0 : 1);
}

bool LOBBY_SCENE_01::closeTopPopup() {
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    const int open = openLayerCount();
    // The second test keeps back() below from being called on an empty list.
    if (open < 2 || popups->getPopupNowCount() < 1) return false;
    // With 2 layers the popup about to close is the last one over the hub, so the skins are
    // dropped and the lobby layer is shown again. With 3 or more, another popup still covers it.
    if (open == 2) {
        C_SKIN_MGR::init()->deleteAll();
        if (Node* lobby = popups->getLobbyLayer()) lobby->setVisible(true);
    }
    popups->deletePopup(popups->getPopupList().back());
    return true;
}

void LOBBY_SCENE_01::openExitPopup() {
    openExitBox(this, [this](Ref* sender) { popCallback_Ok(sender); });
}

// Builds the exit question on any owner. Both buttons report to onTap, which tells them apart by
// TAG_EXIT and TAG_EXIT_CANCEL. Returns null, with nothing shown, when the manager yields no
// PopupOk.
PopupOk* LOBBY_SCENE_01::openExitBox(Node* owner, const std::function<void(Ref*)>& onTap) {
    C_DATA_MANAGER* dm = store();
    auto* box = dynamic_cast<PopupOk*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, Sprite::createWithSpriteFrameName("00_box_L.png")));
    if (!box) return nullptr;
    box->setName("exit_popup");
    box->setCallBackFunc(onTap);
    box->addButton("box_select_red_L.png", "", "", ui::TextureResType::PLIST, Vec2(-45, -55),
                   dm->getTextData("TEXT_MAIN_184"), TAG_EXIT);
    box->addButton("box_select_01_L.png", "", "", ui::TextureResType::PLIST, Vec2(45, -55),
                   dm->getTextData("TEXT_MAIN_185"), TAG_EXIT_CANCEL);
    box->setTitleString(dm->getTextData("TEXT_MAIN_155"));
    box->setFontName_Title(dm->getFontList());
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
    box->setColor_Title(Color3B(166, 161, 139));
    box->setIsTitleLine(true);
    box->setMessageString(dm->getTextData("TEXT_MAIN_182"));
    box->setFontName_Msg(dm->getFontList());
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
    box->setColor_Msg(Color3B(196, 191, 169));
    if (ui::Text* message = box->getMessageString()) message->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->showPopup(owner);
    return box;
}

void LOBBY_SCENE_01::leaveGame(Node* hub) {
    // A second tap while the upload is on its way does nothing more.
    if (hub->isScheduled(kExitWait)) return;
    // The save comes before the upload is requested, so the local data is already written if no
    // answer ever arrives.
    C_JSON_MGR::getInstance()->saveAndKeep();
    C_SERVER_DATA_MANAGER::init()->onPostUserDataUpdate(hub);
    // The upload leaves with the next frames: the game ends once the server has answered what
    // was sent, or after kExitWaitSeconds without an answer.
    auto waited = std::make_shared<float>(0.0f);
    // Without an interval the check runs each frame, adding up dt: at 60 frames a second the limit
    // is reached after about 180 calls. The sum sits behind a shared pointer so that copies of the
    // callback count on the same value.
    hub->schedule(
        [hub, waited](float dt) {
            *waited += dt;
            // hasInstance is asked first so that a client is not created merely to learn that
            // nothing is pending.
            const bool answered = !HttpClient::hasInstance() || HttpClient::getInstance()->pendingCount() == 0;
            if (!answered && *waited < kExitWaitSeconds) return;
            if (!answered) log("exit: no answer to the user-data upload after %.0f s", kExitWaitSeconds);
            // Unscheduling may destroy this callback and its captures, so nothing captured is used
            // after it.
            hub->unschedule(kExitWait);
            Director::getInstance()->end();
        },
        kExitWait);
}

void LOBBY_SCENE_01::popCallback_Ok(Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    // A popup answers with its own tag number, any other node with its node tag.
    const int tag = popup ? popup->getTagNum() : (dynamic_cast<Node*>(sender) ? static_cast<Node*>(sender)->getTag() : 0);
    log("TagNum %d", tag);
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    client->onHttpPost();
    C_DATA_MANAGER* dm = store();
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    Director* director = Director::getInstance();

    switch (tag) {
        case TAG_TUTORIAL_1_END:
        case TAG_TUTORIAL_2_END:  // the end of tutorial 2 closes its box like the first
        case TAG_EXIT_CANCEL:
            popups->deletePopup(popup);
            return;
        case TAG_EXIT:
            // The box stays open during the wait, so its buttons can still be tapped.
            leaveGame(this);
            return;
        case TAG_TOWN_HOME: {
            // Home on the box an ended town battle waits on builds a fresh hub, as a restart
            // does, without the energy a restart asks: the battle has parked its controls and
            // taken the hub's top bar away, and has nothing to go on with.
            const bool battleEnded = townResults.isEndBox(popup);
            dm->setNowPosition(0);
            popups->deletePopup(popup);
            if (!battleEnded) return;
            endTownBattle(sender);
            rebuildLobby();
            return;
        }
        case TAG_TOWN_CONTINUE:
            // Brings the parked controls back to their place, then goes on as any other resume.
            if (townField) townField->getControlLayer()->setPosition(0, 0);
            [[fallthrough]];
        case TAG_TOWN_RESUME_FIRST:
        case TAG_TOWN_RESUME_FIRST + 1:
        case TAG_TOWN_RESUME_LAST:
            isPaused = false;
            C_TOWN_RESULTS::resumeBattle(this, popup);
            return;
        case TAG_TOWN_RETRY:
        case TAG_TOWN_RETRY_AFTER_DEFEAT:
        case TAG_TOWN_NEXT: {
            // Both refusals return before deletePopup, so the box stays and the player can choose
            // another answer.
            if (tag == TAG_TOWN_NEXT && C_TOWN_RESULTS::isLastStage()) {
                showMessage("TEXT_KINGDOM_STAGE_44", 0, 1.0f);
                return;
            }
            if (dm->getPowerRoll() < kTownEntryEnergy) {
                showMessage("TEXT_KINGDOM_STAGE_36", 0, 1.0f);
                return;
            }
            popups->deletePopup(popup);
            if (tag != TAG_TOWN_RETRY_AFTER_DEFEAT) C_TOWN_RESULTS::countDailyQuest();
            if (tag != TAG_TOWN_RETRY) dm->minPowerRoll(0);
            dm->restartPowerChargeClock();
            if (tag != TAG_TOWN_RETRY) endTownBattle(sender);
            else gameOver(sender);
            // Raised before rebuildLobby, so the new scene is created with the next stage already
            // selected: 12 becomes 13.
            if (tag == TAG_TOWN_NEXT) dm->setSelectStageNum(dm->getSelectStageNum() + 1);
            rebuildLobby();
            return;
        }
        case TAG_TOWN_LEAVE: {
            dm->setNowPosition(0);
            popups->deletePopup(popup);
            // The battle is ended while this hub is still the running scene; the pop then uncovers
            // the scene below, whose figures are refreshed through getHub.
            endTownBattle(sender);
            C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
            sound->stopAllBgms();
            sound->playBgm("sounds/bg_boss.mp3", true, true, 1.0f);
            director->popScene();
            if (C_HUB_SCENE* hub = dm->getHub()) hub->setStat();
            return;
        }
        default:
            return;
    }
}

// Sets up the town battle with the hub's own variant. The hooks capture this, which holds because
// the hub owns the field. gameStart comes last, once background, hero, skills and joystick exist.
void LOBBY_SCENE_01::buildTownField() {
    C_TOWN_FIELD::Variant variant;
    variant.roomMachineEveryFrame = false;
    variant.raidFromNpc12 = true;
    variant.captionStaysShown = true;
    variant.recentresCamera = false;
    C_TOWN_FIELD::Hooks hooks;
    // The clear goes straight to its sequence: the reward show is not one of the mode's steps.
    hooks.clear = [this] { setClearPop(); };
    hooks.failed = [this] { setFailedPop(); };
    townField = std::make_unique<C_TOWN_FIELD>(this, variant, hooks);
    townField->setBG();
    townQuickMenu.build(this);
    townField->setHero();
    townField->setSkill();
    townField->setInAnimation();
    townField->initJoystick();
    townField->setTownEnterEffect();
    townField->gameStart();
}

// ------------------------------------------------------------------------------------ after a town battle

C_TOWN_RESULTS::Host LOBBY_SCENE_01::townResultsHost() {
    C_TOWN_RESULTS::Host host;
    host.layer = this;
    // A getter rather than a stored pointer: it gives the field of the moment, or null before
    // buildTownField has run.
    host.field = [this] { return townField.get(); };
    host.answer = [this](Ref* sender) { popCallback_Ok(sender); };
    host.restart = [this] {
        gameOver(nullptr);
        rebuildLobby();
    };
    return host;
}

void LOBBY_SCENE_01::getStageReward() { townResults.getStageReward(); }
void LOBBY_SCENE_01::setClearParticle() { townResults.setClearParticle(); }
void LOBBY_SCENE_01::addGameReward() { townResults.addGameReward(); }
void LOBBY_SCENE_01::setClearPop() { townResults.setClearPop(); }
void LOBBY_SCENE_01::checkPrincessGetText() { townResults.checkPrincessGetText(); }
void LOBBY_SCENE_01::setClearPop1() { townResults.setClearPop1(); }
void LOBBY_SCENE_01::setFailedPop() { townResults.setFailedPop(); }
void LOBBY_SCENE_01::setFailedPop2() { townResults.setFailedPop2(); }
void LOBBY_SCENE_01::setCardSelectPopup() {
    // Stays set until a continue or resume answer clears it in popCallback_Ok.
    isPaused = true;
    townResults.setCardSelectPopup();
}

void LOBBY_SCENE_01::gotoNextStage() {
    gameOver(nullptr);
    Director::getInstance()->replaceSceneWithFade(LOBBY_SCENE_01::scene(), 1.0f);
}

void LOBBY_SCENE_01::endTownBattle(Ref* sender) {
    gameOver(sender);
    setVipTimeCheck();
    // The scheduler is shared by all scenes, so a battle speed left on it would carry over into
    // the next one.
    Director::getInstance()->getScheduler()->setTimeScale(1.0f);
}

// Pop followed by push leaves the scene stack as deep as before, with the same scene beneath the
// new hub.
void LOBBY_SCENE_01::rebuildLobby() {
    Director* director = Director::getInstance();
    director->popScene();
    director->pushSceneWithFade(LOBBY_SCENE_01::scene(), 1.0f);
}

// Common end of a battle; the sender is not used, so null is fine. It does not change the scene,
// which is left to the caller.
void LOBBY_SCENE_01::gameOver(Ref*) {
    C_DATA_MANAGER* dm = store();
    if (townField) townField->gameOver();
    dm->setUILayer(nullptr);
    unschedule(&LOBBY_SCENE_01::updateText);
    unschedule(&LOBBY_SCENE_01::update1);
    unschedule(&LOBBY_SCENE_01::update3);
    unschedule(&LOBBY_SCENE_01::checkPostNotification);
    C_BATTLE_REGISTRIES::deleteAll();
    C_UNITMGR::init()->deleteAllLobby();
    C_JSON_MGR::getInstance()->saveAndKeep();
    // The data manager outlives this scene, so its pointers to the bar's sprites are cleared
    // before the hub goes away.
    dm->setGoldSprite(nullptr);
    dm->setDiaSprite(nullptr);
    dm->setEnhanceRollSprite(nullptr);
    dm->setSoulStoneSprite(nullptr);
}

void LOBBY_SCENE_01::setVipTimeCheck() {
    C_DATA_MANAGER* dm = store();
    vipTimeLeft = C_BOOST_TIME::secondsLeft(this, dm->getIsVip(), dm->getVipTime(), "TEXT_MAIN_132", "TEXT_MAIN_131");
}

void LOBBY_SCENE_01::setExpTimeCheck() {
    C_DATA_MANAGER* dm = store();
    C_BOOST_TIME::secondsLeft(this, dm->getIsExp(), dm->getExpTime(), "TEXT_MAIN_305", "TEXT_MAIN_306");
}
