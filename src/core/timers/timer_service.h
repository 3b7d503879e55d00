// Named repeating timers and named countdowns, stepped once a frame. Setting up a name that is
// still listed resets its task in place. A cancelled or finished task stays listed until the next
// frame's step finds it invalid; from then on nothing saves it. Callbacks may call any operation
// here.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/delegate.h"
#include "engine/scene/component.h"

namespace skiff {

class TimerService : public Component {
 public:
  static constexpr float kDefaultInterval = 0.1f;

  using OnTimerUpdate = Delegate<>;
  using OnCdUpdate = Delegate<float>;  // takes the seconds that remain
  using OnCdFinish = Delegate<>;

  class Task {
   public:
    std::string taskName;
    float updateFrequence = kDefaultInterval;
    float cumulativeTime = 0;
    bool isPause = false;
    bool timeScale = false;  // runs on scaled time
    bool isValid = true;

   protected:
    void Restart(float interval, bool scaled);
    // Whether the interval is over; time beyond it is dropped.
    bool Gather(float seconds);

   private:
    friend class TimerService;

    bool to_remove_ = false;
  };

  struct TimerTask : Task {
    void Reset(const OnTimerUpdate& update, float interval, bool scaled);
    void Advance(float seconds);
    void Cancel() { isValid = false; }
    void DoUpdate() const { onUpdate(); }
    void Dispose() { onUpdate = {}; }

    DelegateList<> onUpdate;
  };

  struct CdTask : Task {
    void Reset(float total, const OnCdUpdate& update, const OnCdFinish& finished, float interval,
               bool scaled);
    void Advance(float seconds);
    void DoUpdate() const { onUpdate(remainTime); }
    void DoFinish() const { onFinished(); }
    void Dispose();

    DelegateList<float> onUpdate;
    DelegateList<> onFinished;
    float totalTime = 0;
    float remainTime = 0;
  };

  template <class Kind>
  using Tasks = std::vector<std::shared_ptr<Kind>>;

  // An empty name is refused and gives null.
  std::shared_ptr<TimerTask> SetupTimer(std::string_view taskName, const OnTimerUpdate& onUpdate,
                                        float updateFrequence = kDefaultInterval,
                                        bool timeScale = false);
  // Without a positive `totalTime` this only calls `onFinished`, at once, and gives null.
  std::shared_ptr<CdTask> SetupCoolDown(std::string_view taskName, float totalTime,
                                        const OnCdUpdate& onUpdate, const OnCdFinish& onFinished,
                                        float updateFrequence = kDefaultInterval,
                                        bool timeScale = false);

  std::shared_ptr<TimerTask> GetTimerTask(std::string_view name) const;
  std::shared_ptr<CdTask> GetCdTask(std::string_view name) const;
  bool IsTimerExist(std::string_view name) const { return GetTimerTask(name) != nullptr; }
  bool IsCdExist(std::string_view name) const { return GetCdTask(name) != nullptr; }
  float GetRemainTime(std::string_view name) const;
  const Tasks<TimerTask>& TimerTasks() const { return timers_; }
  const Tasks<CdTask>& CdTasks() const { return countdowns_; }

  // False when there is no such task.
  bool PauseTimer(std::string_view name);
  bool ResumeTimer(std::string_view name);
  bool PauseCd(std::string_view name);
  bool ResumeCd(std::string_view name);

  void CancelTimer(std::string_view name);
  void CancelCd(std::string_view name);

  void AddTimerUpdateHandler(std::string_view name, const OnTimerUpdate& handler);
  void AddCdUpdateHandler(std::string_view name, const OnCdUpdate& handler);
  void AddCdFinishHandler(std::string_view name, const OnCdFinish& handler);
  void RemoveTimerUpdateHandler(std::string_view name, const OnTimerUpdate& handler);
  void RemoveCdUpdateHandler(std::string_view name, const OnCdUpdate& handler);
  void RemoveCdFinishHandler(std::string_view name, const OnCdFinish& handler);

  // Drops every task.
  void Dispose();

 private:
  // An exception from a callback ends the frame's step.
  void OnFrame() override;

  template <class Kind>
  static void Step(Tasks<Kind>& tasks);

  Tasks<TimerTask> timers_;
  Tasks<CdTask> countdowns_;
};

}  // namespace skiff
