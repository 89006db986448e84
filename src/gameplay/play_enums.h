// The enumerations that the parts of play share.
#pragma once

#include "app/util/named_enum.h"

namespace lumo {

/// SHIT is a miss.
enum class ScoreTier { UNKNOWN = -1, SHIT, BAD, GOOD, SICK, Count };
enum class NoteType { UNKNOWN, Player, Enemy };
enum class CharacterType { Player, Enemy, MiddleCharacter };
enum class PlayMode { NormalMode, PvPMode, Count };
enum class LevelMode { BattleMode, Count };
/// The state of the song clock.
enum class PlayerState { None, Prepare, Started, Continue, Interrupt, Paused, Finished };
/// A receptor's lane, and the index of that lane's animation and glow.
enum class TypeAnim { Left, Down, Up, Right };

LUMO_NAMED_ENUM(SongStartPlacement, songlist, suggestion, replay, leaderboard, Explore, discover,
                search, shop, discover_popular, discover_artists, discover_made_for_you,
                discover_genres, discover_recently_played, discover_favorite)
LUMO_NAMED_ENUM(SongMode, none, endless, normal)

}  // namespace lumo
