// The scene stack: replace, push and pop, with and without fades, applied at the frame boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

using Journal = std::vector<std::string>;

// Logs its life-cycle hooks into a shared journal (the start of its leave, "leaving", only when
// asked: most tests read the rest).
template <class Base>
class Logged : public Base {
public:
    static Logged* make(Journal* j, const std::string& name, bool leaving = false) {
        auto* s = createWithInit<Logged>();
        s->journal_ = j;
        s->leaving_ = leaving;
        s->setName(name);
        return s;
    }
    ~Logged() override { note("gone"); }
    void onExitTransitionDidStart() override {
        if (leaving_) note("leaving");
        Base::onExitTransitionDidStart();
    }
    void onEnter() override {
        Base::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        note("ready");
    }
    void onExit() override {
        note("exit");
        Base::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Base::cleanup();
    }

private:
    void note(const std::string& what) {
        if (journal_) journal_->push_back(this->getName() + ":" + what);
    }
    Journal* journal_ = nullptr;
    bool leaving_ = false;
};
using LScene = Logged<Scene>;
using LNode = Logged<Node>;

class SceneStackTest : public testing_support::EngineFixture {
protected:
    Director* director() { return Director::getInstance(); }
    LScene* scene(const std::string& name) { return LScene::make(&journal, name); }
    // Runs `first` as the root scene and clears the journal.
    LScene* start(const std::string& name) {
        LScene* s = scene(name);
        director()->runWithScene(s);
        step(1);
        journal.clear();
        return s;
    }
    // The hooks in order, without the destructions (their order among releases is not a promise).
    Journal hooks() const {
        Journal out;
        for (const auto& e : journal)
            if (e.size() < 5 || e.compare(e.size() - 5, 5, ":gone") != 0) out.push_back(e);
        return out;
    }
    bool gone(const std::string& name) const {
        return std::find(journal.begin(), journal.end(), name + ":gone") != journal.end();
    }
    // The hooks of the nodes named `name`, in order, without their names.
    Journal hooksOf(const std::string& name) const {
        Journal out;
        for (const auto& e : hooks())
            if (e.compare(0, name.size() + 1, name + ":") == 0) out.push_back(e.substr(name.size() + 1));
        return out;
    }
    Journal journal;  // outlives the scenes torn down after each test
};

TEST_F(SceneStackTest, ReplaceWithFadeEntersTheIncomingAtOnceAndExitsTheOutgoingAtTheEnd) {
    LScene* a = start("A");
    WeakHandle<Scene> weakA(a);
    LScene* b = scene("B");
    director()->replaceSceneWithFade(b, 1.0f);
    EXPECT_EQ(director()->getRunningScene(), a);  // applied at the frame boundary
    step(1);
    EXPECT_EQ(journal, (Journal{"B:enter"}));
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_TRUE(director()->isTransitionRunning());
    EXPECT_EQ(director()->transitionOutgoing(), a);
    EXPECT_TRUE(a->isRunning());
    step(59);
    EXPECT_TRUE(director()->isTransitionRunning());
    EXPECT_EQ(journal.size(), 1u);
    step(1);  // the fade lasts exactly its 60 frames
    EXPECT_FALSE(director()->isTransitionRunning());
    EXPECT_EQ(hooks(), (Journal{"B:enter", "A:exit", "A:cleanup", "B:ready"}));
    EXPECT_TRUE(gone("A"));
    EXPECT_FALSE(weakA);
    EXPECT_EQ(director()->getSceneStack(), (std::vector<Scene*>{b}));
}

TEST_F(SceneStackTest, ReplaceWithoutFadeSwapsWithinOneFrame) {
    start("A");
    director()->replaceScene(scene("B"));
    step(1);
    EXPECT_EQ(hooks(), (Journal{"A:exit", "A:cleanup", "B:enter", "B:ready"}));
    EXPECT_TRUE(gone("A"));
}

