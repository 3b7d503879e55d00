/*
 * Starts nginx as a child process with a configuration generated for one CDN folder. The port is
 * reserved first, because both the configuration and the static file have to name it before nginx
 * runs.
 */
#include "servers/nginx.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

namespace skiff {
namespace {

// One process, so that nothing is left behind when it is killed.
constexpr char kConfiguration[] = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
  access_log off;
  sendfile on;
  client_body_temp_path .; fastcgi_temp_path .; proxy_temp_path .; scgi_temp_path .; uwsgi_temp_path .;
  server {{
    listen 127.0.0.1:{0};
    root {1};
    location ~ /servers/staticVersion.txt$ {{ root .; try_files /staticVersion.txt =404; }}
    location = /gssoc/gameserver/list.json {{ return 200 "[]"; }}
    location = /spreadc/clientlog/info.json {{ return 200; }}
  }}
}})";

// Doubled braces come out of fmt as single ones, and all four entries get the same URL.
constexpr char kStaticConfig[] =
    R"({{"urlMaps": {{"globalUrl": "{0}", "sdkUrl": "{0}", "isdkUrl": "{0}", "masterCdnUrl": "{0}"}}}})";

}  // namespace

Nginx::Nginx(const std::string& cdn_folder) {
  home_.Write("staticVersion.txt", fmt::format(kStaticConfig, url()));
  std::string configuration =
      home_.Write("nginx.conf", fmt::format(kConfiguration, port_.port(), cdn_folder));
  process_.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-e", "stderr", "-p", home_.path(),
                                            "-c", configuration});
  // nginx creates its pid file after it has opened its listening sockets, so the file means that
  // connections will be accepted. Checking the process each time turns a failed start into an
  // error instead of an endless wait.
  while (!std::filesystem::exists(home_ / "nginx.pid")) {
    if (!process_->running()) throw std::runtime_error("nginx failed: " + process_->errors());
    usleep(1000);
  }
}

}  // namespace skiff
