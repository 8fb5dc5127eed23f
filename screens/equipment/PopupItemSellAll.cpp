/*
 * Builds a filter for selling many items at once and keeps its state in two ways. The level is a
 * working copy in m_nLevel that reaches the data manager through storeLimits(), called by both
 * save and sell. The locks have no copy here: each touch on a check reads the lock from the data
 * manager, flips it there and redraws the mark. Closing therefore drops an unsaved level but keeps
 * the toggled locks.
 */
#include "screens/equipment/PopupItemSellAll.h"

#include <climits>

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_TOAST_PARTS.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

struct Caption {
    const char* key;
    eng::Color4B colour;
};
// The position is the index of the grade's lock, so E is lock 0 and A is lock 4. Reordering the
// rows would put captions beside the wrong locks.
const Caption kGradeCaptions[PopupItemSellAll::kGrades] = {
    {"TEXT_SELL_ITEM_GRADE_E", {150, 150, 150, 255}}, {"TEXT_SELL_ITEM_GRADE_D", {166, 161, 139, 255}},
    {"TEXT_SELL_ITEM_GRADE_C", {32, 131, 255, 255}},  {"TEXT_SELL_ITEM_GRADE_B", {180, 3, 255, 255}},
    {"TEXT_SELL_ITEM_GRADE_A", {255, 188, 62, 255}}};
// Indexed like the part locks, and shared by the check boxes and the tabs of setTab().
const char* const kPartCaptions[PopupItemSellAll::kParts] = {
    "TEXT_POP_FORGE_20", "TEXT_POP_FORGE_21", "TEXT_POP_FORGE_22", "TEXT_POP_FORGE_23",
    "TEXT_POP_FORGE_24", "TEXT_POP_FORGE_29", "TEXT_POP_FORGE_30", "TEXT_POP_FORGE_31"};
// The captions of the grade slider's values 0..7 (a slider no control builds).
const Caption kGradeSlider[8] = {
    {"TEXT_SELL_ITEM_GRADE_C", {100, 100, 100, 255}},   {"TEXT_SELL_ITEM_GRADE_B", {166, 161, 139, 255}},
    {"TEXT_SELL_ITEM_GRADE_A", {32, 131, 255, 255}},    {"TEXT_SELL_ITEM_GRADE_S", {180, 3, 255, 255}},
    {"TEXT_SELL_ITEM_GRADE_SR", {255, 188, 62, 255}},   {"TEXT_SELL_ITEM_GRADE_SSR", {255, 0, 5, 255}},
    {"TEXT_SELL_ITEM_GRADE_UR", {180, 3, 255, 255}},    {"TEXT_SELL_ITEM_GRADE_USR", {255, 255, 255, 255}}};

// The common look of this popup's texts: the given colour with a thin black outline.
eng::Label* outlinedLabel(const std::string& text, const eng::Color4B& colour) {
    eng::Label* l = C_TOAST_PARTS::makeLabel(text, 2, 0, 2);
    l->setTextColor(colour);
    l->enableOutline(eng::Color4B::BLACK, 1);
    return l;
}

C_Button* frameButton(const char* image) { return C_Button::create(image, "", "", eng::ui::TextureResType::PLIST); }

// A check mark shows "sold": hidden (but still touchable) while its lock is set.
uint8_t checkOpacity(bool locked) { return locked ? 0 : 255; }
}  // namespace

PopupItemSellAll* PopupItemSellAll::create() { return eng::createWithInit<PopupItemSellAll>(); }

