#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace eng {

ActionManager::~ActionManager() {
    for (Entry* e : entries_) {
        for (Action* a : e->actions)
            if (a) a->release();
        delete e;
    }
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // One action object drives one node at a time; a second start would steal it from the first.
    if (action->getTarget()) {
        log("actions: runAction of an action that is already running (ignored)");
        return;
    }
    Entry* e = find(target);
    if (!e) {
        e = new Entry();
        e->target = target;
        e->paused = paused;
        entries_.push_back(e);
        byTarget_[target] = e;
    }
    else if (numberOfRunningActions(target) == 0) {
        e->paused = paused;  // an old entry of a destroyed node at the same address
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::finish(Action* action) {
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Entry* e : entries_) {
        auto it = std::find(e->actions.begin(), e->actions.end(), action);
        if (it != e->actions.end()) {
            *it = nullptr;
            holes_ = true;
            finish(action);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (auto& a : e->actions) {
        if (!a) continue;
        Action* act = a;
        a = nullptr;
        holes_ = true;
        finish(act);
    }
    // The empty entry is dropped at the end of the next pass: erasing it here would make tearing
    // down a big tree quadratic.
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (auto& a : e->actions) {
        if (a && a->getTag() == tag) {
            Action* act = a;
            a = nullptr;
            holes_ = true;
            finish(act);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (auto& a : e->actions) {
        if (a && a->getTag() == tag) {
            Action* act = a;
            a = nullptr;
            holes_ = true;
            finish(act);
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::numberOfRunningActions(const Node* target) const {
    Entry* e = find(target);
    if (!e) return 0;
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a; }));
}

size_t ActionManager::totalRunningActions() const {
    size_t n = 0;
    for (Entry* e : entries_) n += numberOfRunningActions(e->target);
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Counts are taken before anything runs: an action added during the pass, to any node,
    // takes its first step in the next pass.
    pass_.clear();
    for (Entry* e : entries_) pass_.emplace_back(e, e->actions.size());
    for (auto [e, count] : pass_) {
        if (e->paused) continue;
        for (size_t i = 0; i < count && i < e->actions.size(); ++i) {
            Action* a = e->actions[i];
            if (!a) continue;
            a->retain();
            a->step(dt);
            if (e->actions[i] == a && a->isDone()) {
                e->actions[i] = nullptr;
                holes_ = true;
                finish(a);
            }
            a->release();
            if (e->paused) break;
        }
    }
    updating_ = false;
    // Drop finished slots and empty entries (a frame where nothing ended skips this walk).
    if (!holes_) return;
    holes_ = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry* e = *it;
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
        if (e->actions.empty()) {
            byTarget_.erase(e->target);
            delete e;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
