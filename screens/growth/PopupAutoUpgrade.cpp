/*
 * Builds a small popup over the currently selected item and turns a slider position into a target
 * enhance level. The factory method refuses to build without a usable item, and the init step lays
 * out panel, slider, cost row and buttons from that item's values. From then on the goal member is
 * the shared state: slider moves rewrite it and refresh its label, and only a confirm copies it to
 * the data manager before the opener is told. The panel builder and the child-result rule are
 * static, taking the popup they work for as an argument.
 */
#include "screens/growth/PopupAutoUpgrade.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {
const auto kFrame = eng::ui::TextureResType::PLIST;
const eng::Color3B kDim(166, 161, 139);
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

// Looks the selection up afresh on each call and keeps no pointer; null means there is no item
// manager or nothing is selected, so callers test the result.
C_ITEM* selectedItem() {
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    return im ? im->getSelectItemFromNum() : nullptr;
}

}  // namespace

PopupAutoUpgrade* PopupAutoUpgrade::create() {
    C_ITEM* item = selectedItem();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // With a maximum of 20, an item at 20 is refused, while one at 19 passes and gets a slider
    // whose two ends are both 20.
    if (!item || item->nEnhance >= dm->getEnhanceSettingMaxValue()) {
        eng::log("auto enhance: %s", item ? "the item is at the highest enhance level" : "no item selected");
        return nullptr;
    }
    return eng::createWithInit<PopupAutoUpgrade>();
}

bool PopupAutoUpgrade::onInit() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_ITEM* item = selectedItem();
    // The selection is looked up again here rather than passed in by create, so it needs its own
    // null test before the item's fields are read.
    if (!item) return false;
    m_pPanel = buildPanel(this, "auto_upgrade_panel", 18, 2, m_pExit);
    const eng::Size p = m_pPanel->getContentSize();
    C_SCREEN_PARTS::addLabel(m_pPanel, dm->getTextData("TEXT_POP_FORGE_37"), 4, eng::Vec2(p.width / 2, p.height - 15), eng::Color3B::WHITE);
    m_pExit->setName("auto_upgrade_exit");

    // Set before the label and slider are made, because both start from it: an item at 7 shows 8
    // and slides from 8 up. A confirm without touching the slider therefore still sends a valid
    // goal.
    m_nGoal = item->nEnhance + 1;
    m_pGoalLabel = C_SCREEN_PARTS::addLabel(m_pPanel, "", 3, eng::Vec2(p.width / 2, p.height / 2 + 28), kDim);
    showGoal();

    m_pSlider = eng::ui::Slider::create();
    m_pSlider->loadBarTexture("05_quest_box_progress00.png", kFrame);
    m_pSlider->loadProgressBarTexture("05_quest_box_progress01.png", kFrame);
    m_pSlider->loadSlidBallTextures("02_option_bar_03.png", "", "", kFrame);
    if (eng::Sprite* fill = m_pSlider->getProgressBarRenderer()) fill->setColor(eng::Color3B(166, 166, 166));
    m_pSlider->setAnchorPoint(eng::Vec2(0.5f, 1));
    m_pSlider->setPosition(p.width / 2, p.height / 2 + 20);
    m_pSlider->setMinimumValue(static_cast<float>(m_nGoal));
    m_pSlider->setMaximumValue(static_cast<float>(dm->getEnhanceSettingMaxValue()));
    m_pSlider->setValue(static_cast<float>(m_nGoal));
    m_pSlider->setTag(kSliderTag);
    m_pSlider->setName("auto_upgrade_slider");
    m_pSlider->setTouchEnabled(true);
    // Attached after the range and starting value are set, so that setup does not run through
    // ValueChanged.
    m_pSlider->addEventListener([this](eng::Ref* sender, eng::ui::Slider::EventType type) {
        ValueChanged(sender, static_cast<int>(type));
    });
    m_pPanel->addChild(m_pSlider);

    eng::Sprite* row = eng::Sprite::createWithSpriteFrameName("04_character_skill_index_02.png");
    row->setPosition(p.width / 2, p.height / 2 - 30);
    m_pPanel->addChild(row);
    const eng::Size rs = row->getContentSize();
    eng::Sprite* roll = eng::Sprite::createWithSpriteFrameName("upgrade_stone.png");
    roll->setScale(0.5f);
    roll->setPosition(10, rs.height / 2);
    row->addChild(roll);
    C_SCREEN_PARTS::addLabel(row, dm->getTextData("TEXT_AUTO_UPGRADE_NEED_COUNT_BY_ONE"), 2, eng::Vec2(rs.width / 2, rs.height / 2 + 10), kDim);
    m_pCostLabel = C_SCREEN_PARTS::addLabel(row, eng::stringFormat("%d", item->nLv), 2, eng::Vec2(rs.width / 2 + 32, rs.height / 2 - 0.5f),
                            eng::Color3B(255, 210, 86));
    // Anchored at its right edge, so a cost with more digits grows to the left and its end stays
    // in place.
    m_pCostLabel->setAnchorPoint(eng::Vec2(1, 0.5f));

    m_pConfirm = C_Button::create("06_inventory_btn_upgrade.png", "", "", kFrame);
    m_pConfirm->setPosition(p.width / 2 - 35, 26);
    m_pConfirm->setTag(kConfirmTag);
    m_pConfirm->setName("auto_upgrade_confirm");
    m_pPanel->addChild(m_pConfirm);
    m_pCancel = C_Button::create("06_inventory_btn_equip_off.png", "", "", kFrame);
    m_pCancel->setGray(true);
    m_pCancel->setPosition(p.width / 2 + 35, 26);
    m_pCancel->setName("auto_upgrade_cancel");
    m_pPanel->addChild(m_pCancel);
    // The first entry spells out the pair type so that the second can be given in bare braces.
    for (auto [button, key] : {std::pair<C_Button*, const char*>{m_pConfirm, "TEXT_POP_FORGE_40"}, {m_pCancel, "TEXT_POP_FORGE_41"}}) {
        const eng::Size bs = button->getContentSize();
        C_SCREEN_PARTS::addLabel(button, dm->getTextData(key), 3, eng::Vec2(bs.width / 2, bs.height / 2), eng::Color3B::WHITE);
    }
    m_pConfirm->addTouchEventListener([this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    m_pCancel->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) close();
    });
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pPanel));
    return true;
}

