/*
 * Builds the preparation window once and from then on refreshes it in place. onInit builds the
 * frame, then the weight bar, because the bar's top edge decides where the plate under the tabs
 * ends; the lists and tab buttons follow. Weights and amounts live in C_DATA_MANAGER: a 0.1 s
 * timer reads them back into the labels and the gauge, and resetting the potions writes to the
 * store before reading it again. Touches on a tab go through setTab, which offers the tutorial and
 * then shows the list.
 */
#include "screens/growth/PopupPreparation.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "screens/growth/C_COSTUME_PURCHASE.h"
#include "screens/growth/C_Costume_Purchase_Slot.h"
#include "screens/growth/C_Costume_Slot.h"
#include "screens/growth/C_Pet_Slot.h"
#include "screens/growth/C_Potion_Slot.h"
#include "screens/growth/C_Skill_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {
// The window holds rows of the full row picture's width, the weight bar under the lists, and
// the plate between them two rows and more tall.
const eng::Size kFrame(346, C_SCREEN_PARTS::kTallFrameHeight);
constexpr float kGap = 3;
// Indexed by tab: potions, skills, pets, costumes, paid costumes. addRow places rows from these
// same heights, so a list that gains rows needs its entry raised too.
constexpr float kHeights[PopupPreparation::kTabs] = {300, 784, 784, 1029, 784};
// Box numbers do not follow the tab order: tab 2 has 12 and tab 3 has 11. The 0 of tab 4 means no
// box.
constexpr int kTutorials[PopupPreparation::kTabs] = {9, 10, 12, 11, 0};
// A gold label this long or longer (a ten-digit balance with its commas) is squeezed.
constexpr size_t kLongGold = 11;
constexpr float kLongGoldScaleX = 0.85f;
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
std::string potionText(int n) { return sdm()->getTextData(eng::stringFormat("TEXT_POP_POTION_%d", n)); }
}  // namespace

PopupPreparation* PopupPreparation::create() { return eng::createWithInit<PopupPreparation>(); }

float PopupPreparation::weightPercent(double carried, double capacity) {
    // The test keeps a capacity of 0 from being divided by. 30 carried of 120 gives 25; the result
    // is not clamped, so 150 of 100 gives 150.
    return capacity > 0 ? static_cast<float>(carried / capacity * 100) : 0.0f;
}
// A tab outside 0..4 gives 0, the same answer as a tab without a tutorial, so callers need no
// range check of their own.
int PopupPreparation::tutorialKind(int tab) { return tab >= 0 && tab < kTabs ? kTutorials[tab] : 0; }
float PopupPreparation::listHeight(int tab) { return tab >= 0 && tab < kTabs ? kHeights[tab] : 0; }

bool PopupPreparation::onInit() {
    setName("PopupPreparation");
    C_DATA_MANAGER::init();
    C_COSTUME_MGR::init();
    m_strName = "pop_potion";
    m_nTabCount = kTabs;

    m_window.build(this, "preparation", potionText(1), 0.8f, [this] { close(); }, kFrame);
    eng::Node* bg = m_window.getBackground();
    const eng::Size b = bg->getContentSize();
    m_pHelp = C_SCREEN_PARTS::addButton(bg, "popup_button_q.png", {b.width - 42, b.height - 26},
                                        [] { C_SCREEN_PARTS::openHelp(C_SCREEN_PARTS::mainLayer(), kHelpTopic); });
    m_pHelp->setName("preparation_help");
    // Measured once, on the text the window build has put there. A string such as 100,000,000 has
    // 11 characters and is already squeezed to 85% of its width; the height stays.
    if (m_window.getGoldLabel()->getString().size() >= kLongGold) m_window.getGoldLabel()->setScaleX(kLongGoldScaleX);

    // Has to come after the window build, whose background carries the bar, and before
    // panelUnderTabs, which needs the bar's size and position.
    buildWeightBar();
    const eng::Size w = m_pWeightBack->getContentSize();
    // The plate ends 3 above the bar's top edge: a bar 40 high centred at 30 would give 30 + 20 +
    // 3 = 53.
    m_window.panelUnderTabs(m_pWeightBack->getPositionY() + w.height / 2 + kGap);
    initList();
    initTab(0);
    // The weight label was created empty, so it is filled here instead of staying blank until the
    // first timer tick.
    refreshWeight();
    schedule([this](float dt) { updateText(dt); }, "updateText", 0.1f);
    return true;
}

template <class Cell>
Cell* PopupPreparation::addRow(int tab, Cell* cell, int i, const char* name) {
    eng::ui::ScrollView* list = m_window.getList(tab);
    cell->setLayer(this);
    // setSlot comes before the height is read, since getSlot has to return the row it sets up.
    cell->setSlot(i);
    const float h = cell->getSlot()->getContentSize().height;
    // Uses the tab's inner scroll height, not the visible height of the list, so row 0 sits at the
    // top of the scrolled content.
    cell->setPosition(C_SCREEN_PARTS::rowPosition(list->getContentSize().width, kHeights[tab], h, i));
    cell->setName(eng::stringFormat("%s_%d", name, i));
    list->addChild(cell);
    return cell;
}

