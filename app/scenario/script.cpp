/*
 * Turns script text into commands, one for each line that is not blank or a comment. Parse takes
 * the lines in turn, Tokenize cuts each into words and strings, and a Reader hands these in order
 * to ParseCommand, which picks the command by its verb and leaves `until` and `expect` to their
 * own parsers. Nothing is played here: an error anywhere throws ParseError with the line number,
 * so no part of a faulty script is returned. Compare gives the comparison signs their meaning when
 * commands run.
 */
#include "app/scenario/script.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "platform/engine/device.h"

namespace app::scenario {

namespace {

// quoted is kept beside the text because it changes the meaning: 5 is a number and "5" a string,
// and a quoted keyword is no keyword.
struct Token {
  std::string text;
  bool quoted = false;
};

// Returns an empty list for a blank or comment-only line. Throws on a string that is not closed or
// has a bad escape.
std::vector<Token> Tokenize(const std::string& line, int number) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < line.size()) {
    // The cast matters: isspace is undefined for negative values, which the bytes of non-ASCII
    // text can be where char is signed.
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    // So `a #b` ends after a, while `a#b` is one word and a # inside quotes is plain text.
    if (line[i] == '#') break;  // a comment starts a token
    Token t;
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      // The closing quote ends the token even with no space after it: `"a"b` gives two tokens.
      // Inside a bare word a quote is an ordinary character.
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          // The length is tested first, so a backslash at the very end of the line is reported
          // instead of read past.
          if (i >= line.size() || (line[i] != '"' && line[i] != '\\'))
            throw ParseError(number, "bad escape in string (only \\\" and \\\\)");
          t.text.push_back(line[i++]);
          continue;
        }
        t.text.push_back(c);
      }
      if (!closed) throw ParseError(number, "string not closed");
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) t.text.push_back(line[i++]);
    }
    out.push_back(std::move(t));
  }
  return out;
}

// A cursor over the tokens of one line. Reading methods consume what they return and throw when it
// is missing or malformed; Peek and Done only look. The `what` arguments are the names used in
// error messages.
class Reader {
 public:
  Reader(std::vector<Token> tokens, int line) : t_(std::move(tokens)), line_(line) {}
  bool Done() const { return i_ >= t_.size(); }
  // A quoted token never matches, so a string that happens to spell a keyword stays a string.
  bool Peek(const std::string& word) const { return !Done() && !t_[i_].quoted && t_[i_].text == word; }
  // The reference points into t_, which does not change after construction, so it stays valid
  // while later tokens are read.
  const Token& Next(const std::string& what) {
    if (Done()) Fail("missing " + what);
    return t_[i_++];
  }
  std::string Word(const std::string& what) { return Next(what).text; }
  std::string Quoted(const std::string& what) {
    const Token& t = Next(what);
    if (!t.quoted) Fail(what + " must be a \"string\"");
    return t.text;
  }
  void Expect(const std::string& word) {
    const Token& t = Next("'" + word + "'");
    if (t.quoted || t.text != word) Fail("expected '" + word + "', found '" + t.text + "'");
  }
  double Number(const std::string& what) {
    const Token& t = Next(what);
    return ParseNumber(t.text, what);
  }
  double ParseNumber(const std::string& s, const std::string& what) const {
    double v = 0;
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (!s.empty() && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, v);
    // The whole token must be used up, so `3s` fails. The finite test is needed because from_chars
    // accepts inf and nan.
    if (ec != std::errc() || p != e || !std::isfinite(v)) Fail(what + " must be a number, found '" + s + "'");
    return v;
  }
  // Stricter than Number: a quoted token, a fraction such as `1.5`, a leading plus or a value too
  // big for long is refused.
  long Integer(const std::string& what) {
    const Token& t = Next(what);
    long v = 0;
    auto [p, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v);
    if (t.quoted || ec != std::errc() || p != t.text.data() + t.text.size())
      Fail(what + " must be an integer, found '" + t.text + "'");
    return v;
  }
  // Later code can compare the result with the allowed words and need not handle an unknown one.
  std::string Choice(const std::string& what, const std::set<std::string>& allowed) {
    const std::string w = Word(what);
    if (!allowed.contains(w)) Fail("bad " + what + " '" + w + "'");
    return w;
  }
  // A number in 0..1, such as a colour component.
  double Unit(const std::string& what) {
    const double v = Number(what);
    if (v < 0 || v > 1) Fail(what + " must be between 0 and 1");
    return v;
  }
  // A span of the script's time: longer than a day, or negative, cannot be meant.
  double Seconds(const std::string& what) {
    const double v = Number(what);
    if (v < 0 || v > kLongestSeconds) Fail(fmt::format("{} must be 0 to {}", what, kLongestSeconds));
    return v;
  }
  // Without the keyword nothing is consumed and the result is empty, which leaves the default to
  // whoever runs the command. With it, a valid number of seconds must follow.
  std::optional<double> OptionalSeconds(const std::string& keyword) {
    if (!Peek(keyword)) return std::nullopt;
    ++i_;
    return Seconds("seconds");
  }
  // Catches leftovers: `wait 1 2` fails on the 2 instead of ignoring it.
  void End() {
    if (!Done()) Fail("unexpected '" + t_[i_].text + "'");
  }
  // Always throws, so callers need no return after it.
  [[noreturn]] void Fail(const std::string& why) const { throw ParseError(line_, why); }

