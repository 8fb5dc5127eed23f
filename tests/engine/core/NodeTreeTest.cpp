// The node tree: draw order, removal with and without cleanup, hooks, weak handles, bounding
// boxes and cascade.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Logs its hooks and draws into a shared journal.
class Probe : public Node {
public:
    // The journal is borrowed, not owned, and must outlive the node, because the exit and cleanup
    // hooks write to it as the scene is torn down.
    static Probe* create(std::vector<std::string>* journal, const std::string& name) {
        Probe* p = createWithInit<Probe>();
        p->journal_ = journal;
        p->setName(name);
        return p;
    }
    // Noted after the base call, which passes the hook on to the children, so a child's entry
    // comes before its parent's.
    void onEnter() override {
        Node::onEnter();
        note("enter");
    }
    // Noted before the base call, so a subtree reads from the parent down: "c:exit", then
    // "g:exit". The removal test relies on this order, and cleanup keeps to it too.
    void onExit() override {
        note("exit");
        Node::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Node::cleanup();
    }
    void draw(DrawContext&) override { note("draw"); }

private:
    void note(const std::string& what) {
        // The pointer is null until create() sets it, so a hook that ran during init would leave
        // no note.
        if (journal_) journal_->push_back(getName() + ":" + what);
    }
    std::vector<std::string>* journal_ = nullptr;
};

class NodeTreeTest : public testing_support::EngineFixture {
protected:
    std::vector<std::string> journal;  // outlives the scene torn down after each test
};

// Reads the children as they are stored; the tests call sortAllChildren() first so that this is
// the sorted order.
std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (Node* c : parent->getChildren()) out.push_back(c->getName());
    return out;
}

// INT_MIN and INT_MAX in one list catch a comparison done by subtraction, which would overflow. At
// an equal z the earlier insertion comes first, so "min" stands before "minB".
TEST_F(NodeTreeTest, ChildrenOrderByZOverTheWholeIntRangeThenByInsertion) {
    Node* parent = Node::create();
    struct Add {
        const char* name;
        int z;
    };
    for (Add a : {Add{"max", INT_MAX}, Add{"zeroA", 0}, Add{"min", INT_MIN}, Add{"neg", -1}, Add{"zeroB", 0},
                  Add{"maxB", INT_MAX}, Add{"minB", INT_MIN}, Add{"zeroC", 0}}) {
        Node* n = Node::create();
        n->setName(a.name);
        parent->addChild(n, a.z);
    }
    parent->sortAllChildren();
    EXPECT_EQ(names(parent),
              (std::vector<std::string>{"min", "minB", "neg", "zeroA", "zeroB", "zeroC", "max", "maxB"}));
    // A reorder to an equal z goes after the others at that z, like a fresh insertion.
    parent->getChildByName("zeroA")->setLocalZOrder(0);
    // Goes from the top group to the bottom one and lands behind "min" and "minB", which were
    // there already.
    parent->getChildByName("maxB")->setLocalZOrder(INT_MIN);
    parent->sortAllChildren();
    EXPECT_EQ(names(parent),
              (std::vector<std::string>{"min", "minB", "maxB", "neg", "zeroB", "zeroC", "zeroA", "max"}));
}

TEST_F(NodeTreeTest, VisitDrawsNegativeZBelowTheParentAndSkipsHiddenSubtrees) {
    Scene* scene = runScene();
    Probe* root = Probe::create(&journal, "root");
    scene->addChild(root);
    Probe* hidden = Probe::create(&journal, "hidden");
    root->addChild(Probe::create(&journal, "above"), 1);
    root->addChild(Probe::create(&journal, "below"), -1);
    root->addChild(Probe::create(&journal, "sameA"), 0);
    // The highest z of all, so this node would be drawn last if it were not hidden. Its child is
    // visible in itself and must be left out with it.
    root->addChild(hidden, INT_MAX);
    root->addChild(Probe::create(&journal, "sameB"), 0);
    hidden->addChild(Probe::create(&journal, "underHidden"));
    hidden->setVisible(false);
    root->pause();  // draw hooks run while schedules are paused
    // Drops the enter notes, so that only the draws of one frame are compared.
    journal.clear();
    step(1);
    // Children below zero come first, then the node itself, then the rest by z. "sameB" was added
    // last but still comes before "above".
    EXPECT_EQ(journal, (std::vector<std::string>{"below:draw", "root:draw", "sameA:draw", "sameB:draw", "above:draw"}));
}

