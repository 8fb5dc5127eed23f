#include "screens/quests/PopupQuest.h"

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/quests/C_QUEST_MGR.h"
#include "screens/quests/C_Quest_Daily_Slot.h"
#include "screens/quests/C_Quest_Story_Slot.h"
#include "screens/quests/PopupMission.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kTutorialStep = 24;
// The frame takes the window's height. The tabs stand 78 below its top and are 20 tall; the list
// base runs from their foot down to the claim-all strip, 38 points over the frame's foot.
constexpr float kTabsFromTop = 78, kTabsFoot = 88, kClaimStrip = 38;
// The quest cells are laid out for the missions screen's 360-point width: drawn smaller and hung
// a little right of their middle, they stand inside the base's 272-point lists, clear of the
// scroll bar.
constexpr float kCellScale = 0.72f, kCellAnchorX = 0.515f;
}

PopupQuest* PopupQuest::create() { return eng::createWithInit<PopupQuest>(); }

bool PopupQuest::onInit() {
    setName("PopupQuest");
    C_QUEST_MGR::init();
    m_strName = "pop_quest";
    m_nTabCount = 5;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    m_pFrame = addTallFrame(this);
    m_pFrame->setName("quest_frame");
    const eng::Size f = m_pFrame->getContentSize();
    addLabel(m_pFrame, text("TEXT_POP_QUEST_1"), 4, {f.width / 2, f.height - 22}, {166, 161, 139});
    addButton(m_pFrame, "popup_button_q.png", {f.width - 42, f.height - 26}, [this] { openHelp(this, 12); });
    m_pExit = addButton(m_pFrame, "12_map_exit.png", {f.width - 18, f.height - 26}, [this] {
        closeSelf();
        if (C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance()) d->setBackKeyLock(false);
    });
    if (m_pExit) m_pExit->setName("close_button");
    m_pBase = addPlate(m_pFrame, f.height - kTabsFoot, 10);
    placePlate(m_pBase, f.height - kTabsFoot, kClaimStrip);
    m_pBase->setName("quest_base");

    struct Box {
        const char* frame;
        float x;
        const char* icon;
        float labelDx;
    };
    const Box boxes[3] = {{"popup_top_diamond_bg.png", f.width / 2 - 85, "popup_top_diamond.png", 15},
                          {"popup_top_gold_bg.png", f.width / 2, "stone_top.png", 30},
                          {"popup_top_diamond_bg.png", f.width / 2 + 83, "upgrade_top.png", 15}};
    eng::Sprite** icons[3] = {&m_pDiaIcon, &m_pSoulIcon, &m_pEnhanceIcon};
    eng::Label** labels[3] = {&m_pDiaLabel, &m_pSoulLabel, &m_pEnhanceLabel};
    float iconY = 0;
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* box = addSprite(m_pFrame, boxes[i].frame, {boxes[i].x, f.height - 50});
        const eng::Size bs = box->getContentSize();
        if (i == 0) iconY = bs.height / 2;
        *icons[i] = addSprite(box, boxes[i].icon, {7, iconY});
        *labels[i] = addLabel(box, "", 2, {bs.width / 2 + boxes[i].labelDx, bs.height / 2}, eng::Color3B::WHITE, false);
        (*labels[i])->setAnchorPoint({1, 0.5f});
    }
    dm->setDiaSprite(m_pDiaIcon);
    dm->setSoulStoneSprite(m_pSoulIcon);
    dm->setEnhanceRollSprite(m_pEnhanceIcon);
    initList();
    initTab();
    m_pClaimAll = PopupMission::addClaimAllButton(this, [this] { getStoryQuestRewardAll(); }, &m_pClaimAllLabel);
    // In the strip under the base, inside the frame (the missions screen's corner lay left of it).
    if (m_pClaimAll) {
        const eng::Rect frame = m_pFrame->getBoundingBox();
        m_pClaimAll->setPosition({win.width / 2, frame.getMinY() + kClaimStrip / 2});
    }
    return true;
}