 private:
  std::vector<Token> t_;
  size_t i_ = 0;
  int line_;
};

const std::set<std::string> kAllOps{"=", "!=", "<", "<=", ">", ">="};
const std::set<std::string> kPrefOps{"!=", "<", "<=", ">", ">="};
// For alpha and fill, which have no != comparison.
const std::set<std::string> kAlphaOps{"<", "<=", "=", ">=", ">"};

// `until pref coins >= 10 within 5` gives name coins, compare >=, a 10 and limit 5. The limit may
// be left out in all forms.
void ParseUntil(Reader& r, Command& c) {
  const std::string what =
      r.Choice("until condition", {"scene", "active", "inactive", "pref", "interactable", "notinteractable"});
  if (what == "scene") c.op = Op::UntilScene;
  if (what == "active") c.op = Op::UntilActive;
  if (what == "inactive") c.op = Op::UntilInactive;
  if (what == "interactable") c.op = Op::UntilInteractable;
  if (what == "notinteractable") c.op = Op::UntilNotInteractable;
  c.name = r.Word("name");
  if (what == "pref") {
    c.op = Op::UntilPref;
    c.compare = r.Choice("comparison", kAllOps);
    c.a = static_cast<double>(r.Integer("value"));
  }
  c.limit = r.OptionalSeconds("within");
}

// The value's form picks the check: `= "5"` compares text, `= 5` compares a number, and `absent`
// stands in place of the comparison.
void ParseExpectPref(Reader& r, Command& c) {
  c.name = r.Word("key");
  if (r.Peek("absent")) {
    r.Word("absent");
    c.op = Op::ExpectPrefAbsent;
    return;
  }
  c.compare = r.Choice("comparison", kAllOps);
  const Token& v = r.Next("value");
  if (v.quoted) {
    // Strings have no order here, and != is refused for them as well.
    if (c.compare != "=") r.Fail("a \"string\" value compares only with =");
    c.op = Op::ExpectPrefText;
    c.text = v.text;
    return;
  }
  c.op = c.compare == "=" ? Op::ExpectPrefValue : Op::ExpectPrefCompare;
  c.a = r.ParseNumber(v.text, "value");
}

