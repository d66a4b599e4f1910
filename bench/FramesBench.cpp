// The worst frame of every seller action, headless, on the sample catalogue and on the catalogues
// ten and a hundred times its size. Each frame is one engine step plus the software draw; as in
// the window, the measured frames begin at most 60 times a second. Needs
// no settings: it starts its own content server (with a throwaway certificate) on each server
// root and runs the app in temporary folders.
//
// Prints one line per action and scale, "ACTION SCALE worst_ms median_ms worst_cpu_ms peak_rss_mb",
// where worst_cpu_ms is the largest CPU time of one frame on the interface thread (step and draw,
// CLOCK_THREAD_CPUTIME_ID), which the machine's load barely moves. Every frame of an action is
// timed, its first one included; the action "first-frame" is the very first frame of a process
// started on a logged-in device (in a process of its own). Under each action a line gives the
// frames from the press to the visible result; the first sync and the quotation documents also
// give their frames per content file and per picture next to the floor (one frame a picture; a
// one-frame wait and the answer's frame a content file). Then, for each larger scale that ran,
// "worst-ratio-10x R" and "worst-ratio-100x R": the largest ratio, over the actions, of the
// action's worst frame at that scale to its worst frame on the sample (frames under 2 ms count
// as 2 ms). The line of the action "walk" (login, then every screen, in a process of its own)
// gives only its peak memory; the line "idle-menu-redraws SCALE R" the frames a second the window
// would draw on the menu left alone. Exits 0 when every action ran, 1 otherwise.
//
// Sections, in order:
//   measures: the seller's login, perf's control, peak memory, one action's measure and its clocks
//   the frame timer: every frame of an action timed, begun at most 60 times a second
//   processes of their own: the walk through every screen and the first frame, run as children
//   the bench: the scales, the actions run on each in turn, the result lines
//   the actions: each measured seller action, on its own copy of the synced device
//   the ratios: the worst frame at a larger scale against the sample's
//   the command line: the scales and actions the arguments name, run and compared
#include "platform/core/Serializer.h"
#include "platform/pdf/PdfWriter.h"
#include "platform/pictures/PictureCache.h"
#include "platform/renderer/RedrawCheck.h"
#include "platform/renderer/Renderer.h"
#include "quotation/QuotationDocument.h"
#include "selector/FiltrosTireSelector.h"
#include "tests/support/ContentServer.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/TestApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using TextList = std::vector<std::string>;

// ---- measures ------------------------------------------------------------------------------

