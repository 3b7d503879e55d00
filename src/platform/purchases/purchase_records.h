// The JSON records of the services behind purchases.
#pragma once

#include "core/json/json_record.h"
#include "engine/reflect/value.h"

namespace skiff {

// The verification service's reply.
struct ValidateJsonDto {
  enum Code { kVerified = 0, kUnknownOrder = 2, kTryAgain = 7, kFinishSilently = 8 };

  void MapJson(JsonFields& fields) { fields("code", code)("msg", msg); }

  std::optional<int> code;  // optional, so that a reply without one is not taken for `kVerified`
  std::string msg;
};

// The order service's replies, which the framework itself does not read.
struct OrderJsonDto {
  int code = 0;
  std::string msg;
  std::string orderId;
  Value extra;
};

struct OrderItemJsonDto {
  std::string id;
  int cent = 0;
  int gold = 0;
  int goldOfAddition = 0;
  int gameShopItemId = 0;
};

struct OrderItemsJsonDto {
  std::vector<OrderItemJsonDto> items;
};

}  // namespace skiff
