/*
 * Returns the visual side of the engine to an empty state by clearing its shared caches one after
 * another.
 */
#include "engine/visuals/VisualCaches.h"

#include "engine/render/RenderService.h"
#include "engine/visuals/AssetManifest.h"
#include "engine/visuals/BitmapFont.h"
#include "engine/visuals/FontLibrary.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/Placeholder.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"

namespace eng {

void resetVisualCaches() {
    // Waiting first means the loader is not reading or decoding a queued picture while the caches
    // and the asset manifest are being reset.
    TextureCache::getInstance()->waitForLoaderIdle();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    Placeholder::clearCache();
    ProgramCache::getInstance()->reset();
    MissingAssets::instance().clear();
    AssetManifest::instance().reload();
    FontLibrary::instance().forgetResolutions();
    BitmapFont::clearCache();
    RenderService::instance().reset();
}

}  // namespace eng
