// The windowed equipment popup's frame: the currency boxes, the stats board, the page switch,
// the exit that hides it, and the dispatch of child results.
#include "screens/equipment/PopupEquipment.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_PLACE_OFFER.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupOpen.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
constexpr eng::Color3B kCaption(166, 161, 139);
constexpr eng::Color3B kWhite(255, 255, 255);

using Value = std::function<std::string(C_DATA_MANAGER&, int hero)>;
// Binds a getter and a printf format to one Value. The format must take exactly one double and
// outlive the table, since only the pointer is kept; string literals do. "%.1f%%" turns 12.34 into
// 12.3%.
Value one(double (C_DATA_MANAGER::*get)(int) const, const char* format) {
    return [get, format](C_DATA_MANAGER& dm, int h) { return eng::stringFormat(format, (dm.*get)(h)); };
}

// One strip of the stats board. dx and dy run from the board's centre to the strip's, in the
// board's own points, so the order of the table need not follow the layout.
struct StatRow {
    bool longStrip;
    float dx, dy;
    const char* icon;  // null: the combat power, whose tag always shows
    const char* nameKey;
    Value value;
    const char* descriptionKey;
};

// The table is built on the first call and kept. row must be in 0..kStatRows-1. The index also
// numbers m_statTag, m_statIcon and m_statValue, and setUiMiddle2 lays out rows 0 and 4 in their
// own way, so moving an entry means changing those tests too.
const StatRow& statRow(int row) {
    static const StatRow kRows[PopupEquipment::kStatRows] = {
        {false, -88, 25, nullptr, "TEXT_MAIN_288",
         [](C_DATA_MANAGER& dm, int h) { return C_ITEM_TEXTS::amount(dm.getAttackPower(h)); }, "TEXT_MAIN_292"},
        {false, -30, 25, "main_ab_weight.png", "TEXT_MAIN_22", one(&C_DATA_MANAGER::getWeight, "%.0f"), "TEXT_MAIN_33"},
        {false, 34, 25, "main_ab_accuracy.png", "TEXT_MAIN_20", one(&C_DATA_MANAGER::getACC, "%.0f"), "TEXT_MAIN_31"},
        {false, 92, 25, "main_ab_evasion.png", "TEXT_MAIN_21", one(&C_DATA_MANAGER::getDOD, "%.1f"), "TEXT_MAIN_32"},
        {true, -59, 8, "main_ab_atk.png", "TEXT_MAIN_19",
         [](C_DATA_MANAGER& dm, int h) { return eng::stringFormat("%.0f ~ %.0f", dm.getATK_Min(h), dm.getATK_Max(h)); },
         "TEXT_MAIN_30"},
        {false, 34, 8, "main_ab_magic.png", "TEXT_MAIN_24", one(&C_DATA_MANAGER::getMAGIC, "%.0f"), "TEXT_MAIN_35"},
        {false, 92, 8, "main_ab_resistance.png", "TEXT_MAIN_25", one(&C_DATA_MANAGER::getMagicDEF, "%.1f"),
         "TEXT_MAIN_36"},
        {false, -88, -9, "main_ab_death.png", "TEXT_MAIN_23", one(&C_DATA_MANAGER::getDIE, "%.1f%%"), "TEXT_MAIN_34"},
        {false, -30, -9, "main_ab_die_def.png", "TEXT_MAIN_285", one(&C_DATA_MANAGER::getDIE_DEF, "%.1f%%"),
         "TEXT_MAIN_289"},
        {false, 34, -9, "main_ab_critical.png", "TEXT_MAIN_28", one(&C_DATA_MANAGER::getCRTP, "%.1f"), "TEXT_MAIN_39"},
        {false, 92, -9, "main_ab_critical_damage.png", "TEXT_MAIN_29", one(&C_DATA_MANAGER::getCrtDmg, "%.1f"),
         "TEXT_MAIN_40"},
        {false, -30, -26, "main_ab_def.png", "TEXT_MAIN_26", one(&C_DATA_MANAGER::getDEF, "%.1f"), "TEXT_MAIN_37"},
        {false, -88, -26, "main_ab_penetration.png", "TEXT_MAIN_27", one(&C_DATA_MANAGER::getPEN, "%.1f"),
         "TEXT_MAIN_38"},
        {false, 34, -26, "main_ab_crt_def.png", "TEXT_MAIN_286", one(&C_DATA_MANAGER::getCRTP_DEF, "%.1f%%"),
         "TEXT_MAIN_290"},
        {false, 92, -26, "main_ab_crtdmg_def.png", "TEXT_MAIN_287", one(&C_DATA_MANAGER::getCrtDmg_DEF, "%.1f%%"),
         "TEXT_MAIN_291"},
    };
    return kRows[row];
}

