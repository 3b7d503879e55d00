/*
 * Answers a game client's HTTP requests with small JSON texts and with files from a local folder.
 * The constructor's order matters: the listener takes the port first, because the static
 * configuration has the server's own address written into it, then the handlers are registered,
 * and only then does serving start. Handlers copy what they use out of the options, so the
 * caller's object need not outlive the constructor.
 */
#include "serve/content_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

#include "core/files/file_helper.h"

namespace skiff {
namespace {

using httplib::Request;
using httplib::Response;

constexpr char kJson[] = "application/json";
constexpr size_t kLongestPost = 1 << 20;

// Doubled braces stand for literal ones; {0} is the address, used for all four URLs, and {1} the
// ports.
std::string StaticConfigText(const std::string& url, const std::string& gateway_ports) {
  return fmt::format(R"({{"ports":"{1}","urlMaps":{{"globalUrl":"{0}","sdkUrl":"{0}",)"
                     R"("isdkUrl":"{0}","masterCdnUrl":"{0}"}}}})",
                     url, gateway_ports);
}

void SendFile(const std::string& folder, const std::string& name, Response& response) {
  std::string path = folder + "/" + name;
  if (!StaysInside(name) || !FileHelper::IsExist(path)) {
    response.status = 404;
    return;
  }
  response.body = ReadFile(path);
  response.set_header("Content-Type",
                      name.ends_with(".html") ? "text/html" : "application/octet-stream");
}

}  // namespace

ContentServer::ContentServer(const Options& options)
    : server_(std::make_unique<httplib::Server>()), listener_(*server_, options.port) {
  server_->Get(R"(.*/servers/staticVersion\.txt)",
               [text = StaticConfigText(url(), options.gateway_ports)](
                   const Request&, Response& response) { response.set_content(text, kJson); });
  // Handlers are tried in the order they were added, so this catch-all GET has to come after the
  // static configuration's.
  server_->Get("/(.+)", [options](const Request& request, Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(options.delay_milliseconds));
    SendFile(options.cdn_folder, request.matches[1], response);
  });
  // An empty list says that this is no review server, so the client updates.
  server_->Post(R"(/gssoc/gameserver/list\.json)",
                [](const Request&, Response& response) { response.set_content("[]", kJson); });
  server_->Post(R"(/spreadc/clientlog/info\.json)",
                [log = options.on_client_log](const Request& request, Response& response) {
                  if (log) log(request.get_param_value("message"));
                  response.set_content("{}", kJson);
                });
  server_->set_payload_max_length(kLongestPost);
  listener_.Start();
}

// Members go in reverse order, so listener_ stops the server while server_ still holds it.
ContentServer::~ContentServer() = default;

std::string ContentServer::url() const {
  return fmt::format("http://127.0.0.1:{}", listener_.port());
}

}  // namespace skiff
