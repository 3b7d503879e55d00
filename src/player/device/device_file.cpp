#include "player/device/device_file.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/render/image.h"

namespace skiff {
namespace {

using Json = nlohmann::ordered_json;

// A value of the file that knows its place, for the error messages. The file is written by hand, so
// a key that nothing reads is an error too.
class Node {
 public:
  Node(const Json& json, std::string place) : json_(json), place_(std::move(place)) {}

  const Json& json() const { return json_; }
  explicit operator bool() const { return !json_.is_null(); }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw FormatError(fmt::format("{} {}", place_.empty() ? "it" : '"' + place_ + '"', problem));
  }

  Node operator[](const std::string& key) const {
    static const Json kAbsent;
    return {json_.contains(key) ? json_[key] : kAbsent, place_.empty() ? key : place_ + "." + key};
  }

  void AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
      if (std::ranges::count(keys, key) == 0) (*this)[key].Fail("is not a known key");
    }
  }

  // An absent object or list is an empty one.
  std::vector<std::string> Keys() const {
    if (*this && !json_.is_object()) Fail("must be an object");
    std::vector<std::string> keys;
    for (const auto& entry : json_.items()) keys.push_back(entry.key());
    return keys;
  }
  template <class Read>
  auto List(Read read) const {
    if (*this && !json_.is_array()) Fail("must be a list");
    std::vector<std::invoke_result_t<Read, Node>> list;
    for (size_t i = 0; i < json_.size(); ++i) {
      list.push_back(std::invoke(read, Node(json_[i], fmt::format("{}[{}]", place_, i))));
    }
    return list;
  }

  std::string Text() const {
    if (!json_.is_string()) Fail("must be a text");
    return json_;
  }
  std::string TextOr(std::string fallback) const { return *this ? Text() : fallback; }

  bool FlagOr(bool fallback) const {
    if (*this && !json_.is_boolean()) Fail("must be true or false");
    return *this ? json_.get<bool>() : fallback;
  }

  double NumberOr(double fallback, int lowest = 0, int highest = INT32_MAX) const {
    if (!*this) return fallback;
    if (!json_.is_number() || json_.get<double>() < lowest || json_.get<double>() > highest) {
      Fail(fmt::format("must be a number from {} to {}", lowest, highest));
    }
    return json_;
  }
  int SideOr(int fallback) const { return int(NumberOr(fallback, 1, Image::kMaxSide)); }

  // `names` are the enumeration's, in order from `first` on.
  template <class Enum>
  Enum OneOf(Enum first, std::initializer_list<const char*> names) const {
    std::string choices;
    int member = int(first);
    for (const char* name : names) {
      if (json_ == name) return Enum(member);
      choices += fmt::format("{}\"{}\"", choices.empty() ? "" : ", ", name);
      ++member;
    }
    Fail("must be one of " + choices);
  }

 private:
  const Json& json_;
  std::string place_;
};

// What `node` leaves out stays as it is in `screen`.
Screen ReadScreen(const Node& node, Screen screen) {
  screen.width = node["width"].SideOr(screen.width);
  screen.height = node["height"].SideOr(screen.height);
  if (Node orientation = node["orientation"]) {
    screen.orientation =
        orientation.OneOf(ScreenOrientation::Portrait,
                          {"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"});
  }
  if (Node area = node["safeArea"]) {
    area.AllowKeys({"x", "y", "width", "height"});
    const int x = int(area["x"].NumberOr(0, 0, screen.width - 1));
    const int y = int(area["y"].NumberOr(0, 0, screen.height - 1));
    screen.safe_area = {float(x), float(y),
                        float(area["width"].NumberOr(screen.width - x, 1, screen.width - x)),
                        float(area["height"].NumberOr(screen.height - y, 1, screen.height - y))};
  }
  return screen;
}

DeviceFile::Message ReadMessage(const Node& node) {
  node.AllowKeys({"name", "text", "after"});
  DeviceFile::Message message{.name = node["name"].Text(), .after = node["after"].NumberOr(0)};
  if (Node text = node["text"]) {
    message.text = text.json().is_string() ? text.Text() : text.json().dump();
  }
  return message;
}

JavaValue ReadJavaValue(const Node& node) {
  if (!node) return {};
  if (node.json().is_boolean()) return node.json().get<bool>();
  if (node.json().is_number_integer()) return node.json().get<int64_t>();
  if (!node.json().is_string()) node.Fail("must be a text, a whole number, true, false or null");
  return node.Text();
}

