/*
 * Assembles a tabbed popup: background, title, exit button, two currency bars, a panel, one list
 * per tab and the tab row. A frame has to be built first, through build or buildTallFrame, because
 * everything else is placed from the background's size. Any change of panel comes next, then
 * buildLists, which hangs the lists on the panel, then buildTabs, which hides all but the first
 * list. Later taps go to the caller's callback, and showTab switches the pictures and lists.
 */
#include "screens/growth/C_TAB_WINDOW.h"

#include <climits>

#include "engine/core/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {
const auto kFrame = eng::ui::TextureResType::PLIST;
constexpr const char* kTabOn = "equip_tab_on.png";
constexpr const char* kTabOff = "equip_tab_off.png";
// The tab row's centre from the window's top, and half a tab's height.
constexpr float kTabsDrop = 78;
constexpr float kTabHalf = 10;
}  // namespace

void C_TAB_WINDOW::build(eng::Node* popup, const std::string& prefix, const std::string& title, float goldIconScale,
                         std::function<void()> onExit, const eng::Size& frame) {
    buildFrame(popup, prefix, frame);
    const eng::Size b = m_pBackground->getContentSize();

    eng::Label* t = C_FONT_SLOT::outlined(title, 4);
    t->setTextColor(eng::Color4B(166, 161, 139, 255));
    t->setPosition(b.width / 2, b.height - 22);
    m_pBackground->addChild(t);

    m_pExit = C_Button::create("12_map_exit.png", "", "", kFrame);
    m_pExit->setPosition(b.width - 18, b.height - 26);
    m_pExit->setName(prefix + "_exit");
    m_pBackground->addChild(m_pExit);
    // onExit is moved into the listener, so it must not be used after this line.
    C_SCREEN_PARTS::onEnded(m_pExit, std::move(onExit));

    // The gold amount between its coin and its "+" (30 right of the box's middle it lay under the "+").
    m_pGoldPlus = makeBar("popup_top_gold_bg.png", "03_Lobby_gold.png", goldIconScale, -64, 2, m_pGoldLabel, prefix + "_gold");
    // The plus only raises the stat-change flag in the store; opening anything is left to whoever
    // reads that flag.
    C_SCREEN_PARTS::onEnded(m_pGoldPlus, [] {
        if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setStatChange(true);
    });
    m_pDiaPlus = makeBar("popup_top_diamond_bg.png", "popup_top_diamond.png", 1, 32, 15, m_pDiaLabel, prefix + "_dia");
    // makeBar creates both labels empty, so the amounts first appear through this call.
    refreshAmounts();
}

void C_TAB_WINDOW::buildFrame(eng::Node* popup, const std::string& prefix, const eng::Size& frame) {
    m_prefix = prefix;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Both sides must be above zero to stretch the background; a zero in either one gives the
    // picture at its own size, 24 above the middle of the screen.
    if (frame.width > 0 && frame.height > 0) {
        m_pBackground = C_SCREEN_PARTS::addStretched(popup, "popup_bg.png", frame, {win.width / 2, win.height / 2});
    } else {
        m_pBackground = eng::Sprite::createWithSpriteFrameName("popup_bg.png");
        m_pBackground->setPosition(win.width / 2, win.height / 2 + 24);
        popup->addChild(m_pBackground);
    }
    m_pBackground->setName(prefix + "_background");
    const eng::Size b = m_pBackground->getContentSize();
    m_pPanel = eng::Sprite::createWithSpriteFrameName("popup_base_a.png");
    m_pPanel->setPosition(b.width / 2, b.height / 2 - 22);
    m_pPanel->setName(prefix + "_panel");
    // The high order draws the panel, and the lists on it, over the title, bars and tabs, which
    // are added without an order of their own, whichever was added first.
    m_pBackground->addChild(m_pPanel, INT_MAX - 1);
}

void C_TAB_WINDOW::buildTallFrame(eng::Node* popup, const std::string& prefix, float plateFoot) {
    m_prefix = prefix;
    m_pBackground = C_SCREEN_PARTS::addTallFrame(popup);
    m_pBackground->setName(prefix + "_background");
    // The tabs stand 78 below the top and are 20 tall.
    const float top = m_pBackground->getContentSize().height - 88;
    m_pPanel = C_SCREEN_PARTS::addPlate(m_pBackground, top, INT_MAX - 1);
    C_SCREEN_PARTS::placePlate(m_pPanel, top, plateFoot);
    m_pPanel->setName(prefix + "_panel");
}

void C_TAB_WINDOW::panelToFoot() {
    if (!m_pPanel || !m_pBackground) return;
    // Keeps the panel's present top edge and moves only its foot: a panel centred at 150 and 200
    // tall has its top at 250.
    replacePanel(m_pPanel->getPositionY() + m_pPanel->getContentSize().height / 2, C_SCREEN_PARTS::kPlateFoot,
                 C_SCREEN_PARTS::kPlateWidth);
}

void C_TAB_WINDOW::panelUnderTabs(float foot) {
    if (!m_pPanel || !m_pBackground) return;
    const eng::Size b = m_pBackground->getContentSize();
    // 78 + 10 puts the top 88 below the window's, the same edge buildTallFrame uses: a window 400
    // tall gives 312. The width leaves kBorder free on either side.
    replacePanel(b.height - kTabsDrop - kTabHalf, foot, b.width - 2 * kBorder);
}

