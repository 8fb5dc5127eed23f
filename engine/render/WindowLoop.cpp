#include "engine/render/WindowLoop.h"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <iostream>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/ExitSignals.h"
#include "engine/harness/Harness.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/KeyboardControls.h"
#include "engine/render/WindowInput.h"

namespace eng {

namespace {
constexpr double kStep = 1.0 / 60.0;
constexpr int kMaxCatchUp = 5;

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

void forward(const SDL_Event& e, SDL_Window* window, SdlRenderer& renderer, bool& mouseDown) {
    WindowInput& in = WindowInput::instance();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown = true;
            if (in.touch) in.touch(0, WindowInput::Phase::BEGAN, toDesign(e.button.x, e.button.y, window, renderer));
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown && in.touch) in.touch(0, WindowInput::Phase::MOVED, toDesign(e.motion.x, e.motion.y, window, renderer));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
            mouseDown = false;
            if (in.touch) in.touch(0, WindowInput::Phase::ENDED, toDesign(e.button.x, e.button.y, window, renderer));
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE && in.key) in.key(6);
            else if (e.key.keysym.sym == SDLK_BACKSPACE && in.key) in.key(7);
            else if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && in.key) in.key(35);
            else KeyboardControls::instance().key(keyName(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP:
            KeyboardControls::instance().key(keyName(e.key.keysym.sym), false);
            break;
        case SDL_WINDOWEVENT:
            // No key-up comes once the keyboard is elsewhere: let go of what the keys hold.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) KeyboardControls::instance().releaseAll();
            // The next frame fills the new size, its letters drawn at the new scale.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) renderer.outputResized();
            break;
        case SDL_TEXTINPUT:
            if (in.text) in.text(e.text.text);
            break;
        default: break;
    }
}

int runWithoutWindow() {
    Harness& h = Harness::instance();
    // From here on this is a headless run: frames wait for background loads as headless ones do.
    h.options().headless = true;
    if (h.windowCommands() >= 0) {
        // The commands meant for the window drive the headless run instead.
        CommandChannel::instance().runFd(h.windowCommands(), std::cout);
        return Director::getInstance()->exitCode();
    }
    int frames = h.options().frames >= 0 ? h.options().frames : 600;
    Harness::describeRunWithoutCommands(frames);
    h.step(frames);
    return Director::getInstance()->exitCode();
}
}  // namespace

int WindowLoop::run() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("window: no display (%s); running headless", SDL_GetError());
        return runWithoutWindow();
    }
    Director* d = Director::getInstance();
    Size fs = d->getView().getFrameSize();
    SDL_Window* window = SDL_CreateWindow("thornwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(fs.width), static_cast<int>(fs.height),
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        log("window: cannot open a window (%s); running headless", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return runWithoutWindow();
    }
    auto renderer = SdlRenderer::createForWindow(window);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return runWithoutWindow();
    }
    SDL_StartTextInput();
    Harness& h = Harness::instance();
    const int frameLimit = h.options().frames;
    int stepped = 0;
    bool mouseDown = false, quit = false;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    double pending = 0;
    while (!quit && !d->isEnded() && !ExitSignals::requested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
            else forward(e, window, *renderer, mouseDown);
        }
        if (!h.pollWindowCommands()) quit = true;
        uint64_t now = SDL_GetPerformanceCounter();
        pending += (now - last) / freq;
        last = now;
        int steps = 0;
        while (pending >= kStep && steps < kMaxCatchUp && !d->isEnded()) {
            h.step(1);
            pending -= kStep;
            ++steps;
            if (frameLimit >= 0 && ++stepped >= frameLimit) quit = true;
        }
        // Time lost beyond the catch-up limit is dropped, not owed.
        if (steps == kMaxCatchUp) pending = 0;
        RenderService::instance().renderFrame(*renderer);
        double left = kStep - pending;
        if (left > 0.002) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
    SDL_StopTextInput();
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return d->exitCode();
}

}  // namespace eng
