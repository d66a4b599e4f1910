/*
 * Exercises the shared HTTP client over TLS against a small local content server: downloads, JSON,
 * forms with a cookie, size limits, injected faults, certificates, redirects and idle connections.
 * The fixture writes a temporary content root and puts the test CA in place. A typical test then
 * starts a server on that root, starts requests, waits with finishRequest or finishRequests, and
 * reads status, error and body afterwards. The client object is the same throughout, so
 * connections and cookies can reach from one request to the next, and a setting must be in place
 * before the request it is meant for. The two tests at the end use neither fixture nor server.
 */
#include "platform/http/HttpClient.h"
#include "platform/core/Log.h"
#include "tests/support/ContentServer.h"
#include "tests/support/HttpWait.h"
#include "tests/support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {
// The parent folders have to exist first, because an ofstream creates a file but no folders. The
// stream is a temporary, so it is flushed and closed at the end of its statement and a server
// started afterwards reads a complete file.
void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// The explicit length 11 keeps the bytes after the embedded NUL; without it the string would stop
// there, after 8 bytes. With the 70,000 x's the content is 70,011 bytes, a size the body limit
// test counts on exactly.
const std::string binaryContent = std::string("\x89PNG\r\n\x1a\n\0\xff\x01", 11) + std::string(70000, 'x');

// The last segments must stay distinct, because SetUp stores every dataset in one folder under
// that segment. The number of entries is also written out as 16 in the in-flight test, so a new
// path needs a change there too.
constexpr std::array datasetPaths{"/web/product/appdatabook",
                                  "/web/product/appwidths",
                                  "/web/product/appseries",
                                  "/web/product/apprings",
                                  "/web/product/apputqgs",
                                  "/web/product/appicons",
                                  "/web/product/apptechnologies",
                                  "/web/product/appcharacteristics",
                                  "/web/product/appbenefits",
                                  "/web/tire-selector/apptireselector",
                                  "/web/tire-selector/appsegments",
                                  "/web/tire-selector/appproducts",
                                  "/web/tire-selector/appvehiclebrands",
                                  "/web/tire-selector/appvehiclemodels",
                                  "/web/tire-selector/appvehicleversions",
                                  "/web/tire-selector/appparams"};

// Keeps what follows the last slash: "/web/product/appwidths" gives "appwidths". Without a slash,
// rfind gives npos, adding 1 wraps to 0 and the whole path comes back.
std::string datasetName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// A small content root: the country list, a binary picture in a folder, the sixteen datasets.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart, and the test name
        // does the same for tests within one program.
        root = fs::temp_directory_path() / ("rodavia-http-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown, and its process id can come round again,
        // so leftovers are removed before anything is written.
        fs::remove_all(root);
        writeFile(root / "downloads/Countries.json", R"(["Perú","México"])");
        writeFile(root / "downloads/llantas/1.jpg", binaryContent);
        for (const std::string path : datasetPaths)
            writeFile(root / "datasets" / (datasetName(path) + ".json"),
                      "{\"name\":\"" + datasetName(path) + "\"}");
    }
    // Runs after the test body has returned, early returns from ASSERT included, so a server local
    // to the body is already destroyed when its content root is deleted.
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    // As a member it is built before SetUp and destroyed after TearDown, so it covers the whole
    // test body.
    const ScopedSetting trustTestCa = ContentServer::trustTestCa();
    // One object serves the whole test program. Tests wait for the requests they start, since one
    // left running would still be counted by inFlight() in the next test.
    HttpClient& client = HttpClient::instance();
};

