// The town lobby's back key with its exit box, the results of the boxes it opens, and what
// follows a town battle's clear or failure.
#include <climits>
#include <memory>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "items/C_ITEM_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Text.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "scenes/battle/C_AUTO_SELL.h"
#include "scenes/battle/C_REWARD_SHOW.h"
#include "scenes/town/LOBBY_SCENE.h"
#include "ui/C_MESSAGE_BOX.h"
#include "ui/C_POPUP_MGR.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
constexpr const char* kExitWait = "exit_wait_for_upload";
constexpr float kExitWaitSeconds = 3.0f;

void countTownDailyQuest() {
    if (store()->getQuest_Daily_Value(7) <= 2) store()->setQuest_Daily_Value(7, 1);
}

// Spending while the energy was full starts the recharge clock.
void stopPowerCharge() {
    C_DATA_MANAGER* dm = store();
    if (!dm->getIsPowerCharge()) return;
    dm->setPowerChargeTime(dm->getServerTime());
    dm->setIsPowerCharge(false);
}

C_MESSAGE_BOX* messageBox(int value, const char* frame = "00_box_L.png") {
    return dynamic_cast<C_MESSAGE_BOX*>(C_POPUP_MGR::init()->createPopup(value, nullptr, Sprite::createWithSpriteFrameName(frame)));
}
}  // namespace

void LOBBY_SCENE::showMessage(const std::string& key, float hold) {
    C_DATA_MANAGER* dm = store();
    const Size s = getContentSize();
    dm->setSimplePopup(this, Vec2(s.width / 2, s.height / 2), 200, 40, dm->getTextData(key), hold, 8, 0);
}

void LOBBY_SCENE::onKeyReleased(KeyCode code, Event*) {
    C_DATA_MANAGER* dm = store();
    if (dm->getBlockType() > 1) return;
    if (code != KeyCode::KEY_BACK || dm->getBackKeyLock()) return;
    if (LOBBY_SCENE_01::closeTopPopup()) return;
    LOBBY_SCENE_01::openExitBox(this, [this](Ref* sender) { popCallback_Ok(sender); });
}

void LOBBY_SCENE::popCallback_Ok(Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    const int tag = popup ? popup->getTagNum() : (dynamic_cast<Node*>(sender) ? static_cast<Node*>(sender)->getTag() : 0);
    log("TagNum %d", tag);
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    client->onHttpPost();
    C_DATA_MANAGER* dm = store();
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    auto timeReset = [this] {
        setVipTimeCheck();
        C_BATTLE_CLOCK::setTimeScale(1.0f);
    };
    const bool enough = dm->getPowerRoll() >= C_TOWN_FIELD::kBattleEnergy;
    switch (tag) {
        case TAG_RESTART:
            if (!enough) return showMessage("TEXT_KINGDOM_STAGE_36", 1.0f);
            popups->deletePopup(popup);
            countTownDailyQuest();
            stopPowerCharge();
            restartTown();
            return;
        case TAG_LEAVE:
            popups->deletePopup(popup);
            leaveScene();
            return;
        case TAG_RESUME:
            if (C_TOWN_FIELD* f = m_field.get()) f->getControlLayer()->setPosition(0, 0);
            [[fallthrough]];
        case TAG_CARD_FIRST:
        case TAG_CARD_FIRST + 1:
        case TAG_CARD_LAST:
            popups->deletePopup(popup);
            Director::getInstance()->getScheduler()->resumeTarget(this);
            C_SKILLMGR::init()->resumeAll();
            C_MON_SKILLMGR::init()->resumeAll();
            C_BULLETMGR::init()->resumeAll();
            return;
        case TAG_RETRY:
            if (!enough) return showMessage("TEXT_KINGDOM_STAGE_36", 1.0f);
            popups->deletePopup(popup);
            dm->minPowerRoll(0);
            stopPowerCharge();
            timeReset();
            restartTown();
            return;
        case TAG_HOME:
            dm->setNowPosition(0);
            popups->deletePopup(popup);
            return;
        case TAG_NEXT: {
            // The last stage of the map table has no next one.
            const int rows = C_TOWN_FIELD::mapRows(dm->getSelectMapNum());
            if (dm->getSelectStageNum() > 439 || dm->getSelectStageNum() >= rows)
                return showMessage("TEXT_KINGDOM_STAGE_44", 1.0f);
            if (!enough) return showMessage("TEXT_KINGDOM_STAGE_36", 1.0f);
            popups->deletePopup(popup);
            countTownDailyQuest();
            dm->minPowerRoll(0);
            stopPowerCharge();
            timeReset();
            dm->setSelectStageNum(dm->getSelectStageNum() + 1);
            restartTown();
            return;
        }
        case TAG_TUTORIAL_1_END:
        case TAG_TUTORIAL_2_END:  // the end of box 2 closes it as box 1's end does
        case TAG_EXIT_CANCEL:
            popups->deletePopup(popup);
            return;
        case TAG_EXIT: {
            if (isScheduled(kExitWait)) return;
            C_JSON_MGR::getInstance()->saveAndKeep();
            client->onPostUserDataUpdate(this);
            auto waited = std::make_shared<float>(0.0f);
            schedule(
                [this, waited](float dt) {
                    *waited += dt;
                    const bool answered = !HttpClient::hasInstance() || HttpClient::getInstance()->pendingCount() == 0;
                    if (!answered && *waited < kExitWaitSeconds) return;
                    unschedule(kExitWait);
                    Director::getInstance()->end();
                },
                kExitWait);
            return;
        }
        default:
            return;
    }
}

