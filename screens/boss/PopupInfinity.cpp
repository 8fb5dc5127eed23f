/*
 * Lays out the endless stage's setup panel and handles its presses. onInit builds the rows from
 * top to bottom on one stretched frame, reading the figures and settings from the data manager,
 * which holds the lasting state; the popup itself keeps only pointers to the widgets it must
 * redraw. The small handlers write a change to the data manager first and then refresh their own
 * widget from it. Child popups answer through popCallback_Ok, which closes them and passes on just
 * a confirmed reset, while the start button reports its own tag straight to the opener.
 */
#include "screens/boss/PopupInfinity.h"

#include <algorithm>
#include <climits>

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kTitle(166, 161, 139);
const eng::Color3B kFigure(206, 201, 179);
// Seconds one potion adds, whether it starts a boost or extends a running one.
constexpr int kBoostSeconds = 3600;
constexpr auto kFrame = eng::ui::TextureResType::PLIST;

// The setup's rows, top to bottom: title, the map box with the figures on it, the switches, the
// buttons, the difficulty and the potions. They need more height than the small frame picture
// has, so the frame is stretched to hold them all inside the window; each row's height from the
// frame's top keeps the order and the spacing within a row.
const eng::Size kPanel(240, 258);
// The ...Down values are distances from the frame's top; onInit's `down` turns them into heights
// from its foot, so the title's 15 becomes 258 - 15 = 243.
constexpr float kTitleDown = 15, kCornerDown = 18;
// The map box is 76 high, so centred at 70 it covers 32 to 108 and leaves the switches at 119
// clear of it.
constexpr float kMapBoxDown = 70, kOptionsDown = 119, kButtonsDown = 144, kDifficultyDown = 170;
constexpr float kPotionDown = 208, kCountDown = 222, kUseDown = 240;
// The figures and the upgrade button stand relative to the map box's centre. The six lines are
// centred on the box, each drawn no taller than its step less a point so no two lines touch.
constexpr float kFigureStep = 12, kFirstFigureUp = kFigureStep * 2.5f, kFigureGap = 1;
// From the map box's centre at (120, 188) this puts the upgrade button at (210, 161), in the box's
// lower right.
const eng::Vec2 kUpgradesOffset(90, -27);
// The map's name in the box's lower left, clear of the centred figures.
constexpr float kMapNameInset = 6, kMapNameUp = 11, kMapNameWidth = 80;
// A switch: its box 10 left of its label, the label at most this wide, the pencil 10 past it.
constexpr float kCheckToLabel = 10, kLabelWidth = 44, kEditGap = 10, kEditScale = 0.75f;
// The difficulty row's arrows: 22 from the name's centre, or further out as a long name needs
// (all in the row's own units, before its 1.25 scale).
constexpr float kRowScale = 1.25f, kArrowScale = 0.7f, kArrowFromCentre = 22, kArrowGap = 2, kNameWidth = 120;
// Both potion pictures drawn in the same square.
constexpr float kPotionSide = 32;

const char* checkFrame(bool on) { return on ? "00_checkbox02.png" : "00_checkbox01.png"; }

std::string format(const std::string& key, C_TEXT_FORMAT::Arg value) {
    return C_TEXT_FORMAT::format(C_DATA_MANAGER::init()->getTextData(key), {value});
}
}  // namespace

PopupInfinity* PopupInfinity::create() { return eng::createWithInit<PopupInfinity>(); }

// From level 75 each 25 levels open one more difficulty, by whole-number division: 75 to 99 give
// 1, 130 gives 1 + 55 / 25 = 3, and 199 gives 5.
int PopupInfinity::highestDifficulty(int level) {
    if (level < 75 || level >= 200) return -1;
    return 1 + (level - 75) / 25;
}