TEST_F(HttpClientTest, GetsTextAndBytes) {
    ContentServer server(root);
    ASSERT_TRUE(server.running());
    auto countries = client.get(server.url("/web/downloads/Countries.json"));
    auto picture = client.get(server.url("/web/downloads/llantas/1.jpg"));
    // get() returns before the answer is there; the transfer is completed during the wait below,
    // so nothing but isDone() is read from the request until then.
    EXPECT_FALSE(countries->isDone());
    ASSERT_TRUE(finishRequests({countries, picture}));

    EXPECT_EQ(countries->error(), "");
    EXPECT_EQ(countries->errorKind(), HttpErrorKind::None);
    EXPECT_EQ(countries->status(), 200);
    EXPECT_EQ(countries->text(), R"(["Perú","México"])");
    EXPECT_EQ(picture->error(), "");
    // The size has to be asserted first: this form of std::equal reads as many expected bytes as
    // the picture has, and a longer body would run past the end of binaryContent.
    ASSERT_EQ(picture->bytes().size(), binaryContent.size());
    EXPECT_TRUE(std::equal(picture->bytes().begin(), picture->bytes().end(),
                           reinterpret_cast<const std::uint8_t*>(binaryContent.data())));
    EXPECT_EQ(picture->progress(), 1.0f);
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(HttpClientTest, SixteenRequestsInFlightAtOnce) {
    ContentServer server(root);
    ASSERT_TRUE(server.running());
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (const std::string path : datasetPaths)
        requests.push_back(client.get(server.url(path)));
    // Counted before anything waits, so a client that queued some requests uncounted, or finished
    // one before starting the next, would show fewer than 16.
    EXPECT_EQ(client.inFlight(), 16u);
    ASSERT_TRUE(finishRequests(requests));
    for (size_t i = 0; i < requests.size(); ++i) {
        // Requests are pushed in the order of datasetPaths, so the same index finds the path, and
        // an answer delivered to the wrong request shows up as another dataset's name.
        EXPECT_EQ(requests[i]->error(), "") << datasetPaths[i];
        EXPECT_EQ(requests[i]->text(), "{\"name\":\"" + datasetName(datasetPaths[i]) + "\"}");
    }
}

// The form token comes back as a cookie; a password full of form delimiters arrives intact.
TEST_F(HttpClientTest, FormPostWithTheServersCookie) {
    ContentServer server(root);
    ASSERT_TRUE(server.running());
    // Unescaped, & would end the field, = would split it, % would start an escape and + would be
    // read as a space. The ñ adds a character of more than one byte.
    const std::string password = "p&ss=w%rd+ 1?ñ";
    server.addUser("ana+ventas@example.org", password, "peru", "Ana Pérez", "1");
    // The refused and the accepted form differ in the token field alone, so a wrong account or
    // password cannot be the reason for the first refusal.
    auto form = [&](const std::string& token) {
        return HttpClient::FormFields{{"app", "rodavia"},
                                      {"username", "ana+ventas@example.org"},
                                      {"password", password},
                                      {"country", "Perú"},
                                      {"_csrf", token}};
    };

    // Without the token's cookie the server refuses the form.
    auto refused = client.postForm(server.url("/web/site/loginapp"), form("not-a-token"));
    ASSERT_TRUE(finishRequest(refused));
    // A 4xx answer counts as a failure even though the exchange itself was complete: the kind is
    // Protocol, the error text is the status line and the status stays readable.
    EXPECT_EQ(refused->errorKind(), HttpErrorKind::Protocol);
    EXPECT_EQ(refused->error(), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(refused->status(), 400);

    // This answer brings the token twice, as the body and as a cookie the client keeps. It must
    // come before the second post, which sends both back.
    auto token = client.get(server.url("/web/site/csrf"));
    ASSERT_TRUE(finishRequest(token));
    ASSERT_EQ(token->error(), "");
    auto login = client.postForm(server.url("/web/site/loginapp"), form(token->text()));
    ASSERT_TRUE(finishRequest(login));
    EXPECT_EQ(login->error(), "");
    EXPECT_EQ(login->text(), "login-correcto;peru;Ana Pérez;1");

    const auto requests = server.requests();
    // The refused form, the token and the login, in that order. The assertion also guards the
    // index 2 used below.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_TRUE(requests[2].cookie);
    // The server's record masks the password and the token, so it cannot show that the password
    // arrived intact; the successful login above shows that. The other fields appear decoded and
    // in the order they were sent.
    const std::vector<std::pair<std::string, std::string>> logged{{"app", "rodavia"},
                                                                  {"username", "ana+ventas@example.org"},
                                                                  {"password", "***"},
                                                                  {"country", "Perú"},
                                                                  {"_csrf", "***"}};
    EXPECT_EQ(requests[2].form, logged);
}

// Each injected fault ends as the kind of failure the app must tell apart.
TEST_F(HttpClientTest, InjectedFaultsGiveTheRightErrorKind) {
    // Set before any request starts, so that the "slow" answer is given up after a short stall and
    // the test does not have to sit it out.
    ScopedSetting stall("RODAVIA_HTTP_STALL_SECONDS", "2");
    // The options go in pairs, "--fail" followed by path=fault. Paths not named here are answered
    // normally.
    ContentServer server(root, {"--fail", "/web/product/appdatabook=500", "--fail",
                                "/web/product/appwidths=drop", "--fail", "/web/product/appseries=slow",
                                "--fail", "/web/product/apprings=garbage"});
    ASSERT_TRUE(server.running());
    struct Case {
        const char* path;
        HttpErrorKind kind;
        const char* error; // a part of the error text
    };
    const std::array cases{
        Case{"/web/product/appdatabook", HttpErrorKind::Protocol, "HTTP/1.1 500 Internal Server Error"},
        Case{"/web/product/appwidths", HttpErrorKind::Network, "transfer closed"},
        Case{"/web/product/appseries", HttpErrorKind::Network, "too slow"},
        Case{"/web/product/apprings", HttpErrorKind::None, ""}};
    // Must exist before the requests start, or a failure logged early would be missed by the
    // checks on the log.
    Log::Capture log;
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (const auto& c : cases)
        requests.push_back(client.get(server.url(c.path)));
    ASSERT_TRUE(finishRequests(requests));
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& request = *requests[i];
        EXPECT_EQ(request.errorKind(), cases[i].kind) << cases[i].path;
        EXPECT_EQ(request.failed(), !request.error().empty()) << cases[i].path;
        // The garbage case has an empty part, which find() locates at position 0 in any text, so
        // this check says nothing about it. Its error is shown to be empty by the kind None
        // together with the line tying failed() to the error text.
        EXPECT_NE(request.error().find(cases[i].error), std::string::npos) << request.error();
        // Checks both directions: a failed request's path is in the log, and the path of the one
        // that succeeded is not.
        EXPECT_EQ(log.contains(cases[i].path), cases[i].kind != HttpErrorKind::None) << cases[i].path;
    }
    EXPECT_EQ(requests[0]->error(), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(requests[3]->text().front(), '<'); // succeeds, with a body that is not JSON
    EXPECT_FALSE(log.contains("could not answer")) << "a failed request's body reached the log";
}

// A JSON request comes with its body's tree; a body that is not JSON, or a failed answer, has none.
TEST_F(HttpClientTest, JsonRequestsComeWithTheirParsedTree) {
    ContentServer server(root,
                         {"--fail", "/web/product/apprings=garbage", "--fail", "/web/product/appseries=500"});
    ASSERT_TRUE(server.running());
    auto good = client.getJson(server.url("/web/product/appwidths"));
    auto garbage = client.getJson(server.url("/web/product/apprings"));
    auto failed = client.getJson(server.url("/web/product/appseries"));
    // Same address as the good request, but fetched with get(): the body is valid JSON and still
    // no tree is made, so a caller that needs json() has to ask with getJson().
    auto plain = client.get(server.url("/web/product/appwidths"));
    ASSERT_TRUE(finishRequests({good, garbage, failed, plain}));
    ASSERT_TRUE(good->json().ok()) << good->json().error;
    EXPECT_EQ(good->json().root()["name"].text(), "appwidths");
    EXPECT_EQ(good->text(), R"({"name":"appwidths"})"); // the text stays as received
    // The transfer and the parsing are judged separately. A body that does not parse leaves
    // failed() false, so callers must look at json().ok() as well.
    EXPECT_FALSE(garbage->failed());
    EXPECT_FALSE(garbage->json().ok());
    EXPECT_NE(garbage->json().error.find("at offset"), std::string::npos);
    EXPECT_TRUE(failed->failed());
    EXPECT_FALSE(failed->json().ok());
    EXPECT_FALSE(plain->json().ok());
}

// Each kind of answer is taken up to its own limit; past it the transfer stops and fails as a
// protocol error with no body kept.
TEST_F(HttpClientTest, BodiesPastTheirLimitFailAsProtocolErrors) {
    ContentServer server(root);
    ASSERT_TRUE(server.running());
    // Counted in bytes, not characters: ú and é take two each in UTF-8, which makes 19 bytes for
    // 17 characters. Used as the dataset limit, it lets the country list fit with nothing to
    // spare.
    const size_t countries = std::string(R"(["Perú","México"])").size();
    ScopedSetting datasets("RODAVIA_MAX_DATASET_BYTES", std::to_string(countries));
    // One byte less than the picture, 70,010 against 70,011, so the Content case below fails by
    // the smallest possible excess.
    ScopedSetting content("RODAVIA_MAX_CONTENT_BYTES", std::to_string(binaryContent.size() - 1));
    struct Case {
        const char* path;
        HttpBodyLimit limit;
        bool fits;
    };
    // The same two files are tried under both limits. The list passes at exactly 19 bytes as a
    // dataset, and the picture is refused under either limit, which shows that the limit follows
    // the argument given to get() and not the path.
    for (const auto& [path, limit, fits] :
         {Case{"/web/downloads/Countries.json", HttpBodyLimit::Dataset, true},
          Case{"/web/downloads/llantas/1.jpg", HttpBodyLimit::Dataset, false},
          Case{"/web/downloads/llantas/1.jpg", HttpBodyLimit::Content, false},
          Case{"/web/downloads/Countries.json", HttpBodyLimit::Content, true}}) {
        auto request = client.get(server.url(path), limit);
        ASSERT_TRUE(finishRequest(request)) << path;
        EXPECT_EQ(request->failed(), !fits) << path;
        EXPECT_EQ(request->errorKind(), fits ? HttpErrorKind::None : HttpErrorKind::Protocol) << path;
        if (!fits) {
            EXPECT_TRUE(request->text().empty()) << path;
        }
    }
    // Raises the limit by the one missing byte, to 70,011. The same picture now arrives whole, so
    // a body exactly as long as its limit is accepted.
    ScopedSetting roomier("RODAVIA_MAX_CONTENT_BYTES", std::to_string(binaryContent.size()));
    auto picture = client.get(server.url("/web/downloads/llantas/1.jpg"), HttpBodyLimit::Content);
    ASSERT_TRUE(finishRequest(picture));
    EXPECT_EQ(picture->bytes().size(), binaryContent.size());
}

TEST_F(HttpClientTest, TrustsOnlyCertificatesOfTheConfiguredCa) {
    struct Case {
        ContentServer::Certificate certificate;
        bool trustTestCa;
        bool succeeds;
    };
    // Success needs both halves: a certificate from the test CA and the setting that names that
    // CA. The second case takes away the first, the third case the other.
    for (const auto c : {Case{ContentServer::Certificate::Trusted, true, true},
                         Case{ContentServer::Certificate::Untrusted, true, false},
                         Case{ContentServer::Certificate::Trusted, false, false}}) {
        ContentServer server(root, {}, c.certificate);
        ASSERT_TRUE(server.running());
        // The setting is missing just while this request runs; it is put back straight after the
        // wait, so the next round starts from the same state.
        if (!c.trustTestCa) ::unsetenv("RODAVIA_CA_FILE");
        auto request = client.get(server.url("/web/downloads/Countries.json"));
        ASSERT_TRUE(finishRequest(request));
        ::setenv("RODAVIA_CA_FILE", ContentServer::caFile().c_str(), 1);
        EXPECT_EQ(request->failed(), !c.succeeds) << request->error();
        if (!c.succeeds) {
            EXPECT_EQ(request->errorKind(), HttpErrorKind::Network);
            // Looking for the word separates a rejected certificate from other failures of kind
            // Network, such as a server that cannot be reached.
            EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
            EXPECT_EQ(request->text(), "");
        }
    }
}

TEST_F(HttpClientTest, AKeptConnectionIsNotTrustedOnceTheCaIsNoLongerTrusted) {
    // The same server each time: a kept connection or TLS session made while the test CA was
    // trusted must not carry a request made after it no longer is, nor lose the cookies.
    ContentServer server(root);
    ASSERT_TRUE(server.running());
    // Fetches the country list with or without the CA setting and puts the setting back before
    // returning. EXPECT is used here because ASSERT contains a plain return, which does not
    // compile in a lambda that returns a value.
    const auto fetchWith = [&](bool trusted) {
        if (!trusted) ::unsetenv("RODAVIA_CA_FILE");
        auto request = client.get(server.url("/web/downloads/Countries.json"));
        EXPECT_TRUE(finishRequest(request));
        ::setenv("RODAVIA_CA_FILE", ContentServer::caFile().c_str(), 1);
        return request;
    };
    // The order matters: the first fetch leaves a connection that could be kept, the second must
    // not get through on it, and the third shows that the refusal does not last once the CA is
    // trusted again.
    EXPECT_FALSE(fetchWith(true)->failed());
    const auto untrusted = fetchWith(false);
    EXPECT_TRUE(untrusted->failed());
    EXPECT_NE(untrusted->error().find("certificate"), std::string::npos) << untrusted->error();
    EXPECT_FALSE(fetchWith(true)->failed());
}

// The content servers never redirect: a redirect fails its request, and neither the request
// nor its form or cookie reaches the host it points at.
TEST_F(HttpClientTest, RedirectsFailAndNothingGoesWhereTheyPoint) {
    // Started first because its address goes into the other server's options.
    ContentServer elsewhere(root);
    ASSERT_TRUE(elsewhere.running());
    ContentServer server(root, {"--fail", "/web/downloads/Countries.json=redirect:" + elsewhere.url(),
                                "--fail", "/web/site/loginapp=redirect:" + elsewhere.url()});
    ASSERT_TRUE(server.running());
    // Leaves a cookie in the client, so the login below has one that a followed redirect could
    // carry along.
    auto token = client.get(server.url("/web/site/csrf"));
    ASSERT_TRUE(finishRequest(token));
    auto countries = client.getJson(server.url("/web/downloads/Countries.json"));
    auto login = client.postForm(server.url("/web/site/loginapp"),
                                 {{"username", "ana@example.org"}, {"password", "x"}});
    ASSERT_TRUE(finishRequests({countries, login}));
    for (const auto& request : {countries, login}) {
        EXPECT_EQ(request->errorKind(), HttpErrorKind::Protocol) << request->address();
        // A 307 asks for the same method and body to be sent to the new address, so a client that
        // followed it would hand over the whole login form.
        EXPECT_EQ(request->error(), "HTTP/1.1 307 Temporary Redirect") << request->address();
        EXPECT_EQ(request->status(), 307);
    }
    EXPECT_FALSE(countries->json().ok());
    // Token, country list and login: the redirected requests were not tried a second time here
    // either.
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_TRUE(elsewhere.requests().empty());
}

// The server closes a connection silent for a second. A request that finds its kept connection
// closed is sent again on a new one, a login form too: real idle time is no failure.
TEST_F(HttpClientTest, AConnectionTheServerClosedWhileIdleIsNoFailure) {
    ContentServer server(root, {"--idle-seconds", "1"});
    ASSERT_TRUE(server.running());
    server.addUser("ana@example.org", "Secreta.1", "peru", "Ana", "1");
    Log::Capture log;
    // 2.5 seconds is well past the server's one second, so its side of the kept connections is
    // closed before the next request starts.
    auto idle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2500)); };
    // Sixteen requests at once leave as many kept connections, as a catalogue download does.
    std::vector<std::shared_ptr<HttpRequest>> first;
    for (const std::string path : datasetPaths)
        first.push_back(client.get(server.url(path)));
    ASSERT_TRUE(finishRequests(first));
    idle();
    auto again = client.get(server.url("/web/downloads/Countries.json"));
    ASSERT_TRUE(finishRequest(again));
    auto token = client.get(server.url("/web/site/csrf"));
    ASSERT_TRUE(finishRequest(token));
    // The second pause puts the login form in the same position as the download above. A POST is
    // the harder case, since sending it twice could act twice.
    idle();
    auto login = client.postForm(server.url("/web/site/loginapp"), {{"app", "rodavia"},
                                                                    {"username", "ana@example.org"},
                                                                    {"password", "Secreta.1"},
                                                                    {"country", "Perú"},
                                                                    {"_csrf", token->text()}});
    ASSERT_TRUE(finishRequest(login));
    // The list now holds 16 + 3 = 19 requests. The last check compares that number with the
    // server's own count, so a form that reached the server twice would make it 20.
    first.insert(first.end(), {again, token, login});
    for (const auto& request : first)
        EXPECT_EQ(request->error(), "") << request->address();
    EXPECT_EQ(login->text(), "login-correcto;peru;Ana;1");
    EXPECT_FALSE(log.contains("failed")) << "a request failed on the way";
    // Each request reached the server once.
    EXPECT_EQ(server.requests().size(), first.size());
}

