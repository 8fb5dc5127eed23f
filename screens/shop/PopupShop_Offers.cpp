// The diamond-paid offers of the shop's cells: their confirmation box and what a confirmed tag
// spends and grants.
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "items/ShowCalls.h"
#include "screens/shop/PopupShop.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_MESSAGE_BOX.h"
#include "ui/C_POPUP_MGR.h"

namespace {

// One row per offer: the confirm button's tag, the price in diamonds, the reward kind that
// grantMailReward and rewardCell take, and how much of it is given. The row {302, 100, 1, 3000}
// takes 100 diamonds and gives 3,000 gold.
struct Offer {
    int tag, cost, kind, amount;
};
// Gold 301..306, energy 401..403, boosters 501..504 (10 uses each).
const Offer kOffers[] = {{301, 10, 1, 200},      {302, 100, 1, 3000},    {303, 500, 1, 20000}, {304, 1000, 1, 50000},
                         {305, 5000, 1, 300000}, {306, 10000, 1, 700000}, {401, 100, 3, 100},   {402, 500, 3, 600},
                         {403, 1000, 3, 1500},   {501, 300, 16, 10},     {502, 300, 17, 10},   {503, 300, 18, 10},
                         {504, 300, 19, 10}};

// The same grants as the gift mail's (gold, energy, the boosters' uses), saved at once.
void grant(const Offer& o) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Energy (kind 3) is the one kind here that also raises the power-charge flag, and it does so
    // ahead of the grant.
    if (o.kind == 3) dm->setIsPowerCharge(true);
    dm->grantMailReward(1, o.kind, o.amount, true);
}

}  // namespace

// Looks the touched button's tag up in kOffers and settles that one offer. With 250 diamonds, tag
// 302 leaves 150 and grants 3,000 gold; with 99 it spends nothing and shows the short message
// instead.
void PopupShop::popCallback_Ok(eng::Ref* sender) {
    auto* box = dynamic_cast<Custom_Pop*>(sender);
    // The tag has to be read before deletePopup, since the box may be gone afterwards. A sender
    // that is not a Custom_Pop counts as tag 0, which matches no offer.
    const int tag = box ? box->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->deletePopup(box);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    for (const Offer& o : kOffers) {
        if (o.tag != tag) continue;
        // The price was checked when the cell was touched; the diamonds may have gone since
        // (another box, a second device), so spend only what is still covered.
        if (dm->getDia() < o.cost) {
            notEnoughDiamonds(dm->getMainSceneLayer());
            break;
        }
        dm->minDia(o.cost, true);
        grant(o);
        show::rewardCell(o.kind, o.amount);
        show::rewardPopup(dm->getMainSceneLayer());
        if (o.kind == 1) dm->setQuest_Daily_Value(17, tag == 305 ? 2 : 1);
        break;
    }
    dm->setQuest_Daily_Value(13, 1);
}

// The position is half the owner's content size, so it is in the owner's own coordinates. A null
// owner means no message.
void PopupShop::notEnoughDiamonds(eng::Node* owner) {
    if (!owner) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size s = owner->getContentSize();
    dm->setSimplePopup(owner, {s.width / 2, s.height / 2}, 200, 40, dm->getTextData("TEXT_POP_SHOP_30"), 1, 9, 0);
}

// Nothing is checked or spent here. The box only carries the tag to popCallback_Ok, so a new offer
// needs a row in kOffers with the same tag.
void PopupShop::openOfferConfirm(const std::string& title, const eng::Color3B& titleColour, const std::string& message,
                                 const std::string& message1, int tag) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Sprite* image = eng::Sprite::createWithSpriteFrameName("11_battle_puase_box_01.png");
    image->setScale(2.0f);
    auto* box = dynamic_cast<C_MESSAGE_BOX*>(C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, image));
    // Without a C_MESSAGE_BOX there is nothing to fill in, and the offer is dropped before any
    // cost arises.
    if (!box) return;
    box->setCallBackFunc2([](eng::Ref* s, int) { popCallback_Ok(s); });
    box->addButton("11_battle_puase_next.png", "", "", eng::ui::TextureResType::PLIST, {-35, -45}, dm->getTextData("TEXT_BUY"),
                   tag);
    // Cancel runs through the same callback as buy; tag 0 is what keeps it from matching an offer.
    box->addButton("11_battle_puase_home.png", "", "", eng::ui::TextureResType::PLIST, {35, -45},
                   dm->getTextData("TEXT_CANCEL"), 0);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    box->setTitleString(title);
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
    box->setColor_Title(titleColour);
    box->setPosition_Title({win.width / 2, win.height / 2 + 15});
    box->setMessageString(message);
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
    box->setColor_Msg({200, 200, 200});
    box->setPosition_Msg({win.width / 2, win.height / 2 - 5});
    // The second message is optional: an empty string leaves its font, colour and position
    // untouched.
    if (!message1.empty()) {
        box->setMessageString1(message1);
        box->setFontSize_Msg1(static_cast<int>(dm->getFontSize()[2]));
        box->setColor_Msg1({255, 187, 44});
        box->setPosition_Msg1({win.width / 2, win.height / 2 - 70});
    }
    box->showPopup(dm->getMainSceneLayer());
}