bool PopupInfinity::onInit() {
    setName("PopupInfinity");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    m_pBg = addStretched(this, "popup_small_b.png", kPanel, {win.width / 2, win.height / 2});
    // With no frame there is nothing to hang the rows on; the widget pointers stay null, which
    // draw and showDifficulty test for.
    if (!m_pBg) return true;
    m_pBg->setName("frame");
    const float pw = kPanel.width, ph = kPanel.height;
    const auto down = [ph](float fromTop) { return ph - fromTop; };
    if (eng::Sprite* back = addSprite(m_pBg, "main_start_btn.png", {pw / 2, ph / 2}, INT_MIN)) {
        back->setScale(2.0f);
        back->setOpacity(50);
    }
    addLabel(m_pBg, text("TEXT_INFINITY_STAGE_35"), 3, {pw / 2, down(kTitleDown)}, kTitle);
    if (C_Button* help = addButton(m_pBg, "popup_button_q.png", {pw - 48, down(kCornerDown)}, [this] { openHelp(this, 1); }))
        help->setName("help");
    if (C_Button* exit = addButton(m_pBg, "12_map_exit.png", {pw - 24, down(kCornerDown)}, [this] { C_POPUP_MGR::init()->deletePopup(this); }))
        exit->setName("exit");

    // The current map's picture in its black box.
    const int map = dm->getInfinityMapType();
    const eng::Vec2 boxCentre(pw / 2, down(kMapBoxDown));
    if (eng::Sprite* box = eng::Sprite::create("images/black-100x100.png")) {
        // Sets the box's size to 224 by 76; the picture's position and the spacing of the rows
        // around it rely on these numbers.
        box->setTextureRect(eng::Rect(0, 0, 224, 76));
        box->setName("map_box");
        box->setPosition(boxCentre);
        m_pBg->addChild(box);
        // The map type picks the table row and column 4 holds the picture's file. Without a file
        // or a loadable picture the box stays black and still gets its name.
        const char* file = dm->getXmlGameData("mon_infinity_spine_list", map, 4);
        if (eng::Sprite* picture = file ? eng::Sprite::create(file) : nullptr) {
            picture->setName("map_picture");
            picture->setScale(0.45f);
            picture->setOpacity(150);
            // Half of 224 by 76, the centre of the box.
            picture->setPosition(112, 38);
            box->addChild(picture);
        }
        // On the box rather than the shrunken picture, so the name reads at its font's size.
        eng::Label* name = addLabel(box, text(eng::stringFormat("TEXT_INFINITY_STAGE_%d", map)), 3,
                                    {kMapNameInset, kMapNameUp}, {255, 188, 62});
        name->setName("map_name");
        name->setAnchorPoint({0, 0.5f});
        fitWidth(name, kMapNameWidth, name->getScaleX());
    }

    struct Figure {
        const char* key;
        C_TEXT_FORMAT::Arg value;
        eng::Color3B colour;
    };
    // The order matters: draw rewrites entry 3, the soul stones, by its index.
    const Figure figures[6] = {{"TEXT_INFINITY_STAGE_37", dm->getStageInfinityNum(), eng::Color3B::WHITE},
                               {"TEXT_INFINITY_STAGE_38", dm->getInfinityMax(), kFigure},
                               {"TEXT_INFINITY_STAGE_39", dm->getCumulativeInfinityValue(), kFigure},
                               {"TEXT_INFINITY_STAGE_40", dm->getSoulStoneValueFromReset(), {88, 186, 255}},
                               {"TEXT_INFINITY_STAGE_41", dm->getCumulativeSoulStone(), kFigure},
                               {"TEXT_INFINITY_STAGE_42", dm->getCumulativeResetCount(), kFigure}};
    for (size_t k = 0; k < 6; ++k) {
        // The offsets from the box's centre run 30, 18, 6, -6, -18, -30, so with the centre at 188
        // the lines stand from 218 down to 158.
        const float y = boxCentre.y + kFirstFigureUp - kFigureStep * static_cast<float>(k);
        m_figure[k] = addLabel(m_pBg, format(figures[k].key, figures[k].value), 2, {pw / 2, y}, figures[k].colour);
        m_figure[k]->setName(eng::stringFormat("figure_%zu", k));
        // The content size ignores the scale, so the drawn height needs both. The limit is 12 - 1
        // = 11: a line drawn 16 tall is scaled by 11 / 16 on both axes, which keeps the letters'
        // proportions.
        const float tall = m_figure[k]->getContentSize().height * m_figure[k]->getScaleY();
        if (tall > kFigureStep - kFigureGap) {
            const float shrink = (kFigureStep - kFigureGap) / tall;
            m_figure[k]->setScaleX(m_figure[k]->getScaleX() * shrink);
            m_figure[k]->setScaleY(m_figure[k]->getScaleY() * shrink);
        }
    }

    if (eng::Sprite* row = addSprite(m_pBg, "popup_top_diamond_bg.png", {pw / 2, down(kDifficultyDown)})) {
        row->setName("difficulty");
        // The row's children are placed in its own units and grow with it, so an arrow 22 from the
        // centre appears 27.5 away on the frame.
        row->setScale(kRowScale);
        const eng::Size r = row->getContentSize();
        // The caption's text is the reset-count format the boss lists fill: filled here too, so
        // no bare "%d" shows. It hangs from the row's foot, so it stays clear of the name.
        eng::Label* caption =
            addLabel(row, format("TEXT_INFINITY_STAGE_94", dm->getCumulativeResetCount()), 1, {r.width / 2, 0});
        caption->setName("difficulty_caption");
        caption->setAnchorPoint({0.5f, 1});
        // Created empty, as showDifficulty writes the text and fits its width.
        m_pDifficulty = addLabel(row, "", 2, {r.width / 2, r.height / 2});
        m_pDifficulty->setName("name");
        m_pUp = addButton(row, "skip.png", {r.width / 2 + kArrowFromCentre, r.height / 2}, [this] { difficultyUp(); });
        if (m_pUp) {
            m_pUp->setName("up");
            m_pUp->setScale(kArrowScale);
        }
        m_pDown = addButton(row, "skip_reverse.png", {r.width / 2 - kArrowFromCentre, r.height / 2}, [this] { difficultyDown(); });
        if (m_pDown) {
            m_pDown->setName("down");
            m_pDown->setScale(kArrowScale);
        }
        // Comes after both arrows exist, because it moves them as well as writing the name.
        showDifficulty();
    }

    // The three switches share the frame's width evenly, whatever their labels' lengths.
    const char* optionKeys[3] = {"TEXT_INFINITY_STAGE_46", "TEXT_INFINITY_STAGE_89", "TEXT_INFINITY_STAGE_55"};
    std::array<eng::Label*, 3> labels{};
    std::array<float, 3> widths{};
    float used = 0;
    // The first pass builds and measures each label with its pencil; positions have to wait for
    // the second pass, since the gap depends on the total width.
    for (size_t k = 0; k < 3; ++k) {
        eng::Label* l = labels[k] = addLabel(m_pBg, text(optionKeys[k]), 2, {0, down(kOptionsDown)}, kTitle);
        l->setName(eng::stringFormat("option_%zu", k));
        // With the anchor on the left edge, the second pass can place the label by where its text
        // begins.
        l->setAnchorPoint({0, 0.5f});
        l->setAlignment(eng::TextHAlignment::LEFT);
        fitWidth(l, kLabelWidth, l->getScaleX());
        const eng::Size ls = l->getContentSize();
        const int i = static_cast<int>(k);
        // The pencil is the label's child, so it moves and shrinks with it, and its position is in
        // the label's unscaled units.
        if (C_Button* edit = addButton(l, "popup_edit.png", {ls.width + kEditGap, ls.height / 2}, [this, i] { openOptionSettings(i); })) {
            edit->setName("settings");
            edit->setScale(kEditScale);
            // Width from the checkbox's centre to the pencil's right edge. A label 40 wide at
            // scale 1 with a pencil 16 wide takes 10 + 40 + 10 + 16 * 0.75 / 2 = 66.
            widths[k] = kCheckToLabel + l->getScaleX() * (ls.width + kEditGap + edit->getContentSize().width * kEditScale / 2);
        }
        used += widths[k];
    }
    // Four equal gaps: one at each side and two between the switches. Three widths of 66 leave 42
    // of the 240, so the gap is 10.5 and the checkboxes stand at 10.5, 87 and 163.5. The lower
    // bound of 0 keeps the switches from being pulled over one another.
    const float gap = std::max(0.0f, (pw - used) / 4);
    float x = gap;
    for (size_t k = 0; k < 3; ++k) {
        const int i = static_cast<int>(k);
        labels[k]->setPositionX(x + kCheckToLabel);
        // Hung on the frame instead of the label, so the label's fitted scale leaves the
        // checkbox's size alone. The index is captured by value because the handler runs long
        // after the loop.
        m_check[k] = addButton(m_pBg, checkFrame(optionOn(i)), {x, down(kOptionsDown)}, [this, i] { flipOption(i); });
        if (m_check[k]) {
            m_check[k]->setName(eng::stringFormat("check_%zu", k));
            m_check[k]->setScale(0.85f);
        }
        x += widths[k] + gap;
    }

    const float buttons = down(kButtonsDown);
    if (C_Button* reset = addButton(m_pBg, "button_short_on_blue.png", {pw / 2 - 60, buttons}, [this] { askReset(); })) {
        reset->setName("reset");
        addCaption(reset, text("TEXT_INFINITY_STAGE_43"), 3);
    }
    if (C_Button* upgrades = addButton(m_pBg, "06_inventory_popup_square_01.png", boxCentre + kUpgradesOffset, [this] { openUpgrades(); })) {
        upgrades->setName("upgrades");
        upgrades->setScale(0.8f);
        addCaption(upgrades, text("TEXT_INFINITY_STAGE_56"), 3)->setScaleX(0.9f);
    }
    if (C_Button* start = C_Button::create("button_short_enhance.png", "", "", kFrame)) {
        start->setName("start");
        // The opener tells the start from a reset by this tag, which onBtnClickCallbackFnc reads
        // from the sender.
        start->setTag(kStartTag);
        start->setPosition({pw / 2, buttons});
        // Passes on the sender and the touch phase, both of which the report needs; the other
        // buttons' handlers take neither.
        start->addTouchEventListener([this](eng::Ref* s, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(s, t); });
        m_pBg->addChild(start);
        addCaption(start, text("TEXT_INFINITY_STAGE_44"), 3);
    }
    // Like the exit in the corner, this deletes the popup without reporting a tag.
    if (C_Button* close = addButton(m_pBg, "button_short_off.png", {pw / 2 + 60, buttons}, [this] { C_POPUP_MGR::init()->deletePopup(this); })) {
        close->setName("close");
        addCaption(close, text("TEXT_INFINITY_STAGE_33"), 3);
    }

    const char* icons[2] = {"vip_potion_01.png", "exp_potion_01.png"};
    // Index 0 is the VIP potion and 1 the experience potion; usePotion and getPotionCount count on
    // the same order.
    for (size_t k = 0; k < 2; ++k) {
        const bool vip = k == 0;
        const float px = pw / 2 + (vip ? -37 : 37);
        m_potionIcon[k] = addSprite(m_pBg, icons[k], {px, down(kPotionDown)});
        if (m_potionIcon[k]) {
            m_potionIcon[k]->setName(vip ? "vip_potion" : "exp_potion");
            const eng::Size is = m_potionIcon[k]->getContentSize();
            // Scaled by the longer side to keep the proportions: a 64 by 48 picture gets 0.5 and
            // is drawn 32 by 24. The test also keeps an empty picture from dividing by zero.
            if (is.width > 0 && is.height > 0) m_potionIcon[k]->setScale(kPotionSide / std::max(is.width, is.height));
        }
        m_count[k] = addLabel(m_pBg, eng::stringFormat("x %d", vip ? dm->getVipPotionValue() : dm->getExpPotionValue()), 3,
                              {px, down(kCountDown)});
        m_count[k]->setName(vip ? "vip_count" : "exp_count");
        if (C_Button* use = addButton(m_pBg, "button_short_enhance.png", {px, down(kUseDown)}, [this, vip] { usePotion(vip); })) {
            use->setName(vip ? "use_vip" : "use_exp");
            addCaption(use, text("TEXT_INFINITY_STAGE_92"), 3);
        }
    }
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBg));
    const int c = dm->getCharacterType();
    // A bag at or over this character's limit brings up a notice; the setup stays usable.
    if (static_cast<int>(C_ITEM_MGR::init()->getItemArrary().size()) >= dm->getInventoryMax(c))
        toast("TEXT_INFINITY_STAGE_54", 1.5f, 9);
    return true;
}

