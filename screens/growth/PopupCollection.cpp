/*
 * Builds the collection screen: tab buttons on the left, a summary of the bonus for each area, and
 * a framed list beside it. onInit creates the frame first because initList hangs one scroll view
 * per tab inside it, and calls setTab last, when the buttons and lists it switches exist. Buttons,
 * captions and lists are stored by tab index, so changing tabs shows and hides them without
 * rebuilding. Leaving through close brings the lobby back.
 */
#include "screens/growth/PopupCollection.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_Collection_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_STAT_FIGURE.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr const char* kTabOn = "06_inventory_index_square_select.png";
constexpr const char* kTabOff = "06_inventory_index_square.png";
const eng::Color3B kTabOffColour{166, 161, 139};
const eng::Color3B kTitleColour{255, 170, 100};
const eng::Color3B kSummaryColour{200, 200, 200};
// The total shown beside the achieved count in the summary title. It is fixed here, not counted,
// so it must be kept in step with the collection data.
constexpr int kAllEntries = 60;
}  // namespace

PopupCollection* PopupCollection::create() { return eng::createWithInit<PopupCollection>(); }

// Heights count up from the bottom, so subtracting from kListHeight puts index 0 at the top. For
// rows 40 high with a gap of 4, row 0 is centred 20 below the top and row 2 is 44 * 2 + 20 = 108
// below it.
eng::Vec2 PopupCollection::rowPosition(int index, float width, float rowHeight) {
    return eng::Vec2(4 + width / 2, kListHeight - ((rowHeight + 4) * index + rowHeight / 2));
}

bool PopupCollection::onInit() {
    setName("PopupCollection");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    const float W = win.width, H = win.height;
    fullScreenFrame(this, "bg/town/05_quest_background.png", text("TEXT_COLLECTION"), [this] { close(); });
    m_currency.build(this);

    for (int t = 0; t < kTabs; ++t) {
        C_Button* b = C_Button::create(kTabOn, "", "", eng::ui::TextureResType::PLIST);
        if (!b) continue;
        const eng::Size s = b->getContentSize();
        b->setName(eng::stringFormat("collection_tab_%d", t));
        // Tabs stack downwards with a gap of 2: at a height of 30 the first is centred at H / 2 +
        // 74 and the next at H / 2 + 42.
        b->setPosition(5 + s.width / 2, H / 2 + 106 - (s.height + 2) * (t + 1));
        onEnded(b, [this, t] { setTab(t); });
        addChild(b, 10);
        m_pTab[t] = b;
        m_pTabLabel[t] = addCaption(b, text("TEXT_COLLECTION_01"), 3);
    }

    m_pPanel = addSprite(this, "20_collelction_box_01.png", {W / 2 - 110, H / 2 - 8});
    if (m_pPanel) {
        m_pPanel->setName("summary_panel");
        m_pPanel->setScale(2);
    }
    m_pFrame = eng::Scale9Sprite::createWithSpriteFrameName("20_collelction_box_02.png");
    m_pFrame->setName("collection_frame");
    m_pFrame->setContentSize(eng::Size(280, 214));
    m_pFrame->setPosition(W / 2 + 88, H / 2 - 8);
    addChild(m_pFrame);

    m_pSummaryTitle = addLabel(this,
                               C_TEXT_FORMAT::format(text("TEXT_COLLECTION_BONUS_TITLE"),
                                                     {dm->getAchieveCollectionCountAll(), kAllEntries}),
                               3, {W / 2 - 110, H / 2 + 88}, kTitleColour);
    m_pSummaryTitle->setName("summary_title");
    // Counts from 1 because the text keys and stage totals do; the label array starts at 0, hence
    // the i - 1 when storing.
    for (int i = 1; i <= kAreas; ++i) {
        const float y = H / 2 + 71 - 16 * (i - 1);
        if (eng::Sprite* line = addSprite(this, "20_collelction_list.png", {W / 2 - 110, y})) line->setScale(1.9f);
        const double total = static_cast<double>(dm->getAchieveCollectionBonusStatStageTotal(i));
        eng::Label* l = eng::Label::createWithTTF(
            C_TEXT_FORMAT::format(text(eng::stringFormat("TEXT_COLLECTION_BONUS_STAT_%02d", i)),
                                  {C_STAT_FIGURE::shown(i, total)}),
            dm->getFontList(), dm->getFontSize()[1] + 0.5f);
        l->setScaleX(dm->getFontScaleX()[1]);
        l->setTextColor(eng::Color4B(kSummaryColour.r, kSummaryColour.g, kSummaryColour.b, 255));
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(W / 2 - 138, y);
        l->setName(eng::stringFormat("summary_%02d", i));
        addChild(l);
        m_pSummary[i - 1] = l;
    }

    initList();
    setTab(0);
    return true;
}

// Each tab gets a list, but rows go into the first one only.
void PopupCollection::initList() {
    const eng::Size frame = m_pFrame->getContentSize();
    for (int t = 0; t < kTabs; ++t) {
        eng::ui::ScrollView* v = listView(m_pFrame, eng::stringFormat("collection_list_%d", t),
                                          eng::Size(frame.width - 8, frame.height - 20), eng::Vec2(0, 12), frame);
        eng::log("%f, %f", v->getPositionX(), v->getPositionY());
        m_pScroll[t] = v;
    }
    eng::ui::ScrollView* first = m_pScroll[0];
    const float width = first->getContentSize().width;
    // rowPosition measures from the same kListHeight, so the two must change together or the rows
    // drift from the top.
    first->setInnerContainerSize(eng::Size(width, kListHeight));
    for (int index = 0; index < kAreas; ++index) {
        C_Collection_Slot* row = C_Collection_Slot::create();
        // Positions come from the index, so a row that fails to be created leaves a gap and the
        // others keep their places.
        if (!row) continue;
        row->setLayer(this);
        row->setSlot(index);
        const float h = row->getSlot() ? row->getSlot()->getContentSize().height : 0;
        row->setPosition(rowPosition(index, width, h));
        first->addChild(row);
        m_rows[index] = row;
    }
}

// An index out of range leaves the current tab showing. The null checks matter because onInit
// skips a tab whose button could not be made.
void PopupCollection::setTab(int t) {
    if (t < 0 || t >= kTabs) return;
    for (int i = 0; i < kTabs; ++i) {
        const bool on = i == t;
        if (m_pTab[i]) m_pTab[i]->loadTextureNormal(on ? kTabOn : kTabOff, eng::ui::TextureResType::PLIST);
        if (m_pTabLabel[i]) {
            const eng::Color3B c = on ? eng::Color3B::WHITE : kTabOffColour;
            m_pTabLabel[i]->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
        }
        if (m_pScroll[i]) m_pScroll[i]->setVisible(on);
    }
}

void PopupCollection::close() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance())
        if (eng::Node* lobby = pm->getLobbyLayer()) lobby->setVisible(true);
    // The flag after this is cleared through the data manager, so no member of the popup is
    // touched once it has closed itself.
    closeSelf();
    C_DATA_MANAGER::init()->setIsCollection(false);
}
