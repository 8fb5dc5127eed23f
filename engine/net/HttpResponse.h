#pragma once
// The reply handed to a request's callback. Every request gets exactly one, success or not.
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class HttpRequest;

class HttpResponse : public Ref {
public:
    // Retains the request for the response's lifetime.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request_; }
    const std::string& getTag() const;
    // True when the exchange completed with a 2xx status.
    bool isSucceed() const { return succeed_; }
    // The HTTP status, or -1 when no reply came (refused, unreachable, timed out, aborted).
    long getResponseCode() const { return code_; }
    const std::vector<char>& getResponseData() const { return body_; }
    std::string getResponseDataString() const { return std::string(body_.begin(), body_.end()); }
    const std::string& getErrorBuffer() const { return error_; }

    void setSucceed(bool v) { succeed_ = v; }
    void setResponseCode(long c) { code_ = c; }
    void setResponseData(std::vector<char> body) { body_ = std::move(body); }
    void setErrorBuffer(const std::string& e) { error_ = e; }

private:
    HttpRequest* request_;
    bool succeed_ = false;
    long code_ = -1;
    std::vector<char> body_;
    std::string error_;
};

}  // namespace eng
