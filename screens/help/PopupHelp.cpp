/*
 * Shows the help topics one category at a time. onInit draws the frame and the plate, initList
 * adds the category title and the arrows, and setList fills the plate with one cell per topic. An
 * arrow calls step, which discards the shown list, moves the category and calls setList again.
 * onInit must come first, since the other two do nothing without the frame or plate it creates.
 */
#include "screens/help/PopupHelp.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/help/C_Help_Slot.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
// Categories count from 0 and their texts from 1: category 0 reads TEXT_HELP_CATEGORY_1.
std::string categoryName(int category) { return text(eng::stringFormat("TEXT_HELP_CATEGORY_%d", category + 1)); }
}  // namespace

const std::array<PopupHelp::Range, PopupHelp::kCategories>& PopupHelp::ranges() {
    // Each entry is first row, last row and number of topics, and the ranges follow one another
    // without a gap from row 1 to 233. The list is built from the first row and the count, so the
    // three must agree: 44 + 14 - 1 = 57. A topic added in the middle shifts every later range.
    static const std::array<Range, kCategories> list = {{{1, 43, 43},
                                                         {44, 57, 14},
                                                         {58, 66, 9},
                                                         {67, 77, 11},
                                                         {78, 83, 6},
                                                         {84, 112, 29},
                                                         {113, 152, 40},
                                                         {153, 160, 8},
                                                         {161, 166, 6},
                                                         {167, 175, 9},
                                                         {176, 179, 4},
                                                         {180, 184, 5},
                                                         {185, 186, 2},
                                                         {187, 216, 30},
                                                         {217, 233, 17}}};
    return list;
}

PopupHelp* PopupHelp::create() { return eng::createWithInit<PopupHelp>(); }

bool PopupHelp::onInit() {
    setName("PopupHelp");
    const eng::Size w = winSize();
    m_pFrame = addSprite(this, "popup_bg.png", {w.width / 2, w.height / 2});
    // Returning true keeps the popup alive without a frame; initList then returns at once.
    if (!m_pFrame) return true;
    m_pFrame->setName("help_frame");
    const eng::Size f = m_pFrame->getContentSize();
    addLabel(m_pFrame, text("TEXT_POP_HELP_1"), 4, {f.width / 2, f.height - 22}, {166, 161, 139});
    if (C_Button* x = addButton(m_pFrame, "12_map_exit.png", {f.width - 18, f.height - 26}, [this] { closeSelf(); }))
        x->setName("close_button");
    // The plate's top where it stood; below it, nothing but the plate.
    m_pPanel = addPlate(m_pFrame, f.height / 2 + 22, INT_MAX);
    m_nCategories = kCategories;
    return true;
}

void PopupHelp::initList(NAMEINFO::E_HELP_TYPE type) {
    if (!m_pFrame) return;
    // setList does not record the category, so it is stored here for the arrows to step from.
    m_nCategory = static_cast<int>(type);
    const eng::Size f = m_pFrame->getContentSize();
    m_pCategoryLabel = addLabel(m_pFrame, categoryName(m_nCategory), 5, {f.width / 2, f.height - 65}, {206, 201, 179});
    m_pCategoryLabel->setName("category_label");
    m_pNext = addButton(m_pFrame, "skip.png", {f.width / 2 + 80, f.height - 65}, [this] { step(true); });
    if (m_pNext) m_pNext->setName("next_arrow");
    m_pPrevious = addButton(m_pFrame, "skip_reverse.png", {f.width / 2 - 80, f.height - 65}, [this] { step(false); });
    if (m_pPrevious) m_pPrevious->setName("previous_arrow");
    setList(type);
}

// Makes a new list view on every call and overwrites m_pList without removing the old view; a
// caller that already shows a list must remove it first, as step does.
void PopupHelp::setList(NAMEINFO::E_HELP_TYPE type) {
    if (!m_pPanel) return;
    const int category = static_cast<int>(type);
    if (m_pCategoryLabel) m_pCategoryLabel->setString(categoryName(category));
    // A category past the table keeps the range shown before (none at first).
    if (category >= 0 && category < kCategories) {
        m_nFirstRow = ranges()[category].firstRow;
        m_nTopics = ranges()[category].topics;
    }
    const eng::Size p = m_pPanel->getContentSize();
    m_pList = listView(m_pPanel, "help_list", eng::Size(p.width - 8, p.height - 20), eng::Vec2(0, 10), p);
    const float W = m_pList->getContentSize().width;
    // The height grows with the topics, which rowPosition needs to hang the rows from the top: 43
    // topics at 49 each give 2107, while 4 topics keep the minimum of 294.
    const float H = listHeight(m_nTopics);
    m_pList->setInnerContainerSize(eng::Size(W, H));
    for (int i = 0; i < m_nTopics; ++i) {
        C_Help_Slot* cell = C_Help_Slot::create();
        cell->setLayer(this);
        // Table rows are consecutive within a category: for category 1, i = 13 gives row 44 + 13 =
        // 57, its last.
        cell->setSlot(m_nFirstRow + i);
        m_pList->addChild(cell);
        // The cell sits at the list's origin; its background hangs from the top.
        if (eng::ui::ImageView* bg = cell->getSlot()) bg->setPosition(rowPosition(W, H, bg->getContentSize().height, i));
    }
    m_pList->jumpToTop();
}

void PopupHelp::step(bool next) {
    // The old view leaves the plate before setList adds its successor, otherwise both would lie on
    // top of each other.
    if (m_pList) {
        m_pList->removeAllChildrenWithCleanup(true);
        m_pList->removeFromParentAndCleanup(true);
        m_pList = nullptr;
    }
    // The ring wraps at both ends: next from 14 gives 0, previous from 0 gives 14.
    m_nCategory = next ? nextCategory(m_nCategory) : previousCategory(m_nCategory);
    setList(static_cast<NAMEINFO::E_HELP_TYPE>(m_nCategory));
}
