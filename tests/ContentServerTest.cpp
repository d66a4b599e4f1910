/*
 * Tests the local content server that stands in for the web service, by sending it real requests
 * through HttpClient. Each test builds a folder of its own with datasets, downloads and an empty
 * user list, starts one or two servers on it and removes it afterwards. A login takes two steps,
 * fetching a token and then posting the form with it. The tests also cover what the request log
 * may show, which paths are served or refused, and that silent connections do not delay an answer.
 */
#include "tests/support/ContentServer.h"
#include "platform/http/HttpClient.h"
#include "tests/support/HttpWait.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {
// The stream is a temporary, so it is flushed and closed at the end of the statement, and the file
// is complete before the server reads it.
void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ContentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process number and test name together keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("rodavia-content-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process numbers come round again, so a folder left by an interrupted run may have the
        // same name.
        fs::remove_all(root);
        writeFile(root / "appfiles.json", R"({"files":[]})");
        writeFile(root / "downloads/Countries.json", R"(["Perú"])");
        writeFile(root / "downloads/veltrano190x216/vacio.png", "png");
        writeFile(root / "users.txt", "# email\thash\tcountry\tname\tquoting\n\n");
        // Lies beside the downloads folder, exactly where a path that climbs out with ".." would
        // arrive.
        writeFile(root / "secret.txt", "not to be served");
        // Each file's content names its dataset and variant, so the body of an answer tells which
        // file was chosen.
        for (const char* name : {"appdatabook", "appwidths", "appparams"}) {
            writeFile(root / "datasets" / (std::string(name) + ".json"), std::string("plain ") + name);
            writeFile(root / "datasets" / (std::string(name) + ".peru.json"), std::string("peru ") + name);
        }
        // Only appwidths has a Mexican variant; the other datasets show what a Mexican server does
        // without one.
        writeFile(root / "datasets/appwidths.mexico.json", "mexico appwidths");
    }
    void TearDown() override { fs::remove_all(root); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The request is
    // returned whatever its status, so callers can examine a 404 or 400 as well.
    std::shared_ptr<HttpRequest> fetch(const ContentServer& server, const std::string& path) {
        auto request = HttpClient::instance().get(server.url(path));
        EXPECT_TRUE(finishRequest(request)) << path;
        return request;
    }

    // Fetches a form token, then posts the login form with it.
    std::string login(const ContentServer& server, const std::string& email, const std::string& password,
                      const std::string& country, const std::string& app = "rodavia") {
        // Every login needs its own token first. Both requests go through the same HttpClient
        // instance, and the log test confirms that the post carries a cookie.
        auto token = fetch(server, "/web/site/csrf");
        auto answer =
            HttpClient::instance().postForm(server.url("/web/site/loginapp"), {{"app", app},
                                                                               {"username", email},
                                                                               {"password", password},
                                                                               {"country", country},
                                                                               {"_csrf", token->text()}});
        EXPECT_TRUE(finishRequest(answer));
        // A refused request gives its status line, while a wrong password is a normal answer with
        // the text login-incorrecto.
        return answer->failed() ? answer->error() : answer->text();
    }

    // Held as a member, so it is in place before SetUp and lasts until the fixture is destroyed,
    // covering every request of the test.
    const ScopedSetting ca = ContentServer::trustTestCa();
    fs::path root;
};

TEST_F(ContentServerTest, LoginAnswers) {
    ContentServer server(root);
    ASSERT_TRUE(server.running());
    // Country, name and the last value come back in the answer in this order, after
    // login-correcto.
    server.addUser("ana@example.org", "secreta", "peru", "Ana", "1");
    server.addUser("luis@example.org", "clave", "mexico", "Luis", "0");
    struct Case {
        const char* email;
        const char* password;
        const char* country;
        const char* app;
        const char* answer;
    };
    // The country is matched without regard to case or accents, so "Perú" and "PERÚ" both fit the
    // stored "peru", but the password is matched exactly. A wrong password, user, country or app
    // gives the same answer, so the reply does not tell which of them was wrong.
    for (const auto& c :
         {Case{"ana@example.org", "secreta", "Perú", "rodavia", "login-correcto;peru;Ana;1"},
          Case{"ana@example.org", "secreta", "PERÚ", "rodavia", "login-correcto;peru;Ana;1"},
          Case{"luis@example.org", "clave", "México", "rodavia", "login-correcto;mexico;Luis;0"},
          Case{"luis@example.org", "clave", "MÉXICO", "rodavia", "login-correcto;mexico;Luis;0"},
          Case{"ana@example.org", "Secreta", "Perú", "rodavia", "login-incorrecto"},
          Case{"ana@example.org", "", "Perú", "rodavia", "login-incorrecto"},
          Case{"nadie@example.org", "secreta", "Perú", "rodavia", "login-incorrecto"},
          Case{"ana@example.org", "secreta", "Chile", "rodavia", "login-incorrecto"},
          Case{"ana@example.org", "secreta", "Perú", "otra", "login-incorrecto"}})
        EXPECT_EQ(login(server, c.email, c.password, c.country, c.app), c.answer)
            << c.email << " / " << c.password << " / " << c.country << " / " << c.app;
}

