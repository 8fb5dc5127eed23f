#pragma once
// What a screen that opens detail popups from its cells offers them: the one handler their
// result goes to. By convention the handler logs "TagNum %d", deletes the child through the
// popup factory, then acts on the child's result tag. Cells and screens bind a child's result
// to its owner here; the owner is held weakly, since a detail may outlive the screen under it.
namespace eng { class Node; class Ref; }
class Custom_Pop;

class C_POPUP_OWNER {
public:
    virtual ~C_POPUP_OWNER() = default;
    // A child popup reports its result tag (`popup` is the child).
    virtual void popCallback_Ok(eng::Ref* popup) = 0;

    // Sends `child`'s two-argument result to `owner`'s handler. False, and nothing bound, when
    // either is missing or `owner` is no result owner.
    static bool bindResult(Custom_Pop* child, eng::Node* owner);
    // Creates popup `value` through the factory, shows it on `layer` (the running scene when
    // null) and binds its result to `owner` when one is given; null when the value has no class.
    static Custom_Pop* openChild(int value, eng::Node* layer, eng::Node* owner = nullptr);
    // A reporting child's result tag (0 for no child), written to the log as "TagNum %d".
    static int resultTag(eng::Ref* child);
    // resultTag, and the child deleted from the popup stack (its opener takes touches again).
    static int closeChild(eng::Ref* child);
};
