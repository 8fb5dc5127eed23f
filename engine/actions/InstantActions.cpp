/*
 * Applies one-shot effects to a node: a stored function call, a visibility change, a new position
 * or removal from the parent. create hands its arguments to createWithInit, init stores whatever
 * there is to keep, and update does the work after running the base class's update. clone builds a
 * fresh action from the stored arguments.
 */
#include "engine/actions/InstantActions.h"

#include "engine/core/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) { return createWithInit<CallFunc>(std::move(fn)); }
// An empty function is accepted: init still succeeds and update then skips the call.
bool CallFunc::init(std::function<void()> fn) {
    fn_ = std::move(fn);
    return true;
}
void CallFunc::update(float t) {
    ActionInstant::update(t);
    // A copy: the function may stop this action and so destroy the stored one.
    if (auto fn = fn_) fn();
}
CallFunc* CallFunc::clone() const { return create(fn_); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) { return createWithInit<CallFuncN>(std::move(fn)); }
bool CallFuncN::init(std::function<void(Node*)> fn) {
    fn_ = std::move(fn);
    return true;
}
void CallFuncN::update(float t) {
    ActionInstant::update(t);
    // target_ is read before the call starts, so the function may destroy this action without
    // harming its own arguments.
    if (auto fn = fn_) fn(target_);
}
CallFuncN* CallFuncN::clone() const { return create(fn_); }

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> fn, void* data) {
    return createWithInit<CallFuncND>(std::move(fn), data);
}
bool CallFuncND::init(std::function<void(Node*, void*)> fn, void* data) {
    fn_ = std::move(fn);
    data_ = data;
    return true;
}
void CallFuncND::update(float t) {
    ActionInstant::update(t);
    if (auto fn = fn_) fn(target_, data_);
}
// The clone shares the same data pointer. Neither action frees it, so it must stay valid as long
// as one of them may run.
CallFuncND* CallFuncND::clone() const { return create(fn_, data_); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return createWithInit<RemoveSelf>(cleanup); }
bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}
void RemoveSelf::update(float t) {
    ActionInstant::update(t);
    // Nothing in this method touches a member after the removal, which matters if the removal ends
    // this action.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

Show* Show::create() { return createWithInit<Show>(); }
void Show::update(float t) {
    ActionInstant::update(t);
    if (target_) target_->setVisible(true);
}
Show* Show::clone() const { return create(); }
// The reverse hides the node outright; it does not bring back the visibility the node had before
// Show ran.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createWithInit<Hide>(); }
void Hide::update(float t) {
    ActionInstant::update(t);
    if (target_) target_->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return createWithInit<ToggleVisibility>(); }
void ToggleVisibility::update(float t) {
    ActionInstant::update(t);
    // Reads the state when it runs, so two toggles in a row cancel out.
    if (target_) target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return create(); }

Place* Place::create(const Vec2& pos) { return createWithInit<Place>(pos); }
bool Place::init(const Vec2& pos) {
    pos_ = pos;
    return true;
}
void Place::update(float t) {
    ActionInstant::update(t);
    if (target_) target_->setPosition(pos_);
}
Place* Place::clone() const { return create(pos_); }

}  // namespace eng
