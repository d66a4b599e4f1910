/*
 * Shows the engine's canvas in a desktop window through SDL and feeds mouse, touch and keyboard
 * input back to it. Opening creates the SDL window and renderer into one shared state object, or
 * returns null with a reason. The run loop then repeats a fixed order: measure the window, pass
 * waiting events to the pointer router in canvas units, step the engine by the elapsed time, draw
 * if something changed, present, and sleep out the rest of the frame. Measuring comes first
 * because the event positions are converted with that frame's window size.
 */
#include "platform/drivers/Window.h"

#include "platform/device/DeviceScreen.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/drivers/PointerRouter.h"
#include "platform/engine/Engine.h"
#include "platform/pictures/PictureCache.h"
#include "platform/renderer/RedrawCheck.h"
#include "platform/renderer/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

// Owns the SDL objects for the life of the window. It is created only after SDL_Init has
// succeeded, so the SDL_Quit in its destructor has a start to match, also when opening fails
// halfway.
struct Window::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    SDL_Rect viewport{}; // where the canvas shows inside the window, in window pixels

    // Hands a drawn frame to the window's texture, made again when the frame's size changed.
    void upload(const Texture& frame) {
        if (!texture || textureWidth != frame.width || textureHeight != frame.height) {
            if (texture) SDL_DestroyTexture(texture);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                        frame.width, frame.height);
            textureWidth = frame.width;
            textureHeight = frame.height;
        }
        // The last argument is the length of a row in bytes: four per RGBA pixel, with no padding
        // between rows.
        SDL_UpdateTexture(texture, nullptr, frame.rgba.data(), frame.width * 4);
    }

    // The order matters: a texture belongs to its renderer and the renderer to its window, so each
    // goes before its owner, and SDL itself shuts down last. The null checks cover a window that
    // failed to open or never drew a frame.
    ~State() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;