TEST_F(SceneStackTest, FadeTimesAreHeldBetweenATenthAndFourSeconds) {
    struct Case {
        float asked;
        int frames;
    };
    for (Case c : {Case{0.01f, 6}, Case{0.5f, 30}, Case{4.0f, 240}, Case{10.0f, 240}}) {
        SCOPED_TRACE(c.asked);
        start("A");
        director()->replaceSceneWithFade(scene("B"), c.asked);
        step(1);
        step(c.frames - 1);
        EXPECT_TRUE(director()->isTransitionRunning());
        step(1);
        EXPECT_FALSE(director()->isTransitionRunning());
    }
}

TEST_F(SceneStackTest, ACoveredSceneStandsStillAndEntersAgainAfterThePop) {
    LScene* lobby = start("L");
    LNode* popup = LNode::make(&journal, "popup");
    lobby->addChild(popup);
    int ticks = 0;
    lobby->schedule([&](float) { ++ticks; }, "tick", 0);
    popup->runAction(RepeatForever::create(MoveBy::create(1, {60, 0})));
    step(10);
    journal.clear();
    LScene* battle = scene("battle");
    director()->pushSceneWithFade(battle, 0.5f);
    step(1);
    EXPECT_EQ(journal, (Journal{"battle:enter"}));
    step(30);
    // The covered scene and its popups get the exit hook, but no cleanup.
    EXPECT_EQ(journal, (Journal{"battle:enter", "L:exit", "popup:exit", "battle:ready"}));
    const int ticksCovered = ticks;
    const float xCovered = popup->getPositionX();
    step(60);
    EXPECT_EQ(ticks, ticksCovered);
    EXPECT_EQ(popup->getPositionX(), xCovered);
    EXPECT_EQ(director()->getSceneStack(), (std::vector<Scene*>{lobby, battle}));

    journal.clear();
    director()->popScene();
    step(1);
    EXPECT_EQ(hooks(), (Journal{"battle:exit", "battle:cleanup", "popup:enter", "L:enter", "popup:ready", "L:ready"}));
    EXPECT_TRUE(gone("battle"));
    EXPECT_EQ(director()->getRunningScene(), lobby);
    step(10);
    EXPECT_EQ(ticks, ticksCovered + 10);
    EXPECT_GT(popup->getPositionX(), xCovered);
}

TEST_F(SceneStackTest, PopThenPushInOneHandlerFadesFromThePoppedSceneAndNeverWakesTheOneBelow) {
    LScene* lobby = start("L");
    LScene* battle = scene("battle");
    director()->pushScene(battle);
    step(1);
    journal.clear();
    LScene* next = nullptr;
    battle->scheduleOnce([&](float) {
        director()->popScene();
        next = scene("next");
        director()->pushSceneWithFade(next, 0.5f);
    }, 0.1f, "restart");
    step(6);
    EXPECT_EQ(journal, (Journal{"next:enter"}));
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(director()->transitionOutgoing(), battle);
    EXPECT_EQ(director()->getSceneStack(), (std::vector<Scene*>{lobby, next}));
    step(30);
    EXPECT_EQ(hooks(), (Journal{"next:enter", "battle:exit", "battle:cleanup", "next:ready"}));
    EXPECT_TRUE(gone("battle"));
    EXPECT_FALSE(lobby->isRunning());
}

TEST_F(SceneStackTest, RequestsApplyInCallOrderAtTheFrameBoundary) {
    LScene* a = start("A");
    LScene* c = nullptr;
    a->scheduleOnce([&](float) {
        director()->replaceScene(scene("B"));
        c = scene("C");
        director()->replaceScene(c);
        // Nothing changes inside the handler.
        EXPECT_EQ(director()->getRunningScene(), a);
        EXPECT_TRUE(a->isRunning());
    }, 0.1f, "go");
    step(6);
    EXPECT_EQ(director()->getRunningScene(), c);
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
    // B was replaced before it ever showed: it never entered, and leaves as A does, before C enters.
    EXPECT_EQ(hooks(), (Journal{"A:exit", "A:cleanup", "B:exit", "B:cleanup", "C:enter", "C:ready"}));
    EXPECT_TRUE(gone("A"));
    EXPECT_TRUE(gone("B"));
}

