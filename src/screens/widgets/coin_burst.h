// The coins that fly from a prize to the balance: each scatters near where it starts, then heads
// for the balance and is destroyed when it gets there, so a burst leaves nothing behind.
#pragma once

namespace lumo {

class SceneObject;
class Template;

namespace coin_burst {

/// Makes `count` coins from `coin` under `from` and flies them one after another to `to`.
void Fly(SceneObject& from, const SceneObject& to, const Template& coin, int count);

}  // namespace coin_burst
}  // namespace lumo
