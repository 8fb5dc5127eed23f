/*
 * Builds the gold ticket popup and, when a reward is waiting at opening, runs its timed payout.
 * onInit lays out the board, reads the pending flag once and, if it is set, locks the input and
 * starts one highlight per box; each highlight ends in setSlotEffect, which pays into the
 * C_DATA_MANAGER store. The payout doesn't touch the amount labels: a scheduled refresh reads them
 * back from the store. The last box lifts the lock, so the three animations have to run to their
 * end before the player can leave.
 */
#include "screens/shop/PopupTicket.h"

#include <algorithm>

#include "core/C_SOUND_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
std::string tx(const std::string& key) { return sdm()->getTextData(key); }
constexpr const char* kAmounts = "ticket_amounts";
const eng::Color3B kCaption(166, 161, 139);

std::string grouped(double v) {
    std::string s = eng::stringFormat("%.0f", v);
    return C_STATIC_CLASS::init()->insert_separator(s, ',', 3);
}
}  // namespace

PopupTicket* PopupTicket::create() { return eng::createWithInit<PopupTicket>(); }

bool PopupTicket::onInit() {
    setName("pop_ticket");
    C_DATA_MANAGER* dm = sdm();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pBackground = eng::Sprite::createWithSpriteFrameName("popup_small_b.png");
    m_pBackground->setPosition(win.width / 2, win.height / 2 + 24);
    m_pBackground->setName("ticket_board");
    addChild(m_pBackground);
    const eng::Size s = m_pBackground->getContentSize();
    const float w = s.width, h = s.height;
    C_FONT_SLOT::outlinedAt(m_pBackground, tx("TEXT_POP_TICKET_1"), 4, {w / 2, h - 15}, kCaption);

    m_pClose = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    m_pClose->setPosition(w - 24, h - 18);
    m_pClose->setName("ticket_close");
    C_POPUP_PARTS::onRelease(m_pClose, [this] {
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    });
    m_pBackground->addChild(m_pClose, 5);

    struct Bar {
        const char* icon;
        float scale;
    } bars[3] = {{"popup_top_diamond.png", 1.0f}, {"vip_potion_01.png", 0.4f}, {"upgrade_top.png", 1.0f}};
    // The bars stand at w / 2 - 75, w / 2 and w / 2 + 75, with their centres 10 above the board's
    // top edge.
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName("popup_top_diamond_bg.png");
        bar->setPosition(w / 2 - 75 + 75 * i, h + 10);
        m_pBackground->addChild(bar, 1);
        const eng::Size b = bar->getContentSize();
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(bars[i].icon);
        icon->setScale(bars[i].scale);
        // The content size is the unscaled one, hence the factor: an icon 40 wide at scale 0.4
        // gets its centre at 4 + 8 = 12, which keeps its left edge 4 inside the bar.
        icon->setPosition(4 + icon->getContentSize().width * bars[i].scale / 2, b.height / 2);
        bar->addChild(icon);
        m_amounts[static_cast<size_t>(i)] = C_FONT_SLOT::outlinedAt(bar, "", 2, {b.width / 2 + 15, b.height / 2});
        // Anchored at the right end, so a longer number grows to the left, towards the icon.
        m_amounts[static_cast<size_t>(i)]->setAnchorPoint({1, 0.5f});
    }
    // Has to come after the loop, because it writes to all three labels; it also fills them before
    // the first scheduled refresh.
    refreshAmounts();

    m_pConfirm = C_Button::create("06_inventory_popup_square_01.png", "", "", eng::ui::TextureResType::PLIST);
    m_pConfirm->setPosition(w / 2, 26);
    m_pConfirm->setName("ticket_confirm");
    C_FONT_SLOT::centred(m_pConfirm, tx("TEXT_POP_TICKET_2"), 2, true);
    C_POPUP_PARTS::onRelease(m_pConfirm, [this] {
        // In game mode 2 the tap only raises the pending flag and leaves the popup standing; in
        // the other modes it closes the popup.
        if (sdm()->getGameMode() == 2)
            sdm()->setIsGoldTicketGetReward(true);  // claimed at the next opening
        else if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance())
            pm->deletePopup(this);
    });
    m_pBackground->addChild(m_pConfirm, 5);

    // Read only once both buttons exist, since setButtonsLocked uses them. The local keeps one
    // answer for the lock here and for the animations at the end.
    const bool pending = dm->getIsGoldTicketGetReward();
    if (pending) {
        dm->setBackKeyLock(true);
        setButtonsLocked(true);
    }
    C_FONT_SLOT::outlinedAt(m_pBackground, tx("TEXT_POP_TICKET_3"), 2, {w / 2, h / 2 + 44}, {230, 230, 230});
    struct Box {
        const char* icon;
        float scale;
    } boxes[3] = {{"shop_dia_03.png", 0.75f}, {"vip_potion_01.png", 0.6f}, {"upgrade.png", 1.5f}};
    for (int i = 0; i < 3; ++i) {
        const float x = w / 2 - 70 + 70 * i;
        eng::Sprite* box = eng::Sprite::createWithSpriteFrameName("main_button_bg.png");
        box->setPosition(x, h / 2 + 12);
        m_pBackground->addChild(box, 1);
        const eng::Size b = box->getContentSize();
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(boxes[i].icon);
        icon->setScale(boxes[i].scale);
        icon->setPosition(b.width / 2, b.height / 2);
        box->addChild(icon);
        eng::Sprite* light = eng::Sprite::createWithSpriteFrameName("box_select.png");
        light->setPosition(x, h / 2 + 12);
        // The highlight waits unseen at four times its size; setSlotAnimation shrinks it to 1
        // while fading it in.
        light->setOpacity(0);
        light->setScale(4.0f);
        light->setName("ticket_light_" + std::to_string(i));
        m_pBackground->addChild(light, 10);
        eng::Label* l = C_FONT_SLOT::outlinedAt(m_pBackground, tx(eng::stringFormat("TEXT_POP_TICKET_%d", 4 + i)), 1, {x, h / 2 - 4});
        if (i == 2) l->setScaleX(0.9f);
        m_boxes[static_cast<size_t>(i)] = box;
        m_highlights[static_cast<size_t>(i)] = light;
    }
    // The box centres are 70 apart, so an offset of 35 puts each plus sign halfway between two
    // neighbours.
    for (float dx : {-35.0f, 35.0f}) {
        eng::Label* plus = eng::Label::createWithBMFont("fonts/font.fnt", "+");
        plus->setScale(1.5f);
        plus->setPosition(w / 2 + dx, h / 2 + 12);
        m_pBackground->addChild(plus, 2);
    }
    // A ticket that ran out counts its days below zero in the store; the player reads none left.
    const int daysLeft = std::max(0, dm->getGoldticketRemainingDays());
    m_pDaysLabel = C_FONT_SLOT::outlinedAt(m_pBackground,
               C_TEXT_FORMAT::format(tx("TEXT_POP_TICKET_7"), {daysLeft, dm->getGoldticketGetCount()}),
               1, {w / 2, h / 2 - 22}, kCaption);
    m_pDaysLabel->setName("ticket_days");
    C_FONT_SLOT::outlinedAt(m_pBackground, tx("TEXT_POP_TICKET_8"), 1, {w / 2, h / 2 - 34}, {35, 209, 26});
    C_FONT_SLOT::outlinedAt(m_pBackground, tx("TEXT_POP_TICKET_9"), 1, {w / 2, -3}, {0, 168, 255});
    dm->setPopupAnimation(m_pBackground);
    // The amounts follow the store every frame, so each grant shows at once.
    schedule([this](float) { refreshAmounts(); }, kAmounts, 0.0f);
    // Started last, when the boxes and highlights that the payout needs are in place. All three
    // start together and are spaced only by their own delays.
    if (pending)
        for (int i = 0; i < 3; ++i) setSlotAnimation(i);
    return true;
}

