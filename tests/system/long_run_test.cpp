// What a game does all day, done thousands of times from its scripts: nothing may pile up.
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "core/build_settings.h"
#include "engine/base/thread_pool.h"
#include "engine/render/image.h"
#include "net/raw_peer.h"
#include "script/lua_state.h"
#include "serve/gateway_server.h"
#include "startup/boot_fixture.h"

// Weak, so that it is null rather than a link error when no sanitizer is linked in.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace skiff {
namespace {

// Less than any block of memory, so that one lost in each round shows.
constexpr int64_t kSlackBytesPerRound = 8;
// For buffers that settle at another size.
constexpr int64_t kSlackBytes = 16 << 10;

bool UnderSanitizer() { return __sanitizer_get_current_allocated_bytes != nullptr; }

// A sanitizer brings its own allocator, which mallinfo2 knows nothing of. Otherwise this adds the
// heap's blocks in use to the large ones that malloc maps separately.
int64_t HeapBytes() {
  if (UnderSanitizer()) return __sanitizer_get_current_allocated_bytes();
  struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// Start boots a game whose script does one round whenever it is asked for one. ExpectLevelAfter
// plays some rounds to warm up, measures, plays many more, and measures again: what grew with the
// number of rounds has leaked.
class LongRun : public BootFixture {
 protected:
  struct Levels {
    int64_t heap_bytes;
    int64_t lua_bytes;
    size_t objects;
    uint32_t handle_table;
    LuaState::Counts lua;
    std::pair<int, int> threads_and_descriptors;
  };

  // `script` defines `round(number)`, which runs as a coroutine: `await` lets frames pass until its
  // condition holds.
  void Start(const std::string& script) {
    // C++ raises rounds_wanted and the coroutine answers by raising rounds_done, once round has
    // returned. The first round gets number 0. The given script must define round as a global,
    // since the loop looks it up by name.
    source.Write("scripts/events.lua", ReadSample("scripts/events.lua"));
    ASSERT_TRUE(BootScript(R"(
      jit.off()  -- its traces are Lua memory too, and come when they will
      events = require "events"
      events.install()
      function await(condition) while not condition() do coroutine.yield() end end
      rounds_done, rounds_wanted = 0, 0
      local rounds = coroutine.wrap(function()
        while true do
          await(function() return rounds_done < rounds_wanted end)
          round(rounds_done)
          rounds_done = rounds_done + 1
        end
      end)
    )" + script + "return {start = Utils.HideGameLoading, update = rounds}"));
  }

  static LuaState& lua() { return *LuaMain::Instance()->luaState(); }

  void ExpectLevelAfter(int rounds) {
    // A fatal failure inside Play only returns from Play, so this macro is needed to stop here as
    // well.
    ASSERT_NO_FATAL_FAILURE(Play(100));  // whatever is made on first use
    // Must come before the first measurement, or threads that the pool starts later would look
    // like a leak.
    FillThreadPool();
    const Levels before = Measure();
    ASSERT_NO_FATAL_FAILURE(Play(rounds));
    // Threads and descriptors may close a little after the last round, so they get some frames to
    // do so.
    EXPECT_TRUE(StepUntil([&] { return ResourcesInUse() <= before.threads_and_descriptors; }))
        << "threads and descriptors: " << before.threads_and_descriptors.first << " and "
        << before.threads_and_descriptors.second << " before, " << ResourcesInUse().first << " and "
        << ResourcesInUse().second << " after";
    const Levels after = Measure();

    // For 10,000 rounds this allows 16,384 + 80,000 = 96,384 bytes, while a block of 32 bytes lost
    // in each would add 320,000.
    const int64_t slack = kSlackBytes + kSlackBytesPerRound * rounds;
    EXPECT_LE(after.heap_bytes - before.heap_bytes, slack);
    EXPECT_LE(after.lua_bytes - before.lua_bytes, slack);
    // Exact, unlike the bytes: a single object left over is a failure.
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_LE(after.handle_table, 2 * before.handle_table);
    EXPECT_EQ(after.lua.mapped_objects, before.lua.mapped_objects);
    EXPECT_EQ(after.lua.handles, before.lua.handles);
    EXPECT_EQ(after.lua.functions, before.lua.functions);
    // Pairs compare by their first member first, so the wait above is content with fewer threads
    // whatever the descriptors do: 11 and 45 pass against 12 and 40. Here the descriptors count
    // alone.
    EXPECT_LE(after.threads_and_descriptors.second, before.threads_and_descriptors.second);
    std::cout << "Heap " << after.heap_bytes - before.heap_bytes << ", Lua "
              << after.lua_bytes - before.lua_bytes << " bytes more" << std::endl;
  }

 private:
  // The pool keeps the threads that it starts, and starts one whenever work comes while all are
  // busy, as happens more often on a loaded machine. Started all at once, they stay the same.
  static void FillThreadPool() {
    using namespace std::chrono_literals;
    // Shared with the jobs, since the last of them may still wake and read go_on after this
    // function has returned.
    auto started = std::make_shared<std::atomic<size_t>>(0);
    auto go_on = std::make_shared<std::atomic<bool>>(false);
    // Each job holds its thread until go_on, so none is free for the next job and the pool has to
    // start another, up to its limit.
    for (size_t i = 0; i < ThreadPool::kMostThreads; ++i) {
      ThreadPool::Queue([started, go_on] {
        ++*started;
        while (!*go_on) std::this_thread::sleep_for(1ms);
      });
    }
    // Gives up after 10,000 waits of at least a millisecond, so at least ten seconds.
    for (int wait = 0; *started < ThreadPool::kMostThreads && wait < 10'000; ++wait) {
      std::this_thread::sleep_for(1ms);
    }
    // Must not return on failure: the jobs already started would wait for go_on forever.
    EXPECT_EQ(*started, ThreadPool::kMostThreads);
    *go_on = true;
  }

  // Asks for one round at a time and steps until the script reports it done. rounds_ runs on from
  // the warm-up, so the next round after it has number 100.
  void Play(int rounds) {
    for (int i = 0; i < rounds; ++i) {
      lua().SetGlobal("rounds_wanted", ToValue(++rounds_));
      ASSERT_TRUE(StepUntil([&] { return lua().GetGlobal("rounds_done").number() == rounds_; }));
      clock->Advance(kFrame);
      // The table of handles would otherwise be as large as the collector's whims made it.
      if (rounds_ % 50 == 0) lua().Run("collectgarbage()");
      ForgetLog();
    }
  }

  Levels Measure() {
    // A collected handle may drop a function, whose upvalues hold further handles.
    double kilobytes = 0;
    // One collection may only free the handle that kept the next function alive, so it takes
    // several, with a frame between them. The last count is the one kept.
    for (int i = 0; i < 8; ++i) {
      Step();
      kilobytes = lua().Run("collectgarbage() return collectgarbage('count')").number();
    }
    ForgetLog();
    // Braces evaluate from left to right, so the heap is read before AllObjects makes its list.
    return {HeapBytes(),    int64_t(kilobytes * 1024), AllObjects().size(), detail::handle_count,
            lua().counts(), ResourcesInUse()};
  }

  int rounds_ = 0;
};

// Four rounds cover each pairing: 0 and 2 load at once, 1 and 3 through an event; 0 and 1 unload
// the bundle by name, 2 and 3 release the objects and unload what is unused. Each round ends by
// asserting that template and picture are gone.
TEST_F(LongRun, LoadingOpeningClosingAndUnloading) {
  source.Write("assets/Texture/Dot.png", Image(4, 4).EncodePng());
  source.Write("assets/UI/Note.prefab", R"({"layer": 5, "components": [{"type": "UIPanel"}],
    "children": [
      {"name": "Text", "components": [{"type": "UILabel", "width": 200}]},
      {"name": "Ok", "components": [
        {"type": "UITexture", "mainTexture": {"asset": "Texture/Dot.png"}},
        {"type": "BoxCollider"}, {"type": "UIButton"}]}]})");
  ASSERT_NO_FATAL_FAILURE(Start(R"(
    local NOTE = "UI/Note.prefab"
    function round(number)
      local template
      if number % 2 == 0 then
        template = ResourceManager.Load(NOTE)
      else
        events.load(NOTE, function(asset) template = asset end)
        await(function() return template end)
      end
      ResourceManager.AddAssetBundleRef(NOTE)

      local note = UITools.AddChild(SceneObject.Find("/GameRoot/UIRoot"), template)
      local button = note:FindChild("Ok")
      local picture = assert(button:GetComponent(UITexture).mainTexture)
      note:FindChild("Text"):GetComponent(UILabel).text = "[b]Round[/b] " .. number
      -- Only the button holds this function, and the function holds the button's note.
      button:GetComponent(UIButton).onClick = function() Object.Destroy(note) end
      local handler, id = button:AddComponent(UIEventHandler), nil
      id = events.listen(function() events.forget(id) Object.Destroy(note) end)
      handler:SetEventID(id)
      handler:AddEventType(events.CLICK)
      coroutine.yield()
      handler:Call(events.CLICK)
      await(function() return not Utils.IsObjectExist(note) end)

      ResourceManager.DelAssetBundleRef(NOTE)
      if number % 4 < 2 then
        ResourceManager.UnloadAssetBundle(NOTE, true)
      else
        ResourceManager.UnloadUnusedAssetBundle()
        Utils.ReleaseHostObjects({template, picture})
        ResourceManager.UnloadUnusedAssets()
      end
      coroutine.yield()
      assert(not Utils.IsObjectExist(template) and not Utils.IsObjectExist(picture))
    end
  )"));
  ExpectLevelAfter(UnderSanitizer() ? 2'000 : 10'000);  // a round is many times slower there
}

// Odd rounds close their link and wait for the event that says so. Even ones leave it to the next
// Connect to replace, so over 1,000 rounds, links that were never given up would show as some 500
// descriptors too many.
TEST_F(LongRun, ReconnectingToTheGateway) {
  // Takes the session key from the same build settings as the game, so that both sides agree on
  // it.
  GatewayServer gateway({.session_key = BuildSettings::Current().HA_SESSION_KEY});
  ASSERT_NO_FATAL_FAILURE(Start("local PORT = " + std::to_string(gateway.port()) + R"(
    local Event = SocketManager.TcpEvent
    function round(number)
      local link, heard = SocketManager.Instance, {}
      link:SetCallback(function(event, bytes) heard[event] = bytes or true end)
      link:Connect("127.0.0.1", PORT, 0, 1)
      await(function() return heard[Event.ConnnectSuccess] end)
      link:Send("round " .. number)
      await(function() return heard[Event.ReceiveMessage] == "round " .. number end)
      -- Every other link is still open when the next is made.
      if number % 2 == 0 then return end
      link:Close()
      await(function() return heard[Event.Exception] end)
    end
  )"));
  ExpectLevelAfter(1'000);
}

}  // namespace
}  // namespace skiff
