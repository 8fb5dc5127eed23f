// The character screen's stats tab: free points spent one at a time (holding a button repeats),
// held pending until the page's confirm saves them, a paid reset, and the panel of 27 secondary
// stats that flashes the rows each step moves.
#include <climits>

#include "core/C_JSON_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/PopupCharacter.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/C_TOAST_PARTS.h"
#include "ui/PopupOk.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
const auto kFrame = eng::ui::TextureResType::PLIST;
const eng::Color4B kStatColour(255, 230, 200, 255);
// The position in this list is the stat index used throughout: the icons, rowsOfStat, the row
// widgets and the calls into the data manager take the same 0 to 5. Reordering one list means
// reordering the others with it.
const char* const kStatNames[PopupCharacter::kStats] = {"STR", "CON", "DEX", "INT", "WIZ", "LUC"};
const char* const kStatIcons[PopupCharacter::kStats] = {"04_character_stat_str.png", "04_character_stat_con.png",
                                                        "04_character_stat_dex.png", "04_character_stat_int.png",
                                                        "04_character_stat_wiz.png", "04_character_stat_luc.png"};
// The right column from the top, in points from the tab's centre: six stat rows, the free points
// under them, then the reset and confirm buttons, each whole inside the tab.
const eng::Size kRowSize(118, 20);
// Rows are 20 high and step by 21, which leaves a one point gap. Row 5 is centred at 79 - 21 * 5 =
// -26 and ends at -36, so the points line at -44 sits below it and the buttons at -70 below that.
// A taller row or wider step pushes the last row into the points line.
constexpr float kFirstRowY = 79, kRowStep = 21, kPointsY = -44, kButtonsY = -70, kButtonScale = 0.9f;
// The reset button's caption and price lines, above and below its middle, and the room between
// the price's diamond and its amount.
constexpr float kResetLineDy = 7, kPriceGap = 1;
// A held button steps again after half a second, then every tenth.
constexpr float kRepeatDelay = 0.5f, kRepeatInterval = 0.1f;

eng::Size win() { return eng::Director::getInstance()->getWinSize(); }

// The anchor decides which way the text grows: {0, 0.5f} pins its left edge at the position, {1,
// 0.5f} its right edge. The label is already a child of the parent on return, so callers keep the
// pointer just to change the text or name later.
eng::Label* label(eng::Node* parent, const std::string& text, const eng::Vec2& at, const eng::Vec2& anchor,
                  const eng::Color4B& colour, bool outline) {
    eng::Label* l = C_TOAST_PARTS::makeLabel(text, 2, 0, 2);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    l->setTextColor(colour);
    if (outline) l->enableOutline(eng::Color4B::BLACK, 1);
    parent->addChild(l);
    return l;
}

// If the manager hands out no slot the message is dropped without a sign, so nothing that must
// happen should hang on it.
void toast(const std::string& key, float stay) {
    C_DATA_MANAGER* dm = sdm();
    if (C_SimplePop_Slot* t = C_SIMPLEPOP_MGR::init()->createSlot())
        t->setSlot(dm->getMainSceneLayer(), "", dm->getTextData(key), 0, stay, 0, 0);
}

// Pads to two digits: 5 shows as 05, while 120 keeps its three.
std::string pointsText(int points) { return eng::stringFormat("STAT POINT : %02d", points); }

std::string powerText(int hero) {
    C_DATA_MANAGER* dm = sdm();
    return eng::stringFormat("%s : %.0f", dm->getTextData("TEXT_COMBAT_POWER").c_str(), dm->getAttackPower(hero));
}
}  // namespace

// Maps a main stat to the secondary rows its steps flash; stat 1, for example, gives rows 12, 13
// and 16. No row stands in two lists, so putting one stat's rows back to white cannot wipe the
// colour another stat has just set. An index outside 0 to 5 gives an empty list, and both tables
// are static so that the returned reference stays valid.
const std::vector<int>& PopupCharacter::rowsOfStat(int stat) {
    static const std::vector<int> kRows[kStats] = {{0, 1, 4, 5}, {12, 13, 16}, {7, 15}, {2, 6, 18}, {8, 14, 17}, {3, 19, 20}};
    static const std::vector<int> kNone;
    return stat >= 0 && stat < kStats ? kRows[stat] : kNone;
}

