/*
 * Shows one quest as a box and pays out its rewards when claimed. The saved counter, step and
 * claim flag live in the data manager; updateData turns them and the quest's table row into member
 * values, which setBarPercent and updateBtn then put on screen. setSlot builds the widgets and
 * runs that chain once, and claim runs it again after changing the saved state. The chain has to
 * keep this order, since the later two only show what updateData stored.
 */
#include "screens/quests/C_QUEST_CELL.h"

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "screens/quests/C_QUEST_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupOpen.h"
#include "ui/C_POPUP_MGR.h"

using namespace C_SCREEN_PARTS;

namespace {
struct Icon {
    const char* frame;
    float scale;
};
// Icons by kind; the fallback (any other kind) at the scale the cell gives it.
Icon icon(int kind, bool first, bool daily, float fallbackScale) {
    // Kinds 3 and 5 change picture with the position of the reward, and kind 5 also with the list:
    // only a story quest's first reward shows "upgrade.png".
    switch (kind) {
        case 1: return {"03_Lobby_gold.png", 0.75f};
        case 2: return {"03_Lobby_diamond.png", 0.75f};
        case 3: return {first ? "grocery_06.png" : "03_Lobby_energy.png", 0.75f};
        case 4: return {"upgrade_stone.png", 0.75f};
        case 5: return {first && !daily ? "upgrade.png" : "03_Lobby_plus.png", 0.75f};
        case 6: return {"03_Lobby_energy.png", 0.75f};
        default: return {"03_Lobby_daily.png", fallbackScale};
    }
}
}  // namespace

// Kind 6 has an icon above but gives 0 here, so addReward and addReward1 return before they create
// a reward slot or pay.
int C_QUEST_CELL::payKind(int kind) { return kind >= 1 && kind <= 5 ? kind : 0; }

void C_QUEST_CELL::pay(int paid, double amount) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    switch (paid) {
        case 1: dm->addGold(amount, true); break;
        case 2: dm->addDia(amount, true); break;
        case 3: dm->addSoulStone(amount, true); break;
        case 4: dm->addEnhanceRoll(amount, true); break;
        case 5: dm->addHighEnhanceRoll(amount, true); break;
        default: break;
    }
}

int C_QUEST_CELL::counter() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    return m_bDaily ? dm->getQuest_Daily_Value(m_nQuestNum) : dm->getQuest_Story_Value(m_nQuestNum);
}
int C_QUEST_CELL::step() const { return m_bDaily ? 0 : C_DATA_MANAGER::init()->getQuest_Story_Level(m_nQuestNum); }
// The last step is 40, so claiming it stores 41 and the line counts as finished. A daily quest
// never does; taken() is its counterpart.
bool C_QUEST_CELL::finished() const { return !m_bDaily && step() > kLineSteps; }
bool C_QUEST_CELL::taken() const {
    // The claim flag is keyed from 1, like the table row, while counter() uses the quest number
    // from 0.
    return m_bDaily && C_DATA_MANAGER::init()->getIsReward_Quest_Daily(m_nQuestNum + 1);
}

int C_QUEST_CELL::getRow() const {
    if (m_bDaily) return m_nQuestNum + 1;
    return finished() ? 0 : step() + kLineSteps * m_nQuestNum;
}

void C_QUEST_CELL::updateData() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // A finished line has no row to read, so its values are cleared here. The second reward and
    // the base keep their earlier values, but claim stops before using them because m_bAchieved is
    // false.
    if (finished()) {
        m_nTarget = m_nSpan = m_nProgress = 0;
        m_fPercent = 0;
        m_nFirstKind = m_nFirstAmount = 0;
        m_bAchieved = false;
        return;
    }
    const char* table = m_bDaily ? "quest_daily" : "quest";
    const int row = getRow();
    // Fields 5 and 6 are the first reward's kind and amount, 7 and 8 the second's, 3 the target
    // and 4 the base.
    m_nFirstKind = dm->getXmlGameInt(table, row, 5);
    m_nFirstAmount = dm->getXmlGameInt(table, row, 6);
    m_nSecondKind = dm->getXmlGameInt(table, row, 7);
    m_nSecondAmount = dm->getXmlGameInt(table, row, 8);
    m_nTarget = dm->getXmlGameInt(table, row, 3);
    // The percentage covers only the stretch from base to target. With base 10, target 30 and
    // counter 25, the span is 20, the progress 15 and the result 75 %. Daily quests measure from
    // 0.
    m_nBase = m_bDaily ? 0 : dm->getXmlGameInt(table, row, 4);
    m_nSpan = m_nTarget - m_nBase;
    m_nProgress = counter() - m_nBase;
    // A row without a span cannot be measured: it reads 0 % and is not achieved.
    m_fPercent = m_nSpan > 0 ? static_cast<float>(static_cast<long long>(m_nProgress) * 100 / m_nSpan) : 0.0f;
    m_bAchieved = m_fPercent > 99;
}

