/*
 * Carries a finished town battle from its last moment to a result box or a fresh start. A clear
 * runs from getStageReward() through setClearPop() and checkPrincessGetText() to setClearPop1(),
 * and a failure from setFailedPop() to setFailedPop2(), with the waits run as actions on the
 * host's layer. Both then pause the battle and either restart it, open a result box or report too
 * little energy. Button presses go back to the host through its answer callback, and m_endBox
 * remembers which box the ended battle waits on. The card box stands apart: it interrupts a battle
 * without ending it.
 */
#include "scenes/town/C_TOWN_RESULTS.h"

#include <utility>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_REWARD_SHOW.h"
#include "scenes/town/C_TOWN_FIELD.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_MESSAGE_BOX.h"
#include "ui/C_POPUP_MGR.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Result tags of the boxes opened here (the host's answer reads them).
enum Tag { TAG_RETRY = 3, TAG_HOME = 4, TAG_NEXT = 5, TAG_CARD_FIRST = 20, TAG_EXIT = 2000 };

// Gives null if no popup was created or if it isn't a message box, so callers check before they
// use it.
C_MESSAGE_BOX* messageBox(int value, const char* frame = "00_box_L.png") {
    return dynamic_cast<C_MESSAGE_BOX*>(C_POPUP_MGR::init()->createPopup(value, nullptr, Sprite::createWithSpriteFrameName(frame)));
}

// The second message line is the same text in both boxes that use this; its colour is the part
// that differs, gold for a failure and green for missing energy.
void styleBox(C_MESSAGE_BOX* box, const char* title, const char* message, const Color3B& lastColour) {
    C_DATA_MANAGER* dm = store();
    box->setTitleString(dm->getTextData(title));
    box->setMessageString(dm->getTextData(message));
    box->setMessageString1(dm->getTextData("TEXT_KINGDOM_STAGE_37"));
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
    box->setFontSize_Msg1(static_cast<int>(dm->getFontSize()[2]));
    box->setColor_Title(Color3B(166, 161, 139));
    box->setColor_Msg(Color3B(166, 161, 139));
    box->setColor_Msg1(lastColour);
}
}  // namespace

C_TOWN_RESULTS::C_TOWN_RESULTS(Host host) : m_host(std::move(host)) {}

// Values 0 to 2 still count and 3 no longer does. Both automatic restarts call this before they
// start the next battle.
void C_TOWN_RESULTS::countDailyQuest() {
    if (store()->getQuest_Daily_Value(7) <= 2) store()->setQuest_Daily_Value(7, 1);
}

// Whichever limit comes first decides: with a map table of 100 rows, stage 99 still has a next one
// and stage 100 has not, while 440 is the end however long the table is.
bool C_TOWN_RESULTS::isLastStage() {
    C_DATA_MANAGER* dm = store();
    const int stage = dm->getSelectStageNum();
    return stage >= kLastKingdomStage || stage >= C_TOWN_FIELD::mapRows(dm->getSelectMapNum());
}

// Static, so the caller passes the node whose ticks were paused, which has to be the same layer
// that pauseBattle() or setCardSelectPopup() paused.
void C_TOWN_RESULTS::resumeBattle(Node* host, Custom_Pop* box) {
    C_POPUP_MGR::init()->deletePopup(box);
    Director::getInstance()->getScheduler()->resumeTarget(host);
    C_SKILLMGR::init()->resumeAll();
    C_MON_SKILLMGR::init()->resumeAll();
    C_BULLETMGR::init()->resumeAll();
}

void C_TOWN_RESULTS::showMessage(const std::string& key, float hold) {
    C_DATA_MANAGER* dm = store();
    const Size s = m_host.layer->getContentSize();
    dm->setSimplePopup(m_host.layer, Vec2(s.width / 2, s.height / 2), 200, 40, dm->getTextData(key), hold, 8, 0);
}

// Actions aren't covered by pausing the layer's ticks, so they are stopped separately. That also
// ends any delayed step still waiting on the layer, which could otherwise open a second box over
// the first.
void C_TOWN_RESULTS::pauseBattle() {
    if (C_TOWN_FIELD* f = field()) f->getControlLayer()->setPosition(0, C_TOWN_FIELD::kParkedY);
    Director::getInstance()->getScheduler()->pauseTarget(m_host.layer);
    C_SKILLMGR::init()->pauseAll();
    C_MON_SKILLMGR::init()->pauseAll();
    C_BULLETMGR::init()->pauseAll();
    m_host.layer->stopAllActions();
}

void C_TOWN_RESULTS::openResult(int value) {
    Custom_Pop* p = C_POPUP_MGR::init()->createPopup(value);
    if (!p) return;
    // The callback is copied out of m_host so that the box's listener doesn't depend on this
    // object. The other boxes opened below do the same.
    auto answer = m_host.answer;
    p->setCallBackFunc2([answer](Ref* sender, int) { answer(sender); });
    p->showPopup(m_host.layer);
    m_endBox = p;
}

// ------------------------------------------------------------------------------------ the clear

