#pragma once
#include "platform/http/HttpRequest.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The app's web client. Transfers run on a network thread of its own (libcurl's multi interface,
// sharing connections, TLS sessions, DNS answers and cookies); a finished transfer is handed to
// its request only in poll() (the engine calls it at the start of each frame; a test may call it
// in a loop), so requests complete, and their progress moves, on the interface thread alone.
//
// - Only https addresses are fetched; TLS peer and host verification are always on. The
//   setting RODAVIA_CA_FILE names one extra trusted CA file (it takes the place of the default
//   CA bundle file; the system's CA folder stays trusted).
// - Redirects are never followed: a 3xx answer fails the request as a protocol error, so every
//   request, body and cookie goes only to the address it was made for.
// - A request whose kept-alive connection turns out closed by the server before any byte of the
//   answer came (the send fails, the connection is reset or closes unanswered) is sent once more
//   on a new connection; the form of a login too, since none of it reached the server.
// - Cookies a server sets are kept for the life of the process and sent back to that server.
// - A request that makes no progress for 30 s (setting RODAVIA_HTTP_STALL_SECONDS, for tests)
//   fails as a network error; so does a connection not made within that time.
// - A failed request is logged as one line (method, address, error); bodies and headers never.
class HttpClient {
public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    static HttpClient& instance();

    // GET of an https address; a body larger than the limit fails it as a protocol error.
    std::shared_ptr<HttpRequest> get(const std::string& address,
                                     HttpBodyLimit limit = HttpBodyLimit::Dataset);
    // GET of a catalogue answer that is also parsed as JSON off the interface thread; the tree
    // comes with the finished request (HttpRequest::json).
    std::shared_ptr<HttpRequest> getJson(const std::string& address);
    // POST of the fields, in this order, as application/x-www-form-urlencoded.
    std::shared_ptr<HttpRequest> postForm(const std::string& address, const FormFields& fields);
    // Reads a file of the package folder by its path (the package folder joined with a relative
    // name). Done at once: succeeds with the file's bytes, or with an empty body for a folder;
    // fails as a network error when the path is missing or lies outside the package folder.
    std::shared_ptr<HttpRequest> getPackageFile(const std::string& path);

    // Completes the requests whose transfers have finished. With a positive wait, first waits up
    // to that many milliseconds for one to finish.
    void poll(int waitMilliseconds = 0);
    size_t inFlight() const;

    // Whether the network is reachable: always, unless the setting RODAVIA_OFFLINE is "1".
    static bool reachable();
    // Percent-encoding of a query or form value: every byte but A-Z a-z 0-9 - . _ ~ becomes %XX.
    static std::string encode(std::string_view text);
    static std::string encodeForm(const FormFields& fields);

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    HttpClient();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
