#include "core/timers/timer_service.h"

#include "engine/game_time.h"

namespace skiff {
namespace {

template <class Kind>
std::shared_ptr<Kind> Find(const TimerService::Tasks<Kind>& tasks, std::string_view name) {
  for (const auto& task : tasks) {
    if (task->taskName == name) return task;
  }
  return nullptr;
}

template <class Kind>
std::shared_ptr<Kind> FindOrAppend(TimerService::Tasks<Kind>& tasks, std::string_view name) {
  if (auto listed = Find(tasks, name)) return listed;
  tasks.push_back(std::make_shared<Kind>());
  tasks.back()->taskName = name;
  return tasks.back();
}

bool SetPaused(const std::shared_ptr<TimerService::Task>& task, bool paused) {
  if (task) task->isPause = paused;
  return task != nullptr;
}

}  // namespace

void TimerService::Task::Restart(float interval, bool scaled) {
  updateFrequence = interval;
  cumulativeTime = 0;
  isPause = false;
  timeScale = scaled;
  isValid = true;
}

bool TimerService::Task::Gather(float seconds) {
  cumulativeTime += seconds;
  bool due = cumulativeTime >= updateFrequence;
  if (due) cumulativeTime = 0;
  return due;
}

void TimerService::TimerTask::Reset(const OnTimerUpdate& update, float interval, bool scaled) {
  Restart(interval, scaled);
  onUpdate = update;
}

void TimerService::TimerTask::Advance(float seconds) {
  if (Gather(seconds)) DoUpdate();
}

void TimerService::CdTask::Reset(float total, const OnCdUpdate& update, const OnCdFinish& finished,
                                 float interval, bool scaled) {
  Restart(interval, scaled);
  totalTime = remainTime = total;
  onUpdate = update;
  onFinished = finished;
}

void TimerService::CdTask::Advance(float seconds) {
  remainTime -= seconds;
  if (remainTime <= 0) {
    remainTime = 0;
    isValid = false;
    DoUpdate();
    DoFinish();
  } else if (Gather(seconds)) {
    DoUpdate();
  }
}

void TimerService::CdTask::Dispose() {
  onUpdate = {};
  onFinished = {};
}

auto TimerService::SetupTimer(std::string_view taskName, const OnTimerUpdate& onUpdate,
                              float updateFrequence, bool timeScale) -> std::shared_ptr<TimerTask> {
  if (taskName.empty()) return nullptr;
  auto task = FindOrAppend(timers_, taskName);
  task->Reset(onUpdate, updateFrequence, timeScale);
  return task;
}

auto TimerService::SetupCoolDown(std::string_view taskName, float totalTime,
                                 const OnCdUpdate& onUpdate, const OnCdFinish& onFinished,
                                 float updateFrequence, bool timeScale) -> std::shared_ptr<CdTask> {
  if (taskName.empty()) return nullptr;
  if (totalTime <= 0) {
    if (onFinished) onFinished();
    return nullptr;
  }
  auto task = FindOrAppend(countdowns_, taskName);
  task->Reset(totalTime, onUpdate, onFinished, updateFrequence, timeScale);
  return task;
}

auto TimerService::GetTimerTask(std::string_view name) const -> std::shared_ptr<TimerTask> {
  return Find(timers_, name);
}

auto TimerService::GetCdTask(std::string_view name) const -> std::shared_ptr<CdTask> {
  return Find(countdowns_, name);
}

float TimerService::GetRemainTime(std::string_view name) const {
  auto task = GetCdTask(name);
  return task ? task->remainTime : 0;
}

bool TimerService::PauseTimer(std::string_view name) { return SetPaused(GetTimerTask(name), true); }

bool TimerService::ResumeTimer(std::string_view name) {
  return SetPaused(GetTimerTask(name), false);
}

bool TimerService::PauseCd(std::string_view name) { return SetPaused(GetCdTask(name), true); }

bool TimerService::ResumeCd(std::string_view name) { return SetPaused(GetCdTask(name), false); }

void TimerService::CancelTimer(std::string_view name) {
  if (auto task = GetTimerTask(name)) task->Cancel();
}

void TimerService::CancelCd(std::string_view name) {
  if (auto task = GetCdTask(name)) task->isValid = false;
}

void TimerService::AddTimerUpdateHandler(std::string_view name, const OnTimerUpdate& handler) {
  if (auto task = GetTimerTask(name)) task->onUpdate.Add(handler);
}

void TimerService::AddCdUpdateHandler(std::string_view name, const OnCdUpdate& handler) {
  if (auto task = GetCdTask(name)) task->onUpdate.Add(handler);
}

void TimerService::AddCdFinishHandler(std::string_view name, const OnCdFinish& handler) {
  if (auto task = GetCdTask(name)) task->onFinished.Add(handler);
}

void TimerService::RemoveTimerUpdateHandler(std::string_view name, const OnTimerUpdate& handler) {
  if (auto task = GetTimerTask(name)) task->onUpdate.Remove(handler);
}

void TimerService::RemoveCdUpdateHandler(std::string_view name, const OnCdUpdate& handler) {
  if (auto task = GetCdTask(name)) task->onUpdate.Remove(handler);
}

void TimerService::RemoveCdFinishHandler(std::string_view name, const OnCdFinish& handler) {
  if (auto task = GetCdTask(name)) task->onFinished.Remove(handler);
}

void TimerService::Dispose() {
  timers_.clear();
  countdowns_.clear();
}

template <class Kind>
void TimerService::Step(Tasks<Kind>& tasks) {
  const float scaled = Time::Delta();
  const float unscaled = Time::UnscaledDelta();

  // A callback may append tasks, which wait for the next frame, or drop them all.
  for (size_t i = 0, count = tasks.size(); i < count && i < tasks.size(); ++i) {
    std::shared_ptr<Kind> task = tasks[i];
    if (!task->isValid) {
      task->to_remove_ = true;
    } else if (!task->isPause) {
      task->Advance(task->timeScale ? scaled : unscaled);
    }
  }

  std::erase_if(tasks, [](const std::shared_ptr<Kind>& task) {
    if (task->to_remove_) task->Dispose();
    return task->to_remove_;
  });
}

void TimerService::OnFrame() {
  Step(timers_);
  Step(countdowns_);
}

}  // namespace skiff
