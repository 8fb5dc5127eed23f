/*
 * Shows the boss list as one frame with tabs over a shared plate, and starts the fights chosen
 * from it. All rows are built once in initList; setTab then only switches visibility and resizes
 * the plate. Two timers keep it current: update rewrites the stone amounts each frame, updateTime
 * runs the boss-stage countdown each second. Confirmations opened through openConfirmation answer
 * to the static popCallback_Ok, which finds the chosen fight in the data manager, checks its
 * entries and removes the list that open registered as the check popup.
 */
#include "screens/boss/PopupBoss.h"

#include <algorithm>
#include <climits>

#include "core/C_JSON_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/battle/BOSS_WEEK_SCENE.h"
#include "screens/boss/C_Boss_Raid_Slot.h"
#include "screens/boss/C_Boss_Slot.h"
#include "screens/boss/C_Boss_Week_Slot.h"
#include "screens/boss/C_Boss_WorldBoss_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kTitle(166, 161, 139);
constexpr float kFadeSeconds = 1.0f;
// The tutorial kinds: tab 1 has its own, the other tabs share the second one.
constexpr int kTutorialRaid = 29;
constexpr int kTutorialBoss = 26;
// The tabs stand 78 below the frame's top and are 20 tall; the boss-stage tab's swing switch and
// difficulty box take the strip of 44 points above the frame's foot.
constexpr float kTabsFoot = 88;
constexpr float kStripTop = 44;

// Rounds to a whole number, then groups the digits by three: 1234567.0 becomes "1234567" and then
// "1,234,567".
std::string amount(double v) {
    std::string s = eng::stringFormat("%.0f", v);
    return C_STATIC_CLASS::getInstance()->insert_separator(&s, ',', 3);
}

// A 200 x 40 box of the key's text at the window's middle on the hub's main layer.
void hubMessage(const std::string& key) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Node* layer = dm->getMainSceneLayer();
    // With no main layer the message is dropped without a word.
    if (!layer) return;
    const eng::Size w = winSize();
    dm->setSimplePopup(layer, {w.width / 2, w.height / 2}, 200, 40, text(key), 1.0f, 8, 0);
}

void deleteCheckPopup() {
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    Custom_Pop* list = pm->getCheckPopup();
    if (!list) return;
    // The list may be what the current touch is answering: kept alive to the end of the frame.
    list->retain();
    list->autorelease();
    pm->deletePopup(list);
    // Cleared right after the deletion, so that a later call finds no list and returns instead of
    // deleting it twice.
    pm->setCheckPopup(nullptr);
}
}  // namespace

PopupBoss* PopupBoss::create() { return eng::createWithInit<PopupBoss>(); }

void PopupBoss::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    reportTagOf(sender);
}

// Shown on the list itself, unlike hubMessage, which is for answers that may arrive when the list
// is about to go or already gone.
void PopupBoss::message(const std::string& key, float stay) {
    if (!m_pBg) return;
    const eng::Size s = getContentSize();
    C_DATA_MANAGER::init()->setSimplePopup(this, {s.width / 2, s.height / 2}, 200, 40, text(key), stay, 8, 0);
}