// Names the repeat timer of one button: stat 0 gives autoAddStat01. Press and release must build
// the same key, or the release would leave the timer running. The hero is not part of the key, and
// the add and remove keys differ so that letting go of one arrow leaves the other's timer alone.
std::string PopupCharacter::addStepKey(int stat) { return eng::stringFormat("autoAddStat%02d", stat + 1); }
std::string PopupCharacter::minStepKey(int stat) { return eng::stringFormat("autoMinStat%02d", stat + 1); }

void PopupCharacter::setCharacterStat01() { buildStatTab(0); }
void PopupCharacter::setCharacterStat02() { buildStatTab(1); }

// Builds one hero's tab and stores the widgets that later steps update in arrays indexed by hero.
// It adds children without removing earlier ones, so a second call for the same hero would lay a
// second set over the first.
void PopupCharacter::buildStatTab(int hero) {
    C_DATA_MANAGER* dm = sdm();
    eng::ui::ScrollView* view = tabScroll[hero][0];
    // The content is laid out to fit the view, so dragging is turned off and the list stays still
    // under a held arrow.
    view->setTouchEnabled(false);
    const eng::Size v = view->getContentSize();
    const eng::Vec2 c(v.width / 2, v.height / 2);

    eng::Scale9Sprite* panel = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    panel->setPreferredSize(eng::Size(216, 178));
    panel->setAnchorPoint(eng::Vec2(0, 0));
    panel->setPosition(7, 1);
    panel->setName("second_stat_box");
    view->addChild(panel);
    secondStatBox[hero] = panel;
    // set2ndStats reads secondStatBox[hero], so the panel has to be stored before this call.
    set2ndStats(hero);

    const eng::Size p = panel->getContentSize();
    // Offsets from the panel's middle: with a height of 178 the bands are centred at 149, 89 and
    // 38.
    for (float dy : {60.0f, 0.0f, -51.0f}) {
        eng::Sprite* band = eng::Sprite::createWithSpriteFrameName("04_character_stat_level.png");
        band->setPosition(p.width / 2, p.height / 2 + dy);
        panel->addChild(band);
    }
    eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("04_character_stat_level_icon.png");
    badge->setPosition(18, p.height / 2 + 75);
    panel->addChild(badge);
    const eng::Vec2 bc(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
    label(badge, eng::stringFormat("%02d", dm->getLevel(hero)), bc + eng::Vec2(0, -2), {0.5f, 0.5f},
          eng::Color4B::WHITE, true);
    label(badge, "LEVEL", bc + eng::Vec2(0, 6), {0.5f, 0.5f}, eng::Color4B::WHITE, true);

    label(view, dm->getTextData(hero == 0 ? "TEXT_CHARACTER_WARRIOR" : "TEXT_CHARACTER_ARCHER"),
          c + eng::Vec2(-125, 70), {0, 0.5f}, eng::Color4B::WHITE, true);
    // Anchored on its right edge, so a longer number grows to the left, away from the stat rows.
    combatPowerLabel[hero] = label(view, powerText(hero), c + eng::Vec2(25, 68), {1, 0.5f}, eng::Color4B::WHITE, true);
    // Besides showing the points, this pointer tells setStatsText that the tab exists; while it is
    // null the refresh does nothing for that hero.
    statPointLabel[hero] =
        label(view, pointsText(dm->getCharacterStatPoint(hero)), c + eng::Vec2(112, kPointsY), {0.5f, 0.5f}, kStatColour, true);
    statPointLabel[hero]->setName("stat_point_label");

    for (int s = 0; s < kStats; ++s) {
        eng::Scale9Sprite* row = eng::Scale9Sprite::createWithSpriteFrameName("04_character_statbox_square.png");
        row->setPreferredSize(kRowSize);
        row->setPosition(c + eng::Vec2(112, kFirstRowY - kRowStep * s));
        row->setName(eng::stringFormat("stat_row_%d", s));
        view->addChild(row);
        const eng::Size r = row->getContentSize();
        const float mid = r.height / 2;
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(kStatIcons[s]);
        icon->setScale(0.85f);
        icon->setPosition(r.width / 2 - 45, mid);
        row->addChild(icon);
        label(row, kStatNames[s], eng::Vec2(r.width / 2 - 20, mid), {0.5f, 0.5f}, kStatColour, true);

        C_Button* minus = C_Button::create("04_character_stat_arrow_left.png", "", "", kFrame);
        minus->setPosition(r.width / 2, mid);
        minus->setName("stat_remove");
        row->addChild(minus);
        m_removeButton[hero][s] = minus;
        statValueLabel[hero][s] = label(row, eng::stringFormat("%d", dm->getCharacterStat(hero, s)),
                                        eng::Vec2(r.width / 2 + 25, mid - 1), {0.5f, 0.5f}, kStatColour, true);
        C_Button* plus = C_Button::create("04_character_stat_arrow_right.png", "", "", kFrame);
        plus->setPosition(r.width / 2 + 50, mid);
        plus->setName("stat_add");
        row->addChild(plus);
        m_addButton[hero][s] = plus;

        // The press itself takes the first step and starts the repeat. CANCELED has to stop the
        // timer as well as ENDED, since a finger that slides off the button may never produce
        // ENDED. The hero and stat are captured by value because the loop variable is gone by the
        // time a touch arrives.
        plus->addTouchEventListener([this, hero, s](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::BEGAN) onAddDown(hero, s);
            if (t == eng::ui::TouchEventType::ENDED || t == eng::ui::TouchEventType::CANCELED) unschedule(addStepKey(s));
        });
        minus->addTouchEventListener([this, hero, s](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::BEGAN) onMinDown(hero, s);
            if (t == eng::ui::TouchEventType::ENDED || t == eng::ui::TouchEventType::CANCELED) unschedule(minStepKey(s));
        });
    }

    C_Button* reset = C_Button::create("04.stat_reset.png", "", "", kFrame);
    reset->setScale(kButtonScale);
    reset->setPosition(c + eng::Vec2(84, kButtonsY));
    reset->setName("stat_reset");
    view->addChild(reset);
    m_resetButton[hero] = reset;
    const eng::Size rb = reset->getContentSize();
    // The caption above the middle, the price (diamond and amount, centred as one row) below it:
    // both on one line they lay over each other.
    label(reset, dm->getTextData("TEXT_INITIALIZATION"), eng::Vec2(rb.width / 2, rb.height / 2 + kResetLineDy),
          {0.5f, 0.5f}, eng::Color4B::WHITE, true)
        ->setName("reset_caption");
    eng::Sprite* dia = eng::Sprite::createWithSpriteFrameName("03_Lobby_diamond.png");
    dia->setScale(0.25f);
    dia->setName("reset_price_icon");
    reset->addChild(dia);
    // The amount is fixed text, whereas onReset and resetStats work with kResetPrice, so a change
    // of price has to be made in both places.
    eng::Label* price = label(reset, "x100", eng::Vec2(0, rb.height / 2 - kResetLineDy), {0, 0.5f}, eng::Color4B::WHITE, true);
    price->setName("reset_price");
    // The bounding box includes the 0.25 scale; the plain content size would give the width of the
    // unscaled picture.
    const float iconWidth = dia->getBoundingBox().size.width;
    // Centres diamond, gap and amount as one block. With a button 100 wide, an icon of 10 and a
    // text of 29, left is (100 - 10 - 1 - 29) / 2 = 30: the icon's centre goes to 35, the text
    // starts at 41 and ends at 70, leaving 30 on each side.
    const float left = (rb.width - iconWidth - kPriceGap - price->getContentSize().width) / 2;
    dia->setPosition(left + iconWidth / 2, rb.height / 2 - kResetLineDy);
    price->setPositionX(left + iconWidth + kPriceGap);
    reset->addTouchEventListener([this, hero](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onReset(hero);
    });

    C_Button* confirm = C_Button::create("04.stat_confirm.png", "", "", kFrame);
    confirm->setScale(kButtonScale);
    confirm->setPosition(c + eng::Vec2(143, kButtonsY));
    confirm->setName("stat_confirm");
    view->addChild(confirm);
    confirmButton[hero] = confirm;
    label(confirm, dm->getTextData("TEXT_CONFIRMED"),
          eng::Vec2(confirm->getContentSize().width / 2, confirm->getContentSize().height / 2), {0.5f, 0.5f},
          eng::Color4B::WHITE, true);
    // Hero 0's button starts grey and onAddDown clears it once a point is spent. The other hero's
    // button is never greyed here.
    if (hero == 0) confirm->setGray(true);
    confirm->addTouchEventListener([this, hero](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onConfirm(hero);
    });

    // The guide marks belong to hero 0's tab, so the second build must not add them again.
    if (hero != 0) return;
    const int guide = dm->getQuest_Tutorial_AchieveNum();
    const eng::Size w = win();
    if (guide == 10 && !dm->getIsReward_Quest_Tutorial(10)) {
        // Made now but hidden: during this step the marks on the rows come first, and setStatsText
        // swaps them for the popup's effect mark when the free points run out.
        makeTutorialMark(eng::Vec2(w.width / 2 + 200, w.height / 2 - 25 + kButtonsY), 0.1f, true)->setVisible(false);
        for (int k = 0; k < kStats; ++k) {
            eng::SkeletonNode* m = eng::SkeletonNode::createWithFiles("ui/spine/mark/btn_mark_01.json",
                                                                      "ui/spine/mark/btn_mark_01.atlas");
            m->setTimeScale(2);
            m->setScale(0.1f);
            m->setAnimation(1, "btn_mark", true);
            // These marks are children of the popup, not of the tab, so they are placed from the
            // window's middle. They share kFirstRowY and kRowStep with the rows and follow them if
            // those change: mark 0 is 59 above the middle, mark 5 is 46 below it.
            m->setPosition(w.width / 2 + 220, w.height / 2 - 20 + kFirstRowY - kRowStep * k);
            m->setName("stat_tutorial_mark");
            addChild(m, INT_MAX);
            statTutorialMark[k] = m;
        }
    } else if (guide == 9 && !dm->getIsReward_Quest_Tutorial(9)) {
        // Points at the window's top right corner, the same spot onConfirm moves the mark to.
        makeTutorialMark(eng::Vec2(w.width - 20, w.height - 20), 0.1f, false);
    }
}

