// The shop's two battle-pass tabs: reward rows, panel, progress bar with step markers, the
// all-pass reward and the grant button, and the pass countdown.
#include <algorithm>
#include <cmath>

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/ShowCalls.h"
#include "screens/shop/C_Shop_Pass_Slot_01.h"
#include "screens/shop/C_Shop_Pass_Slot_01_1.h"
#include "screens/shop/C_Shop_Pass_Slot_02.h"
#include "screens/shop/C_Shop_Pass_Slot_02_1.h"
#include "screens/shop/C_Shop_Slot_Frame.h"
#include "screens/shop/PopupShop.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

namespace {

// The look of one pass tab plus its rules: the points needed for the all-pass reward, the diamonds
// it pays and the code handed to payment.
struct PassLook {
    const char* panel;
    const char* title;
    eng::Color4B titleColour;
    const char* subtitle;
    eng::Color4B subtitleColour;
    eng::Color4B countdownColour;
    const char* info;
    const char* rewardIcon;
    const char* rewardText;
    int threshold, reward, code;
};
// Indexed by pass - 1. The codes 301 and 302 go to payment and have nothing to do with the gold
// offers of the same numbers in kOffers, which are paid in diamonds.
const PassLook kPass[2] = {
    {"bp_box_main_01.png", "TEXT_PASS_01", {180, 180, 180, 255}, "WORLD_MAP_NAME_01", {150, 230, 150, 255},
     {50, 200, 0, 255}, "TEXT_ALL_PASS_REWARD_ACHIEVEMENT_01", "09_shop_dia_05.png", "+3000", 60, 3000, 301},
    {"bp_box_main_02.png", "TEXT_PASS_02", {180, 180, 180, 255}, "WORLD_MAP_NAME_02", {180, 180, 255, 255},
     {50, 220, 0, 255}, "TEXT_ALL_PASS_REWARD_ACHIEVEMENT_02", "09_shop_dia_06.png", "+5000", 120, 5000, 302},
};
// Centre of the first step marker and the distance to the next, in list coordinates: marker 11
// stands at 102 + 11 * 63.3 = 798.3, just inside the bar's end at 70 + 730 = 800.
constexpr float kMarkerX = 102, kMarkerPitch = 63.3f;

// `text` is a text key, not the finished text; it is looked up here. When no slot can be had the
// message is dropped.
void toast(const std::string& text, float delay, float stay) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (C_SimplePop_Slot* t = C_SIMPLEPOP_MGR::init()->createSlot())
        t->setSlot(dm->getMainSceneLayer(), "", dm->getTextData(text), delay, stay, 0, 0);
}

// Points into the pass: pass 1 covers 0..60, pass 2 61..120.
float pointsInto(int pass, int points) {
    // Both passes share one running total, so pass 2 takes off the first 60: a total of 75 gives
    // 60 for pass 1 and 15 for pass 2. The clamps hold the result at 60 at most, and pass 2 at 0
    // or more.
    return pass == 1 ? static_cast<float>(std::min(points, 60)) : std::max(0.0f, static_cast<float>(std::min(points, 120) - 60));
}

}  // namespace

// Two straight pieces that meet at 5 points with width 30: 6 per point up to there, then 140/11
// per point. At 60 points this gives 30 + 55 * 140 / 11 = 730, exactly the width of the bar's
// background in setPass, so changing one means changing the other.
float PopupShop::passFillWidth(int pass, int points) {
    const float t = pointsInto(pass, points);
    return t <= 5 ? 6 * t : 30 + (t - 5) * 140.0f / 11.0f;
}

bool PopupShop::passMarkerReached(int pass, int points, int marker) {
    // Integer division counts finished steps of five: 14 points give 2, so markers 0 and 1 are on
    // and marker 2 is not.
    if (pass == 1) return marker < points / 5;
    if (points <= 60) return false;
    // The division is done in floats here: a total of 66 gives 1.2, so markers 0 and 1 meet the
    // test and marker 2 does not.
    return static_cast<float>(marker) < static_cast<float>(points - 60) / 5.0f;
}

float PopupShop::passLightX(int pass, int points) {
    // The light stands on the first marker not yet reached: 14 points give 102 + 63.3 * 2 = 228.6,
    // the place of marker 2.
    if (pass == 1) return kMarkerX + kMarkerPitch * static_cast<float>(points / 5);
    if (points <= 60) return kMarkerX;
    // Moves smoothly between the markers instead of jumping: a total of 66 gives 102 + 63.3 * 1.2,
    // about 178.
    return kMarkerX + kMarkerPitch * static_cast<float>(points - 60) / 5.0f;
}

