#pragma once
#include "tests/support/ScopedSetting.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Runs the stand-in content server (bin/content-server) for one test: HTTPS on a free loopback
// port, with a throwaway certificate signed by a test CA (made once per test process with
// scripts/cert), serving `root` (downloads/, datasets/, appfiles.json, users.txt) with the
// given extra flags ("--mexico", "--fail PATH=500", ...). A silent connection is kept for a minute
// unless the flags give "--idle-seconds". The server stops in the destructor.
//
//   ContentServer server(root);
//   ASSERT_TRUE(server.running());
//   const auto ca = ContentServer::trustTestCa();                    // trust the test CA
//   setenv("RODAVIA_SERVER", server.url().c_str(), 1);               // point the app at it
//   server.addUser("ana@example.org", "secreta", "peru", "Ana", "1");
//   ... EXPECT_EQ(server.requests().back().path, "/web/site/loginapp");
class ContentServer {
public:
    // Untrusted: the server presents a self-signed certificate that the test CA did not sign.
    enum class Certificate { Trusted, Untrusted };

    // One line of the server's request log. Secret form values read "***".
    struct Request {
        std::string method;
        std::string path;
        std::string query; // the raw query string, without "?"
        std::vector<std::pair<std::string, std::string>> form;
        bool cookie = false; // whether the request carried a Cookie header
        std::string fault;   // the fault it was answered with ("500", "drop", ...), empty for none
    };

    explicit ContentServer(std::filesystem::path root, std::vector<std::string> flags = {},
                           Certificate certificate = Certificate::Trusted);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // False when the server did not start (the reason went to standard error).
    bool running() const { return pid_ > 0; }
    int port() const { return port_; }
    // "https://127.0.0.1:PORT" followed by `path`.
    std::string url(std::string_view path = "") const;
    // Every request received so far, in order, and the log file they are read from.
    std::vector<Request> requests() const;
    const std::filesystem::path& logFile() const { return log_; }
    // Adds a seller to the root's users.txt (read by the server at every login).
    void addUser(const std::string& email, const std::string& password, const std::string& countryKey,
                 const std::string& name, const std::string& quoting) const;

    // The test CA that signed the trusted server certificate.
    static std::string caFile();
    // Makes the app trust the test CA for as long as the returned guard lives.
    static ScopedSetting trustTestCa();
    // The users-file hash field of a password, as `content-server --hash-password` prints it.
    static std::string hashPassword(std::string_view password);

private:
    bool start(const std::vector<std::string>& flags, Certificate certificate);
    void stop();

    std::filesystem::path root_;
    std::filesystem::path log_;
    int port_ = 0;
    int pid_ = -1;
    int output_ = -1;
};