TEST_F(NodeTreeTest, EarlyPassSubtreesDrawBeforeTheRestOnceEachAndTheDrawOrderSaysSo) {
    // A picture and a caption that a fighter standing later in the tree must cover: the world
    // holds the picture and the fighters, the HUD after it the caption and a bar.
    Scene* scene = runScene();
    Probe* world = Probe::create(&journal, "world");
    Probe* picture = Probe::create(&journal, "picture");
    Probe* fighters = Probe::create(&journal, "fighters");
    Probe* hud = Probe::create(&journal, "hud");
    Probe* caption = Probe::create(&journal, "caption");
    Probe* hiddenEarly = Probe::create(&journal, "hiddenEarly");
    scene->addChild(world);
    scene->addChild(hud);
    world->addChild(picture);
    picture->addChild(Probe::create(&journal, "tile"));
    world->addChild(fighters);
    fighters->addChild(Probe::create(&journal, "hero"));
    hud->addChild(caption);
    // The negative z must hold inside the early pass as well: the text is drawn before its
    // caption.
    caption->addChild(Probe::create(&journal, "captionText"), -1);
    hud->addChild(Probe::create(&journal, "bar"));
    hud->addChild(hiddenEarly);
    hiddenEarly->setVisible(false);
    for (Node* n : {static_cast<Node*>(picture), static_cast<Node*>(caption), static_cast<Node*>(hiddenEarly)})
        n->setEarlyPass(true);
    journal.clear();
    step(1);
    // The marked subtrees come first, each drawn whole and in tree order. The walk that follows
    // leaves them out, so no name appears twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"picture:draw", "tile:draw", "captionText:draw", "caption:draw",
                                                 "world:draw", "fighters:draw", "hero:draw", "hud:draw", "bar:draw"}));
    // The numbers grow as nodes are drawn, so a lower one lies underneath. The caption stands
    // after the fighters in the tree and yet gets the lower number.
    EXPECT_LT(caption->getDrawOrder(), fighters->getDrawOrder());
    EXPECT_LT(fighters->getDrawOrder(), hud->getDrawOrder());
    EXPECT_EQ(hiddenEarly->getDrawOrder(), 0u) << "a hidden node is never drawn";

    // Without nodes of the early pass the tree order holds again.
    for (Node* n : {static_cast<Node*>(picture), static_cast<Node*>(caption), static_cast<Node*>(hiddenEarly)})
        n->setEarlyPass(false);
    // The count is not tied to one tree, and the hidden node was marked as well, so all three
    // marks must be taken back to reach zero.
    EXPECT_EQ(Node::earlyPassNodes(), 0);
    journal.clear();
    step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"world:draw", "picture:draw", "tile:draw", "fighters:draw", "hero:draw",
                                                 "hud:draw", "captionText:draw", "caption:draw", "bar:draw"}));
    EXPECT_GT(caption->getDrawOrder(), fighters->getDrawOrder());
}

