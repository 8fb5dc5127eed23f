#include "server/handlers/FileDownload.h"

namespace srv {

int FileDownload::serve(ServerContext&, const std::string&, std::string&) { return 404; }

}  // namespace srv
