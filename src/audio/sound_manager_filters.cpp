// The channel filters of the sound manager, and their debug panel.
#include <algorithm>

#include "audio/sound_manager_base.h"
#include "engine/audio/audio_chorus_filter.h"
#include "engine/audio/audio_distortion_filter.h"
#include "engine/audio/audio_echo_filter.h"
#include "engine/audio/audio_pass_filter.h"
#include "engine/object/scene_object.h"
#include "engine/ui/overlay.h"

namespace lumo {

namespace {

// kNames runs parallel to this list: the debug panel pairs them by index, so a new kind goes into
// both at the same position.
constexpr FilterEnum kKinds[] = {FilterEnum::LOWPASS, FilterEnum::HIGHPASS, FilterEnum::DISTORTION,
                                 FilterEnum::ECHO,    FilterEnum::CHORUS,   FilterEnum::REVERB};
constexpr std::string_view kNames[] = {"LOWPASS", "HIGHPASS", "DISTORTION",
                                       "ECHO",    "CHORUS",   "REVERB"};

// Null when the object has no enabled T, even if a disabled one is still attached. An Apply in the
// same frame as a removal therefore adds a fresh filter instead of setting values on one about to
// vanish.
template <class T>
T* Live(const SceneObject& object) {
  // A filter being removed is disabled at once, and lingers until the frame ends.
  for (Component* component : object.Components())
    if (auto* filter = dynamic_cast<T*>(component); filter && filter->IsEnabled()) return filter;
  return nullptr;
}

// Turns a kind known at run time into a type known at compile time. The null pointer passed to
// `visit` only carries the type and must not be dereferenced. All branches share one deduced
// return type, which is why the visitors below spell out `-> AudioFilter*`.
template <class Visit>
auto WithType(FilterEnum kind, Visit&& visit) {
  switch (kind) {
    case FilterEnum::LOWPASS:
      return visit(static_cast<AudioLowPassFilter*>(nullptr));
    case FilterEnum::HIGHPASS:
      return visit(static_cast<AudioHighPassFilter*>(nullptr));
    case FilterEnum::DISTORTION:
      return visit(static_cast<AudioDistortionFilter*>(nullptr));
    case FilterEnum::ECHO:
      return visit(static_cast<AudioEchoFilter*>(nullptr));
    case FilterEnum::CHORUS:
      return visit(static_cast<AudioChorusFilter*>(nullptr));
    case FilterEnum::REVERB:
      // Leaves the switch so that the function ends in a return on every path; a value outside the
      // enumerators would be treated as reverb too.
      break;
  }
  return visit(static_cast<AudioReverbFilter*>(nullptr));
}

}  // namespace

AudioFilter* SoundManagerBase::GetFilter(int channelId, FilterEnum filterEnum) const {
  AudioSource* source = GetAudioSource(channelId);
  if (!source) return nullptr;
  return WithType(filterEnum,
                  [&]<class T>(T*) -> AudioFilter* { return Live<T>(source->Object()); });
}

// Finds or adds, so applying twice adjusts one filter instead of stacking two. A filter found here
// keeps its current settings until the caller changes them.
AudioFilter* SoundManagerBase::ApplyFilter(int channelId, FilterEnum filterEnum) {
  AudioSource* source = GetAudioSource(channelId);
  if (!source) return nullptr;
  return WithType(filterEnum, [&]<class T>(T*) -> AudioFilter* {
    T* found = Live<T>(source->Object());
    return found ? found : &source->Object().Add<T>();
  });
}

// Record fields and filter parameters are paired by name alone. A field whose name matches no
// parameter is dropped without an error, so renaming one in a record silently stops it from being
// applied. The template is defined in this source file, so calls to it have to stay here as well.
template <class Record>
void SoundManagerBase::ApplyFilter(int channelId, FilterEnum filterEnum, const Record& to) {
  AudioFilter* filter = ApplyFilter(channelId, filterEnum);
  if (!filter) return;
  // In the filter's order; what the record lacks keeps its value, and what the filter no longer
  // heeds is left alone.
  for (const AudioFilter::Parameter& parameter : filter->Parameters()) {
    if (parameter.obsolete) continue;
    // The record is walked once for each parameter, which keeps the order of the Set calls the
    // filter's, not the record's.
    to.Fields([&](std::string_view name, float value) {
      if (name == parameter.name) filter->Set(name, value);
    });
  }
}

void SoundManagerBase::ApplyLowpass(int channelId, float to) {
  if (AudioFilter* filter = ApplyFilter(channelId, FilterEnum::LOWPASS))
    filter->Set("cutoffFrequency", to);
}

void SoundManagerBase::ApplyHighpass(int channelId, float to) {
  if (AudioFilter* filter = ApplyFilter(channelId, FilterEnum::HIGHPASS))
    filter->Set("cutoffFrequency", to);
}

void SoundManagerBase::ApplyDistortion(int channelId, float to) {
  AudioFilter* filter = ApplyFilter(channelId, FilterEnum::DISTORTION);
  if (!filter) return;
  // Every parameter the filter lists gets the same clamped value, obsolete ones included: 1.7 is
  // set as 1, and -0.2 as 0.
  for (const AudioFilter::Parameter& parameter : filter->Parameters())
    filter->Set(parameter.name, std::clamp(to, 0.0f, 1.0f));
}

void SoundManagerBase::ApplyEcho(int channelId, const EchoParam& to) {
  ApplyFilter(channelId, FilterEnum::ECHO, to);
}

void SoundManagerBase::ApplyChorus(int channelId, const ChorusParam& to) {
  ApplyFilter(channelId, FilterEnum::CHORUS, to);
}

// The record is a copy, so changing its preset does not reach the caller's. The User preset is
// what lets the individual values count.
void SoundManagerBase::ApplyReverb(int channelId, ReverbParam to) {
  to.reverbPreset = AudioReverbPreset::User;
  ApplyFilter(channelId, FilterEnum::REVERB, to);
}

void SoundManagerBase::ApplyReverb(int channelId, AudioReverbPreset preset) {
  // Apart from the preset, the record carries its default values, and these are passed to the
  // filter along with it.
  ReverbParam record;
  record.reverbPreset = preset;
  ApplyFilter(channelId, FilterEnum::REVERB, record);
}

void SoundManagerBase::RemoveFilter(int channelId, FilterEnum filterEnum) {
  if (AudioFilter* filter = GetFilter(channelId, filterEnum)) {
    // Disabling comes first because destruction waits for the end of the frame. From this line on
    // GetFilter no longer finds the filter, and ApplyFilter will add a new one.
    filter->SetEnabled(false);
    filter->DestroyComponent();
  }
}

// Kinds that the channel lacks are skipped, as RemoveFilter looks before it acts.
void SoundManagerBase::RemoveAllFilters(int channelId) {
  for (FilterEnum kind : kKinds) RemoveFilter(channelId, kind);
}

void SoundManagerBase::OnOverlay() {
  if (!enableDebugButton) return;
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    const FilterEnum kind = kKinds[i];
    if (ui::Overlay::Button(fmt::format("Set {}", kNames[i]))) {
      switch (kind) {
        case FilterEnum::LOWPASS:
          ApplyLowpass(0, 200);
          break;
        case FilterEnum::HIGHPASS:
          ApplyHighpass(0, 10);
          break;
        case FilterEnum::DISTORTION:
          // Zero still attaches the filter; only the Remove button takes it off.
          ApplyDistortion(0, 0);
          break;
        case FilterEnum::ECHO:
          ApplyEcho(0, {.delay = 500, .decayRatio = 0.5f, .dryMix = 1, .wetMix = 1});
          break;
        case FilterEnum::CHORUS:
          ApplyChorus(0, {.dryMix = 0.5f,
                          .wetMix1 = 0.5f,
                          .wetMix2 = 0.5f,
                          .wetMix3 = 0.5f,
                          .delay = 40,
                          .rate = 0.8f,
                          .depth = 0.03f});
          break;
        case FilterEnum::REVERB:
          ApplyReverb(0, AudioReverbPreset::Concerthall);
          break;
      }
    }
    if (ui::Overlay::Button(fmt::format("Remove {}", kNames[i]))) RemoveFilter(0, kind);
  }
}

}  // namespace lumo