void C_QUEST_CELL::setSlot(int number) {
    m_nQuestNum = number;
    m_pImage = eng::ui::ImageView::create("05_quest_box_02.png", eng::ui::TextureResType::PLIST);
    m_pImage->setName("quest_box");
    addChild(m_pImage);
    // Has to run before the widgets are made, because the icons, reward labels and progress text
    // below use the kinds, amounts and target it loads.
    updateData();
    // The last argument matters only for kinds without an icon of their own: as a first reward
    // these are drawn at full size in a daily cell and at half size in a story cell.
    const Icon first = icon(m_nFirstKind, true, m_bDaily, m_bDaily ? 1.0f : 0.5f);
    const Icon second = icon(m_nSecondKind, false, m_bDaily, 1.0f);
    m_fFirstScale = first.scale;
    m_fSecondScale = second.scale;
    const eng::Size s = m_pImage->getContentSize();
    const float w = s.width, h = s.height;

    m_pButton = addButton(m_pImage, "04.skill_upgrade.png", {140 + w / 2, h / 2}, [this] { claim(); });
    if (m_pButton) {
        m_pButton->setName("claim_button");
        m_pButtonLabel = addCaption(m_pButton, text("TEXT_MAIN_162"), 2, {0, -1});
    }
    eng::Sprite* holder = addSprite(m_pImage, "05_quest_box_item.png", {22, h / 2 - 1});
    holder->setName("icon_holder");
    const eng::Size hs = holder->getContentSize();
    m_pIcon = addSprite(holder, "05_quest_icon.png", {hs.width / 2, hs.height / 2});
    // Only story quests have steps, so m_pLevelLabel stays null in daily cells and updateBtn
    // checks it before use.
    if (!m_bDaily) {
        m_pLevelLabel = addLabel(holder, "", 1, {hs.width / 2, hs.height / 2 - 11}, {220, 220, 220});
        m_pLevelLabel->setName("level_label");
    }
    // Text keys count from 1, so quest 0 uses the keys ending in "_01".
    const char* titleKey = m_bDaily ? "QUEST_DAILY_TITLE_%02d" : "QUEST_MAIN_TITLE_%02d";
    const char* descKey = m_bDaily ? "QUEST_DAILY_DESC_%02d" : "QUEST_MAIN_DESC_%02d";
    m_pTitleLabel = addLabel(m_pImage, text(eng::stringFormat(titleKey, number + 1)), 2, {w / 2 - 139, h / 2 + 7},
                             eng::Color3B::WHITE, false);
    m_pTitleLabel->setAnchorPoint({0, 0.5f});
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_pDescLabel = eng::Label::createWithTTF(text(eng::stringFormat(descKey, number + 1)), dm->getFontList(),
                                             dm->getFontSize()[2] - 1);
    m_pDescLabel->setScaleX(dm->getFontScaleX()[2]);
    m_pDescLabel->setTextColor(eng::Color4B(166, 161, 139, 255));
    m_pDescLabel->setAnchorPoint({0, 0.5f});
    m_pDescLabel->setName("desc_label");
    m_pDescLabel->setPosition(w / 2 - 139, h / 2 - 2);
    m_pImage->addChild(m_pDescLabel);

    m_pBar = addBar(m_pImage, "05_quest_box_progress00.png",
                    m_bDaily ? "05_quest_box_progress02.png" : "05_quest_box_progress01.png", {w / 2 - 65, 10});
    // The label shows the raw counter against the target, not the progress within the span: the
    // example of 75 % in updateData reads "25/30".
    m_pProgressLabel = addLabel(m_pImage, eng::stringFormat("%d/%d", counter(), m_nTarget), 2, {w / 2 - 65, 10});
    m_pProgressLabel->setName("progress_label");

    const float holderX[2] = {40 + w / 2, 79 + w / 2};
    // Both rewards are built alike; only the members that keep their icon and label differ.
    for (int r = 0; r < 2; ++r) {
        eng::Sprite* rh = addSprite(m_pImage, "05_quest_box_item.png", {holderX[r], h / 2});
        const eng::Size rs = rh->getContentSize();
        const Icon& ic = r == 0 ? first : second;
        eng::Sprite* i = addSprite(rh, ic.frame, {rs.width / 2, rs.height / 2});
        if (i) i->setScale(ic.scale);
        eng::Label* l = addLabel(rh, eng::stringFormat("x %d", r == 0 ? m_nFirstAmount : m_nSecondAmount), 2,
                                 {rs.width / 2, rs.height / 2 - 10});
        if (r == 0) {
            m_pFirstIcon = i;
            m_pFirstLabel = l;
            m_pFirstLabel->setName("first_reward_label");
        } else {
            m_pSecondIcon = i;
            m_pSecondLabel = l;
        }
    }
    // These come last because updateBtn uses the button caption, first reward label and progress
    // label created above.
    setBarPercent();
    updateBtn();
}