namespace {

constexpr const char* kEmail = "ana.quispe@example.org";
constexpr const char* kPassword = "Quispe.2024";
constexpr const char* kCountry = "Perú";
constexpr double kSyncSeconds = 900;
constexpr double kScreenSeconds = 120;
constexpr auto kFrame = std::chrono::microseconds(16667);

// With RODAVIA_PERF_CONTROL naming perf's control fifo (perf record -D -1 --control=fifo:F),
// only the measured frames are sampled.
void perfControl(const char* command) {
    if (const char* fifo = std::getenv("RODAVIA_PERF_CONTROL")) std::ofstream(fifo) << command << '\n';
}

// The peak resident memory since the last reset, in MB (Linux's high-water mark).
double peakMemoryMb() {
    return static_cast<double>(ProcessMemory::peak()) / (1024.0 * 1024.0);
}

struct Measure {
    double worst = 0, median = 0, peak = 0;
    double worstCpu = 0;           // the largest CPU time of one frame on the interface thread
    double worstDraw = 0;          // the draw's share of the worst frame
    int toResult = -1;             // frames from the press to the visible result; -1 when not counted
    double perWait = -1;           // frames per picture or per content file; -1 when not counted
    const char* waitsOf = nullptr; // what perWait counts: "picture" or "content file"
    double floor = 0;              // the fewest frames per wait the chain can take
};

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The CPU time the calling thread has used, in ms.
double threadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// ---- the frame timer -----------------------------------------------------------------------

// Times every frame the driver runs while an action is measured; the frames before run unpaced.
class FrameTimer {
public:
    explicit FrameTimer(TestApp& app) : app_(app) {
        PictureCache::setSettled(false); // as in the window: a frame never waits for a picture
        // A frame is timed from the start of its engine step to the end of its draw; the
        // driver's own waits between frames are not part of it.
        app.driver->beforeFrame = [this] {
            // As in the window, a measured frame begins a 60 Hz frame after the last one at the
            // earliest, so work handed to other threads gets the time a screen gives it.
            if (measuring_) std::this_thread::sleep_until(last_ + kFrame);
            last_ = Clock::now();
            cpuStart_ = threadCpuMs();
        };
        app.driver->afterFrame = [this] {
            const auto drawStart = Clock::now();
            if (draw_) renderer_.draw(*app_.engine);
            const auto now = Clock::now();
            if (!measuring_) return;
            worstCpu_ = std::max(worstCpu_, threadCpuMs() - cpuStart_);
            frames_.push_back(milliseconds(now - last_));
            const double draw = milliseconds(now - drawStart);
            if (frames_.back() > worstFrame_) worstFrame_ = frames_.back(), worstDraw_ = draw;
        };
    }
    // `profiled`: whether perf samples these frames (the first sync runs even when not asked for).
    void begin(bool profiled = true) {
        profiled_ = profiled;
        frames_.clear();
        worstFrame_ = worstDraw_ = worstCpu_ = 0;
        ProcessMemory::resetPeak();
        measuring_ = true;
        if (profiled_) perfControl("enable");
        last_ = Clock::now();
    }
    Measure end() {
        measuring_ = false;
        if (profiled_) perfControl("disable");
        Measure m;
        m.peak = peakMemoryMb();
        m.worstDraw = worstDraw_;
        m.worstCpu = worstCpu_;
        if (frames_.empty()) return m;
        std::sort(frames_.begin(), frames_.end());
        m.worst = frames_.back();
        m.median = frames_[frames_.size() / 2];
        return m;
    }