C_Button* plain(const char* image) { return C_Button::create(image, "", "", eng::ui::TextureResType::PLIST); }

}  // namespace

PopupEquipment* PopupEquipment::create() { return eng::createWithInit<PopupEquipment>(); }

int PopupEquipment::hero() const { return sdm()->getCharacterType(); }

// Each step rests on the ones before: the managers first, then the frame that holds the stats
// layer, then both pages, and last the items that fill them. Both pages are built at once and only
// the item page is shown, which matches the switch's first image, equip_btn_1.png.
bool PopupEquipment::onInit() {
    setName("pop_equipment");
    C_ITEM_MGR::init();
    C_STONE_MGR::init();
    C_INVENTORY_MGR::init();
    buildFrame();
    setUiMiddle2();
    buildItemPage();
    setStoneLayer();
    setInventory(0);
    setEquipment();
    m_pItemPage->setVisible(true);
    m_pRunePage->setVisible(false);
    return true;
}

namespace {
// The frame's rows and columns, from its bottom-left corner: the title row's centre below the
// top, the top of the columns, their bottom, and the centres of the two columns.
constexpr float kTitleRow = 15, kColumnsTop = PopupEquipment::kFrameHeight - 28, kColumnsBottom = 28;
constexpr float kLeftColumn = 120.5f, kRightColumn = PopupEquipment::kFrameWidth - 122.5f;
}  // namespace