bool PopupBoss::onInit() {
    setName("PopupBoss");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_pBg = addTallFrame(this);
    if (!m_pBg) return true;
    m_pBg->setName("boss_frame");
    const eng::Size f = m_pBg->getContentSize();
    const float W = f.width, H = f.height;
    addLabel(m_pBg, text("TEXT_POP_BOSS_1"), 4, {W / 2, H - 22}, kTitle);
    if (C_Button* help = addButton(m_pBg, "popup_button_q.png", {W - 42, H - 26}, [this] { openHelp(this, 2); }))
        help->setName("help");
    // Created without a handler because the handler needs the button's own pointer, which exists
    // only after addButton returns.
    if (C_Button* close = addButton(m_pBg, "12_map_exit.png", {W - 18, H - 26}, nullptr)) {
        close->setName("close");
        // The close button carries no tag of its own: the opener deletes the list whatever it reports.
        onEnded(close, [this, close] { onBtnClickCallbackFnc(close, eng::ui::TouchEventType::ENDED); });
    }
    m_pListBg = addPlate(m_pBg, plateTop(), INT_MAX);
    if (m_pListBg) m_pListBg->setName("lists");
    struct Box {
        const char* frame;
        const char* icon;
        float dx, iconScale;
        // The address of the member that receives the label, so one loop can fill both
        // m_pUpgradeStone and m_pSoulStone for update to write to.
        eng::Label** label;
        const char* name;
    } boxes[2] = {{"popup_top_diamond_bg.png", "upgrade.png", -85, 1.25f, &m_pUpgradeStone, "upgrade_stones"},
                  {"popup_top_gold_bg.png", "stone.png", 0, 1.5f, &m_pSoulStone, "soul_stones"}};
    for (const Box& b : boxes) {
        eng::Sprite* box = addSprite(m_pBg, b.frame, {W / 2 + b.dx, H - 50});
        if (!box) continue;
        const eng::Size s = box->getContentSize();
        if (eng::Sprite* icon = addSprite(box, b.icon, {6, s.height / 2}, INT_MAX)) icon->setScale(b.iconScale);
        *b.label = addLabel(box, "0", 2, {s.width - 10, s.height / 2}, eng::Color3B::WHITE, false);
        (*b.label)->setAnchorPoint({1, 0.5f});
        (*b.label)->setName(b.name);
    }
    // The lists must exist before the tabs, since initTab hides every list but the first. The boss
    // rows must also exist before updateTime runs below, as it rewrites their entry counts.
    initList();
    initTab();
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBg));
    // Has to come before the time box: both the label's first text and the updateTime call below
    // use the remaining seconds set here.
    checkResetTime();
    if (eng::Sprite* box = addSprite(m_pBg, "popup_top_diamond_bg.png", {W / 2 + 83, H - 50})) {
        box->setName("time_box");
        const eng::Size s = box->getContentSize();
        addSprite(box, "popup_time.png", {7, s.height / 2 + 2}, INT_MAX);
        m_pResetTime = addLabel(box, C_STATIC_CLASS::getInstance()->intToTimeFormat1(m_nResetRemain), 2,
                                {s.width / 2, s.height / 2});
        m_pResetTime->setName("reset_time");
        // Run once by hand so that a finished countdown or a reset already done shows at once; the
        // schedule's first tick comes a second later.
        updateTime(0);
        schedule(&PopupBoss::updateTime, 1.0f, eng::kRepeatForever, 1.0f);
        // The extra button that resets all the daily counts exists only in game mode 2.
        if (dm->getGameMode() == 2)
            if (C_Button* dev = addButton(box, "11_Battle_boss_hp_reddot.png", {s.width - 6, s.height / 2},
                                          [this] { pressDeveloperReset(); }))
                dev->setName("dev_reset");
    }
    // The swing switch and the difficulty box share the strip under the list plate, inside the frame.
    const float bottomRow = kStripTop / 2 + 1;
    m_pSwing = addButton(m_pBg, "swing_btn_off.png", {W / 2, bottomRow}, [this] { pressSwing(); });
    if (m_pSwing) {
        m_pSwing->setName("swing");
        if (dm->getSwingModeOn()) m_pSwing->loadTextureNormal("swing_btn_on.png", eng::ui::TextureResType::PLIST);
    }
    m_pDifficultyBox = addSprite(m_pBg, "popup_top_diamond_bg.png", {W / 2 + 80, bottomRow - 4});
    if (m_pDifficultyBox) {
        // The reset count stands over the box, clear of its arrows.
        m_pDifficultyBox->setName("difficulty_box");
        const eng::Size s = m_pDifficultyBox->getContentSize();
        m_pResetCount = addLabel(m_pDifficultyBox,
                                 C_TEXT_FORMAT::format(text("TEXT_INFINITY_STAGE_94"), {dm->getCumulativeResetCount()}), 2,
                                 {s.width / 2, s.height + 8});
        m_pDifficulty = addLabel(m_pDifficultyBox, eng::stringFormat("%d", dm->getBossDifficulty()), 3,
                                 {s.width / 2, s.height / 2 - 1}, eng::Color3B::WHITE, false);
        m_pDifficulty->setName("difficulty");
        if (C_Button* up = addButton(m_pDifficultyBox, "skip.png", {s.width / 2 + 22, s.height / 2},
                                     [this] { pressDifficultyUp(); })) {
            up->setName("difficulty_up");
            up->setScale(0.75f);
        }
        if (C_Button* down = addButton(m_pDifficultyBox, "skip_reverse.png", {s.width / 2 - 22, s.height / 2},
                                       [this] { pressDifficultyDown(); })) {
            down->setName("difficulty_down");
            down->setScale(0.75f);
        }
    }
    // Fills in the stone amounts now, so the placeholder "0" is not what the popup opens with.
    update(0);
    scheduleUpdate();
    return true;
}

