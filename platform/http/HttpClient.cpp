#include "platform/http/HttpClient.h"

#include "platform/core/FrameHooks.h"

#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {
constexpr long defaultStallSeconds = 30;

constexpr long long megabyte = 1024 * 1024;

// A positive whole number setting, or the fallback when it is unset or not one.
long long positiveSetting(const char* name, long long fallback) {
    const std::string text = Settings::get(name);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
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
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty()) continue; // trailing separator of the folder
        if (pi == p.end() || *pi != *fi) return false;
    }
    return true;
}

// Whether a status is an answer taken: a redirect (3xx) fails like an error status, since the
// content servers never send one.
bool answered(long status) {
    return status < 300;
}

// One transfer as the network thread runs it. The interface thread reads only the progress
// counters while it runs; everything else is handed over once it has finished.
struct Transfer {
    std::uint64_t id = 0;
    std::string address;
    std::string form;
    bool post = false;
    size_t maxBytes = 0;
    long stall = defaultStallSeconds;
    std::string caFile;
    // Filled by the network thread.
    std::string body;
    std::string statusLine;
    long status = 0;
    bool tooLarge = false;
    bool parseJson = false; // the body is parsed on the network thread once received
    JsonParse json;
    CURLcode result = CURLE_OK;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool freshConnection = false; // sent again on a new connection after a kept one turned out dead
    std::atomic<std::int64_t> received{0}, expected{0};

    // Back to the state of a transfer not yet sent.
    void clearAnswer() {
        body.clear();
        statusLine.clear();
        status = 0;
        tooLarge = false;
        result = CURLE_OK;
        errorBuffer[0] = '\0';
        received = 0;
        expected = 0;
    }

    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t length = size * count;
        // Past the limit the transfer stops (taking fewer bytes than offered ends it).
        if (transfer->body.size() + length > transfer->maxBytes) {
            transfer->tooLarge = true;
            return 0;
        }
        transfer->body.append(data, length);
        return length;
    }
    static size_t onHeader(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t length = size * count;
        // A new status line starts each answer (after a redirect, the last one counts).
        if (length > 5 && std::string_view(data, 5) == "HTTP/")
            transfer->statusLine = trimmedLine(data, length);
        return length;
    }
    static int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* transfer = static_cast<Transfer*>(user);
        transfer->expected = total;
        transfer->received = now;
        return 0;
    }
};

} // namespace

// The network thread: runs libcurl's multi interface; connections, TLS sessions, DNS answers and
// cookies are shared by every transfer. Finished transfers wait for the interface thread.
struct HttpClient::Impl {
    CURLM* multi = nullptr;
    CURLSH* share = nullptr;
    std::thread thread;

    std::mutex lock;
    std::condition_variable finishedSignal;
    std::vector<std::shared_ptr<Transfer>> starting; // given by the interface thread
    std::vector<std::shared_ptr<Transfer>> finished; // taken by the interface thread
    bool stopping = false;

    // Interface thread only.
    std::uint64_t nextId = 1;
    std::unordered_map<std::uint64_t, std::pair<std::shared_ptr<HttpRequest>, std::shared_ptr<Transfer>>>
        pending;

    // Network thread only.
    std::unordered_map<CURL*, std::shared_ptr<Transfer>> running;

