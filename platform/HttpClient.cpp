/*
 * Runs web requests side by side on one libcurl multi handle and reads package files through the
 * same request type. A web request is configured and registered by start(), moves forward only
 * while poll() is called, and gets its outcome in finish(), which also releases its handle.
 * Callbacks write straight into the request object in between. Cookies are shared by all
 * transfers. Neither the maps nor the cookie share has a lock, so starting and polling belong on
 * one thread.
 */
#include "platform/HttpClient.h"

#include "platform/Folders.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <curl/curl.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {
constexpr long defaultStallSeconds = 30;
constexpr long maxRedirects = 5;

constexpr long long megabyte = 1024 * 1024;

// A positive whole number setting, or the fallback when it is unset or not one.
long long positiveSetting(const char* name, long long fallback) {
    const std::string text = Settings::get(name);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "30s" stops before the end and "0" is not positive, so both
    // give the fallback, as does a number too large for the type.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value <= 0) return fallback;
    return value;
}

long stallSeconds() {
    return static_cast<long>(positiveSetting("RODAVIA_HTTP_STALL_SECONDS", defaultStallSeconds));
}

size_t maxBodyBytes(HttpBodyLimit limit) {
    const long long bytes = limit == HttpBodyLimit::Content
                                ? positiveSetting("RODAVIA_MAX_CONTENT_BYTES", 256 * megabyte)
                                : positiveSetting("RODAVIA_MAX_DATASET_BYTES", 64 * megabyte);
    return static_cast<size_t>(bytes);
}

// Status line as received ("HTTP/1.1 500 Internal Server Error"), without its line end.
std::string trimmedLine(const char* data, size_t size) {
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
        line.pop_back();
    return line;
}

// Whether `path` names a place inside `folder`, by lexical form (no ".." can climb out).
bool isInside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path p = fs::absolute(path, ec).lexically_normal();
    const fs::path f = fs::absolute(folder, ec).lexically_normal();
    if (ec) return false;
    auto pi = p.begin();
    // Compares whole path components, so /srv/package2 is not inside /srv/package, and
    // /srv/package/../x has already become /srv/x and fails at the second name.
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty()) continue; // trailing separator of the folder
        if (pi == p.end() || *pi != *fi) return false;
    }
    return true;
}

} // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    CURLSH* share = nullptr;
    // Holds a reference to each running request, because libcurl only has raw pointers to it; an
    // entry must stay until its handle is cleaned up.
    std::unordered_map<CURL*, std::shared_ptr<HttpRequest>> active;
    // Each transfer's detailed error message, filled by the transport.
    std::unordered_map<CURL*, std::unique_ptr<char[]>> errorBuffers;

    // Keeps the body as it arrives; a body past the request's limit stops the transfer (taking
    // fewer bytes than offered makes the transport give up on it).
    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<HttpRequest*>(user);
        const size_t length = size * count;
        // Checked before appending, so the stored body never passes the limit. With a limit of 10
        // and 8 bytes held, 2 more are accepted and 3 stop the transfer.
        if (request->body_.size() + length > request->maxBytes_) {
            request->tooLarge_ = true;
            return 0;
        }
        request->body_.append(data, length);
        return length;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<HttpRequest*>(user);
        const size_t length = size * count;
        // A new status line starts each answer (after a redirect, the last one counts).
        if (length > 5 && std::string_view(data, 5) == "HTTP/")
            request->statusLine_ = trimmedLine(data, length);
        return length;
    }

    // The total stays 0 while the size is unknown. Returning anything but 0 would generally abort
    // the transfer.
    static int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* request = static_cast<HttpRequest*>(user);
        request->expected_ = total;
        request->received_ = now;
        return 0;
    }

    // Does not return null: a request that can't be started comes back already failed and is not
    // entered in the maps, so poll() won't touch it.
    std::shared_ptr<HttpRequest> start(const std::string& address, const std::string* formBody,
                                       HttpBodyLimit limit) {
        auto request = std::make_shared<HttpRequest>(address);
        request->maxBytes_ = maxBodyBytes(limit);
        CURL* easy = curl_easy_init();
        if (easy == nullptr) {
            request->fail(HttpErrorKind::Network, "could not create a web request");
            return request;
        }
        auto errorBuffer = std::make_unique<char[]>(CURL_ERROR_SIZE);
        // An empty text lets finish() see that libcurl wrote no detail and use the generic message
        // instead.
        errorBuffer[0] = '\0';
        const long stall = stallSeconds();

        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        // Redirects are held to https as well, so an answer can't lead the transfer to plain http.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        const std::string caFile = Settings::get("RODAVIA_CA_FILE");
        if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, stall);
        // Gives up when the speed stays below one byte per second for the stall time. No total
        // time limit is set, so a slow download that keeps moving may run on.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stall);
        curl_easy_setopt(easy, CURLOPT_SHARE, share);
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, ""); // cookie engine on, nothing read from disk
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, request.get());
        // Progress reports are off by default; without this onProgress would not be called.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        if (formBody != nullptr) {
            // The size has to be set before the copy, which relies on it. libcurl must copy the
            // body because postForm's string is gone before poll() sends it.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(formBody->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, formBody->c_str());
        }

        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            request->fail(HttpErrorKind::Network, "could not start the web request");
            return request;
        }
        active.emplace(easy, request);
        // Moving the pointer leaves the buffer at the address libcurl was given.
        errorBuffers.emplace(easy, std::move(errorBuffer));
        return request;
    }

    void finish(CURL* easy, CURLcode result) {
        auto found = active.find(easy);
        if (found == active.end()) return;
        // Own reference, so the request is still there for the log line after its map entry is
        // erased.
        std::shared_ptr<HttpRequest> request = found->second;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        request->status_ = status;
        // Tested first, because stopping in onBody also makes libcurl report a write error, which
        // would otherwise appear as a network failure.
        if (request->tooLarge_) {
            request->body_.clear();
            request->fail(HttpErrorKind::Protocol,
                          "answer larger than " + std::to_string(request->maxBytes_) + " bytes");
        } else if (result != CURLE_OK) {
            const char* detail = errorBuffers[easy].get();
            request->fail(HttpErrorKind::Network, *detail ? detail : curl_easy_strerror(result));
        } else if (status >= 400) {
            std::string line = request->statusLine_;
            if (line.empty()) line = "HTTP " + std::to_string(status);
            request->fail(HttpErrorKind::Protocol, line);
        } else {
            request->succeed();
        }
        // The handle leaves the multi handle before it is cleaned up, and its error buffer is
        // freed last because the handle points to it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        active.erase(found);
        errorBuffers.erase(easy);
        if (request->failed()) Log::info("http: " + request->address() + " failed: " + request->error());
    }
};

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_->multi = curl_multi_init();
    impl_->share = curl_share_init();
    curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

