/*
 * Walks both object trees and feeds what would be drawn into one running hash, then compares it
 * with the hash of the last check that asked for a draw. The walk goes depth first: an object adds
 * its placement, then its drawn components, then its shown children and a closing mark. Values go
 * in by a fixed order, so a field that drawing starts to read has to be added here too, or a
 * change of it alone would leave the old frame standing.
 */
#include "platform/renderer/RedrawCheck.h"

#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/engine/Engine.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string_view>

// A 64-bit running hash of the values fed in, in order.
struct RedrawCheck::Hash {
    std::uint64_t value = 0xcbf29ce484222325ull;

    // The old value is mixed into each step, so the order of the values counts: the same two
    // numbers swapped give another result.
    void add(std::uint64_t v) {
        value ^= v + 0x9e3779b97f4a7c15ull + (value << 6) + (value >> 2);
        value *= 0x100000001b3ull;
    }
    // Hashes the bits, not the number: 0 and -0 differ, which costs at most a needless draw, and a
    // NaN with unchanged bits stays equal to itself, so it does not force a draw each time.
    void add(float v) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    void add(bool v) { add(static_cast<std::uint64_t>(v ? 1 : 2)); }
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void add(std::string_view text) {
        add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(text)));
        add(static_cast<std::uint64_t>(text.size()));
    }
    void add(Vec2 v) { add(v.x), add(v.y); }
    void add(Vec3 v) { add(v.x), add(v.y), add(v.z); }
    void add(Color c) { add(static_cast<std::uint64_t>(c.r | c.g << 8 | c.b << 16 | c.a << 24)); }
    // A picture by its texture and pixel buffer, and a few of its pixels, so that a new picture
    // made where a freed one was still tells itself apart.
    void add(const Sprite& sprite) {
        // The address goes in before the null test, so losing a sprite or gaining one changes the
        // hash.
        add(static_cast<const void*>(sprite.get()));
        if (!sprite) return;
        const Pixels& rgba = sprite->rgba;
        add(static_cast<const void*>(rgba.data()));
        add(static_cast<std::uint64_t>(rgba.size()));
        add(sprite->width), add(sprite->height);
        constexpr std::size_t kSamples = 8;
        const std::size_t pixels = rgba.size() / 4;
        for (std::size_t k = 0; k < kSamples && pixels > 0; ++k) {
            // Spreads the samples from the first pixel to the last: with 100 pixels, k = 1 gives
            // 99 / 7 = 14, byte 56, and k = 7 gives pixel 99, byte 396. A picture of one pixel is
            // read eight times at byte 0.
            const std::size_t at = (pixels - 1) * k / (kSamples - 1) * 4;
            add(static_cast<std::uint64_t>(rgba[at] | rgba[at + 1] << 8 | rgba[at + 2] << 16 |
                                           static_cast<std::uint32_t>(rgba[at + 3]) << 24));
        }
    }
};

bool RedrawCheck::needed(Engine& engine) {
    const std::uint64_t now = fingerprint(engine);
    // Without known_, a first fingerprint that happened to equal the initial last_ would be taken
    // for an unchanged frame.
    if (known_ && now == last_) return false;
    known_ = true;
    last_ = now;
    return true;
}

std::uint64_t RedrawCheck::fingerprint(Engine& engine) {
    Hash hash;
    for (SceneObject* tree : {&engine.root(), &engine.keptRoot()}) {
        const bool shown = tree->alive() && tree->activeSelf();
        // The flag is hashed for a hidden tree too, so that the two trees keep their places in the
        // sequence.
        hash.add(shown);
        if (shown) addObject(hash, *tree, engine);
    }
    return hash.value;
}

// The shown children in order, the list closed by a mark, so that a change of which objects show,
// of their order or of their nesting changes the fingerprint as surely as a change of what one of
// them shows.
void RedrawCheck::addChildren(Hash& hash, const SceneObject& parent, Engine& engine) {
    for (const auto& child : parent.children())
        if (child->alive() && child->activeSelf()) addObject(hash, *child, engine);
    hash.add(static_cast<std::uint64_t>(0x2f));
}

void RedrawCheck::addObject(Hash& hash, const SceneObject& o, Engine& engine) {
    hash.add(o.position), hash.add(o.size), hash.add(o.rotation), hash.add(o.anchor), hash.add(o.pivot);
    hash.add(o.scale);
    for (const auto& held : o.components()) {
        const Component& c = *held;
        const unsigned kinds = kinds_.of(c);
        // A component that is not drawn adds nothing, so changes in a screen's own script cause no
        // draw by themselves.
        if (kinds == 0) continue;
        // The kinds go in first and tell apart components whose following values might be alike.
        hash.add(static_cast<std::uint64_t>(kinds)), hash.add(c.enabled);
        if (kinds & DrawnKinds::kImage) {
            const auto& image = dynamic_cast<const Image&>(c);
            hash.add(image.sprite), hash.add(image.color), hash.add(static_cast<int>(image.shape));
            hash.add(image.preserveAspect);
        }
        if (kinds & DrawnKinds::kLabel) {
            const auto& label = dynamic_cast<const Label&>(c);
            hash.add(std::string_view(label.text)), hash.add(label.fontSize), hash.add(label.bold);
            hash.add(label.color), hash.add(static_cast<int>(label.align));
            hash.add(static_cast<int>(label.valign)), hash.add(label.wrap), hash.add(label.richText);
        }
        if (kinds & DrawnKinds::kButton) hash.add(dynamic_cast<const Button&>(c).interactable);
        if (kinds & DrawnKinds::kSlider) {
            const auto& slider = dynamic_cast<const Slider&>(c);
            hash.add(slider.value()), hash.add(slider.minValue), hash.add(slider.maxValue);
        }
        if (kinds & DrawnKinds::kToggle) {
            const auto& toggle = dynamic_cast<const Toggle&>(c);
            hash.add(toggle.isOn()), hash.add(toggle.interactable);
        }
        if (kinds & DrawnKinds::kField) {
            const auto& field = dynamic_cast<const InputField&>(c);
            hash.add(std::string_view(field.text())), hash.add(std::string_view(field.placeholder));
            hash.add(static_cast<int>(field.contentType)), hash.add(field.interactable);
            const bool focused = engine.focused() == &o;
            hash.add(focused);
            // Only the half of the second is hashed, not the time, so a focused field asks for two
            // draws a second instead of one at each check.
            if (focused) hash.add(std::fmod(engine.time(), 1.0) < 0.5); // the caret blinks
        }
        if (kinds & DrawnKinds::kDropdown) {
            const auto& dropdown = dynamic_cast<const Dropdown&>(c);
            hash.add(dropdown.expanded), hash.add(dropdown.value()), hash.add(dropdown.interactable);
            hash.add(std::string_view(dropdown.placeholder));
            hash.add(static_cast<std::uint64_t>(dropdown.options().size()));
            for (const std::string& option : dropdown.options())
                hash.add(std::string_view(option));
            // The offset moves nothing on screen while the list is closed, so it is left out then.
            if (dropdown.expanded) hash.add(dropdown.listOffset());
        }
    }
    addChildren(hash, o, engine);
}
