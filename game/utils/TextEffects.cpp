/*
 * Animates text fields frame by frame, either revealing a text character by character or counting
 * a number to a target. Both starters register an Effect in effects_, keyed by its field, so a
 * field has at most one and a newer one replaces the older. The frame handler is connected when an
 * effect starts, advances the registered effects, drops finished ones and is released once none
 * remain.
 */
#include "game/utils/TextEffects.hpp"

#include "engine/core/Clock.hpp"
#include "engine/display/TextField.hpp"

#include <cmath>
#include <vector>

namespace game {
namespace {

// Length in characters of UTF-8 text, and the byte length of its first n characters.
std::size_t characterCount(const std::string& text) {
    // Counts the bytes that are not continuation bytes (10xxxxxx): "né" has 3 bytes and counts 2.
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::size_t prefixBytes(const std::string& text, std::size_t characters) {
    std::size_t i = 0, seen = 0;
    while (i < text.size()) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Stops at the lead byte after the last wanted character, so none is cut: 2 characters
            // of "né!" take 3 bytes.
            if (seen == characters) break;
            ++seen;
        }
        ++i;
    }
    return i;
}

} // namespace

struct TextEffects::Effect {
    enum class Kind { Typewriter, Counter } kind;
    // Keeps the field alive, and with it the address that serves as the key in effects_.
    std::shared_ptr<engine::TextField> field;
    std::string text; // typewriter: the whole text
    double value = 0; // counter: moved by the tween
    std::int64_t target = 0;
    std::string prefix;
    std::string suffix;
    // Set when the tween completes, so the count ends on the target even if `value` does not equal
    // it exactly.
    bool tweenDone = false;
};

void TextEffects::showIncrementally(std::shared_ptr<engine::TextField> tf, const std::string& text) {
    if (!tf) return;
    auto effect = std::make_shared<Effect>();
    effect->kind = Effect::Kind::Typewriter;
    effect->field = tf;
    effect->text = text;
    tf->setText("");
    start(effect);
}

void TextEffects::animateNumericValue(std::shared_ptr<engine::TextField> tf, std::int64_t to, double duration,
                                      std::int64_t from, const std::string& prefix,
                                      const std::string& suffix) {
    if (!tf) return;
    auto effect = std::make_shared<Effect>();
    effect->kind = Effect::Kind::Counter;
    effect->field = tf;
    effect->value = static_cast<double>(from);
    effect->target = to;
    effect->prefix = prefix;
    effect->suffix = suffix;
    start(effect);
    // The tween belongs to the effect: a replaced effect takes its tween with it.
    Effect* raw = effect.get();
    // The callback captures the raw pointer, since a shared one would let the tween keep a
    // replaced effect alive.
    engine::Clock::main()
        .juggler()
        .tween(effect, duration < 0 ? 0 : duration)
        .to(engine::Accessor::field("value", raw->value), static_cast<double>(to))
        .onComplete([raw] { raw->tweenDone = true; })
        .start();
}

void TextEffects::stop(const engine::TextField& tf) {
    // The counter's tween belongs to the effect and goes with it.
    effects_.erase(&tf);
    if (effects_.empty()) frameHandler_.reset();
}

void TextEffects::start(std::shared_ptr<Effect> effect) {
    if (!frameHandler_.connected())
        frameHandler_ = engine::Clock::main().onFrame([this](double) { onFrame(); });
    // std::move only casts here; the pointer is moved inside the assignment, after its field has
    // been read for the key.
    effects_[effect->field.get()] = std::move(effect);
}

void TextEffects::onFrame() {
    // Effects may be started from inside a field's update: work on a snapshot.
    std::vector<std::shared_ptr<Effect>> running;
    running.reserve(effects_.size());
    for (const auto& [field, effect] : effects_) running.push_back(effect);

    for (const auto& effect : running) {
        bool finished = false;
        engine::TextField& tf = *effect->field;
        if (effect->kind == Effect::Kind::Typewriter) {
            // Progress is read back from the field itself: with 3 characters showing, this frame
            // shows 4.
            std::size_t shown = characterCount(tf.text());
            if (shown < characterCount(effect->text))
                tf.setText(effect->text.substr(0, prefixBytes(effect->text, shown + 1)));
            else
                finished = true;
        } else {
            bool reached = effect->tweenDone || effect->value == static_cast<double>(effect->target);
            // The text is refreshed on every third frame, counted across all effects, but the
            // target is written as soon as it is reached.
            if (frameCounter_ % 3 == 0 || reached) {
                double shown = reached ? static_cast<double>(effect->target) : std::round(effect->value);
                tf.setText(effect->prefix + std::to_string(static_cast<std::int64_t>(shown)) +
                           effect->suffix);
            }
            finished = reached;
        }
        if (finished) {
            auto it = effects_.find(effect->field.get());
            // setText may have led to another effect on this field; the entry is removed only if
            // it is still this one.
            if (it != effects_.end() && it->second == effect) effects_.erase(it);
        }
    }
    ++frameCounter_;
    if (effects_.empty()) frameHandler_.reset();
}

} // namespace game
