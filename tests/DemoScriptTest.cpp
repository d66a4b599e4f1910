#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A copy of the demo script in a folder of its own, with stand-ins for everything it runs: the
// set-up, build and certificate steps do nothing, and the content server and the app are shell
// scripts that stay up (the server always, the app when STUB_APP is "stay") under their own
// full names, so that any of them left running is found by the folder in its command line.
class DemoTree {
public:
    DemoTree() {
        std::string pattern = (fs::temp_directory_path() / "rodavia-demo-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "scripts");
        fs::copy_file(fs::path(RODAVIA_SOURCE_DIR) / "scripts/demo", root_ / "scripts/demo");
        script("scripts/setup", "exit 0\n");
        script("scripts/build", "exit 0\n");
        script("scripts/cert", "mkdir -p \"$1\"\n");
        script("build/bin/content-server", "echo \"listening on 127.0.0.1:$$\"\nexec -a \"" +
                                               path("build/bin/content-server") + "\" sleep 600\n");
        script("build/bin/rodavia", "touch \"" + started().string() +
                                        "\"\nif [ \"$STUB_APP\" = stay ]; then exec -a \"" +
                                        path("build/bin/rodavia") +
                                        "\" sleep 600; fi\n"
                                        "[ \"${1:-}\" = --headless ] && echo 'error: no object btn_logear'\n"
                                        "exit 0\n");
        fs::create_directories(root_ / "build/package/AssetBundles");
        std::ofstream(root_ / "build/package/AssetBundles/contentrodavia.assetpak") << "{}";
    }
    ~DemoTree() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Starts the demo with the arguments, a display named or none, and the app's behaviour.
    pid_t start(const std::vector<std::string>& arguments, bool display, const std::string& app) {
        const pid_t pid = fork();
        if (pid == 0) {
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            ::unsetenv("WAYLAND_DISPLAY");
            if (display)
                ::setenv("DISPLAY", ":97", 1);
            else
                ::unsetenv("DISPLAY");
            ::setenv("STUB_APP", app.c_str(), 1);
            for (const char* setting :
                 {"RODAVIA_STORAGE", "RODAVIA_DATA", "RODAVIA_ANALYTICS", "RODAVIA_SHARE_LOG"})
                ::unsetenv(setting);
            std::vector<std::string> words = {"bash", (root_ / "scripts/demo").string()};
            words.insert(words.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (auto& word : words)
                argv.push_back(word.data());
            argv.push_back(nullptr);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::execvp("bash", argv.data());
            ::_exit(127);
        }
        return pid;
    }

    fs::path started() const { return root_ / "app-started"; }

    // Waits for a condition, checked every 50 ms, up to 30 s.
    static bool waitFor(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    // The command lines of the living processes that name this folder.
    std::vector<std::string> leftRunning() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string pid = entry.path().filename().string();
            if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
            std::ifstream stat(entry.path() / "stat");
            std::string statText((std::istreambuf_iterator<char>(stat)), {});
            const auto close = statText.rfind(')');
            if (close == std::string::npos || close + 2 >= statText.size() || statText[close + 2] == 'Z')
                continue; // gone, or ended and waiting to be reaped
            std::ifstream cmdline(entry.path() / "cmdline");
            std::string command((std::istreambuf_iterator<char>(cmdline)), {});
            std::replace(command.begin(), command.end(), '\0', ' ');
            if (command.find(root_.string()) != std::string::npos) found.push_back(pid + ": " + command);
        }
        return found;
    }

private:
    std::string path(const std::string& name) const { return (root_ / name).string(); }
    void script(const std::string& name, const std::string& body) {
        const fs::path file = root_ / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "#!/usr/bin/env bash\n" << body;
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
    }

    fs::path root_;
};

std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += "\n  " + line;
    return text;
}
} // namespace

TEST(DemoScript, EveryProcessItStartsEndsWithItOnAnyExit) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        bool display;
        const char* app; // "stay": the app keeps running until it is stopped
        int signal;      // sent to the demo once the app runs; 0: none
        int status;      // the demo's exit status
    };
    const Case cases[] = {
        {"the window closed", {}, true, "exit", 0, 0},
        {"a termination request while the window is open", {}, true, "stay", SIGTERM, 143},
        {"an interrupt while the window is open", {}, true, "stay", SIGINT, 130},
        {"a hang-up while the window is open", {}, true, "stay", SIGHUP, 129},
        {"a walk that fails", {"--walk"}, false, "exit", 0, 1},
        {"a termination request during the walk", {"--walk"}, false, "stay", SIGTERM, 143},
    };
    for (const Case& c : cases) {
        DemoTree tree;
        const pid_t demo = tree.start(c.arguments, c.display, c.app);
        ASSERT_GT(demo, 0);
        if (c.signal != 0) {
            ASSERT_TRUE(DemoTree::waitFor([&] { return fs::exists(tree.started()); })) << c.what;
            ::kill(demo, c.signal);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(demo, &status, 0), demo) << c.what;
        EXPECT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.what;
        EXPECT_TRUE(fs::exists(tree.started())) << c.what << ": the app never ran";
        EXPECT_TRUE(DemoTree::waitFor([&] { return tree.leftRunning().empty(); }))
            << c.what << ":" << listed(tree.leftRunning());
    }
}
