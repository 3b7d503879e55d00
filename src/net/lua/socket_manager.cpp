/*
 * Describes the gateway link to the reflection layer, through four constants that are set up
 * during static initialisation, from top to bottom. SocketManager is the way in; its event
 * properties hand out ScriptEvent objects, whose own description is what offers Add and Remove on
 * them. Most entries point straight at a member, while a lambda or EventOf steps in where the
 * described form differs from the C++ one.
 */
#include "net/gateway/socket_manager.h"

#include "engine/reflect/describe.h"
#include "engine/web/web_request.h"
#include "net/gateway/ha_connector.h"

namespace skiff {
namespace {

using Event = SocketManager::TcpEvent;

// The event is a template argument, so each use makes a plain function of its own that Property
// can take as a getter. It returns the shared pointer by value: whoever holds the result keeps the
// event alive, but cannot put another in the manager's field.
template <auto event>
std::shared_ptr<ScriptEvent> EventOf(SocketManager& manager) {
  return manager.*event;
}

// Doc and ExactCount belong to the entry just before them, so they must move along with it. The
// text for Get says "the same" and so leans on ReqVideoRecord above it. Close drops its optional
// flag: with true, false or nothing it makes the same call, which OnQuit makes too.
const auto kSocketManager =
    Describe<SocketManager, Component>("SocketManager", "The link to one service of the gateway.")
        .Static("CreateInstance()", &SocketManager::CreateInstance)
        .StaticProperty("Instance", &SocketManager::Instance)
        .StaticVariable("IsOnLink", &SocketManager::IsOnLink)
        .Doc("True from the moment the service is found until a close or a leave notice.")
        .Constant("ERROR_socket_close", SocketManager::ERROR_socket_close)
        .Method("Setup()", &SocketManager::Setup)
        .Method("Connect(host, port, haver, serviceId)", &SocketManager::Connect)
        .Doc("Tries `port` and then the settings' other ports. `haver` has no effect.")
        .Method("Send(bytes)", &SocketManager::Send)
        .ExactCount()
        .Doc("Sends a message to the service. An error until that has been found.")
        .Method("Close(needDispatcher)",
                [](SocketManager& manager, std::optional<bool>) { manager.Close(); })
        .Doc("The callback hears of it in the next frame, whatever the flag.")
        .Method("OnQuit()", &SocketManager::Close)
        .Doc("What runs when the application quits: it closes the link.")
        .Method("IsSetup()", &SocketManager::IsSetup)
        .Method("GetHaConnector()", &SocketManager::GetHaConnector)
        .Method("IsConnectedToHA()", &SocketManager::IsConnectedToHA)
        .Method("IsJoinedToHA()", &SocketManager::IsJoinedToHA)
        .Method("GetServerIp()", &SocketManager::GetServerIp)
        .Method("GetServerPort()", &SocketManager::GetServerPort)
        .Method("SetCallback(callback)", &SocketManager::SetCallback)
        .Doc(
            "It gets (1) when the service is found, (2, 4) when it is missing, (3) on login, (6) "
            "when the link has closed and (255, bytes) for each message.")
        .Method("SetLevelCall(callback)", &SocketManager::SetLevelCall)
        .Doc("It gets the code and the reason of the gateway's leave notice.")
        .Method("SetWWWErrorCall(callback)", &SocketManager::SetWWWErrorCall)
        .Doc("It is called, with itself, when a download fails.")
        .Method("ReqVideoRecord(url)", &SocketManager::ReqVideoRecord)
        .Doc("Downloads a zlib stream and delivers its content like a message.")
        .Method("Get(url)", &SocketManager::Get)
        .Doc("The same, and gives the request.")
        .Method("Destroy()", &SocketManager::Destroy)
        .Doc("Stops the silence watchdog, and nothing else.")
        .Property("OnHAConnected", &EventOf<&SocketManager::OnHAConnected>)
        .Doc("The service has been found.")
        .Property("OnHaError", &EventOf<&SocketManager::OnHaError>)
        .Doc("The service is missing; handlers get ERROR_socket_close.")
        .Property("OnHaCloseed", &EventOf<&SocketManager::OnHaCloseed>)
        .Doc("The link has closed; handlers get the close code.")
        .Property("OnLeaveEvent", &EventOf<&SocketManager::OnLeaveEvent>)
        .Doc("The gateway has sent its leave notice.")
        .Property("OnStateEvent", &EventOf<&SocketManager::OnStateEvent>)
        .Doc("The gateway has reported a stage, which handlers get.");

// Each name is spelled just like its enumerator, with the three n's of Connnect. The values come
// from the enum itself, so a renumbering there carries over, while a new enumerator needs a new
// pair here.
const auto kEvent =
    DescribeEnum<Event>("SocketManager.TcpEvent", "The first argument of the gateway's callback.",
                        {{"ConnnectSuccess", Event::ConnnectSuccess},
                         {"ConnnectFail", Event::ConnnectFail},
                         {"ConnnectStateSuccess", Event::ConnnectStateSuccess},
                         {"SendSuccess", Event::SendSuccess},
                         {"ReceiveSuccess", Event::ReceiveSuccess},
                         {"Exception", Event::Exception},
                         {"Disconnect", Event::Disconnect},
                         {"SendFail", Event::SendFail},
                         {"ReceiveFail", Event::ReceiveFail},
                         {"ReceiveMessage", Event::ReceiveMessage}});

// Only adding and removing handlers is described; raising an event is not offered here.
const auto kScriptEvent =
    Describe<ScriptEvent>("ScriptEvent", "An event with any number of handlers.")
        .Method("Add(handler)", &ScriptEvent::Add)
        .Method("Remove(handler)", &ScriptEvent::Remove);

// Higher stages are further along, so 1 or more means joined at least. The value -1 covers two
// situations, which a caller cannot tell apart by it.
const auto kHaConnector =
    Describe<HaConnector, Component>("HaConnector", "The gateway link that SocketManager drives.")
        .Method("getState()", &HaConnector::getState)
        .Doc("The stage: -1 disconnected or shaking hands, 0 connected, 1 joined, 2 logged in.");

}  // namespace
}  // namespace skiff
