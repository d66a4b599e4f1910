/*
 * Drives an engine from text commands: run() reads them line by line, execute() carries one out,
 * and the answer lines go to the output. Actions such as tap and type queue their input with the
 * engine and then step one frame; the until functions step frames until a condition holds or real
 * time runs out. Every frame goes through frame(), so the afterFrame hook sees each one. Objects
 * are looked up by name for each command, and nothing is remembered between commands.
 */
#include "platform/ScriptDriver.h"

#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/Numbers.h"
#include "platform/PointerEvent.h"
#include "platform/Ref.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"

#include <chrono>
#include <sstream>
#include <thread>

namespace {
std::string join(const std::vector<std::string>& parts, const char* separator = " | ") {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? separator : "") + parts[i];
    return out;
}

// Splits "NAME rest of the line" at the first blank.
std::pair<std::string, std::string> head(const std::string& text) {
    // Only the first blank separates, so further ones stay in the second part: "Nombre  Ana" gives
    // "Nombre" and " Ana".
    const size_t blank = text.find(' ');
    if (blank == std::string::npos) return {text, ""};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

// Takes a trailing number off an until- command's text as its time limit.
double takeLimit(std::string& text) {
    const size_t blank = text.rfind(' ');
    const std::string last = blank == std::string::npos ? text : text.substr(blank + 1);
    // "Inicio 5" becomes "Inicio" with a limit of 5 seconds, and "Inicio" alone gets 30. A wanted
    // text that itself ends in a number needs a limit after it: "Nivel 3 60" waits up to 60
    // seconds for "Nivel 3".
    if (auto limit = Numbers::parseDouble(last); limit && !last.empty()) {
        text = blank == std::string::npos ? "" : text.substr(0, blank);
        return *limit;
    }
    return 30;
}

// Looks at the object's own components only, so a button whose caption is a child object lists
// "button" without "label".
std::string kinds(const SceneObject& o) {
    std::string k;
    auto add = [&](bool has, const char* name) {
        if (has) k += (k.empty() ? "" : ",") + std::string(name);
    };
    add(o.get<Button>(), "button");
    add(o.get<Dropdown>(), "dropdown");
    add(o.get<InputField>(), "input");
    add(o.get<Toggle>(), "toggle");
    add(o.get<Slider>(), "slider");
    add(o.get<Label>(), "label");
    add(o.get<Image>(), "image");
    add(o.get<ScrollView>(), "scroll");
    return k;
}
} // namespace

ScriptDriver::ScriptDriver(Engine& engine) : engine_(engine) {}

void ScriptDriver::frame() {
    engine_.step();
    if (afterFrame) afterFrame();
}

void ScriptDriver::frames(int count) {
    for (int i = 0; i < count && !engine_.quitRequested(); ++i)
        frame();
}

// Counts the engine's time, not the clock's, and ends early when the engine is asked to quit.
void ScriptDriver::wait(double engineSeconds) {
    const double until = engine_.time() + engineSeconds;
    // The tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to just under
    // 1, which would otherwise cost an eleventh frame.
    while (engine_.time() < until - 1e-9 && !engine_.quitRequested())
        frame();
}