void PopupInfinity::draw(eng::DrawContext&) {
    // The line keeps the scale it was given in onInit, since only its text is replaced here.
    if (m_figure[3]) m_figure[3]->setString(format("TEXT_INFINITY_STAGE_40", C_DATA_MANAGER::init()->getSoulStoneValueFromReset()));
}

void PopupInfinity::toast(const char* key, float seconds, float fontSize) {
    const eng::Size s = getContentSize();
    C_DATA_MANAGER::init()->setSimplePopup(this, {s.width / 2, s.height / 2}, 200, 40, text(key), seconds, fontSize, 0);
}

// Writes the stored difficulty's name, fits it and spaces the arrows around it. Called once from
// onInit and again after each change.
void PopupInfinity::showDifficulty() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!m_pDifficulty) return;
    // Difficulty 0 reads TEXT_INFINITY_STAGE_95, difficulty 3 reads 98; the reset count fills the
    // text's placeholder.
    m_pDifficulty->setString(
        format(eng::stringFormat("TEXT_INFINITY_STAGE_%d", 95 + dm->getInfinityDifficulty()), dm->getCumulativeResetCount()));
    // A long name pushes the arrows out rather than running under them.
    const float fullScale = dm->getFontScaleX()[2];
    fitWidth(m_pDifficulty, kNameWidth, fullScale);
    const float half = m_pDifficulty->getContentSize().width * m_pDifficulty->getScaleX() / 2;
    const float centre = m_pDifficulty->getPositionX();
    for (C_Button* arrow : {m_pUp, m_pDown}) {
        if (!arrow) continue;
        // An arrow 20 wide is drawn 14 wide. Beside a name drawn 60 wide it stands at 30 + 2 + 7 =
        // 39; beside one drawn 20 wide the sum is 19, so the usual 22 holds.
        const float reach = std::max(kArrowFromCentre, half + kArrowGap + arrow->getContentSize().width * kArrowScale / 2);
        arrow->setPositionX(centre + (arrow == m_pUp ? reach : -reach));
    }
}