// The panel comes first because every other control is placed by its size and added to it. The
// level is loaded before its label and slider are filled from it.
bool PopupItemSellAll::onInit() {
    setName("pop_sell_item");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pPanel = eng::Sprite::createWithSpriteFrameName("04_character_box_00.png");
    m_pPanel->setName("sell_all_panel");
    m_pPanel->setPosition(win.width / 2, win.height / 2);
    addChild(m_pPanel);
    const eng::Size s = m_pPanel->getContentSize();
    const float w = s.width, h = s.height;

    m_pExit = frameButton("12_map_exit.png");
    m_pExit->setScale(0.75f);
    m_pExit->setPosition(w - 15, h - 15);
    m_pExit->setName("sell_all_exit");
    C_POPUP_PARTS::onRelease(m_pExit, [this] { closeSelf(); });
    m_pPanel->addChild(m_pExit);

    eng::Label* title = outlinedLabel(dm->getTextData("TEXT_POP_SELL_ITEM_1"), eng::Color4B(166, 161, 139, 255));
    title->setPosition(w / 2, h - 20);
    m_pPanel->addChild(title);
    eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("attendance_line.png");
    line->setPosition(w / 2, h - 32);
    m_pPanel->addChild(line, INT_MAX);

    // The second number is the height above the panel's centre. 40 and 10 match the level and
    // grade controls below; -30 lies midway between the two rows of parts, at -20 and -40.
    const std::pair<const char*, float> rows[3] = {{"TEXT_LEVEL", 40}, {"TEXT_GRADE", 10}, {"TEXT_ITEM_TYPE", -30}};
    for (const auto& [key, dy] : rows) {
        eng::Label* caption = outlinedLabel(dm->getTextData(key), eng::Color4B(220, 161, 100, 255));
        caption->setPosition(w / 2 - 135, h / 2 + dy);
        m_pPanel->addChild(caption);
    }

    eng::Sprite* levelBg = eng::Sprite::createWithSpriteFrameName("06_inventory_level_bg.png");
    levelBg->setScale(1.5f);
    levelBg->setPosition(w / 2 - 55, h / 2 + 40);
    m_pPanel->addChild(levelBg);
    m_nLevel = dm->getItemSellLevel();
    m_pLevelLabel = outlinedLabel("", eng::Color4B::WHITE);
    m_pLevelLabel->setPosition(w / 2 - 55, h / 2 + 40);
    m_pPanel->addChild(m_pLevelLabel);
    // Writes the first text by hand; the slider's handler is attached only after its start value
    // is set.
    writeLevel();

    m_pSlider = eng::ui::Slider::create();
    m_pSlider->loadBarTexture("02_option_bar_01.png", eng::ui::TextureResType::PLIST);
    m_pSlider->loadProgressBarTexture("02_option_bar_02.png", eng::ui::TextureResType::PLIST);
    m_pSlider->loadSlidBallTextures("02_option_bar_03.png", "", "", eng::ui::TextureResType::PLIST);
    // Anchored at the middle of its top edge, so the position set below is where the slider hangs
    // from.
    m_pSlider->setAnchorPoint(eng::Vec2(0.5f, 1));
    m_pSlider->setMinimumValue(0);
    m_pSlider->setMaximumValue(kMaxLevel);
    m_pSlider->setTag(0);
    m_pSlider->setScale(1.2f);
    m_pSlider->setValue(static_cast<float>(m_nLevel));
    m_pSlider->setTouchEnabled(true);
    m_pSlider->setName("sell_all_level");
    m_pSlider->addEventListener([this](eng::Ref* sender, eng::ui::Slider::EventType t) { ValueChanged(sender, t); });
    m_pSlider->setPosition(w / 2 + 70, h / 2 + 48);
    m_pPanel->addChild(m_pSlider);

    // Grades stand 50 apart: grade 0 at 90 left of the centre, grade 4 at 110 right of it. Each
    // caption begins 10 to the right of its box's middle.
    for (int g = 0; g < kGrades; ++g) {
        const eng::Vec2 at(w / 2 - 90 + 50.0f * g, h / 2 + 10);
        m_gradeBox[g] = eng::Sprite::createWithSpriteFrameName("01_main_checkbox.png");
        m_gradeBox[g]->setPosition(at);
        m_pPanel->addChild(m_gradeBox[g], INT_MAX);
        // The mark is the button, while the box under it is only a picture. That is why an
        // unchecked mark is made transparent and not removed: it must still take the touch that
        // checks it again.
        m_gradeCheck[g] = frameButton("01_main_check.png");
        m_gradeCheck[g]->setPosition(at);
        m_gradeCheck[g]->setOpacity(checkOpacity(dm->getIsSellItemGradeLock(g)));
        // g is captured by value, since the handler runs long after the loop variable is gone.
        C_POPUP_PARTS::onRelease(m_gradeCheck[g], [this, g] { toggleGrade(g); });
        m_pPanel->addChild(m_gradeCheck[g], INT_MAX);
        m_gradeCaption[g] = outlinedLabel(dm->getTextData(kGradeCaptions[g].key), kGradeCaptions[g].colour);
        m_gradeCaption[g]->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_gradeCaption[g]->setPosition(w / 2 - 80 + 50.0f * g, h / 2 + 10);
        m_pPanel->addChild(m_gradeCaption[g]);
    }
    for (int p = 0; p < kParts; ++p) {
        // Four parts to a row. Part 6 gives row 1 and column 2, which puts it 40 right of the
        // centre and 40 below it.
        const int r = p / 4, j = p % 4;
        const float y = h / 2 - 20 - 20.0f * r;
        m_partBox[p] = eng::Sprite::createWithSpriteFrameName("01_main_checkbox.png");
        m_partBox[p]->setPosition(w / 2 - 90 + 65.0f * j, y);
        m_pPanel->addChild(m_partBox[p]);
        m_partCheck[p] = frameButton("01_main_check.png");
        m_partCheck[p]->setPosition(w / 2 - 90 + 65.0f * j, y);
        m_partCheck[p]->setOpacity(checkOpacity(dm->getIsSellItemPartsLock(p)));
        C_POPUP_PARTS::onRelease(m_partCheck[p], [this, p] { togglePart(p); });
        m_pPanel->addChild(m_partCheck[p]);
        m_partCaption[p] = outlinedLabel(dm->getTextData(kPartCaptions[p]), eng::Color4B::WHITE);
        m_partCaption[p]->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_partCaption[p]->setPosition(w / 2 - 80 + 65.0f * j, y);
        m_pPanel->addChild(m_partCaption[p]);
    }

    // Makes a bottom button with its caption in the middle, x being the distance from the panel's
    // centre. It attaches no handler; that is left to each caller. The lambda captures locals by
    // reference, so it must not outlive onInit.
    auto captioned = [&](const char* image, const char* key, float x) {
        C_Button* b = frameButton(image);
        b->setPosition(w / 2 + x, 25);
        eng::Label* caption = outlinedLabel(dm->getTextData(key), eng::Color4B::WHITE);
        caption->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
        b->addChild(caption);
        m_pPanel->addChild(b);
        return b;
    };
    m_pSave = captioned("06_inventory_btn_equip_on.png", "TEXT_ITEM_GROUP_SAVE", -70);
    m_pSave->setName("sell_all_save");
    C_POPUP_PARTS::onRelease(m_pSave, [this] { save(); });
    m_pSell = captioned("06_inventory_btn_sell.png", "TEXT_POP_SELL_ITEM_6", 0);
    m_pSell->setTag(15);
    m_pSell->setName("sell_all_sell");
    // Bound directly because the handler needs the sender, whose tag it reports. The call is
    // virtual, so a derived class's override is reached too.
    m_pSell->addTouchEventListener(
        [this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    m_pCancel = captioned("06_inventory_btn_upgrade.png", "TEXT_POP_SELL_ITEM_7", 70);
    m_pCancel->setName("sell_all_cancel");
    C_POPUP_PARTS::onRelease(m_pCancel, [this] { closeSelf(); });

    dm->setPopupAnimation(m_pPanel);
    return true;
}

// Does nothing while the label or the data manager is missing.
void PopupItemSellAll::writeLevel() {
    if (m_pLevelLabel && sdm())
        m_pLevelLabel->setString(C_TEXT_FORMAT::format(sdm()->getTextData("TEXT_POP_SELL_ITEM_3"), {m_nLevel}));
}

// Reached from both the exit and the cancel button. Locks toggled before stay as they are, as they
// were written at the touch.
void PopupItemSellAll::closeSelf() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

// The old state is read from the data manager and not from the mark's opacity, so the picture
// can't drift from the stored lock. A locked grade becomes unlocked and its mark goes from opacity
// 0 to 255.
void PopupItemSellAll::toggleGrade(int grade) {
    C_DATA_MANAGER* dm = sdm();
    const bool locked = dm->getIsSellItemGradeLock(grade);
    dm->setIsSellItemGradeLock(grade, !locked);
    m_gradeCheck[grade]->setOpacity(checkOpacity(!locked));
}

// A part can be shown by a check mark, a tab or both. Whichever exists is redrawn, so the two
// agree no matter which one was touched.
void PopupItemSellAll::togglePart(int part) {
    C_DATA_MANAGER* dm = sdm();
    const bool locked = dm->getIsSellItemPartsLock(part);
    dm->setIsSellItemPartsLock(part, !locked);
    if (m_partCheck[part]) m_partCheck[part]->setOpacity(checkOpacity(!locked));
    // locked still holds the state before the touch: when it was false, the part has just become
    // locked and the tab takes the unselected picture.
    if (m_partTab[part])
        m_partTab[part]->loadTextureNormal(
            !locked ? "06_inventory_left_index_sqaure.png" : "06_inventory_left_index_sqaure_select.png",
            eng::ui::TextureResType::PLIST);
}

// The one place where the working copies reach the data manager, so that save and sell can't store
// different things.
void PopupItemSellAll::storeLimits() {
    sdm()->setItemSellLevel(m_nLevel);
    sdm()->setItemSellGrade(m_nGrade);
}

// Stores and confirms with a short message; the popup stays open and no sale is started.
void PopupItemSellAll::save() {
    storeLimits();
    const eng::Size s = getContentSize();
    sdm()->setSimplePopup(this, eng::Vec2(s.width / 2, s.height / 2), 200, 40, sdm()->getTextData("TEXT_POP_SELL_ITEM_16"),
                          1.0f, 8, 0);
}

// The limits have to be stored before the report, because the opener runs the sale in answer to
// it. The report comes last, as the opener also closes this popup.
void PopupItemSellAll::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    storeLimits();
    reportTagOf(sender);
}

void PopupItemSellAll::ValueChanged(eng::Ref* sender, eng::ui::Slider::EventType type) {
    auto* slider = dynamic_cast<eng::ui::Slider*>(sender);
    if (!slider || type != eng::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
    if (slider->getTag() == 0) {
        // The fraction is cut off, so 7.8 means level 7 and level 24 needs the slider at its very
        // end.
        m_nLevel = static_cast<int>(slider->getValue());
        writeLevel();
    } else if (slider->getTag() == 1) {
        m_nGrade = static_cast<int>(slider->getValue());
        // The value is taken over in any case; the label is written only if it exists and the
        // value lies within the table's eight rows.
        if (m_pGradeLabel && m_nGrade >= 0 && m_nGrade < 8) {
            m_pGradeLabel->setString(sdm()->getTextData(kGradeSlider[m_nGrade].key));
            m_pGradeLabel->setTextColor(kGradeSlider[m_nGrade].colour);
        }
    }
}

// Adds only the tabs that are missing, so a second call changes nothing. Without a panel there is
// nothing to attach them to and it returns.
void PopupItemSellAll::setTab() {
    if (!m_pPanel) return;
    const eng::Size s = m_pPanel->getContentSize();
    static const float kX[4] = {-90, -30, 30, 90};
    for (int p = 0; p < kParts; ++p) {
        if (m_partTab[p]) continue;
        const bool locked = sdm()->getIsSellItemPartsLock(p);
        C_Button* tab = frameButton(locked ? "06_inventory_left_index_sqaure.png" : "06_inventory_left_index_sqaure_select.png");
        tab->setPressedActionEnabled(false);
        // Part 5 falls into the second column and second row: 30 left of the centre and 29 below
        // it.
        tab->setPosition(s.width / 2 + kX[p % 4], s.height / 2 + (p < 4 ? -2 : -29));
        eng::Label* caption = outlinedLabel(sdm()->getTextData(kPartCaptions[p]), eng::Color4B::WHITE);
        caption->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
        tab->addChild(caption);
        // Uses the same toggle as the check marks, which keeps both views of a part in step.
        C_POPUP_PARTS::onRelease(tab, [this, p] { togglePart(p); });
        m_pPanel->addChild(tab);
        m_partTab[p] = tab;
    }
}

// Hands on 14, which the opener can tell apart from the sell button's 15.
void PopupItemSellAll::popCallback_Sell(eng::Ref* sender) {
    answerConfirmation(sender, 14);
}
