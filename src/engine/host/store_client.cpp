#include "engine/host/store_client.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/base/text.h"

namespace skiff {
namespace {

constexpr size_t kFieldsPerProduct = 8;

StoreProduct ReadProduct(const std::string* fields) {
  double price = 0;
  std::from_chars(fields[4].data(), fields[4].data() + fields[4].size(), price);
  return {fields[0], fields[1], fields[2], fields[3], price, fields[5], fields[6], fields[7]};
}

}  // namespace

std::string StoreProduct::ToString() const {
  return fmt::format("{}: {} ({}), {} = {} {} in {}", id, display_name, description,
                     localized_price, price, currency_code, country_code);
}

void StoreClient::AddProductId(const std::string& id) {
  if (std::ranges::count(product_ids_, id) == 0) product_ids_.push_back(id);
}

const StoreProduct* StoreClient::FindProduct(std::string_view id) const {
  auto found = std::ranges::find(products_, id, &StoreProduct::id);
  return found == products_.end() ? nullptr : &*found;
}

void StoreClient::ReportLoaded(std::string_view product_data) {
  products_.clear();
  for (const std::string& id : product_ids_) products_.push_back({.id = id});

  const std::vector<std::string> fields = Split(product_data, '|');
  for (size_t at = 0; at + kFieldsPerProduct <= fields.size(); at += kFieldsPerProduct) {
    auto product = std::ranges::find(products_, fields[at], &StoreProduct::id);
    if (product != products_.end()) *product = ReadProduct(&fields[at]);
  }
  loaded(std::nullopt);
}

}  // namespace skiff
