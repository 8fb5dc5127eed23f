/*
 * Shows a one-time report built from counters the data manager already holds. onInit takes its
 * panel and exit button from PopupAutoUpgrade::buildPanel, formats the text once and adds the OK
 * button. Nothing refreshes the text later, so the counters have to be final before create() is
 * called. The OK button ends in close(), while a child's answer is handed to
 * PopupAutoUpgrade::sellResult.
 */
#include "screens/growth/PopupAutoUpgradeResult.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "screens/growth/PopupAutoUpgrade.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {
const auto kFrame = eng::ui::TextureResType::PLIST;
const eng::Color3B kDim(166, 161, 139);

}  // namespace

PopupAutoUpgradeResult* PopupAutoUpgradeResult::create() { return eng::createWithInit<PopupAutoUpgradeResult>(); }

bool PopupAutoUpgradeResult::onInit() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Sprite* panel = PopupAutoUpgrade::buildPanel(this, "auto_upgrade_result_panel", 24, 1.75f, m_pExit);
    const eng::Size p = panel->getContentSize();
    C_SCREEN_PARTS::addLabel(panel, dm->getTextData("TEXT_POP_FORGE_43"), 3, eng::Vec2(p.width / 2, p.height - 15), kDim);
    m_pExit->setName("auto_upgrade_result_exit");

    // The position of a value in this list ties it to the text entry, so reordering one means
    // changing the other.
    m_pBody = C_SCREEN_PARTS::addLabel(panel,
                       C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_FORGE_44"),
                                             {dm->getEnhanceTotalCount(), dm->getEnhanceRollMinValue(),
                                              dm->getEnhanceSuccessCount(), dm->getEnhanceFailCount(),
                                              dm->getEnhanceResult()}),
                       3, eng::Vec2(p.width / 2, p.height / 2 + 8), kDim);
    m_pBody->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    // The wrap width leaves 30 units of the panel free; height 0 sets no fixed height, so longer
    // translations can take more lines.
    m_pBody->setDimensions(p.width - 30, 0);

    m_pOk = C_Button::create("06_inventory_btn_upgrade.png", "", "", kFrame);
    m_pOk->setPosition(p.width / 2, 26);
    m_pOk->setName("auto_upgrade_result_ok");
    panel->addChild(m_pOk);
    C_SCREEN_PARTS::addLabel(m_pOk, dm->getTextData("TEXT_POP_FORGE_45"), 3,
             eng::Vec2(m_pOk->getContentSize().width / 2, m_pOk->getContentSize().height / 2), eng::Color3B::WHITE);
    // Reacting to ENDED alone means a press that is cancelled leaves the report open.
    m_pOk->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) close();
    });
    dm->setPopupAnimation(static_cast<eng::Node*>(panel));
    return true;
}

void PopupAutoUpgradeResult::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupAutoUpgradeResult::popCallback_Sell(eng::Ref* child) { PopupAutoUpgrade::sellResult(this, child); }

void PopupAutoUpgradeResult::close() {
    // deletePopup may end this object's life, so no member is used after it. Without a manager the
    // call does nothing.
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}
