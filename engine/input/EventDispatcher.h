#pragma once
// Delivers queued touches, keys and text to listeners at the start of each frame.
namespace eng {

class Node;

class EventDispatcher {
public:
    // A paused node's own listeners receive nothing until it resumes.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    // Listeners bound to a node go with it.
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    // Frame start: hands queued input to the listeners (ignored while a transition runs).
    void dispatchQueued(bool inputBlocked);
};

}  // namespace eng
