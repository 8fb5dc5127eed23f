// The character screen's skills tab: the 18 skills of the hero as a grid of icons with their
// levels, the detail cell of the picked skill, up to four markers on the skills of the current
// preset, the five preset buttons and the button that empties the current preset; and tutorial
// steps 11 and 12, which point at the grid.
#include <climits>

#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_SkillBoxArcher_Slot.h"
#include "screens/growth/C_SkillBox_Slot.h"
#include "screens/growth/C_Skin_Warrior_Slot.h"
#include "screens/growth/PopupCharacter.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/C_TOAST_PARTS.h"

namespace {
// Fills the skills tab of both heroes and keeps its icons, detail cells and preset markers in line
// with the store. Tapping an icon reveals one of the detail cells stacked in a single box, while
// tapping a preset changes the store first and then redraws from it. setUpdate is the common
// refresh: preset changes call it directly, and the screen's draw calls it when the skill flag is
// raised. The grid needs the tab's scroll list to exist, and the markers need the grid, since they
// copy icon positions.
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
const auto kFrame = eng::ui::TextureResType::PLIST;
constexpr float kSkillArea = 294;  // the skills tab's inner height

eng::Size win() { return eng::Director::getInstance()->getWinSize(); }

// Pads to two digits: level 7 reads "Lv.07", while level 100 simply grows to "Lv.100".
std::string levelText(int level) { return eng::stringFormat("Lv.%02d", level); }
}  // namespace

void PopupCharacter::setCharacterSkill01() { buildSkillTab(0); }
void PopupCharacter::setCharacterSkill02() { buildSkillTab(1); }

// Preset buttons are made per hero and sit on that hero's page, so they disappear with it. The
// reset button is single, sits on the screen itself and serves whichever hero is shown.
void PopupCharacter::buildPresets() {
    C_DATA_MANAGER* dm = sdm();
    const eng::Size w = win();
    for (int h = 0; h < kHeroes; ++h) {
        const int current = dm->getSkillQuickSet(h);
        for (int q = 0; q < kPresets; ++q) {
            C_Button* b = C_Button::create(q == current ? "04_character_preset_02.png" : "04_character_preset_01.png", "",
                                           "", kFrame);
            b->setTag(q);
            b->setName(eng::stringFormat("preset_%d", q));
            // Buttons step by 22 from 110 to 198, which puts the reset button at 220 in the next
            // place of the same row.
            b->setPosition(w.width / 2 + 110 + 22 * q, w.height / 2 + 86);
            heroPage[h]->addChild(b);
            eng::Label* l = C_TOAST_PARTS::makeLabel(eng::stringFormat("%d", q + 1), 2, 0, 2);
            l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
            b->addChild(l);
            presetButton[h][q] = b;
            presetLabel[h][q] = l;
            b->addTouchEventListener([this, h, q](eng::Ref*, eng::ui::TouchEventType t) {
                if (t != eng::ui::TouchEventType::ENDED) return;
                // The preset is counted from 0 in code and store but from 1 on screen, so q = 0 is
                // announced as preset 1.
                setQuick(h, q);
                C_DATA_MANAGER* d = sdm();
                if (C_SimplePop_Slot* toast = C_SIMPLEPOP_MGR::init()->createSlot())
                    toast->setSlot(d->getMainSceneLayer(), "",
                                   C_TEXT_FORMAT::format(d->getTextData("TEXT_SKILL_PRESET"), {q + 1}), 0, 0.75f, 0, 0);
            });
        }
    }
    skillResetButton = C_Button::create("04_character_preset_01.png", "", "", kFrame);
    skillResetButton->setName("skill_reset");
    skillResetButton->setPosition(w.width / 2 + 220, w.height / 2 + 86);
    addChild(skillResetButton);
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("04_character_reset.png");
    icon->setScale(0.5f);
    icon->setPosition(skillResetButton->getContentSize().width / 2, skillResetButton->getContentSize().height / 2);
    skillResetButton->addChild(icon);
    skillResetButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) setSkillSelectReset();
    });
}

