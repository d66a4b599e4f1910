/*
 * Runs the app's start screen against test content servers and follows a login from the country
 * list to the stored seller and the sync after it. A test writes a server root, starts a server on
 * it, puts its URL in RODAVIA_SERVER and then starts the app, which fetches the country list from
 * there. Once the list has arrived the form is filled, and the outcome is read from the button,
 * the pop-ups, the stored files and the requests the server recorded. The environment variables
 * and LoadJSONS::_instance belong to the whole process, so their values outlive a single step. The
 * LoginRules tests need no app or server.
 */
#include "catalogue/Login.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/SaveLoad.h"
#include "platform/controls/Button.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Serializer.h"
#include "platform/engine/Engine.h"
#include "support/ContentServer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Also the text expectNoSecrets searches the log for. The start screen test logs in with it on the
// sample server without adding a user, so it has to match the account stored there.
constexpr const char* kPassword = "Quispe.2024";
constexpr const char* kNoCountry = "Debes seleccionar un país para poder continuar.";
constexpr const char* kRefused = "El email o password son incorrectos.";
constexpr const char* kConnection = "Error en la conexión con el servidor.";
constexpr const char* kNoContent = "No hay conexión o hubo un error para descargar el contenido!";

using TextList = std::vector<std::string>;

// A server root with the country list and nothing of the catalogue: a login succeeds and the sync
// after it fails at its first dataset.
fs::path loginRoot(const std::string& folder, const std::string& countries = R"(["Perú","México"])") {
    const fs::path root = fs::path(folder) / "root";
    fs::create_directories(root / "downloads");
    EXPECT_TRUE(Files::writeText((root / "downloads/Countries.json").string(), countries));
    EXPECT_TRUE(Files::writeText((root / "users.txt").string(), ""));
    return root;
}

// Compares the whole path and copies the matches in the order the server lists them. No match
// gives an empty vector, which is how the tests prove that a request was not sent.
std::vector<ContentServer::Request> requestsTo(const ContentServer& server, const std::string& path) {
    std::vector<ContentServer::Request> found;
    for (const auto& r : server.requests())
        if (r.path == path) found.push_back(r);
    return found;
}

// Needs the start screen to be the loaded one, since the button and its component are used without
// a null check.
bool loginButtonInteractable(TestApp& app) {
    return app.engine->find("btn_logear")->get<Button>()->interactable;
}

// The log never holds the password, the form token (64 hex digits) or the form body.
bool holdsToken(const std::string& line) {
    // Length of the current unbroken run of lower-case hex digits. For "3fA9" it goes 1, 2, 0, 1:
    // the capital resets it although isxdigit accepts it. The casts matter because a byte of an
    // accented letter can be a negative char, which the cctype functions must not be given.
    size_t run = 0;
    for (char c : line) {
        run = std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c))
                  ? run + 1
                  : 0;
        // A run of 63 passes and the 64th digit ends the search, so a token is also found inside a
        // longer line or a longer run.
        if (run >= 64) return true;
    }
    return false;
}

// Call it at the end of a test, when the capture holds everything the login wrote. The field name
// "_csrf" stands for the form body: a line with the form in it would contain that name even if the
// values were masked.
void expectNoSecrets(const Log::Capture& log) {
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
        EXPECT_EQ(line.find("_csrf"), std::string::npos) << line;
        EXPECT_FALSE(holdsToken(line)) << line;
    }
}

// Starts the app, waits for the country list and fills the form as a seller would.
void fillForm(TestApp& app, const std::string& country, const std::string& email,
              const std::string& password) {
    // RODAVIA_SERVER has to be set before this call, as the country list is requested once the app
    // runs. The function has to stay void because ASSERT_TRUE leaves it with a plain return.
    app.start();
    // The dropdown is filled from the downloaded list, so the option cannot be chosen until the
    // answer has arrived.
    ASSERT_TRUE(app.driver->untilOption("DropDown_paises", country, 20));
    ASSERT_TRUE(app.driver->choose("DropDown_paises", country));
    ASSERT_TRUE(app.driver->type("InputField_email", email));
    ASSERT_TRUE(app.driver->type("InputField_password", password));
}
} // namespace

