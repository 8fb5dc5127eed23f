/*
 * Builds a popup's window picture with its title row, the amount boxes in that row, and scrolling
 * lists inside panels. build() has to run before addAmountBox(), which measures and fills the
 * frame that build() stores. Each child is placed from the measured size of its own parent, not
 * from the screen. The two list helpers are static and need no frame, just the node they are
 * handed.
 */
#include "screens/equipment/C_WINDOW_FRAME.h"

#include <algorithm>
#include <climits>

#include "engine/core/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOpen.h"

namespace {
C_Button* plain(const char* image) { return C_Button::create(image, "", "", eng::ui::TextureResType::PLIST); }
}  // namespace

void C_WINDOW_FRAME::build(eng::Node* popup, const eng::Size& size, const std::string& titleKey, int helpPage,
                           std::function<void()> onExit) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Scale9Sprite* frame = eng::Scale9Sprite::createWithSpriteFrameName("popup_bg.png");
    frame->setPreferredSize(size);
    m_pFrame = frame;
    m_pFrame->setName("window_frame");
    // Centred: 24 above the centre, a frame this tall would leave the window.
    m_pFrame->setPosition(win.width / 2, win.height / 2);
    popup->addChild(m_pFrame);
    const eng::Size f = m_pFrame->getContentSize();
    eng::Label* title = C_ITEM_PANEL::label(dm->getTextData(titleKey), 3, eng::Color3B(166, 161, 139));
    title->setPosition(f.width / 2, f.height - kTitleRow);
    title->setName("window_title");
    m_pFrame->addChild(title);
    m_pHelp = plain("popup_button_q.png");
    m_pHelp->setPosition(f.width - 42, f.height - kTitleRow);
    // The callback holds the page number and nothing of this object. The main scene layer is
    // looked up at the moment of release, and initList() is skipped when no help popup comes back.
    C_POPUP_PARTS::onRelease(m_pHelp, [helpPage] {
        C_DATA_MANAGER* d = C_DATA_MANAGER::init();
        if (Custom_Pop* help = openPopupOn(C_POPUP_MGR::POPUP_HELP, d->getMainSceneLayer()))
            help->initList(static_cast<NAMEINFO::E_HELP_TYPE>(helpPage));
    });
    m_pFrame->addChild(m_pHelp);
    m_pExit = plain("12_map_exit.png");
    m_pExit->setPosition(f.width - 18, f.height - kTitleRow);
    C_POPUP_PARTS::onRelease(m_pExit, std::move(onExit));
    m_pFrame->addChild(m_pExit);
}

// Needs build() first. The box is placed in the frame's coordinates, while icon, amount and "+"
// use the box's own. The amount starts empty: the caller sets its text and wires the "+" through
// the returned pointers, which this class does not keep.
C_WINDOW_FRAME::AmountBox C_WINDOW_FRAME::addAmountBox(const BoxLook& look) {
    AmountBox b;
    const eng::Size f = m_pFrame->getContentSize();
    b.box = eng::Sprite::createWithSpriteFrameName(look.box);
    b.box->setPosition(look.x, f.height - kTitleRow);
    m_pFrame->addChild(b.box);
    const eng::Size s = b.box->getContentSize();
    b.icon = eng::Sprite::createWithSpriteFrameName(look.icon);
    b.icon->setScale(look.iconScale);
    b.icon->setPosition(look.iconX, s.height / 2);
    b.box->addChild(b.icon, INT_MAX);
    b.label = C_ITEM_PANEL::label("", 2, eng::Color3B(255, 255, 255));
    b.label->disableEffect();
    // With the anchor on the right edge, a longer amount grows to the left and its end stays put.
    if (look.labelRight) b.label->setAnchorPoint(eng::Vec2(1, 0.5f));
    b.label->setPosition(s.width / 2 + look.labelDx, s.height / 2);
    b.box->addChild(b.label);
    if (look.plusInset >= 0) {
        b.plus = plain("main_top_plus.png");
        b.plus->setPosition(s.width - look.plusInset, s.height / 2);
        b.box->addChild(b.plus);
        // The amount between the icon and the "+" (30 right of the box's middle it lay under it).
        if (!look.labelRight) {
            // The content size is unscaled, hence the factor. An icon 20 wide at x 4 and scale 1
            // ends at 14; with the left edge of the "+" at 80 the middle is 47. An amount centred
            // at 50 moves to 47, one at 40 stays, because min() can shift it to the left but not
            // to the right.
            const float iconRight = look.iconX + b.icon->getContentSize().width * look.iconScale / 2;
            const float plusLeft = b.plus->getPositionX() - b.plus->getContentSize().width / 2;
            b.label->setPositionX(std::min(b.label->getPositionX(), (iconRight + plusLeft) / 2));
        }
    }
    return b;
}

eng::ui::ScrollView* C_WINDOW_FRAME::listIn(eng::Node* panel, const eng::Size& inset, const eng::Vec2& origin,
                                           float innerHeight, const char* name) {
    const eng::Size p = panel->getContentSize();
    eng::ui::ScrollView* list = eng::ui::ScrollView::create();
    list->setContentSize(eng::Size(p.width - inset.width, p.height - inset.height));
    list->setPosition(origin);
    // Same width as the view, so there is nothing to scroll sideways.
    list->setInnerContainerSize(eng::Size(p.width - inset.width, innerHeight));
    list->setScrollBarWidth(4);
    list->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
    list->setScrollBarColor(eng::Color3B(255, 255, 255));
    list->setName(name);
    panel->addChild(list);
    return list;
}

eng::ui::ScrollView* C_WINDOW_FRAME::panelList(eng::Node* parent, const eng::Vec2& at, float innerHeight, const char* name) {
    eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("equip_item_bg.png");
    panel->setPosition(at);
    parent->addChild(panel);
    // A panel of 200 by 220 gets a list of 192 by 200 starting 10 up, which leaves 10 free above
    // it too.
    return listIn(panel, eng::Size(8, 20), eng::Vec2(0, 10), innerHeight, name);
}
