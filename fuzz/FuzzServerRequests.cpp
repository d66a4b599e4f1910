// The stand-in content server's request handling on any bytes: the form and cookie readers, the
// country key, and whole raw requests routed through the server's endpoints (downloads, datasets,
// manifest, form token, login) over an in-memory connection. Nothing is served from outside the
// content root.
#include "contentserver/ContentService.h"
#include "contentserver/CountryKey.h"
#include "contentserver/FormFields.h"

#include <httplib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
// One request in, the answer discarded.
class MemoryStream : public httplib::Stream {
public:
    explicit MemoryStream(std::string_view in) : in_(in) {}
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        const size_t n = std::min(size, in_.size());
        std::copy_n(in_.data(), n, ptr);
        in_.remove_prefix(n);
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char*, size_t size) override { return static_cast<ssize_t>(size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 1;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 2;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    std::string_view in_;
};

class RoutedServer : public httplib::Server {
public:
    void answer(std::string_view request) {
        MemoryStream stream(request);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }
};

// A small content root in a temporary folder, made once.
struct Root {
    Root() {
        char pattern[] = "/tmp/rodavia-fuzz-server-XXXXXX";
        folder = mkdtemp(pattern);
        std::filesystem::create_directories(folder + "/datasets");
        std::filesystem::create_directories(folder + "/downloads/llantas346x425");
        std::ofstream(folder + "/datasets/appwidths.json") << "[\"205\"]";
        std::ofstream(folder + "/appfiles.json") << "{\"files\":[]}";
        std::ofstream(folder + "/downloads/llantas346x425/a.jpg") << "picture";
        std::ofstream(folder + "/users.txt") << "";
        options.root = folder;
        options.log = folder + "/requests.log";
        service = std::make_unique<ContentService>(options);
        service->install(server);
    }
    std::string folder;
    ServerOptions options;
    std::unique_ptr<ContentService> service;
    RoutedServer server;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static Root root;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FormFields form = parseForm(text);
    for (const auto& [name, value] : form)
        if (!fieldValue(form, name)) std::abort();
    (void)parseCookies(text);
    (void)countryKey(text);
    root.server.answer(text);
    // The request log grows with every input; start it again now and then.
    if (std::filesystem::file_size(root.options.log) > (1u << 20))
        std::ofstream(root.options.log, std::ios::trunc);
    return 0;
}