TEST(LoginRules, CountryNamesNormaliseBeforeTheServerChoice) {
    struct Case {
        const char* shown;
        const char* normalised;
    };
    // Capitals become small and the accented vowels lose their accent, also when they are
    // capitals: "MÉXICO" and "México" both give "mexico". The ñ is a letter of its own and stays,
    // so "Ñandú" gives "ñandu". The leading asterisk of the "*País" entry is kept, so that entry
    // cannot turn into a country name.
    for (auto [shown, normalised] : {Case{"México", "mexico"},
                                     {"MÉXICO", "mexico"},
                                     {"Perú", "peru"},
                                     {"ÁÉÍÓÚ", "aeiou"},
                                     {"Ñandú", "ñandu"},
                                     {"*País", "*pais"}})
        EXPECT_EQ(Login::normalisedCountry(shown), normalised) << shown;
}

TEST(LoginRules, OnlyTheExactFirstFieldAcceptsTheCredentials) {
    struct Case {
        const char* answer;
        bool accepted;
        bool seller;
    };
    // The two checks differ on purpose in the last row: "login-correcto;peru" has the right first
    // field and is accepted, but lacks the name and the quoting flag, so no seller can be read
    // from it. The comparison is case-sensitive, and an empty answer is a refusal.
    for (auto [answer, accepted, seller] : {Case{"login-correcto;ecuador;Lucía Andrade;1", true, true},
                                            {"Login-correcto;ecuador;Lucía;1", false, false},
                                            {"LOGIN-CORRECTO;ecuador;Lucía;1", false, false},
                                            {"login-incorrecto", false, false},
                                            {"", false, false},
                                            {"login-correcto;peru", true, false}}) {
        EXPECT_EQ(Login::accepted(answer), accepted) << answer;
        EXPECT_EQ(Login::sellerOf(answer).has_value(), seller) << answer;
    }
    // The first row above has shown that this same answer yields a seller, so the optional is read
    // without another check. The name keeps its space and accent; only the semicolons split.
    const auto fields = Login::sellerOf("login-correcto;ecuador;Lucía Andrade;1");
    EXPECT_EQ((TextList{fields->pais, fields->nombre, fields->quoting}),
              (TextList{"ecuador", "Lucía Andrade", "1"}));
}

TEST(LoginScreen, APeruvianSellerLogsInSavesTheSellerAndStartsTheSync) {
    // Held in a named local until the test ends; a result that is not stored would be destroyed at
    // the end of this statement, before the first request.
    const auto ca = ContentServer::trustTestCa();
    TestApp app;
    ContentServer server(loginRoot(app.folder));
    ASSERT_TRUE(server.running());
    server.addUser("ana@example.org", kPassword, "peru", "Ana Quispe", "1");
    // The URL is taken after the server is known to run, and before fillForm starts the app. The
    // last argument 1 replaces a value left by an earlier test.
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    Log::Capture log;
    fillForm(app, "Perú", "ana@example.org", kPassword);
    ASSERT_TRUE(app.driver->tap("btn_logear"));
    // No frame runs between the tap and these two checks, so the tap itself must change the text
    // and lock the button. That lock is what keeps a second press from sending a second login.
    EXPECT_EQ(app.driver->text("btn_logear"), "Verificando...");
    EXPECT_FALSE(loginButtonInteractable(app));
    ASSERT_TRUE(app.driver->untilText("btn_logear", "Bienvenido", 20));

    const auto saved = Serializer::readText(app.file("/userDatos.gd"));
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.value, "peru;Ana Quispe;1;ana@example.org");
    app.frames(1);
    auto& store = *LoadJSONS::_instance;
    EXPECT_EQ((TextList{store.pais, store.nombre_vendedor, store.quoting, store.email_vendedor}),
              (TextList{"peru", "Ana Quispe", "1", "ana@example.org"}));

    const auto logins = requestsTo(server, "/web/site/loginapp");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].method, "POST");
    EXPECT_TRUE(logins[0].cookie);
    // Asserted before the loop so that the five indexes below exist. The comparison is by
    // position, so the order of the fields counts too. The country travels as shown, "Perú", while
    // the password and the token appear as "***" in the recorded request.
    ASSERT_EQ(logins[0].form.size(), 5u);
    const std::pair<std::string, std::string> expected[] = {{"app", "rodavia"},
                                                            {"username", "ana@example.org"},
                                                            {"password", "***"},
                                                            {"country", "Perú"},
                                                            {"_csrf", "***"}};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(logins[0].form[i], expected[i]) << i;
    // One login fetches exactly one token.
    EXPECT_EQ(requestsTo(server, "/web/site/csrf").size(), 1u);

    // The catalogue is not on this server: the sync fails, the seller stays saved, the login flag does not.
    ASSERT_TRUE(app.driver->untilPopup(kNoContent, 20));
    EXPECT_FALSE(Files::exists(app.file("/userLogin.gd")));
    EXPECT_TRUE(log.contains("pais: peru"));
    EXPECT_TRUE(log.contains("resultado: login-correcto;peru;Ana Quispe;1"));
    EXPECT_TRUE(log.contains("email: ana@example.org"));
    // Placed after the failed sync, so the lines written by the sync are searched as well as those
    // of the login.
    expectNoSecrets(log);
}

