#pragma once
// The popup shape of the system screens: it claims every touch that reaches it (the touch-began
// handler of the layer returns true, the others do nothing), a touch that ends on one of its
// wired widgets reports that widget's tag like a message box, and a child popup's result is
// logged by popCallback_Ok. Screens add their own content in onInit.
#include <functional>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

class C_PLAIN_POP : public Custom_Pop {
public:
    // Stores the sender's tag as the result and reports it (touch end only).
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // Logs "TagNum %d" with the child popup's result; screens that close the child override it.
    virtual void popCallback_Ok(eng::Ref* sender);
    // Closes the popup through the factory (also when it is not on the stack).
    void closeSelf();
    // The result of a child box that only needed reading: logs its result tag and closes it.
    void closeChild(eng::Ref* sender);
    // Opens the tutorial box of `step` over the main scene layer once (until that step is marked
    // shown), with this popup's popCallback_Ok as its callback.
    void openTutorialOnce(int step);
    // The same for any opener: `result` hears the box while `owner` lives; a box that answers
    // after its opener is gone closes itself.
    static void openTutorialOnceFor(int step, eng::Node* owner, std::function<void(eng::Node*, eng::Ref*)> result);
};
