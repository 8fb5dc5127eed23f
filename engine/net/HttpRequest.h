#pragma once
// One HTTP exchange as the game composes it: method, URL, headers, body bytes, a tag for the
// logs, and the callback that receives the reply on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, PUT, DELETE };
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    static HttpRequest* create();
    ~HttpRequest() override;

    void setRequestType(Type t) { type_ = t; }
    Type getRequestType() const { return type_; }
    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    // Raw "Name: value" lines; entries without a colon are dropped when the request goes out.
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    // Binary-safe: the bytes go out exactly as given, whatever their size.
    void setRequestData(const char* data, size_t size) { body_.assign(data, data + size); }
    void setRequestData(const std::string& data) { body_.assign(data.begin(), data.end()); }
    const std::vector<char>& getRequestData() const { return body_; }
    // False keeps the body out of the request log (bodies that carry a key, a code or a save);
    // its size is still recorded.
    void setBodyLogged(bool logged) { bodyLogged_ = logged; }
    bool isBodyLogged() const { return bodyLogged_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }

    // `target` (may be null) is retained from here until the reply was handled, so a handler
    // bound to it never runs on a destroyed object.
    void setResponseCallback(Ref* target, Callback cb);
    void setResponseCallback(Callback cb) { setResponseCallback(nullptr, std::move(cb)); }
    const Callback& getCallback() const { return callback_; }
    Ref* getTarget() const { return target_; }

private:
    HttpRequest() = default;
    Type type_ = Type::GET;
    std::string url_;
    std::vector<std::string> headers_;
    std::vector<char> body_;
    std::string tag_;
    bool bodyLogged_ = true;
    Ref* target_ = nullptr;
    Callback callback_;
};

const char* httpTypeName(HttpRequest::Type t);

}  // namespace eng
