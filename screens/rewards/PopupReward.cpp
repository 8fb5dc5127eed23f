/*
 * Displays the cells that are already waiting in C_REWARD_MGR and empties that list on closing.
 * The popup opens in stages: the cells are placed at once while it is hidden, setInit() adds the
 * texts and the confirm button and shows it after 0.1 s, and setRewardEffect() starts the burst
 * after 0.2 s. The last stage uses the skeleton created by the one before, so their order matters.
 */
#include "screens/rewards/PopupReward.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

PopupReward* PopupReward::create() { return eng::createWithInit<PopupReward>(); }

bool PopupReward::onInit() {
    setName("PopupReward");
    // Set first, because setReward() and setInit() both place their nodes from it.
    m_winSize = winSize();
    const eng::Vec2 centre(m_winSize.width / 2, m_winSize.height / 2);
    m_pCloseCatcher = C_POPUP_PARTS::clearButton(20, 20);
    if (m_pCloseCatcher) {
        m_pCloseCatcher->setName("close_catcher");
        m_pCloseCatcher->setPosition(centre);
        onEnded(m_pCloseCatcher, [this] { closeFromTap(); });
        addChild(m_pCloseCatcher);
    }
    m_pBox = addSprite(this, "03_town_box_obtain.png", centre);
    m_pBox->setName("reward_box");
    m_pBox->setScale(2);
    setReward();
    // Hidden until setInit() has added the rest, so the bare box and cells are not seen alone.
    setVisible(false);
    runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([this] { setInit(); })));
    runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] { setRewardEffect(); })));
    return true;
}

// n is the size of the whole list and picks the layout, while i counts only the cells that were
// placed. A skipped entry therefore leaves no hole in the row. The cell's inner slot is what gets
// positioned, not the cell itself.
void PopupReward::setReward() {
    C_REWARD_MGR* mgr = C_REWARD_MGR::init();
    mgr->setPopupLayer(this);
    const int n = mgr->getVectorSize();
    const float W = m_winSize.width, H = m_winSize.height;
    int i = 0;
    for (C_Reward_Slot* cell : mgr->getSlotArrary()) {
        if (!cell || !cell->getSlot()) continue;
        const float cw = cell->getSlot()->getContentSize().width;
        if (n > kMaxFixedCells) {
            // Rows of six keep their pitch inside a scroll area over the two rows' place; every
            // cell must stay on the popup, since the list does not keep them alive.
            if (!m_pScroll) {
                // The width comes to six cells of cw + 4 each: for cw = 40 that is 10 x 22 + 44 =
                // 264. The height is two rows, 88.
                const float areaW = 10 * (cw / 2 + 2) + cw + 4, areaH = 2 * kRowPitch;
                // Rounds up, so 13 cells give (13 + 5) / 6 = 3 rows and an inner height of 132.
                const int rows = (n + kRowCells - 1) / kRowCells;
                m_pScroll = eng::ui::ScrollView::create();
                m_pScroll->setName("reward_scroll");
                m_pScroll->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
                m_pScroll->setContentSize(eng::Size(areaW, areaH));
                m_pScroll->setInnerContainerSize(eng::Size(areaW, rows * kRowPitch));
                // Puts the top edge at H / 2 + 46, half a row above the centre line of the first
                // row in the fixed layout, so both layouts start at the same height.
                m_pScroll->setPosition(eng::Vec2(W / 2 - areaW / 2, H / 2 + 24 + kRowPitch / 2 - areaH));
                addChild(m_pScroll, 1);
            }
            const float areaW = m_pScroll->getContentSize().width;
            const float innerH = m_pScroll->getInnerContainerSize().height;
            const int c = i % kRowCells, r = i / kRowCells;
            m_pScroll->addChild(cell);
            // Rows are counted down from the top of the inner area: with an inner height of 132
            // they stand at 110, 66 and 22. For cw = 40 the first column is at 132 - 110 = 22,
            // half a cell from the edge.
            cell->getSlot()->setPosition(
                eng::Vec2(areaW / 2 - 5 * (cw / 2 + 2) + (cw + 4) * c, innerH - kRowPitch / 2 - kRowPitch * r));
        } else {
            addChild(cell, 1);
            eng::Vec2 p(W / 2, H / 2);
            if (n >= 2 && n <= kRowCells) {
                // Centres a single row: three cells with cw = 40 stand at -44, 0 and +44 from the
                // middle. One cell alone keeps the centre point set above.
                p.x = W / 2 - (cw / 2 + 2) * (n - 1) + (cw + 4) * i;
            } else if (n > kRowCells) {
                const int c = i % kRowCells, r = i / kRowCells;
                // The two rows stand at +24 and -20 from the middle. For cw = 40, index 7 is row
                // 1, column 1, at an x offset of -110 + 44 = -66.
                p = eng::Vec2(W / 2 - 5 * (cw / 2 + 2) + (cw + 4) * c, H / 2 + 24 - kRowPitch * r);
            }
            cell->getSlot()->setPosition(p);
        }
        ++i;
    }
}