void PopupEquipment::buildFrame() {
    C_DATA_MANAGER* dm = sdm();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Scale9Sprite* frame = eng::Scale9Sprite::createWithSpriteFrameName("popup_bg.png");
    frame->setPreferredSize(eng::Size(kFrameWidth, kFrameHeight));
    m_pFrame = frame;
    m_pFrame->setPosition(win.width / 2, win.height / 2);
    m_pFrame->setName("equipment_frame");
    addChild(m_pFrame);
    const eng::Size f = m_pFrame->getContentSize();
    eng::Label* title = C_ITEM_PANEL::label(dm->getTextData("TEXT_POP_EPUIPMENT_1"), 3, kCaption);
    title->setPosition(f.width / 2, f.height - kTitleRow);
    title->setName("equipment_title");
    m_pFrame->addChild(title);
    m_pHelp = plain("popup_button_q.png");
    m_pHelp->setPosition(f.width - 42, f.height - kTitleRow);
    m_pHelp->setName("equipment_help");
    C_POPUP_PARTS::onRelease(m_pHelp, [] {
        if (Custom_Pop* help = openPopupOn(C_POPUP_MGR::POPUP_HELP, sdm()->getMainSceneLayer()))
            help->initList(static_cast<NAMEINFO::E_HELP_TYPE>(5));
    });
    m_pFrame->addChild(m_pHelp);
    m_pExit = plain("12_map_exit.png");
    m_pExit->setPosition(f.width - 18, f.height - kTitleRow);
    m_pExit->setName("equipment_exit");
    C_POPUP_PARTS::onRelease(m_pExit, [this] { hide(); });
    m_pFrame->addChild(m_pExit);

    // What differs between the two currency boxes. The last three fields say where the loop stores
    // what it makes; the diamond's icon goes to a local, so only the coin's sprite stays reachable
    // through a member.
    struct Box {
        const char* box;
        float x;
        const char* icon;
        float labelDx;
        eng::Sprite** iconOut;
        eng::Label** label;
        C_Button** plus;
    };
    eng::Sprite* diamondIcon = nullptr;
    const Box boxes[2] = {
        // The gold amount between its coin and its "+": 30 right of the box's centre it lay under the "+".
        {"popup_top_gold_bg.png", 52, "popup_top_gold.png", 2, &m_pGoldIcon, &m_pGoldLabel, &m_pGoldPlus},
        {"popup_top_diamond_bg.png", 142, "popup_top_diamond.png", 15, &diamondIcon, &m_pDiaLabel, &m_pDiaPlus}};
    // In the title row, left of the title.
    for (const Box& b : boxes) {
        eng::Sprite* box = eng::Sprite::createWithSpriteFrameName(b.box);
        box->setPosition(b.x, f.height - kTitleRow);
        m_pFrame->addChild(box);
        const eng::Size s = box->getContentSize();
        *b.iconOut = eng::Sprite::createWithSpriteFrameName(b.icon);
        (*b.iconOut)->setPosition(4, s.height / 2);
        box->addChild(*b.iconOut, INT_MAX);
        *b.label = C_ITEM_PANEL::label("", 2, kWhite);
        (*b.label)->disableEffect();
        (*b.label)->setPosition(b.labelDx + s.width / 2, s.height / 2);
        box->addChild(*b.label);
        *b.plus = plain("main_top_plus.png");
        (*b.plus)->setPosition(s.width - 4, s.height / 2);
        box->addChild(*b.plus);
    }
    // The older hub's view call only raises the stats-changed flag; the diamond "+" does nothing.
    C_POPUP_PARTS::onRelease(m_pGoldPlus, [] { sdm()->setStatChange(true); });
}

