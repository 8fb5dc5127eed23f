#pragma once
// The coin payout of a sale: ten coins burst from above the screen's centre and fly to its gold
// amount, each paying a tenth of the sale as it lands; 2 s after the sale the gold is written to
// the save file. Every payout keeps its own amount, so sales that overlap each pay in full, and
// a screen that closes mid-payout settles it: the coins still in flight pay at once and the
// gold is written (no sale loses gold to a closed screen).
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace eng { class Sprite; }

class C_COIN_PAYOUT : public eng::Node {
public:
    // How the coins move. Positions are in the host's space, `target` given from its top right.
    struct Style {
        float leadDelay = 0.1f;        // fixed wait before the burst
        float leadDelayStep = 0;       // plus (rand() % 10) x this
        float burstScale = 1.0f;       // scale the coins grow to in the burst
        float pauseStep = 0.01f;       // wait (rand() % 10) x this between burst and flight
        float flightTime = 0.3f;
        eng::Vec2 targetFromTopRight{105, 16};  // the flight ends at (w - x, h - y)
        bool centreTargetX = false;    // the flight ends at (w / 2 - x, h - y) instead
        bool animateGold = false;      // the store's gold-gain animation on each coin
        float messageSeconds = 0.5f;   // how long the payout message stays
    };
    static constexpr int kCoins = 10;
    static constexpr float kWriteDelay = 2.0f;

    // The equipment screen's coins.
    static Style screenStyle();
    // The windowed equipment popup's coins: a random lead, larger coins, a slower flight.
    static Style windowStyle();

    // Starts paying `amount` on `host`: the sell sound, the gold icon the store animates, the
    // coins, the "sold" message box and the write 2 s later. `onCoin` runs after every paid
    // coin (the host rewrites its amounts). Null without a host.
    static C_COIN_PAYOUT* start(eng::Node* host, double amount, eng::Sprite* goldIcon, const Style& style,
                                std::function<void()> onCoin);
    // Settles every payout still running on `host` (call before the host goes).
    static void settleAll(eng::Node* host);

    // One coin landed: a tenth of the amount (the last coin pays what is left, so the ten add up
    // to the amount exactly), the coin sound, the host's refresh.
    void addGold();
    // Writes the gold to the save file.
    void saveGold();
    // Pays what is still in flight, writes the gold and leaves the host.
    void settle();

    double getAmount() const { return m_dAmount; }
    double getPaid() const { return m_dPaid; }
    int getCoinsLanded() const { return m_nLanded; }
    bool isSettled() const { return m_bSettled; }

private:
    void launchCoins(const Style& style);
    void pay(double amount);

    double m_dAmount = 0;
    double m_dPaid = 0;
    int m_nLanded = 0;
    bool m_bAnimateGold = false;
    bool m_bSettled = false;
    std::function<void()> m_onCoin;
};