TEST_F(ContentServerTest, LoginWithoutTheMatchingTokenIsABadRequest) {
    ContentServer server(root);
    ASSERT_TRUE(server.running());
    server.addUser("ana@example.org", "secreta", "peru", "Ana", "1");
    auto token = fetch(server, "/web/site/csrf");
    ASSERT_EQ(token->text().size(), 64u);
    // All other fields are correct, so the refusal can only come from the token.
    for (const char* sent : {"wrong", ""}) {
        auto answer = HttpClient::instance().postForm(server.url("/web/site/loginapp"),
                                                      {{"app", "rodavia"},
                                                       {"username", "ana@example.org"},
                                                       {"password", "secreta"},
                                                       {"country", "Perú"},
                                                       {"_csrf", sent}});
        ASSERT_TRUE(finishRequest(answer));
        // The status line is in error(), while text() still holds the body of the failed answer.
        EXPECT_EQ(answer->error(), "HTTP/1.1 400 Bad Request") << sent;
        EXPECT_EQ(answer->text(), "Bad Request");
    }
    EXPECT_NE(fetch(server, "/web/site/csrf")->text(), token->text()) << "every token is fresh";
}

TEST_F(ContentServerTest, RequestLogHidesPasswordAndToken) {
    ContentServer server(root);
    ASSERT_TRUE(server.running());
    // An unusual password that could hardly appear in the log by chance. Its letters, digits and
    // hyphens stay as they are in a form body, so searching for the plain text also finds it in
    // encoded form.
    const std::string password = "Clave-Muy-Secreta-77";
    server.addUser("ana@example.org", password, "peru", "Ana", "1");
    fetch(server, "/web/product/appdatabook?country=peru");
    const std::string token = fetch(server, "/web/site/csrf")->text();
    auto answer =
        HttpClient::instance().postForm(server.url("/web/site/loginapp"), {{"app", "rodavia"},
                                                                           {"username", "ana@example.org"},
                                                                           {"password", password},
                                                                           {"country", "Perú"},
                                                                           {"_csrf", token}});
    ASSERT_TRUE(finishRequest(answer));
    EXPECT_EQ(answer->text(), "login-correcto;peru;Ana;1");

    const auto requests = server.requests();
    // The dataset, the token and the login make three entries in the order they were sent, so
    // index 2 below is the login.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/web/product/appdatabook");
    EXPECT_EQ(requests[0].query, "country=peru");
    EXPECT_TRUE(requests[0].form.empty());
    EXPECT_EQ(requests[2].method, "POST");
    EXPECT_EQ(requests[2].path, "/web/site/loginapp");
    EXPECT_TRUE(requests[2].cookie);
    ASSERT_EQ(requests[2].form.size(), 5u);
    // The fields keep the order in which they were posted, which puts password at 2 and _csrf at
    // 4. The names stay readable and only the values are masked.
    EXPECT_EQ(requests[2].form[2], std::make_pair(std::string("password"), std::string("***")));
    EXPECT_EQ(requests[2].form[4], std::make_pair(std::string("_csrf"), std::string("***")));

    // Nothing secret anywhere in the log file itself.
    const std::string everything = readFile(server.logFile());
    // Shows that the log was really read and contains the login; with an empty text the two
    // searches below would pass without proving anything.
    EXPECT_NE(everything.find("loginapp"), std::string::npos);
    EXPECT_EQ(everything.find(password), std::string::npos);
    EXPECT_EQ(everything.find(token), std::string::npos);
}