    // The frames measured since begin().
    int frames() const { return static_cast<int>(frames_.size()); }

private:
    TestApp& app_;
    Renderer renderer_;
    std::vector<double> frames_;
    double worstFrame_ = 0, worstDraw_ = 0, worstCpu_ = 0, cpuStart_ = 0;
    bool profiled_ = true;
    bool draw_ = std::getenv("RODAVIA_FRAMES_NO_DRAW") == nullptr; // profiling the engine alone
    Clock::time_point last_;
    bool measuring_ = false;
};

// ---- processes of their own ----------------------------------------------------------------

// The walk through every screen a seller reaches, as driver commands.
const TextList kWalk = {
    std::string("until-option DropDown_paises ") + kCountry,
    std::string("choose DropDown_paises ") + kCountry, std::string("type InputField_email ") + kEmail,
    std::string("type InputField_password ") + kPassword, "tap btn_logear", "until-screen Menu 900",
    "frames 90",
    // the tyre selector: a size, its compatible sizes, the detail panel, one tyre to the quotation
    "tap btn_tireselector", "until-screen TireSelector", "frames 5", "tap fil_medida", "frames 2",
    "choose DropDown_ancho_tire 205", "choose DropDown_serie_tire 55", "choose DropDown_rin_tire 16",
    "tap btn_buscar", "frames 60", "tap btn_medidacompatible", "frames 60", "tap btn_medidaoriginal",
    "frames 60", "tap btn_agregarcarrito", "frames 2", "until-popup Item agregado en el carrito cotizador.",
    "tap btn_cerrar", "tap btn_llanta", "frames 30", "key back", "key back", "until-screen Menu", "frames 5",
    // the technical sheets
    "tap btn_fichatecnica", "until-screen FichaTecnica", "frames 60", "key back", "until-screen Menu",
    "frames 5",
    // the quotation and its document
    "tap btn_cotizador", "until-screen Cotizador", "frames 10", "tap btn_pdf", "frames 300", "key back",
    "until-screen Menu", "frames 5",
    // the product guides, the warranty and the toolbox
    "tap btn_guiasdeproductos", "until-screen GuiasProductos", "frames 10", "key back", "until-screen Menu",
    "frames 5", "tap btn_toolbox", "until-screen ToolBox", "frames 10", "type InputField_article_name 104107",
    "type InputField_profundidad_actual 5", "tap btn_calcular_garantia", "frames 10"};

// Runs the walk against the server the environment names, drawing every frame as the window
// does, and prints the process's peak memory in MB; 1 when a step failed.
int walkThroughEveryScreen() {
    const std::string server = std::getenv("RODAVIA_SERVER") ? std::getenv("RODAVIA_SERVER") : "";
    TestApp app; // points the app at a closed port
    ::setenv("RODAVIA_SERVER", server.c_str(), 1);
    ::setenv("RODAVIA_SERVER_MEXICO", server.c_str(), 1);
    Renderer renderer;
    PictureCache::setSettled(false);
    app.driver->afterFrame = [&] { renderer.draw(*app.engine); };
    app.start();
    for (const std::string& line : kWalk) {
        const auto result = app.driver->execute(line);
        if (!result.ok) {
            std::fprintf(stderr, "walk: %s: %s\n", line.c_str(),
                         result.lines.empty() ? "failed" : result.lines.back().c_str());
            return 1;
        }
    }
    std::printf("%.1f\n", peakMemoryMb());
    return 0;
}

// Starts the app on a copy of the device and prints its first frame as
// "worst_ms median_ms worst_cpu_ms peak_rss_mb"; 1 when it did not run.
int firstFrameOf(const std::string& device) {
    TestApp app;
    fs::copy(device, app.storage, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    FrameTimer timer(app);
    timer.begin();
    app.start();
    const Measure m = timer.end();
    if (m.worst <= 0) return 1;
    std::printf("%.3f %.3f %.3f %.1f\n", m.worst, m.median, m.worstCpu, m.peak);
    return 0;
}

// ---- the bench -----------------------------------------------------------------------------

struct Scale {
    std::string name;
    fs::path root;
};

class Bench {
public:
    bool ok = true;
    std::map<std::string, std::map<std::string, Measure>> results; // action -> scale -> measure
    TextList only; // parts of the action names to run; every action when empty

    // Whether any action was measured at the scale.
    bool ran(const std::string& scale) const {
        return std::any_of(results.begin(), results.end(),
                           [&](const auto& action) { return action.second.contains(scale); });
    }

    bool wanted(const std::string& action) const {
        return only.empty() || std::any_of(only.begin(), only.end(), [&](const std::string& part) {
                   return action.find(part) != std::string::npos;
               });
    }

    void run(const Scale& scale) {
        ContentServer server(scale.root);
        if (!server.running()) return fail(scale, "server", "the content server did not start");
        ::setenv("RODAVIA_CA_FILE", ContentServer::caFile().c_str(), 1);
        const fs::path device = fs::temp_directory_path() / ("rodavia-frames-" + std::to_string(::getpid()));
        fs::remove_all(device);
        if (!firstSync(scale, server, device)) return; // every other action starts from its device
        if (wanted("first-frame")) firstFrame(scale, device);
        if (wanted("logged-in-start")) loggedInStart(scale, device);
        if (wanted("open-tyre-selector"))
            openScreen(scale, device, "open-tyre-selector", "btn_tireselector", "TireSelector");
        if (wanted("open-technical-sheet"))
            openScreen(scale, device, "open-technical-sheet", "btn_fichatecnica", "FichaTecnica");
        if (wanted("open-quotation"))
            openScreen(scale, device, "open-quotation", "btn_cotizador", "Cotizador");
        if (wanted("compatible-search-size"))
            compatibleSearch(scale, device, "compatible-search-size", false);
        if (wanted("compatible-search-vehicle"))
            compatibleSearch(scale, device, "compatible-search-vehicle", true);
        if (wanted("warranty-search")) warrantySearch(scale, device);
        for (int rows : {40, 200})
            if (wanted("quotation-document-" + std::to_string(rows))) quotationDocument(scale, device, rows);
        if (wanted("walk")) walk(scale, server);
        if (wanted("idle-menu-redraws")) idleMenuRedraws(scale, device);
        fs::remove_all(device);
    }

private:
    void fail(const Scale& scale, const std::string& action, const std::string& why) {
        std::fprintf(stderr, "%s %s: %s\n", action.c_str(), scale.name.c_str(), why.c_str());
        ok = false;
    }
    void record(const Scale& scale, const std::string& action, const Measure& m) {
        results[action][scale.name] = m;
        std::printf("%s %s %.2f %.2f %.2f %.1f\n", action.c_str(), scale.name.c_str(), m.worst, m.median,
                    m.worstCpu, m.peak);
        if (m.toResult >= 0) std::printf("  frames from the press to the result %d\n", m.toResult);
        if (m.perWait >= 0) std::printf("  frames per %s %.2f (floor %.0f)\n", m.waitsOf, m.perWait, m.floor);
        if (std::getenv("RODAVIA_FRAMES_SPLIT"))
            std::printf("  worst frame: step %.2f draw %.2f\n", m.worst - m.worstDraw, m.worstDraw);
        std::fflush(stdout);
    }

    // ---- the actions -----------------------------------------------------------------------

    bool firstSync(const Scale& scale, const ContentServer& server, const fs::path& device) {
        TestApp app;
        ::setenv("RODAVIA_SERVER", server.url().c_str(), 1);
        ::setenv("RODAVIA_SERVER_MEXICO", server.url().c_str(), 1);
        FrameTimer timer(app);
        app.start();
        auto& driver = *app.driver;
        if (!driver.untilOption("DropDown_paises", kCountry, kScreenSeconds) ||
            !driver.choose("DropDown_paises", kCountry) || !driver.type("InputField_email", kEmail) ||
            !driver.type("InputField_password", kPassword)) {
            fail(scale, "login-first-sync", "the login form could not be filled");
            return false;
        }
        timer.begin(wanted("login-first-sync"));
        const bool reached = driver.tap("btn_logear") && driver.untilScreen("Menu", kSyncSeconds);
        const int frames = timer.frames();
        Measure m = timer.end();
        if (!reached) {
            fail(scale, "login-first-sync", "the menu was not reached");
            return false;
        }
        m.toResult = frames;
        const int files = contentFiles(app.storage);
        if (files > 0)
            m.perWait = static_cast<double>(frames) / files, m.waitsOf = "content file", m.floor = 2;
        record(scale, "login-first-sync", m);
        fs::copy(app.storage, device, fs::copy_options::recursive);
        return true;
    }

    // A fresh app on a copy of the synced device, started up to the menu (timed or not).
    bool startDevice(TestApp& app, const fs::path& device, FrameTimer* timed = nullptr) {
        fs::copy(device, app.storage, fs::copy_options::recursive | fs::copy_options::create_hard_links);
        if (timed) timed->begin();
        app.start();
        return app.driver->untilScreen("Menu", kScreenSeconds);
    }

    // The content files a first sync stored: every file but the catalogue, the manifest copy and
    // the saved user files.
    static int contentFiles(const fs::path& storage) {
        int count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(storage)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().filename().string();
            const bool top = entry.path().parent_path() == storage;
            if (top && (name.ends_with(".gd") || name == "archivosJSON.json" ||
                        (name.starts_with("app") && name.ends_with(".json"))))
                continue;
            ++count;
        }
        return count;
    }

    void loggedInStart(const Scale& scale, const fs::path& device) {
        TestApp app;
        FrameTimer timer(app);
        const bool reached = startDevice(app, device, &timer);
        const int frames = timer.frames();
        Measure m = timer.end();
        if (!reached) return fail(scale, "logged-in-start", "the menu was not reached");
        m.toResult = frames;
        record(scale, "logged-in-start", m);
    }

    // The very first frame of a process started on the synced device, in a process of its own.
    void firstFrame(const Scale& scale, const fs::path& device) {
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        std::FILE* child = ::popen(("'" + self + "' --first-frame '" + device.string() + "'").c_str(), "r");
        Measure m;
        const bool read =
            child && std::fscanf(child, "%lf %lf %lf %lf", &m.worst, &m.median, &m.worstCpu, &m.peak) == 4;
        const bool finished = child && ::pclose(child) == 0;
        if (!read || !finished) return fail(scale, "first-frame", "the first frame was not measured");
        m.toResult = 1;
        record(scale, "first-frame", m);
    }

    void openScreen(const Scale& scale, const fs::path& device, const std::string& action,
                    const std::string& button, const std::string& screen) {
        TestApp app;
        FrameTimer timer(app);
        if (!startDevice(app, device)) return fail(scale, action, "the menu was not reached");
        app.frames(10);
        timer.begin();
        const bool opened = app.driver->tap(button) && app.driver->untilScreen(screen, kScreenSeconds);
        const int frames = timer.frames();
        app.frames(30); // the frames after the change, while the screen settles
        Measure m = timer.end();
        if (!opened) return fail(scale, action, "the screen " + screen + " did not open");
        m.toResult = frames;
        record(scale, action, m);
    }

    void compatibleSearch(const Scale& scale, const fs::path& device, const std::string& action,
                          bool byVehicle) {
        TestApp app;
        FrameTimer timer(app);
        auto& driver = *app.driver;
        if (!startDevice(app, device) || !driver.tap("btn_tireselector") ||
            !driver.untilScreen("TireSelector", kScreenSeconds))
            return fail(scale, action, "the tyre selector did not open");
        app.frames(30);
        bool chosen = false;
        if (byVehicle) {
            chosen = driver.tap("fil_vehiculo");
            app.frames(2);
            const auto brands = driver.options("DropDown_marca");
            chosen = chosen && brands.size() > 1 && driver.choose("DropDown_marca", brands.at(1)) &&
                     driver.choose("DropDown_modelo", "BRÍO") && driver.choose("DropDown_anio", "2018");
        } else {
            chosen = driver.tap("fil_medida");
            app.frames(2);
            chosen = chosen && driver.choose("DropDown_ancho_tire", "205") &&
                     driver.choose("DropDown_serie_tire", "55") && driver.choose("DropDown_rin_tire", "16");
        }
        if (!chosen) return fail(scale, action, "the search could not be set up");
        driver.tap("btn_buscar");
        app.frames(30);
        timer.begin();
        const bool tapped = driver.tap("btn_medidacompatible");
        const bool listed = tapped && driver.until(
                                          [] {
                                              auto* selector = FiltrosTireSelector::_instance.get();
                                              return selector && !selector->searching();
                                          },
                                          kScreenSeconds);
        const int frames = timer.frames();
        app.frames(30);
        Measure m = timer.end();
        if (!listed) return fail(scale, action, "no compatible-size tab");
        m.toResult = frames;
        record(scale, action, m);
    }

    // How many frames a second the window would draw on the menu left alone: it draws only the
    // frames whose check finds something changed on screen, over ten seconds after it settled.
    void idleMenuRedraws(const Scale& scale, const fs::path& device) {
        TestApp app;
        if (!startDevice(app, device)) return fail(scale, "idle-menu-redraws", "the menu was not reached");
        app.frames(120);
        RedrawCheck redraw;
        redraw.needed(*app.engine);
        constexpr int kSeconds = 10;
        int draws = 0;
        for (int frame = 0; frame < kSeconds * 60; ++frame) {
            app.frames(1);
            draws += redraw.needed(*app.engine) ? 1 : 0;
        }
        std::printf("idle-menu-redraws %s %.1f\n", scale.name.c_str(), static_cast<double>(draws) / kSeconds);
        std::fflush(stdout);
    }

    // The warranty search by article code, for the last record of the catalogue that has a depth,
    // then the calculation with a current depth: from the press of "Buscar" to the result popup.
    void warrantySearch(const Scale& scale, const fs::path& device) {
        const std::string action = "warranty-search";
        TestApp app;
        FrameTimer timer(app);
        auto& driver = *app.driver;
        const std::string code = lastCode(device);
        if (code.empty()) return fail(scale, action, "no article code in the catalogue");
        if (!startDevice(app, device) || !driver.tap("btn_toolbox") ||
            !driver.untilScreen("ToolBox", kScreenSeconds) || !driver.type("InputField_article_name", code))
            return fail(scale, action, "the warranty could not be set up");
        app.frames(10);
        timer.begin();
        const bool found = driver.tap("btn_buscar_articulo") &&
                           driver.until(
                               [&] {
                                   const std::string shown = driver.text("txt_profundidad_original");
                                   return shown.find_first_of("0123456789") != std::string::npos;
                               },
                               kScreenSeconds);
        const int frames = timer.frames();
        const bool computed =
            found && driver.type("InputField_profundidad_actual", "5") &&
            driver.tap("btn_calcular_garantia") &&
            driver.until([&] { return app.engine->find("MensajeGarantia") != nullptr; }, kScreenSeconds);
        app.frames(10);
        Measure m = timer.end();
        if (!computed) return fail(scale, action, "no warranty result for " + code);
        m.toResult = frames;
        record(scale, action, m);
    }

    static std::string lastCode(const fs::path& device) {
        const auto text = Files::readText((device / "appdatabook.json").string());
        if (!text) return "";
        const auto parse = JsonDocument::parse(*text);
        std::string code;
        for (const JsonValue product : parse.root())
            for (const JsonValue size : product)
                if (Numbers::parseFloat(std::string(size["depth_mm"].text())) &&
                    !size["code"].text().empty() && size["code"].text()[0] != '0')
                    code = size["code"].text();
        return code;
    }

    // The walk runs in a process of its own, from the login on, so that the peak memory is the
    // app's alone; it measures memory only (its frames are not timed).
    void walk(const Scale& scale, const ContentServer& server) {
        ::setenv("RODAVIA_SERVER", server.url().c_str(), 1); // each app before pointed it elsewhere
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        std::FILE* child = ::popen(("'" + self + "' --walk").c_str(), "r");
        double peak = 0;
        const bool read = child && std::fscanf(child, "%lf", &peak) == 1;
        const bool finished = child && ::pclose(child) == 0;
        if (!read || !finished) return fail(scale, "walk", "the walk through every screen did not finish");
        Measure m;
        m.peak = peak;
        record(scale, "walk", m);
    }

    // A cart of `rows` distinct sizes of the catalogue, keyed as the quotation saves them.
    static TextList cartOf(const fs::path& device, int rows) {
        TextList cart;
        const auto text = Files::readText((device / "appdatabook.json").string());
        if (!text) return cart;
        const auto parse = JsonDocument::parse(*text);
        for (const JsonValue product : parse.root())
            for (const JsonValue size : product) {
                if (static_cast<int>(cart.size()) == rows) return cart;
                std::string key;
                for (const char* field :
                     {"product_id", "width", "series", "ring", "ic_iv", "characteristic", "mesure"})
                    key += std::string(size[field].text()) + "_";
                key += size["price"].text();
                if (std::find(cart.begin(), cart.end(), key) == cart.end()) cart.push_back(key);
            }
        return cart;
    }

    void quotationDocument(const Scale& scale, const fs::path& device, int rows) {
        const std::string action = "quotation-document-" + std::to_string(rows);
        TestApp app;
        FrameTimer timer(app);
        fs::copy(device, app.storage, fs::copy_options::recursive | fs::copy_options::create_hard_links);
        const TextList cart = cartOf(device, rows);
        fs::remove(app.storage + "/listaCompras.gd");
        if (static_cast<int>(cart.size()) < rows || !Serializer::write(app.file("/listaCompras.gd"), cart))
            return fail(scale, action, "no cart of " + std::to_string(rows) + " rows");
        app.start();
        auto& driver = *app.driver;
        if (!driver.untilScreen("Menu", kScreenSeconds) || !driver.tap("btn_cotizador") ||
            !driver.untilScreen("Cotizador", kScreenSeconds))
            return fail(scale, action, "the quotation screen did not open");
        app.frames(30);
        const long picturesBefore = PdfWriter::picturesAsked();
        timer.begin();
        const bool built = driver.tap("btn_pdf") && driver.until(
                                                        [] {
                                                            auto* document =
                                                                QuotationDocument::_instance.get();
                                                            return document && !document->building();
                                                        },
                                                        kScreenSeconds);
        const int frames = timer.frames();
        const long pictures = PdfWriter::picturesAsked() - picturesBefore;
        app.frames(5);
        Measure m = timer.end();
        if (!built) return fail(scale, action, "the document was not finished");
        m.toResult = frames;
        if (pictures > 0)
            m.perWait = static_cast<double>(frames) / static_cast<double>(pictures), m.waitsOf = "picture",
            m.floor = 1;
        record(scale, action, m);
    }
};

// ---- the ratios ----------------------------------------------------------------------------

double worstRatio(const Bench& bench, const std::string& scale) {
    double ratio = 0;
    for (const auto& [action, byScale] : bench.results) {
        if (action == "walk") continue; // memory only
        const auto base = byScale.find("sample"), other = byScale.find(scale);
        if (base == byScale.end() || other == byScale.end()) continue;
        ratio = std::max(ratio, std::max(other->second.worst, 2.0) / std::max(base->second.worst, 2.0));
    }
    return ratio;
}

} // namespace