// Builds the stats board, the gauge below it and the page switch inside the gauge, all on one
// scaled layer. The values are those of the current hero at this moment. The layer hangs on the
// frame and not on a page, so all of it stays in view when the pages change.
void PopupEquipment::setUiMiddle2() {
    C_DATA_MANAGER* dm = sdm();
    const eng::Size f = m_pFrame->getContentSize();
    m_pStatsLayer = eng::Layer::create();
    m_pStatsLayer->setContentSize(f);
    m_pStatsLayer->setScale(kStatsScale);
    m_pStatsLayer->setName("stats_layer");
    m_pFrame->addChild(m_pStatsLayer);
    // The layer scales about its centre: a point of the frame, in the layer's own points.
    const eng::Vec2 centre(f.width / 2, f.height / 2);
    // Undoes the layer's scale in advance. With a scale of 0.5 and the centre at 100, a point
    // wanted at 120 becomes 100 + 20 / 0.5 = 140, which the layer then draws at 100 + 40 * 0.5 =
    // 120.
    const auto inLayer = [centre](float x, float y) { return centre + (eng::Vec2(x, y) - centre) * (1 / kStatsScale); };
    eng::Sprite* board = eng::Sprite::createWithSpriteFrameName("main_ab_bg.png");
    const eng::Size b = board->getContentSize();
    // The top of the left column.
    board->setPosition(inLayer(kLeftColumn, kColumnsTop - b.height * kStatsScale / 2));
    board->setName("stats_board");
    m_pStatsLayer->addChild(board);
    for (int row = 0; row < kStatRows; ++row) {
        const StatRow& r = statRow(row);
        eng::Sprite* strip = eng::Sprite::createWithSpriteFrameName(r.longStrip ? "main_ab_long.png" : "main_ab_short.png");
        strip->setPosition(b.width / 2 + r.dx, b.height / 2 + r.dy);
        board->addChild(strip);
        const eng::Size s = strip->getContentSize();
        C_Button* tag = plain("main_ab_state_bg.png");
        tag->setScale(0.8f);
        tag->setPosition(8, s.height / 2);
        eng::Label* name = C_ITEM_PANEL::label(dm->getTextData(r.nameKey), 2, kWhite);
        name->setPosition(tag->getContentSize().width / 2, tag->getContentSize().height / 2);
        tag->addChild(name);
        strip->addChild(tag);
        m_statTag[row] = tag;
        const std::string description = r.descriptionKey;
        // An icon and its name tag share one spot, and one of the two is visible at a time. A
        // touch on either swaps them and shows the row's description, so a second touch brings the
        // icon back. The visibility tests keep a hidden one from answering.
        if (r.icon) {
            C_Button* icon = plain(r.icon);
            icon->setScale(0.8f);
            icon->setPosition(8, s.height / 2);
            strip->addChild(icon);
            m_statIcon[row] = icon;
            tag->setVisible(false);
            // These react as the finger comes down.
            icon->addTouchEventListener([this, icon, tag, description](eng::Ref*, eng::ui::TouchEventType t) {
                if (t != eng::ui::TouchEventType::BEGAN || !icon->isVisible()) return;
                icon->setVisible(false);
                tag->setVisible(true);
                statToast(description);
            });
            tag->addTouchEventListener([this, icon, tag, description](eng::Ref*, eng::ui::TouchEventType t) {
                if (t != eng::ui::TouchEventType::BEGAN || !tag->isVisible()) return;
                tag->setVisible(false);
                icon->setVisible(true);
                statToast(description);
            });
        } else {
            tag->addTouchEventListener([this, description](eng::Ref*, eng::ui::TouchEventType t) {
                if (t == eng::ui::TouchEventType::BEGAN) statToast(description);
            });
        }
        eng::Label* value = C_ITEM_PANEL::label(r.value(*dm, hero()), 2, kWhite);
        // The power (row 0) and the attack range (row 4) are centred, shifted slightly to the
        // right. The others hang from their right end, so longer numbers grow to the left: on a
        // strip 56 wide the text ends at x = 28 + 20 = 48.
        if (row == 0) {
            value->setPosition(5 + s.width / 2, s.height / 2 - 1);
            value->setScaleX(powerScaleX(dm->getAttackPower(hero())));
        } else if (row == 4) {
            value->setPosition(8 + s.width / 2, s.height / 2 - 1);
        } else {
            value->setAnchorPoint(eng::Vec2(1, 0.5f));
            value->setPosition(20 + s.width / 2, s.height / 2 - 1);
        }
        strip->addChild(value);
        m_statValue[row] = value;
        // Waits until the value has its text, scale and place, because the tag is set beside it.
        if (!r.icon) C_SCREEN_PARTS::tagBesideValue(strip, tag, name, value);
    }

    eng::Sprite* gauge = eng::Sprite::createWithSpriteFrameName("main_gage_bg.png");
    const eng::Size g = gauge->getContentSize();
    // Under the board, above the worn board of the page.
    gauge->setScale(kGaugeScale);
    // Measured down from kColumnsTop: the board's drawn height, a gap of 4, then half the gauge's,
    // which is scaled twice, by the layer and by itself. For a board 100 and a gauge 40 high with
    // scales 0.5 and 0.8, the centre is 50 + 4 + 8 = 62 below the top.
    const float gaugeY = kColumnsTop - b.height * kStatsScale - 4 - g.height * kStatsScale * kGaugeScale / 2;
    gauge->setPosition(inLayer(kLeftColumn, gaugeY));
    gauge->setName("gauge");
    m_pStatsLayer->addChild(gauge);
    const bool fromLeft[2] = {true, false};
    const char* holders[2] = {"main_gage_hp_bg.png", "main_gage_mp_bg.png"};
    const char* bars[2] = {"main_gage_hp.png", "main_gage_mp.png"};
    for (int k = 0; k < 2; ++k) {
        eng::Sprite* holder = eng::Sprite::createWithSpriteFrameName(holders[k]);
        holder->setPosition(g.width / 2 + (k == 0 ? -70 : 70), g.height / 2);
        gauge->addChild(holder);
        const eng::Size h = holder->getContentSize();
        eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::createWithSpriteFrameName(bars[k]));
        bar->setType(eng::ProgressTimer::Type::BAR);
        // The midpoint is the end that stays put: 0 keeps the left end of the first bar, 1 the
        // right end of the second. The change rate (1, 0) makes the percentage act on the width
        // alone.
        bar->setMidpoint(eng::Vec2(fromLeft[k] ? 0 : 1, 0.5f));
        bar->setBarChangeRate(eng::Vec2(1, 0));
        bar->setPercentage(100);
        bar->setPosition(h.width / 2, h.height / 2);
        holder->addChild(bar);
        // The one amount is printed on both sides, for example 1200/1200, which agrees with the
        // bar's fixed 100 percent: the gauge shows the hero at full.
        const double amount = k == 0 ? dm->getHp(hero()) : dm->getMp(hero());
        eng::Label* l = C_ITEM_PANEL::label(eng::stringFormat("%.0f/%.0f", amount, amount), 2, kWhite);
        l->setAnchorPoint(eng::Vec2(k == 0 ? 0 : 1, 0.5f));
        l->setPosition(k == 0 ? 14 : h.width - 14, h.height / 2 - 1);
        holder->addChild(l);
    }
    m_pSwitch = plain("equip_btn_1.png");
    m_pSwitch->setPosition(g.width / 2, g.height / 2);
    m_pSwitch->setName("equipment_switch");
    const std::string items = dm->getTextData("TEXT_POP_EPUIPMENT_26");
    // size() counts bytes, not letters, so a text in multi-byte characters reaches the limit of 7
    // with fewer letters than a Latin one.
    eng::Label* left = C_ITEM_PANEL::label(items, 3, kWhite, items.size() >= 7 ? 0.2f : 0);
    left->setPosition(m_pSwitch->getContentSize().width / 2 - 15, m_pSwitch->getContentSize().height / 2 - 1);
    m_pSwitch->addChild(left);
    eng::Label* right = C_ITEM_PANEL::label(dm->getTextData("TEXT_POP_EPUIPMENT_27"), 3, kWhite);
    right->setPosition(m_pSwitch->getContentSize().width / 2 + 15, m_pSwitch->getContentSize().height / 2 - 1);
    m_pSwitch->addChild(right);
    C_POPUP_PARTS::onRelease(m_pSwitch, [this] { switchPages(); });
    gauge->addChild(m_pSwitch);
}

