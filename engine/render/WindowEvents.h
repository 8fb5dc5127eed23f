#pragma once
// The window's events as the engine's input, one event at a time: the left mouse button is one
// touch (id 0) in design points, Escape, Backspace and Return go down and up as the back key (6),
// key 7 and the enter key (35), typed text goes to the focused field, and every other key to the
// keyboard's hold on the on-screen controls. Focus loss lets go of what the keys hold; a resize
// tells the renderer.
union SDL_Event;
struct SDL_Window;

namespace eng {

class SdlRenderer;

class WindowEvents {
public:
    // The window and its renderer place the mouse; key and text events need neither.
    WindowEvents(SDL_Window* window, SdlRenderer* renderer) : window_(window), renderer_(renderer) {}

    void forward(const SDL_Event& e);

private:
    SDL_Window* window_;
    SdlRenderer* renderer_;
    bool mouseDown_ = false;
};

}  // namespace eng