void PopupInfinity::difficultyUp() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The limit is worked out at each press from the current character's level. At level 130 it is
    // 3, so a press at difficulty 3 changes nothing.
    const int top = highestDifficulty(dm->getLevel(dm->getCharacterType()));
    if (top < 0 || dm->getInfinityDifficulty() >= top) return;
    dm->setInfinityDifficulty(dm->getInfinityDifficulty() + 1);
    showDifficulty();
}

void PopupInfinity::difficultyDown() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // 0 is the floor. Going down needs no level, unlike going up.
    if (dm->getInfinityDifficulty() <= 0) return;
    dm->setInfinityDifficulty(dm->getInfinityDifficulty() - 1);
    showDifficulty();
}

// The one place that maps a switch's index to its setting; the picture and the flip both read
// through it. An unknown index counts as off.
bool PopupInfinity::optionOn(int k) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    switch (k) {
        case 0: return dm->getIsItemAutoSell();
        case 1: return dm->getIsAutoReset();
        case 2: return dm->getIsAutoRestart();
        default: return false;
    }
}

void PopupInfinity::showCheck(int k) {
    // Rereads the stored setting, so the new value must be saved before this is called.
    // getCheckBox gives null for an index out of range.
    if (C_Button* b = getCheckBox(k)) b->loadTextureNormal(checkFrame(optionOn(k)), kFrame);
}