void PopupCharacter::buildSkillTab(int hero) {
    C_DATA_MANAGER* dm = sdm();
    eng::ui::ScrollView* view = tabScroll[hero][1];
    const float W = view->getContentSize().width;
    view->setInnerContainerSize(eng::Size(W, kSkillArea));

    // Uses the size of the secondary-stat box when there is one, otherwise 216 by 181. With the
    // fallback, the centre lands at 100 and 98.5.
    const eng::Size panel = secondStatBox[hero] ? secondStatBox[hero]->getContentSize() : eng::Size(216, 181);
    eng::Sprite* detail = eng::Sprite::createWithSpriteFrameName("04_character_stat_box_01.png");
    detail->setPosition(panel.width / 2 - 8, panel.height / 2 + 8);
    detail->setName("skill_detail_box");
    // The detail box hangs on the stat box and not on the scroll list, so it stays still while the
    // grid scrolls. For the same reason showSkillControls has to hide it separately.
    statBox[hero]->addChild(detail);
    skillDetailBox[hero] = detail;

    const char* table = hero == 0 ? "character_01_skill" : "character_02_skill";
    const char* icons = hero == 0 ? "04_character_skill_%02d.png" : "04_character_archer_skill_%02d.png";
    for (int n = 0; n < kSkills; ++n) {
        // Three icons per row, filled left to right: n = 7 gives row 2, column 1.
        const int r = n / 3, c = n % 3;
        C_Button* b = C_Button::create(eng::stringFormat(icons, n + 1), "", "", kFrame);
        const eng::Size bs = b->getContentSize();
        b->setTag(n);
        b->setName(eng::stringFormat("skill_icon_%d", n));
        // Rows are measured down from the top of the inner area, because y grows upwards. The row
        // step is the icon height plus 10: with icons 40 high, row 2 lies at 294 - (10 + 90 + 20)
        // = 174.
        b->setPosition(W / 2 + 1 + bs.width + (bs.width + 15) * c, kSkillArea - (5 * r + (bs.height + 5) * r + bs.height / 2));
        // Table rows start at 1, hence n + 1. A hero below the level in column 3 sees the icon
        // dimmed, but it still reacts to taps and opens its detail cell.
        if (dm->getLevel(hero) < dm->getXmlGameInt(table, n + 1, 3)) b->setOpacity(100);
        view->addChild(b);
        skillButton[hero][n] = b;

        eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName("04_character_skill_level_box.png");
        plate->setPosition(b->getPosition() + eng::Vec2(0, -16));
        // The plate is added to the list and not to the icon, so dimming the icon leaves the level
        // readable.
        view->addChild(plate);
        skillLevelBox[hero][n] = plate;
        eng::Label* l = C_TOAST_PARTS::makeLabel(levelText(dm->getSkillLv(hero, n)), 2, 0, 2);
        l->enableOutline(eng::Color4B::BLACK, 1);
        l->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(l);
        skillLevelLabel[hero][n] = l;
    }
    // Six bands match 18 skills in rows of three. They step down by 49.5, from y = 244.5 for the
    // first row to -3 for the last, and lie at depth -1 behind the icons.
    for (int r = 0; r < 6; ++r) {
        const float y = kSkillArea - 49.5f * (r + 1);
        const float x = 5 + 0.75f * W;
        eng::Sprite* band = eng::Sprite::createWithSpriteFrameName("04_character_stat_level.png");
        band->setPosition(x, y + 3);
        band->setOpacity(150);
        band->setScaleX(1.5f);
        view->addChild(band, -1);
        eng::Sprite* light = eng::Sprite::createWithSpriteFrameName("04_character_line_left_light.png");
        light->setPosition(x - 23, y + 28.5f);
        light->setOpacity(255);
        view->addChild(light, -1);
        eng::Sprite* dark = eng::Sprite::createWithSpriteFrameName("04_character_line_right_dark.png");
        dark->setPosition(x + 32, y + 28.5f);
        dark->setOpacity(255);
        dark->setRotation(180);
        view->addChild(dark, -1);
    }

    const eng::Size d = detail->getContentSize();
    for (int n = 0; n < kSkills; ++n) {
        // The archer's cell type derives from the warrior's, which lets one array and the same
        // calls serve both heroes.
        C_SkillBox_Slot* cell = hero == 0 ? C_SkillBox_Slot::create() : C_SkillBoxArcher_Slot::create();
        cell->setLayer(this);
        cell->setSlot(n);
        cell->setPosition(d.width / 2 - 2, d.height / 2);
        cell->setName(eng::stringFormat("skill_cell_%d", n));
        // All cells of a hero share one position, so they start hidden and the first is shown
        // after the loop. Two visible cells would be drawn over each other.
        cell->setVisible(false);
        detail->addChild(cell);
        skillCell[hero][n] = cell;
    }
    skillCell[hero][0]->setVisible(true);

    for (int n = 0; n < kSkills; ++n) {
        skillButton[hero][n]->addTouchEventListener([this, hero, n](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) onSkillIcon(hero, n);
        });
    }
    // The markers are made once and later moved between icons. Depth 1 draws them above the icons
    // they mark.
    for (int k = 0; k < kMarkers; ++k) {
        eng::Sprite* m = eng::Sprite::createWithSpriteFrameName("04_character_skill_select.png");
        m->setVisible(false);
        m->setName("skill_marker");
        view->addChild(m, 1);
        skillSelectMark[hero][k] = m;
    }
    // Needs both the icons and the markers, so it comes after the two loops that create them.
    placeMarkers(hero);

    // The rest is for the warrior's tab, and for tutorial numbers 11 and 12 while the reward is
    // still open. With number 10, or a reward already taken, no mark or extra button is made.
    if (hero != 0) return;
    const int guide = dm->getQuest_Tutorial_AchieveNum();
    if ((guide != 11 && guide != 12) || dm->getIsReward_Quest_Tutorial(guide)) return;
    const eng::Size w = win();
    const bool eleven = guide == 11;
    makeTutorialMark(eng::Vec2(w.width / 2 + 88, w.height / 2 + (eleven ? -50 : 50)), 0.2f, true);
    skillTutorialButton = C_Button::create("04.stat_reset.png", "", "", kFrame);
    // Fully transparent but still touchable. With swallowing turned off below, a tap also reaches
    // the control underneath, while this button's part is to hide the pointing mark.
    skillTutorialButton->setOpacity(0);
    skillTutorialButton->setScale(1.2f);
    skillTutorialButton->setSwallowTouches(false);
    skillTutorialButton->setName("skill_tutorial_button");
    skillTutorialButton->setPosition(w.width / 2 + (eleven ? -5 : -50), w.height / 2 - 90);
    addChild(skillTutorialButton, INT_MAX);
    skillTutorialButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED)
            if (eng::SkeletonNode* mark = getEffectSkeleton()) mark->setVisible(false);
    });
}

