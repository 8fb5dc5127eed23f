/*
 * Builds the secret shop popup and keeps it in step with the store, C_DATA_MANAGER, which holds
 * the offers, the sold marks and the ads left. onInit lays out the board and starts named timers
 * that poll the store, so a redrawn list reaches the cells without a call into the popup. A
 * confirmation box returns through answer, which goes to popCallback_Ok while the popup lives and
 * straight to sellOffer once it is gone. onAdReset restarts the timers that updateSlot and
 * updateAds end themselves.
 */
#include "screens/shop/PopupSecretShop.h"

#include <algorithm>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "platform/AdMob.h"
#include "screens/shop/C_SHOP_CONFIRM.h"
#include "screens/shop/C_SecretShop_Slot.h"
#include "state/AdRewardTypes.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
std::string tx(const std::string& key) { return sdm()->getTextData(key); }
constexpr const char* kTextBox = "secret_text_box";
constexpr const char* kUpdateSlot = "secret_update_slot";
constexpr const char* kUpdateAds = "secret_update_ads";
constexpr const char* kAdsLeft = "secret_ads_left";
// Height allotted to one cell in the scroll area: six offers give 6 * 49 = 294. buildCells steps
// by the cell's own height plus 2, so the cells fill that area exactly when they are 47 high.
constexpr float kCellPitch = 49;
// The ad reward type the store's listener pays as a secret-shop redraw.
constexpr int kSecretShopAdReward = AdRewardTypes::kSecretShopReset;
const eng::Color3B kCaption(166, 161, 139);

}  // namespace

PopupSecretShop* PopupSecretShop::create() { return eng::createWithInit<PopupSecretShop>(); }

void PopupSecretShop::hint(eng::Node* layer, const char* key, float dy) {
    if (!layer) return;
    const eng::Size s = layer->getContentSize();
    sdm()->setSimplePopup(layer, {s.width / 2, s.height / 2 + dy}, 200, 40, tx(key), 1.0f, 8, 0);
}

// The order matters: initList hangs the list and the buttons on the list box and the board, and
// keepFeetInWindow needs the two buttons that initList makes.
bool PopupSecretShop::onInit() {
    setName("pop_secret_shop");
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pBackground = C_SCREEN_PARTS::addPanelFrame(this, {win.width / 2, win.height / 2});
    m_pBackground->setName("secret_board");
    const eng::Size s = m_pBackground->getContentSize();
    C_FONT_SLOT::outlinedAt(m_pBackground, tx("TEXT_POP_SECRET_SHOP_1"), 4, {s.width / 2, s.height - 15}, kCaption);

    m_pClose = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    m_pClose->setPosition(s.width - 24, s.height - 15);
    m_pClose->setName("secret_close");
    C_POPUP_PARTS::onRelease(m_pClose, [this] {
        sdm()->setBackKeyLock(false);
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    });
    m_pBackground->addChild(m_pClose, 3);
    m_pNote = C_FONT_SLOT::outlinedAt(m_pBackground, tx("TEXT_POP_SECRET_SHOP_7"), 1, {s.width / 2, -3}, {0, 168, 255});
    m_pNote->setName("secret_note");

    m_pGuide = eng::SkeletonNode::createWithFiles("character/princess/skeleton.json", "character/princess/skeleton.atlas");
    if (m_pGuide) {
        m_pGuide->setAttachment("tutorial", "npc_03");
        m_pGuide->setAnimation(0, "tutorial", true);
        m_pGuide->setTimeScale(0.5f);
        m_pGuide->setScale(0.6f);
        m_pGuide->setPosition(win.width / 2 - 10, win.height / 2 - 250);
        // A z order 100 above the lowest int keeps the figure behind children added with an
        // ordinary order.
        addChild(m_pGuide, -2147483648 + 100);
    }

    m_pListBox = eng::Sprite::create("images/black-100x100.png", eng::Rect(0, 0, 236, 176));
    // If the image cannot be loaded, a bare sprite takes its place, since the list needs a parent.
    // Its size is set either way, and initList derives the scroll area from it.
    if (!m_pListBox) m_pListBox = eng::Sprite::create();
    m_pListBox->setContentSize({236, 176});
    m_pListBox->setOpacity(200);
    m_pListBox->setPosition(s.width / 2 + 2, s.height / 2 - 12);
    m_pListBox->setName("secret_list_box");
    m_pBackground->addChild(m_pListBox, 1);

    initList();
    C_SCREEN_PARTS::keepFeetInWindow(m_pBackground, {m_pDiaReset, m_pAdReset});
    setTextBox(0);
    schedule([this](float dt) { setTextBox(dt); }, kTextBox, 7.0f);
    schedule([this](float dt) { updateSlot(dt); }, kUpdateSlot, 1.0f);
    // The ads-left line follows the store every frame.
    schedule([this](float) { refreshAdsLeft(); }, kAdsLeft, 0.0f);
    return true;
}

