#pragma once
// The list design both mail cell managers share: the cells in server order, the scroll view that
// shows them and the cell whose claim was sent last. The managers do not own the cells (their
// scroll view does); the list holds weak handles, so a cell or view that went with its screen
// reads as gone instead of dangling.
#include <list>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "ui/C_SCREEN_PARTS.h"

template <class Cell>
class C_MAIL_CELL_LIST {
public:
    // How a manager removes and lays out its cells.
    struct Policy {
        bool keepEmptyEntries;  // a removed cell leaves an empty entry that still counts
        bool cleanup;           // the removed cell's children are cleaned up
        float rowGap;           // points between rows when laid out again
    };

    // A new cell at the end of the list, for the caller to fill, build and place.
    Cell* createSlot() {
        Cell* c = Cell::create();
        if (!c) return nullptr;
        m_list.emplace_back(c);
        ++m_uSize;
        return c;
    }
    void deleteSlot(Cell* cell) {
        if (!cell) return;
        for (auto it = m_list.begin(); it != m_list.end(); ++it) {
            if (it->get() != cell) continue;
            detach(cell);
            if (m_policy.keepEmptyEntries) {
                it->reset();
            } else {
                m_list.erase(it);
                --m_uSize;
            }
            return;
        }
    }
    void deleteAll() {
        for (auto& h : m_list)
            if (Cell* c = h.get()) detach(c);
        m_list.clear();
        m_uSize = 0;
    }
    unsigned getListSize() const { return m_uSize; }
    std::vector<Cell*> getSlotArrary() const {
        std::vector<Cell*> out;
        for (const auto& h : m_list) out.push_back(h.get());
        return out;
    }
    // The live cell of a server list number (null when none is listed).
    Cell* findSlot(int listNo) const {
        for (const auto& h : m_list)
            if (Cell* c = h.get(); c && c->m_nListNum == listNo) return c;
        return nullptr;
    }
    void setScrollView(eng::ui::ScrollView* view) { m_view.reset(view); }
    eng::ui::ScrollView* getScrollView() const { return m_view.get(); }
    void setSelectSlot(Cell* cell) { m_selected.reset(cell); }
    Cell* getSelectSlot() const { return m_selected.get(); }
    int update1(float) { return 1; }

    // Sizes the view's inner area (294 up to six rows, else 49 a row) and stacks the cells
    // from the top. False, and nothing done, without a view or cells.
    bool layOut() {
        eng::ui::ScrollView* view = m_view.get();
        if (!view || m_uSize == 0) return false;
        const float W = view->getContentSize().width;
        const float H = C_SCREEN_PARTS::listHeight(static_cast<int>(m_uSize));
        view->setInnerContainerSize(eng::Size(W, H));
        int k = 0;
        for (const auto& h : m_list) {
            Cell* c = h.get();
            if (!c || !c->getSlot()) continue;
            const float rowH = c->getSlot()->getContentSize().height;
            c->getSlot()->setPosition(C_SCREEN_PARTS::rowPosition(W, H, rowH, k, m_policy.rowGap));
            ++k;
        }
        return true;
    }

protected:
    explicit C_MAIL_CELL_LIST(Policy p) : m_policy(p) {}

private:
    void detach(Cell* c) {
        c->removeAllChildrenWithCleanup(m_policy.cleanup);
        c->removeFromParentAndCleanup(m_policy.cleanup);
    }

    Policy m_policy;
    std::list<eng::WeakHandle<Cell>> m_list;
    unsigned m_uSize = 0;
    eng::WeakHandle<eng::ui::ScrollView> m_view;
    eng::WeakHandle<Cell> m_selected;
};
