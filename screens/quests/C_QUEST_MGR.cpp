/*
 * Keeps three lists of quest cells and runs them through one set of templates, with thin typed
 * methods on top. Cells are created into a list, filled by their own setSlot, sorted, and then
 * placed in the list's scroll view. Entries can be null, after a failed creation or a single
 * deletion, so the templates check for that. The lists hold plain pointers and share one lazily
 * created manager.
 */
#include "screens/quests/C_QUEST_MGR.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Scale9Sprite.h"
#include "screens/quests/C_Quest_Daily_Slot.h"
#include "screens/quests/C_Quest_Story_Slot.h"
#include "screens/quests/C_Quest_Tutorial_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

C_QUEST_MGR* C_QUEST_MGR::m_pSlotMgr = nullptr;

namespace {
// The three lists are one design over different cells.
int numberOf(C_QUEST_CELL* c) { return c->getQuestNumber(); }
bool achievedOf(C_QUEST_CELL* c) { return c->isAchieved(); }
// The guide cell names its getters differently; these overloads let the templates below treat all
// cell types alike.
int numberOf(C_Quest_Tutorial_Slot* c) { return c->getGuideIndex(); }
bool achievedOf(C_Quest_Tutorial_Slot* c) { return c->isAchieve(); }

// Sort order: achieved before unachieved, then the lower number. Achieved 3, unachieved 0 and
// achieved 1 become 1, 3, 0. Two empty entries compare as equal, which keeps the ordering valid
// for std::stable_sort.
template <class Cell>
bool before(Cell* a, Cell* b) {
    // Empty entries (a failed creation) go last.
    if (!a || !b) return a && !b;
    if (achievedOf(a) != achievedOf(b)) return achievedOf(a);
    return numberOf(a) < numberOf(b);
}

// A failed creation is stored as null too, so the list grows by one on each call.
template <class Cell>
Cell* made(std::vector<Cell*>& list) {
    Cell* c = Cell::create();
    list.push_back(c);
    return c;
}

// Removing the cell from its parent can free it, so callers drop their pointer straight
// afterwards.
template <class Cell>
void detach(Cell* c) {
    c->removeAllChildrenWithCleanup(true);
    c->removeFromParentAndCleanup(true);
}

// Empties the entry instead of erasing it, so the list size and the other indices stay as they are
// until the next sort moves the gap to the end. A cell that is not in the list is ignored.
template <class Cell>
void deleteOne(std::vector<Cell*>& list, Cell* cell) {
    for (Cell*& c : list)
        if (c && c == cell) {
            detach(c);
            c = nullptr;
            return;
        }
}

template <class Cell>
void deleteEvery(std::vector<Cell*>& list) {
    for (Cell* c : list)
        if (c) detach(c);
    list.clear();
}

// Null means either an index out of range or an empty entry.
template <class Cell>
Cell* at(const std::vector<Cell*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : nullptr;
}

template <class Cell>
bool anyAchieved(const std::vector<Cell*>& list) {
    for (Cell* c : list)
        if (c && achievedOf(c)) return true;
    return false;
}

// Indices change here: after a sort, getStorySlot(0) is the top cell, not necessarily quest 0.
template <class Cell>
void sortList(std::vector<Cell*>& list) {
    std::stable_sort(list.begin(), list.end(), [](Cell* a, Cell* b) { return before(a, b); });
}

template <class Cell>
void place(const std::vector<Cell*>& list, eng::ui::ScrollView* view) {
    // A list without a view can still be created and sorted; it just isn't laid out.
    if (!view) return;
    const int n = static_cast<int>(list.size());
    const float W = view->getContentSize().width;
    // The height counts every entry, empty ones included: 8 entries give 392, while 3 give the
    // minimum of 294.
    const float H = C_SCREEN_PARTS::listHeight(n);
    view->setInnerContainerSize(eng::Size(W, H));
    // Counts only the cells actually placed, so a skipped entry leaves no gap between rows. It is
    // the cell's inner box that moves, not the cell itself.
    int k = 0;
    for (Cell* c : list) {
        if (!c || !c->getSlot()) continue;
        const float h = c->getSlot()->getContentSize().height;
        c->getSlot()->setPosition(C_SCREEN_PARTS::rowPosition(W, H, h, k));
        ++k;
    }
}
}  // namespace

// Creates the manager on first use. getInstance does not, and returns null until this has run.
C_QUEST_MGR* C_QUEST_MGR::init() {
    if (!m_pSlotMgr) m_pSlotMgr = new C_QUEST_MGR();
    return m_pSlotMgr;
}