TEST_F(ContentServerTest, ServesDatasetsAndFiles) {
    ContentServer server(root);
    ContentServer mexico(root, {"--mexico"});
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(mexico.running());
    // Holds a reference to its server, so one table can address both; they are declared first and
    // outlive it.
    struct Case {
        const ContentServer& server;
        const char* path;
        long status;
        const char* body;
    };
    // A country without a file of its own, or one that decodes to "../secret", falls back to the
    // plain dataset. The Mexican server ignores the country asked for: appwidths?country=peru
    // still gives the Mexican file, while appdatabook, which has none, comes plain. For downloads,
    // a path with encoded ".." parts is refused with 400, whereas a folder is simply not found.
    for (const auto& c : {
             Case{server, "/web/product/appdatabook", 200, "plain appdatabook"},
             Case{server, "/web/product/appdatabook?country=peru", 200, "peru appdatabook"},
             Case{server, "/web/product/appdatabook?country=chile", 200, "plain appdatabook"},
             Case{server, "/web/product/appdatabook?country=..%2Fsecret", 200, "plain appdatabook"},
             Case{server, "/web/tire-selector/appparams?country=peru", 200, "peru appparams"},
             Case{server, "/web/tire-selector/appdatabook", 404, "Not Found"}, // served only in its group
             Case{server, "/web/product/appparams", 404, "Not Found"},
             Case{server, "/web/product/appseries", 404, "Not Found"}, // listed, but no file
             Case{server, "/web/product/appfiles", 200, R"({"files":[]})"},
             Case{mexico, "/web/product/appwidths", 200, "mexico appwidths"},
             Case{mexico, "/web/product/appwidths?country=peru", 200, "mexico appwidths"},
             Case{mexico, "/web/product/appdatabook", 200, "plain appdatabook"},
             Case{server, "/web/downloads/Countries.json", 200, R"(["Perú"])"},
             Case{server, "/web/downloads/veltrano190x216/vacio.png", 200, "png"},
             Case{server, "/web/downloads/veltrano190x216", 404, "Not Found"},
             Case{server, "/web/downloads/%2e%2e/secret.txt", 400, "Bad Request"},
             Case{server, "/web/downloads/veltrano190x216/..%2F..%2Fsecret.txt", 400, "Bad Request"},
             Case{server, "/web/elsewhere", 404, "Not Found"},
         }) {
        auto request = fetch(c.server, c.path);
        EXPECT_EQ(request->status(), c.status) << c.path;
        EXPECT_EQ(request->text(), c.body) << c.path;
    }
}
// Connections that were opened and never spoke, more of them than a small pool of workers could
// hold: the next request is answered without waiting for the server to drop idle ones.
TEST_F(ContentServerTest, IdleConnectionsDoNotHoldUpTheNextAnswer) {
    // Silent connections are kept far longer than any answer takes, however loaded the machine:
    // one dropped before the answer arrives can only mean that the answer waited for a worker.
    ContentServer server(root, {"--idle-seconds", "120"});
    ASSERT_TRUE(server.running());
    constexpr int idle = 80;
    std::vector<int> sockets;
    for (int i = 0; i < idle; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // Port and address have to be in network byte order. INADDR_LOOPBACK is a host-order
        // constant and needs converting too.
        address.sin_port = htons(static_cast<uint16_t>(server.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        sockets.push_back(socket);
    }
    // Sent only once all 80 silent connections are open, so they are already there when the
    // request arrives.
    auto request = fetch(server, "/web/downloads/Countries.json");
    // An idle connection the server has given up on reads as closed (or reset).
    int dropped = 0;
    for (const int socket : sockets) {
        char byte = 0;
        // MSG_DONTWAIT keeps the check from blocking on a silent socket, and MSG_PEEK leaves any
        // data in place. A result of 0 means closed by the server, and -1 with EAGAIN or
        // EWOULDBLOCK means still open with nothing to read; any other error counts as dropped.
        // The test closes its own end only after this look.
        const ssize_t got = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        dropped += got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        ::close(socket);
    }
    EXPECT_EQ(request->text(), R"(["Perú"])");
    // Waiting for free workers means dropping at least all the idle connections beyond the pool.
    EXPECT_EQ(dropped, 0) << "the answer waited for idle connections to be dropped";
}
} // namespace