// Covers the two buttons only. The back key has its own lock in the store, so a caller has to
// switch both together, as onInit and the last box do.
void PopupTicket::setButtonsLocked(bool locked) {
    for (C_Button* b : {m_pClose, m_pConfirm}) {
        b->setTouchEnabled(!locked);
        b->setOpacity(locked ? 100 : 255);
    }
}

void PopupTicket::refreshAmounts() {
    C_DATA_MANAGER* dm = sdm();
    m_amounts[0]->setString(grouped(dm->getDia()));
    m_amounts[1]->setString(eng::stringFormat("%d", dm->getVipPotionValue()));
    m_amounts[2]->setString(grouped(dm->getEnhanceRoll()));
}

// Box 1, for example, waits 2 x 0.5 = 1.0 s and lands after another 0.5 s, at 1.5 s. Box 2 must
// keep the longest delay, because its payout unlocks the popup. The move targets the highlight's
// own position, so what the player sees is the scaling and the fade.
void PopupTicket::setSlotAnimation(int n) {
    eng::Sprite* light = m_highlights[static_cast<size_t>(n)];
    light->runAction(eng::Sequence::create(
        eng::DelayTime::create((n + 1) * 0.5f),
        eng::Spawn::create(eng::EaseIn::create(eng::MoveTo::create(0.5f, light->getPosition()), 5.0f),
                           eng::ScaleTo::create(0.5f, 1.0f), eng::FadeIn::create(0.5f)),
        eng::CallFunc::create([this, n] { setSlotEffect(n); })));
}

