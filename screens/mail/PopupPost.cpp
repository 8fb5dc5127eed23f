/*
 * Lays out the two-tab mailbox screen and switches between its lists. onInit sends the list
 * requests, then builds the tabs, the guide mark, the receive-all button and the empty scroll
 * views; the rows are not made here. A tab's touch goes to touchTab, which leaves the textures,
 * colours and visibility to setTab. Buttons, labels and scroll views share the tab number as their
 * index.
 */
#include "screens/mail/PopupPost.h"

#include <algorithm>
#include <climits>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_MAIL_LISTS.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"
#include "screens/mail/C_POST_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kMailQuest = 19;
constexpr const char* kTabOn = "06_inventory_index_square_select.png";
constexpr const char* kTabOff = "06_inventory_index_square.png";
const eng::Color3B kTabOffColour{166, 161, 139};
}  // namespace

PopupPost* PopupPost::create() { return eng::createWithInit<PopupPost>(); }

bool PopupPost::onInit() {
    setName("PopupPost");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Opening the mailbox is enough to record value 1 for this quest, and the guide mark further
    // down is decided after that.
    dm->setQuest_Tutorial_Value(kMailQuest, 1);
    // The requests go out before the scroll views exist, so rows must not be built until initList
    // has run.
    askForLists();
    m_nTabCount = 2;
    m_nTab = 0;

    const eng::Size win = winSize();
    m_pBackground = fullScreenFrame(this, "bg/main/main_background_01.png", text("TEXT_POST_BOX"), [this] { closeSelf(); });
    m_currency.build(this);

    const char* tabKeys[2] = {"TEXT_NOTICE", "TEXT_PRESENT_BOX"};
    float tabH = 0;
    for (int i = 0; i < 2; ++i) {
        C_Button* b = C_Button::create(i == 0 ? kTabOn : kTabOff, "", "", eng::ui::TextureResType::PLIST);
        if (!b) continue;
        const eng::Size s = b->getContentSize();
        if (i == 0) tabH = s.height;
        b->setName(i == 0 ? "tab_notice" : "tab_gift");
        // The first tab's height spaces both tabs. With a screen 320 high and tabs 40 high, the
        // middles stand at 160 + 109 - 42 = 227 and 160 + 109 - 84 = 185.
        b->setPosition(eng::Vec2(5 + s.width / 2, win.height / 2 + 109 - (i + 1) * (tabH + 2)));
        // Copied into a local so that the callback keeps this button's number after the loop has
        // moved on.
        const int tab = m_nTabNum[i];
        onEnded(b, [this, tab] { touchTab(tab); });
        addChild(b, 10);
        m_pTabButton[i] = b;
        m_pTabLabel[i] = addCaption(b, text(tabKeys[i]), 3, {0, 0}, i == 0 ? eng::Color3B::WHITE : kTabOffColour);
    }

    // The mark appears only while this quest is the current one and its reward has not been taken.
    if (dm->getQuest_Tutorial_AchieveNum() == kMailQuest && !dm->getIsReward_Quest_Tutorial(kMailQuest)) {
        m_pGuideMark = eng::SkeletonNode::createWithFiles("ui/spine/mark/btn_mark_01.json", "ui/spine/mark/btn_mark_01.atlas");
        m_pGuideMark->setName("guide_mark");
        m_pGuideMark->setAnimation(0, "btn_mark", true);
        m_pGuideMark->setTimeScale(2);
        m_pGuideMark->setScale(0.2f);
        m_pGuideMark->setPosition(eng::Vec2(40, win.height - 65));
        addChild(m_pGuideMark, INT_MAX);
        // An invisible button lying exactly on the mark. It does not swallow the touch, so one tap
        // hides the mark and still reaches whatever lies beneath.
        C_Button* spot = C_Button::create("04.stat_reset.png", "", "", eng::ui::TextureResType::PLIST);
        if (spot) {
            spot->setName("guide_spot");
            spot->setCascadeOpacityEnabled(true);
            spot->setOpacity(0);
            spot->setScale(1.2f);
            spot->setPosition(eng::Vec2(40, win.height - 65));
            spot->setSwallowTouches(false);
            onEnded(spot, [this] { if (m_pGuideMark) m_pGuideMark->setVisible(false); });
            addChild(spot, INT_MAX);
        }
    }

    m_pReceiveAll = addButton(this, "box_select_blue_L.png", {win.width / 2 - 200, 18}, [this] {
        C_SERVER_DATA_MANAGER::init()->onPostGiftBoxRewardAll(this);
    }, -1, 10);
    if (m_pReceiveAll) {
        m_pReceiveAll->setName("receive_all_button");
        m_pReceiveAll->setScale(0.9f);
        addCaption(m_pReceiveAll, text("TEXT_GACHA_GET_ALL"), 3);
        // The screen opens on the notices, so the button starts hidden and untouchable; touchTab
        // switches both settings together.
        m_pReceiveAll->setVisible(false);
        m_pReceiveAll->setTouchEnabled(false);
    }

    m_pListLayer = eng::Layer::create();
    m_pListLayer->setName("list_layer");
    m_pListLayer->setPosition(eng::Vec2(0, 0));
    addChild(m_pListLayer);
    m_pListBox = eng::Scale9Sprite::createWithSpriteFrameName("09_shop_box_01.png");
    m_pListBox->setName("list_box");
    m_pListBox->setContentSize(eng::Size(400, 230));
    m_pListBox->setPosition(eng::Vec2(win.width / 2 + 38, win.height / 2 - 16));
    m_pListLayer->addChild(m_pListBox);
    initList();

    schedule([this](float dt) { updateText(dt); }, "currency_text", 0.1f);
    dm->setGoldSprite(nullptr);
    dm->setDiaSprite(nullptr);
    dm->setSoulStoneSprite(nullptr);
    dm->setEnhanceRollSprite(nullptr);
    dm->setHighEnhanceRollSprite(nullptr);
    return true;
}