// Can be called repeatedly, since deleting null does nothing. The next init starts with empty
// lists and no views.
void C_QUEST_MGR::release() {
    delete m_pSlotMgr;
    m_pSlotMgr = nullptr;
}

// Adds to m_story without emptying it, so cells from an earlier build stay listed until
// deleteAllStorySlot. `view` must not be null, and `cells`, when given, needs room for `lines`
// entries, null where creation failed.
void C_QUEST_MGR::buildStoryList(eng::ui::ScrollView* view, eng::Node* layer, int lines, C_Quest_Story_Slot** cells) {
    m_pStoryView = view;
    for (int q = 0; q < lines; ++q) {
        C_Quest_Story_Slot* c = createStorySlot();
        if (cells) cells[q] = c;
        if (!c) continue;
        c->setLayer(layer);
        // Loads the quest number and achieved state that the sort below depends on.
        c->setSlot(q);
        view->addChild(c);
    }
    sortStorySlot();
    resetStoryPosition();
}

void C_QUEST_MGR::buildDailyList(eng::ui::ScrollView* view, eng::Node* layer, C_Quest_Daily_Slot** cells) {
    m_pDailyView = view;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    for (int i = 0; i < 5; ++i) {
        C_Quest_Daily_Slot* c = createDailySlot();
        if (cells) cells[i] = c;
        if (!c) continue;
        c->setLayer(layer);
        // The day's selection decides the quest number, so position i need not show quest i.
        // `cells` needs room for five entries.
        c->setSlot(dm->getQuestDailyNum(i));
        view->addChild(c);
    }
    sortDailySlot();
    resetDailyPosition();
}

C_Quest_Story_Slot* C_QUEST_MGR::createStorySlot() { return made(m_story); }
void C_QUEST_MGR::deleteStorySlot(C_Quest_Story_Slot* cell) { deleteOne(m_story, cell); }
void C_QUEST_MGR::deleteAllStorySlot() { deleteEvery(m_story); }
C_Quest_Story_Slot* C_QUEST_MGR::getStorySlot(int i) const { return at(m_story, i); }
bool C_QUEST_MGR::isStorySlotAchieves() const { return anyAchieved(m_story); }
void C_QUEST_MGR::sortStorySlot() { sortList(m_story); }
void C_QUEST_MGR::resetStoryPosition() { place(m_story, m_pStoryView); }
bool C_QUEST_MGR::CompareIsAchieveStory(C_Quest_Story_Slot* a, C_Quest_Story_Slot* b) { return before(a, b); }

C_Quest_Daily_Slot* C_QUEST_MGR::createDailySlot() { return made(m_daily); }
void C_QUEST_MGR::deleteDailySlot(C_Quest_Daily_Slot* cell) { deleteOne(m_daily, cell); }
void C_QUEST_MGR::deleteAllDailySlot() { deleteEvery(m_daily); }
C_Quest_Daily_Slot* C_QUEST_MGR::getDailySlot(int i) const { return at(m_daily, i); }
bool C_QUEST_MGR::isDailySlotAchieves() const { return anyAchieved(m_daily); }
void C_QUEST_MGR::sortDailySlot() { sortList(m_daily); }
void C_QUEST_MGR::resetDailyPosition() { place(m_daily, m_pDailyView); }
bool C_QUEST_MGR::CompareIsAchieveDaily(C_Quest_Daily_Slot* a, C_Quest_Daily_Slot* b) { return before(a, b); }

C_Quest_Tutorial_Slot* C_QUEST_MGR::createTutorialSlot() { return made(m_guide); }
void C_QUEST_MGR::deleteTutorialSlot(C_Quest_Tutorial_Slot* cell) { deleteOne(m_guide, cell); }
void C_QUEST_MGR::deleteAllTutorialSlot() { deleteEvery(m_guide); }
C_Quest_Tutorial_Slot* C_QUEST_MGR::getTutorialSlot(int i) const { return at(m_guide, i); }
bool C_QUEST_MGR::isTutorialSlotAchieves() const { return anyAchieved(m_guide); }
void C_QUEST_MGR::sortTutorialSlot() { sortList(m_guide); }
// Does nothing until setTutorialScrollView has supplied a view, as no build method here sets one
// for the guide list.
void C_QUEST_MGR::resetTutorialPosition() { place(m_guide, m_pGuideView); }
bool C_QUEST_MGR::CompareIsAchieveTutorial(C_Quest_Tutorial_Slot* a, C_Quest_Tutorial_Slot* b) { return before(a, b); }
