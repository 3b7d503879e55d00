/*
 * Gives scripts the frame clock, facts about the device and screen, and stored preferences. Each
 * group is a constant built during static initialisation, and the functions handed to it run
 * later, when a script reads a property or makes a call. Most entries are read-only; the time
 * scale and the preferences can be written.
 */
#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/host/preferences.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// `scale` is the one entry given a setter, so the other times can only be read. A `Doc` call
// belongs to the entry just before it, so a new property must not be slipped in between
// `sinceStartup` and its text.
const auto kTime = DescribeStatics("Time", "Frame time and game time, in seconds.")
                       .StaticProperty("frame", &Time::Frame)
                       .StaticProperty("delta", &Time::Delta)
                       .StaticProperty("unscaledDelta", &Time::UnscaledDelta)
                       .StaticProperty("now", &Time::Now)
                       .StaticProperty("unscaledNow", &Time::UnscaledNow)
                       .StaticProperty("sinceStartup", &Time::SinceStartup)
                       .Doc("Real time, which also moves during a frame.")
                       .StaticProperty("scale", &Time::Scale, &Time::SetScale);

const auto kPlatform = DescribeEnum<RuntimePlatform>("RuntimePlatform", "What the game runs on.",
                                                     {{"Linux", RuntimePlatform::Linux},
                                                      {"Windows", RuntimePlatform::Windows},
                                                      {"Android", RuntimePlatform::Android},
                                                      {"IOS", RuntimePlatform::IOS}});

// The lambdas put off `Host::Current()` until a script reads the property. Calling it directly
// here would run it during static initialisation and freeze the answer for the whole run.
const auto kApplication =
    DescribeStatics("Application", "The running application and its device.")
        .StaticProperty("platform", [] { return Host::Current().platform; })
        .StaticProperty("isMobile", [] { return Host::Current().IsMobile(); })
        .StaticProperty("deviceModel", [] { return Host::Current().device_model; });

const auto kOrientation =
    DescribeEnum<ScreenOrientation>("ScreenOrientation", "Which way up the device is held.",
                                    {{"Portrait", ScreenOrientation::Portrait},
                                     {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
                                     {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
                                     {"LandscapeRight", ScreenOrientation::LandscapeRight}});

// As with the application, the host is asked anew on each read, so a script that keeps a width or
// safe area in a local holds the value of that moment.
const auto kScreen =
    DescribeStatics("Screen", "The screen, in pixels from its bottom-left corner.")
        .StaticProperty("width", [] { return Host::Current().screen.width; })
        .StaticProperty("height", [] { return Host::Current().screen.height; })
        .StaticProperty("orientation", [] { return Host::Current().screen.orientation; })
        .StaticProperty("safeArea", [] { return Host::Current().screen.SafeArea(); });

// The getters need lambdas because their fallback is optional in scripts but not in the C++ calls.
// The setters take only required arguments and are bound as they are.
const auto kPreferences =
    DescribeStatics("Preferences", "A few values that are kept between launches.")
        .Static("GetInt(key, fallback)",
                [](const std::string& key, std::optional<int> fallback) {
                  // `GetInt("lives", 3)` passes 3 on as the fallback, while `GetInt("lives")`
                  // passes 0.
                  return Preferences::GetInt(key, fallback.value_or(0));
                })
        .Static("GetFloat(key, fallback)",
                [](const std::string& key, std::optional<float> fallback) {
                  // A fallback left out becomes 0 here as well.
                  return Preferences::GetFloat(key, fallback.value_or(0));
                })
        .Static("GetString(key, fallback)",
                [](const std::string& key, std::optional<std::string> fallback) {
                  return Preferences::GetString(key, fallback.value_or(""));
                })
        .Static("SetInt(key, value)", &Preferences::SetInt)
        .Static("SetFloat(key, value)", &Preferences::SetFloat)
        .Static("SetString(key, value)", &Preferences::SetString)
        .Static("HasKey(key)", &Preferences::HasKey)
        .Static("DeleteKey(key)", &Preferences::DeleteKey);

}  // namespace
}  // namespace skiff
