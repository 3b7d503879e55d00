#include "net/tcp/tcp_cache_buffer.h"

#include <array>
#include <mutex>
#include <vector>

#include "engine/base/slot.h"

namespace skiff::TcpCacheBuffer {
namespace {

struct Pool {
  size_t size;
  size_t capacity;
  std::vector<Bytes> arrays;
};

struct Pools {
  Pool* Holding(size_t size) {
    for (Pool& pool : by_class) {
      if (size <= pool.size) return &pool;
    }
    return nullptr;
  }

  std::mutex mutex;
  std::array<Pool, 9> by_class{{{32, 1024},
                                {64, 1024},
                                {128, 1024},
                                {256, 512},
                                {512, 512},
                                {1024, 128},
                                {2048, 64},
                                {4196, 64},
                                {8192, 64}}};
};

}  // namespace

Bytes Get(size_t size) {
  Pools& pools = Slot<Pools>();
  Pool* pool = size > 0 ? pools.Holding(size) : nullptr;
  if (!pool) return Bytes(size, '\0');

  std::lock_guard lock(pools.mutex);
  if (pool->arrays.empty()) return Bytes(pool->size, '\0');
  Bytes array = std::move(pool->arrays.back());
  pool->arrays.pop_back();
  return array;
}

void Recycle(Bytes array) {
  Pools& pools = Slot<Pools>();
  Pool* pool = pools.Holding(array.size());
  if (!pool || pool->size != array.size()) return;

  std::lock_guard lock(pools.mutex);
  if (pool->arrays.size() < pool->capacity) pool->arrays.push_back(std::move(array));
}

}  // namespace skiff::TcpCacheBuffer