void C_QUEST_CELL::setBarPercent() {
    if (m_pBar) m_pBar->setPercentage(m_fPercent);
}

// Picks one of three states: line finished, daily reward already taken, or still open. The first
// two return early, so whatever they don't set keeps its previous text.
void C_QUEST_CELL::updateBtn() {
    if (!m_pButton) return;
    const std::string progress = eng::stringFormat("%d/%d", counter(), m_nTarget);
    if (finished()) {
        m_pButton->setTouchEnabled(false);
        m_pButton->setOpacity(100);
        m_pFirstLabel->setString("x 0");
        m_pButtonLabel->setString(text("TEXT_MAIN_164"));
        m_pProgressLabel->setString(text("TEXT_MAIN_164"));
        // Written out because step() is already 41 here.
        if (m_pLevelLabel) m_pLevelLabel->setString("Lv.40");
        return;
    }
    if (taken()) {
        m_pButton->setTouchEnabled(false);
        m_pButton->setOpacity(100);
        m_pButtonLabel->setString(text("TEXT_MAIN_164"));
        const eng::Size bs = m_pButton->getContentSize();
        m_pButtonLabel->setPosition(bs.width / 2, bs.height / 2);
        return;
    }
    // The button takes touches only when the quest is achieved; otherwise it is dimmed to 100 of
    // 255 and captioned as not yet claimable.
    m_pButton->setTouchEnabled(m_bAchieved);
    m_pButton->setOpacity(m_bAchieved ? 255 : 100);
    m_pFirstLabel->setString(eng::stringFormat("x %d", m_nFirstAmount));
    m_pButtonLabel->setString(text(m_bAchieved ? "TEXT_MAIN_162" : "TEXT_MAIN_163"));
    if (m_pLevelLabel) m_pLevelLabel->setString(eng::stringFormat("Lv.%02d", step()));
    m_pProgressLabel->setString(progress);
}

// Queues a slot for the reward list and credits the store. The slot shows the amount cut to a
// whole number, while the store receives the full double.
void C_QUEST_CELL::addReward(double amount) {
    const int paid = payKind(m_nFirstKind);
    if (!paid) return;
    C_REWARD_MGR::init()->createSlot()->setSlot(m_nFirstKind, static_cast<int>(amount), false);
    pay(paid, amount);
}

void C_QUEST_CELL::addReward1(double amount) {
    const int paid = payKind(m_nSecondKind);
    if (!paid) return;
    C_REWARD_MGR::init()->createSlot()->setSlot(m_nSecondKind, static_cast<int>(amount), false);
    pay(paid, amount);
}

void C_QUEST_CELL::setAllReward() { C_DATA_MANAGER::init()->setQuestGetRewards(false); }

void C_QUEST_CELL::claim() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Checks the state again instead of relying on the disabled button, so a repeated call cannot
    // pay a daily quest twice or go past a finished line.
    if (!m_bAchieved || finished() || taken()) return;
    // The rewards are added first, so the one write of the claim carries them too.
    addReward(m_nFirstAmount);
    addReward1(m_nSecondAmount);
    if (m_bDaily) dm->setIsReward_Quest_Daily(m_nQuestNum + 1, true, true);
    else dm->setQuest_Story_Level(m_nQuestNum, step() + 1, true);
    // Reloaded before the lists are sorted, because sorting reads the cell's achieved state, and
    // the next story step may not be achieved yet.
    updateData();
    setBarPercent();
    updateBtn();
    C_QUEST_MGR* mgr = C_QUEST_MGR::init();
    if (m_bDaily) {
        // Sorting only reorders the list; the reset then moves the cells to match, so it has to
        // follow.
        mgr->sortDailySlot();
        mgr->resetDailyPosition();
    } else {
        mgr->sortStorySlot();
        mgr->resetStoryPosition();
    }
    dm->setIsReward_Quest_Notify(false);
    if (m_bDaily) dm->setQuest_Daily_GetReward_TotalCount(1);
    openPopupOn(C_POPUP_MGR::POPUP_REWARD, dm->getMainSceneLayer());
}
