// Asynchronous loads. A bundle has one request, however many ask for its assets. The request waits
// by priority, is dispatched when fewer than ten are in flight, and is answered once its bundle and
// all that this depends on are created and its assets decoded. Handlers that the answers add to the
// request are answered in the same pass, up to 1,000 of them; the rest wait in a new request at the
// default priority, so that a callback that always asks again cannot hold up the frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/loading/asset_handler.h"
#include "assets/loading/bundle_table.h"

namespace skiff::AssetPipeline {

class LoadQueue {
 public:
  static constexpr size_t kMostInFlight = 10;

  explicit LoadQueue(BundleTable& table) : table_(table) {}

  // `priority` counts only for the bundle's first handler.
  void Add(const std::string& bundle, std::shared_ptr<AssetHandler> handler, float priority);
  // Answers the waiting requests with no asset; those of UI bundles stay, at the default priority.
  void Clean();
  // Once a frame.
  void Step();

 private:
  using Handlers = std::vector<std::shared_ptr<AssetHandler>>;

  struct Flight {
    BundleTable::Record record;
    // Whose load counts the dispatch raised, once for each time that they are listed.
    std::vector<BundleTable::Record> dependencies;
    bool arrived = false;
  };

  void Dispatch(const std::string& bundle);
  bool StartCreation(AssetBundleInfo& record);
  bool AdvanceCreation(AssetBundleInfo& record);
  void SweepDependencies();
  bool HasArrived(AssetBundleInfo& record);
  void Complete(const Flight& flight);

  BundleTable& table_;
  std::unordered_map<std::string, Handlers> requests_;
  std::multimap<float, std::string> waiting_;
  std::vector<Flight> flights_;
  // The bundles that are being created for another one's sake.
  std::map<std::string, BundleTable::Record> dependencies_;
};

}  // namespace skiff::AssetPipeline
