/*
 * Shows a package offer with four reward boxes joined by plus signs, a buy and a cancel button.
 * The package type is read from the data manager once, when the popup is built, and decides the
 * texts, the icons and the conditions. Every button closes the popup through the popup manager;
 * buy then also calls buy(), which tells the player on the main scene layer when the package is
 * already owned or the level is too low.
 */
#include "screens/shop/PopupSuperPackage.h"

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
std::string tx(const std::string& key) { return sdm()->getTextData(key); }
std::string packageKey(int k) { return eng::stringFormat("TEXT_POP_PACKAGE_%d", k); }
// A reward icon and the scale it is drawn at inside its box.
struct Reward {
    const char* icon;
    float scale;
};
// Boxes 0..3 of packages 150 and 151.
const Reward kRewards[2][4] = {
    {{"shop_dia_05.png", 0.7f}, {"upgrade.png", 1.6f}, {"exp_potion_01.png", 0.6f}, {"betting_weapon.png", 0.7f}},
    {{"shop_dia_05.png", 0.7f}, {"upgrade.png", 1.6f}, {"betting_weapon.png", 0.7f}, {"betting_stone.png", 0.7f}}};
}  // namespace

PopupSuperPackage* PopupSuperPackage::create() { return eng::createWithInit<PopupSuperPackage>(); }

bool PopupSuperPackage::onInit() {
    setName("pop_super_package");
    // Kept in a local and captured by value in the buy button's callback, so the type acted on is
    // the one that was shown, even if the data manager's value changes meanwhile.
    const int type = sdm()->getPackageType();
    // Every type other than 151 takes the title, description and icon row of package 150.
    const bool grand = type == 151;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pBackground = eng::Sprite::createWithSpriteFrameName("popup_small_b.png");
    m_pBackground->setPosition(win.width / 2, win.height / 2 + 24);
    addChild(m_pBackground);
    const eng::Size s = m_pBackground->getContentSize();
    const float w = s.width, h = s.height;
    C_FONT_SLOT::outlinedAt(m_pBackground, tx(packageKey(grand ? 96 : 95)), 4, {w / 2, h - 15}, {166, 161, 139});
    C_Button* close = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    close->setPosition(w - 22, h - 18);
    C_POPUP_PARTS::onRelease(close, [this] {
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    });
    m_pBackground->addChild(close, 10);
    // The animated "hot" mark is decoration: if its files give no skeleton, the popup is built
    // without it.
    if (eng::SkeletonNode* hot =
            eng::SkeletonNode::createWithFiles("ui/spine/ani_icon/ani_icon.json", "ui/spine/ani_icon/ani_icon.atlas", 1.0f)) {
        hot->setAttachment("icon", "hot");
        hot->setAnimation(1, "basic_01", true);
        hot->setScale(0.3f);
        hot->setPosition(w / 2, h / 2 + 46);
        m_pBackground->addChild(hot, 5);
    }
    for (int i = 0; i < 4; ++i) {
        // The boxes stand 57.5 apart, at -85, -27.5, 30 and 87.5 from the middle.
        const float x = w / 2 - 85 + 57.5f * i;
        eng::Sprite* box = eng::Sprite::createWithSpriteFrameName("main_button_bg.png");
        box->setPosition(x, h / 2 + 12);
        m_pBackground->addChild(box, 1);
        m_boxes[static_cast<size_t>(i)] = box;
        // Four text keys in a row, one per box: 108 to 111 for package 151, otherwise 104 to 107.
        const int first = type == 151 ? 108 : 104;
        eng::Label* l = C_FONT_SLOT::outlinedAt(m_pBackground, tx(packageKey(first + i)), 1, {x, h / 2 - 4});
        if (i == 2) l->setScaleX(0.9f);
        // Boxes 0 and 1 are the same for every type; 2 and 3 only for the two packages.
        const bool known = type == 150 || type == 151;
        // For an unknown type the last two boxes keep their frame and caption but get no icon, and
        // their m_icons entries are not set here.
        if (i >= 2 && !known) continue;
        const Reward& r = kRewards[grand ? 1 : 0][i];
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(r.icon);
        icon->setScale(r.scale);
        icon->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
        box->addChild(icon);
        m_icons[static_cast<size_t>(i)] = icon;
    }
    // One plus sign for each gap between neighbouring boxes. The true middles are -56.25, 1.25 and
    // 58.75, so these offsets are within 1.25 of them.
    for (float dx : {-57.5f, 0.0f, 57.5f}) {
        eng::Label* plus = eng::Label::createWithBMFont("fonts/font.fnt", "+");
        plus->setScale(1.5f);
        plus->setPosition(w / 2 + dx, h / 2 + 12);
        m_pBackground->addChild(plus, 2);
    }
    C_FONT_SLOT::outlinedAt(m_pBackground, tx(packageKey(grand ? 103 : 102)), 2, {w / 2, h / 2 - 29});
    m_pBuy = C_Button::create("06_inventory_popup_square_01.png", "", "", eng::ui::TextureResType::PLIST);
    m_pBuy->setPosition(w / 2 - 30, h / 2 - 58);
    m_pBuy->setName("super_package_buy");
    C_FONT_SLOT::centred(m_pBuy, tx("TEXT_POP_SHOP_28"), 2, true);
    C_POPUP_PARTS::onRelease(m_pBuy, [this, type] {
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
        buy(type);
    });
    m_pBackground->addChild(m_pBuy, 3);
    m_pCancel = C_Button::create("button_short_off.png", "", "", eng::ui::TextureResType::PLIST);
    m_pCancel->setPosition(w / 2 + 30, h / 2 - 58);
    C_FONT_SLOT::centred(m_pCancel, tx("TEXT_POP_SHOP_29"), 2, true);
    C_POPUP_PARTS::onRelease(m_pCancel, [this] {
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    });
    m_pBackground->addChild(m_pCancel, 3);
    C_FONT_SLOT::outlinedAt(m_pBackground, tx(packageKey(101)), 1, {w / 2, -3}, {255, 255, 0});
    sdm()->setPopupAnimation(m_pBackground);
    return true;
}

