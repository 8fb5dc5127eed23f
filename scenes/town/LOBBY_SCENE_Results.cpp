// The town lobby's back key with its exit box, the results of the boxes it opens, and what
// follows a town battle's clear or failure.
#include <climits>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "items/C_ITEM_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "scenes/battle/C_AUTO_SELL.h"
#include "scenes/town/LOBBY_SCENE.h"
#include "ui/C_MESSAGE_BOX.h"
#include "ui/C_POPUP_MGR.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

// Centres on this layer's own content size; `key` is a text key and not the text itself.
void LOBBY_SCENE::showMessage(const std::string& key, float hold) {
    C_DATA_MANAGER* dm = store();
    const Size s = getContentSize();
    dm->setSimplePopup(this, Vec2(s.width / 2, s.height / 2), 200, 40, dm->getTextData(key), hold, 8, 0);
}

void LOBBY_SCENE::onKeyReleased(KeyCode code, Event*) {
    C_DATA_MANAGER* dm = store();
    // Block type 1 still lets the back key through; from 2 upwards it is ignored.
    if (dm->getBlockType() > 1) return;
    if (code != KeyCode::KEY_BACK || dm->getBackKeyLock()) return;
    // An open popup takes the key first. The exit box comes up when closeTopPopup reports that it
    // closed nothing, so one press never does both.
    if (LOBBY_SCENE_01::closeTopPopup()) return;
    LOBBY_SCENE_01::openExitBox(this, [this](Ref* sender) { popCallback_Ok(sender); });
}

// One entry for the answers of the pause, exit, tutorial and result boxes. The tag picks the
// branch; a branch that replaces or leaves the town deletes its popup beforehand and returns
// straight after, because the town is on its way out.
void LOBBY_SCENE::popCallback_Ok(Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    // A Custom_Pop carries the result in its tag number; for another kind of node the node's own
    // tag is used, and `popup` stays null.
    const int tag = popup ? popup->getTagNum() : (dynamic_cast<Node*>(sender) ? static_cast<Node*>(sender)->getTag() : 0);
    log("TagNum %d", tag);
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    // Sent for each answer before the tag is looked at, so refused and unknown tags send it too.
    client->onHttpPost();
    C_DATA_MANAGER* dm = store();
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    // Used by retry and next before the restart. leaveScene makes the same two calls itself, so
    // the leave branches don't need it.
    auto timeReset = [this] {
        setVipTimeCheck();
        C_BATTLE_CLOCK::setTimeScale(1.0f);
    };
    // Read once, ahead of the branches that touch the energy. Restart, retry and next turn back
    // with a message when it is too low, and their box stays open for another choice.
    const bool enough = dm->getPowerRoll() >= C_TOWN_FIELD::kBattleEnergy;
    switch (tag) {
        case TAG_RESTART:
            if (!enough) return showMessage("TEXT_KINGDOM_STAGE_36", 1.0f);
            popups->deletePopup(popup);
            // Restart and next count towards the daily quest here; retry doesn't.
            C_TOWN_RESULTS::countDailyQuest();
            dm->restartPowerChargeClock();
            restartTown();
            return;
        case TAG_LEAVE:
            popups->deletePopup(popup);
            leaveScene();
            return;
        case TAG_RESUME:
            // Resume moves the controls back to the origin and then shares the cards' path. Tags
            // 20 to 22 enter below this line and leave the controls where they are.
            if (C_TOWN_FIELD* f = m_field.get()) f->getControlLayer()->setPosition(0, 0);
            [[fallthrough]];
        case TAG_CARD_FIRST:
        case TAG_CARD_FIRST + 1:
        case TAG_CARD_LAST:
            // The popup is handed over and not deleted here, unlike in the other closing branches.
            C_TOWN_RESULTS::resumeBattle(this, popup);
            return;
        case TAG_RETRY:
            if (!enough) return showMessage("TEXT_KINGDOM_STAGE_36", 1.0f);
            popups->deletePopup(popup);
            dm->minPowerRoll(0);
            dm->restartPowerChargeClock();
            timeReset();
            restartTown();
            return;
        case TAG_HOME:
            // Home on the box an ended battle waits on goes back to the hub under the town, as
            // the pause box's leave does: the battle has parked its controls and has nothing to
            // go on with.
            if (m_results.isEndBox(popup)) {
                popups->deletePopup(popup);
                leaveScene();
                return;
            }
            // On a box that isn't the end box, home merely closes it and resets the position; the
            // town stays.
            dm->setNowPosition(0);
            popups->deletePopup(popup);
            return;
        case TAG_NEXT: {
            // Tested before the energy, so on the last stage the player reads that there is no
            // next one even when energy is short too.
            if (C_TOWN_RESULTS::isLastStage())
                return showMessage("TEXT_KINGDOM_STAGE_44", 1.0f);
            if (!enough) return showMessage("TEXT_KINGDOM_STAGE_36", 1.0f);
            popups->deletePopup(popup);
            C_TOWN_RESULTS::countDailyQuest();
            dm->minPowerRoll(0);
            dm->restartPowerChargeClock();
            timeReset();
            // Must come before restartTown, which builds the fresh town inside the call; stage 7
            // becomes 8 first, then the new town starts.
            dm->setSelectStageNum(dm->getSelectStageNum() + 1);
            restartTown();
            return;
        }
        case TAG_TUTORIAL_1_END:
        case TAG_TUTORIAL_2_END:  // the end of box 2 closes it as box 1's end does
        case TAG_EXIT_CANCEL:
            popups->deletePopup(popup);
            return;
        case TAG_EXIT:
            // Goes straight to leaving the game; the exit box isn't deleted here.
            LOBBY_SCENE_01::leaveGame(this);
            return;
        // An unknown tag changes nothing and leaves its box open.
        default:
            return;
    }
}