void PopupPreparation::initList() {
    m_window.buildLists({kHeights[0], kHeights[1], kHeights[2], kHeights[3], kHeights[4]});
    for (int i = 0; i < kPotions; ++i) m_potion[i] = addRow(0, C_Potion_Slot::create(), i, "potion_cell");
    for (int i = 0; i < kSkillRows; ++i) m_skill[i] = addRow(1, C_Skill_Slot::create(), i, "skill_cell");
    // The pet cells buy through the pet screen's handler, so the screen keeps none of them.
    for (int i = 0; i < kPets; ++i) addRow(2, C_Pet_Slot::create(), i, "pet_cell");
    C_COSTUME_MGR* costumes = C_COSTUME_MGR::init();
    // A costume the manager returns null for is skipped, but i still counts on. If slot 4 is
    // missing, its place in the list stays blank and costume 5 lands at index 4 of m_costume, so a
    // vector index is not always a costume number. The paid costumes below work the same way.
    for (int i = 0; i < kCostumes; ++i)
        if (C_Costume_Slot* c = costumes->createSlot()) m_costume.push_back(addRow(3, c, i, "costume_cell"));
    for (int i = 0; i < kPaidCostumes; ++i)
        if (C_Costume_Purchase_Slot* c = costumes->createSlotPurchase())
            m_purchase.push_back(addRow(4, c, i, "paid_costume_cell"));
}

// The argument is ignored: kTabs buttons are built whatever is passed.
void PopupPreparation::initTab(int) {
    const int lang = sdm()->getLangType();
    // Language types 2, 3 and 6 get their tab captions shifted by half a unit; the others get no
    // shift.
    const float drop = lang == 2 || lang == 3 || lang == 6 ? 0.5f : 0.0f;
    std::array<std::string, kTabs> labels;
    // Text 1 is the window title, so tab 0 takes TEXT_POP_POTION_2 and tab 4 takes
    // TEXT_POP_POTION_6.
    for (int i = 0; i < kTabs; ++i) labels[i] = potionText(i + 2);
    m_window.buildTabs(labels, drop, kTabs, [this](int i) { setTab(m_tabNum[i]); });
}

void PopupPreparation::setTab(int tab) {
    // An index outside 0..4 is dropped before anything changes, so the present list stays up and
    // no tutorial opens.
    if (tab < 0 || tab >= kTabs) return;
    setTutorial(tab);
    m_window.showTab(tab, m_nTabCount);
}

void PopupPreparation::setTutorial(int tab) {
    if (const int kind = tutorialKind(tab)) openTutorialOnce(kind);
}

void PopupPreparation::buildWeightBar() {
    eng::Node* bg = m_window.getBackground();
    // The height of 30 set here is read back by onInit to place the plate, so moving the bar moves
    // the plate's lower edge with it.
    m_pWeightBack = C_SCREEN_PARTS::addSprite(bg, "potion_bg.png", {bg->getContentSize().width / 2, 30});
    m_pWeightBack->setName("preparation_weight_bar");
    const eng::Size w = m_pWeightBack->getContentSize();
    m_pWeightButton = C_SCREEN_PARTS::addButton(m_pWeightBack, "potion_weight.png", {12, w.height / 2},
                                                [this] { showWeightInfo(); });
    m_pWeightButton->setName("preparation_weight");
    m_pResetButton = C_SCREEN_PARTS::addButton(m_pWeightBack, "potion_reset.png", {w.width - 15, w.height / 2},
                                               [this] { resetPotions(); });
    m_pResetButton->setName("preparation_reset");
    m_pGauge = C_SCREEN_PARTS::addBar(m_pWeightBack, "potion_gage_bg.png", "potion_gage.png", {w.width / 2, w.height / 2});
    m_pGauge->setName("preparation_gauge");
    m_pWeightLabel = C_FONT_SLOT::centred(m_pWeightBack, "", 2, false);
    m_pWeightLabel->setName("preparation_weight_label");
}

void PopupPreparation::refreshWeight() {
    C_DATA_MANAGER* dm = sdm();
    const double carried = dm->getPotionTotalWeight();
    // The capacity belongs to the current character type and is read afresh on each call, so a
    // change of hero shows at the next refresh.
    const double capacity = dm->getWeight(dm->getCharacterType());
    // The label rounds to whole numbers while the gauge takes the exact values: 12.6 of 80 reads
    // "13/80" and fills 15.75 percent.
    m_pWeightLabel->setString(eng::stringFormat("%.0f/%.0f", carried, capacity));
    m_pGauge->setPercentage(weightPercent(carried, capacity));
}

void PopupPreparation::updateText(float) {
    m_window.refreshAmounts();
    refreshWeight();
}

void PopupPreparation::setUpdate() {
    // Rows are null until initList has filled the array, hence the check; m_costume is simply
    // empty until then.
    for (C_Skill_Slot* row : m_skill)
        if (row) row->setBtn();
    for (C_Costume_Slot* c : m_costume) c->setBtn();
}

void PopupPreparation::showWeightInfo() {
    C_DATA_MANAGER* dm = sdm();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    dm->setSimplePopup(this, eng::Vec2(win.width / 2, 80), 200, 40, potionText(25), 1, 9, 0);
}

void PopupPreparation::resetPotions() {
    // The store is cleared first because refreshWeight reads the total back from it; the other
    // order would show the old weight until the next tick.
    sdm()->resetPotionEa();
    refreshWeight();
    for (C_Potion_Slot* cell : m_potion) cell->setStringPotionEa();
}

void PopupPreparation::close() {
    C_POPUP_PARTS::hideInPlace(this);
    // The older hub's default view followed here; it did nothing.
}

void PopupPreparation::popCallback_Ok(eng::Ref* sender) {
    // The tag is taken while the child is being closed, and it alone is passed on; sender must not
    // be used after this call.
    const int tag = C_POPUP_OWNER::closeChild(sender);
    C_COSTUME_PURCHASE::complete(tag);
}
