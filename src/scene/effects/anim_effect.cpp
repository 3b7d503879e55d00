/*
 * Carries two lists of effect and sound entries through cloning by splitting them into plain
 * columns and joining them again. Before a clone, each list is written out as two columns, one for
 * each field it uses; after loading, the columns are checked against the stored lengths and zipped
 * back into entries. The length setters resize a list and its stored length together, which those
 * checks rely on.
 */
#include "scene/effects/anim_effect.h"

#include <algorithm>

#include "core/log/game_debug.h"

namespace skiff {
namespace {

using Entries = RecordList<AnimEffectInfo>;

int Resize(std::optional<Entries>& array, int length) {
  // A list that was never set starts out empty, and a negative length counts as 0, so this leaves
  // a list in place either way.
  Entries resized = array.value_or(Entries());
  ResizeRecords(resized, std::max(length, 0));
  array = std::move(resized);
  return int(array->size());
}

// One field of the first `count` entries.
template <class T>
std::vector<T> Column(const Entries& entries, int count, T AnimEffectInfo::*field) {
  std::vector<T> column;
  for (int i = 0; i < std::min(count, int(entries.size())); ++i) {
    // Null entries are left out, which shortens the column: three entries with one null give two
    // values, and OnLoaded then reports an error for a length of 3.
    if (entries[i]) column.push_back(*entries[i].*field);
  }
  return column;
}

template <class A, class B>
Entries FromColumns(int count, const std::vector<A>& first, A AnimEffectInfo::*first_field,
                    const std::vector<B>& second, B AnimEffectInfo::*second_field) {
  Entries entries;
  // Both columns must hold at least `count` values, which the caller checks first; values beyond
  // that are ignored.
  for (int i = 0; i < count; ++i) {
    AnimEffectInfo& entry = *entries.emplace_back(std::make_shared<AnimEffectInfo>());
    entry.*first_field = first[i];
    entry.*second_field = second[i];
  }
  return entries;
}

}  // namespace

void AnimEffect::SetEffectLength(int length) { effectLen = Resize(effectArray, length); }

void AnimEffect::SetSoundLength(int length) { soundLen = Resize(soundArray, length); }

void AnimEffect::OnBeforeClone() {
  // Without a list, the columns keep what they held before.
  if (effectArray) {
    effectSerial1 = Column(*effectArray, effectLen, &AnimEffectInfo::gameObject);
    effectSerial2 = Column(*effectArray, effectLen, &AnimEffectInfo::path);
  }
  if (soundArray) {
    soundSerial1 = Column(*soundArray, soundLen, &AnimEffectInfo::path);
    soundSerial2 = Column(*soundArray, soundLen, &AnimEffectInfo::offset);
  }
}

void AnimEffect::OnLoaded() {
  auto fail = [&](const char* error) { GameDebug::LogError(error + name()); };
  // Both columns are needed; with one absent, the list stays untouched and nothing is logged.
  if (effectSerial1 && effectSerial2) {
    // Failing here also leaves the sounds as they are, while a sound error further down comes
    // after the effects have been rebuilt.
    if (std::ssize(*effectSerial1) < effectLen) return fail("Animation Error BindNodeError");
    if (std::ssize(*effectSerial2) < effectLen) return fail("Animation Error PathError");
    effectArray = FromColumns(effectLen, *effectSerial1, &AnimEffectInfo::gameObject,
                              *effectSerial2, &AnimEffectInfo::path);
  }
  if (soundSerial1 && soundSerial2) {
    if (std::ssize(*soundSerial1) < soundLen || std::ssize(*soundSerial2) < soundLen) {
      return fail("Animation Error AudioError");
    }
    soundArray = FromColumns(soundLen, *soundSerial1, &AnimEffectInfo::path, *soundSerial2,
                             &AnimEffectInfo::offset);
  }
}

}  // namespace skiff
