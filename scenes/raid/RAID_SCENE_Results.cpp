// The shared bosses' ends: the reward by damage and its boxes, the result popup with home and
// the bonus, the way back to the boss list, the title lines under the top bar.
#include "battle/effects/C_RAID_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/raid/RAID_SCENE.h"
#include "screens/boss/PopupBoss.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupBattle.h"

using namespace eng;

namespace {
// Pays the fight's reward, shows its outcome and takes the player back to the hub. setGroceryPop
// works out the amounts, credits them and leaves a pending record in the data manager;
// payTicketBonus later reads the raid back from that record, so it depends on setGroceryPop having
// run. showResult builds the popup and keeps it in m_pResultPopup, and popCallback_Ok acts on that
// popup alone, sending the press to the bonus or home. gameOver and openHomePopup are the way out:
// teardown, then the boss list.
constexpr int kMythril = 8;
constexpr int kFirstGem = 13;
constexpr int kFirstRaidMaterial = 18;
constexpr int kTicketBonus = 30;

std::string materialName(int material) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    return dm->getTextData(stringFormat("TEXT_GROCERY_%d", material));
}
// A missing icon cell comes back as null, which a std::string must not be built from, so it
// becomes an empty name.
std::string materialIcon(int material) {
    const char* icon = C_DATA_MANAGER::init()->getXmlGameData("grocery", material, 12);
    return icon ? icon : "";
}
}  // namespace

// Being static it has no scene to draw on, so it takes the UI layer from the data manager.
void RAID_SCENE::rewardBox(const std::string& icon, const std::string& text, float delay) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const Size w = Director::getInstance()->getWinSize();
    dm->setSimplePopupGrocery(dm->getUILayer(), Vec2(w.width / 2, w.height / 2), 150, 30, icon, text, 0.7f, 8, delay);
}

void RAID_SCENE::setGroceryPop() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The old pending record is cleared before the new values are set; cleared later, it would
    // wipe them.
    dm->resetRewardRaidInfo();
    const int raid = dm->getRaidNum();
    const int r = crand();
    // The reward getters and the pending record count raids from 1 while getRaidNum counts from 0,
    // so raid 0 is type 1.
    const int type = raid + 1;
    const int gems = dm->getRaidRewardGem(type), mythril = dm->getRaidRewardMythril(type);
    const int special = dm->getRaidRewardSpecialGrocery(type), dia = dm->getRaidDia(type);
    const std::string format = dm->getTextData("TEXT_POP_RAID_17");
    // The remainder 0..4 picks one of five gems: a roll of 7 gives 7 % 5 + 13 = 15.
    const int gemType = r % 5 + kFirstGem;
    dm->setRewardRaidNum(type);
    dm->setRewardRaidGemType(gemType);
    dm->setRewardRaidGemEA(gems);
    dm->setRewardRaidMythilEA(mythril);
    dm->setRewardRaidSpecailGroceryEA(special);
    eng::log("raid reward: damage %.0f, %d diamonds, %d of gem %d, %d mythril, %d special", runDamage(), dia, gems,
             gemType, mythril, special);
    dm->addDia(dia, false);
    // The boxes all open at the same spot, so their delays are spaced 0.7 s apart: 0.1, 0.8, 1.5
    // and 2.2.
    rewardBox("popup_top_diamond.png", C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_246"), {dia}), 0.1f);
    dm->setGroceryValue(gemType, gems);
    rewardBox(materialIcon(gemType), C_TEXT_FORMAT::format(format, {materialName(gemType), gems}), 0.8f);
    dm->setGroceryValue(kMythril, mythril);
    rewardBox(materialIcon(kMythril), C_TEXT_FORMAT::format(format, {materialName(kMythril), mythril}), 1.5f);
    // A raid number out of range has no material of its own and skips this box; the three rewards
    // above are paid regardless. Raid 2 gives material 20.
    if (raid >= 0 && raid <= 2) {
        const int material = kFirstRaidMaterial + raid;
        dm->setGroceryValue(material, special);
        rewardBox(materialIcon(material), C_TEXT_FORMAT::format(format, {materialName(material), special}), 2.2f);
    }
    // The check comes before the step, so a count of 4 still goes to 5 and a count of 5 stays. The
    // story quest below has no such limit here.
    if (dm->getQuest_Daily_Value(2) <= 4) dm->setQuest_Daily_Value(2, 1);
    dm->setQuest_Story_Value(16, 1);
}

void RAID_SCENE::stopBossSkills() { C_RAID_SKILLMGR::init()->stopAllSkill(); }

void RAID_SCENE::setUnSchedule() {
    // Just update1 is taken off; other timers of the scene keep running.
    unschedule(&C_AUTO_BATTLE_SCENE::update1);
    if (m_pHero) m_pHero->setIdle();
}

void RAID_SCENE::setFailedPop() {
    if (m_pBoss) m_pBoss->setIdle();
    C_AUTO_BATTLE_SCENE::setFailedPop();
}