void C_TAB_WINDOW::replacePanel(float top, float foot, float width) {
    // The panel's children go with it, so lists already built on it would be lost while m_list
    // still pointed at them. Replace the panel before buildLists.
    m_pPanel->removeFromParentAndCleanup(true);
    m_pPanel = C_SCREEN_PARTS::addPlate(m_pBackground, top, INT_MAX - 1, foot, width);
    if (m_pPanel) m_pPanel->setName(m_prefix + "_panel");
}

// Returns the plus button and hands the amount label back through the reference. dx is counted
// from the background's middle: on a background 300 wide, the gold bar's -64 gives 86 and the
// diamond bar's 32 gives 182.
C_Button* C_TAB_WINDOW::makeBar(const char* bar, const char* icon, float iconScale, float dx, float labelDx,
                                eng::Label*& label, const std::string& name) {
    const eng::Size b = m_pBackground->getContentSize();
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(bar);
    s->setPosition(b.width / 2 + dx, b.height - 50);
    s->setName(name);
    m_pBackground->addChild(s);
    const eng::Size bs = s->getContentSize();
    eng::Sprite* i = eng::Sprite::createWithSpriteFrameName(icon);
    i->setPosition(4, bs.height / 2);
    i->setScale(iconScale);
    s->addChild(i);
    label = C_FONT_SLOT::label("", 2);
    label->setPosition(bs.width / 2 + labelDx, bs.height / 2);
    s->addChild(label);
    C_Button* plus = C_Button::create("main_top_plus.png", "", "", kFrame);
    plus->setPosition(bs.width - 4, bs.height / 2);
    plus->setName(name + "_plus");
    s->addChild(plus);
    return plus;
}

void C_TAB_WINDOW::buildLists(const std::array<float, kTabs>& heights) {
    const eng::Size p = m_pPanel->getContentSize();
    for (int t = 0; t < kTabs; ++t) {
        m_list[t] = C_SCREEN_PARTS::listView(m_pPanel, m_prefix + "_list_" + std::to_string(t),
                                             eng::Size(p.width - 8, p.height - 20), eng::Vec2(0, 10), p);
        // A height of 0 or less leaves the scroll area as listView made it.
        if (heights[t] > 0) m_list[t]->setInnerContainerSize(eng::Size(m_list[t]->getContentSize().width, heights[t]));
    }
}

void C_TAB_WINDOW::buildTabs(const std::array<std::string, kTabs>& labels, float fontDrop, int active,
                             std::function<void(int)> onTab) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size b = m_pBackground->getContentSize();
    for (int i = 0; i < kTabs; ++i) {
        C_Button* tab = C_Button::create(i == 0 ? kTabOn : kTabOff, "", "", kFrame);
        tab->setPressedActionEnabled(false);
        tab->setTouchEnabled(false);
        tab->setName(m_prefix + "_tab_" + std::to_string(i));
        // Each tab is one tab width right of the last, so they touch without a gap: with tabs 62
        // wide the centres lie at -93, -31 and 31 from the middle.
        tab->setPosition(b.width / 2 - 93 + tab->getContentSize().width * i, b.height - kTabsDrop);
        m_pBackground->addChild(tab);
        m_tab[i] = tab;
        eng::Label* l = eng::Label::createWithTTF(labels[i], dm->getFontList(), dm->getFontSize()[3] - fontDrop);
        l->setScaleX(dm->getFontScaleX()[3]);
        l->enableOutline(eng::Color4B::BLACK, 1);
        l->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2 - 2);
        tab->addChild(l);
        m_tabLabel[i] = l;
        // The lists must exist by now. Tab 0 starts with the lit picture, and its list is the one
        // left showing.
        if (i > 0) m_list[i]->setVisible(false);
        // The callback runs first, so a list it shows or refills is put back to its top
        // afterwards. It must not destroy this window, because m_list is read once it returns.
        C_SCREEN_PARTS::onEnded(tab, [this, onTab, i] {
            onTab(i);
            m_list[i]->jumpToTop();
        });
    }
    // active is a count, not an index: 2 lets tabs 0 and 1 take touches, while later tabs are
    // still drawn but do not react.
    for (int i = 0; i < kTabs; ++i) m_tab[i]->setTouchEnabled(i < active);
}

void C_TAB_WINDOW::showTab(int tab, int count) {
    // Tabs from count upwards keep their picture and list as they are. A tab number outside the
    // range turns off every tab it covers and hides their lists.
    for (int i = 0; i < count && i < kTabs; ++i) {
        m_tab[i]->loadTextureNormal(i == tab ? kTabOn : kTabOff, kFrame);
        m_list[i]->setVisible(i == tab);
    }
}

void C_TAB_WINDOW::refreshAmounts() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // The gold label stands for both: build makes the two bars together before it calls this, so
    // the diamond label is set whenever the gold one is.
    if (!dm || !m_pGoldLabel) return;
    m_pGoldLabel->setString(formatAmount(dm->getGold()));
    m_pDiaLabel->setString(formatAmount(dm->getDia()));
}
