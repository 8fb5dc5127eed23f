#pragma once
// One list of the guild screen: its cells in display order (weak handles, so a cell freed with
// its scroll view reads as an empty entry), the scroll view it builds into, the selected cell and
// the reply copy and list taken at the last rebuild. The cells belong to the scroll view.
#include <json/json.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "ui/C_SCREEN_PARTS.h"

template <class Cell>
class C_GUILD_CELL_GROUP {
public:
    using Fill = std::function<void(Cell*, const Json::Value&)>;

    void setScrollView(eng::ui::ScrollView* view) { m_view.reset(view); }
    eng::ui::ScrollView* getScrollView() const { return m_view.get(); }

    Cell* createSlot() {
        Cell* c = Cell::create();
        if (c) m_cells.emplace_back(c);
        return c;
    }
    // Deletes one cell; its entry stays, empty.
    void deleteSlot(Cell* cell) {
        if (!cell) return;
        for (auto& h : m_cells)
            if (h.get() == cell) {
                detach(cell);
                h.reset();
                return;
            }
    }
    void deleteAll() {
        for (auto& h : m_cells)
            if (Cell* c = h.get()) detach(c);
        m_cells.clear();
    }
    int getListSize() const { return static_cast<int>(m_cells.size()); }
    Cell* getSlot(int n) const { return n >= 0 && n < getListSize() ? m_cells[n].get() : nullptr; }
    std::vector<Cell*> getSlotArrary() const {
        std::vector<Cell*> out;
        for (const auto& h : m_cells) out.push_back(h.get());
        return out;
    }
    void setSelectSlot(Cell* cell) { m_selected.reset(cell); }
    Cell* getSelectSlot() const { return m_selected.get(); }
    const Json::Value& getReplyCopy() const { return m_copy; }
    const Json::Value& getList() const { return m_list; }

    // Rebuilds from `copy`: the old cells go, the copy and its `listKey` array are kept and, with
    // a scroll view, one filled cell per element is stacked from the top of an inner area of
    // `height` (taller when the rows need more room, so every row stays reachable).
    void rebuild(const Json::Value& copy, const char* listKey, float height, eng::Node* layer, const Fill& fill) {
        deleteAll();
        m_copy = copy;
        m_list = copy.isObject() && copy[listKey].isArray() ? copy[listKey] : Json::Value(Json::arrayValue);
        m_height = height;
        eng::ui::ScrollView* view = m_view.get();
        if (!view) return;
        for (Json::ArrayIndex i = 0; i < m_list.size(); ++i) {
            Cell* c = createSlot();
            if (!c) continue;
            c->setLayer(layer);
            fill(c, m_list[i]);
            c->setSlot(static_cast<int>(i));
            view->addChild(c);
        }
        resetPosition();
    }
    // Lays the present cells out again, closing the gaps of deleted ones.
    void resetPosition() {
        eng::ui::ScrollView* view = m_view.get();
        if (!view) return;
        const float W = view->getContentSize().width;
        std::vector<Cell*> live;
        for (const auto& h : m_cells)
            if (Cell* c = h.get(); c && c->getSlot()) live.push_back(c);
        float need = 0;
        for (Cell* c : live) need += c->getSlot()->getContentSize().height + 2;
        const float H = std::max(m_height, need);
        view->setInnerContainerSize(eng::Size(W, H));
        int k = 0;
        for (Cell* c : live) {
            const float h = c->getSlot()->getContentSize().height;
            c->setPosition(C_SCREEN_PARTS::rowPosition(W, H, h, k++));
        }
    }
    // Stable sort by `before`; deleted entries go last.
    template <class Before>
    void sortSlots(Before before) {
        std::stable_sort(m_cells.begin(), m_cells.end(), [&](const auto& a, const auto& b) {
            Cell* ca = a.get();
            Cell* cb = b.get();
            if (!ca || !cb) return ca && !cb;
            return before(*ca, *cb);
        });
    }
    template <class Field>
    bool anyAchieves(Field field) const {
        for (const auto& h : m_cells)
            if (Cell* c = h.get(); c && field(*c) != 0) return true;
        return false;
    }

private:
    void detach(Cell* c) {
        // A deleted cell may outlive this frame in the autorelease pool: it is no longer selected.
        if (m_selected.get() == c) m_selected.reset();
        c->removeAllChildrenWithCleanup(true);
        c->removeFromParentAndCleanup(true);
    }

    std::vector<eng::WeakHandle<Cell>> m_cells;
    eng::WeakHandle<eng::ui::ScrollView> m_view;
    eng::WeakHandle<Cell> m_selected;
    Json::Value m_copy;
    Json::Value m_list;
    float m_height = 0;
};
