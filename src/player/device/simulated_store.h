// The store of the simulated device. It answers in the next frame, and keeps a paid transaction
// until it is finished or the run ends.
#pragma once

#include "player/device/device_file.h"

namespace skiff {

class SimulatedStore : public StoreClient {
 public:
  explicit SimulatedStore(DeviceFile::Store script);

  bool purchases_enabled() const override { return script_.enabled; }
  void Load() override;
  void Buy(const std::string& product_id) override;
  // Delivers each unfinished transaction again.
  void RestorePurchases() override;
  void FinishTransaction(const std::string& transaction_id) override;

 private:
  StoreTransaction NewTransaction(const std::string& product_id, StoreTransaction::State state);
  void Deliver(const StoreTransaction& transaction);
  std::string ProductData() const;

  DeviceFile::Store script_;
  std::vector<StoreTransaction> unfinished_;
  int last_id_ = 1000;
};

}  // namespace skiff