// Lays out twelve columns with two rewards each, track 0 above the middle line of the list and
// track 1 below it, leaving the middle free for the bar and markers that setPass adds.
void PopupShop::buildPassRows(int tab) {
    eng::ui::ScrollView* list = m_lists[tab];
    const float v = list->getContentSize().height;
    for (int i = 0; i < 12; ++i) {
        // The two branches of each choice have different pointer types, so one is cast to the
        // shared base to let the conditional compile.
        C_Shop_Pass_Row* rows[2] = {tab == TAB_PASS_1 ? static_cast<C_Shop_Pass_Row*>(C_Shop_Pass_Slot_01::create())
                                                      : C_Shop_Pass_Slot_02::create(),
                                    tab == TAB_PASS_1 ? static_cast<C_Shop_Pass_Row*>(C_Shop_Pass_Slot_01_1::create())
                                                      : C_Shop_Pass_Slot_02_1::create()};
        for (int track = 0; track < 2; ++track) {
            C_Shop_Pass_Row* row = rows[track];
            row->setLayer(this);
            row->setSlot(i + 1);
            row->setScale(1.2f);
            const eng::Size s = row->getSlot()->getContentSize();
            // The width is multiplied by 1.2 because the row is scaled by that much while its
            // content size stays unscaled. The extra 6 is the gap between columns.
            const float x = 44 + 1.2f * s.width + (1.2f * s.width + 6) * static_cast<float>(i);
            row->setPosition(x, track == 0 ? v / 2 + s.height / 2 + 20 : v / 2 - s.height / 2 - 20);
            row->setName(C_TEXT_FORMAT::format("pass_row_%d_%02d", {track + 1, i + 1}));
            list->addChild(row);
        }
    }
}

void PopupShop::setPass1() { setPass(1); }
void PopupShop::setPass2() { setPass(2); }

std::string PopupShop::passCountdownText(int pass) const {
    return C_TEXT_FORMAT::format(C_DATA_MANAGER::init()->getTextData("TEXT_PASS_END_DATE"),
                                 {C_STATIC_CLASS::init()->intToTimeFormat2(m_passRemaining[pass - 1])});
}