// Needs m_pListBox, and m_nTabCount must not exceed 2 because the names, buttons and labels have
// two entries each.
void PopupPost::initList() {
    const eng::Size box = m_pListBox->getContentSize();
    const char* names[2] = {"notice_list", "gift_list"};
    for (int i = 0; i < m_nTabCount; ++i) {
        m_pScroll[i] = listView(m_pListBox, names[i], eng::Size(box.width - 8, box.height - 26), eng::Vec2(0, 15), box);
        eng::log("%f, %f", m_pScroll[i]->getPosition().x, m_pScroll[i]->getPosition().y);
    }
    // A starting height for the notice list; buildNotices replaces it with one worked out from the
    // number of notices.
    m_pScroll[0]->setInnerContainerSize(eng::Size(m_pScroll[0]->getContentSize().width, 784));
}

// A number that matches no tab hides both lists and leaves m_nTab at its last value. This changes
// neither the scroll position nor the receive-all button, which are touchTab's part.
void PopupPost::setTab(int t) {
    if (m_nTabCount < 1) return;
    for (int i = 0; i < m_nTabCount; ++i) {
        const bool on = i == t;
        if (m_pTabButton[i]) m_pTabButton[i]->loadTextureNormal(on ? kTabOn : kTabOff, eng::ui::TextureResType::PLIST);
        if (m_pTabLabel[i]) {
            const eng::Color3B c = on ? eng::Color3B::WHITE : kTabOffColour;
            m_pTabLabel[i]->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
        }
        if (m_pScroll[i]) m_pScroll[i]->setVisible(on);
        if (on) m_nTab = t;
    }
}

// The number indexes m_pScroll directly, so it must be a valid tab; the buttons pass 0 and 1.
void PopupPost::touchTab(int tab) {
    setTab(tab);
    if (m_pScroll[tab]) m_pScroll[tab]->jumpToTop();
    if (m_pReceiveAll) {
        m_pReceiveAll->setVisible(tab == 1);
        m_pReceiveAll->setTouchEnabled(tab == 1);
    }
}

void PopupPost::updateText(float) {
    m_currency.refresh();
}

void PopupPost::setTutorial(int t) {
    // Tabs 0 to 2 map to tutorials 9 to 11, so the gift tab opens 10; other numbers do nothing.
    if (t >= 0 && t <= 2) openTutorialOnce(9 + t);
}
