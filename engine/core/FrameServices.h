#pragma once
// Engine services that must advance every frame in unscaled time (audio, device timers), kept
// apart from the scheduler so the global time scale and director resets do not touch them.
// The director runs them after the timers and before the main-thread queue is drained.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class FrameServices {
public:
    using TickFn = std::function<void(double dt)>;
    static FrameServices& instance();
    // Registering a name again replaces its function.
    void add(const std::string& name, TickFn fn);
    void remove(const std::string& name);
    // Called by the director with the frame's unscaled dt.
    void tick(double dt);

private:
    std::vector<std::pair<std::string, TickFn>> services_;
};

}  // namespace eng