// Builds everything on a pass tab except the reward rows. The list must already exist in m_lists,
// and m_passRemaining should be worked out first, because the countdown text is written from it
// here. Points and ownership are read once, so later changes show only where another method
// updates the stored nodes.
void PopupShop::setPass(int pass) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // A copy, not a reference, because the stand-alone popup overrides some of the looks below.
    // Threshold, reward and code stay as in kPass, which onPassClaim and the button callbacks read
    // directly.
    PassLook look = kPass[pass - 1];
    if (m_bPassOnly) {
        look.panel = "bp_box_main.png";
        look.titleColour = {220, 220, 220, 255};
        look.subtitle = "TEXT_PASS";
        look.subtitleColour = pass == 1 ? eng::Color4B(0, 215, 255, 255) : eng::Color4B(215, 0, 255, 255);
        look.countdownColour = {50, 255, 0, 255};
    }
    eng::ui::ScrollView* list = m_lists[pass - 1];
    const float v = list->getContentSize().height;
    const int points = dm->getTotalClearStageNormalPoint();
    const bool owned = dm->getIsPassPurchase(pass);
    using F = C_Shop_Slot_Frame;

    eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName(look.panel);
    const float pw = panel->getContentSize().width, ph = panel->getContentSize().height;
    const float x = pw + 8;
    panel->setScale(2.2f);
    panel->setPosition(x, ph + 14);
    list->addChild(panel);

    if (C_Button* info = C_Button::create("09_shop_info.png", "", "", eng::ui::TextureResType::PLIST)) {
        info->setName("pass_info");
        info->setPosition(pw + 29, 213);
        info->addTouchEventListener([pass](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) toast(kPass[pass - 1].info, 1.0f, 2.0f);
        });
        list->addChild(info, 3);
    }
    F::text(list, dm->getTextData(look.title), 2, {x, ph + 100}, look.titleColour);
    eng::Label* sub = F::text(list, dm->getTextData(look.subtitle), 2, {x, ph + 90}, look.subtitleColour);
    sub->setTTFFont(dm->getFontList(), dm->getFontSize()[2] + 0.5f);
    sub->setScaleX(dm->getFontScaleX()[2] - 0.1f);
    m_passCountdown[pass - 1] = F::text(list, passCountdownText(pass), 2, {x, ph + 76}, look.countdownColour);
    if (m_bPassOnly) m_passCountdown[pass - 1]->setHorizontalAlignment(eng::TextHAlignment::LEFT);

    F::text(list, dm->getTextData("TEXT_ALL_PASS_REWARD_INFO"), 2, {x, ph - 5});
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(look.rewardIcon);
    icon->setScale(0.5f);
    icon->setPosition(x, ph - 24);
    list->addChild(icon, 2);
    F::text(list, look.rewardText, 2, {pw + 6, ph - 29});
    C_Button* claim = C_Button::create("bp_box_buy.png", "", "", eng::ui::TextureResType::PLIST);
    m_passClaim[pass - 1] = claim;
    if (claim) {
        claim->setName("pass_all_claim");
        claim->setScale(2.2f);
        // Grey but still touchable: a touch before the reward is earned reaches onPassClaim, which
        // answers with the explanation.
        claim->setGray(true);
        claim->setPosition(x, ph - 52);
        claim->addTouchEventListener([this, pass](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) onPassClaim(pass);
        });
        list->addChild(claim, 3);
        m_passAllLabel[pass - 1] = F::text(list, dm->getTextData("TEXT_ALL_PASS_REWARD"), 2, {x, ph - 52});
        // Points and purchase are both needed. After that the button is either a check mark that
        // takes no touches, or coloured and ready to claim.
        if (points >= look.threshold && owned) {
            if (dm->getIsGetAllPassReward(pass)) {
                claim->setTouchEnabled(false);
                claim->loadTextureNormal("bp_check.png", eng::ui::TextureResType::PLIST);
                m_passAllLabel[pass - 1]->setVisible(false);
            } else {
                claim->setGray(false);
                if (!m_bPassOnly) claim->setIsNotify(true);
            }
        }
    }

    F::text(list, dm->getTextData("TEXT_PASS_PURCHASE"), 2, {x, 30});
    C_Button* grantButton = C_Button::create("bp_box_select_red.png", "", "", eng::ui::TextureResType::PLIST);
    m_passGrant[pass - 1] = grantButton;
    // The label is stored before the button is set up because showPassOwned, called below for an
    // owned pass, writes to it.
    m_passGrantLabel[pass - 1] = F::text(list, "", 2, {x, 18});
    if (grantButton) {
        grantButton->setName("pass_grant");
        grantButton->setScale(2.2f);
        grantButton->setPosition(x, 18);
        grantButton->addTouchEventListener([this, pass](eng::Ref*, eng::ui::TouchEventType t) {
            if (t != eng::ui::TouchEventType::ENDED) return;
            C_DATA_MANAGER::init()->payment(kPass[pass - 1].code, 0);
            // The pass popup shows the owned look at once; the shop waits for its next opening.
            if (m_bPassOnly) showPassOwned(pass);
        });
        list->addChild(grantButton, 3);
        if (owned) showPassOwned(pass);
    }

    eng::Scale9Sprite* back = eng::Scale9Sprite::createWithSpriteFrameName("bp_progress_01.png");
    back->setPreferredSize({730, 3});
    back->setAnchorPoint({0, 0.5f});
    back->setPosition(70, 113);
    list->addChild(back, 1);
    eng::Scale9Sprite* fill = eng::Scale9Sprite::createWithSpriteFrameName("bp_progress_02.png");
    // The fill starts at the same left edge as its background, so only its width has to follow the
    // points.
    fill->setPreferredSize({passFillWidth(pass, points), 3});
    fill->setAnchorPoint({0, 0.5f});
    fill->setPosition(70, 113);
    list->addChild(fill, 1);
    m_passFill[pass - 1] = fill;

    m_passReached[pass - 1] = 0;
    // One marker for each five points, labelled 05 to 60 on both passes. The lit square is added
    // on top of the plain one, and m_passReached counts the lit ones.
    for (int i = 0; i < 12; ++i) {
        const eng::Vec2 at(kMarkerX + kMarkerPitch * static_cast<float>(i), v / 2);
        eng::Sprite* marker = eng::Sprite::createWithSpriteFrameName("bp_square_02.png");
        marker->setScale(2.2f);
        marker->setPosition(at);
        list->addChild(marker, 2);
        if (passMarkerReached(pass, points, i)) {
            eng::Sprite* on = eng::Sprite::createWithSpriteFrameName("bp_square_01.png");
            on->setScale(2.2f);
            on->setPosition(at);
            list->addChild(on, 2);
            ++m_passReached[pass - 1];
        }
        F::text(list, C_TEXT_FORMAT::format("%02d", {5 * (i + 1)}), 1, at);
    }
    // A finished pass has no light, so this stays null from the threshold on. Below it, pass 1 has
    // at most 59 points, which keeps the light on marker 11 or before.
    m_passLight[pass - 1] = nullptr;
    if (points < look.threshold) {
        eng::Sprite* light = eng::Sprite::createWithSpriteFrameName("bp_light.png");
        light->setScale(2.4f);
        light->setPosition(passLightX(pass, points), v / 2);
        const eng::Size ls = light->getContentSize();
        // The lines are children of the light and use its unscaled coordinates: half a point
        // outside its left and right edges, halfway up.
        for (float lx : {-0.5f, ls.width + 0.5f}) {
            eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("bp__line.png");
            line->setPosition(lx, ls.height / 2);
            light->addChild(line);
        }
        list->addChild(light, 2);
        m_passLight[pass - 1] = light;
    }
}

