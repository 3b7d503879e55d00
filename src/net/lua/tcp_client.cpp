/*
 * Makes the TCP client, its event names and the component that serves it known to scripts. The
 * constants are initialised when the program loads, so nothing here is called by name. A script
 * makes a client with New, sets a callback, connects, and then gets each outcome as a TcpEvent.
 */
#include "net/tcp/tcp_client.h"

#include "engine/reflect/describe.h"
#include "net/tcp/network_manager.h"

namespace skiff {
namespace {

// Each string is the name that a script uses, paired by hand with its enumerator. The order is
// free, but a new enumerator needs its own line here.
const auto kTcpEvent =
    DescribeEnum<TcpEvent>("TcpEvent", "The first argument of a TcpClient's callback.",
                           {{"ConnnectSuccess", TcpEvent::ConnnectSuccess},
                            {"ConnnectFail", TcpEvent::ConnnectFail},
                            {"SendSuccess", TcpEvent::SendSuccess},
                            {"ReceiveSuccess", TcpEvent::ReceiveSuccess},
                            {"Exception", TcpEvent::Exception},
                            {"Disconnect", TcpEvent::Disconnect},
                            {"SendFail", TcpEvent::SendFail},
                            {"ReceiveFail", TcpEvent::ReceiveFail},
                            {"ReceiveMessage", TcpEvent::ReceiveMessage}});

// Each Doc describes the entry just before it, so a new entry must not come between the two.
const auto kTcpClient =
    Describe<TcpClient>("TcpClient", "A plain TCP link that carries byte strings as frames.")
        .Static("New()", &TcpClient::New)
        .Method("Connect(ip, port)", &TcpClient::Connect)
        .Doc("Gives nil when the connect has started, and otherwise the reason.")
        .Method("Send(bytes)",
                [](TcpClient& client, std::optional<std::string_view> bytes) {
                  // Without bytes from the script, Send gets an empty view.
                  client.Send(bytes.value_or(""));
                })
        .Doc("Sends one frame of 1 to 65,535 bytes.")
        .Method("SetCallback(callback)", &TcpClient::SetCallback)
        .Doc("It gets a TcpEvent, and with it a message's bytes or a failure's text.")
        .Method("Update()", &TcpClient::Update)
        .Doc("Delivers the waiting events now, as each frame does.")
        .Method("Close()", &TcpClient::Close)
        .Doc("Ends the connection and drops the callback.")
        .Method("Release()", &TcpClient::Release)
        .Doc("Ends the client for good. Until then it lives on, even when no script holds it.")
        .Property("IsConnected", &TcpClient::IsConnected)
        .Property("serverIp", &TcpClient::serverIp)
        .Property("serverPort", &TcpClient::serverPort)
        .Property("frameProcessCount", &TcpClient::frameProcessCount)
        .Doc("Has no effect.");

// Only the name, the base and a description are given, with no methods or properties.
const auto kNetworkManager = Describe<NetworkManager, Component>(
    "NetworkManager", "Holds the TcpClients and delivers their events once a frame.");

}  // namespace
}  // namespace skiff
