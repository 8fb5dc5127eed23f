// Cost of one frame over a tree of 10,000 nodes, each with a running schedule and running actions.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

using namespace eng;

static void BM_FrameWith10kNodes(benchmark::State& state) {
    Director::resetInstance();
    auto* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->step();
    for (int i = 0; i < 100; ++i) {
        auto* group = Node::create();
        scene->addChild(group, i % 7);
        for (int j = 0; j < 99; ++j) {
            auto* n = Node::create();
            n->setPosition(static_cast<float>(j), static_cast<float>(i));
            group->addChild(n, j % 5);
            n->schedule([n](float dt) { n->setRotation(n->getRotation() + dt); }, "spin", 0);
            // A looping patrol (move out and back) beside a spin, as battle figures run them.
            auto* out = MoveBy::create(0.5f + 0.01f * static_cast<float>(j % 10), {20, 0});
            n->runAction(RepeatForever::create(Sequence::create(out, EaseOut::create(out->reverse(), 2.0f))));
            n->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
        }
    }
    for (auto _ : state) Director::getInstance()->step();
    Director::resetInstance();
}
BENCHMARK(BM_FrameWith10kNodes)->Unit(benchmark::kMillisecond);
