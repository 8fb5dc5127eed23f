#pragma once
// Runs the actions of every node, once per frame in the action pass.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();
    // Starts the action on the target now; a paused (or not yet entered) target holds it.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActions(const Node* target) const;
    size_t totalRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // dt in scaled seconds. Actions added during the pass take their first step next frame.
    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions;
        bool paused = false;
    };
    Entry* find(const Node* target) const;
    void finish(Action* action);
    std::vector<Entry*> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool updating_ = false;
    std::vector<std::pair<Entry*, size_t>> pass_;  // entries and their action counts at the pass start
    bool holes_ = false;  // some slot was emptied since the last compaction
};

}  // namespace eng