void PopupSecretShop::initList() {
    const eng::Size box = m_pListBox->getContentSize();
    m_pList = eng::ui::ScrollView::create();
    m_pList->setName("secret_list");
    m_pList->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_pList->setContentSize({box.width - 8, box.height - 20});
    m_pList->setPosition({0, 10});
    m_pList->setScrollBarWidth(4);
    m_pList->setScrollBarPositionFromCorner({2, 2});
    m_pList->setScrollBarColor(eng::Color3B::WHITE);
    // The view is 228 by 156 over an inner area 294 high, so 138 units can be scrolled. Both inner
    // sizes must be set before buildCells, which places the cells by them.
    m_fInnerWidth = box.width - 8;
    m_fInnerHeight = std::max(6, kOffers) * kCellPitch;
    m_pList->setInnerContainerSize({m_fInnerWidth, m_fInnerHeight});
    m_pList->getInnerContainer()->setName("secret_cells");
    m_pListBox->addChild(m_pList);
    buildCells();

    const eng::Size s = m_pBackground->getContentSize();
    m_pDiaReset = C_Button::create("button_short_on_blue.png", "", "", eng::ui::TextureResType::PLIST);
    m_pDiaReset->setPosition(s.width / 2 - 32, s.height / 2 - 130);
    m_pDiaReset->setName("secret_dia_reset");
    C_FONT_SLOT::centred(m_pDiaReset, tx("TEXT_POP_SECRET_SHOP_8"), 2, true);
    C_POPUP_PARTS::onRelease(m_pDiaReset, [this] { onDiaReset(); });
    m_pBackground->addChild(m_pDiaReset, 2);

    m_pAdReset = C_Button::create("06_inventory_popup_square_01.png", "", "", eng::ui::TextureResType::PLIST);
    m_pAdReset->setPosition(s.width / 2 + 32, s.height / 2 - 130);
    m_pAdReset->setName("secret_ad_reset");
    const eng::Size a = m_pAdReset->getContentSize();
    C_FONT_SLOT::outlinedAt(m_pAdReset, tx("TEXT_POP_SECRET_SHOP_8"), 2, {a.width / 2, a.height / 2 - 1});
    m_pAdsLeftLabel = C_FONT_SLOT::outlinedAt(m_pAdReset, "", 1, {a.width / 2, a.height / 2 + 6});
    refreshAdsLeft();
    m_pWaitLabel = C_FONT_SLOT::outlinedAt(m_pAdReset, C_STATIC_CLASS::init()->intToTimeFormat(m_nAdWait), 1,
                              {a.width / 2, a.height / 2 - 15});
    C_POPUP_PARTS::onRelease(m_pAdReset, [this] { onAdReset(); });
    // The button starts locked and grey even when no wait is left; with a wait of 0, updateAds
    // opens it on its first tick, a second later.
    m_pAdReset->setTouchEnabled(false);
    m_pAdReset->setGray(true);
    m_pBackground->addChild(m_pAdReset, 2);

    setDiaResetLook();
    setAdsTimeCheck();
    schedule([this](float dt) { updateAds(dt); }, kUpdateAds, 1.0f);
}

void PopupSecretShop::buildCells() {
    for (int i = 0; i < kOffers; ++i) {
        C_SecretShop_Slot* cell = C_SecretShop_Slot::create();
        cell->setLayer(this);
        cell->setSlot(i);
        cell->setName("secret_cell_" + std::to_string(i));
        const float h = cell->rootSize().height;
        // Positions are cell centres measured up from the bottom, so the rows are taken off the
        // inner height. With h = 47, cell 0 sits at 294 - 23.5 = 270.5 and cell 5 at 294 - (245 +
        // 23.5) = 25.5.
        cell->setPosition(4 + m_fInnerWidth / 2, m_fInnerHeight - ((h + 2) * i + h / 2));
        m_pList->addChild(cell);
        m_cells[static_cast<size_t>(i)] = cell;
    }
}

void PopupSecretShop::setDiaResetLook() {
    const bool used = sdm()->getIsResetSecretShopListByDia();
    m_pDiaReset->loadTextureNormal(used ? "button_short_off.png" : "button_short_on_blue.png",
                                   eng::ui::TextureResType::PLIST);
    m_pDiaReset->setTouchEnabled(!used);
}