void C_TOWN_RESULTS::getStageReward() {
    // Without a field the chain doesn't start, and no clear box follows from here.
    C_TOWN_FIELD* f = field();
    if (!f) return;
    Layer* host = m_host.layer;
    // The dimming layer is kept because addGameReward() hands it on to the payment step. The last
    // callback leads on to setClearPop().
    m_pClearDim = C_REWARD_SHOW::run(
        host, f->getUILayer(), Director::getInstance()->getWinSize(), [this] { setClearParticle(); },
        [this] { addGameReward(); }, [this] { setClearPop(); });
}

void C_TOWN_RESULTS::setClearParticle() {
    if (C_TOWN_FIELD* f = field()) C_REWARD_SHOW::burst(f->getUILayer());
}

void C_TOWN_RESULTS::addGameReward() {
    if (C_TOWN_FIELD* f = field()) C_REWARD_SHOW::pay(f->getUILayer(), Director::getInstance()->getWinSize(), m_pClearDim);
}

// Battle speed goes back to normal first, so a sped-up battle doesn't carry its time scale into
// the result. The hero is optional, since the field may be gone or have none.
void C_TOWN_RESULTS::setClearPop() {
    C_DATA_MANAGER* dm = store();
    if (C_UNIT* hero = field() ? field()->getHero() : nullptr) hero->setIdle();
    C_BATTLE_CLOCK::setTimeScale(1.0f);
    C_UNITMGR* units = C_UNITMGR::init();
    units->setHeroCopyAllDie();
    units->setMonCopyAllDie();
    // Replaying an old stage changes nothing: with a record of 12, clearing stage 13 passes the
    // test and clearing 12 doesn't. At 440 the record stays where it is.
    if (dm->getKingdomStageNum() < kLastKingdomStage && dm->getKingdomStageNum() < dm->getSelectStageNum())
        dm->setKingdomStageNum(1);
    C_SOUND_MGR::getInstance()->playEffect("sounds/success.mp3", false, 1.0f);
    checkPrincessGetText();
}

void C_TOWN_RESULTS::checkPrincessGetText() {
    C_DATA_MANAGER* dm = store();
    Layer* host = m_host.layer;
    // The wait runs on the host's layer, not on a box, so closing the princess box doesn't cancel
    // it. The lambda is copied into that box's callback, where it outlives this call.
    auto later = [this, host](float seconds) {
        host->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create([this] { setClearPop1(); }), nullptr));
    };
    const int stage = dm->getSelectStageNum();
    // Stage 20 gives princess 0, stage 40 gives 1 and stage 440 gives 21. Stage 0 also divides
    // evenly but gives -1, which the test below turns away before it is used as an index.
    const int n = stage / 20 - 1;
    if (stage % 20 != 0 || n < 0 || dm->getIsPrincessGet(n)) return later(3.0f);
    // Both values are stored before the box is created, so they hold even if no box appears and
    // the clear goes on after 3 seconds.
    dm->setIsPrincessGet(true, n);
    dm->setPrincessGetNow(n);
    Custom_Pop* box = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_PRINCESS_GET);
    if (!box) return later(3.0f);
    // Her box answers 2000 + her number, which the hosts' answers read as the exit (princess 0)
    // or as nothing: it is answered here, and the clear goes on.
    box->setCallBackFunc2([later](Ref* sender, int) {
        C_POPUP_MGR::init()->deletePopup(dynamic_cast<Custom_Pop*>(sender));
        later(kPrincessWait);
    });
    box->showPopup(host);
    // Kept apart from m_endBox, so isEndBox() doesn't take her box for the one that ends the
    // battle.
    m_princess = box;
}

// The clear is recorded before the paths split, so it counts whether a box, a restart or the
// energy notice follows.
void C_TOWN_RESULTS::setClearPop1() {
    if (C_TOWN_FIELD* f = field()) f->recordClear();
    pauseBattle();
    C_DATA_MANAGER* dm = store();
    if (!dm->getIsAutoRestart_Kingdom()) return openResult(C_POPUP_MGR::POPUP_CLEAR_RESULT);
    // Exactly 5 energy is enough and leaves 0; with 4 the energy box opens instead.
    if (dm->getPowerRoll() >= kAutoRestartEnergy) {
        countDailyQuest();
        // Read before the energy is taken, because the deduction may change this state and the
        // charge clock is restarted according to how it stood beforehand.
        const bool wasFull = dm->getIsPowerCharge();
        dm->minPowerRoll(kAutoRestartEnergy);
        if (wasFull) dm->restartPowerChargeClock();
        m_host.restart();
        return;
    }
    showOutOfEnergy();
}

// ------------------------------------------------------------------------------------ the failure