void PopupQuest::initList() {
    C_QUEST_MGR* mgr = C_QUEST_MGR::init();
    const eng::Size b = m_pBase->getContentSize();
    for (int i = 0; i < m_nTabCount; ++i)
        m_pScroll[i] = listView(m_pBase, eng::stringFormat("quest_list_%d", i), eng::Size(b.width - 8, b.height - 20),
                                eng::Vec2(0, 10), b);
    mgr->buildStoryList(m_pScroll[0], this, 19);
    mgr->buildDailyList(m_pScroll[1], this);
    for (int i = 0; i < 2; ++i)
        for (eng::Node* cell : m_pScroll[i]->getInnerContainer()->getChildren())
            if (eng::Node* box = cell->getChildByName("quest_box")) {
                box->setScale(kCellScale);
                box->setAnchorPoint({kCellAnchorX, 0.5f});
            }
}

void PopupQuest::initTab() {
    const eng::Size b = m_pBase->getContentSize();
    // On the base, standing where the other framed screens put their tabs: 78 below the frame's
    // top, over the base's top edge (at the base's own 78 below its top they lay over its lists).
    const float tabY = m_pFrame->getContentSize().height - kTabsFromTop - (m_pBase->getPositionY() - b.height / 2);
    for (int i = 0; i < m_nTabCount; ++i) {
        C_Button* t = C_Button::create(i == 0 ? "equip_tab_on.png" : "equip_tab_off.png", "", "", eng::ui::TextureResType::PLIST);
        if (!t) continue;
        const eng::Size s = t->getContentSize();
        t->setPressedActionEnabled(false);
        t->setPosition(eng::Vec2(b.width / 2 - 93 + s.width * i, tabY));
        t->setName(eng::stringFormat("quest_tab_%d", i));
        const int tab = m_nTabNum[i];
        onEnded(t, [this, tab] {
            if (tab <= 1) {
                setTab(tab);
                if (m_pScroll[tab]) m_pScroll[tab]->jumpToTop();
            } else {
                centreBox(mainLayer(), text("TEXT_MAIN_90"), 8, 1.0f);
            }
        });
        m_pBase->addChild(t);
        m_pTab[i] = t;
        m_pTabLabel[i] = addLabel(t, text(eng::stringFormat("TEXT_POP_QUEST_%d", i + 2)), 3, {s.width / 2, s.height / 2 - 2});
        // A long name stays on its own tab, clear of its neighbours.
        fitWidth(m_pTabLabel[i], s.width - 4, m_pTabLabel[i]->getScaleX());
        if (i > 0 && m_pScroll[i]) m_pScroll[i]->setVisible(false);
    }
}

void PopupQuest::setTab(int tab) {
    setTutorial(tab);
    for (int i = 0; i < m_nTabCount; ++i) {
        if (m_pTab[i])
            m_pTab[i]->loadTextureNormal(i == tab ? "equip_tab_on.png" : "equip_tab_off.png", eng::ui::TextureResType::PLIST);
        if (m_pScroll[i]) m_pScroll[i]->setVisible(i == tab);
    }
}

void PopupQuest::setTutorial(int step) {
    if (step >= 0 && step <= 4) openTutorialOnce(kTutorialStep);
}

void PopupQuest::draw(eng::DrawContext&) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    if (m_pDiaLabel) m_pDiaLabel->setString(formatAmount(dm->getDia()));
    if (m_pSoulLabel) m_pSoulLabel->setString(formatAmount(dm->getSoulStone()));
    if (m_pEnhanceLabel) m_pEnhanceLabel->setString(formatAmount(dm->getEnhanceRoll()));
    // While a reward effect flies the screen cannot be left.
    const bool busy = dm->isQuestGetRewards();
    dm->setBackKeyLock(busy);
    if (m_pExit) {
        m_pExit->setTouchEnabled(!busy);
        m_pExit->setOpacity(busy ? 100 : 255);
    }
}

void PopupQuest::closePopup() {
    C_JSON_MGR* j = C_JSON_MGR::init();
    j->saveAndKeep();
    if (C_QUEST_MGR* mgr = C_QUEST_MGR::getInstance()) {
        mgr->deleteAllStorySlot();
        mgr->deleteAllDailySlot();
    }
    C_PLAIN_POP::closePopup();
}