void PopupSecretShop::refreshAdsLeft() {
    if (m_pAdsLeftLabel)
        m_pAdsLeftLabel->setString(C_TEXT_FORMAT::format(tx("TEXT_POP_SECRET_SHOP_9"), {sdm()->getSecretShopAdsCount()}));
}

// The wait is worked out from the stored time of the last ad reset, so reopening the popup does
// not restart it while the server is connected. A reset at 1000 seen at 1250 gives 1000 + 600 -
// 1250 = 350; seen at 1700 it gives -100, which max turns into 0.
void PopupSecretShop::setAdsTimeCheck() {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getIsServerConnect())
        m_nAdWait = std::max(0, dm->getAdmobAdsTimeSecretShop() + kAdPeriod - dm->getServerTime());
    else
        m_nAdWait = kAdPeriod;
}

void PopupSecretShop::setTextBox(float) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const std::string text = tx(eng::stringFormat("TEXT_POP_SECRETSHOP_%d", eng::crand() % 10 + 1));
    sdm()->setSimplePopupAni(this, {win.width / 2, win.height / 2 + 110}, 150, 25, "", text, 2.5f, 8, 0.5f);
}

void PopupSecretShop::updateSlot(float) {
    C_DATA_MANAGER* dm = sdm();
    if (!dm->getIsResetSecretShopList()) return;
    dm->setIsResetSecretShopList(false);
    m_pList->removeAllChildrenWithCleanup(true);
    // The old cells have just been removed and may be freed, so their pointers are cleared before
    // buildCells stores new ones.
    m_cells.fill(nullptr);
    buildCells();
    setDiaResetLook();
    m_pAdReset->loadTextureNormal("06_inventory_popup_square_01.png", eng::ui::TextureResType::PLIST);
    m_pAdReset->setTouchEnabled(true);
    const eng::Size s = getContentSize();
    dm->setSimplePopup(this, {s.width / 2, s.height / 2 - 150}, 200, 40, tx("TEXT_POP_SECRET_SHOP_14"), 1.0f, 8, 0);
    unschedule(kUpdateSlot);
}

void PopupSecretShop::updateAds(float) {
    // Zero is shown for one tick before the button opens: a wait of 2 shows 1, then 0, and the
    // third tick enables the button and ends the timer.
    if (m_nAdWait >= 1) {
        --m_nAdWait;
        m_pWaitLabel->setString(C_STATIC_CLASS::init()->intToTimeFormat(m_nAdWait));
        return;
    }
    m_pAdReset->setTouchEnabled(true);
    m_pAdReset->setGray(false);
    m_pWaitLabel->setVisible(false);
    unschedule(kUpdateAds);
}

// Nothing is paid or checked here. popCallback_Ok looks at the diamonds after the answer, since
// the balance may change while the box is open.
void PopupSecretShop::onDiaReset() {
    C_DATA_MANAGER* dm = sdm();
    // The box can outlive the popup, so the callback holds a weak handle instead of this. Once the
    // popup is gone the cast yields null, and answer takes its path without a shop.
    eng::WeakHandle<eng::Node> self;
    self.reset(this);
    C_SHOP_CONFIRM::open(this, {"button_short_on_blue.png", tx("TEXT_POP_SECRET_SHOP_12"), kResetTag},
                         {"button_short_off.png", tx("TEXT_POP_SECRET_SHOP_13"), kResetCancelTag},
                         {tx("TEXT_POP_SECRET_SHOP_8"), kCaption}, {tx("TEXT_POP_SECRET_SHOP_10"), {196, 191, 169}},
                         {C_TEXT_FORMAT::format(tx("TEXT_POP_SECRET_SHOP_11"), {dm->getAdsDailyCount()}), {50, 255, 50}},
                         [self](eng::Ref* box) { answer(dynamic_cast<PopupSecretShop*>(self.get()), box); });
}