void PopupInfinity::flipOption(int k) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool on = !optionOn(k);
    switch (k) {
        case 0: dm->setIsItemAutoSell(on, true); break;
        case 1: dm->setIsAutoReset(on, true); break;
        case 2: dm->setIsAutoRestart(on, true); break;
        // An unknown index leaves without touching a setting or a picture.
        default: return;
    }
    showCheck(k);
}

void PopupInfinity::openOptionSettings(int k) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    int value = 0;
    switch (k) {
        case 0: value = C_POPUP_MGR::POPUP_ITEM_AUTO_SELL; break;
        case 1:
            // Measured by the best stage reached, where askReset looks at the current one. At a
            // best of 29 only the notice appears; at 30 the settings open.
            if (dm->getInfinityMax() < kResetFrom) return toast("TEXT_INFINITY_STAGE_93", 1.2f, 8);
            value = C_POPUP_MGR::POPUP_AUTO_RESET;
            break;
        case 2: value = C_POPUP_MGR::POPUP_AUTO_RESTART; break;
        default: return;
    }
    if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(value)) p->showPopup(this);
}

void PopupInfinity::askReset() {
    // The current stage counts here: a hero at stage 12 is refused even with a best of 80.
    if (C_DATA_MANAGER::init()->getStageInfinityNum() < kResetFrom) return toast("TEXT_INFINITY_STAGE_51", 1.2f, 8);
    if (Custom_Pop* box = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_RESET)) {
        box->showPopup(this);
        // The answer goes to popCallback_Ok, which closes the box and tells the opener if the
        // reset was confirmed.
        box->setCallBackFunc([this](eng::Ref* child) { popCallback_Ok(child); });
    }
}

