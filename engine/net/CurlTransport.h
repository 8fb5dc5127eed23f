#pragma once
// Real HTTP through libcurl. One easy handle per transfer; no retries, no redirects followed.
#include "engine/net/HttpTransport.h"

namespace eng {

class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    HttpTransferResult perform(const HttpTransfer& t, const std::atomic<bool>& cancel) override;
};

// curl_global_init is not thread-safe; every curl user calls this first.
void ensureCurlGlobalInit();

}  // namespace eng
