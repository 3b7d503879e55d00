/*
 * Collects log messages in a short queue and writes them to one label. Start makes the overlay
 * once; waking finds the label and subscribes to the log. From then on Add queues the first line
 * of each message, and the late frame joins the queue into the label's text if something was
 * added.
 */
#include "startup/views/debug_console.h"

#include "engine/base/text.h"
#include "engine/content/object_template.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "startup/views/built_in_view.h"

namespace skiff {
namespace {

constexpr size_t kLines = 12;
constexpr size_t kLongestLine = 140;

}  // namespace

void DebugConsole::Start() {
  Ref<DebugConsole>& console = Slot<Ref<DebugConsole>>();
  if (console) return;
  SceneObject& overlay = Instantiate(RequireTemplate("Built-inAssets/DebugConsole"));
  Scenes::Keep(overlay);
  console = &overlay.AddComponent<DebugConsole>();
}

void DebugConsole::OnWake() {
  label_ = FindElement<UILabel>(*this, "Lines");
  listening_ = Events().log_received.Subscribe(
      [this](std::string_view message, std::string_view, LogType type) { Add(message, type); });
}

void DebugConsole::Add(std::string_view message, LogType type) {
  std::u32string first_line = DecodeUtf8(message.substr(0, message.find('\n')));
  const char* mark = type == LogType::Info ? "" : type == LogType::Warning ? "(!) " : "(!!) ";
  // The cut counts code points, not bytes, so no character is split. The mark comes on top of that
  // length.
  lines_.push_back(mark + EncodeUtf8(first_line.substr(0, kLongestLine)));
  if (lines_.size() > kLines) lines_.pop_front();
  changed_ = true;
}

// Not as each line arrives: laying the text out may itself log.
void DebugConsole::OnLateFrame() {
  // The flag is cleared before SetText, so a line logged during the layout sets it again and shows
  // in the next late frame.
  if (!std::exchange(changed_, false)) return;
  std::string text;
  for (const std::string& line : lines_) text += (text.empty() ? "" : "\n") + line;
  label_->SetText(text);
}

}  // namespace skiff