// Hides every cell of the hero, then shows the chosen one. Each cell also refreshes its buttons,
// so the one revealed matches the store. An index outside 0 to 17 leaves the detail box empty.
void PopupCharacter::selectSkill(int hero, int skill) {
    for (C_SkillBox_Slot* cell : skillCell[hero]) {
        if (!cell) continue;
        cell->setVisible(false);
        cell->setBtn();
    }
    if (skill >= 0 && skill < kSkills && skillCell[hero][skill]) skillCell[hero][skill]->setVisible(true);
}

void PopupCharacter::onSkillIcon(int hero, int skill) {
    C_DATA_MANAGER* dm = sdm();
    selectSkill(hero, skill);
    if (hero != 0) return;
    // There is no mark outside the tutorial, in which case choosing the skill was all there was to
    // do.
    eng::SkeletonNode* mark = getEffectSkeleton();
    if (!mark) return;
    const int guide = dm->getQuest_Tutorial_AchieveNum();
    const eng::Size w = win();
    // Skills count from 0, so 6 is the seventh icon. Tapping the icon the step asks for moves the
    // mark from the grid down to the lower part of the screen; other icons leave it where it is.
    if (skill == 6 && guide == 11 && !dm->getIsReward_Quest_Tutorial(11))
        mark->setPosition(w.width / 2 + 5, w.height / 2 - 90);
    else if (skill == 0 && guide == 12 && !dm->getIsReward_Quest_Tutorial(12))
        mark->setPosition(w.width / 2 - 50, w.height / 2 - 90);
}