float PopupBoss::plateTop() const { return m_pBg ? m_pBg->getContentSize().height - kTabsFoot : 0; }

// Tab 0 ends its plate higher, at 44, to leave room for the swing switch and the difficulty box;
// setTab hides both on the other tabs.
float PopupBoss::plateFoot(int tab) { return tab == 0 ? kStripTop : kPlateFoot; }

void PopupBoss::initList() {
    if (!m_pListBg) return;
    const eng::Size l = m_pListBg->getContentSize();
    // Each list is as tall as the plate is on its own tab, 10 above the plate's foot.
    for (int i = 0; i < kTabCount; ++i) {
        // The 20 is a margin of 10 at each end. On a frame 400 tall the plate's top is 312, so the
        // first list is 312 - 44 - 20 = 248 tall.
        const float height = plateTop() - plateFoot(i) - 20;
        m_pLists[i] = listView(m_pListBg, eng::stringFormat("list_%d", i), {l.width - 8, height}, {0, 10}, l);
        eng::log("%f, %f", m_pLists[i]->getPosition().x, m_pLists[i]->getPosition().y);
    }
    placePlate(m_pListBg, plateTop(), plateFoot(0));
    // One width serves for all the lists, as each was made with the same l.width - 8.
    const float vw = m_pLists[0]->getContentSize().width;
    auto place = [vw](eng::ui::ScrollView* list, eng::Node* cell, float y) {
        cell->setPosition({4 + vw / 2, y});
        list->addChild(cell);
    };
    // Boss stages: rows 2 apart from the top of 20 x 49.
    const float bossHeight = 20 * 49;
    m_pLists[0]->setInnerContainerSize({vw, bossHeight});
    for (int i = 0; i < kBossCells; ++i) {
        C_Boss_Slot* c = m_pBossCells[i] = C_Boss_Slot::create();
        c->setLayer(this);
        c->setSlot(i);
        const float h = c->getSlot()->getContentSize().height;
        // Cells are placed by their middle, counted down from the top of the content. With a row
        // 47 tall, row 0 is at 980 - 23.5 = 956.5 and row 1 at 956.5 - 49 = 907.5.
        place(m_pLists[0], c, bossHeight - (h + 2) * static_cast<float>(i) - h / 2);
    }
    m_pLists[1]->setInnerContainerSize({vw, 276});
    for (int i = 0; i < kRaidCells; ++i) {
        C_Boss_Raid_Slot* c = m_pRaidCells[i] = C_Boss_Raid_Slot::create();
        c->setLayer(this);
        c->setSlot(i);
        const float h = c->getSlot()->getContentSize().height;
        // The step is twice the slot's height plus 2, not one height as in the boss list. With a
        // slot 50 tall the rows stand at 251, 149 and so on.
        place(m_pLists[1], c, 276 - (2 * h + 2) * static_cast<float>(i) - h / 2);
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    std::vector<int> weeks;
    float weekHeight = 276, weekTop = 276;
    if (dm->getGameMode() == 2) {
        weeks = {0, 1, 2, 3, 4};
        weekHeight = 475;
        weekTop = 455;
    } else {
        // Days 1 to 5 show one week boss each, day 6 shows the first two and day 7 the last three.
        // Any other value leaves the tab without rows.
        const int w = dm->getWeekInfo();
        if (w >= 1 && w <= 5) weeks = {w - 1};
        if (w == 6) weeks = {0, 1};
        if (w == 7) weeks = {2, 3, 4};
    }
    m_pLists[2]->setInnerContainerSize({vw, weekHeight});
    for (size_t r = 0; r < weeks.size(); ++r) {
        const int n = weeks[r];
        // The cell is kept under its kind n, while its position below follows the row r. On day 7,
        // kind 2 is stored at index 2 but stands in row 0.
        C_Boss_Week_Slot* c = m_pWeekCells[n] = C_Boss_Week_Slot::create();
        c->setLayer(this);
        c->setSlot(n);
        const float h = c->getSlot()->getContentSize().height;
        place(m_pLists[2], c, weekTop - (2 * h + 2) * static_cast<float>(r) - h / 2);
    }
    m_pLists[3]->setInnerContainerSize({vw, 276});
    m_pWorldBossCell = C_Boss_WorldBoss_Slot::create();
    m_pWorldBossCell->setLayer(this);
    m_pWorldBossCell->setSlot(0);
    place(m_pLists[3], m_pWorldBossCell, 276 - m_pWorldBossCell->getSlot()->getContentSize().height / 2);
}

void PopupBoss::initTab() {
    const eng::Size f = m_pBg->getContentSize();
    for (int i = 0; i < kTabCount; ++i) {
        C_Button* t = C_Button::create(i == 0 ? "equip_tab_on.png" : "equip_tab_off.png", "", "",
                                       eng::ui::TextureResType::PLIST);
        if (!t) continue;
        const eng::Size s = t->getContentSize();
        t->setPressedActionEnabled(false);
        // Tabs stand side by side, each one picture width to the right of the last, starting 93
        // left of the middle.
        t->setPosition({f.width / 2 - 93 + s.width * static_cast<float>(i), f.height - 78});
        t->setName(eng::stringFormat("tab_%d", i));
        onEnded(t, [this, i] { pressTab(i); });
        m_pBg->addChild(t);
        m_pTabs[i] = t;
        // Key 1 is the popup's title, so the tabs' names start at key 2: tab 0 reads
        // TEXT_POP_BOSS_2.
        m_pTabLabels[i] = addLabel(t, text(eng::stringFormat("TEXT_POP_BOSS_%d", i + 2)), 3, {s.width / 2, s.height / 2 - 2});
        // A long name stays on its own tab, clear of its neighbours.
        fitWidth(m_pTabLabels[i], s.width - 4, m_pTabLabels[i]->getScaleX());
        if (i > 0 && m_pLists[i]) m_pLists[i]->setVisible(false);
    }
}

// The player's way to a tab. Tab 4 only gives a message, and tab 2 needs the hero at kWeekLevel.
// These checks stand here and not in setTab, which open calls directly with its tab.
void PopupBoss::pressTab(int tab) {
    if (tab == 4) return message("TEXT_MAIN_101");
    if (tab == 2 && C_ENTRY_CELL::heroLevel() < kWeekLevel) return message("TEXT_MAIN_171");
    setTab(tab);
    if (m_pLists[tab]) m_pLists[tab]->jumpToTop();
}

void PopupBoss::setTab(int tab) {
    setTutorial(tab);
    m_nTab = tab;
    for (int i = 0; i < kTabCount; ++i) {
        if (m_pTabs[i])
            m_pTabs[i]->loadTextureNormal(i == tab ? "equip_tab_on.png" : "equip_tab_off.png", eng::ui::TextureResType::PLIST);
        if (m_pLists[i]) m_pLists[i]->setVisible(i == tab);
    }
    // A tab outside the range hides every list and leaves the plate as it was, as there is no foot
    // to look up for it.
    if (tab >= 0 && tab < kTabCount) placePlate(m_pListBg, plateTop(), plateFoot(tab));
    if (m_pSwing) m_pSwing->setVisible(tab == 0);
    if (m_pDifficultyBox) m_pDifficultyBox->setVisible(tab == 0);
}

void PopupBoss::setTutorial(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    const int kind = tab == 1 ? kTutorialRaid : kTutorialBoss;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getIsTutorialPop(kind)) return;
    // The kind is stored before the popup is created, so it is already set while the popup is
    // being built.
    dm->setTutorialPopNow(kind);
    Custom_Pop* box = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_TUTORIAL);
    if (!box) return;
    box->showPopup(dm->getMainSceneLayer());
    // The tutorial's answer shares the confirmations' callback, which deletes the popup and stops
    // there unless the tag is one of the fights.
    box->setCallBackFunc2([](eng::Ref* child, int) { PopupBoss::popCallback_Ok(child); });
}

