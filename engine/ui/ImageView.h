#pragma once
// A widget that shows one image (a file or an atlas frame).
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Sprite;

namespace ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& image, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    virtual bool init(const std::string& image, TextureResType type);
    void loadTexture(const std::string& image, TextureResType type = TextureResType::LOCAL);
    Sprite* getVirtualRenderer() const { return image_; }
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;
    // The image draws at the view's opacity and in its tint.
    bool drawsThrough(const Node* child) const override;

private:
    Sprite* image_ = nullptr;
};

}  // namespace ui
}  // namespace eng
