/*
 * Describes the hosting components to the reflection system, under the names that scripts and
 * templates know them by. The constants are here for what their initialisers do, not to be read.
 * The entry for purchases goes through `LuaMain`, which supplies the settings, so a script passes
 * no arguments.
 */
#include "engine/reflect/describe.h"
#include "startup/boot/game_loading.h"
#include "startup/host/game_event_handler.h"
#include "startup/host/lua_component.h"
#include "startup/host/lua_main.h"
#include "startup/host/test_lua_main.h"

namespace skiff {
namespace {

const auto kGameLoading =
    Describe<GameLoading, Component>("GameLoading", "Starts the client; the first scene has it.");

const auto kLuaMain = Describe<LuaMain, Component>("LuaMain", "Hosts the game's scripts.");

const auto kTestLuaMain =
    Describe<TestLuaMain, Component>("TestLuaMain", "Hosts \"testmain\" in a development scene.");

// Templates and scripts know the field by this exact text, so it must keep matching the spelling
// they use.
const auto kLuaComponent =
    Describe<LuaComponent, Component>("LuaComponent", "Names the script that goes with an object.")
        .Stored("luaScrpitName", &LuaComponent::luaScrpitName);

// The component keeps one function for each event, so setting one again replaces the earlier.
// `OnQuit` does nothing but call the quit callback: unless that calls `CallApplicationQuit`, this
// class does not tell the timer, the zip manager or the updater.
const auto kGameEventHandler =
    Describe<GameEventHandler, Component>("GameEventHandler", "Clicks, pause, focus and quit.")
        .StaticProperty("Instance", &GameEventHandler::Instance)
        .Method("SetClickCallback(callback)", &GameEventHandler::SetClickCallback)
        .Doc("Called with the object of every click on any UI.")
        .Method("SetApplicationPauseCallback(callback)",
                &GameEventHandler::SetApplicationPauseCallback)
        .Method("SetApplicationFocusCallback(callback)",
                &GameEventHandler::SetApplicationFocusCallback)
        .Method("SetApplicationQuitCallback(callback)",
                &GameEventHandler::SetApplicationQuitCallback)
        .Static("CallApplicationQuit()", &GameEventHandler::CallApplicationQuit)
        .Doc("Call it from the quit callback, so that the updater saves its manifest.");

// Here rather than beside the class, since purchases know nothing of the settings.
const auto kPurchases = DescribeStatics("AppStoreInAppManager")
                            .Static("CreateInstance()", &LuaMain::CreatePurchases)
                            .Doc("Does nothing once the Lua host has made the instance.");

}  // namespace
}  // namespace skiff