// Remaining seconds until the boss entries refill, never below 0: a reset 100 s ago leaves
// kResetPeriod - 100, and one longer ago than the period leaves 0. Without a server connection
// there is no time to compare with, so the full period is taken.
int PopupBoss::checkResetTime() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_nResetRemain = dm->getIsServerConnect()
                         ? std::max(0, dm->getBossResetTime() + kResetPeriod - dm->getServerTime())
                         : kResetPeriod;
    return m_nResetRemain;
}

// Counts down locally and does not ask for the server's time on each tick. From 2 left, the ticks
// show 1, then 0; the third refills the entries and sets the reset flag, and the fourth shows the
// text. The flag is tested first, since otherwise the refill would repeat every second.
void PopupBoss::updateTime(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getBossIsReset()) {
        if (m_pResetTime) m_pResetTime->setString(text("TEXT_BOSS_STAGE_57"));
    } else if (m_nResetRemain <= 0) {
        C_JSON_MGR* json = C_JSON_MGR::getInstance();
        for (int i = 0; i < kBossCells; ++i) {
            // Each boss stage gets 3 entries under its own key, for example "boss_count_04" for
            // index 4.
            json->setIntegerForKey(eng::stringFormat("boss_count_%02d", i).c_str(), 3, false);
            dm->initBossCount(i);
            if (m_pBossCells[i]) m_pBossCells[i]->setEnterCountText();
        }
        dm->setBossIsReset(true);
    } else {
        --m_nResetRemain;
        if (m_pResetTime) m_pResetTime->setString(C_STATIC_CLASS::getInstance()->intToTimeFormat1(m_nResetRemain));
    }
    // Entry counts can change while the list is open, so the rows are rewritten on every tick,
    // whichever branch ran.
    for (C_Boss_Slot* c : m_pBossCells)
        if (c) c->setEnterCountText();
    for (C_Boss_Raid_Slot* c : m_pRaidCells)
        if (c) c->setEnterCountText();
}

