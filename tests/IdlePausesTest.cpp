#include "platform/core/Files.h"
#include "support/ContentServer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {
std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(Files::readText(path).value_or(""));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// The headless app as a seller drives it by hand: commands come through a pipe, with real time
// passing between them, and its answers go to a file.
class PipedApp {
public:
    PipedApp(const std::string& folder) : out_(folder + "/driver.out"), log_(folder + "/app.log") {
        const std::string command =
            "RODAVIA_LOG='" + log_ + "' " RODAVIA_BIN_DIR "/rodavia --headless > '" + out_ + "' 2>/dev/null";
        pipe_ = popen(command.c_str(), "w");
    }
    ~PipedApp() { close(); }

    bool running() const { return pipe_ != nullptr; }
    // Sends the commands and waits (up to two minutes) until the app has answered each of them.
    bool send(const std::vector<std::string>& commands) {
        for (const auto& command : commands)
            std::fputs((command + "\n").c_str(), pipe_);
        std::fflush(pipe_);
        sent_ += commands.size();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (linesOf(out_).size() < sent_) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }
    // The seller puts the device down for longer than the server keeps a silent connection.
    static void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(2500)); }
    // Ends the input; the app's exit status.
    int close() {
        if (pipe_ == nullptr) return -1;
        const int status = pclose(pipe_);
        pipe_ = nullptr;
        return status;
    }
    std::vector<std::string> answers() const { return linesOf(out_); }
    std::string log() const { return Files::readText(log_).value_or(""); }

private:
    std::string out_, log_;
    FILE* pipe_ = nullptr;
    size_t sent_ = 0;
};

// A sample seller of Peru.
std::vector<std::string> loginCommands() {
    return {"until-option DropDown_paises Perú 20", "choose DropDown_paises Perú",
            "type InputField_email ana.quispe@example.org", "type InputField_password Quispe.2024"};
}
} // namespace

// On the real clock the server closes every connection left silent for a second, as real servers
// do after their own time. A seller who logs in, updates, puts the device down, logs out, waits and
// logs in again reaches the menu each time, and no request fails on the way.
TEST(IdlePauses, LoginUpdateLogoutAndLoginAgainWithPausesEndsOnTheMenu) {
    TestApp app; // the app's folders and settings, handed to the piped app
    ContentServer server(RODAVIA_SERVER_ROOT, {"--idle-seconds", "1"});
    ASSERT_TRUE(server.running());
    setenv("RODAVIA_CA_FILE", ContentServer::caFile().c_str(), 1);
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    setenv("RODAVIA_SERVER_MEXICO", server.url().c_str(), 1);

    PipedApp piped(app.folder);
    ASSERT_TRUE(piped.running());
    auto login = loginCommands();
    login.insert(login.end(), {"tap btn_logear", "until-screen Menu 60"});
    ASSERT_TRUE(piped.send(login));
    ASSERT_TRUE(piped.send({"tap btn_menu", "tap menu_actualizar", "tap btn_actualizar", "tap btn_aceptar",
                            "until-screen LoadJSON 10", "until-screen Menu 60"}));
    PipedApp::pause();
    ASSERT_TRUE(piped.send({"tap btn_menu", "tap btn_cerrarsesion", "screen"}));
    PipedApp::pause();
    ASSERT_TRUE(piped.send(loginCommands()));
    PipedApp::pause();
    ASSERT_TRUE(piped.send({"tap btn_logear", "until-screen Menu 60", "popups"}));
    EXPECT_EQ(piped.close(), 0);

    const auto answers = piped.answers();
    for (const auto& answer : answers)
        EXPECT_FALSE(answer.starts_with("error:")) << answer;
    ASSERT_GE(answers.size(), 2u);
    EXPECT_EQ(answers[answers.size() - 2], "Menu");
    EXPECT_EQ(answers.back(), ""); // no popup over the menu
    const std::string log = piped.log();
    EXPECT_EQ(log.find("Broken pipe"), std::string::npos) << log;
    EXPECT_EQ(log.find(" failed: "), std::string::npos) << log;
}
