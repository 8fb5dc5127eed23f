/*
 * Builds the kingdom screen once, then keeps it current from a one-second tick and from the draw
 * call. The store holds the lasting state (energy, charge time, kingdom count, chosen stage),
 * while the screen itself keeps only the countdown, the open tab and the widgets. A tapped stage
 * is stored and opens the entry popup, whose result returns through the same callback that serves
 * the energy offer and the tutorial; that callback either starts the battle, buys energy or closes
 * the child. Battles and clears reach the screen as flags in the store, which the tick acts on and
 * then resets. The frame and its views must exist before the tabs and maps are built, and the
 * labels before the first tick.
 */
#include "screens/maps/PopupKingdom.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/C_JSON_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/hub/MainScene.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_MESSAGE_BOX.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

using namespace C_STAGE_PARTS;

namespace {
constexpr int kStages = C_KINGDOM_MAPS::kStages;
const eng::Color3B kTitleColour(166, 161, 139);

eng::Sprite* topBox(eng::Node* on, const eng::Vec2& at, const char* name) {
    eng::Sprite* box = addSprite(on, "popup_top_diamond_bg.png", at);
    box->setName(name);
    return box;
}

eng::Sprite* boxIcon(eng::Sprite* box, const char* frame, float x, float scale) {
    eng::Sprite* icon = addSprite(box, frame, eng::Vec2(x, box->getContentSize().height / 2), INT_MAX);
    icon->setScale(scale);
    return icon;
}
}  // namespace

PopupKingdom* PopupKingdom::create() { return eng::createWithInit<PopupKingdom>(); }

// The ranges start one above the tab thresholds: count 240 still opens map 0 and 241 opens map 1.
// A value outside 241 to 440 falls through to map 0, so the result is a valid index for any input.
int PopupKingdom::firstMapFor(int n) {
    if (n >= 421 && n <= 440) return 4;
    if (n >= 401 && n <= 420) return 3;
    if (n >= 321 && n <= 400) return 2;
    if (n >= 241 && n <= 320) return 1;
    return 0;
}

bool PopupKingdom::onInit() {
    setName("PopupKingdom");
    C_DATA_MANAGER* dm = store();
    // Raised so that the first updateTime, run at the end of this build, also does the catch-up
    // recharge and then lowers the flag.
    dm->setIsBattle1(true);
    // Has to be set before checkChargeTime, which divides by it.
    m_nChargeInterval = kChargeInterval;
    m_nMapCount = kMaps;

    const eng::Size win = winSize();
    m_pBackground = addSprite(this, "popup_bg.png", eng::Vec2(win.width / 2, win.height / 2 + 24));
    m_pBackground->setName("background");
    const eng::Size bg = m_pBackground->getContentSize();
    addLabel(m_pBackground, text("TEXT_POP_KINGDOM_INFO_1"), 4, eng::Vec2(bg.width / 2, bg.height - 22), kTitleColour)
        ->setName("title");
    addButton(m_pBackground, "popup_button_q.png", eng::Vec2(bg.width - 42, bg.height - 26), "help_button",
              [] { C_SCREEN_PARTS::openHelp(store()->getMainSceneLayer(), 3); });
    addButton(m_pBackground, "12_map_exit.png", eng::Vec2(bg.width - 18, bg.height - 26), "exit_button", [this] { leave(); });

    eng::Sprite* counter = topBox(m_pBackground, eng::Vec2(bg.width / 2 - 86, bg.height - 45), "kingdom_box");
    boxIcon(counter, "map_stage_on.png", 6, 1);
    const eng::Size cs = counter->getContentSize();
    m_pCounter = addLabel(counter, "", 2, eng::Vec2(cs.width / 2, cs.height / 2));
    m_pCounter->setName("kingdom_label");

    // Touches only the store and m_nRemain, so it can run before the energy labels exist;
    // refreshEnergy and refreshCountdown below then show its result.
    checkChargeTime();

    eng::Sprite* energy = topBox(m_pBackground, eng::Vec2(bg.width / 2 - 18, bg.height - 45), "energy_box");
    boxIcon(energy, "energe.png", 4, 1.25f);
    const eng::Size es = energy->getContentSize();
    m_pEnergy = C_STAGE_PARTS::label("", 2, 0, 2);
    m_pEnergy->setName("energy_label");
    m_pEnergy->setPosition(es.width / 2, es.height / 2);
    energy->addChild(m_pEnergy);
    m_pCountdown = addLabel(energy, "", 1, eng::Vec2(es.width / 2, -3));
    m_pCountdown->setName("countdown_label");
    addButton(energy, "main_top_plus.png", eng::Vec2(es.width - 6, es.height / 2), "energy_plus", [this] { offerEnergy(); });

    eng::Sprite* dia = topBox(m_pBackground, eng::Vec2(bg.width / 2 + 53, bg.height - 45), "diamond_box");
    boxIcon(dia, "popup_top_diamond.png", 12, 0.75f);
    const eng::Size ds = dia->getContentSize();
    m_pDia = C_STAGE_PARTS::label("", 2, 0, 2);
    m_pDia->setName("diamond_label");
    m_pDia->setPosition(ds.width / 2 + 13, ds.height / 2);
    dia->addChild(m_pDia);
    addButton(dia, "main_top_plus.png", eng::Vec2(ds.width - 6, ds.height / 2), "diamond_plus", [] {});
    refreshEnergy();
    refreshCountdown();

    initList();
    initTab();
    setKingdomMap_01();
    setKingdomMap_02();
    setKingdomMap_03();
    setKingdomMap_04();
    setKingdomMap_05();
    // Called once by hand because the schedule first fires a second later. It writes to the energy
    // and countdown labels without null checks, so it must stay after their creation.
    updateTime(0);
    schedule(&PopupKingdom::updateTime, 1.0f);
    return true;
}

