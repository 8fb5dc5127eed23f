#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include <cctype>
#include <string>

#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/render/KeyboardControls.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WindowInput.h"

namespace eng {

namespace {

Vec2 toDesign(int x, int y, SDL_Window* window, const SdlRenderer& renderer) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    // Window coordinates to the renderer's pixels (more of them on a display that doubles pixels).
    const float kx = ww > 0 ? static_cast<float>(renderer.width()) / ww : 1;
    const float ky = wh > 0 ? static_cast<float>(renderer.height()) / wh : 1;
    View& v = Director::getInstance()->getView();
    return v.frameToDesign(renderer.outputToFrame({x * kx, y * ky}, v.getFrameSize()));
}

std::string keyName(SDL_Keycode sym) {
    std::string name = SDL_GetKeyName(sym);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The engine's key for the window keys that are keys of the phone's as well (0 for the others).
KeyCode phoneKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE: return KeyCode::KEY_BACK;
        case SDLK_BACKSPACE: return KeyCode::KEY_BACKSPACE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::KEY_ENTER;
        default: return KeyCode::KEY_NONE;
    }
}

}  // namespace

void WindowEvents::forward(const SDL_Event& e) {
    WindowInput& in = WindowInput::instance();
    const bool placed = window_ && renderer_;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || !placed) break;
            mouseDown_ = true;
            if (in.touch) in.touch(0, WindowInput::Phase::BEGAN, toDesign(e.button.x, e.button.y, window_, *renderer_));
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && placed && in.touch)
                in.touch(0, WindowInput::Phase::MOVED, toDesign(e.motion.x, e.motion.y, window_, *renderer_));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_ || !placed) break;
            mouseDown_ = false;
            if (in.touch) in.touch(0, WindowInput::Phase::ENDED, toDesign(e.button.x, e.button.y, window_, *renderer_));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            if (down && e.key.repeat) break;
            if (const KeyCode code = phoneKey(e.key.keysym.sym); code != KeyCode::KEY_NONE) {
                if (in.key) in.key(static_cast<int>(code), down);
            } else {
                KeyboardControls::instance().key(keyName(e.key.keysym.sym), down);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // No key-up comes once the keyboard is elsewhere: let go of what the keys hold.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                KeyboardControls::instance().releaseAll();
                if (in.releaseKeys) in.releaseKeys();
            }
            // The next frame fills the new size, its letters drawn at the new scale.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer_) renderer_->outputResized();
            break;
        case SDL_TEXTINPUT:
            if (in.text) in.text(e.text.text);
            break;
        default: break;
    }
}

}  // namespace eng
