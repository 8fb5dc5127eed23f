#pragma once
// Where a client of the game's servers sends its requests. Mode 1 is the live server, the test
// modes (2 up to the client's last test mode) the test server, whose address defaults to the
// local one the start script runs; any other mode has no address, so nothing leaves the game.
#include <string>

struct ServerAddress {
    static std::string resolve(const char* liveSetting, const char* testSetting, const char* defaultTestUrl,
                               int lastTestMode);
};