// Each branch sets the op and only the fields that go with it, and the same field serves different
// ends: text may be a sprite, a log text or a banner state. A word that matches no branch falls
// through to the error at the end.
void ParseExpect(Reader& r, Command& c) {
  const std::string what = r.Word("what to expect");
  if (what == "scene") { c.op = Op::ExpectScene; c.name = r.Word("scene"); return; }
  if (what == "active") { c.op = Op::ExpectActive; c.name = r.Word("name"); return; }
  if (what == "inactive") { c.op = Op::ExpectInactive; c.name = r.Word("name"); return; }
  if (what == "pref") return ParseExpectPref(r, c);
  if (what == "text") {
    c.op = Op::ExpectText;
    c.name = r.Word("name");
    r.Expect("=");
    // `= pref key` compares with a stored preference, while `= "pref"` is the literal word, since
    // Peek ignores quoted tokens.
    if (r.Peek("pref")) {
      r.Word("pref");
      c.op = Op::ExpectTextPref;
      c.target = r.Word("key");
      return;
    }
    c.text = r.Quoted("text");
    return;
  }
  if (what == "sprite") {
    c.op = Op::ExpectSprite;
    c.name = r.Word("name");
    r.Expect("=");
    c.text = r.Quoted("sprite");
    return;
  }
  if (what == "log") { c.op = Op::ExpectLog; c.text = r.Quoted("text"); return; }
  if (what == "nolog") { c.op = Op::ExpectNoLog; c.text = r.Quoted("text"); return; }
  if (what == "logs") {
    c.op = Op::ExpectLogs;
    c.text = r.Quoted("text");
    c.compare = r.Choice("comparison", kAllOps);
    c.count = r.Integer("count");
    return;
  }
  if (what == "sound") { c.op = Op::ExpectSound; c.name = r.Word("clip"); return; }
  if (what == "nosound") { c.op = Op::ExpectNoSound; c.name = r.Word("clip"); return; }
  if (what == "sounds") {
    c.op = Op::ExpectSounds;
    c.name = r.Word("clip");
    c.compare = r.Choice("comparison", kAllOps);
    c.count = r.Integer("count");
    return;
  }
  if (what == "music") { c.op = Op::ExpectMusic; c.name = r.Choice("music state", {"playing", "silent"}); return; }
  if (what == "visible") { c.op = Op::ExpectVisible; c.name = r.Word("name"); return; }
  if (what == "covered") { c.op = Op::ExpectCovered; c.name = r.Word("name"); return; }
  if (what == "quit") { c.op = Op::ExpectQuit; return; }
  if (what == "alpha" || what == "fill" || what == "number") {
    c.op = what == "alpha" ? Op::ExpectAlpha : what == "fill" ? Op::ExpectFill : Op::ExpectNumber;
    c.name = r.Word("name");
    c.compare = r.Choice("comparison", what == "number" ? kAllOps : kAlphaOps);
    c.a = r.Number("value");
    return;
  }
  if (what == "position" || what == "anchored") {
    c.op = what == "position" ? Op::ExpectPosition : Op::ExpectAnchored;
    c.name = r.Word("name");
    c.a = r.Number("x");
    c.b = r.Number("y");
    // limit holds a tolerance here, not a time. It stays empty when the script gives none.
    if (!r.Done()) c.limit = r.Number("tolerance");
    return;
  }
  if (what == "tint") {
    c.op = Op::ExpectTint;
    c.name = r.Word("name");
    c.a = r.Unit("red");
    c.b = r.Unit("green");
    c.c = r.Unit("blue");
    if (!r.Done()) c.limit = r.Number("tolerance");
    return;
  }
  if (what == "scale") {
    c.op = Op::ExpectScale;
    c.name = r.Word("name");
    c.a = r.Number("x scale");
    if (!r.Done()) c.limit = r.Number("tolerance");
    return;
  }
  if (what == "interactable") { c.op = Op::ExpectInteractable; c.name = r.Word("name"); return; }
  if (what == "notinteractable") { c.op = Op::ExpectNotInteractable; c.name = r.Word("name"); return; }
  if (what == "elapsed" || what == "since") {
    c.op = what == "elapsed" ? Op::ExpectElapsed : Op::ExpectSince;
    c.compare = r.Choice("comparison", kAllOps);
    c.a = r.Number("seconds");
    return;
  }
  if (what == "timescale") { c.op = Op::ExpectTimescale; c.a = r.Number("time scale"); return; }
  if (what == "ad") {
    c.op = Op::ExpectAd;
    c.name = r.Choice("ad", {"none", "interstitial", "rewarded", "rewardedinterstitial", "appopen"});
    return;
  }
  if (what == "banner") {
    c.op = Op::ExpectBanner;
    c.name = r.Choice("banner", {"top", "bottom", "rect"});
    c.text = r.Choice("banner state", {"shown", "hidden", "absent"});
    return;
  }
  // Taken quoted or bare; quotes are needed only when the pattern holds spaces or starts with #.
  if (what == "file") { c.op = Op::ExpectFile; c.text = r.Next("glob").text; return; }
  r.Fail("unknown expectation '" + what + "'");
}