// Takes one step on the press, then starts the repeat. The point is spent before setStatsText
// because that method reads the new values back from the data manager. The timer starts even with
// no points left; its first tick finds none and removes it. The repeat carries the stat but not
// the hero, and steps whichever hero is shown when it ticks.
void PopupCharacter::onAddDown(int hero, int stat) {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getCharacterStatPoint(hero) > 0) {
        dm->addCharacterStat(hero, stat, 1);
        setStatsText(shownHero);
        set2ndStatsAddColor(hero, stat);
        if (hero == 0) confirmButton[0]->setGray(false);
    }
    schedule([this, stat](float) { autoAddStat(stat); }, addStepKey(stat), kRepeatInterval, eng::kRepeatForever,
             kRepeatDelay);
}

// The counterpart of onAddDown: the step is taken at once, the texts are refreshed from the data
// manager and the rows flash red. It leaves the confirm button's grey state as it is.
void PopupCharacter::onMinDown(int hero, int stat) {
    sdm()->minCharacterStat(hero, stat, 1);
    setStatsText(shownHero);
    set2ndStatsMinColor(hero, stat);
    schedule([this, stat](float) { autoMinStat(stat); }, minStepKey(stat), kRepeatInterval, eng::kRepeatForever,
             kRepeatDelay);
}