void RAID_SCENE::showResult(bool cleared) {
    PopupBattle* box = openResultBox();
    // Without a box nothing is shown, m_pResultPopup stays as it was and resultShown isn't called.
    if (!box) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The row's key is a format with one integer slot, so another row changes every text here
    // while the numbers keep their meaning.
    const char* keys = row().textKeys;
    auto text = [dm, keys](int n) { return dm->getTextData(stringFormat(keys, n)); };
    if (ui::Button* home = box->addButton("button_short_enhance.png", "", "", ui::TextureResType::PLIST, Vec2(-30, -58),
                                          text(20), kLeaveTag))
        home->setName("home_button");
    if (ui::Button* bonus = box->addButton("button_short_on_blue.png", "", "", ui::TextureResType::PLIST, Vec2(30, -58),
                                           text(26), kBonusTag)) {
        bonus->setName("bonus_button");
        Label* caption = Label::createWithTTF(text(27), dm->getFontList(), dm->getFontSize()[1]);
        caption->setScaleX(dm->getFontScaleX()[1]);
        caption->setTextColor(Color4B::WHITE);
        caption->enableOutline(Color4B::BLACK, 1);
        const Size bs = bonus->getContentSize();
        caption->setPosition(bs.width / 2, bs.height / 2 + 10);
        // The caption is a child of the button, so it moves with it, and the largest z order keeps
        // it above the button's own label.
        bonus->addChild(caption, 2147483647);
    }
    const Color3B grey(166, 161, 139);
    // The title and message go in pairs: 21 and 22 after a clear, 18 and 19 after a defeat.
    box->setTitleString(text(cleared ? 21 : 18));
    box->setMessageString(text(cleared ? 22 : 19));
    box->setFontName_Title(dm->getFontList());
    box->setFontName_Msg(dm->getFontList());
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
    box->setColor_Title(grey);
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
    box->setColor_Msg(grey);
    box->showPopup(this);
    // popCallback_Ok compares its sender with this member, so until it is set a press on the box
    // does nothing beyond the ping.
    m_pResultPopup = box;
    resultShown();
}

void RAID_SCENE::popCallback_Ok(Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    // A sender that isn't a Custom_Pop leaves popup null, gets tag -1 in the log and is turned
    // away below.
    const int tag = popup ? popup->getTagNum() : -1;
    eng::log("TagNum %d", tag);
    // These two calls stand before the checks on purpose of order: every report reaches them, even
    // one that is then ignored.
    C_DATA_MANAGER::init()->setNowPosition(0);
    C_SERVER_DATA_MANAGER::init()->onHttpPost();
    // This stops reports from other popups and a second press once the scene is leaving, so the
    // way home isn't started twice.
    if (!popup || popup != m_pResultPopup.get() || m_bLeaving) return;
    if (tag == kBonusTag) return bonus(popup);
    // Any tag but the bonus leads home, not just kLeaveTag.
    homeRoad(popup);
}

void RAID_SCENE::onKeyReleased(KeyCode, Event*) {}

void RAID_SCENE::payTicketBonus() {
    const int n = C_DATA_MANAGER::init()->getRewardRaidNum();
    // The record holds the raid counted from 1, so 2 pays material 18 + 2 - 1 = 19; a value
    // outside 1..3 names no raid material and pays nothing.
    if (n < 1 || n > 3) return;
    C_DATA_MANAGER::init()->payMaterialBonus(kFirstRaidMaterial + n - 1, kTicketBonus, "TEXT_POP_RAID_17");
}

void RAID_SCENE::openHomePopup() {
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    // One boss list on the way back: one left open under the fight goes first.
    if (Custom_Pop* stale = pm->getCheckPopup(); stale && stale->getPopIndex() == C_POPUP_MGR::POPUP_BOSS)
        pm->deletePopup(stale);
    // homeTab is virtual, so a derived fight returns to its own tab through this same code.
    PopupBoss::open(C_DATA_MANAGER::init()->getMainSceneLayer(), homeTab());
}

void RAID_SCENE::gameOver(Ref* sender) {
    C_AUTO_BATTLE_SCENE::gameOver(sender);
    // Either shared boss's skills (the other registry is empty).
    C_RAID_SKILLMGR::init()->deleteAll();
    // Both registries are emptied because this teardown serves either fight.
    C_WORLDBOSS_SKILLMGR::init()->deleteAll();
    // The board kind comes from the virtual board(), so just this fight's rows are removed; with
    // no slot manager there is nothing to remove.
    if (C_DAMAGE_SLOT_MGR* slots = C_DAMAGE_SLOT_MGR::getInstance()) slots->deleteAllSlots(board());
    // The upload is sent last, after the base teardown and the clearing above.
    C_SERVER_DATA_MANAGER::init()->onHttpPostUserDataAutoSave();
}

std::string RAID_SCENE::titleKey() const {
    // Raid 0 reads "TEXT_POP_RAID_1", one above the raid number.
    return stringFormat("TEXT_POP_RAID_%d", C_DATA_MANAGER::init()->getRaidNum() + 1);
}

void RAID_SCENE::setTopTitle() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const Size ui = m_pUiLayer->getContentSize();
    // `size` indexes the font size and the font scale tables alike, so the two stay matched. On a
    // layer 320 high the lines stand at 255 and 243.
    const struct {
        std::string text;
        int size;
        float y;
        const char* name;
    } lines[2] = {{dm->getTextData(titleKey()), 2, ui.height - 65, "boss_title_label"},
                  {"BATTLE", 4, ui.height - 77, "battle_label"}};
    for (const auto& l : lines) {
        Label* label = Label::createWithTTF(l.text, dm->getFontList(), dm->getFontSize()[l.size]);
        label->setName(l.name);
        label->setScaleX(dm->getFontScaleX()[l.size]);
        label->setTextColor(Color4B::WHITE);
        label->enableOutline(Color4B::BLACK, 1);
        label->setPosition(ui.width / 2, l.y);
        m_pUiLayer->addChild(label);
        m_fieldCaptions.push_back(label);
    }
}