// Reads just the words its verb needs and does not look for more; Parse calls End afterwards to
// refuse extra ones.
void ParseCommand(Reader& r, Command& c) {
  const std::string verb = r.Word("command");
  if (verb == "wait") { c.op = Op::Wait; c.a = r.Seconds("seconds"); return; }
  if (verb == "frames") {
    c.op = Op::Frames;
    c.count = r.Integer("frame count");
    // Integer accepts negative and huge values, so the range is checked here, before the driver
    // loops over the count.
    if (c.count < 0 || c.count > kMostFrames) r.Fail(fmt::format("frame count must be 0 to {}", kMostFrames));
    return;
  }
  if (verb == "until") return ParseUntil(r, c);
  if (verb == "tap") { c.op = Op::Tap; c.name = r.Word("name"); return; }
  if (verb == "press") { c.op = Op::Press; c.name = r.Word("name"); return; }
  if (verb == "drag") {
    c.name = r.Word("name");
    const std::string how = r.Choice("'to' or 'by'", {"to", "by"});
    if (how == "to") {
      c.op = Op::DragTo;
      c.target = r.Word("target");
    } else {
      c.op = Op::DragBy;
      c.a = r.Number("dx");
      c.b = r.Number("dy");
    }
    // The duration of the drag, not a timeout as in `until`.
    c.limit = r.OptionalSeconds("over");
    return;
  }
  if (verb == "rub") {
    c.op = Op::Rub;
    c.name = r.Word("name");
    r.Expect("on");
    c.target = r.Word("target");
    r.Expect("for");
    c.a = r.Seconds("seconds");
    return;
  }
  if (verb == "type") { c.op = Op::Type; c.text = r.Quoted("text"); return; }
  if (verb == "key") { c.op = Op::Key; c.name = r.Word("key"); return; }
  if (verb == "set") {
    r.Expect("pref");
    c.name = r.Word("key");
    const Token& v = r.Next("value");
    // Quotes decide the stored type: `set pref k "5"` stores text and `set pref k 5` an integer.
    if (v.quoted) {
      c.op = Op::SetPrefText;
      c.text = v.text;
    } else {
      c.op = Op::SetPrefInt;
      long n = 0;
      auto [p, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), n);
      // long may be wider than 32 bits, so the range is tested as well; the driver casts this
      // value to int.
      if (ec != std::errc() || p != v.text.data() + v.text.size() || n < INT32_MIN || n > INT32_MAX)
        r.Fail("value must be a 32-bit integer or a \"string\"");
      c.count = n;
    }
    return;
  }
  if (verb == "unset") { r.Expect("pref"); c.op = Op::UnsetPref; c.name = r.Word("key"); return; }
  if (verb == "mark") { c.op = Op::Mark; return; }
  if (verb == "network") { c.op = Op::Network; c.name = r.Choice("network state", {"offline", "online"}); return; }
  if (verb == "clock") {
    c.op = Op::Clock;
    const std::string h = r.Word("hours");
    // The sign is required, so a bare `clock 5` is refused and cannot be taken for a time of day.
    if (h.empty() || (h[0] != '+' && h[0] != '-')) r.Fail("clock takes +H or -H");
    // The sign is cut off and applied afterwards: `-1.5` is read as 1.5 and multiplied by -1.
    c.a = r.ParseNumber(h.substr(1), "hours") * (h[0] == '-' ? -1 : 1);
    if (std::fabs(c.a) > engine::kClockLongestMoveHours)
      r.Fail(fmt::format("clock moves at most {} hours", engine::kClockLongestMoveHours));
    return;
  }
  if (verb == "ads") {
    const std::string what = r.Choice("ads setting", {"fill", "next", "all"});
    if (what == "fill") {
      c.op = Op::AdsFill;
      c.name = r.Choice("fill", {"on", "off"});
      return;
    }
    c.op = what == "next" ? Op::AdsNext : Op::AdsAll;
    c.name = r.Choice(what + " ad", {"earn", "close", "fail"});
    return;
  }
  if (verb == "restart") { c.op = Op::Restart; return; }
  if (verb == "screenshot") { c.op = Op::Screenshot; c.text = r.Next("file").text; return; }
  if (verb == "expect") {
    // This flag, not the op, is what makes the driver send the command to its checks.
    c.expectation = true;
    return ParseExpect(r, c);
  }
  r.Fail("unknown command '" + verb + "'");
}

}  // namespace

std::vector<Command> Parse(const std::string& text) {
  std::vector<Command> out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so messages give the line as an editor shows it.
    ++number;
    // getline leaves the carriage return of a CRLF line, which would otherwise end up in c.source
    // and in messages that print it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto tokens = Tokenize(line, number);
    if (tokens.empty()) continue;
    Reader r(std::move(tokens), number);
    Command c;
    c.line = number;
    c.source = line;
    ParseCommand(r, c);
    r.End();
    out.push_back(std::move(c));
  }
  return out;
}

// The tolerance widens =, <= and >= and narrows !=, but < and > stay exact. With got 1.004, want 1
// and tolerance 0.01, =, <= and > all hold. An unknown sign gives false, and so does a NaN with
// any sign.
bool Compare(double got, const std::string& op, double want, double tolerance) {
  if (op == "=") return std::fabs(got - want) <= tolerance;
  if (op == "!=") return std::fabs(got - want) > tolerance;
  if (op == "<") return got < want;
  if (op == "<=") return got <= want + tolerance;
  if (op == ">") return got > want;
  if (op == ">=") return got >= want - tolerance;
  return false;
}

}  // namespace app::scenario
