#pragma once
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

class Engine;
class SceneObject;

// The headless driver: runs the app frame by frame and takes one command a line, printing one
// result line per command ("tree" prints one line per object). A failed command prints a line
// beginning with "error: ". Object names are matched against the active objects of the current
// screen, first match in tree order. In the until- commands a last word that is a number is the
// time limit in real seconds (default 30).
class ScriptDriver {
public:
    struct Result {
        bool ok = true;
        std::vector<std::string> lines;
    };

    explicit ScriptDriver(Engine& engine);

    // Runs every command of the stream; returns 0 when all succeeded, 1 otherwise.
    int run(std::istream& in, std::ostream& out);
    Result execute(const std::string& line);

    // Draws the current frame into a PNG file; set by the front end that can draw.
    std::function<bool(const std::string& file)> shot;
    // Called once per frame run by the driver (the window front end may draw).
    std::function<void()> afterFrame;

    // Library API for tests: the same commands without text.
    void frames(int count);
    void wait(double engineSeconds);
    bool untilScreen(const std::string& name, double realSeconds = 30);
    bool untilText(const std::string& name, const std::string& text, double realSeconds = 30);
    bool untilOption(const std::string& name, const std::string& text, double realSeconds = 30);
    bool untilPopup(const std::string& text, double realSeconds = 30);
    bool until(const std::function<bool()>& condition, double realSeconds = 30);
    bool tap(const std::string& name);
    bool type(const std::string& name, const std::string& text);
    bool choose(const std::string& name, const std::string& option);
    bool chooseIndex(const std::string& name, int index);
    void key(const std::string& key);
    std::string text(const std::string& name) const;
    std::vector<std::string> options(const std::string& name) const;
    std::vector<std::string> popups() const;
    std::vector<std::string> tree(const std::string& name = {}) const;
    static std::string textOf(const SceneObject& object);

private:
    void frame();
    Engine& engine_;
};