void PopupEquipment::statToast(const std::string& key) {
    // Over the lower half of the frame, where it stays inside the window.
    const eng::Size s = getContentSize();
    sdm()->setSimplePopup(this, eng::Vec2(s.width / 2, s.height / 2 - 80), 200, 40, sdm()->getTextData(key), 1.0f, 8, 0);
}

// Gives the places in the popup's points, not the frame's. m_pFrame's position is its centre, so
// taking away half the frame gives the bottom-left corner that the column constants start from.
C_RUNE_PAGE::Places PopupEquipment::pagePlaces() const {
    // The worn board at the foot of the left column, the tabs at the top of the right one, the
    // list panel under them down to the count.
    const eng::Vec2 origin = m_pFrame->getPosition() - eng::Vec2(kFrameWidth / 2, kFrameHeight / 2);
    constexpr float kWornBoardHeight = 80, kListHeight = 130, kTabHeight = 20;
    C_RUNE_PAGE::Places p;
    // From the frame's foot, the worn board is centred at 28 + 40 = 68, the list at 28 + 65 = 93
    // and the count at 28 - 10 = 18; the tabs hang from the top of the columns, centred 10 below
    // it.
    p.board = origin + eng::Vec2(kLeftColumn, kColumnsBottom + kWornBoardHeight / 2);
    p.tabs = origin + eng::Vec2(kRightColumn, kColumnsTop - kTabHeight / 2);
    p.list = origin + eng::Vec2(kRightColumn, kColumnsBottom + kListHeight / 2);
    p.count = origin + eng::Vec2(kRightColumn, kColumnsBottom - 10);
    return p;
}

