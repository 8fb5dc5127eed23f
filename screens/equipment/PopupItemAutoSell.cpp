/*
 * Builds a popup that edits two numbers, a level and a grade, on working copies in m_nLevel and
 * m_nGrade. onInit loads both from the data manager, then builds the labels, the sliders and the
 * buttons. A slider movement goes through ValueChanged into the matching member and from there
 * into its label. The data manager is written in save() alone, so leaving by the other buttons
 * drops the change without any undo step.
 */
#include "screens/equipment/PopupItemAutoSell.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
constexpr eng::Color3B kCaption(166, 161, 139);
constexpr eng::Color3B kFill(166, 166, 166);  // the sliders' filled part, tinted grey
// One grade's text key and the colour its label takes; the position in kGrades is the grade
// itself.
struct GradeName {
    const char* key;
    eng::Color3B colour;
};
// Sized by kMaxGrade + 1 so that the slider's highest value has an entry. Raising kMaxGrade
// without adding rows still compiles, but the new rows would hold a null key. The key numbers jump
// from 15 to 19 at the last row, so a key can't be computed from the grade.
constexpr GradeName kGrades[PopupItemAutoSell::kMaxGrade + 1] = {
    {"TEXT_POP_SELL_ITEM_9", {166, 161, 139}},  {"TEXT_POP_SELL_ITEM_10", {188, 255, 45}},
    {"TEXT_POP_SELL_ITEM_11", {255, 188, 62}},  {"TEXT_POP_SELL_ITEM_12", {31, 246, 255}},
    {"TEXT_POP_SELL_ITEM_13", {32, 131, 255}},  {"TEXT_POP_SELL_ITEM_14", {255, 0, 5}},
    {"TEXT_POP_SELL_ITEM_15", {180, 3, 255}},   {"TEXT_POP_SELL_ITEM_19", {255, 255, 255}}};
}  // namespace

PopupItemAutoSell* PopupItemAutoSell::create() { return eng::createWithInit<PopupItemAutoSell>(); }

// The order matters: the stored values come first, then the board that all later controls are
// attached to, then the labels, and the sliders last, because their handler writes into the
// labels.
bool PopupItemAutoSell::onInit() {
    C_DATA_MANAGER* dm = sdm();
    m_nLevel = dm->getItemAutoSellLevel();
    m_nGrade = dm->getItemAutoSellGrade();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pBoard = eng::Sprite::createWithSpriteFrameName("popup_small_b.png");
    m_pBoard->setPosition(win.width / 2, win.height / 2 + 24);
    m_pBoard->setName("auto_sell_board");
    addChild(m_pBoard);
    const eng::Size s = m_pBoard->getContentSize();
    eng::Label* title = C_ITEM_PANEL::label(dm->getTextData("TEXT_POP_SELL_ITEM_17"), 3, kCaption);
    title->setPosition(s.width / 2, s.height - 15);
    m_pBoard->addChild(title);
    m_pCross = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    m_pCross->setPosition(s.width - 18, s.height - 24);
    m_pBoard->addChild(m_pCross);

    m_pLevelLabel = C_ITEM_PANEL::label("", 3, kCaption);
    m_pLevelLabel->setPosition(s.width / 2, s.height / 2 + 38);
    m_pBoard->addChild(m_pLevelLabel);
    m_pGradeLabel = C_ITEM_PANEL::label("", 3, kCaption);
    m_pGradeLabel->setPosition(s.width / 2, s.height / 2 - 2);
    m_pBoard->addChild(m_pGradeLabel);
    // The labels were made empty and setting up the sliders triggers no handler, so the first
    // texts have to be written here.
    writeLevel();
    writeGrade();
    // The first argument is the tag by which ValueChanged tells the sliders apart: 0 changes the
    // level, 1 the grade. Each slider sits 8 units below its label's position, +30 against +38 and
    // -10 against -2.
    m_pLevelSlider = makeSlider(0, kMaxLevel, m_nLevel, eng::Vec2(s.width / 2, s.height / 2 + 30));
    m_pLevelSlider->setName("auto_sell_level");
    m_pGradeSlider = makeSlider(1, kMaxGrade, m_nGrade, eng::Vec2(s.width / 2, s.height / 2 - 10));
    m_pGradeSlider->setName("auto_sell_grade");

    m_pSave = C_ITEM_PANEL::captioned("06_inventory_popup_square_01.png", "TEXT_POP_SELL_ITEM_5");
    m_pSave->setPosition(s.width / 2 - 30, 26);
    m_pSave->setName("auto_sell_save");
    m_pBoard->addChild(m_pSave);
    m_pCancel = C_ITEM_PANEL::captioned("06_inventory_popup_square_01.png", "TEXT_POP_SELL_ITEM_7");
    m_pCancel->setGray(true);
    m_pCancel->setPosition(s.width / 2 + 30, 26);
    m_pBoard->addChild(m_pCancel);
    m_pSave->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) save();
    });
    // Both buttons only close. Neither handler touches the data manager, which keeps the values of
    // the last save.
    for (C_Button* b : {m_pCancel, m_pCross})
        b->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) closeSelf();
        });
    dm->setPopupAnimation(m_pBoard);
    return true;
}