TEST(LoginScreen, MexicoLogsInAtTheMexicoServerWithTheNameAsShown) {
    const auto ca = ContentServer::trustTestCa();
    TestApp app;
    // Both servers work on this one root. The seller is added through the first server and still
    // accepted by the Mexico one, so separate roots would make this login fail.
    const fs::path root = loginRoot(app.folder);
    ContentServer countries(root);
    ContentServer mexico(root, {"--mexico"});
    ASSERT_TRUE(countries.running() && mexico.running());
    countries.addUser("jorge@example.com", kPassword, "mexico", "Jorge Ramírez", "0");
    setenv("RODAVIA_SERVER", countries.url().c_str(), 1);
    setenv("RODAVIA_SERVER_MEXICO", mexico.url().c_str(), 1);
    fillForm(app, "México", "jorge@example.com", kPassword);
    ASSERT_TRUE(app.driver->tap("btn_logear"));
    ASSERT_TRUE(app.driver->untilText("btn_logear", "Bienvenido", 20));

    // The first server hands out the country list and nothing else: neither the token nor the form
    // may reach it once México is chosen.
    EXPECT_TRUE(requestsTo(countries, "/web/site/csrf").empty());
    EXPECT_TRUE(requestsTo(countries, "/web/site/loginapp").empty());
    ASSERT_EQ(requestsTo(mexico, "/web/site/csrf").size(), 1u);
    const auto logins = requestsTo(mexico, "/web/site/loginapp");
    ASSERT_EQ(logins.size(), 1u);
    // Index 3 is the country field. The form carries "México" as shown, whereas the stored seller
    // has "mexico" as it came in the server's answer.
    EXPECT_EQ(logins[0].form.at(3), (std::pair<std::string, std::string>{"country", "México"}));
    EXPECT_EQ(Serializer::readText(app.file("/userDatos.gd")).value,
              "mexico;Jorge Ramírez;0;jorge@example.com");
    // The sync then asks the Mexico server for the catalogue.
    ASSERT_TRUE(
        app.driver->until([&] { return !requestsTo(mexico, "/web/product/appdatabook").empty(); }, 20));
}

TEST(LoginScreen, RefusedAndFailedLoginsWarnAndGiveTheButtonBack) {
    const auto ca = ContentServer::trustTestCa();
    // A server that would accept the seller, where a redirect of the login points.
    const fs::path otherFolder =
        fs::temp_directory_path() / ("rodavia-login-other-" + std::to_string(getpid()));
    ContentServer other(loginRoot(otherFolder.string()));
    ASSERT_TRUE(other.running());
    other.addUser("ana@example.org", kPassword, "peru", "Ana Quispe", "1");
    const std::string redirect = "/web/site/loginapp=redirect:" + other.url();
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        const char* password;
        const char* country;
        const char* warning;
    };
    // The failures name the login path alone, so the country list still arrives and each row gets
    // as far as pressing the button. A wrong password and an unreadable answer count as a refusal;
    // a status 500, a lost connection, a redirect and a server that does not answer count as a
    // connection error.
    const Case cases[] = {
        {"wrong password", {}, "otra", "Perú", kRefused},
        {"answer that is not an answer",
         {"--fail", "/web/site/loginapp=garbage"},
         kPassword,
         "Perú",
         kRefused},
        {"server error", {"--fail", "/web/site/loginapp=500"}, kPassword, "Perú", kConnection},
        {"dropped connection", {"--fail", "/web/site/loginapp=drop"}, kPassword, "Perú", kConnection},
        {"redirect to another server", {"--fail", redirect}, kPassword, "Perú", kConnection},
        {"dead Mexico server", {}, kPassword, "México", kConnection},
    };
    for (const auto& c : cases) {
        TestApp run;
        ContentServer server(loginRoot(run.folder), c.flags);
        ASSERT_TRUE(server.running()) << c.name;
        server.addUser("ana@example.org", kPassword, "peru", "Ana Quispe", "1");
        setenv("RODAVIA_SERVER", server.url().c_str(), 1); // the Mexico server stays a closed port
        Log::Capture log;
        run.start();
        ASSERT_TRUE(run.driver->untilOption("DropDown_paises", c.country, 20)) << c.name;
        ASSERT_TRUE(run.driver->choose("DropDown_paises", c.country));
        ASSERT_TRUE(run.driver->type("InputField_email", "ana@example.org"));
        ASSERT_TRUE(run.driver->type("InputField_password", c.password));
        ASSERT_TRUE(run.driver->tap("btn_logear"));
        ASSERT_TRUE(run.driver->untilPopup(c.warning, 40)) << c.name;
        // After the warning the button must be back to its first text and usable, or the seller
        // could not try again without a restart.
        EXPECT_EQ(run.driver->text("btn_logear"), "Ingresar") << c.name;
        EXPECT_TRUE(loginButtonInteractable(run)) << c.name;
        EXPECT_EQ(Serializer::readText(run.file("/userDatos.gd")).value, "") << c.name;
        EXPECT_EQ(run.engine->activeScreen(), "LoadJSON");
        // Compares addresses, not text, which works because the table stores the kRefused pointer
        // itself. A refusal and a failed request leave different lines in the log.
        EXPECT_TRUE(log.contains(c.warning == kRefused ? "usuario no existe" : "Error downloading: "))
            << c.name;
        expectNoSecrets(log);
    }
    // Checked once after the loop, while this server is still running, so it covers all the rows.
    EXPECT_TRUE(other.requests().empty()) << "the form went where the redirect pointed";
    fs::remove_all(otherFolder);
}

