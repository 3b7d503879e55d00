// What a device file says about the phone that it stands in for; docs/devices.md describes it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/java_bridge.h"
#include "engine/host/store_client.h"

namespace skiff {

struct DeviceFile {
  struct Message {
    std::string name;
    std::optional<std::string> text;
    double after = 0;
  };

  // The phone is turned over.
  struct Turn {
    Screen screen;
    double after = 0;
  };

  // Numbers are held as `int64_t`.
  struct JavaMethod {
    JavaValue result;
    std::map<std::string, JavaValue> result_by_argument;
    std::string sets;  // the method that gives this one's argument from then on
    std::optional<std::string> throws;
    std::vector<Message> messages;
    bool quits = false;
  };

  struct Product {
    StoreProduct data;
    StoreTransaction::State outcome = StoreTransaction::State::Purchased;
    StoreError error;
  };

  struct Store {
    bool enabled = true;
    std::optional<StoreError> error;  // of loading
    std::vector<Product> products;
    std::vector<std::string> unfinished;  // product ids
  };

  struct Camera {
    std::string name;
    bool front_facing = false;
    int width = 640;
    int height = 480;
  };

  // Throws `FormatError` with one line that names the file and the key at fault.
  static DeviceFile Read(const std::string& path);

  RuntimePlatform platform = RuntimePlatform::Android;
  std::string model;
  std::string name;
  std::string id;
  std::string system;
  int memory_megabytes = 0;

  Screen screen;
  std::vector<Turn> turns;

  std::map<std::string, JavaMethod> java;
  std::set<std::string> missing_classes;
  std::vector<Message> messages;

  std::optional<Store> store;
  std::vector<Camera> cameras;
};

}  // namespace skiff