TEST_F(NodeTreeTest, RemovalAlwaysRunsTheExitHookAndCleanupOnlyWhenAsked) {
    struct Case {
        std::string name;
        std::function<void(Node* parent, Node* child)> remove;
        bool cleaned;
    };
    // The last field tells whether actions and schedules are dropped on removal or kept on hold.
    // The plain removeFromParent and removeAllChildren clean up; the ways that keep them pass
    // false.
    const std::vector<Case> cases = {
        {"removeChild with cleanup", [](Node* p, Node* c) { p->removeChild(c, true); }, true},
        {"removeChild without cleanup", [](Node* p, Node* c) { p->removeChild(c, false); }, false},
        {"removeFromParent", [](Node*, Node* c) { c->removeFromParent(); }, true},
        {"removeFromParentAndCleanup(false)", [](Node*, Node* c) { c->removeFromParentAndCleanup(false); }, false},
        {"removeChildByTag without cleanup", [](Node* p, Node*) { p->removeChildByTag(5, false); }, false},
        {"removeAllChildren", [](Node* p, Node*) { p->removeAllChildren(); }, true},
        {"removeAllChildrenWithCleanup(false)", [](Node* p, Node*) { p->removeAllChildrenWithCleanup(false); }, false},
    };
    Scene* scene = runScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Probe* child = Probe::create(&journal, "c");
        // Removal gives up the tree's reference, and the child has to survive it to be inspected
        // and added again.
        child->retain();
        Probe* grandchild = Probe::create(&journal, "g");
        child->addChild(grandchild);
        // The tag 5 is what the removeChildByTag case looks for.
        scene->addChild(child, 0, 5);
        int ticks = 0, kidTicks = 0;
        // An interval of 0 ticks once a frame, so 15 steps make 15 ticks.
        child->schedule([&](float) { ++ticks; }, "tick", 0);
        grandchild->schedule([&](float) { ++kidTicks; }, "tick", 0);
        // 60 units in one second is one unit a frame, so the x position equals the number of
        // frames the action has run.
        child->runAction(MoveBy::create(1, {60, 0}));
        grandchild->runAction(MoveBy::create(1, {60, 0}));
        step(15);
        journal.clear();
        c.remove(scene, child);
        EXPECT_EQ(child->getParent(), nullptr);
        // The exit hook goes through the whole subtree before the first cleanup, and the parent
        // comes before its child in both.
        std::vector<std::string> expected{"c:exit", "g:exit"};
        if (c.cleaned) expected.insert(expected.end(), {"c:cleanup", "g:cleanup"});
        EXPECT_EQ(journal, expected);
        step(15);  // held while out of the tree, either way
        EXPECT_EQ(ticks, 15);
        EXPECT_NEAR(child->getPositionX(), 15, 1e-3);
        EXPECT_NEAR(grandchild->getPositionX(), 15, 1e-3);
        // Each node has one action and one schedule, so a single number serves all four counts.
        const size_t running = c.cleaned ? 0u : 1u;
        EXPECT_EQ(child->getNumberOfRunningActions(), running);
        EXPECT_EQ(grandchild->getNumberOfRunningActions(), running);
        EXPECT_EQ(child->getScheduledCount(), running);
        EXPECT_EQ(grandchild->getScheduledCount(), running);
        // Back in the tree: what was kept resumes where it stood.
        scene->addChild(child);
        step(15);
        // 15 + 15 = 30 if kept, as the 15 frames spent outside the tree add nothing; after a
        // cleanup the count stays at 15.
        EXPECT_EQ(ticks, c.cleaned ? 15 : 30);
        EXPECT_EQ(kidTicks, c.cleaned ? 15 : 30);
        EXPECT_NEAR(child->getPositionX(), c.cleaned ? 15 : 30, 1e-3);
        EXPECT_NEAR(grandchild->getPositionX(), c.cleaned ? 15 : 30, 1e-3);
        // The cases share one scene, so the child leaves it before the reference taken above is
        // given back.
        child->removeFromParent();
        child->release();
    }
}