void PopupEquipment::openTutorial(int type) {
    // A tutorial seen once does not come back at every paint of its page.
    if (sdm()->getIsTutorialPop(type)) return;
    // Stored before the popup opens, so the type is already in place while the tutorial is being
    // built.
    sdm()->setTutorialPopNow(type);
    openChild(C_POPUP_MGR::POPUP_TUTORIAL, sdm()->getMainSceneLayer(), this);
}

// The item page's visibility is the state: no flag is kept beside it, and the rune page is set to
// the opposite. The switch's image must change along with them. The tutorial is offered only on
// the way to the runes, and openTutorial drops it once seen.
void PopupEquipment::switchPages() {
    const bool toRunes = m_pItemPage->isVisible();
    m_pItemPage->setVisible(!toRunes);
    m_pRunePage->setVisible(toRunes);
    m_pSwitch->loadTextureNormal(toRunes ? "equip_btn_2.png" : "equip_btn_1.png", eng::ui::TextureResType::PLIST);
    C_SOUND_MGR::getInstance()->playEffect("sounds/equipment.mp3", false, 1.0f, nullptr);
    if (toRunes) openTutorial(30);
}

void PopupEquipment::hide() { C_POPUP_PARTS::hideInPlace(this); }

// Paints nothing itself; it only takes back the stats-changed flag, raised for instance by the
// gold "+", at the next draw.
void PopupEquipment::draw(eng::DrawContext&) {
    if (sdm()->getStatChange()) sdm()->setStatChange(false);
}

void PopupEquipment::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

// The child is closed first and its tag kept, so each action runs after the close. 21, 22 and 14
// act on the selected item, 15 on the group. A tag not listed counts as a plain close, after which
// only the flags the child left decide what is redrawn.
void PopupEquipment::popCallback_Ok(eng::Ref* popup) {
    const int tag = C_POPUP_OWNER::closeChild(popup);
    switch (tag) {
        case 21: equipSelected(); break;
        case 22: unequipSelected(); break;
        case 14: sellSelected(); break;
        case 15: sellItemGroup(); break;
        case 100:
            if (C_PLACE_OFFER::buyItemPlace(hero())) {
                setInventory(m_nTab);
                setRefreshText();
            }
            break;
        case 110:
            if (C_PLACE_OFFER::buyRunePlace()) {
                setInventoryStone(m_pRunePage->getTab());
                setRefreshText();
            }
            break;
        case 101:
        // 101 and 111 end here: without these cases they would reach default and its refresh.
        case 111: break;
        case 201:
        case 202:
        case 203: C_RUNE_PAGE::handleResult(m_pRunePage, tag, runeHooks()); break;
        default: refreshAfterChildClosed(); break;
    }
}

// Redraws only what the child's flags name. An item lock rebuilds the worn row and the grid; a
// rune lock or reset redraws the rune page and keeps its current tab. Each flag is cleared after
// use, or every later close would redraw again.
void PopupEquipment::refreshAfterChildClosed() {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getIsItemLock()) {
        setEquipment();
        setInventory(m_nTab);
        setTab(m_nTab);
        dm->setIsItemLock(false);
    }
    const bool runeLock = dm->getIsStoneLock(), runeReset = dm->getIsStoneReset();
    for (bool flag : {runeLock, runeReset}) {
        if (!flag) continue;
        setEquipmentStone();
        setInventoryStone(m_pRunePage->getTab());
        setTabStone(m_pRunePage->getTab());
    }
    if (runeLock) dm->setIsStoneLock(false);
    if (runeReset) {
        // Only a reset has the hero's stats calculated again; a rune lock just redraws.
        dm->setStateAll(hero());
        dm->setIsStoneReset(false);
    }
}
