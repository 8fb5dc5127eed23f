#pragma once
// The ordered list a cell manager keeps of the cells a screen made through it. The manager does
// not own the cells (the scroll view they sit in does): each entry is a weak handle that reads
// empty once its cell is destroyed, whether it went through the manager, with its screen or with
// the scene. Walks over the cells skip empty entries; the size counts them.
#include <list>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/visuals/Sprite.h"

template <class Cell>
class C_CELL_LIST {
public:
    // Appends a new cell (null when it cannot be made) and returns it.
    Cell* create() {
        Cell* cell = Cell::create();
        if (cell) m_entries.emplace_back(cell);
        return cell;
    }
    int size() const { return static_cast<int>(m_entries.size()); }
    // The entries in creation order; null for an emptied one.
    std::list<Cell*> copy() const {
        std::list<Cell*> out;
        for (const auto& e : m_entries) out.push_back(e.get());
        return out;
    }
    // Every live cell, in order.
    template <class Fn> void forEach(Fn fn) const {
        for (const auto& e : m_entries)
            if (Cell* cell = e.get()) fn(cell);
    }
    // The marker of the cell numbered `num` flips; every other marker hides.
    void toggleOnly(int num) const {
        forEach([num](Cell* c) {
            if (eng::Node* mark = c->getSelectSprite()) mark->setVisible(c->getSlotNum() == num ? !mark->isVisible() : false);
        });
    }
    // The marker of the cell numbered `num` shows, every other hides.
    void showOnly(int num) const {
        forEach([num](Cell* c) {
            if (eng::Node* mark = c->getSelectSprite()) mark->setVisible(c->getSlotNum() == num);
        });
    }
    void hideAll() const { showOnly(-1); }
    // Takes the cell off the screen; its entry stays, empty. A cell not listed changes nothing.
    void remove(Cell* cell) {
        if (!cell) return;
        for (auto& e : m_entries)
            if (e.get() == cell) {
                detach(cell);
                e.reset();
                return;
            }
    }
    // Takes every listed cell off the screen and empties the list.
    void removeAll() {
        std::vector<Cell*> live;
        forEach([&live](Cell* c) { live.push_back(c); });
        m_entries.clear();
        for (Cell* c : live) detach(c);
    }
    // Forgets every entry, leaving the cells where they are.
    void clear() { m_entries.clear(); }

private:
    static void detach(Cell* cell) {
        cell->retain();  // removal from the parent may free it before the steps end
        cell->stopAllActions();
        cell->removeAllChildrenWithCleanup(true);
        cell->removeFromParentAndCleanup(true);
        cell->release();
    }
    std::list<eng::WeakHandle<Cell>> m_entries;
};