void PopupCharacter::autoAddStat(int stat) {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getCharacterStatPoint(shownHero) <= 0) {
        unschedule(addStepKey(stat));
        return;
    }
    dm->addCharacterStat(shownHero, stat, 1);
    setStatsText(shownHero);
    set2ndStatsAddColor(shownHero, stat);
}

// One tick of a held remove button, which ends its own timer once the stat is at zero. From a
// value of 2 the press leaves 1, the tick at 0.5 seconds leaves 0, and the next one stops.
void PopupCharacter::autoMinStat(int stat) {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getCharacterStat(shownHero, stat) <= 0) {
        unschedule(minStepKey(stat));
        return;
    }
    dm->minCharacterStat(shownHero, stat, 1);
    setStatsText(shownHero);
    set2ndStatsMinColor(shownHero, stat);
}

// Redraws a hero's numbers from the data manager and keeps no copy of its own, so any change must
// reach the manager first. A tab that has not been built has no points label, and the early return
// keeps the other null labels from being used.
void PopupCharacter::setStatsText(int hero) {
    C_DATA_MANAGER* dm = sdm();
    if (!statPointLabel[hero]) return;
    statPointLabel[hero]->setString(pointsText(dm->getCharacterStatPoint(hero)));
    for (int s = 0; s < kStats; ++s) statValueLabel[hero][s]->setString(eng::stringFormat("%d", dm->getCharacterStat(hero, s)));
    // Must stay ahead of the combat power text, which is read back from the manager after this
    // call.
    dm->setStateAll(hero);
    update2ndStats(hero);
    combatPowerLabel[hero]->setString(powerText(hero));
    // With the last free point spent during tutorial step 10, attention moves from the six rows to
    // the effect mark. The row marks are null when the tab was built outside that step, hence the
    // check on each.
    if (hero == 0 && dm->getCharacterStatPoint(0) <= 0 && dm->getQuest_Tutorial_AchieveNum() == 10 &&
        !dm->getIsReward_Quest_Tutorial(10)) {
        if (eng::SkeletonNode* mark = getEffectSkeleton()) mark->setVisible(true);
        for (eng::SkeletonNode* m : statTutorialMark)
            if (m) m->setVisible(false);
    }
}

