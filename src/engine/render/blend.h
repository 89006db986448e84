// How a colour joins what is already drawn.
#pragma once

namespace lumo {

enum class Blend { Alpha, Additive };

}  // namespace lumo
