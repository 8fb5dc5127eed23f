/*
 * Builds a package cell from a Look: picture, title, a banner with the reward text, and a button
 * whose touch leads to onBuy. build has to run before the labels or the button are used, and
 * notice shows a short message on the main scene's layer.
 */
#include "screens/shop/C_Shop_Pack_Slot.h"

#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

void C_Shop_Pack_Slot::build(int index, const Look& look) {
    m_nSlotNum = index;
    makeRoot(look.root);
    const eng::Size s = rootSize();
    makeIcon(look.icon, look.iconScale, look.iconOffset);
    m_pTitleLabel = text(m_pRoot, look.title, 2, {s.width / 2, s.height / 2 + 32}, look.titleColour);
    // Set a little narrower than the font's usual width scale.
    m_pTitleLabel->setScaleX(C_DATA_MANAGER::init()->getFontScaleX()[2] - 0.1f);
    m_pBanner = eng::Sprite::createWithSpriteFrameName("09_shop_label.png");
    m_pBanner->setPosition(s.width / 2, s.height / 2 - 25);
    m_pRoot->addChild(m_pBanner, 3);
    // A child of the banner, so it is centred in the banner's own coordinates and moves with it.
    m_pRewardLabel = text(m_pBanner, look.reward, 2,
                          {m_pBanner->getContentSize().width / 2, m_pBanner->getContentSize().height / 2}, look.rewardColour);
    m_pBuyButton = makeCoverButton();
    // The listener is added only if the button could be made; the cell still shows without it.
    if (m_pBuyButton)
        m_pBuyButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            // Only a touch that ends on the button buys; its start and moves are ignored.
            if (t == eng::ui::TouchEventType::ENDED) onBuy();
        });
}

void C_Shop_Pack_Slot::notice(const std::string& text) {
    // Without a free popup slot the text is not shown, and the caller isn't told.
    if (C_SimplePop_Slot* t = C_SIMPLEPOP_MGR::init()->createSlot())
        t->setSlot(C_DATA_MANAGER::init()->getMainSceneLayer(), "", text, 1.0f, 1.5f, 0, 0);
}
