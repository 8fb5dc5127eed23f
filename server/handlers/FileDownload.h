#pragma once
// GET /thornwick/file/<yyyymmdd>/<channel>/<user_num>.<token>.zip: serves a live restore ticket's
// zip and marks the ticket downloaded.
#include <string>

#include "server/http/ServerContext.h"

namespace srv {

class FileDownload {
public:
    // path is the part after "file/" (already URL-decoded). Returns the HTTP status; on 200 bytes
    // holds the archive.
    static int serve(ServerContext& ctx, const std::string& path, std::string& bytes);
};

}  // namespace srv