TEST_F(HttpClientTest, NothingListeningIsANetworkError) {
    int port = 0;
    { // a port that was free a moment ago and has no server behind it
        // Destroyed at the end of this block, before the request is made, which is why the port
        // number is kept in a variable outside it.
        ContentServer server(root);
        ASSERT_TRUE(server.running());
        port = server.port();
    }
    auto request = client.get("https://127.0.0.1:" + std::to_string(port) + "/web/downloads/Countries.json");
    ASSERT_TRUE(finishRequest(request));
    EXPECT_EQ(request->errorKind(), HttpErrorKind::Network);
    EXPECT_FALSE(request->error().empty());
    // No answer came, so there is no status to report; 0 goes with a failure that happened before
    // any HTTP response.
    EXPECT_EQ(request->status(), 0);
}

TEST_F(HttpClientTest, OnlyHttpsAddressesAreFetched) {
    // Even for this address get() returns a request that finishes with an error, so callers handle
    // it like any other failed transfer.
    auto request = client.get("http://127.0.0.1:9/web/downloads/Countries.json");
    ASSERT_TRUE(finishRequest(request));
    EXPECT_EQ(request->errorKind(), HttpErrorKind::Network);
    EXPECT_FALSE(request->error().empty());
}

// The package probe: a file or folder of the package folder is found, anything else is not.
TEST_F(HttpClientTest, ReadsPackageFilesByTheirPath) {
    // The package is a subfolder of the root, which leaves room for a real file beside it. The two
    // outside.txt cases are therefore not found because of where the file lies, not because it
    // does not exist.
    const fs::path package = root / "package";
    writeFile(package / "llantas/1.jpg", binaryContent);
    writeFile(root / "outside.txt", "secret");
    ScopedSetting packageSetting("RODAVIA_PACKAGE", package.string());
    struct Case {
        fs::path path;
        bool found;
    };
    // The path with ".." begins with the package folder's own path and still leads out of it, so
    // comparing the beginnings of the raw strings would wrongly accept it.
    for (const auto& c : {Case{package / "llantas/1.jpg", true}, Case{package / "llantas", true},
                          Case{package / "llantas/2.jpg", false}, Case{package / "../outside.txt", false},
                          Case{root / "outside.txt", false}}) {
        auto request = client.getPackageFile(c.path.string());
        // Checked without any wait: unlike a download, a package file is settled by the time the
        // call returns, found or not.
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->failed(), !c.found) << c.path;
        EXPECT_EQ(request->errorKind(), c.found ? HttpErrorKind::None : HttpErrorKind::Network) << c.path;
        if (!c.found) {
            EXPECT_FALSE(request->error().empty());
        }
    }
    // The comparison covers all 70,011 bytes, so text() must carry the embedded NUL and not stop
    // at it.
    EXPECT_EQ(client.getPackageFile((package / "llantas/1.jpg").string())->text(), binaryContent);
}

