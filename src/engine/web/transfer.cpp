/*
 * Holds the body to its size limit, gives it to the sink or the buffer, and sets `done` last,
 * since the main thread reads the response from then on.
 */
#include "engine/web/transfer.h"

#include "engine/base/thread_pool.h"

namespace skiff {
namespace {

void CheckSize(int64_t size, const WebOptions& options) {
  if (size > options.max_size) throw std::length_error("The response is too long");
}

}  // namespace

void Transfer::Expect(int64_t size) {
  CheckSize(size, options);
  expected_size = size;
}

void Transfer::Take(BytesView bytes) {
  received += bytes.size();
  CheckSize(body_size += bytes.size(), options);
  // The body of a 404, say, goes to the buffer, and the sink never sees it.
  if (options.sink && !response.failed()) {
    options.sink->Append(bytes);
  } else {
    response.body.append(bytes);
  }
}

void Transfer::Complete(std::shared_ptr<Transfer> transfer) {
  if (transfer->response.network_error) transfer->response.body = Bytes();
  if (!transfer->options.sink || transfer->response.failed()) {
    transfer->done = true;
    return;
  }
  // `Finish` may still fail the request here, so `done` waits for it.
  ThreadPool::Queue([transfer] {
    if (!transfer->aborted) transfer->Attempt([&] { transfer->options.sink->Finish(); });
    transfer->done = true;
  });
}

}  // namespace skiff