// The largest canvas-shaped rectangle that fits the window, centred.
SDL_Rect letterbox(int width, int height) {
    // The smaller ratio wins so that both sides fit. A 1280 x 1136 window gives min(2, 1) = 1,
    // hence a 640 x 1136 rectangle at x = 320, with a bar 320 wide on either side.
    const float scale =
        std::min(static_cast<float>(width) / kCanvasWidth, static_cast<float>(height) / kCanvasHeight);
    // At least one pixel, since toCanvas divides by these sizes and a tiny window could round them
    // to zero.
    const int w = std::max(1, static_cast<int>(std::lround(kCanvasWidth * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(kCanvasHeight * scale)));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

// A window position (pixels) as canvas units, y up.
Vec2 toCanvas(const SDL_Rect& view, float x, float y) {
    // Positions over the bars are not clamped and fall outside the canvas. With the view at x =
    // 320 and 640 x 1136 in size, window point (480, 284) becomes (160, 852), while x = 0 becomes
    // -320.
    const float u = (x - static_cast<float>(view.x)) / static_cast<float>(view.w) * kCanvasWidth;
    const float v = (y - static_cast<float>(view.y)) / static_cast<float>(view.h) * kCanvasHeight;
    return {u, kCanvasHeight - v};
}

// Names a key for the router in lower case, so Return arrives as "return". Escape and the Android
// back key share one name, and a key SDL has no name for gives an empty string.
std::string keyName(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_ESCAPE || key.scancode == SDL_SCANCODE_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(key.sym);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool hasDisplay() {
    return !Settings::get("DISPLAY").empty() || !Settings::get("WAYLAND_DISPLAY").empty() ||
           !Settings::get("SDL_VIDEODRIVER").empty();
}

// The mouse is pointer 0; fingers are numbered from 1.
constexpr int kMousePointer = 0;

// The left button acts as a finger; the right one is the secondary button. The router counts
// double clicks itself, so the window and the driver count them the same way.
std::optional<PointerButton> mouseButton(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return PointerButton::Primary;
    if (button == SDL_BUTTON_RIGHT) return PointerButton::Secondary;
    return std::nullopt;
}

// Mouse events that SDL makes up from fingers come as finger events already.
bool fromTouch(Uint32 which) {
    return which == SDL_TOUCH_MOUSEID;
}
} // namespace

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here, where State is a complete type, because the unique_ptr needs that to delete it.
Window::~Window() = default;

std::unique_ptr<Window> Window::open(std::string& whyNot, int width, int height) {
    if (!hasDisplay()) {
        whyNot = "no display (DISPLAY and WAYLAND_DISPLAY are unset); run with --headless instead";
        return nullptr;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        whyNot = std::string("cannot open the display: ") + SDL_GetError();
        return nullptr;
    }
    PictureCache::setSettled(false); // a frame takes the pictures finished, never waits for one
    auto state = std::make_unique<State>();
    state->window = SDL_CreateWindow("rodavia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE);
    if (state->window) state->renderer = SDL_CreateRenderer(state->window, -1, 0);
    // The first call takes whichever renderer SDL picks; if that fails, drawing in software still
    // gets a window on machines without usable acceleration.
    if (state->window && !state->renderer)
        state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
    // Covers both failures, as without a window no renderer was attempted. The error text is
    // copied before state is destroyed on return.
    if (!state->renderer) {
        whyNot = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // A quarter of the canvas on each side: 640 / 4 = 160 and 1136 / 4 = 284.
    SDL_SetWindowMinimumSize(state->window, 160, 284);
    // SDL sends SDL_TEXTINPUT events only while text input is on.
    SDL_StartTextInput();
    return std::unique_ptr<Window>(new Window(std::move(state)));
}

int Window::run(Engine& engine) {
    State& s = *state_;
    PointerRouter router(engine);
    Renderer renderer(1, 1);
    RedrawCheck redraw;
    bool present = true; // the window's contents must be shown again
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool open = true;
    while (open && !engine.quitRequested()) {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(s.renderer, &outW, &outH);
        int winW = 0, winH = 0;
        SDL_GetWindowSize(s.window, &winW, &winH);
        s.viewport = letterbox(outW, outH);
        DeviceScreen::setSize({outW, outH}); // the screen size the app reads is the window's
        // Drawing uses the renderer's output size, but mouse events use window coordinates, and
        // the two can differ on scaled displays. Hence a second rectangle for input.
        const SDL_Rect inWindow = letterbox(winW, winH);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT:
                // The current pass still finishes, with its engine step and drawing, before the
                // loop ends.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                // Shown again, uncovered or resized: what the window showed may be gone.
                present = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const auto button = mouseButton(event.button.button);
                if (!button || fromTouch(event.button.which)) break;
                const Vec2 at = toCanvas(inWindow, static_cast<float>(event.button.x),
                                         static_cast<float>(event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    router.pointerDown(at, kMousePointer, *button);
                else
                    router.pointerUp(at, kMousePointer, *button);
                break;
            }
            case SDL_MOUSEMOTION:
                if (!fromTouch(event.motion.which))
                    router.pointerMove(toCanvas(inWindow, static_cast<float>(event.motion.x),
                                                static_cast<float>(event.motion.y)),
                                       kMousePointer);
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                const float notches =
                    event.wheel.preciseY != 0 ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
                router.wheel(toCanvas(inWindow, static_cast<float>(x), static_cast<float>(y)),
                             event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window from 0 to 1, so they are
                // scaled to window coordinates first.
                const Vec2 at = toCanvas(inWindow, event.tfinger.x * static_cast<float>(winW),
                                         event.tfinger.y * static_cast<float>(winH));
                // The mask keeps the number between 1 and 65536, so a finger never takes the
                // mouse's number 0.
                const int finger = 1 + static_cast<int>(event.tfinger.fingerId & 0xffff);
                if (event.type == SDL_FINGERDOWN)
                    router.pointerDown(at, finger);
                else if (event.type == SDL_FINGERUP)
                    router.pointerUp(at, finger);
                else
                    router.pointerMove(at, finger);
                break;
            }
            case SDL_TEXTINPUT:
                router.typeText(event.text.text);
                break;
            case SDL_KEYDOWN:
                // A printable key usually arrives twice, here by name and as SDL_TEXTINPUT with
                // the characters it produced.
                router.key(keyName(event.key.keysym));
                break;
            default:
                break;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall, such as the window being dragged for two seconds, advances the engine by at
        // most a quarter of a second.
        const double delta = std::clamp(static_cast<double>(now - last) / frequency, 0.0, 0.25);
        last = now;
        engine.step(delta);

        // Drawing, uploading and presenting cost most of a frame; they are skipped while nothing
        // on screen changed and the window kept what it shows.
        if (s.viewport.w != renderer.pixelWidth() || s.viewport.h != renderer.pixelHeight()) redraw.forget();
        if (redraw.needed(engine)) {
            renderer.resize(s.viewport.w, s.viewport.h);
            renderer.draw(engine);
            s.upload(renderer.frame());
            present = true;
        } else {
            renderer.keepShownPictures();
        }
        if (present) {
            // Clearing to black paints the bars around the canvas, which the copy below doesn't
            // cover.
            SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
            SDL_RenderClear(s.renderer);
            SDL_RenderCopy(s.renderer, s.texture, nullptr, &s.viewport);
            SDL_RenderPresent(s.renderer);
            present = false;
        }

        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        // The conversion drops the fraction: after 5 ms of work, 11.67 ms remain and the delay is
        // 11. Any inaccuracy in the sleep shows up in the next delta, so engine time keeps
        // following the clock.
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }
    return 0;
}