TEST(HttpClientEncoding, PercentEncodesEverythingButUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // Encoding works byte by byte with upper-case hex: ú is C3 BA in UTF-8 and becomes %C3%BA. A
    // space becomes %20, not the + that forms often use, and a real + becomes %2B.
    for (const auto& c : {Case{"peru", "peru"}, Case{"Perú", "Per%C3%BA"},
                          Case{"a b&c=d%e+f/g?h", "a%20b%26c%3Dd%25e%2Bf%2Fg%3Fh"},
                          Case{"A-Z_0.9~", "A-Z_0.9~"}, Case{"", ""}})
        EXPECT_EQ(HttpClient::encode(c.text), c.encoded) << c.text;
    // The & and = that join the fields stay bare while those inside a value are escaped, so
    // "a&b=c" cannot be taken for a second field.
    EXPECT_EQ(HttpClient::encodeForm({{"app", "rodavia"}, {"password", "a&b=c"}}),
              "app=rodavia&password=a%26b%3Dc");
}

TEST(HttpClientReachability, FollowsTheOfflineSetting) {
    {
        // Lives in its own block so that it has ended before the next setting of the same name
        // begins. The two results differ within one process, so reachable() cannot hold on to its
        // first answer.
        ScopedSetting offline("RODAVIA_OFFLINE", "1");
        EXPECT_FALSE(HttpClient::reachable());
    }
    ScopedSetting online("RODAVIA_OFFLINE", "0");
    EXPECT_TRUE(HttpClient::reachable());
}
} // namespace