void PopupKingdom::initList() {
    m_pFrame = eng::Sprite::create("ui/popup/popup_kingdom.png");
    // An empty sprite stands in when the picture cannot be loaded, so the calls below have an
    // object to work on.
    if (!m_pFrame) m_pFrame = eng::Sprite::create();
    m_pFrame->setName("kingdom_frame");
    const eng::Size bg = m_pBackground->getContentSize();
    m_pFrame->setPosition(bg.width / 2, bg.height / 2 - 30);
    m_pBackground->addChild(m_pFrame);
    const eng::Size f = m_pFrame->getContentSize();
    for (int m = 0; m < kMaps; ++m) {
        eng::ui::ScrollView* v = eng::ui::ScrollView::create();
        v->setName(numbered("map_view_%d", m));
        v->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        // Leaves a margin of 4 at the left and right and 5 at the top and bottom, matching the
        // position (4, 5) set next.
        v->setContentSize(eng::Size(f.width - 8, f.height - 10));
        v->setPosition(eng::Vec2(4, 5));
        v->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), f.width, f.height));
        v->setScrollBarWidth(4);
        v->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
        v->setScrollBarColor(eng::Color3B::WHITE);
        m_pFrame->addChild(v);
        eng::log("%f, %f", v->getPositionX(), v->getPositionY());
        m_view[m] = v;
    }
}

// Ends in showTab rather than setTab, so a screen that opens on map 0 does not offer the tutorial
// while it is still being built.
void PopupKingdom::initTab() {
    const eng::Size bg = m_pBackground->getContentSize();
    m_nOpenMap = firstMapFor(store()->getKingdomStageNum());
    for (int i = 0; i < kMaps; ++i) {
        m_tab[i] = frameButton(i == m_nOpenMap ? "equip_tab_on.png" : "equip_tab_off.png");
        m_tab[i]->setName(numbered("tab_%d", i));
        m_tab[i]->setZoomScale(0);
        m_tab[i]->setPressedActionEnabled(false);
        const eng::Size t = m_tab[i]->getContentSize();
        m_tab[i]->setPosition(eng::Vec2(bg.width / 2 - 94 + t.width * i, bg.height - 71));
        // Tabs 0 to 4 take the captions numbered 7 to 11.
        addLabel(m_tab[i], text(numbered("TEXT_POP_KINGDOM_INFO_%d", i + 7)), 3, eng::Vec2(t.width / 2, t.height / 2 - 2))
            ->setName("caption");
        m_pBackground->addChild(m_tab[i]);
        onEnded(m_tab[i], [this, i] { tapTab(i); });
        m_tab[i]->setTouchEnabled(true);
    }
    showTab(m_nOpenMap);
}

// The threshold is checked only here, for taps; setTab itself opens any valid map. With a count of
// 239 a tap on tab 1 does nothing, with 240 it opens.
void PopupKingdom::tapTab(int m) {
    if (store()->getKingdomStageNum() < kTabOpensAt[m]) return;
    setTab(m);
}

void PopupKingdom::setTab(int map) {
    if (map < 0 || map >= kMaps) return;
    if (map == 0) setTutorial1();
    showTab(map);
}