void PopupInfinity::openUpgrades() {
    if (Custom_Pop* list = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_INFINITY_UPGRADE)) {
        list->showPopup(this);
        // Shares the reset's handler, where a tag other than 200 simply closes the list.
        list->setCallBackFunc([this](eng::Ref* child) { popCallback_Ok(child); });
    }
}

// Spends one potion and starts or extends its hour. Both refusals come before the first change, so
// a refused press costs nothing.
void PopupInfinity::usePotion(bool vip) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size w = winSize();
    const eng::Vec2 centre(w.width / 2, w.height / 2);
    if ((vip ? dm->getVipPotionValue() : dm->getExpPotionValue()) < 1)
        return dm->setSimplePopup(this, centre, 200, 40, text(vip ? "TEXT_MAIN_86" : "TEXT_MAIN_309"), 2.0f, 9, 0);
    // A new boost's end is counted from the server's time, so a potion is used only while
    // connected.
    if (!dm->getIsServerConnect())
        return dm->setSimplePopup(this, centre, 200, 40, text(vip ? "TEXT_MAIN_87" : "TEXT_MAIN_303"), 2.0f, 9, 0);
    vip ? dm->minVipPotionValue(1) : dm->minExpPotionValue(1);
    vip ? dm->setIsVipPurchase(true) : dm->setIsExpPurchase(true);
    dm->setStatChange(true);
    const size_t k = vip ? 0 : 1;
    // Reads the count back after the spending, so the label shows what is left.
    m_count[k]->setString(eng::stringFormat("x %d", vip ? dm->getVipPotionValue() : dm->getExpPotionValue()));
    eng::Node* main = dm->getMainSceneLayer();
    // Read before the branch below sets the flag; the choice of message further down still needs
    // to know whether the boost was already on.
    const bool running = vip ? dm->getIsVip() : dm->getIsExp();
    if (running) {
        // Extends from the stored end so the time left is kept: an end of 10000 becomes 13600,
        // whatever the time is now.
        vip ? dm->setVipTime(dm->getVipTime() + kBoostSeconds) : dm->setExpTime(dm->getExpTime() + kBoostSeconds);
    } else {
        vip ? dm->setIsVip(true) : dm->setIsExp(true);
        // A fresh boost counts from now: at server time 9000 it ends at 12600.
        const int end = dm->getServerTime() + kBoostSeconds;
        vip ? dm->setVipTime(end) : dm->setExpTime(end);
        // Called after the flag and the end time are stored, and only for a fresh boost; an
        // extension just moves the end.
        if (C_HUB_SCENE* hub = dm->getHub()) vip ? hub->setVipTimeCheck() : hub->setExpTimeCheck();
    }
    const char* said = running ? (vip ? "TEXT_MAIN_95" : "TEXT_MAIN_307") : (vip ? "TEXT_MAIN_96" : "TEXT_MAIN_308");
    // Goes to the main scene's layer, where the refusals above go to this popup.
    dm->setSimplePopup(main, centre, 200, 40, text(said), 3.5f, 9, 0);
    // The potion is already spent and the message shown by now; battery saving or a missing
    // picture skips just the particle burst.
    if (dm->getIsBatterySaving() || !m_potionIcon[k]) return;
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("images/effects/particle/particle_white.plist")) {
        burst->setScale(0.25f);
        // The burst removes itself when it ends, so repeated use does not pile up finished ones on
        // the picture.
        burst->setAutoRemoveOnFinish(true);
        const eng::Size s = m_potionIcon[k]->getContentSize();
        burst->setPosition(s.width / 2, s.height / 2);
        m_potionIcon[k]->addChild(burst, INT_MAX);
    }
}

void PopupInfinity::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // A press sends several touch phases; letting through only the end makes one report of it.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupInfinity::popCallback_Ok(eng::Ref* child) {
    auto* box = dynamic_cast<Custom_Pop*>(child);
    // The tag has to be read before the child is deleted. A child that is not a popup gives 0,
    // which matches no answer and ends below.
    const int tag = box ? box->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (box) C_POPUP_MGR::init()->deletePopup(box);
    if (tag != kResetTag) return;
    // The opener reads the answer from this popup, not from the deleted box, so the tag is copied
    // here before the callback runs.
    setTagNum(kResetTag);
    onCallBackFunc();
}
