/*
 * Performs one blocking HTTP transfer per call on the calling thread, collecting the reply in
 * memory up to a limit. libcurl calls back into collectBody for data and abortWhenCancelled for
 * progress; a refusal from either ends the transfer, and perform turns it into an error result.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

namespace eng {

void ensureCurlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

struct BodySink {
    std::vector<char>* out;
    size_t limit;
    bool overflowed = false;
};

size_t collectBody(char* ptr, size_t size, size_t n, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * n;
    // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 100 and
    // 90 bytes held, a chunk of 10 fits and one of 11 is refused.
    if (bytes > sink->limit - sink->out->size()) {
        // Returning short ends the transfer with a write error.
        sink->overflowed = true;
        return 0;
    }
    sink->out->insert(sink->out->end(), ptr, ptr + bytes);
    return bytes;
}

// A nonzero return makes libcurl abort, so setting the flag from another thread ends a running
// transfer at the next progress call.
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
    // Keeps libcurl from using signals for timeouts, which is needed when transfers run on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.connectTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(t.totalTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    BodySink sink{&r.body, t.maxReplyBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // An announced length past the limit is refused before any of the body arrives.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxReplyBytes));
    // libcurl calls the progress function only when this is off; without it `cancel` would go
    // unread.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
    if (t.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl does not copy the body, so `t` must live until the transfer ends. The explicit
        // size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, t.body.empty() ? "" : t.body.data());
    } else if (t.method == "PUT" || t.method == "DELETE") {
        // Setting POSTFIELDS alone would send a POST; the custom request keeps the verb while the
        // body is sent.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, t.method.c_str());
        if (!t.body.empty()) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, t.body.data());
        }
    }

    CURLcode rc = curl_easy_perform(curl);
    // Any received HTTP status counts as completed, a 404 included. Status -1 with an empty body
    // marks a transfer that failed.
    if (rc == CURLE_OK) {
        r.completed = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    } else {
        r.completed = false;
        r.status = -1;
        r.body.clear();
        r.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
        if (rc == CURLE_OPERATION_TIMEDOUT) r.error = "timed out: " + r.error;
        // Checked last so that the size limit replaces libcurl's general write error.
        if (sink.overflowed || rc == CURLE_FILESIZE_EXCEEDED)
            r.error = "the reply is larger than " + std::to_string(t.maxReplyBytes) + " bytes";
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return r;
}

}  // namespace eng
