#pragma once
// The save store writes on its own thread: a test that reads a file of the writable folder right
// after an action waits for the store's writes here first (never for a time).
#include <json/json.h>

#include <string>

namespace testing_support {

// Every write handed to the save store's writer is on disk (or failed) when this returns.
void waitForSaves();
// The text of `path` once the save store's writes are done ("" when missing).
std::string savedText(const std::string& path);
// The same read as JSON (null when missing or not JSON).
Json::Value savedJson(const std::string& path);

}  // namespace testing_support