TEST_F(SceneStackTest, PushAndPopWithoutFadeAndPopToRoot) {
    LScene* root = start("R");
    director()->pushScene(scene("X"));
    director()->pushScene(scene("Y"));
    step(1);
    EXPECT_EQ(journal, (Journal{"R:exit", "Y:enter", "Y:ready"}));
    EXPECT_EQ(director()->getSceneStack().size(), 3u);
    journal.clear();
    director()->popToRootScene();
    step(1);
    EXPECT_EQ(director()->getSceneStack(), (std::vector<Scene*>{root}));
    // X never showed, so it never entered: it leaves as Y does, before the root enters again.
    EXPECT_EQ(hooks(), (Journal{"Y:exit", "Y:cleanup", "X:exit", "X:cleanup", "R:enter", "R:ready"}));
    EXPECT_TRUE(gone("Y"));
    EXPECT_TRUE(gone("X"));
}

// A scene made and dropped within one frame's requests never shows, but its init may have
// listed things or scheduled work: it leaves with the hooks a shown scene leaves with, in the
// same order, children included, and the scene that stays or comes next is not disturbed.
TEST_F(SceneStackTest, AScenePassingThroughOneFramesRequestsLeavesAsAShownSceneDoes) {
    // The leave of a scene that showed, as the pattern.
    start("A");
    director()->pushScene(LScene::make(&journal, "S", true));
    step(1);
    director()->popScene();
    step(1);
    Journal shown = hooksOf("S");
    ASSERT_EQ(shown, (Journal{"enter", "ready", "leaving", "exit", "cleanup"}));
    shown.erase(shown.begin(), shown.begin() + 2);

    struct Case {
        const char* name;
        bool fade;
        bool replaceAfter;  // the unseen scene is replaced (by "Y") instead of popped
        Journal belowOrNext;  // the hooks of the running scene "A" and of "Y"
    };
    const Case cases[] = {
        {"push then pop", false, false, {}},
        {"push with a fade then pop", true, false, {}},
        {"push then replace", false, true, {"A:exit", "X:exit", "kid:exit", "X:cleanup", "kid:cleanup", "Y:enter", "Y:ready"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LScene* a = start("A");
        LScene* x = LScene::make(&journal, "X", true);
        x->addChild(LNode::make(&journal, "kid", true));
        int ticks = 0;
        x->schedule([&](float) { ++ticks; }, "tick", 0);
        if (c.fade) director()->pushSceneWithFade(x, 0.5f);
        else director()->pushScene(x);
        if (c.replaceAfter) director()->replaceScene(scene("Y"));
        else director()->popScene();
        step(1);
        EXPECT_EQ(hooksOf("X"), shown);
        EXPECT_EQ(hooksOf("kid"), shown);
        EXPECT_TRUE(gone("X"));
        EXPECT_EQ(ticks, 0);
        EXPECT_FALSE(director()->isTransitionRunning());
        if (c.replaceAfter) {
            Journal order;
            for (const auto& e : hooks())
                if (e.find(":leaving") == std::string::npos) order.push_back(e);
            EXPECT_EQ(order, c.belowOrNext);
        } else {
            EXPECT_EQ(hooksOf("A"), c.belowOrNext);
            EXPECT_TRUE(a->isRunning());
            EXPECT_EQ(director()->getRunningScene(), a);
        }
    }
}

// A director torn down with requests still queued lets their scenes leave too.
TEST_F(SceneStackTest, TearingDownWithRequestsQueuedLetsTheirScenesLeave) {
    start("A");
    director()->pushScene(LScene::make(&journal, "X", true));
    Director::resetInstance();
    EXPECT_EQ(hooksOf("X"), (Journal{"leaving", "exit", "cleanup"}));
    EXPECT_EQ(hooksOf("A"), (Journal{"exit", "cleanup"}));
    EXPECT_TRUE(gone("X"));
}

TEST_F(SceneStackTest, PoppingTheLastSceneEndsTheApplication) {
    start("A");
    director()->popScene();
    step(1);
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

}  // namespace
