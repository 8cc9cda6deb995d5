#pragma once
// The sorted writer behind JsonValue's compact and indented text (appendJsonString is in json.h).
#include <string>

#include <simdjson.h>

namespace dovrika::core {

// Appends the value to `out`: compact, or indented by two spaces; members sorted by key bytes,
// of repeated keys the last one.
void writeSorted(simdjson::dom::element value, std::string& out, bool indented);

}  // namespace dovrika::core
