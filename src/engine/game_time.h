// Game time, frame time and wall time, in seconds unless named otherwise.
#pragma once

#include <cstdint>
#include <ctime>

namespace skiff::Time {

inline constexpr float kPhysicsStep = 0.02f;
// After a stall, scaled time moves on by no more than this.
inline constexpr float kLongestFrame = 1.0f / 3;

// These hold still during a frame. Main thread only.
int64_t Frame();  // 1 during the first frame
float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();

float Scale();
void SetScale(float scale);  // held within 0..100

// These read the clock. Any thread.
double SinceStartup();
double Unix();
std::tm Local();
// The local date and time in 100-nanosecond ticks since the start of year 1.
int64_t LocalTicks();

}  // namespace skiff::Time