DeviceFile::JavaMethod ReadJavaMethod(const Node& node) {
  if (!node.json().is_object()) return {.result = ReadJavaValue(node)};

  node.AllowKeys({"result", "byArgument", "sets", "throws", "messages", "quits"});
  DeviceFile::JavaMethod method{.result = ReadJavaValue(node["result"]),
                                .sets = node["sets"].TextOr(""),
                                .messages = node["messages"].List(&ReadMessage),
                                .quits = node["quits"].FlagOr(false)};
  if (node["throws"]) method.throws = node["throws"].Text();
  for (const std::string& argument : node["byArgument"].Keys()) {
    method.result_by_argument[argument] = ReadJavaValue(node["byArgument"][argument]);
  }
  return method;
}

StoreError ReadStoreError(const Node& node) {
  node.AllowKeys({"code", "description"});
  return {int(node["code"].NumberOr(0, INT32_MIN)), node["description"].TextOr("")};
}

DeviceFile::Product ReadProduct(const Node& node) {
  using State = StoreTransaction::State;
  node.AllowKeys({"id", "name", "description", "localizedPrice", "price", "currencyCode",
                  "currencySymbol", "countryCode", "outcome", "error"});
  auto field = [&](const char* key, bool required = false) {
    std::string text = required ? node[key].Text() : node[key].TextOr("");
    if (Contains(text, "|")) node[key].Fail("must not hold \"|\", the store's separator");
    return text;
  };
  DeviceFile::Product product;
  product.data = {field("id", true),         field("name"),
                  field("description"),      field("localizedPrice"),
                  node["price"].NumberOr(0), field("currencyCode"),
                  field("currencySymbol"),   field("countryCode")};
  if (Node outcome = node["outcome"]) {
    product.outcome = outcome.OneOf(State::Purchased, {"Purchased", "Failed", "Deferred"});
  }
  product.error = ReadStoreError(node["error"]);
  return product;
}

DeviceFile::Store ReadStore(const Node& node) {
  node.AllowKeys({"enabled", "error", "products", "unfinished"});
  DeviceFile::Store store;
  store.enabled = node["enabled"].FlagOr(true);
  if (node["error"]) store.error = ReadStoreError(node["error"]);
  store.products = node["products"].List(&ReadProduct);
  store.unfinished = node["unfinished"].List(&Node::Text);
  return store;
}

DeviceFile::Camera ReadCamera(const Node& node) {
  node.AllowKeys({"name", "frontFacing", "width", "height"});
  DeviceFile::Camera camera{node["name"].Text(), node["frontFacing"].FlagOr(false)};
  camera.width = node["width"].SideOr(camera.width);
  camera.height = node["height"].SideOr(camera.height);
  return camera;
}

DeviceFile ReadDevice(const Node& node) {
  node.AllowKeys({"platform", "model", "name", "id", "system", "memoryMegabytes", "screen", "turns",
                  "java", "missingClasses", "messages", "store", "cameras"});
  DeviceFile device;
  device.platform =
      node["platform"].OneOf(RuntimePlatform::Linux, {"Linux", "Windows", "Android", "IOS"});
  device.model = node["model"].TextOr("Simulated device");
  device.name = node["name"].TextOr(device.model);
  device.id = node["id"].TextOr("simulated-device");
  device.system = node["system"].TextOr(node["platform"].Text());
  device.memory_megabytes = int(node["memoryMegabytes"].NumberOr(4096));

  node["screen"].AllowKeys({"width", "height", "orientation", "safeArea"});
  device.screen = ReadScreen(node["screen"], {});
  device.turns = node["turns"].List([&](const Node& turn) {
    turn.AllowKeys({"after", "orientation", "safeArea"});
    return DeviceFile::Turn{ReadScreen(turn, device.screen), turn["after"].NumberOr(0)};
  });

  for (const std::string& method : node["java"].Keys()) {
    device.java[method] = ReadJavaMethod(node["java"][method]);
  }
  for (const std::string& name : node["missingClasses"].List(&Node::Text)) {
    device.missing_classes.insert(name);
  }
  device.messages = node["messages"].List(&ReadMessage);
  if (node["store"]) device.store = ReadStore(node["store"]);
  device.cameras = node["cameras"].List(&ReadCamera);
  return device;
}

// Writing a message's JSON out again recurses once for each level.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
  if (depth > 64) throw FormatError("it is nested too deeply");
  return true;
}

}  // namespace

DeviceFile DeviceFile::Read(const std::string& path) {
  auto bad_file = [&](std::string_view problem) {
    return FormatError(fmt::format("Bad device file {}: {}", path, problem));
  };
  try {
    const Json json = Json::parse(ReadFile(path), &RefuseDeepNesting);
    return ReadDevice(Node(json, ""));
  } catch (const std::system_error& failure) {
    throw bad_file(failure.code().message());
  } catch (const Json::exception& failure) {
    const std::string_view message = failure.what();  // it opens with an id in brackets
    throw bad_file(message.substr(message.find(' ') + 1));
  } catch (const FormatError& failure) {
    throw bad_file(failure.what());
  }
}

}  // namespace skiff
