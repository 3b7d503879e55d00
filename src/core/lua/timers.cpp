#include "core/timers/cs_timer.h"
#include "core/timers/js_timer.h"
#include "engine/game_time.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerSecond = 10'000'000;

const auto kTimer =
    DescribeStatics("Timer", "The local date and time, counted from the start of year 1.")
        .Static("GetTicks()", &Time::LocalTicks)
        .Doc("In ticks of 100 nanoseconds, of which a number loses the lowest digits.")
        .Static("GetTickMS()", [] { return Time::LocalTicks() / kTicksPerMillisecond; })
        .Doc("In whole milliseconds.")
        .Static("GetTickS()", [] { return Time::LocalTicks() / kTicksPerSecond; })
        .Doc("In whole seconds.");

const auto kJSTimer = Describe<JSTimer, Component>("JSTimer", "Runs the framework's own timers.");

const auto kCSTimer = Describe<CSTimer, Component>("CSTimer", "A second service like `JSTimer`.");

}  // namespace
}  // namespace skiff