// The views lie on top of each other in the frame, so exactly one may be visible. m_nOpenMap
// changes here and in initTab only.
void PopupKingdom::showTab(int map) {
    m_nOpenMap = map;
    for (int i = 0; i < kMaps; ++i) {
        if (m_tab[i]) m_tab[i]->loadTextureNormal(i == map ? "equip_tab_on.png" : "equip_tab_off.png",
                                                  eng::ui::TextureResType::PLIST);
        if (m_view[i]) m_view[i]->setVisible(i == map);
    }
}

void PopupKingdom::buildMap(int m) {
    m_maps.build(m, m_view[m], [this](int n) { enterStage(n); });
}

void PopupKingdom::enterStage(int n) {
    C_DATA_MANAGER* dm = store();
    // Stored before the popup opens, because the battle later plays whatever stage number the
    // store holds. The number stays stored when the entry is closed without a start.
    dm->setSelectKnigdomStageNum(n);
    Custom_Pop* entry = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_KINGDOM_ENTER);
    if (!entry) return;
    entry->showPopup(dm->getBgLayer());
    entry->setCallBackFunc2([this](eng::Ref* sender, int) { popCallback_Ok(sender); });
}

// Brings the energy up to date through rechargeEnergy and derives m_nRemain from what that
// reports. Without a connection a whole interval is assumed, and full energy leaves 0. With 1450
// seconds elapsed, 1450 % 600 is 250, so 350 remain; exactly 600 elapsed gives a whole 600 again.
void PopupKingdom::checkChargeTime() {
    const Recharge r = rechargeEnergy(m_nChargeInterval, true);
    if (!r.connected) {
        m_nRemain = m_nChargeInterval;
        return;
    }
    if (r.full) {
        m_nRemain = 0;
        return;
    }
    // A charge time after the server time counts as a fresh interval: the countdown never
    // shows more than one interval.
    m_nRemain = std::clamp(m_nChargeInterval - r.elapsed % m_nChargeInterval, 0, m_nChargeInterval);
}

// Takes one of three paths per tick: full energy shows a fixed text, a running countdown drops by
// one, and a countdown at 0 grants energy. The grant comes on the tick after the one that brought
// the countdown to 0.
void PopupKingdom::updateTime(float) {
    C_DATA_MANAGER* dm = store();
    if (dm->getIsPowerCharge()) {
        refreshEnergy();
        m_pCountdown->setString(text("TEXT_KINGDOM_STAGE_42"));
    } else if (m_nRemain >= 1) {
        --m_nRemain;
        refreshCountdown();
        refreshEnergy();
    } else {
        const double energy = dm->getPowerRoll();
        // The grant is cut at the cap: 95 gains 5, not 10, and energy already at 100 or more gains
        // nothing.
        if (energy < 100) dm->addPowerRoll(std::min(10.0, 100 - energy));
        // Moves the charge time to now, so that a later catch-up does not count the interval just
        // granted a second time.
        dm->setPowerChargeTime(static_cast<unsigned>(dm->getServerTime()));
        // The next 10 come a whole interval later, as the catch-up counts them.
        if (dm->getPowerRoll() < 100) {
            m_nRemain = m_nChargeInterval;
            refreshCountdown();
        } else {
            dm->setIsPowerCharge(true);
        }
        refreshEnergy();
        C_JSON_MGR::getInstance()->saveAndKeep();
    }
    // The flags are handled after the countdown, whichever path it took, and each is lowered once
    // handled so its work runs once per event.
    if (dm->getIsKingdomStageNumChange()) {
        updateKingdomStage();
        dm->setIsKingdomStageNumChange(false);
    }
    if (dm->getIsBattle1()) {
        checkChargeTime();
        dm->setIsBattle1(false);
    }
}

void PopupKingdom::updateKingdomStage() {
    const int m = m_maps.refresh();
    // A result of 0 or less leaves the open tab as it is.
    if (m >= 1) setTab(m);
}

// The text is rounded to whole energy, while the start and offer checks compare the stored
// fraction: 9.6 reads as 10/100 but is below the cost of 10.
void PopupKingdom::refreshEnergy() {
    char out[32];
    std::snprintf(out, sizeof out, "%.0f/100", store()->getPowerRoll());
    m_pEnergy->setString(out);
}

void PopupKingdom::refreshCountdown() {
    m_pCountdown->setString(C_STATIC_CLASS::init()->intToTimeFormat(std::max(0, m_nRemain)));
}

