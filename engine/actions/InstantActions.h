#pragma once
// Actions that happen at once: calls, visibility, placement and self-removal.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace eng {

// Calls a function with no argument.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    bool init(std::function<void()> fn);
    void update(float t) override;
    CallFunc* clone() const override;

private:
    std::function<void()> fn_;
};

// Calls a function with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    bool init(std::function<void(Node*)> fn);
    void update(float t) override;
    CallFuncN* clone() const override;

private:
    std::function<void(Node*)> fn_;
};

// Calls a function with the node and a value bound when the action was made.
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(std::function<void(Node*, void*)> fn, void* data);
    bool init(std::function<void(Node*, void*)> fn, void* data);
    void update(float t) override;
    CallFuncND* clone() const override;

private:
    std::function<void(Node*, void*)> fn_;
    void* data_ = nullptr;
};

// Removes the node from its parent, with or without cleanup (with by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;
    RemoveSelf* clone() const override;

private:
    bool cleanup_ = true;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override;
};

// Sets the node's position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& pos);
    bool init(const Vec2& pos);
    void update(float t) override;
    Place* clone() const override;

private:
    Vec2 pos_;
};

}  // namespace eng