// Finds the reason, if there is one, why the package cannot be had, and shows it. Types other than
// 150 and 151 are ignored.
void PopupSuperPackage::buy(int type) {
    // `n` is the package's index in the purchase record, 0 for type 150 and 1 for 151. `limit` is
    // the highest level that is still too low.
    int n = 0, limit = 0;
    if (type == 151) {
        n = 1;
        limit = 99;
    } else if (type == 150) {
        limit = 24;
    } else {
        return;
    }
    C_DATA_MANAGER* dm = sdm();
    const char* refusal = nullptr;
    // Ownership is tested first, so a player who has the package reads that and not the level
    // message. The level test includes the limit itself: package 150 needs level 25 and package
    // 151 level 100, both for the current character type.
    if (dm->getSuperPackagePurchase(n)) refusal = "TEXT_POP_GACHA_114";
    else if (dm->getLevel(dm->getCharacterType()) <= limit) refusal = "TEXT_POP_GACHA_81";
    if (!refusal) return;
    // The message goes on the main scene layer because this popup has already been told to close
    // when buy() runs.
    eng::Node* layer = dm->getMainSceneLayer();
    if (!layer) return;
    const eng::Size s = layer->getContentSize();
    dm->setSimplePopup(layer, {s.width / 2, s.height / 2}, 200, 40, tx(refusal), 1.5f, 8, 0);
}

void PopupSuperPackage::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // Reports once per touch, at its end; the other touch phases are ignored.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupSuperPackage::popCallback_Ok(eng::Ref* child) { C_POPUP_PARTS::closeChildAndRelay(this, child, 200); }
