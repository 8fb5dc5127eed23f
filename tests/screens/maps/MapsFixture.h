#pragma once
// The map screens over the story road's hub-like scene: what a start pushes, and the store's
// energy clock set in one call.
#include <string>
#include <vector>

#include "tests/screens/stages/StagesFixture.h"

namespace screens_test {

class MapsFixture : public StagesFixture {
protected:
    // The first layer's class of each scene on the director's stack, oldest first.
    std::vector<std::string> stackClasses() const;
    // Whether the newest scene is the kingdom battle (or the stand-in of that name).
    bool kingdomBattleOnTop() const;
    // How many timed boxes on `layer` show the text of `key`.
    int boxes(eng::Node* layer, const std::string& key) const;
    // Energy `energy`, the server clock at 100000, the charge time `elapsed` s before it (after
    // it when negative), the full-charge flag `full`, the server reachable.
    void energyClock(double energy, int elapsed, bool full = false);
    static constexpr int kNow = 100000;
};

}  // namespace screens_test