void PopupBoss::update(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (m_pUpgradeStone) m_pUpgradeStone->setString(amount(dm->getEnhanceRoll()));
    if (m_pSoulStone) m_pSoulStone->setString(amount(dm->getSoulStone()));
}

void PopupBoss::pressDeveloperReset() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // A reset time of 0 with the flag cleared makes the period long over once checkResetTime reads
    // it on a connected server. The next updateTime tick then refills the boss-stage entries,
    // which is why the loops below leave them out.
    dm->setBossResetTime(0);
    dm->setBossIsReset(false);
    checkResetTime();
    for (int i = 0; i < 3; ++i) dm->resetRaidCount(i);
    for (int i = 0; i < 5; ++i) dm->resetBossWeekCount(i);
    for (int i = 0; i < 3; ++i) dm->resetBossGuildCount(i);
    for (int i = 0; i < 6; ++i) dm->resetCompetitionCount(i);
    dm->resetRouletteAdsCount();
    dm->resetSecretShopAdsCount();
    dm->resetWorldBossCount();
}

void PopupBoss::pressSwing() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool on = !dm->getSwingModeOn();
    dm->setSwingModeOn(on);
    if (m_pSwing) m_pSwing->loadTextureNormal(on ? "swing_btn_on.png" : "swing_btn_off.png", eng::ui::TextureResType::PLIST);
    message(on ? "TEXT_MAIN_196" : "TEXT_MAIN_197", 1.5f);
}

void PopupBoss::pressDifficultyUp() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The setter takes a step, not a level: +1 here and -1 in pressDifficultyDown. The label is
    // therefore written from the stored value read back afterwards.
    dm->setBossDifficulty(1);
    if (m_pDifficulty) m_pDifficulty->setString(eng::stringFormat("%d", dm->getBossDifficulty()));
}

void PopupBoss::pressDifficultyDown() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Level 1 is the lowest: 2 goes down to 1, and a press at 1 changes nothing.
    if (dm->getBossDifficulty() <= 1) return;
    dm->setBossDifficulty(-1);
    if (m_pDifficulty) m_pDifficulty->setString(eng::stringFormat("%d", dm->getBossDifficulty()));
}

