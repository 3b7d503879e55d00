/*
 * Moves each bundle's request from waiting to in flight to answered. `Add` files it in `requests_`
 * and `waiting_`; each `Step` advances creations, answers the flights that have arrived and
 * dispatches into the freed places. `requests_` keeps its entry until the answer, so handlers
 * added during a flight join it without a second load. Callbacks may call `Add` or `Clean` while
 * they are being answered, and much of the ordering here exists for that.
 */
#include "assets/loading/load_queue.h"

#include <algorithm>
#include <utility>

#include "assets/loading/asset_manager.h"
#include "assets/loading/current_content.h"
#include "core/log/game_debug.h"
#include "engine/base/text.h"

namespace skiff::AssetPipeline {

namespace {

// Handlers that callbacks add to the request being answered are answered with it, up to this many.
// The rest wait for a new request, so that a callback that always asks again cannot stall a frame.
constexpr size_t kMostLateHandlers = 1000;

// A record's `onlyAsset` answers every handler, whatever name or type it asked for.
void Answer(const AssetHandler& handler, const AssetBundleInfo& record) {
  Object* asset = record.onlyAsset;
  if (!asset) asset = record.FindAsset(handler.assetName, *handler.type);
  if (asset) {
    handler.Excute(asset);
  } else {
    handler.OnError();
  }
}

}  // namespace

void LoadQueue::Add(const std::string& bundle, std::shared_ptr<AssetHandler> handler,
                    float priority) {
  auto [request, is_new] = requests_.try_emplace(bundle);
  request->second.push_back(std::move(handler));
  // `Step` takes from the front, so lower numbers go first. The hint at the end puts equal
  // priorities in order of arrival.
  if (is_new) waiting_.emplace_hint(waiting_.end(), priority, bundle);
}

// Requests already in flight are left alone, as they are no longer in `waiting_`.
void LoadQueue::Clean() {
  Handlers dropped;
  // The loop walks the old map, so the requests put back for UI bundles are not visited again.
  for (const auto& [priority, bundle] : std::exchange(waiting_, {})) {
    if (Contains(bundle, "ui/")) {
      waiting_.emplace(AssetLoadPriority::Default, bundle);
    } else {
      auto request = requests_.extract(bundle);
      dropped.insert(dropped.end(), request.mapped().begin(), request.mapped().end());
    }
  }
  // Called last, because a callback may add requests and so change both maps.
  for (const auto& handler : dropped) handler->Excute(nullptr);
}

// Dependencies are swept first, so a flight can arrive in the same frame as the last bundle that
// it waits for. With ten in flight and three arrived, three places are filled at once.
void LoadQueue::Step() {
  SweepDependencies();
  // Arrival is settled for every flight before any callback runs.
  for (Flight& flight : flights_) flight.arrived = HasArrived(*flight.record);
  for (const Flight& flight : flights_) {
    if (flight.arrived) Complete(flight);
  }
  std::erase_if(flights_, [](const Flight& flight) { return flight.arrived; });

  while (!waiting_.empty() && flights_.size() < kMostInFlight) {
    Dispatch(waiting_.extract(waiting_.begin()).mapped());
  }
}

void LoadQueue::Dispatch(const std::string& bundle) {
  const Handlers& handlers = requests_.at(bundle);
  // Nobody is left to answer, so the request goes without taking up a place in flight.
  if (std::all_of(handlers.begin(), handlers.end(), [](auto& each) { return each->disposed; })) {
    requests_.erase(bundle);
    return;
  }

  Flight& flight = flights_.emplace_back(Flight{table_.Get(bundle)});
  flight.record->AddLoadingCount();
  const ResInfo* entry = AssetManager::GetResInfo(bundle);
  if (entry && !entry->Dependencies.empty()) {
    for (const std::string& name : DependenciesOf(bundle)) {
      const BundleTable::Record& dependency = flight.dependencies.emplace_back(table_.Get(name));
      // Raised even if the bundle turns out to be missing, since `Complete` lowers the count of
      // everything in this list.
      dependency->AddLoadingCount();
      if (!StartCreation(*dependency)) continue;
      // Flights that need the same bundle share this entry, and each waits until it is gone.
      dependencies_[name] = dependency;
      flight.record->AddDependenciesLoadList(name);
    }
  }
  // The result is not needed: a bundle that was not started counts as arrived in the next `Step`,
  // and its handlers are answered then.
  StartCreation(*flight.record);
}

// False when there is nothing to wait for, because the manifest lacks the bundle.
bool LoadQueue::StartCreation(AssetBundleInfo& record) {
  if (record.IsLoad()) return true;
  const ResInfo* entry = AssetManager::GetResInfo(record.bundleName);
  if (entry) {
    record.LoadAssetBundleAync(*entry);
  } else {
    GameDebug::LogError("refResInfo is null: " + record.bundleName);
  }
  return entry != nullptr;
}

// An atlas that is due to load is held back while a bundle that it depends on is still being
// created for some load. False means try again next frame.
bool LoadQueue::AdvanceCreation(AssetBundleInfo& record) {
  if (record.atlas_load_due()) {
    for (const std::string& name : DependenciesOf(record.bundleName)) {
      const AssetBundleInfo* needed = table_.Find(name);
      if (needed && needed->creating() && needed->LoadingCount() > 0) return false;
    }
  }
  return record.CheckLoadDone();
}

void LoadQueue::SweepDependencies() {
  std::erase_if(dependencies_, [this](const auto& dependency) {
    // `Holds` compares identity, so a new record under the same name does not pass for the one
    // being awaited.
    if (table_.Holds(*dependency.second)) return AdvanceCreation(*dependency.second);
    Log::Error("_createBundleDependenciesList Has Remove" + dependency.first);
    return true;
  });
}

bool LoadQueue::HasArrived(AssetBundleInfo& record) {
  if (!table_.Holds(record)) {
    Log::Error("_createBundleRequestDic Has Remove" + record.bundleName);
    // The bundle was evicted in mid-flight. Emptying the record makes `Answer` find nothing, so
    // the handlers get `OnError`.
    record.onlyAsset = nullptr;
    record.assetList.clear();
    return true;
  }
  if (!record.IsLoad()) return true;
  if (!AdvanceCreation(record)) return false;
  for (const std::string& name : record.loadDependencies) {
    if (dependencies_.contains(name)) return false;
  }
  record.ClearDependenciesLoadList();
  return record.CheckLoadAllDone();
}

void LoadQueue::Complete(const Flight& flight) {
  const std::string& bundle = flight.record->bundleName;
  // Callbacks may add requests, but this reference survives a rehash. The vector itself may be
  // reallocated, hence the index and the size read anew on each pass.
  const Handlers& handlers = requests_.at(bundle);
  size_t answered = 0;
  // The limit is fixed before the first answer: three handlers allow 1,003 answers.
  for (size_t most = handlers.size() + kMostLateHandlers;
       answered < std::min(handlers.size(), most); ++answered) {
    Answer(*handlers[answered], *flight.record);
  }

  flight.record->DelLoaingCount();
  for (const BundleTable::Record& dependency : flight.dependencies) dependency->DelLoaingCount();
  Handlers late(handlers.begin() + answered, handlers.end());
  // The old request must go before `Add` runs, or the late handlers would join it and never enter
  // `waiting_`. `bundle` belongs to the record, so it outlives the erased key.
  requests_.erase(bundle);
  for (auto& handler : late) Add(bundle, std::move(handler), AssetLoadPriority::Default);
}

}  // namespace skiff::AssetPipeline