TEST_F(NodeTreeTest, EnterHooksFollowTheParentsState) {
    Node* loose = Node::create();
    // Holds the node while it has no parent; the release at the end pairs with it.
    loose->retain();
    loose->addChild(Probe::create(&journal, "a"));
    EXPECT_TRUE(journal.empty());  // the parent is not in a running scene
    Scene* scene = runScene();
    scene->addChild(loose);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter"}));
    // The parent is running by now, so the new child enters within addChild itself, and "a" does
    // not enter a second time.
    loose->addChild(Probe::create(&journal, "b"));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter", "b:enter"}));
    EXPECT_TRUE(loose->getChildByName("b")->isRunning());
    loose->removeFromParent();
    loose->release();
}

TEST_F(NodeTreeTest, WeakHandlesReadNullOnceTheNodeIsDestroyed) {
    Scene* scene = runScene();
    WeakHandle<Node> kept, dropped, never;
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    kept = a;
    dropped = b;
    step(1);  // the frame's end drains the create() references; the tree holds them now
    EXPECT_EQ(kept.get(), a);
    EXPECT_FALSE(never);
    // The tree held the last reference, so the removal destroys the node at once and the handle
    // reads null without another step.
    b->removeFromParent();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(dropped.get(), nullptr);
    EXPECT_TRUE(kept);
    // An autoreleased node nobody took lives until the frame's end.
    WeakHandle<Node> orphan(Node::create());
    EXPECT_TRUE(orphan);
    step(1);
    EXPECT_FALSE(orphan);
    // The copy follows the node, not the handle it was made from, so both turn null together.
    WeakHandle<Node> copy = kept;
    a->removeFromParent();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(copy);
}

