/*
 * Builds the state the handlers share from the settings, and empties it again for a test-mode
 * reset.
 */
#include "server/http/ServerContext.h"

#include <filesystem>

namespace srv {

// Members are initialised in the order they are declared: settings comes first, so the clock,
// names and limiters read the member, not `s`, which has been moved from.
ServerContext::ServerContext(Settings s, std::unique_ptr<Database> database, std::string files, bool test)
    : settings(std::move(s)),
      db(std::move(database)),
      filesDir(std::move(files)),
      testMode(test),
      clock(settings.dayOffsetSeconds),
      names(settings.reservedNames),
      accountLimiter(settings.accountsPerMinutePerSource, 60),
      restoreSourceLimiter(settings.restorePerMinutePerSource, 60),
      restoreCodeLimiter(settings.restorePerMinutePerCode, 60),
      actionLimiter(settings.actionsPerMinute, 60),
      requestLog(std::make_shared<BufferedLog>()),
      log([sink = requestLog](const std::string& line) { sink->line(line); }) {}

void ServerContext::resetState() {
    db->clearAll();
    std::error_code ec;
    // The folder itself stays; one that cannot be opened yields no entries.
    for (const auto& e : std::filesystem::directory_iterator(filesDir, ec)) std::filesystem::remove_all(e.path(), ec);
    clock.setTestOffset(0);
    clock.setTestStill(false);
    accountLimiter.clear();
    restoreSourceLimiter.clear();
    restoreCodeLimiter.clear();
    actionLimiter.clear();
}

}  // namespace srv
