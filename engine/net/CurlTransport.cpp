#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <mutex>

namespace eng {

void ensureCurlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

size_t collectBody(char* ptr, size_t size, size_t n, void* user) {
    auto* out = static_cast<std::vector<char>*>(user);
    out->insert(out->end(), ptr, ptr + size * n);
    return size * n;
}

int abortWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

CurlTransport::CurlTransport() { ensureCurlGlobalInit(); }

HttpTransferResult CurlTransport::perform(const HttpTransfer& t, const std::atomic<bool>& cancel) {
    HttpTransferResult r;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "cannot start a transfer";
        return r;
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const auto& h : t.headers) headers = curl_slist_append(headers, h.c_str());
    // A large form body would otherwise wait for a "100 Continue" that some servers never send.
    headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.connectTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(t.totalTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
    if (t.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, t.body.empty() ? "" : t.body.data());
    } else if (t.method == "PUT" || t.method == "DELETE") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, t.method.c_str());
        if (!t.body.empty()) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, t.body.data());
        }
    }

    CURLcode rc = curl_easy_perform(curl);
    if (rc == CURLE_OK) {
        r.completed = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    } else {
        r.completed = false;
        r.status = -1;
        r.body.clear();
        r.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
        if (rc == CURLE_OPERATION_TIMEDOUT) r.error = "timed out: " + r.error;
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return r;
}

}  // namespace eng
