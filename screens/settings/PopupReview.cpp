/*
 * Shows a star-rating box and turns the player's choice into a thank-you text. The box opens with
 * its confirm button disabled; a touch on a star reaches chooseStars, which records the rating and
 * enables confirm, and confirm picks the text by that rating and ends in close. The back key is
 * locked when the box opens and released in close, so leaving by another way would keep it locked.
 */
#include "screens/settings/PopupReview.h"

#include <climits>

#include "core/ClipboardHelper.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

PopupReview* PopupReview::create() { return eng::createWithInit<PopupReview>(); }

bool PopupReview::onInit() {
    setName("PopupReview");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setBackKeyLock(true);
    const eng::Size w = winSize();
    // Its own box: the places below are taken from the box's size, and the shared message box
    // (240 x 140) is too low for them (the message lay on the button, the stars on the rule).
    m_pBackground = addSprite(this, "review_box_bg.png", {w.width / 2, w.height / 2});
    if (!m_pBackground) return true;
    m_pBackground->setName("review_box");
    m_pBackground->setOpacity(230);
    const eng::Size b = m_pBackground->getContentSize();
    addLabel(m_pBackground, text("TEXT_MAIN_208"), 4, {b.width / 2, b.height - 40}, {166, 161, 139})->setName("title");
    if (eng::Sprite* rule = addSprite(m_pBackground, "03_town_line.png", {b.width / 2, b.height - 50}, INT_MAX)) {
        rule->setName("title_rule");
        rule->setScale(2);
        rule->setOpacity(150);
    }
    if (C_Button* x = addButton(m_pBackground, "12_map_exit.png", {b.width - 30, b.height - 29}, [this] { close(); })) {
        x->setName("close_button");
        x->setOpacity(100);
    }
    m_pStrip = addSprite(m_pBackground, "review_star_bg.png", {b.width / 2, b.height / 2 + 10});
    if (m_pStrip) {
        m_pStrip->setName("star_strip");
        m_pStrip->setScale(2);
    }
    // Five transparent buttons lie over the strip, which is what draws the stars. They stand 32
    // apart around the centre: i = 0 to 4 gives offsets -64, -32, 0, 32 and 64. The handler passes
    // i + 1, so ratings run from 1 to 5.
    for (int i = 0; i < kStars; ++i) {
        C_Button* star = addButton(m_pBackground, "12_map_exit.png", {b.width / 2 - 64 + 32.0f * i, b.height / 2 + 10},
                                   [this, i] { chooseStars(i + 1); }, -1, INT_MAX);
        if (!star) continue;
        star->setName(eng::stringFormat("star_%d", i + 1));
        star->setOpacity(0);
        m_pStar[i] = star;
    }
    // Stays grey and untouchable until chooseStars has stored a rating.
    m_pConfirm = addButton(m_pBackground, "box_select_red_L.png", {b.width / 2, 40}, [this] { confirm(); }, kConfirmTag);
    if (m_pConfirm) {
        m_pConfirm->setName("confirm_button");
        m_pConfirm->setGray(true);
        m_pConfirm->setTouchEnabled(false);
        addCaption(m_pConfirm, text("TEXT_MAIN_208"), 2);
    }
    eng::Label* message = addLabel(m_pBackground, text("TEXT_MAIN_209"), 3, {b.width / 2, b.height / 2 - 25}, {150, 150, 150});
    message->setName("message");
    message->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBackground));
    return true;
}

// Can run again before confirming; the last star touched counts. A choice of 3 shows
// review_star_03.png, and a number outside 1 to kStars changes nothing.
void PopupReview::chooseStars(int n) {
    if (n < 1 || n > kStars) return;
    if (m_pStrip) m_pStrip->setSpriteFrame(eng::stringFormat("review_star_%02d.png", n));
    m_nRating = n;
    if (m_pConfirm) {
        m_pConfirm->setGray(false);
        m_pConfirm->setTouchEnabled(true);
    }
}

void PopupReview::confirm() {
    // Indexed by rating - 1, so one star gives TEXT_MAIN_203 and five give TEXT_MAIN_207.
    static const char* const kThanks[kStars] = {"TEXT_MAIN_203", "TEXT_MAIN_204", "TEXT_MAIN_205", "TEXT_MAIN_206",
                                                "TEXT_MAIN_207"};
    if (m_nRating < 1) return;
    if (m_nRating == kStars) ClipboardHelper::setGoToGooglePlayStore("");
    // Put on the main layer, because this popup closes right after.
    messageToast(mainLayer(), text(kThanks[m_nRating - 1]), 0.5f, 0.5f);
    close();
}

void PopupReview::close() {
    C_DATA_MANAGER::init()->setBackKeyLock(false);
    closeSelf();
}
