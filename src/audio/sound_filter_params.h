// The parameter records of the channel filters. A filter takes from a record each value whose
// name it declares, so the names here are the filters' own.
#pragma once

#include <string_view>

#include "engine/audio/audio_reverb_filter.h"

namespace lumo {

/// The six kinds of filter a channel can carry, one of each.
enum class FilterEnum { LOWPASS, HIGHPASS, DISTORTION, ECHO, CHORUS, REVERB };

struct EchoParam {
  float delay = 0;
  float decayRatio = 0;
  float dryMix = 0;
  float wetMix = 0;

  template <class Visit>
  void Fields(Visit&& visit) const {
    visit("delay", delay);
    visit("decayRatio", decayRatio);
    visit("dryMix", dryMix);
    visit("wetMix", wetMix);
  }
};

struct ChorusParam {
  float dryMix = 0;
  float wetMix1 = 0;
  float wetMix2 = 0;
  float wetMix3 = 0;
  float delay = 0;
  float rate = 0;
  float depth = 0;

  template <class Visit>
  void Fields(Visit&& visit) const {
    visit("dryMix", dryMix);
    visit("wetMix1", wetMix1);
    visit("wetMix2", wetMix2);
    visit("wetMix3", wetMix3);
    visit("delay", delay);
    visit("rate", rate);
    visit("depth", depth);
  }
};

struct ReverbParam {
  float hfReference = 0;
  float density = 0;
  float diffusion = 0;
  float reverbDelay = 0;
  float reverbLevel = 0;
  float reflectionsDelay = 0;
  float reflectionsLevel = 0;
  float decayHFRatio = 0;
  float decayTime = 0;
  float roomHF = 0;
  float room = 0;
  float dryLevel = 0;
  AudioReverbPreset reverbPreset = AudioReverbPreset::Off;
  float roomLF = 0;
  float lfReference = 0;

  template <class Visit>
  void Fields(Visit&& visit) const {
    visit("hfReference", hfReference);
    visit("density", density);
    visit("diffusion", diffusion);
    visit("reverbDelay", reverbDelay);
    visit("reverbLevel", reverbLevel);
    visit("reflectionsDelay", reflectionsDelay);
    visit("reflectionsLevel", reflectionsLevel);
    visit("decayHFRatio", decayHFRatio);
    visit("decayTime", decayTime);
    visit("roomHF", roomHF);
    visit("room", room);
    visit("dryLevel", dryLevel);
    visit("reverbPreset", static_cast<float>(reverbPreset));
    visit("roomLF", roomLF);
    visit("lfReference", lfReference);
  }
};

}  // namespace lumo
