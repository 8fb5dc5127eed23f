/*
 * Builds the confirmation box in one pass: onInit() reads the selected boss index from the data
 * manager, hangs every label and button on one frame sprite, then starts the popup animation on
 * that frame. Enter and cancel differ by tag and report through the inherited click callback,
 * while the corner button closes directly.
 */
#include "screens/guild/PopupGuildBossEnter.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kCaption(166, 161, 139);
}  // namespace

PopupGuildBossEnter* PopupGuildBossEnter::create() { return eng::createWithInit<PopupGuildBossEnter>(); }

bool PopupGuildBossEnter::onInit() {
    setName("PopupGuildBossEnter");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int n = dm->getBossGuildNum();
    const eng::Size win = winSize();
    m_pFrame = addSprite(this, "popup_small_b.png", {win.width / 2, win.height / 2 + 24});
    // Without the frame there is no parent for the contents, so the box stays empty and its
    // getters keep returning null, yet init still counts as successful.
    if (!m_pFrame) return true;
    m_pFrame->setName("guild_boss_frame");
    const eng::Size f = m_pFrame->getContentSize();
    const float W = f.width, H = f.height;
    addLabel(m_pFrame, text("TEXT_POP_GUILD_BOSS_11"), 3, {W / 2, H - 15}, kCaption);
    // The box closes itself: the stack's newest entry is this box in the live flow, but with
    // fewer than two popups recorded there is no newest entry to ask for.
    m_pClose = addButton(m_pFrame, "12_map_exit.png", {W - 18, H - 24}, [this] { closeSelf(); });
    if (m_pClose) m_pClose->setName("close_button");
    // The button is created with its tag but no action, because the action has to pass the button
    // itself as sender. self holds that pointer by value, since b is a reference parameter that
    // ends with this call.
    auto wired = [&](C_Button*& b, const char* frame, float dx, int tag, const char* key, const char* name) {
        b = addButton(m_pFrame, frame, {W / 2 + dx, 26}, nullptr, tag);
        if (!b) return;
        C_Button* self = b;
        onEnded(b, [this, self] { onBtnClickCallbackFnc(self, eng::ui::TouchEventType::ENDED); });
        b->setName(name);
        addCaption(b, text(key), 3);
    };
    wired(m_pEnter, "06_inventory_popup_square_01.png", -30, kEnterTag, "TEXT_POP_GUILD_BOSS_15", "enter_button");
    wired(m_pCancel, "button_short_off.png", 30, kCancelTag, "TEXT_POP_GUILD_BOSS_16", "cancel_button");
    // The stored index counts from zero but text keys and the shown number count from one: index 0
    // gives TEXT_POP_GUILD_BOSS_1 and "Guild Boss 01". The entry count below takes the index
    // unshifted.
    const std::string boss = text(eng::stringFormat("TEXT_POP_GUILD_BOSS_%d", n + 1));
    m_pBossName = addLabel(m_pFrame, eng::stringFormat("<< %s >>", boss.c_str()), 3, {W / 2, H / 2 + 15}, {226, 221, 199});
    m_pBossName->setName("boss_name_label");
    m_pBossNumber = addLabel(m_pFrame, eng::stringFormat("Guild Boss %02d", n + 1), 3, {W / 2, H / 2 + 30}, {128, 128, 128});
    m_pBossNumber->setName("boss_number_label");
    addLabel(m_pFrame, text("TEXT_POP_GUILD_BOSS_13"), 2, {W / 2, H / 2 - 15}, kCaption);
    m_pEntries = addLabel(m_pFrame,
                          C_TEXT_FORMAT::format(text("TEXT_POP_GUILD_BOSS_14"), {dm->getBossGuildCount(n), kDailyEntries}),
                          3, {W / 2, H / 2 - 30}, {0, 168, 255});
    m_pEntries->setName("boss_entries_label");
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pFrame));
    return true;
}
