#pragma once
// Scenario scripts: parsing into commands. The format is a contract (docs/scenarios.md).
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app::scenario {

enum class Op {
  Wait, Frames, UntilScene, UntilActive, UntilInactive, UntilPref,
  Tap, DragTo, DragBy, Rub, Type, Key,
  SetPrefInt, SetPrefText, Network, Clock, AdsFill, AdsNext, Restart, Screenshot,
  ExpectScene, ExpectActive, ExpectInactive, ExpectPrefValue, ExpectPrefText, ExpectPrefCompare,
  ExpectPrefAbsent, ExpectText, ExpectLog, ExpectNoLog, ExpectSound, ExpectAlpha, ExpectFill,
  ExpectPosition, ExpectScale, ExpectInteractable, ExpectNotInteractable, ExpectElapsed,
  ExpectTimescale, ExpectAd, ExpectBanner, ExpectFile, ExpectSprite,
  // Second edition.
  UnsetPref, Mark, ExpectSince, UntilInteractable, UntilNotInteractable, ExpectNoSound, ExpectSounds,
  ExpectMusic, ExpectLogs, ExpectVisible, ExpectCovered, Press, ExpectAnchored, ExpectTint,
  ExpectTextPref, ExpectNumber, AdsAll, ExpectQuit,
};

// The longest span a script can mean: a day of frames (`wait`, `within`, `over`, `for`).
inline constexpr double kLongestSeconds = 86400;
inline constexpr long kMostFrames = 86400L * 60;

struct Command {
  int line = 0;
  std::string source;  // the line as written
  Op op{};
  std::string name, target, text;  // object names, keys, strings, words
  std::string compare;             // = != < <= > >=
  double a = 0, b = 0, c = 0;
  std::optional<double> limit;     // within / over / tolerance
  long count = 0;                  // frames, integers
  bool expectation = false;        // an `expect` line: a check that steps nothing
};

struct ParseError : std::runtime_error {
  ParseError(int line_, const std::string& what) : std::runtime_error(what), line(line_) {}
  int line;
};

// Throws ParseError naming the line.
std::vector<Command> Parse(const std::string& text);

bool Compare(double got, const std::string& op, double want, double tolerance = 0);

}  // namespace app::scenario