// ------------------------------------------------------------------------------------ clear and failure

void LOBBY_SCENE::pauseBattle() { m_results.pauseBattle(); }
// This and the one-line methods around it pass the call to m_results, which holds the sequence of
// boxes. It comes back to the town through the host from resultsHost: the layer, the field,
// popCallback_Ok for answers and restartTown.
void LOBBY_SCENE::openResult(int value) { m_results.openResult(value); }
void LOBBY_SCENE::setClearPop() { m_results.setClearPop(); }
void LOBBY_SCENE::setClearPop1() { m_results.setClearPop1(); }
void LOBBY_SCENE::setFailedPop() { m_results.setFailedPop(); }
void LOBBY_SCENE::setFailedPop2() { m_results.setFailedPop2(); }
void LOBBY_SCENE::showOutOfEnergy() { m_results.showOutOfEnergy(); }
// Pauses the battle before making the box, so nothing moves behind it. The resume button undoes
// this through resumeBattle; restart and leave tear the battle down instead.
void LOBBY_SCENE::setPausePopup() {
    pauseBattle();
    C_DATA_MANAGER* dm = store();
    auto* box = dynamic_cast<C_MESSAGE_BOX*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, Sprite::createWithSpriteFrameName("00_box_L.png")));
    if (!box) return;
    box->setName("pause_popup");
    // The box itself carries TAG_EXIT while its buttons carry their own tags. An answer that
    // arrives with the box's tag unchanged takes the branch that leaves the game.
    box->setTagNum(TAG_EXIT);
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    // Three buttons in a row, 84 units apart around the box's centre: -84, 0 and 84. Their tags
    // are the ones popCallback_Ok switches on.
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

void LOBBY_SCENE::getStageReward() { m_results.getStageReward(); }
void LOBBY_SCENE::setClearParticle() { m_results.setClearParticle(); }
void LOBBY_SCENE::addGameReward() { m_results.addGameReward(); }
void LOBBY_SCENE::checkPrincessGetText() { m_results.checkPrincessGetText(); }
void LOBBY_SCENE::setCardSelectPopup() { m_results.setCardSelectPopup(); }

// Order matters: the marked items are sold first, the rest is saved, and then the in-battle set is
// emptied.
void LOBBY_SCENE::autoSell() {
    C_DATA_MANAGER* dm = store();
    // The sale runs whatever it brings; the message with the sum appears when the price is above
    // zero.
    if (const double price = C_AUTO_SELL::sell(); price > 0)
        dm->setSimplePopup(this, Vec2(m_winSize.width / 2, m_winSize.height / 2), 200, 40,
                           C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_181"), {price}), 1.5f, 8, 0);
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    // Saving has to precede the removal, which would otherwise leave nothing to save.
    items->saveInGameDataAll();
    items->removeInGameDataAll();
}

// A fresh town in this one's place (the hub below keeps its registrations).
void LOBBY_SCENE::gotoNextStage() { restartTown(); }
