/*
 * Builds the tower lobby on the layout that buildLobby makes, then fills a scroll list in the
 * panel with one button per floor. Touching a floor selects its stage in the data manager and
 * opens the stage entry popup, whose answer comes back to this lobby's popCallback_Ok. The floors
 * are built at the end of onInit, since they need the panel.
 */
#include "screens/boss/PopupTower.h"

#include <climits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
// A fixed height that does not follow kFloors or the floor pictures: more or taller floors need a
// larger value to stay within the scroll range.
constexpr float kInnerHeight = 5000;
}  // namespace

PopupTower* PopupTower::create() { return eng::createWithInit<PopupTower>(); }

bool PopupTower::onInit() {
    setName("PopupTower");
    const eng::Size win = winSize();
    const float W = win.width, H = win.height;
    Look look{"bg/main/17_tower_background_tower.png", 2.45f, text("TEXT_TOWER"), text("TEXT_TOWER_01_TITLE"),
              text("TEXT_TOWER_01_TOP_EX"), text("TEXT_POP_INFO"), text("TEXT_POP_REWARD"), text("TEXT_TOWER_01_DESC"),
              {"03_Lobby_gold.png", "03_Lobby_diamond.png", "grocery_10.png", "grocery_11.png", "grocery_12.png"}};
    // Creates m_pBg, m_pPanel and the children raised below. That loop walks a copy of the child
    // list, so reordering cannot disturb the iteration.
    buildLobby(look);
    // The title bar, its buttons and the currency boxes stand above the floors that scroll under them.
    for (eng::Node* c : std::vector<eng::Node*>(getChildren().begin(), getChildren().end()))
        if (c != static_cast<eng::Node*>(m_pBg) && c != static_cast<eng::Node*>(m_pPanel) &&
            c != static_cast<eng::Node*>(getDimLayer()))
            reorderChild(c, INT_MAX);
    m_pRecommend = addLabel(m_pPanel,
                            eng::stringFormat("%s : %s", text("TEXT_ATTACK_POWER_RECOMMEND").c_str(), "999,999"), 3,
                            {W - 110, H / 2 - 30});
    m_pEnter = addButton(m_pPanel, "box_select_02.png", {W - 110, H / 2 - 115}, [] {});
    if (m_pEnter) {
        m_pEnter->setName("enter");
        const eng::Size b = m_pEnter->getContentSize();
        m_pEnterCaption = addLabel(m_pEnter, text("TEXT_POP_RAID_ENTER"), 2, {b.width / 2, b.height / 2});
    }
    m_pRankingButton = addButton(m_pPanel, "18_raid_ranking.png", {W - 40, H / 2 + 83}, [] {});
    if (m_pRankingButton) {
        m_pRankingButton->setName("ranking");
        m_pRankingButton->setScale(0.8f);
    }
    initList(NAMEINFO::E_HELP_TYPE{});
    return true;
}

void PopupTower::initList(NAMEINFO::E_HELP_TYPE) {
    // The tower is built once; a second call, or one made without a panel, changes nothing. The
    // help type plays no part.
    if (m_pFloorList || !m_pPanel) return;
    const eng::Size l = m_pPanel->getContentSize();
    const eng::Size win = winSize();
    const float W = win.width, H = win.height;
    m_pFloorList = listView(m_pPanel, "floors", {35 + l.width / 2, l.height}, {0, 0}, l);
    m_pFloorList->setScrollBarPositionFromCorner({10 - l.width / 2, 2});
    eng::log("%f, %f", m_pFloorList->getPosition().x, m_pFloorList->getPosition().y);
    const float vw = m_pFloorList->getContentSize().width;
    m_pFloorList->setInnerContainerSize({vw, kInnerHeight});
    float g = 0;
    for (int i = 0; i < kFloors; ++i) {
        // Floor 0 gets the bottom picture, floors 1 to 23 the middle one and floor 24 the top one.
        const char* frame = i == 0 ? "17_tower_bottom_open.png" : i < kFloors - 1 ? "17_tower_mid_close.png" : "17_tower_top_close.png";
        C_Button* f = C_Button::create(frame, "", "", eng::ui::TextureResType::PLIST);
        if (!f) continue;
        // The top floor stands on the spacing of the floors below it.
        if (i < kFloors - 1) g = f->getContentSize().height;
        f->setScale(2);
        f->setPressedActionEnabled(false);
        f->setTag(i);
        f->setName(eng::stringFormat("floor_%d", i));
        // Floors are drawn at twice their size, so the step is 2 * g less 2, which makes
        // neighbours overlap slightly. With g = 50, floor 1 sits at H / 2 + 65 and floor 2 at H /
        // 2 + 163, 98 apart. Floor 0 has its own offset, 5 lower than the formula would give.
        f->setPosition(i == 0 ? eng::Vec2(W / 4, H / 2 - 38) : eng::Vec2(W / 4, (2 * g - 2) * static_cast<float>(i) + H / 2 - 33));
        onEnded(f, [this, i] { pressFloor(i); });
        m_pFloorList->addChild(f);
        m_pFloors[i] = f;
        const eng::Size s = f->getContentSize();
        m_pFloorLabels[i] = addLabel(f, eng::stringFormat("%dF", i + 1), 2, {s.width / 2, s.height / 2 - 5});
    }
    // 1F at the bottom, in view.
    m_pFloorList->jumpToPercentVertical(100);
}

// Floors count from 0 and stages from 1, so floor 0 selects stage 1. The selection is written
// before the entry popup is created, so a popup that reads it while opening finds the new stage.
// It stays written even if no popup could be made.
void PopupTower::pressFloor(int floor) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setSelectStageNum(floor + 1);
    Custom_Pop* entry = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_KINGDOM_ENTER);
    if (!entry) return;
    entry->showPopup(dm->getBgLayer());
    // The callback holds a plain `this`, so the lobby has to outlive the entry popup's answer.
    entry->setCallBackFunc2([this](eng::Ref* child, int) { popCallback_Ok(child); });
}