// Hands over the pending points and the six stat values, then calls saveAndKeep once; that call
// has to stay after the loop so that it follows the last value. The change flag and the toast are
// for hero 0 alone, and the other hero returns before them.
void PopupCharacter::onConfirm(int hero) {
    C_DATA_MANAGER* dm = sdm();
    if (hero == 0)
        if (eng::SkeletonNode* mark = getEffectSkeleton()) mark->setPosition(win().width - 20, win().height - 20);
    dm->saveCharacterStatPoint(hero, false);
    for (int s = 0; s < kStats; ++s) dm->saveCharacterStat(hero, s, false);
    C_JSON_MGR::getInstance()->saveAndKeep();
    if (hero != 0) return;
    dm->setStatChange(true);
    toast("TEXT_CONFIRMED", 1);
}

// Asks before resetting and changes no stats itself. A balance equal to the price is enough;
// anything less gives a toast and no box.
void PopupCharacter::onReset(int hero) {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getDia() < kResetPrice) {
        toast("NOT_ENOUGH_DIA", 0.75f);
        return;
    }
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName("11_battle_puase_box_01.png");
    picture->setScale(2);
    // The manager returns a general popup, so the cast gives null both for a failed creation and
    // for another type, and the method then leaves quietly.
    auto* box = dynamic_cast<PopupOk*>(C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, picture));
    if (!box) return;
    bindResult(box, this);
    box->showPopup(dm->getMainSceneLayer());
    // The closing number differs by hero, 11 for hero 0 and 13 for the other, while cancel passes
    // 12 for both, so the three answers stay distinct.
    box->addButton("11_battle_puase_home.png", "", "", kFrame, eng::Vec2(-35, -40), dm->getTextData("TEXT_INIT"),
                   hero == 0 ? 11 : 13);
    box->addButton("11_battle_puase_next.png", "", "", kFrame, eng::Vec2(35, -40), dm->getTextData("TEXT_CANCEL"), 12);
    const eng::Vec2 centre(win().width / 2, win().height / 2);
    box->setTitleString(dm->getTextData("POP_CHARACTER_STAT_INIT"));
    box->setFontName_Title(dm->getFontList());
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[3]));
    box->setColor_Title(eng::Color3B(200, 130, 70));
    box->setPosition_Title(centre + eng::Vec2(0, 15));
    box->setMessageString(dm->getTextData("POP_CHARACTER_STAT_INIT_DESC"));
    box->setFontName_Msg(dm->getFontList());
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[2]));
    box->setColor_Msg(eng::Color3B(200, 200, 200));
    box->setPosition_Msg(centre + eng::Vec2(0, -5));
}

