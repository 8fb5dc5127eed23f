#pragma once
// Push button: normal, pressed and disabled images (files or atlas frames), an optional title,
// press zoom. A named image that cannot be loaded shows its placeholder: creation never fails.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Label;
class Sprite;

namespace ui {

class Button : public Widget {
public:
    static Button* create();
    // Empty names mean "no image" for the pressed and disabled states.
    static Button* create(const std::string& normal, const std::string& selected = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;
    virtual bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
                      TextureResType type);

    // Each takes the image (its placeholder when it cannot be loaded) and returns true.
    bool loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    // The sprite that draws the normal image (colour programs are set on it).
    Sprite* getRendererNormal() const { return normal_; }
    Sprite* getRendererClicked() const { return pressed_; }
    Sprite* getRendererDisabled() const { return disabled_; }

    void setPressedActionEnabled(bool on) { pressedAction_ = on; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    // Added to 1 while pressed: 0.1 grows by a tenth, -0.01 shrinks a little.
    void setZoomScale(float s) { zoomScale_ = s; }
    float getZoomScale() const { return zoomScale_; }

    // --- Title
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& c);
    void setTitleAlignment(int hAlign);
    Label* getTitleRenderer() const { return title_; }
    Label* getTitleLabel() const { return title_; }

    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;
    // The three state images draw at the button's opacity and in its tint.
    bool drawsThrough(const Node* child) const override;

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    Sprite* loadImage(const std::string& name, TextureResType type) const;
    void place(Sprite* s, int z);
    void ensureTitle();
    void layoutTitle();

    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    Label* title_ = nullptr;
    std::string titleFont_;
    float titleSize_ = 14;
    bool pressedAction_ = false;
    float zoomScale_ = 0.1f;
};

}  // namespace ui
}  // namespace eng
