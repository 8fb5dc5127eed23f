#pragma once
// The endless stage's road from a hub: its setup screen (popup 49) and that screen's answers.
// Both hubs start the stage through `start` (the save written and read back, the stage pushed
// over the hub) and reset the climb through `reset`; the live lobby also pays the reset here.
namespace eng { class Node; class Ref; }
class Custom_Pop;

class C_ENDLESS_ROAD {
public:
    static constexpr int kStartTag = 100;
    static constexpr int kStartUnsavedTag = 1000;
    static constexpr int kResetTag = 200;
    static constexpr int kResetStones = 20;

    // The setup on `hubLayer` once a battle may start (else the "TEXT_MAIN_41" box and null),
    // after a ping of the server; its answers go to `answer`.
    static Custom_Pop* openSetup(eng::Node* hubLayer);
    // The setup's answer: the setup closes; 100 and 1000 start the stage, 200 resets the climb
    // and pays its soul stones on `hubLayer`; any other tag does nothing more.
    static void answer(eng::Ref* sender, eng::Node* hubLayer);
    // The stage from the hub; false (with the hub's refusal box) when no battle may start.
    static bool start(eng::Node* hubLayer);
    // The payout of the stage reached, read before the reset lowers the climb.
    static double reset();
    // Twenty stones of a twentieth of `payout` each, 0.05 s apart, on `layer`; the soul stones
    // saved 2 s later and "TEXT_MAIN_121" shown.
    static void payReset(eng::Node* layer, double payout);
};