HttpClient::~HttpClient() {
    // Easy handles go first: the multi handle should be empty when cleaned up, and the share can't
    // be released while a handle still uses it.
    for (auto& [easy, request] : impl_->active) {
        curl_multi_remove_handle(impl_->multi, easy);
        curl_easy_cleanup(easy);
    }
    impl_->active.clear();
    curl_multi_cleanup(impl_->multi);
    curl_share_cleanup(impl_->share);
    curl_global_cleanup();
}

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& address, HttpBodyLimit limit) {
    return impl_->start(address, nullptr, limit);
}

std::shared_ptr<HttpRequest> HttpClient::postForm(const std::string& address, const FormFields& fields) {
    const std::string body = encodeForm(fields);
    // The encoded body only needs to live through this call. Form answers take the smaller default
    // limit, 64 MB.
    return impl_->start(address, &body, HttpBodyLimit::Dataset);
}

std::shared_ptr<HttpRequest> HttpClient::getPackageFile(const std::string& path) {
    auto request = std::make_shared<HttpRequest>(path);
    std::error_code ec;
    // Package reads finish before returning, so they need no poll() and don't count in inFlight().
    // A directory succeeds with an empty body.
    if (!isInside(path, Folders::package())) {
        request->fail(HttpErrorKind::Network, "not a package file: " + path);
    } else if (fs::is_directory(path, ec)) {
        request->succeed();
    } else if (std::ifstream in(path, std::ios::binary); in && fs::is_regular_file(path, ec)) {
        request->body_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            request->fail(HttpErrorKind::Network, "could not read " + path);
        else
            request->succeed();
    } else {
        request->fail(HttpErrorKind::Network, "no such package file: " + path);
    }
    return request;
}

void HttpClient::poll(int waitMilliseconds) {
    // With nothing running this returns at once, without waiting, so a caller can't use it as a
    // sleep.
    if (impl_->active.empty()) return;
    // Waits at most this long and wakes earlier on network activity.
    if (waitMilliseconds > 0) curl_multi_poll(impl_->multi, nullptr, 0, waitMilliseconds, nullptr);
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    // Several transfers may end in one pass, so the queue is read until empty.
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message does not outlive the handle's removal: copy what finish() needs first.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        impl_->finish(easy, result);
    }
}

size_t HttpClient::inFlight() const {
    return impl_->active.size();
}

bool HttpClient::reachable() {
    // Reads only the setting and does not probe the network; any value other than "1" counts as
    // reachable.
    return Settings::get("RODAVIA_OFFLINE") != "1";
}