// Makes one slider for the whole range 0..maximum and adds it to the board, so m_pBoard must exist
// before the call. The range is set ahead of the value, so that the value is placed on the right
// scale.
eng::ui::Slider* PopupItemAutoSell::makeSlider(int tag, int maximum, int value, const eng::Vec2& at) {
    eng::ui::Slider* slider = eng::ui::Slider::create();
    slider->loadBarTexture("main_top_exp_bg.png", eng::ui::TextureResType::PLIST);
    slider->loadProgressBarTexture("main_top_exp.png", eng::ui::TextureResType::PLIST);
    if (eng::Sprite* fill = slider->getProgressBarRenderer()) fill->setColor(kFill);
    // The thumb is a plain image file, not an atlas frame.
    slider->loadSlidBallTextures("11_Battle_boss_hp_reddot.png", "", "", eng::ui::TextureResType::LOCAL);
    // With the anchor at the middle of the top edge, the slider hangs down from the given point.
    slider->setAnchorPoint(eng::Vec2(0.5f, 1));
    slider->setPosition(at);
    slider->setMinimumValue(0);
    slider->setMaximumValue(static_cast<float>(maximum));
    slider->setTag(tag);
    slider->setValue(static_cast<float>(value));
    slider->setTouchEnabled(true);
    // Attached after the start value, which therefore calls no handler.
    slider->addEventListener([this](eng::Ref* sender, eng::ui::Slider::EventType t) { ValueChanged(sender, t); });
    m_pBoard->addChild(slider);
    return slider;
}

void PopupItemAutoSell::writeLevel() {
    m_pLevelLabel->setString(C_TEXT_FORMAT::format(sdm()->getTextData("TEXT_POP_SELL_ITEM_3"), {m_nLevel}));
}

void PopupItemAutoSell::writeGrade() {
    // A stored grade outside 0..7 is shown with the first entry instead of reading past the table:
    // 9 gives row 0. Only the display falls back; m_nGrade keeps its value until the slider moves.
    const GradeName& g = kGrades[m_nGrade >= 0 && m_nGrade <= kMaxGrade ? m_nGrade : 0];
    // Two lookups: the grade's own name is fetched first and then put into the surrounding
    // sentence.
    m_pGradeLabel->setString(
        C_TEXT_FORMAT::format(sdm()->getTextData("TEXT_POP_SELL_ITEM_4"), {sdm()->getTextData(g.key)}));
    m_pGradeLabel->setTextColor(eng::Color4B(g.colour.r, g.colour.g, g.colour.b, 255));
}

// Serves both sliders. A sender that is null or no slider, and every event other than a value
// change, is ignored.
void PopupItemAutoSell::ValueChanged(eng::Ref* sender, eng::ui::Slider::EventType type) {
    auto* slider = dynamic_cast<eng::ui::Slider*>(sender);
    if (!slider || type != eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
    if (slider->getTag() == 0) {
        // The slider works in floats and the cast cuts the fraction off, so 12.9 counts as 12 and
        // 49 is reached only at the very end of the bar.
        m_nLevel = static_cast<int>(slider->getValue());
        writeLevel();
    } else if (slider->getTag() == 1) {
        m_nGrade = static_cast<int>(slider->getValue());
        writeGrade();
    }
}

// Stores both values and shows a short message over the popup, which stays open; a later change
// needs another save.
void PopupItemAutoSell::save() {
    sdm()->setItemAutoSellLevel(m_nLevel);
    sdm()->setItemAutoSellGrade(m_nGrade);
    const eng::Size s = getContentSize();
    sdm()->setSimplePopup(this, eng::Vec2(s.width / 2, s.height / 2), 200, 40, sdm()->getTextData("TEXT_POP_SELL_ITEM_18"),
                          1.0f, 8, 0);
}

// Nothing may use the popup's members after deletePopup, which can free it.
void PopupItemAutoSell::closeSelf() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}
