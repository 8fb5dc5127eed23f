// Render cost of one 480 x 270 frame offscreen: 500 sprites (scaled, half of them translucent,
// turned or upright) and 50 outlined labels over a background, through the software renderer;
// and a sliding backdrop of four smooth planes laid in tiles, every second one mirrored, the
// tiles at the frame's sides cut by it (the day dungeon's and the joystick raid's backdrops).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderer.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"

using namespace eng;

// A fresh director running an empty 480 x 270 scene.
static Scene* freshScene() {
    Director::resetInstance();
    FileUtils::getInstance()->setResourceRoot(std::string(THORNWICK_SOURCE_DIR) + "/data");
    Director* d = Director::getInstance();
    d->getView().setFrameSize({480, 270});
    d->getView().setDesignResolutionSize(480, 270, ResolutionPolicy::SHOW_ALL);
    auto* scene = Scene::create();
    d->runWithScene(scene);
    d->step();
    return scene;
}

static void renderFrames(benchmark::State& state, bool rotated) {
    Scene* scene = freshScene();
    Director* d = Director::getInstance();
    scene->addChild(LayerColor::create(Color4B(30, 34, 48, 255)), -1);
    std::vector<Texture*> textures;
    for (int t = 0; t < 8; ++t) {
        std::vector<uint8_t> px(32 * 32 * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = static_cast<uint8_t>(40 * t);
            px[i + 1] = static_cast<uint8_t>(i % 255);
            px[i + 2] = 200;
            px[i + 3] = (i / 4) % 7 == 0 ? 0 : 255;
        }
        textures.push_back(Texture::create(32, 32, std::move(px)));
    }
    for (int i = 0; i < 500; ++i) {
        Sprite* s = Sprite::createWithTexture(textures[i % textures.size()]);
        s->setPosition(static_cast<float>((i * 37) % 480), static_cast<float>((i * 53) % 270));
        if (rotated) s->setRotation(static_cast<float>(i * 7 % 360));
        s->setScale(0.5f + (i % 5) * 0.2f);
        if (i % 2) s->setOpacity(160);
        scene->addChild(s);
    }
    for (int i = 0; i < 50; ++i) {
        Label* l = Label::createWithTTF("Lv." + std::to_string(i * 7) + " 공격력 +" + std::to_string(i * 13),
                                        "fonts/NanumBarunGothicBold.ttf", 14);
        l->setPosition(static_cast<float>((i * 91) % 440 + 20), static_cast<float>((i * 29) % 250 + 10));
        l->enableOutline(Color4B::BLACK, 1);
        scene->addChild(l);
    }
    d->step();
    auto renderer = SdlRenderer::createOffscreen(480, 270);
    RenderService::instance().renderFrame(*renderer);  // uploads textures and rasterises labels once
    for (auto _ : state) RenderService::instance().renderFrame(*renderer);
    state.counters["draw_calls"] = renderer->drawCalls();
    renderer.reset();
    Director::resetInstance();
}
static void BM_Render480x270_SlidingMirroredTiles(benchmark::State& state) {
    Scene* scene = freshScene();
    Director* d = Director::getInstance();
    std::vector<Node*> planes;
    for (int k = 0; k < 4; ++k) {
        const int w = k == 0 ? 120 : 240, h = k == 0 ? 68 : 135;
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = static_cast<uint8_t>(40 * k + i % 61);
            px[i + 1] = static_cast<uint8_t>(i / 4 % 97);
            px[i + 2] = 160;
            px[i + 3] = k == 0 || (i / 4) / static_cast<size_t>(w) > static_cast<size_t>(h / 3) ? 255 : 0;
        }
        Texture* t = Texture::create(w, h, std::move(px));
        Node* plane = Node::create();
        const float scale = k == 0 ? 4.0f : 2.0f;
        for (int i = 0; i < 4; ++i) {
            Sprite* s = Sprite::createWithTexture(t);
            s->setAnchorPoint(Vec2(0.5f, 0));
            s->setScale(scale);
            if (i % 2 == 0) s->setScaleX(-scale);
            s->setPosition(w * scale * (0.45f + static_cast<float>(i)), 0);
            plane->addChild(s);
        }
        scene->addChild(plane);
        planes.push_back(plane);
    }
    d->step();
    auto renderer = SdlRenderer::createOffscreen(480, 270);
    RenderService::instance().renderFrame(*renderer);
    float x = 0;
    for (auto _ : state) {
        // The planes slide at their own speeds, by fractions of a pixel.
        x -= 0.37f;
        for (size_t k = 0; k < planes.size(); ++k) planes[k]->setPositionX(x * static_cast<float>(k + 1) * 0.5f);
        RenderService::instance().renderFrame(*renderer);
        if (x < -200) x = 0;
    }
    state.counters["draw_calls"] = renderer->drawCalls();
    renderer.reset();
    Director::resetInstance();
}
// Battle-like: every sprite turned by some angle.
static void BM_Render480x270_500Sprites_50Labels(benchmark::State& state) { renderFrames(state, true); }
// Screen-like: upright sprites and labels (menus, popups, lists).
static void BM_Render480x270_500UprightSprites_50Labels(benchmark::State& state) { renderFrames(state, false); }
BENCHMARK(BM_Render480x270_500Sprites_50Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render480x270_500UprightSprites_50Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render480x270_SlidingMirroredTiles)->Unit(benchmark::kMillisecond);