void PopupTicket::setSlotEffect(int n) {
    C_DATA_MANAGER* dm = sdm();
    C_SOUND_MGR::getInstance()->playEffect("sounds/equipment.mp3", false, 1.0f, nullptr);
    eng::Sprite* box = m_boxes[static_cast<size_t>(n)];
    // Battery saving, or a particle file that fails to load, costs only the sparks; the reward
    // below is paid either way.
    if (!dm->getIsBatterySaving()) {
        if (eng::ParticleSystem* burst = eng::ParticleSystem::create("images/effects/level_up.plist")) {
            burst->setScale(0.15f);
            burst->setDuration(0.7f);
            burst->setSpeed(2.0f);
            burst->setAutoRemoveOnFinish(true);
            // The burst is added to the same parent as the box, so the box's position can be used
            // unconverted; order 11 puts it above the highlight at 10.
            burst->setPosition(box->getPosition());
            m_pBackground->addChild(burst, 11);
        }
    }
    switch (n) {
        case 0:
            dm->addDia(1000, false);
            // With the flag down, a later opening doesn't start the payout again.
            dm->setIsGoldTicketGetReward(false);
            break;
        case 1:
            dm->addVipPotionValue(5);
            dm->setIsVipPurchase(true);
            break;
        case 2:
            dm->setGoldticketGetCount(1);
            dm->setGoldticketGetCountTotal(1);
            dm->addEnhanceRoll(1000, false);
            dm->saveEnhanceRoll(true);
            // Undoes both locks set in onInit. Box 2 lands last, at 2.0 s, so the other two boxes
            // have already paid.
            setButtonsLocked(false);
            dm->setBackKeyLock(false);
            break;
        default: break;
    }
    const eng::Size s = getContentSize();
    // Boxes 0 to 2 use the texts TEXT_POP_TICKET_11 to 13.
    dm->setSimplePopup(this, {s.width / 2, s.height / 2}, 200, 40, tx(eng::stringFormat("TEXT_POP_TICKET_%d", n + 11)),
                       0.5f, 8, 0);
}

// Only a finished touch reports the sender's tag; the other touch events are ignored.
void PopupTicket::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupTicket::popCallback_Ok(eng::Ref* child) { C_POPUP_PARTS::closeChildAndRelay(this, child, 14); }
