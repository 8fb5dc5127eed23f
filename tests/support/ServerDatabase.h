#pragma once
// A look into the local server's database beside the running or stopped server, for the plays
// that check what the server kept (a fight opened, won or settled).
#include <string>
#include <vector>

namespace testing_support {

// The first column of the first row `sql` answers as a whole number, read only, with `texts`
// bound to its parameters in turn; -1 when the database does not open or the query answers no row.
long long serverQueryInt(const std::string& databaseFile, const std::string& sql,
                         const std::vector<std::string>& texts = {});

}  // namespace testing_support
