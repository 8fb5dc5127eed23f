#pragma once
// The push button of every screen, popup and battle control: the engine button plus a click
// sound on release, a notification badge in its top-right corner, a grey look, and in the hub a
// small click animation where the finger left the screen.
#include <string>

#include "engine/ui/Button.h"

namespace eng { class Sprite; }

class C_Button : public eng::ui::Button {
public:
    // No images and no click sound (until setSoundName).
    static C_Button* create();
    // With the images and the standard click sound; a missing image shows its placeholder.
    static C_Button* create(const std::string& normal, const std::string& selected = "",
                            const std::string& disabled = "",
                            eng::ui::TextureResType type = eng::ui::TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              eng::ui::TextureResType type) override;

    void setSoundName(const std::string& name) { m_strSoundName = name; }
    const std::string& getSoundName() const { return m_strSoundName; }
    void setIsSound(bool on) { m_bSound = on; }
    bool getIsSound() const { return m_bSound; }

    // The badge is made by the first call (hidden when that call says false).
    void setIsNotify(bool show);
    // Both do nothing before the badge exists.
    void setNotifyScale(float scale);
    void setNotifyPosition(const eng::Vec2& offset);
    bool getIsNotify() const;
    eng::Sprite* getNotify() const { return m_pNotify; }

    // Grey look on the image, or the normal colours again; the button stays touchable.
    void setGray(bool gray);

    // After the screen heard "ended": the click sound, and the click animation in the hub.
    void releaseUpEvent() override;

    static constexpr const char* kClickSound = "sounds/button1.mp3";

private:
    void showClickEffect();

    bool m_bSound = true;
    eng::Sprite* m_pNotify = nullptr;
    std::string m_strSoundName;
};