// `exit` is an output: the caller's pointer is filled here, before the listener is attached. The
// listener captures `popup` itself, so the button must not outlive it; hanging the button under
// the popup's own panel ties the two together.
eng::Sprite* PopupAutoUpgrade::buildPanel(Custom_Pop* popup, const char* name, float exitDown, float bandScale,
                                          C_Button*& exit) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("04_character_box_00.png");
    panel->setPosition(win.width / 2, win.height / 2);
    panel->setName(name);
    popup->addChild(panel);
    const eng::Size p = panel->getContentSize();
    exit = C_Button::create("12_map_exit.png", "", "", kFrame);
    exit->setPosition(p.width - 18, p.height - exitDown);
    panel->addChild(exit);
    exit->addTouchEventListener([popup](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED)
            if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(popup);
    });
    eng::Sprite* band = eng::Sprite::createWithSpriteFrameName("04_character_stat_level.png");
    band->setPosition(p.width / 2, p.height - 25);
    band->setOpacity(150);
    band->setScaleX(bandScale);
    panel->addChild(band);
    return panel;
}

void PopupAutoUpgrade::showGoal() {
    if (m_pGoalLabel) m_pGoalLabel->setString(C_TEXT_FORMAT::format(sdm()->getTextData("TEXT_POP_FORGE_38"), {m_nGoal}));
}

void PopupAutoUpgrade::ValueChanged(eng::Ref* sender, int) {
    auto* slider = dynamic_cast<eng::ui::Slider*>(sender);
    if (!slider || slider->getTag() != kSliderTag) return;
    // The cast drops the fraction, so 12.9 gives 12 and the maximum is reached only at the
    // slider's very end.
    m_nGoal = static_cast<int>(slider->getValue());
    showGoal();
}

void PopupAutoUpgrade::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    // The goal must be stored before the report, since the opener starts the enhancement in
    // response to it.
    sdm()->setEnhanceSettingGoalValue(m_nGoal);
    reportTagOf(sender);
}

void PopupAutoUpgrade::popCallback_Sell(eng::Ref* child) { sellResult(this, child); }

void PopupAutoUpgrade::sellResult(Custom_Pop* owner, eng::Ref* child) {
    auto* popup = dynamic_cast<Custom_Pop*>(child);
    if (popup && popup->getTagNum() == 1) {
        // The tag goes in before the callback runs, so whoever handles the callback finds the
        // confirm number already set, just as after a press on the confirm button.
        owner->setTagNum(kConfirmTag);
        owner->onCallBackFunc();
        return;
    }
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(popup);
}

void PopupAutoUpgrade::close() {
    // Keep this the last statement: the popup may be gone once the manager has removed it, so no
    // member should be used afterwards.
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}
