// The steps that only the `Engine` takes.
#pragma once

namespace skiff::detail {

void TearDownSlots();
void StartTime();
void AdvanceTime();
// True, and one step fewer, while a physics step is due.
bool TakePhysicsStep();
void RunPostedActions();
void DrainThreadPool();

}  // namespace skiff::detail
