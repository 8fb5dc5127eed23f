/*
 * Opens the window, then repeats one round: hand over events, take commands, run as many fixed
 * steps as the elapsed time has earned, draw once, sleep off the rest. When video, window or
 * renderer cannot be had, it undoes what was opened and the harness steps headless instead.
 */
#include "engine/render/WindowLoop.h"

#include <SDL.h>

#include <cmath>
#include <iostream>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/ExitSignals.h"
#include "engine/harness/Harness.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WindowEvents.h"

namespace eng {

namespace {
constexpr double kStep = 1.0 / 60.0;
constexpr int kMaxCatchUp = 5;

int runWithoutWindow() {
    Harness& h = Harness::instance();
    // From here on this is a headless run: frames wait for background loads as headless ones do.
    h.options().headless = true;
    if (h.windowCommands() >= 0) {
        // The commands meant for the window drive the headless run instead.
        CommandChannel::instance().runFd(h.windowCommands(), std::cout);
        return Director::getInstance()->exitCode();
    }
    // A negative count means none was asked for: 600 steps are then ten seconds of game time.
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
    // From here on the window exists, so it goes before the video subsystem that made it.
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return runWithoutWindow();
    }
    SDL_StartTextInput();
    Harness& h = Harness::instance();
    const int frameLimit = h.options().frames;
    int stepped = 0;
    WindowEvents events(window, renderer.get());
    bool quit = false;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    double pending = 0;
    while (!quit && !d->isEnded() && !ExitSignals::requested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
            else events.forward(e);
        }
        if (!h.pollWindowCommands()) quit = true;
        uint64_t now = SDL_GetPerformanceCounter();
        // Time is owed in seconds and paid in whole steps. After a 40 ms round, two steps of 16.7
        // ms run and about 6.7 ms stay in pending for the next round.
        pending += (now - last) / freq;
        last = now;
        int steps = 0;
        // The director is asked again before each step, since the step before may have ended it.
        while (pending >= kStep && steps < kMaxCatchUp && !d->isEnded()) {
            h.step(1);
            pending -= kStep;
            ++steps;
            // A negative limit never stops the run, and steps are then not counted.
            if (frameLimit >= 0 && ++stepped >= frameLimit) quit = true;
        }
        // Time lost beyond the catch-up limit is dropped, not owed.
        if (steps == kMaxCatchUp) pending = 0;
        RenderService::instance().renderFrame(*renderer);
        // With 6.7 ms pending, the next step is due in about 10 ms. Waits of 2 ms or less are not
        // slept, because SDL_Delay takes whole milliseconds and may oversleep.
        double left = kStep - pending;
        if (left > 0.002) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
    SDL_StopTextInput();
    // The renderer draws into the window, so it has to go first.
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return d->exitCode();
}

}  // namespace eng
