/*
 * Supplies the timed steps from which a box-opening popup is put together. buildBase comes first,
 * since it sets the window size from which the other steps take their positions; runIntro then
 * calls back when the box is due, and openBox starts the flash, the layout callback and the idle
 * loop on timers of their own. Frames and cells live in two vectors, and cells are addressed by
 * index. closeBox undoes the back key lock taken in buildBase, so each way of closing the popup
 * has to pass through it or release the lock itself.
 */
#include "screens/shop/PopupBoxOpening.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
}

void PopupBoxOpening::buildBase() {
    sdm()->setBackKeyLock(true);
    m_winSize = eng::Director::getInstance()->getWinSize();
    // The lowest z-order keeps the dim layer behind everything else the popup adds.
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 50), m_winSize.width, m_winSize.height), INT_MIN);
    setName("pop_gacha_ani");
    m_bFlag = false;
    m_pBackground = eng::Sprite::createWithSpriteFrameName("popup_bg.png");
    m_pBackground->setPosition(m_winSize.width / 2, m_winSize.height / 2 + 24);
    m_pBackground->setVisible(false);
    addChild(m_pBackground);
    const eng::Size b = m_pBackground->getContentSize();
    C_FONT_SLOT::outlinedAt(m_pBackground, sdm()->getTextData("TEXT_POP_GACHA_ANI_1"), 4, {b.width / 2, b.height - 22},
                            {166, 161, 139});
}

void PopupBoxOpening::runIntro(std::function<void()> open) {
    const eng::Vec2 centre(m_winSize.width / 2, m_winSize.height / 2);
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName("purchase_gacha.png");
    picture->setPosition(centre);
    picture->setScale(3.0f);
    picture->setOpacity(0);
    addChild(picture, INT_MAX);
    // The picture takes 0.3 s to fade in, holds for 0.5 s and swells for 0.5 s, 1.3 s in all, so
    // it has finished just before the box is due at 1.4 s. Its fade-out lasts only 0.3 s of the
    // swelling, so it is invisible before the scaling ends.
    picture->runAction(eng::Sequence::create(
        eng::FadeIn::create(0.3f), eng::DelayTime::create(0.5f),
        eng::Spawn::create(eng::EaseIn::create(eng::ScaleTo::create(0.5f, 3.5f), 3.0f), eng::FadeOut::create(0.3f))));
    m_pEffect = eng::SkeletonNode::createWithFiles("ui/spine/gacha_effect/effect_01.json",
                                                   "ui/spine/gacha_effect/effect_01.atlas", 1.0f);
    if (m_pEffect) {
        m_pEffect->setScale(0.3f);
        m_pEffect->setPosition(centre);
        addChild(m_pEffect, INT_MAX);
        m_pEffect->setAnimation(1, "idle", false);
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(kBoxAt), eng::CallFunc::create(std::move(open))));
}

void PopupBoxOpening::openBox(const std::string& open, const std::string& idle, std::function<void()> layout) {
    C_SOUND_MGR::getInstance()->playEffect("sounds/gacha.mp3", false, 1.0f, nullptr);
    m_pBox = eng::SkeletonNode::createWithFiles("ui/spine/gacha/box.json", "ui/spine/gacha/box.atlas", 1.0f);
    if (m_pBox) {
        m_pBox->setScale(0.3f);
        m_pBox->setPosition(m_winSize.width / 2, m_winSize.height / 2);
        addChild(m_pBox, 0);
        if (!open.empty()) m_pBox->setAnimation(1, open, false);
    }
    // Three sequences start together, so each delay counts from this call and not from the step
    // before: flash at 1.7 s, layout at 1.8 s, idle at 2.0 s. When runIntro made the call 1.4 s
    // in, these fall at about 3.1, 3.2 and 3.4 s of the popup's life. They run even if the
    // skeleton could not be loaded, so the results still appear without a box.
    runAction(eng::Sequence::create(eng::DelayTime::create(kFlashAt), eng::CallFunc::create([this] { setBgEffect(); })));
    runAction(eng::Sequence::create(eng::DelayTime::create(kFramesAt), eng::CallFunc::create(std::move(layout))));
    runAction(eng::Sequence::create(eng::DelayTime::create(kIdleAt), eng::CallFunc::create([this, idle] {
                                        if (m_pBox && !idle.empty()) m_pBox->setAnimation(1, idle, true);
                                    })));
}

