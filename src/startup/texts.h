// The numbers of the built-in texts that start-up shows.
#pragma once

namespace skiff::Texts {

enum : int {
  kAgreement = 10,
  kConfirmRefusal = 11,
  kThinkAgain = 12,
  kRefuse = 13,
  kExitGame = 14,
  kStarting = 15,
  kNoNetwork = 16,
  kReconnect = 17,
  kLoadingConfiguration = 18,
  kRetry = 19,
  kQuit = 20,
  kNoVersionRecord = 21,
  kRestartAfterUpdate = 22,
  kLowMemory = 23,
  kContinue = 24,
  kLoadingForReview = 25,
  kLoading = 26,
  kFirstLoadForReview = 27,
  kFirstLoad = 28,
  kUpdateNow = 29,
  kUpdateSize = 30,
  kNetworkInUse = 31,
  kOk = 32,
  kCancel = 33,
};

}  // namespace skiff::Texts