// ------------------------------------------------------------------------------------ clear and failure

void LOBBY_SCENE::pauseBattle() {
    if (C_TOWN_FIELD* f = m_field.get()) f->getControlLayer()->setPosition(0, C_TOWN_FIELD::kParkedY);
    Director::getInstance()->getScheduler()->pauseTarget(this);
    C_SKILLMGR::init()->pauseAll();
    C_MON_SKILLMGR::init()->pauseAll();
    C_BULLETMGR::init()->pauseAll();
    stopAllActions();
}

void LOBBY_SCENE::openResult(int value) {
    Custom_Pop* p = C_POPUP_MGR::init()->createPopup(value);
    if (!p) return;
    p->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    p->showPopup(this);
}

void LOBBY_SCENE::setClearPop() {
    C_DATA_MANAGER* dm = store();
    if (C_UNIT* hero = m_field ? m_field->getHero() : nullptr) hero->setIdle();
    C_BATTLE_CLOCK::setTimeScale(1.0f);
    C_UNITMGR* units = C_UNITMGR::init();
    units->setHeroCopyAllDie();
    units->setMonCopyAllDie();
    if (dm->getKingdomStageNum() < kLastKingdomStage && dm->getKingdomStageNum() < dm->getSelectStageNum())
        dm->setKingdomStageNum(1);
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setClearPop1(); }), nullptr));
    C_SOUND_MGR::getInstance()->playEffect("sounds/success.mp3", false, 1.0f);
}

void LOBBY_SCENE::setClearPop1() {
    if (m_field) m_field->recordClear();
    pauseBattle();
    C_DATA_MANAGER* dm = store();
    if (!dm->getIsAutoRestart_Kingdom()) return openResult(C_POPUP_MGR::POPUP_CLEAR_RESULT);
    if (dm->getPowerRoll() >= kAutoRestartEnergy) {
        countTownDailyQuest();
        const bool wasFull = dm->getIsPowerCharge();
        dm->minPowerRoll(kAutoRestartEnergy);
        if (wasFull) stopPowerCharge();
        restartTown();
        return;
    }
    showOutOfEnergy();
}