// Called while the tab is built for a pass already owned, and right after payment in the
// stand-alone popup. Either node may be missing, so each is checked.
void PopupShop::showPassOwned(int pass) {
    if (C_Button* b = m_passGrant[pass - 1]) {
        b->setGray(true);
        b->setTouchEnabled(false);
    }
    if (eng::Label* l = m_passGrantLabel[pass - 1]) l->setString(C_DATA_MANAGER::init()->getTextData("TEXT_PASS_REWARD_COMPLETE"));
}

// Pays the all-pass reward once. The conditions are read again at the touch because the button
// also takes touches while grey, and the points or the purchase may have changed since the tab was
// built.
void PopupShop::onPassClaim(int pass) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const PassLook& look = kPass[pass - 1];
    if (dm->getTotalClearStageNormalPoint() < look.threshold || !dm->getIsPassPurchase(pass)) {
        toast("TEXT_ALL_PASS_REWARD_INFO_DESC", 1.0f, 1.5f);
        return;
    }
    if (dm->getIsGetAllPassReward(pass)) return;
    // Marked as taken before the diamonds are added, so another call stops at the check above and
    // cannot pay twice.
    dm->setIsGetAllPassReward(pass, true);
    // No null check is needed: the claim button's own listener is what calls this method, so the
    // button exists.
    C_Button* claim = m_passClaim[pass - 1];
    claim->setTouchEnabled(false);
    claim->loadTextureNormal("bp_check.png", eng::ui::TextureResType::PLIST);
    if (m_passAllLabel[pass - 1]) m_passAllLabel[pass - 1]->setVisible(false);
    if (claim->getNotify()) claim->setIsNotify(false);
    dm->addDia(look.reward, false);
    show::rewardCell(2, look.reward);
    show::rewardPopup(dm->getMainSceneLayer());
}

// Takes the index 0 or 1, unlike its neighbours, which take pass 1 or 2; other values are ignored.
// If pass 1 started at 1,000,000 and the server clock says 1,500,000, then 1,000,000 + 604,800 -
// 1,500,000 = 104,800 remain. An ended pass gives 0, and so does a missing server connection.
void PopupShop::setPassLimitTime(int which) {
    if (which < 0 || which > 1) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_passRemaining[which] = dm->getIsServerConnect()
                                 ? std::max(0, dm->getPassStartTime(which + 1) + m_passPeriod[which] - dm->getServerTime())
                                 : 0;
}

// One tick of the countdown. A call that finds nothing left hides the grant button and its label,
// so the pass can no longer be bought from this tab.
void PopupShop::passCountdown(int pass) {
    // A reference into m_passRemaining: what setPassLimitTime writes below is the value that is
    // then counted down and printed.
    int& left = m_passRemaining[pass - 1];
    if (left < 1) {
        left = 0;
        if (C_Button* b = m_passGrant[pass - 1]) {
            b->setVisible(false);
            b->setTouchEnabled(false);
        }
        if (eng::Label* l = m_passGrantLabel[pass - 1]) l->setVisible(false);
        return;
    }
    if (C_DATA_MANAGER::init()->getIsBattle2()) setPassLimitTime(pass - 1);
    --left;
    if (eng::Label* l = m_passCountdown[pass - 1]) l->setString(passCountdownText(pass));
}