void PopupCharacter::placeMarkers(int hero) {
    C_DATA_MANAGER* dm = sdm();
    const int preset = dm->getSkillQuickSet(hero);
    int used = 0;
    // Walks the skills in order and stops after four markers. If skills 2 and 5 are in the preset,
    // markers 0 and 1 move onto their icons and the loop below hides markers 2 and 3.
    for (int n = 0; n < kSkills && used < kMarkers; ++n) {
        // A skill whose icon has not been built is skipped, as there is no position to copy.
        if (!dm->getSkillSelectBtn(hero, n, preset) || !skillButton[hero][n]) continue;
        skillSelectMark[hero][used]->setPosition(skillButton[hero][n]->getPosition());
        skillSelectMark[hero][used]->setVisible(true);
        ++used;
    }
    // Hides the markers left over from a fuller preset, which would otherwise stay on their old
    // icons.
    for (int k = used; k < kMarkers; ++k)
        if (skillSelectMark[hero][k]) skillSelectMark[hero][k]->setVisible(false);
}

void PopupCharacter::setQuick(int hero, int preset) {
    C_DATA_MANAGER* dm = sdm();
    // Stored first, because placeMarkers, reached through setUpdate, asks the store which preset
    // is current.
    dm->setSkillQuickSet(hero, preset);
    setUpdate();
    for (int q = 0; q < kPresets; ++q)
        presetButton[hero][q]->loadTextureNormal(q == preset ? "04_character_preset_02.png" : "04_character_preset_01.png",
                                                 kFrame);
    // A new preset starts from the first skill again, with its detail cell shown and the grid
    // scrolled to the top.
    for (C_SkillBox_Slot* cell : skillCell[hero])
        if (cell) cell->setVisible(false);
    if (skillCell[hero][0]) skillCell[hero][0]->setVisible(true);
    if (tabScroll[hero][1]) tabScroll[hero][1]->jumpToTop();
    // draw sees this flag and runs setUpdate once more before clearing it.
    dm->setSkillChange(true);
}

void PopupCharacter::setSkillSelectReset() {
    C_DATA_MANAGER* dm = sdm();
    // Acts on the shown hero's current preset. The other presets and the other hero are not passed
    // in, and the preset number itself stays selected.
    dm->resetSkillSelectBtn(shownHero, dm->getSkillQuickSet(shownHero));
    setUpdate();
    dm->setSkillChange(true);
}

// Redraws both heroes, including the hidden one, so switching pages needs no refresh of its own.
// The null checks on cells and labels let it run before every tab has been filled.
void PopupCharacter::setUpdate() {
    C_DATA_MANAGER* dm = sdm();
    if (!dm) return;
    for (int h = 0; h < kHeroes; ++h) {
        for (C_SkillBox_Slot* cell : skillCell[h])
            if (cell) cell->setBtn();
        placeMarkers(h);
        // The handle yields null once its cell is gone, so it is resolved anew on each pass and
        // not kept as a raw pointer.
        for (const auto& skin : skinCell[h])
            if (C_Skin_Warrior_Slot* cell = skin.get()) cell->setBtn();
        for (int n = 0; n < kSkills; ++n)
            if (skillLevelLabel[h][n]) skillLevelLabel[h][n]->setString(levelText(dm->getSkillLv(h, n)));
    }
}

// Touches the page of shownHero and the shared reset button. The other hero's controls are left as
// they are, since their page is hidden, and setLeftTab returns to tab 0 when that page is opened.
void PopupCharacter::showSkillControls(bool show) {
    const int h = shownHero;
    if (skillDetailBox[h]) skillDetailBox[h]->setVisible(show);
    for (C_Button* b : presetButton[h])
        if (b) b->setVisible(show);
    if (skillResetButton) skillResetButton->setVisible(show);
}
