// Hands SDL's events to `Input` and the engine.
#pragma once

union SDL_Event;

namespace skiff {

void ForwardEvent(const SDL_Event& event);

}  // namespace skiff