// Takes the price and resets at once, without looking at the balance, so the caller must already
// have made sure it covers the price.
void PopupCharacter::resetStats(int hero) {
    C_DATA_MANAGER* dm = sdm();
    dm->minDia(kResetPrice, true);
    dm->resetAllCharacterStatPoint(hero);
    setStatsText(shownHero);
    // Raises the daily quest value to 1 at most; a second reset while it stands at 1 leaves it
    // alone.
    if (dm->getQuest_Daily_Value(1) < 1) dm->setQuest_Daily_Value(1, 1);
}

// ------------------------------------------------------------------------------ secondary stats

void PopupCharacter::set2ndStats(int hero) {
    // Needs secondStatBox[hero] to be set. The layout call returns the value labels and
    // update2ndStats writes into them, so the two cannot be swapped.
    eng::Node* panel = secondStatBox[hero];
    const eng::Size p = panel->getContentSize();
    const std::pair<const char*, float> icons[3] = {{"04_character_stat_atk_icon.png", 30},
                                                    {"04_character_stat_def_icon.png", -25},
                                                    {"04_character_stat_etc_icon.png", -70}};
    for (const auto& [frame, dy] : icons) {
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(frame);
        icon->setPosition(16, p.height / 2 + dy);
        panel->addChild(icon);
    }
    secondStatValue[hero] = C_DETAIL_STATS::layout(panel);
    update2ndStats(hero);
}

void PopupCharacter::update2ndStats(int hero) {
    C_DETAIL_STATS::update(secondStatValue[hero], hero, C_DETAIL_STATS::Precision::Character);
}

// Puts an idle effect on each secondary value for both heroes; flashRows plays it later. Run it
// after the stat tabs are built: a row without a label is skipped, and would then change colour
// without a flash.
void PopupCharacter::setStatEffect() {
    for (int h = 0; h < kHeroes; ++h) {
        for (int row = 0; row < C_DETAIL_STATS::kRows; ++row) {
            eng::Label* value = secondStatValue[h][row];
            if (!value) continue;
            eng::SkeletonNode* s = eng::SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_01.json",
                                                                      "ui/spine/ui_effect/Ui_effect_01.atlas");
            s->setTimeScale(1);
            s->setScale(0.125f);
            s->setPosition(value->getPosition() + eng::Vec2(-6, 0));
            s->setName("stat_flash");
            secondStatBox[h]->addChild(s, INT_MAX);
            secondStatEffect[h][row] = s;
        }
    }
}

void PopupCharacter::flashRows(int hero, int stat, const eng::Color4B& colour) {
    for (int row : rowsOfStat(stat)) {
        if (eng::SkeletonNode* s = secondStatEffect[hero][row]) s->setAnimation(0, "Ui_effect_01", false);
        if (eng::Label* v = secondStatValue[hero][row]) v->setTextColor(colour);
    }
    // Each step queues its own return to white. While a button is held, earlier timers may whiten
    // the rows between two steps, but the next step colours them again, and the last timer fires a
    // second after the last step, so the rows end up white.
    runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this, hero, stat] {
                                        set2ndStatsOrignal(hero, stat);
                                    })));
}

void PopupCharacter::set2ndStatsAddColor(int hero, int stat) { flashRows(hero, stat, eng::Color4B(0, 255, 0, 255)); }
void PopupCharacter::set2ndStatsMinColor(int hero, int stat) { flashRows(hero, stat, eng::Color4B(255, 0, 0, 255)); }

// Sets plain white, not a remembered colour, so white has to remain the normal colour of these
// values.
void PopupCharacter::set2ndStatsOrignal(int hero, int stat) {
    for (int row : rowsOfStat(stat))
        if (eng::Label* v = secondStatValue[hero][row]) v->setTextColor(eng::Color4B::WHITE);
}