void PopupSecretShop::onAdReset() {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getSecretShopAdsCount() < 1) {
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        dm->setSimplePopup(dm->getMainSceneLayer(), {win.width / 2, win.height / 2}, 150, 30,
                           tx("TEXT_POP_SECRET_SHOP_18"), 1.0f, 8, 0);
        return;
    }
    // The wait is checked here as well as by the button's lock, because updateSlot turns touches
    // back on after a rebuild while the wait may still be running.
    if (!dm->getIsServerConnect() || m_nAdWait != 0) return;
    // With at least one gold-ticket day left the list is redrawn at once. Otherwise the redraw
    // comes with the ad's reward, and this method only sets the reward type and shows the ad.
    if (dm->getGoldticketRemainingDays() < 1) {
        platform::AdMob& ads = platform::AdMob::instance();
        if (!ads.isAvailable("rewarded")) {
            eng::Device::showMessageBox(tx("TEXT_POP_SECRET_SHOP_16"), tx("TEXT_POP_SECRET_SHOP_15"));
            return;
        }
        // The type is set before the ad is shown, so it is in place whenever the reward arrives.
        dm->setAdmobRewardType(kSecretShopAdReward);
        ads.show("rewarded");
        if (dm->getGameMode() == 2) eng::Device::showMessageBox("로딩 완료", "로딩OK");
    } else if (dm->getSecretShopAdsCount() >= 1) {
        dm->setSecretShopAdsCount(-1);
        dm->resetSecretShopList(true);
    }
    schedule([this](float dt) { updateSlot(dt); }, kUpdateSlot, 1.0f);
    // The time is stored first because setAdsTimeCheck computes from it: with the same clock
    // reading, now + 600 - now gives the full 600 s.
    dm->setAdmobAdsTimeSecretShop(dm->getServerTime());
    setAdsTimeCheck();
    schedule([this](float dt) { updateAds(dt); }, kUpdateAds, 1.0f);
    m_pAdReset->setTouchEnabled(false);
    m_pAdReset->setGray(true);
    m_pWaitLabel->setString(C_STATIC_CLASS::init()->intToTimeFormat(m_nAdWait));
    m_pWaitLabel->setVisible(true);
}

void PopupSecretShop::answer(PopupSecretShop* shop, eng::Ref* child) {
    if (shop) {
        shop->popCallback_Ok(child);
        return;
    }
    // Without a shop only an offer can be completed: sellOffer turns away the reset tags 100 and
    // 101, as they are not below kOffers.
    auto* box = dynamic_cast<Custom_Pop*>(child);
    const int tag = box ? box->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(box);
    sellOffer(tag, sdm()->getMainSceneLayer());
}

void PopupSecretShop::sellOffer(int tag, eng::Node* hintLayer) {
    C_DATA_MANAGER* dm = sdm();
    // Only the six offers, each once, and only while the diamonds still cover it: the box may
    // answer after the offer was sold or the diamonds went elsewhere.
    if (tag < 0 || tag >= kOffers || dm->getIsPurchaseSecretShopList(tag)) return;
    const int price = dm->getSecretShopListPurchaseDiaValue(tag);
    if (dm->getDia() < price) {
        hint(hintLayer, "TEXT_MAIN_43", -150);
        return;
    }
    const int type = dm->getSecretShopListGroceryType(tag);
    const int amount = dm->getSecretShopListGroceryValue(tag);
    // Once the mark is up, a second answer for the same tag stops at the check above and pays
    // nothing.
    dm->setIsPurchaseSecretShopList(tag, true);
    dm->minDia(price, true);
    dm->setGroceryValue(type, amount);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const std::string icon = dm->getXmlGameData("grocery", type, 12);
    const std::string text =
        C_TEXT_FORMAT::format(tx("TEXT_POP_RAID_17"), {tx(eng::stringFormat("TEXT_GROCERY_%d", type)), amount});
    dm->setSimplePopupGrocery(dm->getMainSceneLayer(), {win.width / 2, win.height / 2}, 150, 30, icon, text, 1.0f, 8,
                              0.5f);
    C_SOUND_MGR::getInstance()->playEffect("sounds/getitem.mp3", false, 1.0f, nullptr);
    // The save comes last, so that the sold mark, the payment and the goods are all in place by
    // then.
    C_JSON_MGR::init()->saveAndKeep();
}

void PopupSecretShop::popCallback_Ok(eng::Ref* child) {
    auto* box = dynamic_cast<Custom_Pop*>(child);
    const int tag = box ? box->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(box);
    if (tag == kResetTag) {
        C_DATA_MANAGER* dm = sdm();
        if (dm->getDia() < kDiaResetPrice) {
            hint(this, "TEXT_MAIN_43", -150);
            return;
        }
        dm->minDia(kDiaResetPrice, true);
        // This flag must be up before updateSlot, whose setDiaResetLook then switches the button
        // off. The direct call shows the new offers without waiting for a tick, but it still
        // rebuilds only if the store reports a new list.
        dm->setIsResetSecretShopListByDia(true, false);
        dm->resetSecretShopList(true);
        updateSlot(0);
        return;
    }
    // Any other tag is taken as an offer number; the cancel tag 101 falls out at sellOffer's range
    // check.
    sellOffer(tag, this);
}

void PopupSecretShop::closePopup() {
    // The hint timer is stopped first, so no new hint box is put on the popup while the base class
    // closes it.
    unschedule(kTextBox);
    Custom_Pop::closePopup();
}

void PopupSecretShop::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
