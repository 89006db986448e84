/*
 * Adds the sound manager to an object, sets up its channels and fills its clip fields from a table
 * that pairs each field with a file name. The clips are loaded one by one in the background, and
 * each arrival stores its clip and has the manager register its sounds again.
 */
#include "scene/sound_setup.h"

#include "audio/sound_manager.h"
#include "engine/io/assets.h"
#include "engine/io/background.h"

namespace lumo {

namespace {

struct SoundFile {
  AudioClipPtr SoundManager::*field;
  std::string_view name;
};

// The two long loops come last, so that no effect waits for them.
constexpr SoundFile kSoundFiles[] = {
    {&SoundManager::confirmSound, "confirm"},
    {&SoundManager::cancelSound, "cancel"},
    {&SoundManager::intro3Sound, "intro3"},
    {&SoundManager::intro2Sound, "intro2"},
    {&SoundManager::intro1Sound, "intro1"},
    {&SoundManager::introGoSound, "intro_go"},
    {&SoundManager::strongNoteSound, "strong_note"},
    {&SoundManager::dropMicSound, "drop_mic"},
    {&SoundManager::missNoteSound, "miss_note"},
    {&SoundManager::winSound, "win"},
    {&SoundManager::clickButtonSound, "click_button"},
    {&SoundManager::dailyClaimSound, "daily_claim"},
    {&SoundManager::spinClaimSound, "spin_claim"},
    {&SoundManager::loopSpinSound, "loop_spin"},
    {&SoundManager::bgMainMenuSound, "bg_main_menu"},
    {&SoundManager::bgGameOverSound, "bg_game_over"},
};

}  // namespace

void AddSoundManager(SceneObject& object) {
  auto& sounds = object.Add<SoundManager>();
  // One more than the index, so that GAME_PLAY_CHANNEL is itself a valid channel.
  sounds.numberOfChannels = SoundManager::GAME_PLAY_CHANNEL + 1;
  sounds.numberOfShortEffectChannels = 1;
  sounds.isUseMixer = true;
  sounds.audioMixer = std::make_shared<MixerGroup>();

  for (const SoundFile& file : kSoundFiles) {
    const auto path = Assets::Path(fmt::format("sounds/{}.ogg", file.name));
    // The loader takes a copy of the path, which ends with this turn of the loop.
    Background::Run(
        sounds, [path] { return AudioClip::Load(path); },
        [&sounds, field = file.field](AudioClipPtr clip) {
          sounds.*field = std::move(clip);
          // Run after each arrival, so it has to bear being called while other fields are still
          // empty.
          sounds.RegisterSounds();
        });
  }
}

}  // namespace lumo
