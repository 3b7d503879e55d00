#include "serve/content_server.h"

#include <fmt/core.h>
#include <httplib.h>

namespace skiff {
namespace {

using httplib::Request;
using httplib::Response;
using Routed = httplib::Server::HandlerResponse;

constexpr char kJson[] = "application/json";
constexpr size_t kLongestPost = 1 << 20;

std::string StaticConfigText(const std::string& url, const std::string& gateway_ports) {
  return fmt::format(R"({{"ports":"{1}","urlMaps":{{"globalUrl":"{0}","sdkUrl":"{0}",)"
                     R"("isdkUrl":"{0}","masterCdnUrl":"{0}"}}}})",
                     url, gateway_ports);
}

}  // namespace

ContentServer::ContentServer(const Options& options)
    : server_(std::make_unique<httplib::Server>()), listener_(*server_, options.port) {
  if (!server_->set_mount_point("/", options.cdn_folder)) {
    throw std::runtime_error("There is no folder " + options.cdn_folder);
  }
  // Before the files, since one of that name would name another server's address.
  server_->set_pre_routing_handler([this, options](const Request& request, Response& response) {
    if (request.method != "GET" || !request.path.ends_with("/servers/staticVersion.txt")) {
      return Routed::Unhandled;
    }
    response.set_content(StaticConfigText(url(), options.gateway_ports), kJson);
    return Routed::Handled;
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

ContentServer::~ContentServer() = default;

std::string ContentServer::url() const {
  return fmt::format("http://127.0.0.1:{}", listener_.port());
}

}  // namespace skiff