void PopupKingdom::offerEnergy() {
    C_DATA_MANAGER* dm = store();
    if (dm->getPowerRoll() >= kStartCost) {
        centreBox(this, text("TEXT_KINGDOM_STAGE_41"), 8, 1.0f);
        return;
    }
    auto* box = dynamic_cast<C_MESSAGE_BOX*>(C_POPUP_MGR::init()->createPopup(
        C_POPUP_MGR::POPUP_OK, nullptr, eng::Sprite::createWithSpriteFrameName("popup_small_b.png")));
    if (!box) return;
    const auto plist = eng::ui::TextureResType::PLIST;
    // The last argument is the tag that popCallback_Ok reads: 20 buys, and 11 matches neither of
    // its cases and so just closes the box.
    box->addButton("button_short_enhance.png", "", "", plist, {-30, -58}, text("TEXT_KINGDOM_STAGE_38"), 20);
    box->addButton("button_short_off.png", "", "", plist, {30, -58}, text("TEXT_KINGDOM_STAGE_31"), 11);
    box->setTitleString(text("TEXT_KINGDOM_STAGE_39"));
    box->setMessageString(text("TEXT_KINGDOM_STAGE_40"));
    box->setMessageString1(text("TEXT_KINGDOM_STAGE_41"));
    const C_FONT_SIX sizes = dm->getFontSize();
    box->setFontSize_Title(static_cast<int>(sizes[4]));
    box->setFontSize_Msg(static_cast<int>(sizes[3]));
    box->setFontSize_Msg1(static_cast<int>(sizes[2]));
    box->setColor_Title(kTitleColour);
    box->setColor_Msg(kTitleColour);
    box->setColor_Msg1(eng::Color3B(255, 187, 44));
    box->showPopup(this);
    box->setCallBackFunc2([this](eng::Ref* sender, int) { popCallback_Ok(sender); });
}

// A sender that is not a popup counts as tag 0 and is ignored. The tag is read up front, since the
// child must not be used after deletePopup.
void PopupKingdom::popCallback_Ok(eng::Ref* sender) {
    auto* child = dynamic_cast<Custom_Pop*>(sender);
    const int tag = child ? child->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    C_DATA_MANAGER* dm = store();
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    if (tag == 20) {
        // Read before buyEnergy, so the answer does not depend on what the purchase leaves of the
        // diamonds.
        const bool affordable = dm->getDia() >= 300;
        buyEnergy(this);
        if (affordable) m_nRemain = 0;
        if (child) popups->deletePopup(child);
        return;
    }
    if (tag != 10) {
        if (child) popups->deletePopup(child);
        return;
    }
    // Both refusals return before anything is spent and leave the entry popup open.
    if (!dm->isBattleOk()) {
        refusalBox(dm->getMainSceneLayer(), text("TEXT_MAIN_41"));
        return;
    }
    if (dm->getPowerRoll() < kStartCost) {
        refusalBox(dm->getMainSceneLayer(), text("TEXT_KINGDOM_STAGE_36"));
        return;
    }
    if (child) popups->deletePopup(child);
    dm->minPowerRoll(kStartCost);
    // Leaving full energy starts the charge clock now, and checkChargeTime sets the countdown from
    // it. If energy was already recharging, its clock and countdown run on unchanged.
    if (dm->getIsPowerCharge()) {
        dm->restartPowerChargeClock();
        checkChargeTime();
    }
    leave();
    // The kingdom battle plays the kingdom stage just stored; the story battle would play the
    // story stage chosen elsewhere.
    pushKingdomBattle();
    if (dm->getQuest_Daily_Value(7) <= 2) dm->setQuest_Daily_Value(7, 1);
}

void PopupKingdom::leave() {
    C_POPUP_PARTS::hideInPlace(this);
    MainScene::viewPopupDefault();
}

void PopupKingdom::setTutorial1() {
    openTutorialOnce(7, this, [this](eng::Ref* sender) { popCallback_Ok(sender); });
}

// Reads both amounts from the store at every draw, so code that changes them need not notify this
// screen. This is also what first fills the two labels, which are created empty.
void PopupKingdom::draw(eng::DrawContext&) {
    if (m_pDia) m_pDia->setString(formatAmount(store()->getDia()));
    if (m_pCounter) {
        char out[32];
        std::snprintf(out, sizeof out, "%d/%d", store()->getKingdomStageNum(), kStages);
        m_pCounter->setString(out);
    }
}

void PopupKingdom::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