// The limit is real time, unlike that of wait(), because work outside the engine may be what the
// condition waits for.
bool ScriptDriver::until(const std::function<bool()>& condition, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    long spins = 0;
    // Tested before the first frame, so a condition that already holds steps none. It is also
    // tested ahead of the quit and the deadline, so one met in the last frame still counts.
    while (!condition()) {
        if (engine_.quitRequested() || std::chrono::steady_clock::now() > deadline) return false;
        frame();
        // Past the first frames, give network and disk work real time to arrive.
        if (++spins > 120) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

bool ScriptDriver::untilScreen(const std::string& name, double realSeconds) {
    return until([&] { return engine_.activeScreen() == name; }, realSeconds);
}

bool ScriptDriver::untilText(const std::string& name, const std::string& wanted, double realSeconds) {
    // The object is looked up again after each frame, so it may appear during the wait. A missing
    // object reads as empty text, so an empty `wanted` matches it.
    return until([&] { return text(name) == wanted; }, realSeconds);
}

bool ScriptDriver::untilOption(const std::string& name, const std::string& option, double realSeconds) {
    return until(
        [&] {
            for (const auto& o : options(name))
                if (o == option) return true;
            return false;
        },
        realSeconds);
}

bool ScriptDriver::untilPopup(const std::string& wanted, double realSeconds) {
    return until(
        [&] {
            for (const auto& p : popups())
                if (p == wanted) return true;
            return false;
        },
        realSeconds);
}

// Sends the events straight to the named object's components, whatever may lie over it on the
// screen. True means that the object was found, not that something reacted.
bool ScriptDriver::tap(const std::string& name) {
    SceneObject* target = engine_.find(name);
    if (target == nullptr) return false;
    // The queued input must not keep the object alive or rely on it still being there, so it holds
    // a weak pointer and checks again when it runs.
    auto weak = target->weak_from_this();
    engine_.queueInput([weak] {
        auto object = weak.lock();
        if (!object || !object->alive()) return;
        PointerEvent event;
        const Rect r = object->worldRect();
        // The centre of the rectangle: x 100 and width 40 give 120.
        event.position = {r.x + r.width / 2, r.y + r.height / 2};
        // Loops over a copy, because a handler may change the object's components. Each of the
        // three rounds copies the list anew, so it follows changes made by the round before.
        for (const auto& c : std::vector(object->components()))
            c->onPointerDown(event);
        for (const auto& c : std::vector(object->components()))
            c->onPointerUp(event);
        for (const auto& c : std::vector(object->components()))
            c->onPointerClick(event);
    });
    frame();
    return true;
}

bool ScriptDriver::type(const std::string& name, const std::string& typed) {
    SceneObject* target = engine_.find(name);
    // The field may sit on a child, so the name of an enclosing object works too.
    auto* field = target ? target->getInChildren<InputField>() : nullptr;
    if (field == nullptr) return false;
    // The field can go away before the queued input runs; the Ref is tested there before use.
    Ref<InputField> ref(field);
    engine_.queueInput([ref, typed] {
        if (!ref) return;
        // The old text is cleared first so that the typed text replaces it, and the edit is ended
        // only after the typing.
        ref->setText("");
        ref->type(typed);
        ref->endEdit();
    });
    frame();
    return true;
}

bool ScriptDriver::chooseIndex(const std::string& name, int index) {
    SceneObject* target = engine_.find(name);
    auto* dropdown = target ? target->getInChildren<Dropdown>() : nullptr;
    // The range is checked now, so a bad index is reported to the caller: with three options, 0 to
    // 2 pass.
    if (dropdown == nullptr || index < 0 || index >= static_cast<int>(dropdown->options().size()))
        return false;
    Ref<Dropdown> ref(dropdown);
    engine_.queueInput([ref, index] {
        if (ref) ref->setValue(index);
    });
    frame();
    return true;
}

bool ScriptDriver::choose(const std::string& name, const std::string& option) {
    const auto all = options(name);
    // The first of several equal options is chosen; a later one can be reached only by its index.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == option) return chooseIndex(name, static_cast<int>(i));
    return false;
}

void ScriptDriver::key(const std::string& keyName) {
    // Pressed before the frame is stepped, so that the key is there for that frame.
    engine_.input().pressKey(keyName);
    frame();
}

std::string ScriptDriver::textOf(const SceneObject& object) {
    // The order decides when several are present: a label found on the object or below it wins
    // over a field, and a field over a drop-down.
    if (auto* label = object.getInChildren<Label>()) return label->text;
    if (auto* field = object.getInChildren<InputField>()) return field->text();
    if (auto* dropdown = object.getInChildren<Dropdown>()) return dropdown->captionText();
    return "";
}

std::string ScriptDriver::text(const std::string& name) const {
    SceneObject* target = engine_.find(name);
    // A missing object and an empty text both give "", so execute() checks that the object exists
    // before it reports a text.
    return target ? textOf(*target) : "";
}

std::vector<std::string> ScriptDriver::options(const std::string& name) const {
    SceneObject* target = engine_.find(name);
    auto* dropdown = target ? target->getInChildren<Dropdown>() : nullptr;
    return dropdown ? dropdown->options() : std::vector<std::string>{};
}

std::vector<std::string> ScriptDriver::popups() const {
    std::vector<std::string> texts;
    // Each living child of the object tagged "mensaje" counts as one popup; without that object
    // there are none.
    SceneObject* holder = engine_.findWithTag("mensaje");
    if (holder == nullptr) return texts;
    for (const auto& popup : holder->children())
        if (popup->alive()) texts.push_back(textOf(*popup));
    return texts;
}

std::vector<std::string> ScriptDriver::tree(const std::string& name) const {
    std::vector<std::string> lines;
    // A std::function, because the lambda has to call itself for the children.
    std::function<void(const SceneObject&, int)> walk = [&](const SceneObject& o, int depth) {
        // Two blanks for each level. A field named Nombre with the tag campo, one level down and
        // holding Ana, reads: Nombre #campo [input] "Ana", after two blanks.
        std::string line(static_cast<size_t>(depth) * 2, ' ');
        line += o.name;
        if (!o.tag.empty()) line += " #" + o.tag;
        const std::string k = kinds(o);
        if (!k.empty()) line += " [" + k + "]";
        if (auto* label = o.get<Label>())
            line += " \"" + label->text + "\"";
        else if (auto* field = o.get<InputField>())
            line += " \"" + field->shownText() + "\"";
        else if (auto* dropdown = o.get<Dropdown>())
            line += " \"" + dropdown->captionText() + "\"";
        if (!o.activeSelf()) line += " (inactive)";
        lines.push_back(line);
        // An inactive object is listed itself, but its children are left out.
        if (!o.activeSelf()) return;
        for (const auto& c : o.children())
            if (c->alive()) walk(*c, depth + 1);
    };
    // With a name, only that object's subtree is listed, even when it is inactive; without one,
    // every living object under the root.
    if (!name.empty()) {
        if (SceneObject* target = engine_.find(name)) walk(*target, 0);
        return lines;
    }
    for (const auto& c : engine_.root().children())
        if (c->alive()) walk(*c, 0);
    return lines;
}

ScriptDriver::Result ScriptDriver::execute(const std::string& rawLine) {
    std::string line = rawLine;
    // Drops the carriage return of scripts with Windows line ends, and trailing blanks with it, so
    // a typed text cannot end in a blank.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    auto [command, rest] = head(line);
    Result result;
    auto ok = [&](std::string text = "ok") { result.lines.push_back(std::move(text)); };
    auto fail = [&](const std::string& why) {
        result.ok = false;
        result.lines.push_back("error: " + why);
    };
    // Records the error itself, so a caller only has to skip its work when this gives false.
    auto needObject = [&](const std::string& name) {
        if (engine_.find(name)) return true;
        fail("no object " + name);
        return false;
    };

    if (command == "frames") {
        const auto n = Numbers::parseInt(rest);
        // fail() returns nothing, so the comma lets one statement record the error and return the
        // result.
        if (!n || *n < 0) return fail("frames takes a count"), result;
        frames(static_cast<int>(*n));
        ok();
    } else if (command == "wait") {
        const auto s = Numbers::parseDouble(rest);
        if (!s || *s < 0) return fail("wait takes seconds"), result;
        wait(*s);
        ok();
    } else if (command == "screen") {
        ok(engine_.activeScreen());
    } else if (command == "until-screen") {
        const double limit = takeLimit(rest);
        // On failure the answer names the screen active when the wait ended, which shows where the
        // script got stuck.
        untilScreen(rest, limit) ? ok(rest) : fail("screen is " + engine_.activeScreen() + ", not " + rest);
    } else if (command == "until-text" || command == "until-option") {
        auto [name, wanted] = head(rest);
        // The limit is taken off the wanted text after the name is split away, so a name is never
        // read as a limit.
        const double limit = takeLimit(wanted);
        if (command == "until-text")
            untilText(name, wanted, limit) ? ok() : fail(name + " reads \"" + text(name) + "\"");
        else
            untilOption(name, wanted, limit) ? ok() : fail(name + " offers " + join(options(name)));
    } else if (command == "until-popup") {
        const double limit = takeLimit(rest);
        untilPopup(rest, limit) ? ok() : fail("popups: " + join(popups()));
    } else if (command == "tap") {
        if (needObject(rest)) tap(rest) ? ok() : fail("cannot tap " + rest);
    } else if (command == "type") {
        auto [name, typed] = head(rest);
        if (needObject(name)) type(name, typed) ? ok() : fail(name + " is not an input field");
    } else if (command == "choose") {
        auto [name, option] = head(rest);
        if (needObject(name)) choose(name, option) ? ok() : fail(name + " offers " + join(options(name)));
    } else if (command == "choose-index") {
        auto [name, index] = head(rest);
        const auto i = Numbers::parseInt(index);
        // Text that is no whole number leaves `i` empty, and the choice is then not tried; it
        // gives the same error as an index out of range.
        if (needObject(name)) i&& chooseIndex(name, static_cast<int>(*i)) ? ok() : fail("no option " + index);
    } else if (command == "key") {
        if (rest.empty()) return fail("key takes a key name"), result;
        key(rest);
        ok();
    } else if (command == "text") {
        if (needObject(rest)) ok(text(rest));
    } else if (command == "options") {
        if (needObject(rest)) ok(join(options(rest)));
    } else if (command == "value") {
        if (!needObject(rest)) return result;
        SceneObject* target = engine_.find(rest);
        // The first kind found decides, so an object holding both a drop-down and a slider answers
        // with the drop-down's index.
        if (auto* d = target->getInChildren<Dropdown>())
            ok(std::to_string(d->value()));
        else if (auto* s = target->getInChildren<Slider>())
            ok(Numbers::formatGeneral(s->value()));
        else if (auto* t = target->getInChildren<Toggle>())
            ok(t->isOn() ? "true" : "false");
        else
            fail(rest + " has no value");
    } else if (command == "popups") {
        ok(join(popups()));
    } else if (command == "tree") {
        if (!rest.empty() && !needObject(rest)) return result;
        result.lines = tree(rest);
    } else if (command == "shot") {
        // The hook is optional; without one the command fails instead of calling an empty
        // function.
        if (!shot)
            fail("no renderer");
        else
            shot(rest) ? ok() : fail("cannot write " + rest);
    } else {
        fail("unknown command " + command);
    }
    return result;
}

// A failed command does not stop the script: the rest still runs, and the return value is 1 if any
// failed, else 0.
int ScriptDriver::run(std::istream& in, std::ostream& out) {
    bool allOk = true;
    std::string line;
    while (std::getline(in, line)) {
        // A comment needs its # as the very first character; skipped lines give no answer.
        if (line.empty() || line[0] == '#') continue;
        const Result result = execute(line);
        for (const auto& l : result.lines)
            out << l << '\n';
        // Flushed after each command, so a program reading the answers gets them before it sends
        // the next line.
        out.flush();
        allOk = allOk && result.ok;
        // Tested after the answer is written, so the command that made the engine quit is still
        // answered.
        if (engine_.quitRequested()) break;
    }
    return allOk ? 0 : 1;
}
