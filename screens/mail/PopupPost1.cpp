/*
 * Builds the mailbox as a framed pop-up with tabs for notices, gifts and membership rewards, and
 * three amounts in badges above them. onInit makes the frame first, since the plate, badges and
 * tabs hang on it, and runs initList before initTab because initTab hides lists that must already
 * exist. A tab's touch calls setTab and then scrolls that list to its top. The badge texts are
 * rewritten at each draw, so they follow the data manager without being told of a change.
 */
#include "screens/mail/PopupPost1.h"

#include "core/C_STATIC_CLASS.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"
#include "screens/mail/C_POST_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kTutorialStep = 23;
constexpr float kRowGap = 2;

// The format drops the fraction by rounding, so 1234.6 becomes 1235 before the commas are put in.
// Taking a double lets whole amounts beyond the range of int through exactly, up to 2^53.
std::string grouped(double v) {
    std::string s = eng::stringFormat("%.0f", v);
    return C_STATIC_CLASS::getInstance()->insert_separator(&s, ',', 3);
}
}  // namespace

PopupPost1* PopupPost1::create() { return eng::createWithInit<PopupPost1>(); }

bool PopupPost1::onInit() {
    setName("PopupPost1");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Set before the lists are asked for, so the gap is in place whenever the rows come to be
    // built.
    m_fRowGap = kRowGap;
    askForLists();
    m_nTabCount = 3;
    m_nTab = 0;
    const eng::Size win = winSize();
    m_pBackground = addSprite(this, "popup_bg.png", {win.width / 2, win.height / 2});
    m_pBackground->setName("post1_frame");
    const eng::Size b = m_pBackground->getContentSize();
    addLabel(m_pBackground, text("TEXT_POP_POST_1"), 4, {b.width / 2, b.height - 22}, {166, 161, 139});
    addButton(m_pBackground, "popup_button_q.png", {b.width - 42, b.height - 26}, [this] { openHelp(this, 10); });
    if (C_Button* c = addButton(m_pBackground, "12_map_exit.png", {b.width - 18, b.height - 26}, [this] { closeSelf(); }))
        c->setName("close_button");
    // The plate's top where it stood, under the tabs; below it, nothing but the plate.
    m_pListBase = addPlate(m_pBackground, b.height / 2 + 22, 10);
    const char* icons[3] = {"popup_top_diamond.png", "upgrade_top.png", "vip_potion_01.png"};
    for (int i = 0; i < 3; ++i) {
        // The badges stand 80 apart around the frame's middle, at -80, 0 and +80.
        eng::Sprite* badge = addSprite(m_pBackground, "popup_top_diamond_bg.png", {b.width / 2 - 80 + 80.0f * i, b.height - 50});
        const eng::Size s = badge->getContentSize();
        m_pBadgeIcon[i] = addSprite(badge, icons[i], {4, s.height / 2});
        if (i == 2 && m_pBadgeIcon[i]) m_pBadgeIcon[i]->setScale(0.5f);
        m_pBadgeLabel[i] = addLabel(badge, "", 2, {20 + s.width / 2, s.height / 2}, eng::Color3B::WHITE, false);
        // Anchored at the right edge, so a longer amount grows to the left and its last digit
        // stays put.
        m_pBadgeLabel[i]->setAnchorPoint({1, 0.5f});
    }
    // Fills the labels, created empty above, before the first draw.
    refreshBadges();
    dm->setGoldSprite(nullptr);
    dm->setDiaSprite(nullptr);
    dm->setSoulStoneSprite(nullptr);
    dm->setEnhanceRollSprite(nullptr);
    dm->setHighEnhanceRollSprite(nullptr);
    initList();
    initTab();
    return true;
}

// Needs m_pListBase, and m_nTabCount must not exceed the three names.
void PopupPost1::initList() {
    const eng::Size base = m_pListBase->getContentSize();
    const char* names[3] = {"notice_list", "gift_list", "membership_list"};
    for (int i = 0; i < m_nTabCount; ++i)
        m_pScroll[i] = listView(m_pListBase, names[i], eng::Size(base.width - 8, base.height - 20), eng::Vec2(0, 10), base);
}

void PopupPost1::initTab() {
    const eng::Size b = m_pBackground->getContentSize();
    for (int i = 0; i < m_nTabCount; ++i) {
        C_Button* t = C_Button::create(i == 0 ? "equip_tab_on.png" : "equip_tab_off.png", "", "",
                                       eng::ui::TextureResType::PLIST);
        if (!t) continue;
        const eng::Size s = t->getContentSize();
        // The tabs touch side by side: with a width of 90 their middles lie at -93, -3 and +87
        // from the frame's middle.
        t->setPosition(eng::Vec2(b.width / 2 - 93 + s.width * i, b.height - 78));
        t->setPressedActionEnabled(false);
        const int tab = m_nTabNum[i];
        onEnded(t, [this, tab] {
            setTab(tab);
            if (m_pScroll[tab]) m_pScroll[tab]->jumpToTop();
        });
        m_pBackground->addChild(t);
        m_pTabButton[i] = t;
        // Tabs 0 to 2 take the keys ending in 2 to 4.
        m_pTabLabel[i] = addLabel(t, text(eng::stringFormat("TEXT_POP_POST_%d", i + 2)), 3, {s.width / 2, s.height / 2 - 2});
        // setTab is not called during opening, so the lists behind the first tab are hidden here,
        // and the tutorial is not opened from this path.
        if (i > 0 && m_pScroll[i]) m_pScroll[i]->setVisible(false);
    }
}

// The tutorial check runs before the switch, even when the tab is already the current one. A
// number that matches no tab hides the three lists and keeps m_nTab.
void PopupPost1::setTab(int t) {
    setTutorial(t);
    for (int i = 0; i < m_nTabCount; ++i) {
        const bool on = i == t;
        if (m_pTabButton[i])
            m_pTabButton[i]->loadTextureNormal(on ? "equip_tab_on.png" : "equip_tab_off.png", eng::ui::TextureResType::PLIST);
        if (m_pScroll[i]) m_pScroll[i]->setVisible(on);
        if (on) m_nTab = t;
    }
}

void PopupPost1::setTutorial(int t) {
    // The accepted tabs share one tutorial step, so whichever is touched first opens it.
    if (t >= 0 && t <= 4) openTutorialOnce(kTutorialStep);
}

// Each label is tested for null. The first two amounts are grouped by thousands, while the third
// is printed as a plain int.
void PopupPost1::refreshBadges() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (m_pBadgeLabel[0]) m_pBadgeLabel[0]->setString(grouped(dm->getDia()));
    if (m_pBadgeLabel[1]) m_pBadgeLabel[1]->setString(grouped(dm->getEnhanceRoll()));
    if (m_pBadgeLabel[2]) m_pBadgeLabel[2]->setString(eng::stringFormat("%d", dm->getVipPotionValue()));
}

// Runs at every draw, so refreshBadges must stay cheap: it formats and sets three short strings
// each time.
void PopupPost1::draw(eng::DrawContext&) { refreshBadges(); }