// ---- the command line ----------------------------------------------------------------------

int main(int argc, char** argv) {
    ::setenv("RODAVIA_LOG_QUIET", "1", 1);
    if (argc == 2 && std::string(argv[1]) == "--walk") return walkThroughEveryScreen();
    if (argc == 3 && std::string(argv[1]) == "--first-frame") return firstFrameOf(argv[2]);
    std::vector<Scale> scales = {{"sample", RODAVIA_SERVER_ROOT},
                                 {"10x", RODAVIA_SERVER_ROOT_10X},
                                 {"100x", RODAVIA_SERVER_ROOT_100X}};
    // Arguments naming a scale run only those scales; any other argument runs only the actions
    // whose names contain it (the first sync always runs: the others start from its device).
    Bench bench;
    TextList named;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool isScale =
            std::any_of(scales.begin(), scales.end(), [&](const Scale& s) { return s.name == argument; });
        (isScale ? named : bench.only).push_back(argument);
    }
    if (!named.empty())
        std::erase_if(scales, [&](const Scale& s) {
            return std::find(named.begin(), named.end(), s.name) == named.end();
        });
    for (const Scale& scale : scales)
        bench.run(scale);
    for (const Scale& scale : scales)
        if (scale.name != "sample" && bench.ran("sample") && bench.ran(scale.name))
            std::printf("worst-ratio-%s %.2f\n", scale.name.c_str(), worstRatio(bench, scale.name));
    return bench.ok ? 0 : 1;
}
