/*
 * Plugs rendering features into the harness: it sets the handlers for screenshots, the window loop
 * and the gallery scene, then registers three text commands on the shared command channel. The
 * handlers capture nothing and look up their singletons when they run. A command answers through
 * the JSON value it is given and returns an error text, empty on success.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/Director.h"
#include "engine/gallery/GalleryScene.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/Harness.h"
#include "engine/render/RenderService.h"
#include "engine/render/WindowLoop.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/TextureCache.h"

namespace eng {

namespace {
Json::Value missingList() {
    // Typed as an array from the start, so an empty list is written as [] and not as null.
    Json::Value arr(Json::arrayValue);
    for (const auto& e : MissingAssets::instance().list()) arr.append(e);
    return arr;
}
}  // namespace

void installRenderModule(Harness& h) {
    h.setScreenshotHandler([](const std::string& file, std::string& error) {
        return RenderService::instance().screenshot(file, error);
    });
    h.setWindowLoop([] { return WindowLoop::run(); });
    // The cast gives the lambda the base pointer as its return type.
    h.setGalleryScene([] { return static_cast<Scene*>(GalleryScene::create()); });
    auto& ch = CommandChannel::instance();
    ch.registerCommand("missing_assets", "", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
        if (!a.empty()) return "takes no arguments";
        r["assets"] = missingList();
        return {};
    });
    ch.registerCommand("gallery", "", [](const std::vector<std::string>& a, Json::Value&) -> std::string {
        if (!a.empty()) return "takes no arguments";
        Director::getInstance()->replaceScene(GalleryScene::create());
        return {};
    });
    ch.registerCommand("textures", "", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
        if (!a.empty()) return "takes no arguments";
        // The cast names one jsoncpp integer type, so the choice of constructor does not hang on
        // what count() returns.
        r["count"] = static_cast<Json::UInt64>(TextureCache::getInstance()->count());
        r["summary"] = TextureCache::getInstance()->getCachedTextureInfo();
        return {};
    });
}

}  // namespace eng