// Checks the upright box that encloses the node after scale, rotation and anchor are applied, in
// its parent's coordinates.
TEST_F(NodeTreeTest, BoundingBoxInParentSpace) {
    struct Case {
        std::string name;
        Vec2 anchor;
        float sx, sy, rotation;
        bool ignoreAnchor;
        Rect expected;
    };
    const float d = 150.0f / std::sqrt(2.0f);  // (100 + 50) / sqrt 2: a 100 x 50 box turned 45 degrees
    // With the anchor at top-right and scale 2, the 100 x 50 box reaches 200 left of and 100 below
    // (200, 100), so its origin is (0, 0). A scale of -2 about the left edge spans x from 0 to
    // 200, and the width stays positive. A positive rotation is clockwise, so about the corner the
    // long side points down, to y = 0.
    const std::vector<Case> cases = {
        {"anchor bottom-left", {0, 0}, 1, 1, 0, false, {200, 100, 100, 50}},
        {"anchor centre", {0.5f, 0.5f}, 1, 1, 0, false, {150, 75, 100, 50}},
        {"anchor top-right, scale 2", {1, 1}, 2, 2, 0, false, {0, 0, 200, 100}},
        {"mirrored about the centre", {0.5f, 0.5f}, -1, 1, 0, false, {150, 75, 100, 50}},
        {"mirrored about the left edge", {0, 0}, -2, 1, 0, false, {0, 100, 200, 50}},
        {"negative y scale", {0, 0}, 1, -1, 0, false, {200, 50, 100, 50}},
        {"quarter turn clockwise", {0.5f, 0.5f}, 1, 1, 90, false, {175, 50, 50, 100}},
        {"quarter turn about the corner", {0, 0}, 1, 1, 90, false, {200, 0, 50, 100}},
        {"eighth turn", {0.5f, 0.5f}, 1, 1, 45, false, {200 - d / 2, 100 - d / 2, d, d}},
        {"layer-style placement", {0.5f, 0.5f}, 1, 1, 0, true, {200, 100, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setContentSize({100, 50});
        n->setAnchorPoint(c.anchor);
        n->setPosition(200, 100);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        // When set, the position places the lower-left corner whatever the anchor is, so the
        // layer-style case starts at (200, 100) and not at (150, 75).
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        const Rect r = n->getBoundingBox();
        EXPECT_NEAR(r.origin.x, c.expected.origin.x, 1e-3);
        EXPECT_NEAR(r.origin.y, c.expected.origin.y, 1e-3);
        EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-3);
    }
}

TEST_F(NodeTreeTest, BoundingBoxIgnoresTheParentButTheWorldBoxDoesNot) {
    Node* parent = Node::create();
    parent->setPosition(1000, 0);
    parent->setScale(2);
    Node* n = Node::create();
    n->setContentSize({10, 10});
    n->setPosition(5, 5);
    parent->addChild(n);
    // The parent's offset and scale leave this box alone. It starts at the node's own position
    // because the default anchor is the lower-left corner.
    const Rect local = n->getBoundingBox();
    EXPECT_FLOAT_EQ(local.origin.x, 5);
    EXPECT_FLOAT_EQ(local.size.width, 10);
    // The parent's scale applies before its offset: x = 1000 + 2 * 5 = 1010, y = 0 + 2 * 5 = 10,
    // width = 2 * 10 = 20.
    const Rect world = n->getWorldBoundingBox();
    EXPECT_FLOAT_EQ(world.origin.x, 1010);
    EXPECT_FLOAT_EQ(world.origin.y, 10);
    EXPECT_FLOAT_EQ(world.size.width, 20);
    // The way back undoes each step: (1010 - 1000) / 2 - 5 = 0.
    const Vec2 back = n->convertToNodeSpace({1010, 10});
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST_F(NodeTreeTest, CascadeIsOffByDefaultAndKeepsOwnValuesApart) {
    Node* box = Node::create();  // an invisible hit box carrying a visible figure
    Node* figure = Node::create();
    box->addChild(figure);
    EXPECT_FALSE(box->isCascadeOpacityEnabled());
    EXPECT_FALSE(box->isCascadeColorEnabled());
    // With cascade off, even a fully transparent parent leaves its child at 255.
    box->setOpacity(0);
    box->setColor(Color3B::RED);
    EXPECT_EQ(figure->getDisplayedOpacity(), 255);
    EXPECT_EQ(figure->getDisplayedColor(), Color3B::WHITE);

    box->setOpacity(128);
    // Switched on after the values were set, so enabling has to pass the current opacity and
    // colour down to children already there.
    box->setCascadeOpacityEnabled(true);
    box->setCascadeColorEnabled(true);
    figure->setOpacity(128);
    EXPECT_EQ(figure->getOpacity(), 128);  // its own value reads back unchanged
    // 128 * 128 / 255 is 64.25, cut to 64.
    EXPECT_EQ(figure->getDisplayedOpacity(), 64);
    EXPECT_EQ(figure->getDisplayedColor(), Color3B::RED);
    Node* late = Node::create();
    box->addChild(late);
    // A child added later takes the parent's share on joining: 255 * 128 / 255 = 128.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);

    // Switching off gives the child its own values back, 128 and white, which works only because
    // the displayed ones are kept apart from them.
    box->setCascadeOpacityEnabled(false);
    box->setCascadeColorEnabled(false);
    EXPECT_EQ(figure->getDisplayedOpacity(), 128);
    EXPECT_EQ(figure->getDisplayedColor(), Color3B::WHITE);
}

TEST_F(NodeTreeTest, ChildLookupAndTags) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    // -1 is what a node without a tag reads.
    EXPECT_EQ(a->getTag(), -1);
    parent->addChild(a, 3, 11);
    // The third argument is either a number, taken as the tag, or a text, taken as the name.
    parent->addChild(b, 0, "bee");
    EXPECT_EQ(parent->getChildByTag(11), a);
    EXPECT_EQ(a->getLocalZOrder(), 3);
    EXPECT_EQ(parent->getChildByName("bee"), b);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(parent->getChildByName("none"), nullptr);
    parent->removeChildByTag(99);  // absent: logged, nothing removed
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    parent->removeChildByTag(11);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // A node already in a tree is not added twice.
    Node* other = Node::create();
    other->addChild(b);
    // The first parent keeps the node, and the refused call leaves the other one empty; to move a
    // node, remove it first.
    EXPECT_EQ(b->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

}  // namespace