    Impl() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        share = curl_share_init();
        for (const curl_lock_data data :
             {CURL_LOCK_DATA_COOKIE, CURL_LOCK_DATA_DNS, CURL_LOCK_DATA_SSL_SESSION, CURL_LOCK_DATA_CONNECT})
            curl_share_setopt(share, CURLSHOPT_SHARE, data);
        thread = std::thread([this] { loop(); });
    }

    ~Impl() {
        {
            const std::lock_guard guard(lock);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& [easy, transfer] : running) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(multi);
        curl_share_cleanup(share);
        curl_global_cleanup();
    }

    std::shared_ptr<HttpRequest> start(const std::string& address, const std::string* formBody,
                                       HttpBodyLimit limit, bool parseJson = false) {
        auto request = std::make_shared<HttpRequest>(address);
        auto transfer = std::make_shared<Transfer>();
        transfer->id = nextId++;
        transfer->address = address;
        transfer->post = formBody != nullptr;
        if (formBody) transfer->form = *formBody;
        transfer->maxBytes = maxBodyBytes(limit);
        transfer->stall = stallSeconds();
        transfer->caFile = Settings::get("RODAVIA_CA_FILE");
        transfer->parseJson = parseJson;
        pending.emplace(transfer->id, std::pair{request, transfer});
        {
            const std::lock_guard guard(lock);
            starting.push_back(transfer);
        }
        curl_multi_wakeup(multi);
        return request;
    }

    // ---- the network thread

    void loop() {
        for (;;) {
            std::vector<std::shared_ptr<Transfer>> added;
            {
                const std::lock_guard guard(lock);
                if (stopping) return;
                added.swap(starting);
            }
            for (auto& transfer : added)
                add(std::move(transfer));
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                // The message does not outlive the handle's removal: copy what is needed first.
                CURL* easy = message->easy_handle;
                const CURLcode result = message->data.result;
                complete(easy, result);
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void add(std::shared_ptr<Transfer> transfer) {
        CURL* easy = curl_easy_init();
        if (easy == nullptr) {
            transfer->result = CURLE_FAILED_INIT;
            std::snprintf(transfer->errorBuffer, CURL_ERROR_SIZE, "could not create a web request");
            return handOver(std::move(transfer));
        }
        Transfer* t = transfer.get();
        curl_easy_setopt(easy, CURLOPT_URL, t->address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        // The content servers never redirect: a redirect is not followed (it fails the request),
        // so no form, body or cookie goes to a host the app was not pointed at.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        if (t->freshConnection) curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // A kept connection or TLS session is used again only under the same CA file.
        if (!t->caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, t->caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, t->stall);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, t->stall);
        curl_easy_setopt(easy, CURLOPT_SHARE, share);
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, ""); // cookie engine on, nothing read from disk
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, Transfer::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, t);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, Transfer::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        if (t->post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->form.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->form.c_str());
        }
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            transfer->result = CURLE_FAILED_INIT;
            std::snprintf(transfer->errorBuffer, CURL_ERROR_SIZE, "could not start the web request");
            return handOver(std::move(transfer));
        }
        running.emplace(easy, std::move(transfer));
    }

    void complete(CURL* easy, CURLcode result) {
        const auto found = running.find(easy);
        if (found == running.end()) return;
        std::shared_ptr<Transfer> transfer = std::move(found->second);
        running.erase(found);
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &transfer->status);
        transfer->result = result;
        long connects = 0;
        curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &connects);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        if (diedOnKeptConnection(*transfer, connects)) {
            // The server had closed the kept connection while it was idle: nothing of the
            // request reached it, so it is sent once more on a new connection.
            transfer->clearAnswer();
            transfer->freshConnection = true;
            return add(std::move(transfer));
        }
        parseAnswer(*transfer);
        handOver(std::move(transfer));
    }

    // Whether a transfer failed on a kept-alive connection (none was made for it) before any
    // byte of the answer came: the send failed, the connection was reset or closed unanswered.
    static bool diedOnKeptConnection(const Transfer& transfer, long connects) {
        const bool deadConnection = transfer.result == CURLE_SEND_ERROR ||
                                    transfer.result == CURLE_RECV_ERROR ||
                                    transfer.result == CURLE_GOT_NOTHING;
        return deadConnection && connects == 0 && !transfer.freshConnection && transfer.statusLine.empty() &&
               transfer.body.empty();
    }

    // A whole, successful answer of a JSON request is parsed here, so the interface thread
    // receives the tree with the text.
    static void parseAnswer(Transfer& transfer) {
        if (!transfer.parseJson || transfer.tooLarge || transfer.result != CURLE_OK ||
            !answered(transfer.status))
            return;
        transfer.json = JsonDocument::parse(std::string_view(transfer.body));
    }

    void handOver(std::shared_ptr<Transfer> transfer) {
        {
            const std::lock_guard guard(lock);
            finished.push_back(std::move(transfer));
        }
        finishedSignal.notify_all();
    }

    // ---- the interface thread

    void deliver(int waitMilliseconds) {
        std::vector<std::shared_ptr<Transfer>> done;
        {
            std::unique_lock guard(lock);
            if (finished.empty() && waitMilliseconds > 0)
                finishedSignal.wait_for(guard, std::chrono::milliseconds(waitMilliseconds),
                                        [this] { return !finished.empty(); });
            done.swap(finished);
        }
        for (auto& transfer : done)
            finish(*transfer);
        for (auto& [id, entry] : pending) {
            entry.first->expected_ = entry.second->expected;
            entry.first->received_ = entry.second->received;
        }
    }

    void finish(Transfer& transfer) {
        const auto found = pending.find(transfer.id);
        if (found == pending.end()) return;
        std::shared_ptr<HttpRequest> request = found->second.first;
        pending.erase(found);
        request->status_ = transfer.status;
        request->statusLine_ = std::move(transfer.statusLine);
        request->expected_ = transfer.expected;
        request->received_ = transfer.received;
        if (transfer.tooLarge) {
            request->fail(HttpErrorKind::Protocol,
                          "answer larger than " + std::to_string(transfer.maxBytes) + " bytes");
        } else if (transfer.result != CURLE_OK) {
            const char* detail = transfer.errorBuffer;
            request->fail(HttpErrorKind::Network, *detail ? detail : curl_easy_strerror(transfer.result));
        } else if (!answered(transfer.status)) {
            request->body_ = std::move(transfer.body);
            std::string line = request->statusLine_;
            if (line.empty()) line = "HTTP " + std::to_string(transfer.status);
            request->fail(HttpErrorKind::Protocol, line);
        } else {
            request->body_ = std::move(transfer.body);
            request->json_ = std::move(transfer.json);
            request->succeed();
        }
        if (request->failed()) Log::info("http: " + request->address() + " failed: " + request->error());
    }
};

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

namespace {
// The client starts with the engine, so that libcurl and the TLS library initialise before the
// first frame rather than in it; web requests then advance once per frame.
[[maybe_unused]] const bool registered = FrameHooks::add(
    {FrameStage::Transfers, [] { HttpClient::instance(); }, [] { HttpClient::instance().poll(); }});
} // namespace

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& address, HttpBodyLimit limit) {
    return impl_->start(address, nullptr, limit);
}

std::shared_ptr<HttpRequest> HttpClient::getJson(const std::string& address) {
    return impl_->start(address, nullptr, HttpBodyLimit::Dataset, true);
}

std::shared_ptr<HttpRequest> HttpClient::postForm(const std::string& address, const FormFields& fields) {
    const std::string body = encodeForm(fields);
    return impl_->start(address, &body, HttpBodyLimit::Dataset);
}

std::shared_ptr<HttpRequest> HttpClient::getPackageFile(const std::string& path) {
    auto request = std::make_shared<HttpRequest>(path);
    std::error_code ec;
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
    if (impl_->pending.empty()) return;
    impl_->deliver(waitMilliseconds);
}

size_t HttpClient::inFlight() const {
    return impl_->pending.size();
}

bool HttpClient::reachable() {
    return Settings::get("RODAVIA_OFFLINE") != "1";
}