void PopupReward::setInit() {
    const float W = m_winSize.width, H = m_winSize.height;
    // It swallows taps on the drawn box (twice the box picture), so only taps beside it reach the
    // close catcher.
    const eng::Size box = m_pBox->getContentSize();
    // The arguments are factors on a square of side kClearSide, so the doubled box size is divided
    // by that side.
    m_pPanelCatcher = C_POPUP_PARTS::clearButton(box.width * 2 / C_POPUP_PARTS::kClearSide,
                                                 box.height * 2 / C_POPUP_PARTS::kClearSide);
    if (m_pPanelCatcher) {
        m_pPanelCatcher->setName("panel_catcher");
        m_pPanelCatcher->setPosition(eng::Vec2(W / 2, H / 2));
        addChild(m_pPanelCatcher);
    }
    addLabel(this, text("TEXT_POPUP_REWARD_TITLE"), 4, {W / 2, H / 2 + 84}, {255, 200, 150});
    m_pConfirm = addButton(this, "06_inventory_btn_sell.png", {W / 2, H / 2 - 57}, [this] {
        // closePopup() empties the list as well, which covers closings that do not come from this
        // button.
        C_REWARD_MGR::init()->deleteAll();
        closeSelf();
    });
    if (m_pConfirm) {
        m_pConfirm->setName("confirm_button");
        addCaption(m_pConfirm, text("TEXT_POPUP_CONFIRM"), 3);
    }
    addLabel(this, text("TEXT_POPUP_REWARD_DESC_01"), 3, {W / 2, H / 2 + 55}, {255, 220, 200});
    addLabel(this, text("TEXT_POPUP_REWARD_DESC_02"), 2, {W / 2, H / 2 - 82}, {255, 220, 200}, true, false);
    m_pEffect = eng::SkeletonNode::createWithFiles("ui/spine/reward/Ui_effect_11.json", "ui/spine/reward/Ui_effect_11.atlas");
    m_pEffect->setName("reward_effect");
    m_pEffect->setTimeScale(1);
    m_pEffect->setScale(0.8f);
    m_pEffect->setPosition(eng::Vec2(W / 2, H / 2));
    // Kept invisible until setRewardEffect() starts its animation.
    m_pEffect->setVisible(false);
    addChild(m_pEffect, INT_MAX);
    setEffectSkeleton(m_pEffect);
    setVisible(true);
    C_DATA_MANAGER::init()->setPopupAnimation(static_cast<eng::Layer*>(this));
}

void PopupReward::setRewardEffect() {
    // The burst needs the skeleton made in setInit(); the sound plays with or without it.
    if (m_pEffect) {
        m_pEffect->setVisible(true);
        m_pEffect->setAnimation(0, "Ui_effect_11", false);
    }
    CSingletonBase<C_SOUND_MGR>::getInstance()->playEffect("sounds/level_up_effect.mp3", false, 1.0f);
}

// Unlike the confirm button, the close catcher exists before setInit() has run, so this path has
// to deal with stages that are still waiting.
void PopupReward::closeFromTap() {
    C_REWARD_MGR::init()->deleteAll();
    // The pending build and burst go with the popup.
    stopAllActions();
    closeSelf();
}

void PopupReward::closePopup() {
    C_REWARD_MGR::init()->deleteAll();
    // Dropped so that getScrollArea() does not hand out the area of a popup that is closing.
    m_pScroll = nullptr;
    C_PLAIN_POP::closePopup();
}

void PopupReward::popCallback_Ok(eng::Ref* sender) { C_POPUP_PARTS::closeChildAndRelay(this, sender, 31); }