void C_TOWN_RESULTS::setFailedPop() {
    // The picture rises 20 units in 1 second, stays for another and fades in 0.3, so it is still
    // on screen when the failure box comes after 1 second. Its actions run on the sprite itself,
    // so stopping the host layer's actions at that point doesn't cut it short.
    C_BATTLE_CLOCK::setTimeScale(1.0f);
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageFailed.mp3", false, 1.0f);
    if (C_TOWN_FIELD* f = field()) {
        Layer* ui = f->getUILayer();
        const Size s = ui->getContentSize();
        Sprite* over = Sprite::createWithSpriteFrameName("gameover.png");
        over->setPosition(s.width / 2, s.height / 2 - 10);
        ui->addChild(over);
        over->runAction(Sequence::create(EaseOut::create(MoveTo::create(1.0f, Vec2(s.width / 2, s.height / 2 + 10)), 3),
                                         DelayTime::create(1.0f), FadeOut::create(0.3f), RemoveSelf::create(), nullptr));
    }
    m_host.layer->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setFailedPop2(); }), nullptr));
}

// With automatic restart on, the failure box is skipped: there is either a new battle or the
// energy notice. The threshold is the field's own kBattleEnergy, not the amount used after a
// clear.
void C_TOWN_RESULTS::setFailedPop2() {
    pauseBattle();
    C_DATA_MANAGER* dm = store();
    if (dm->getIsAutoRestart_Kingdom()) {
        if (dm->getPowerRoll() >= C_TOWN_FIELD::kBattleEnergy) {
            countDailyQuest();
            store()->restartPowerChargeClock();
            m_host.restart();
            return;
        }
        showOutOfEnergy();
        return;
    }
    C_MESSAGE_BOX* box = messageBox(C_POPUP_MGR::POPUP_BATTLE);
    if (!box) return;
    box->setName("failed_popup");
    auto answer = m_host.answer;
    box->setCallBackFunc2([answer](Ref* sender, int) { answer(sender); });
    // The tags are how the host's answer tells retry from home; the texts play no part in it.
    box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, Vec2(-42, -30), dm->getTextData("TEXT_KINGDOM_STAGE_29"),
                   TAG_RETRY);
    box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, Vec2(42, -30), dm->getTextData("TEXT_KINGDOM_STAGE_32"),
                   TAG_HOME);
    styleBox(box, "TEXT_KINGDOM_STAGE_27", "TEXT_KINGDOM_STAGE_28", Color3B(255, 187, 44));
    box->showPopup(m_host.layer);
    m_endBox = box;
}

// Reached from a clear as well as from a failure, after pauseBattle() has run. It offers a third
// button, TAG_NEXT, which the failure box lacks.
void C_TOWN_RESULTS::showOutOfEnergy() {
    C_DATA_MANAGER* dm = store();
    if (C_MESSAGE_BOX* box = messageBox(C_POPUP_MGR::POPUP_BATTLE)) {
        box->setName("energy_popup");
        auto answer = m_host.answer;
        box->setCallBackFunc2([answer](Ref* sender, int) { answer(sender); });
        const struct {
            const char* key;
            float x;
            int tag;
        } buttons[3] = {{"TEXT_KINGDOM_STAGE_29", -84, TAG_RETRY}, {"TEXT_KINGDOM_STAGE_32", 0, TAG_HOME},
                        {"TEXT_KINGDOM_STAGE_33", 84, TAG_NEXT}};
        for (const auto& b : buttons)
            box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, Vec2(b.x, -50), dm->getTextData(b.key), b.tag);
        styleBox(box, "TEXT_KINGDOM_STAGE_34", "TEXT_KINGDOM_STAGE_35", Color3B(35, 209, 26));
        box->showPopup(m_host.layer);
        m_endBox = box;
    }
    // Outside the block above, so the player still gets a notice for the lack of energy if the box
    // couldn't be created.
    showMessage("TEXT_KINGDOM_STAGE_36", 1.0f);
}

// ------------------------------------------------------------------------------------ the card box

void C_TOWN_RESULTS::setCardSelectPopup() {
    Director::getInstance()->getScheduler()->pauseTarget(m_host.layer);
    C_SKILLMGR::init()->pauseAll();
    C_MON_SKILLMGR::init()->pauseAll();
    C_BULLETMGR::init()->pauseAll();
    // The four skill sweeps are nodes with their own progress, which pausing the host layer's
    // ticks doesn't hold, so they are paused one by one. Missing ones are skipped.
    if (C_TOWN_FIELD* f = field())
        for (int k = 0; k < 4; ++k)
            if (ProgressTimer* sweep = f->getSkillSweep(k)) sweep->pause();
    C_MESSAGE_BOX* box = messageBox(C_POPUP_MGR::POPUP_OK, "blank.png");
    if (!box) return;
    box->setName("card_popup");
    // This tag belongs to the box itself, while the cards carry 20, 21 and 22, so an answer can
    // tell the box from a chosen card.
    box->setTag(TAG_EXIT);
    auto answer = m_host.answer;
    box->setCallBackFunc2([answer](Ref* sender, int) { answer(sender); });
    const struct {
        const char* frame;
        float x;
        int tag;
    } cards[3] = {{"13_card_front.png", -120, TAG_CARD_FIRST}, {"13_card_back.png", 0, TAG_CARD_FIRST + 1},
                  {"13_card_front.png", 120, TAG_CARD_FIRST + 2}};
    for (const auto& c : cards) box->addButton(c.frame, "", "", ui::TextureResType::PLIST, Vec2(c.x, -20), "", c.tag);
    box->showPopup(m_host.layer);
}