TEST(LoginScreen, WithoutAChosenCountryEveryPressWarnsAndNothingIsSent) {
    const auto ca = ContentServer::trustTestCa();
    // The second list is valid but empty, which leaves "*País" as the sole option. It must behave
    // like a list from which nothing was picked, not like a failed download.
    for (const char* countries : {R"(["Perú","México"])", "[]"}) {
        TestApp run;
        ContentServer server(loginRoot(run.folder, countries));
        ASSERT_TRUE(server.running());
        setenv("RODAVIA_SERVER", server.url().c_str(), 1);
        run.start();
        ASSERT_TRUE(run.driver->untilOption("DropDown_paises", "*País", 20));
        if (std::string(countries) == "[]") {
            EXPECT_EQ(run.driver->options("DropDown_paises"), TextList{"*País"});
        }
        ASSERT_TRUE(run.driver->type("InputField_email", "ana@example.org"));
        // The warning covers the button until it is closed; every press after that warns again.
        for (int press = 1; press <= 2; ++press) {
            ASSERT_TRUE(run.driver->tap("btn_logear")) << run.driver->lastError();
            // Comparing the whole list shows that exactly one warning is open, so the second press
            // does not stack another on a warning left behind.
            EXPECT_EQ(run.driver->popups(), TextList{kNoCountry}) << countries;
            EXPECT_FALSE(run.driver->tap("btn_logear")) << "covered by the warning";
            ASSERT_TRUE(run.driver->tap("btn_cerrar"));
        }
        EXPECT_EQ(run.driver->text("btn_logear"), "Ingresar");
        EXPECT_TRUE(loginButtonInteractable(run));
        // Lets a few frames pass first, so that a request started by a later frame would have a
        // chance to show up.
        run.frames(5);
        EXPECT_TRUE(requestsTo(server, "/web/site/csrf").empty()) << countries;
        // Still one download after two presses: the button asks for the list again when the
        // download failed, not when it succeeded, even if the list was empty.
        EXPECT_EQ(requestsTo(server, "/web/downloads/Countries.json").size(), 1u) << countries;
    }
}

