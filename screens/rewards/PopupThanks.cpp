/*
 * Builds the thanks popup on one panel: title, buttons, points line, note, and a plate that fills
 * the height the points line and the note leave free. onInit makes these first and then calls
 * initList, which needs the finished plate to size the scroll list and stack the tier cells in it.
 * After that, draw asks the data store on every frame which gifts are taken and updates those
 * cells. initTab and setTab work on arrays of five slots, in which a null entry is skipped.
 * closePopup writes the save before the base class closes.
 */
#include "screens/rewards/PopupThanks.h"

#include <climits>

#include "core/C_JSON_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/rewards/C_ThanksPoint_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kTutorialStep = 24;
// The points line's centre from the panel's top, the note's foot, its side margins, and the room
// between them and the plate.
constexpr float kPointsDrop = 48;
constexpr float kNoteFoot = 8;
constexpr float kNoteMargin = 12;
constexpr float kGap = 3;
}  // namespace

PopupThanks* PopupThanks::create() { return eng::createWithInit<PopupThanks>(); }

bool PopupThanks::onInit() {
    setName("PopupThanks");
    m_strName = "pop_thanks";
    // Must stay between 1 and 5: initList writes m_pList up to this count without a bound of its
    // own, then uses entry 0 unconditionally.
    m_nTabCount = 1;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    m_pPanel = addSprite(this, "popup_bg.png", {win.width / 2, win.height / 2});
    m_pPanel->setName("thanks_panel");
    const eng::Size p = m_pPanel->getContentSize();
    addLabel(m_pPanel, text("TEXT_POP_THANKS_1"), 4, {p.width / 2, p.height - 22}, {166, 161, 139});
    if (C_Button* help = addButton(m_pPanel, "popup_button_q.png", {p.width - 42, p.height - 26},
                                   [this] { openHelp(this, 12); }))
        help->setName("help_button");
    // After closeSelf the handler touches only the data store, no member of the popup, so it does
    // not depend on the popup still being there.
    m_pClose = addButton(m_pPanel, "12_map_exit.png", {p.width - 18, p.height - 26}, [this] {
        closeSelf();
        if (C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance()) d->setBackKeyLock(false);
    });
    if (m_pClose) m_pClose->setName("close_button");
    // Under the title the points line, at the foot the note, and the plate with the tiers takes
    // the room between them.
    m_pPoints = addLabel(m_pPanel, C_TEXT_FORMAT::format(text("TEXT_POP_THANKS_7"), {dm->getPurchasePoint()}), 4,
                         {p.width / 2, p.height - kPointsDrop});
    m_pPoints->setName("points_label");
    eng::Label* note = addLabel(m_pPanel, text("TEXT_POP_THANKS_8"), 2, {p.width / 2, kNoteFoot}, {200, 200, 160});
    note->setName("note_label");
    note->setAnchorPoint({0.5f, 0});
    note->setVerticalAlignment(eng::TextVAlignment::TOP);
    // The note is fitted before it is measured, because its top is worked out from the scale it
    // has then. It stands on its bottom edge and grows upwards: 20 high at scale 0.8 it ends at 8
    // + 16 = 24, so the plate starts at 27.
    fitWidth(note, p.width - 2 * kNoteMargin, note->getScaleX());
    const float noteTop = kNoteFoot + note->getContentSize().height * note->getScaleY();
    const float pointsFoot = m_pPoints->getPositionY() - m_pPoints->getContentSize().height / 2;
    m_pBase = addPlate(m_pPanel, pointsFoot - kGap, INT_MAX, noteTop + kGap);
    m_pBase->setName("thanks_plate");
    initList();
    return true;
}

// Needs m_pBase, whose size sets the size of the list. The cells go into list 0 only, whatever the
// tab count.
void PopupThanks::initList() {
    const eng::Size b = m_pBase->getContentSize();
    for (int t = 0; t < m_nTabCount; ++t)
        m_pList[t] = listView(m_pBase, "thanks_list", eng::Size(b.width - 8, b.height - 20), eng::Vec2(0, 10), b);
    eng::ui::ScrollView* view = m_pList[0];
    const float W = view->getContentSize().width;
    view->setInnerContainerSize(eng::Size(W, kInnerHeight));
    for (int i = 0; i < kTiers; ++i) {
        C_ThanksPoint_Slot* cell = C_ThanksPoint_Slot::create();
        // A cell that could not be made leaves its m_tiers entry null and its row blank; the other
        // rows keep their places, since the position comes from i.
        if (!cell) continue;
        cell->setLayer(this);
        cell->setSlot(i);
        const float ch = cell->getSlot()->getContentSize().height;
        // Heights count from the bottom of the inner container, so tier 0 is placed from
        // kInnerHeight downwards. With a cell 47 high the step is 49: tier 0 is centred at 613.5
        // and tier 12 at 25.5, and 13 * 49 = 637 fills the container exactly. Another cell height
        // or tier count needs another kInnerHeight.
        cell->getSlot()->setPosition(eng::Vec2(4 + W / 2, kInnerHeight - ((ch + 2) * i + ch / 2)));
        view->addChild(cell);
        m_tiers[i] = cell;
    }
}

void PopupThanks::draw(eng::DrawContext&) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    // The store numbers gifts from 1 and the array from 0, so m_tiers[0] asks for gift 1.
    for (int i = 0; i < kTiers; ++i)
        if (m_tiers[i] && dm->getIsGetThanksPointGift(i + 1)) m_tiers[i]->updateBtn();
}

void PopupThanks::initTab() {
    const eng::Size p = m_pPanel->getContentSize();
    for (int i = 0; i < m_nTabCount && i < 5; ++i) {
        C_Button* t = C_Button::create(i == 0 ? "equip_tab_on.png" : "equip_tab_off.png", "", "", eng::ui::TextureResType::PLIST);
        if (!t) continue;
        t->setPosition(eng::Vec2(p.width / 2 - 93 + t->getContentSize().width * i, p.height - 78));
        t->setPressedActionEnabled(false);
        onEnded(t, [this, i] {
            // Tabs 0 and 1 switch the list and scroll it back to its top; a higher tab only shows
            // a message box and leaves the current tab as it is.
            if (i <= 1) {
                setTab(i);
                if (m_pList[i]) m_pList[i]->jumpToTop();
            } else {
                centreBox(this, text("TEXT_MAIN_90"), 8, 1.0f);
            }
        });
        m_pPanel->addChild(t);
        m_pTab[i] = t;
        // Caption keys start at 2: tab 0 reads TEXT_POP_THANKS_2.
        m_pTabLabel[i] = addCaption(t, text(eng::stringFormat("TEXT_POP_THANKS_%d", i + 2)), 3);
    }
}

// Works with slots that have no button or list. A tab number without a list hides every list there
// is.
void PopupThanks::setTab(int tab) {
    setTutorial(tab);
    for (int i = 0; i < 5; ++i) {
        if (m_pTab[i]) m_pTab[i]->loadTextureNormal(i == tab ? "equip_tab_on.png" : "equip_tab_off.png",
                                                    eng::ui::TextureResType::PLIST);
        if (m_pList[i]) m_pList[i]->setVisible(i == tab);
    }
}

// Tabs 0 to 4 share one tutorial step; any other number opens nothing.
void PopupThanks::setTutorial(int tab) {
    if (tab >= 0 && tab <= 4) openTutorialOnce(kTutorialStep);
}

void PopupThanks::closePopup() {
    C_JSON_MGR* j = C_JSON_MGR::init();
    j->saveAndKeep();
    C_PLAIN_POP::closePopup();
}
