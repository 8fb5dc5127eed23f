#pragma once
// The windowed run: a "thornwick" window at the frame size, real-time pacing with the fixed
// 1/60 s step (at most 5 catch-up steps per shown frame), window input to the engine.
namespace eng {

class WindowLoop {
public:
    // Runs until the director ends, the window closes or SIGINT/SIGTERM arrives; the exit code. Without a display it
    // logs why and runs headless for the requested frames.
    static int run();
};

}  // namespace eng