void PopupBoxOpening::setBgEffect() {
    eng::LayerColor* white = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), m_winSize.width, m_winSize.height);
    white->setOpacity(0);
    addChild(white, INT_MAX);
    // The flash lasts 0.2 s and then removes its own layer, so repeated calls leave no layers
    // behind.
    white->runAction(eng::Sequence::create(eng::EaseOut::create(eng::FadeIn::create(0.1f), 5.0f), eng::FadeOut::create(0.1f),
                                           eng::RemoveSelf::create()));
}

void PopupBoxOpening::addFrame(const eng::Vec2& at, float scale) {
    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("item_bg.png");
    frame->setPosition(at);
    frame->setScale(scale);
    eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("item_line_ee.png");
    line->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    // As a child of the frame, the line takes on the frame's scale and needs none of its own.
    frame->addChild(line);
    addChild(frame, 0);
    m_frames.push_back(frame);
}

void PopupBoxOpening::flyCell(int i, float delay, const eng::Vec2& target, std::function<void(int)> visible,
                              std::function<void(int)> landed) {
    // The cell must already be in m_cells, as the index is not checked.
    C_Inventory_Slot* cell = m_cells[static_cast<size_t>(i)];
    cell->setPopupType(2);
    cell->setPosition(m_winSize.width / 2, m_winSize.height / 2 + 75);
    // `visible` runs when the delay ends, just before the move, the growth and the fade start
    // together. The flight takes 0.3 s, the same as kCellPitch, so with delays of 0, 0.3 and 0.6
    // each cell lands as the next one sets off. The index is captured by value, so both callbacks
    // get the right cell long after the caller's loop has ended.
    cell->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::CallFunc::create([visible, i] { visible(i); }),
        eng::Spawn::create(eng::EaseIn::create(eng::MoveTo::create(0.3f, target), 5.0f), eng::ScaleTo::create(0.3f, 1.0f),
                           eng::FadeIn::create(0.3f)),
        eng::CallFunc::create([landed, i] { landed(i); })));
}

void PopupBoxOpening::openDetail(int i) {
    C_Inventory_Slot* cell = m_cells[static_cast<size_t>(i)];
    // The item is selected before the description opens, so the selection already points at this
    // cell's item when the popup is built.
    if (C_ITEM_MGR* items = C_ITEM_MGR::getInstance()) items->setSelectItemNum(cell->getItemUniqueNum());
    cell->setDescriptionPopup();
}

void PopupBoxOpening::addCloseButtonLater(float after, float dy) {
    runAction(eng::Sequence::create(eng::DelayTime::create(after), eng::CallFunc::create([this, dy] {
                                        // Until this runs m_pClose is null, and so is what
                                        // getCloseButton returns.
                                        m_pClose = C_Button::create("06_inventory_popup_square_01.png", "", "",
                                                                    eng::ui::TextureResType::PLIST);
                                        m_pClose->setPosition(m_winSize.width / 2, m_winSize.height / 2 + dy);
                                        m_pClose->setName("box_close");
                                        C_FONT_SLOT::centred(m_pClose, sdm()->getTextData("TEXT_POP_GACHA_ANI_2"), 2, true);
                                        C_POPUP_PARTS::onRelease(m_pClose, [this] { closeBox(); });
                                        addChild(m_pClose, INT_MAX);
                                    })));
}

void PopupBoxOpening::closeBox() {
    // The results and the lock are released first; deletePopup comes last because the popup may
    // not outlive it, so nothing after it may touch a member.
    C_INVENTORY_MGR::init()->removeGachaAll();
    sdm()->setBackKeyLock(false);
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

void PopupBoxOpening::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