// The value is a popup's number in E_POPUPLIST. The chosen boss, raid or week boss must be stored
// in the data manager before the player answers, because popCallback_Ok gets only the popup and
// reads the choice from there. Returns null if the popup can't be created.
Custom_Pop* PopupBoss::openConfirmation(int value) {
    Custom_Pop* box = C_POPUP_MGR::init()->createPopup(static_cast<E_POPUPLIST>(value));
    if (!box) return nullptr;
    box->showPopup(C_DATA_MANAGER::init()->getBgLayer());
    box->setCallBackFunc2([](eng::Ref* child, int) { PopupBoss::popCallback_Ok(child); });
    return box;
}

PopupBoss* PopupBoss::open(eng::Node* layer, int tab) {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    server->onPostWeekInfo();
    server->onPostPvpResetDate(layer);
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    auto* list = dynamic_cast<PopupBoss*>(pm->createPopup(C_POPUP_MGR::POPUP_BOSS));
    if (!list) return nullptr;
    list->showPopup(layer);
    // Whatever tag the list reports, it is deleted; the tag is only logged.
    list->setCallBackFunc2([](eng::Ref* sender, int tag) {
        eng::log("TagNum %d", tag);
        if (C_POPUP_MGR* m = C_POPUP_MGR::getInstance()) m->deletePopup(dynamic_cast<Custom_Pop*>(sender));
    });
    list->setTab(tab);
    // Registers the list so that deleteCheckPopup can find it when a fight starts; popCallback_Ok
    // is static and has no pointer to it.
    pm->setCheckPopup(list);
    return list;
}

void PopupBoss::popCallback_Ok(eng::Ref* child) {
    auto* popup = dynamic_cast<Custom_Pop*>(child);
    // The tag is read before the popup is deleted. A child that isn't a popup counts as tag 0,
    // which starts no fight.
    const int tag = popup ? popup->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    if (popup) {
        // Its button's touch is still being answered: kept alive to the end of the frame.
        popup->retain();
        popup->autorelease();
    }
    pm->deletePopup(popup);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool fight = tag == kBossStageTag || tag == kRaidTag || tag == kWeekTag || tag == kWorldBossTag;
    // Any other answer, such as a cancel, ends here with just the confirmation removed and the
    // list still open.
    if (!fight) return;
    if (!dm->isBattleOk()) return hubMessage("TEXT_MAIN_41");
    switch (tag) {
        case kBossStageTag:
            // No boss-stage fight opens from the list yet: the entry is kept and the list stays.
            return hubMessage(dm->getBossCount(dm->getBossNum()) >= 1 ? "TEXT_MAIN_101" : "TEXT_MAIN_115");
        case kRaidTag:
            if (dm->getRaidCount(dm->getRaidNum()) < 1) return hubMessage("TEXT_MAIN_115");
            // The flag means the entries were refilled, so the first raid after that starts a new
            // period from the server's current time. Later raids in the same period leave the time
            // alone.
            if (dm->getRaidIsReset()) {
                dm->setRaidResetTime(dm->getServerTime());
                dm->setRaidIsReset(false);
            }
            deleteCheckPopup();
            // The request is given the main layer because the list has just been deleted. No raid
            // entry is taken off here.
            C_SERVER_DATA_MANAGER::init()->onPostRaidStart(dm->getMainSceneLayer());
            return;
        case kWeekTag: {
            const int n = dm->getBossWeekNum();
            if (dm->getBossWeekCount(n) < 1) return hubMessage("TEXT_MAIN_115");
            // The entry is checked before the list goes, so a refusal leaves the list open for
            // another choice.
            deleteCheckPopup();
            // The store takes its argument off the count (and adds one to the week's total).
            dm->setBossWeekCount(n, 1);
            eng::Director::getInstance()->pushSceneWithFade(BOSS_WEEK_SCENE::scene(), kFadeSeconds);
            return;
        }
        case kWorldBossTag:
            // Follows the raid's order of check, new period, list removal and request, but with a
            // single count and no stored number to look up.
            if (dm->getWorldBossCount() < 1) return hubMessage("TEXT_MAIN_115");
            if (dm->getWorldBossIsReset()) {
                dm->setWorldBossResetTime(dm->getServerTime());
                dm->setWorldBossIsReset(false);
            }
            deleteCheckPopup();
            C_SERVER_DATA_MANAGER::init()->onPostWorldBossStart(dm->getMainSceneLayer());
            return;
        // Not reached, as the fight test above lets through only the four tags handled here.
        default: return;
    }
}
