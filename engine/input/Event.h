#pragma once
// Base of every input event handed to listeners. Handlers may stop it from going further down.
namespace eng {

class Node;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION };
    explicit Event(Type t) : type_(t) {}
    virtual ~Event() = default;
    Type getType() const { return type_; }
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return target_; }
    void setCurrentTarget(Node* n) { target_ = n; }
    // No listener below the current one sees this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    Node* target_ = nullptr;
    bool stopped_ = false;
};

}  // namespace eng