// A country list that cannot be had (no server, an error, a dropped connection, a redirect, an
// answer that is not a JSON list) is told with the download sentence and never replaces the list
// stored before; the login button then asks for the list again, so no restart is needed.
TEST(LoginScreen, AFailedCountryListIsToldAndTheLoginButtonAsksForItAgain) {
    const auto ca = ContentServer::trustTestCa();
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        // Rows that leave this out get the usual list; the last row replaces it with a JSON
        // object, so the server answers normally but the content is not a list.
        const char* countries = R"(["Perú","México"])";
    };
    const std::vector<Case> cases{
        {"no server", {}},
        {"500", {"--fail", "/web/downloads/Countries.json=500"}},
        {"page", {"--fail", "/web/downloads/Countries.json=garbage"}},
        {"dropped", {"--fail", "/web/downloads/Countries.json=drop"}},
        {"redirect", {"--fail", "/web/downloads/Countries.json=redirect:https://127.0.0.1:9"}},
        {"not a list", {}, R"({"paises":["Perú"]})"},
    };
    for (const auto& c : cases) {
        TestApp run;
        ContentServer failing(loginRoot(run.folder + "/failing", c.countries), c.flags);
        ContentServer good(loginRoot(run.folder + "/good"));
        ASSERT_TRUE(failing.running() && good.running());
        // In the "no server" row the failing server runs but the app is not pointed at it. The
        // std::string makes this a comparison of text rather than of addresses.
        if (c.name != std::string("no server")) setenv("RODAVIA_SERVER", failing.url().c_str(), 1);
        // A recognisable older list, stored before the start. Afterwards it must neither appear in
        // the dropdown nor be overwritten by the failed answer.
        ASSERT_TRUE(Files::writeText(run.file("/appcountries.json"), R"(["Chile"])"));
        run.start();
        ASSERT_TRUE(run.driver->untilPopup(kNoContent, 20)) << c.name;
        EXPECT_TRUE(run.driver->options("DropDown_paises").empty()) << c.name;
        EXPECT_EQ(Files::readText(run.file("/appcountries.json")).value_or(""), R"(["Chile"])") << c.name;
        EXPECT_FALSE(run.driver->tap("btn_logear")); // under the warning
        ASSERT_TRUE(run.driver->tap("btn_cerrar")) << run.driver->lastError();

        // The app is already running here, so it has to read the variable again for the new
        // request; an address remembered from the start would lead back to the failing server.
        setenv("RODAVIA_SERVER", good.url().c_str(), 1); // the server is back
        ASSERT_TRUE(run.driver->tap("btn_logear")) << run.driver->lastError();
        ASSERT_TRUE(run.driver->untilOption("DropDown_paises", "Perú", 20)) << c.name;
        EXPECT_TRUE(run.driver->popups().empty()) << c.name;
        EXPECT_EQ(requestsTo(good, "/web/downloads/Countries.json").size(), 1u) << c.name;
        EXPECT_EQ(Files::readText(run.file("/appcountries.json")).value_or(""), R"(["Perú","México"])");
    }
}

// A person on the start screen: country, e-mail, password, "Ingresar", the whole catalogue and
// content from the sample server, then the menu; the next launch goes straight to the menu.
TEST(StartScreenLogin, FreshDeviceLogsInSyncsAndOpensTheMenuAndTheNextLaunchGoesStraightThere) {
    const auto ca = ContentServer::trustTestCa();
    // Lies outside the first app's folders, because the stored files must outlast that app and be
    // handed to the second one.
    const fs::path kept = fs::temp_directory_path() / ("rodavia-login-storage-" + std::to_string(getpid()));
    fs::remove_all(kept);
    {
        ContentServer server(RODAVIA_SERVER_ROOT);
        ASSERT_TRUE(server.running());
        TestApp app;
        setenv("RODAVIA_SERVER", server.url().c_str(), 1);
        app.start();
        auto& driver = *app.driver;
        ASSERT_TRUE(driver.untilOption("DropDown_paises", "Perú", 20));
        ASSERT_TRUE(driver.choose("DropDown_paises", "Perú"));
        ASSERT_TRUE(driver.type("InputField_email", "ana.quispe@example.org"));
        ASSERT_TRUE(driver.type("InputField_password", kPassword));
        ASSERT_TRUE(driver.tap("btn_logear"));
        ASSERT_TRUE(driver.untilScreen("Menu", 120)) << ::testing::PrintToString(driver.popups());
        // The flag is there once the whole sync has succeeded, unlike in the Peruvian login above,
        // where the sync fails and just the seller is stored.
        EXPECT_TRUE(Serializer::readBool(app.file("/userLogin.gd")).value);
        EXPECT_EQ(Serializer::readText(app.file("/userDatos.gd")).value,
                  "peru;Ana Quispe;1;ana.quispe@example.org");
        fs::copy(app.storage, kept, fs::copy_options::recursive);
    }
    {
        TestApp app;
        // The files have to be in place before the start, since the login flag found at launch
        // decides whether the app goes straight to the menu.
        fs::copy(kept, app.storage, fs::copy_options::recursive);
        app.start(); // the servers are gone: nothing is asked of them
        ASSERT_TRUE(app.driver->untilScreen("Menu", 30));
        EXPECT_EQ(LoadJSONS::_instance->nombre_vendedor, "Ana Quispe");
    }
    fs::remove_all(kept);
}
