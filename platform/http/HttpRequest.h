#pragma once
#include "platform/core/AsyncOperation.h"
#include "platform/core/Json.h"

#include <cstdint>
#include <span>
#include <string>

// How a finished request failed, if it did.
//   Network:  no answer as a whole (no connection, refused, timeout or stall, TLS failure, the
//             connection dropped mid-body, a package file that is not there).
//   Protocol: the server answered with a redirect (3xx) or a status of 400 or more, or with a
//             body larger than the limit of its kind.
enum class HttpErrorKind { None, Network, Protocol };

// The largest body a request takes: catalogue answers (datasets, manifest, login; setting
// RODAVIA_MAX_DATASET_BYTES, default 64 MB) or content files (RODAVIA_MAX_CONTENT_BYTES, 256 MB).
enum class HttpBodyLimit { Dataset, Content };

// One web request (or package-file read) handed out by HttpClient. A routine waits for it with
// `co_await request;`. Once done, exactly one of these holds: error() is empty (success), or
// error() holds the reason and errorKind() says which kind of failure it was.
class HttpRequest : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    // Share of the body received so far, 0 to 1; 0 while the size is unknown, 1 once done.
    float progress() const override;

    const std::string& address() const { return address_; }
    // The body as received (also after a protocol error: the server's error page).
    const std::string& text() const { return body_; }
    // Hands the body over, leaving the request's empty.
    std::string takeText() { return std::move(body_); }
    // For a request made with HttpClient::getJson that succeeded: its body parsed as JSON (on
    // the network thread, as the transfer finished). Holds no document otherwise.
    const JsonParse& json() const { return json_; }
    std::span<const std::uint8_t> bytes() const;
    // The HTTP status of the last answer; 0 when there was none (network failure, package file).
    long status() const { return status_; }
    // Empty exactly when the request succeeded (or is still running).
    // Protocol errors read like "HTTP/1.1 500 Internal Server Error"; network errors carry the
    // transport's own message.
    const std::string& error() const { return error_; }
    HttpErrorKind errorKind() const { return errorKind_; }
    bool failed() const { return errorKind_ != HttpErrorKind::None; }

    explicit HttpRequest(std::string address) : address_(std::move(address)) {}

private:
    friend class HttpClient;
    void succeed();
    void fail(HttpErrorKind kind, std::string error);

    std::string address_;
    std::string body_;
    std::string statusLine_;
    long status_ = 0;
    std::string error_;
    JsonParse json_;
    HttpErrorKind errorKind_ = HttpErrorKind::None;
    bool done_ = false;
    std::int64_t received_ = 0;
    std::int64_t expected_ = 0;
};
