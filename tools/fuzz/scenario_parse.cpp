// Any text is either a list of commands or refused with a ParseError on a line of the text;
// nothing else may escape the parser.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/scenario/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    for (const app::scenario::Command& c : app::scenario::Parse(text)) {
      if (c.line < 1) std::abort();
    }
  } catch (const app::scenario::ParseError& e) {
    if (e.line < 1) std::abort();
  }
  return 0;
}
