#include "engine/visuals/RenderTexture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* r = new RenderTexture();
    width = std::max(1, width);
    height = std::max(1, height);
    Texture* blank = Texture::create(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0));
    r->sprite_ = Sprite::createWithTexture(blank);
    r->sprite_->setAnchorPoint({0, 0});
    r->addChild(r->sprite_);
    r->setContentSize({static_cast<float>(width), static_cast<float>(height)});
    r->autorelease();
    return r;
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::saveToFile(const std::string& file, Format, bool,
                               std::function<void(RenderTexture*, const std::string&)>) {
    log("render texture: saving %s is not supported here", file.c_str());
    return false;
}

}  // namespace eng
