#include "screens/boss/PopupInfinityUpgrade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Sprite.h"
#include "screens/boss/C_Infinity_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/Custom_Pop.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kTitle(166, 161, 139);
constexpr float kBoxHeight = 150;
constexpr float kInnerHeight = 150;
constexpr float kGap = 2;
// The list is 11 wider than its box and its inner area 2 wider than the list; the box is as wide
// as the rows' picture needs, 3 spare each side of a row, and the frame 8 wider than the box each
// side (the rows' picture is wider than the small box the frame picture was drawn for).
constexpr float kListOverBox = 11, kInnerOverList = 2, kRowSpare = 3, kFrameOverBox = 8;
constexpr int kTopLevel = 199;
constexpr int kKindsAccepted = 10;
}  // namespace

PopupInfinityUpgrade* PopupInfinityUpgrade::create() { return eng::createWithInit<PopupInfinityUpgrade>(); }

bool PopupInfinityUpgrade::onInit() {
    setName("PopupInfinityUpgrade");
    const eng::Size win = winSize();
    // The rows first: their width sets the box's.
    float rowWidth = 0;
    for (int k = 0; k < kKinds; ++k) {
        C_Infinity_Slot* c = m_pCells[k] = C_Infinity_Slot::create();
        c->setLayer(this);
        c->setSlot(k);
        rowWidth = std::max(rowWidth, c->getSlot()->getContentSize().width);
    }
    const eng::Size inner(rowWidth + 2 * kRowSpare, kInnerHeight);
    const eng::Size view(inner.width - kInnerOverList, kBoxHeight);
    const eng::Size boxSize(view.width - kListOverBox, kBoxHeight);
    const eng::Size f(boxSize.width + 2 * kFrameOverBox, 190);
    m_pBg = addStretched(this, "popup_middle.png", f, {win.width / 2, win.height / 2 + 24});
    if (!m_pBg) {
        for (C_Infinity_Slot*& c : m_pCells) c = nullptr;
        return true;
    }
    m_pBg->setName("frame");
    addLabel(m_pBg, text("TEXT_INFINITY_STAGE_56"), 3, {f.width / 2, f.height - 15}, kTitle);
    if (C_Button* close = addButton(m_pBg, "12_map_exit.png", {f.width - 24, f.height - 18}, [this] { C_POPUP_MGR::init()->deletePopup(this); }))
        close->setName("close");
    // The rows sit in a black box under the title.
    eng::Sprite* box = eng::Sprite::create("images/black-100x100.png");
    if (box) {
        box->setTextureRect(eng::Rect(0, 0, boxSize.width, boxSize.height));
        box->setName("box");
        box->setPosition(f.width / 2, f.height / 2 - 5);
        m_pBg->addChild(box);
    }
    m_pList = listView(box ? static_cast<eng::Node*>(box) : m_pBg, "list", view, {0, 0}, view);
    m_pList->setInnerContainerSize(inner);
    m_pList->setScale(0.95f);
    for (int k = 0; k < kKinds; ++k) {
        C_Infinity_Slot* c = m_pCells[k];
        const float h = c->getSlot()->getContentSize().height;
        c->setPosition(inner.width / 2, kInnerHeight - ((h + kGap) * static_cast<float>(k) + h / 2));
        m_pList->addChild(c);
    }
    C_DATA_MANAGER::init()->setPopupAnimation(static_cast<eng::Node*>(m_pBg));
    return true;
}

void PopupInfinityUpgrade::popCallback_Ok(eng::Ref* child) {
    auto* box = dynamic_cast<Custom_Pop*>(child);
    const int tag = box ? box->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (box) {
        box->retain();
        box->autorelease();
    }
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(box);
    const int kind = tag - C_Infinity_Slot::kConfirmTagBase;
    if (kind < 0 || kind >= kKindsAccepted) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const double price = dm->getInfinityUpgradeCost(kind);
    const int level = dm->getInfinityUpgradeLevel(kind);
    // At the top level, or with the diamonds gone since the box opened, nothing is bought.
    if (level >= kTopLevel || dm->getDia() < price) return;
    dm->setInfinityUpgradeLevel(kind, 1);
    dm->minDia(price, false);
    dm->setIsInfinityUpgrade(kind, true);
}
