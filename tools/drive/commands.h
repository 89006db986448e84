// The driver's command language: one line in, one line of JSON out.
#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace lumo {

class Driver;

/// Never throws: a failure is the reply {"ok": false, "error": "..."}.
Json RunCommand(Driver& driver, std::string_view line);

}  // namespace lumo