void LOBBY_SCENE::setFailedPop() {
    C_BATTLE_CLOCK::setTimeScale(1.0f);
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageFailed.mp3", false, 1.0f);
    if (m_field) {
        LayerColor* ui = m_field->getUILayer();
        const Size s = ui->getContentSize();
        Sprite* over = Sprite::createWithSpriteFrameName("gameover.png");
        over->setPosition(s.width / 2, s.height / 2 - 10);
        ui->addChild(over);
        over->runAction(Sequence::create(EaseOut::create(MoveTo::create(1.0f, Vec2(s.width / 2, s.height / 2 + 10)), 3),
                                         DelayTime::create(1.0f), FadeOut::create(0.3f), RemoveSelf::create(), nullptr));
    }
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setFailedPop2(); }), nullptr));
}

void LOBBY_SCENE::setFailedPop2() {
    pauseBattle();
    C_DATA_MANAGER* dm = store();
    if (dm->getIsAutoRestart_Kingdom()) {
        if (dm->getPowerRoll() >= C_TOWN_FIELD::kBattleEnergy) {
            countTownDailyQuest();
            stopPowerCharge();
            restartTown();
            return;
        }
        showOutOfEnergy();
        return;
    }
    C_MESSAGE_BOX* box = messageBox(C_POPUP_MGR::POPUP_BATTLE);
    if (!box) return;
    box->setName("failed_popup");
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, Vec2(-42, -30), dm->getTextData("TEXT_KINGDOM_STAGE_29"),
                   TAG_RETRY);
    box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, Vec2(42, -30), dm->getTextData("TEXT_KINGDOM_STAGE_32"),
                   TAG_HOME);
    box->setTitleString(dm->getTextData("TEXT_KINGDOM_STAGE_27"));
    box->setMessageString(dm->getTextData("TEXT_KINGDOM_STAGE_28"));
    box->setMessageString1(dm->getTextData("TEXT_KINGDOM_STAGE_37"));
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
    box->setFontSize_Msg1(static_cast<int>(dm->getFontSize()[2]));
    box->setColor_Title(Color3B(166, 161, 139));
    box->setColor_Msg(Color3B(166, 161, 139));
    box->setColor_Msg1(Color3B(255, 187, 44));
    box->showPopup(this);
}

void LOBBY_SCENE::showOutOfEnergy() {
    C_DATA_MANAGER* dm = store();
    C_MESSAGE_BOX* box = messageBox(C_POPUP_MGR::POPUP_BATTLE);
    if (box) {
        box->setName("energy_popup");
        box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
        const struct {
            const char* key;
            float x;
            int tag;
        } buttons[3] = {{"TEXT_KINGDOM_STAGE_29", -84, TAG_RETRY}, {"TEXT_KINGDOM_STAGE_32", 0, TAG_HOME},
                        {"TEXT_KINGDOM_STAGE_33", 84, TAG_NEXT}};
        for (const auto& b : buttons)
            box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, Vec2(b.x, -50), dm->getTextData(b.key), b.tag);
        box->setTitleString(dm->getTextData("TEXT_KINGDOM_STAGE_34"));
        box->setMessageString(dm->getTextData("TEXT_KINGDOM_STAGE_35"));
        box->setMessageString1(dm->getTextData("TEXT_KINGDOM_STAGE_37"));
        box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
        box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
        box->setFontSize_Msg1(static_cast<int>(dm->getFontSize()[2]));
        box->setColor_Title(Color3B(166, 161, 139));
        box->setColor_Msg(Color3B(166, 161, 139));
        box->setColor_Msg1(Color3B(35, 209, 26));
        box->showPopup(this);
    }
    showMessage("TEXT_KINGDOM_STAGE_36", 1.0f);
}

