#pragma once
// The lobbies' energy recharge: 10 energy every 600 s of server time up to 100, caught up when a
// lobby opens (the time spent away counts), then counted down once a second with its MM:SS label
// in the energy box. A spend while full stamps the moment, so the next step is a whole interval
// after it. The lobby, the town lobby and the second hub each keep one.
#include <string>

class C_CURRENCY_BAR;
namespace eng {
class Label;
}

class C_ENERGY_CLOCK {
public:
    static constexpr int kInterval = 600;  // seconds of server time per recharge step
    static constexpr int kStep = 10;       // energy added per step
    static constexpr double kCap = 100;    // recharge stops here

    // Where the amount and the countdown are shown (either may be null); `fullText` stands in
    // the countdown's place while the energy is full.
    void attach(C_CURRENCY_BAR* bar, eng::Label* countdown, const std::string& fullText = "");
    // The steps earned since the last stamp, at once (on opening); without a server the
    // countdown only starts a full interval.
    void check();
    // The second hub's opening: a full flag waits as full; whole steps missed are added up to
    // the cap on the store's clock, and the stamp keeps the part of an interval already waited,
    // so the countdown goes on from it.
    void resume();
    // One second of the countdown; its run-out adds a step (or fills to the cap) and saves.
    void tick();
    // Back to a whole interval (a fresh lobby).
    void reset();
    int timeLeft() const { return m_left; }
    // A countdown already under way, as a restored hub or a test sets it.
    void setTimeLeft(int seconds) { m_left = seconds; }

private:
    void show(bool countdown);
    void fillToCap();

    C_CURRENCY_BAR* m_bar = nullptr;
    eng::Label* m_label = nullptr;
    std::string m_fullText;
    int m_left = kInterval;
    int m_interval = kInterval;
    bool m_wasFull = false;
};
