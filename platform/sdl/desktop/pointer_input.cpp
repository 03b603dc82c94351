/*
 * Turns SDL's mouse and finger events into one stream of touches in design units. The mouse and a
 * finger share that stream: while one holds it, the other's presses are dropped. Places become
 * shares of the window first and drawable pixels next, so the two may differ in size.
 */
#include "platform/sdl/desktop/pointer_input.h"

#include <algorithm>

namespace sdl {
namespace {

// The design point under a place on the window, given as shares of its width and height.
engine::Vec2 atShare(float x, float y, const engine::ScreenFit& fit) {
    return fit.designPointAt({x * fit.output().width, y * fit.output().height});
}

engine::Vec2 fromWindow(int x, int y, const engine::ScreenFit& fit, SDL_Point window) {
    // At least 1, so a window of no size does not divide by zero.
    return atShare(static_cast<float>(x) / std::max(window.x, 1), static_cast<float>(y) / std::max(window.y, 1), fit);
}

}  // namespace

const char* touchPhaseWord(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Down: return "down";
    case TouchPhase::Move: return "move";
    case TouchPhase::Up: return "up";
    }
    return "";
}

std::optional<Touch> PointerInput::touch(const SDL_Event& e, const engine::ScreenFit& fit, SDL_Point window) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) return {};
        // Drops a second press and a release whose press was not taken, for example one made while
        // a finger was down.
        if ((e.type == SDL_MOUSEBUTTONDOWN) == mouseHeld_) return {};
        mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
        return Touch{mouseHeld_ ? TouchPhase::Down : TouchPhase::Up, fromWindow(e.button.x, e.button.y, fit, window)};
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return {};
        return Touch{TouchPhase::Move, fromWindow(e.motion.x, e.motion.y, fit, window)};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = e.tfinger;
        const engine::Vec2 at = atShare(f.x, f.y, fit);
        if (e.type == SDL_FINGERDOWN && !finger_ && !mouseHeld_) {
            finger_ = f.fingerId;
            return Touch{TouchPhase::Down, at};
        }
        // Other fingers stay ignored until they lift and come down again, even after the followed
        // one has gone.
        if (!finger_ || *finger_ != f.fingerId) return {};
        if (e.type == SDL_FINGERUP) finger_.reset();
        return Touch{e.type == SDL_FINGERUP ? TouchPhase::Up : TouchPhase::Move, at};
    }
    default: return {};
    }
}

}  // namespace sdl