void LOBBY_SCENE::setPausePopup() {
    pauseBattle();
    C_DATA_MANAGER* dm = store();
    auto* box = dynamic_cast<C_MESSAGE_BOX*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, Sprite::createWithSpriteFrameName("00_box_L.png")));
    if (!box) return;
    box->setName("pause_popup");
    box->setTagNum(TAG_EXIT);
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    const struct {
        const char* key;
        float x;
        int tag;
    } buttons[3] = {{"TEXT_INFINITY_STAGE_31", -84, TAG_RESTART}, {"TEXT_INFINITY_STAGE_32", 0, TAG_LEAVE},
                    {"TEXT_INFINITY_STAGE_33", 84, TAG_RESUME}};
    for (const auto& b : buttons)
        box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, Vec2(b.x, -50), dm->getTextData(b.key), b.tag);
    box->setTitleString(dm->getTextData("TEXT_INFINITY_STAGE_27"));
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
    box->setFontName_Title(dm->getFontList());
    box->setColor_Title(Color3B(166, 161, 139));
    box->setMessageString(dm->getTextData("TEXT_INFINITY_STAGE_28"));
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
    box->setColor_Msg(Color3B(166, 161, 139));
    box->showPopup(this);
}

// ------------------------------------------------------------------------------------ rewards

void LOBBY_SCENE::getStageReward() {
    if (!m_field) return;
    LayerColor* ui = m_field->getUILayer();
    m_pClearDim = C_REWARD_SHOW::run(
        this, ui, m_winSize, [this] { setClearParticle(); }, [this] { addGameReward(); }, [this] { setClearPop(); });
}

void LOBBY_SCENE::setClearParticle() {
    if (m_field) C_REWARD_SHOW::burst(m_field->getUILayer());
}

void LOBBY_SCENE::addGameReward() {
    if (!m_field) return;
    C_REWARD_SHOW::pay(m_field->getUILayer(), m_winSize, m_pClearDim);
}

void LOBBY_SCENE::checkPrincessGetText() {
    C_DATA_MANAGER* dm = store();
    const int stage = dm->getSelectStageNum();
    const int n = stage / 20 - 1;
    if (stage % 20 == 0 && n >= 0 && !dm->getIsPrincessGet(n)) {
        dm->setIsPrincessGet(true, n);
        dm->setPrincessGetNow(n);
        openResult(C_POPUP_MGR::POPUP_PRINCESS_GET);
        return;
    }
    runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { setClearPop1(); }), nullptr));
}

void LOBBY_SCENE::setCardSelectPopup() {
    Director::getInstance()->getScheduler()->pauseTarget(this);
    C_SKILLMGR::init()->pauseAll();
    C_MON_SKILLMGR::init()->pauseAll();
    C_BULLETMGR::init()->pauseAll();
    if (m_field)
        for (int k = 0; k < 4; ++k)
            if (ProgressTimer* sweep = m_field->getSkillSweep(k)) sweep->pause();
    C_MESSAGE_BOX* box = messageBox(C_POPUP_MGR::POPUP_OK, "blank.png");
    if (!box) return;
    box->setName("card_popup");
    box->setTag(TAG_EXIT);
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    const struct {
        const char* frame;
        float x;
        int tag;
    } cards[3] = {{"13_card_front.png", -120, TAG_CARD_FIRST}, {"13_card_back.png", 0, TAG_CARD_FIRST + 1},
                  {"13_card_front.png", 120, TAG_CARD_LAST}};
    for (const auto& c : cards) box->addButton(c.frame, "", "", ui::TextureResType::PLIST, Vec2(c.x, -20), "", c.tag);
    box->showPopup(this);
}

void LOBBY_SCENE::autoSell() {
    C_DATA_MANAGER* dm = store();
    if (const double price = C_AUTO_SELL::sell(); price > 0)
        dm->setSimplePopup(this, Vec2(m_winSize.width / 2, m_winSize.height / 2), 200, 40,
                           C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_181"), {price}), 1.5f, 8, 0);
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    items->saveInGameDataAll();
    items->removeInGameDataAll();
}

// A fresh town in this one's place (the hub below keeps its registrations).
void LOBBY_SCENE::gotoNextStage() { restartTown(); }
