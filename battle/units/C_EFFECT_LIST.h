#pragma once
// The list the skill-effect registries share (hero skills, monster skills, world-boss skills):
// creation appends, removal nulls the entry (the list keeps its length until clear), and every
// pass skips null entries. T has getSprite() (its hit box), pause(), resume() and update1(dt).
#include <vector>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "engine/visuals/Sprite.h"

// Lets go of the first entry equal to `e` without ending it (it is held elsewhere and comes back
// through its registry's append): the entry leaves the list; false when none is listed.
template <class T>
bool takeOutEntry(std::vector<T*>& entries, T* e) {
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (e && *it == e) {
            entries.erase(it);
            return true;
        }
    return false;
}

template <class T>
class C_EFFECT_LIST {
public:
    void append(T* effect) {
        if (effect) m_entries.push_back(effect);
    }
    // Nulls the first entry equal to `effect` and hands it to `gone`; false when it is not listed.
    template <class Fn>
    bool remove(T* effect, Fn gone) {
        if (!effect) return false;
        for (T*& entry : m_entries) {
            if (entry != effect) continue;
            entry = nullptr;
            gone(effect);
            return true;
        }
        return false;
    }
    bool takeOut(T* effect) { return takeOutEntry(m_entries, effect); }
    // Empties the list, handing every live entry to `gone`.
    template <class Fn>
    void clear(Fn gone) {
        std::vector<T*> entries;
        entries.swap(m_entries);
        for (T* e : entries)
            if (e) gone(e);
    }
    // Freezes and hides every hit box: nothing pending on them runs any more.
    void stopAll() {
        for (T* e : m_entries) {
            if (!e || !e->getSprite()) continue;
            e->getSprite()->pause();
            e->getSprite()->stopAllActions();
            e->getSprite()->setVisible(false);
        }
    }
    void pauseAll() {
        for (T* e : m_entries)
            if (e) e->pause();
    }
    void resumeAll() {
        for (T* e : m_entries)
            if (e) e->resume();
    }
    void update1(float dt) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i]) m_entries[i]->update1(dt);
    }
    // The falling-body registries (T has holdsSlowMotion()): clearing or stopping effects that
    // started the half speed, whose strikes will not come now, gives the battle's normal speed
    // back while the time scale is still 0.5.
    template <class Fn>
    void clearEndingHalfSpeed(Fn gone) {
        const bool held = holdsHalfSpeed();
        clear(gone);
        if (held) C_BATTLE_CLOCK::endCancelledHalfSpeed();
    }
    void stopAllEndingHalfSpeed() {
        const bool held = holdsHalfSpeed();
        stopAll();
        if (held) C_BATTLE_CLOCK::endCancelledHalfSpeed();
    }
    const std::vector<T*>& entries() const { return m_entries; }

private:
    bool holdsHalfSpeed() const {
        for (T* e : m_entries)
            if (e && e->holdsSlowMotion()) return true;
        return false;
    }
    std::vector<T*> m_entries;
};
