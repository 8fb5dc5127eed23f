/*
 * Builds the title plate, close button and box, then hands over to the subclass through initList,
 * which calls buildPage before it adds rows. A touch passed to onBtnClickCallbackFnc stores the
 * result, tells the opener and deletes the popup, in that order. The close button takes another
 * route, the subclass's onClose.
 */
#include "screens/chat/PopupChattingListFrame.h"

#include <climits>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"

bool PopupChattingListFrame::onInit() {
    eng::Director* d = eng::Director::getInstance();
    m_visibleSize = d->getVisibleSize();
    const eng::Size win = d->getWinSize();
    const float W = m_visibleSize.width, H = m_visibleSize.height;

    eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName("12_map_title.png");
    plate->setPosition(W / 2, H / 2 + 90);
    addChild(plate, 1);
    // titleKey is pure virtual here, so this has to run after construction and cannot move into
    // the base constructor.
    m_pTitleLabel = C_FONT_SLOT::centred(plate, C_DATA_MANAGER::init()->getTextData(titleKey()), 2, true, {0, -2});

    m_pCloseButton = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    if (m_pCloseButton) {
        m_pCloseButton->setPosition(W / 2 + 87, H / 2 + 90);
        m_pCloseButton->setName("chat_list_close");
        m_pCloseButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) onClose();
        });
        addChild(m_pCloseButton, 2);
    }

    m_pBox = eng::Scale9Sprite::createWithSpriteFrameName("09_shop_box_01.png");
    m_pBox->setPreferredSize({200, 180});
    m_pBox->setName("chat_list_box");
    m_pBox->setPosition(win.width / 2, win.height / 2 - 20);
    // Drawn above the plate (1) and the close button (2).
    addChild(m_pBox, INT_MAX - 1);

    // Runs last because buildPage reads the size of m_pBox and adds the page to it.
    initList();
    return true;
}

void PopupChattingListFrame::buildPage() {
    const eng::Size box = m_pBox->getContentSize();
    m_pPage = eng::ui::ScrollView::create();
    m_pPage->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    // A box of 200 x 180 gives a page of 192 x 170.
    m_pPage->setContentSize({box.width - 8, box.height - 10});
    m_pPage->setPosition({0, 15});
    m_pPage->setName("chat_list_page");
    m_pPage->getInnerContainer()->setName("chat_list_rows");
    m_pPage->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), box.width, box.height));
    eng::log("%f, %f", m_pPage->getPositionX(), m_pPage->getPositionY());
    m_pPage->setScrollBarWidth(4);
    m_pPage->setScrollBarPositionFromCorner({2, 2});
    m_pPage->setScrollBarColor(eng::Color3B::WHITE);
    m_pBox->addChild(m_pPage);
}

void PopupChattingListFrame::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    // Set before the callback, so an opener that reads getTagNum gets this pick and not an older
    // value.
    if (auto* n = dynamic_cast<eng::Node*>(sender)) setTagNum(n->getTag());
    retain();  // the opener's callback may act on this popup; finish before it goes
    onCallBackFunc();
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->deletePopup(this);
    release();
}

void PopupChattingListFrame::popCallback_Ok(eng::Ref* sender) {
    auto* child = dynamic_cast<Custom_Pop*>(sender);
    eng::log("TagNum %d", child ? child->getTagNum() : 0);
}
