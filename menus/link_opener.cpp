#include "menus/link_opener.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/engine/engine.h"

namespace menus {

namespace {
constexpr size_t kMaxLinkLength = 2048;
constexpr size_t kMaxLoggedLength = 200;

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The host of an authority "user@host:port", "[v6]:port" or "host".
std::string_view Host(std::string_view authority) {
  const size_t at = authority.rfind('@');
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    return close == std::string_view::npos ? std::string_view{} : host.substr(1, close - 1);
  }
  return host.substr(0, host.find(':'));
}
}  // namespace

std::string LinkProblem(std::string_view link) {
  if (link.empty()) return "the link is empty";
  if (link.size() > kMaxLinkLength) return fmt::format("the link is longer than {} characters", kMaxLinkLength);
  for (unsigned char c : link)
    if (c < 0x21 || c > 0x7E) return "the link holds a space, a control character or a non-ASCII character";
  const size_t sep = link.find("://");
  const std::string scheme = Lower(link.substr(0, sep == std::string_view::npos ? 0 : sep));
  if (sep == std::string_view::npos || (scheme != "http" && scheme != "https"))
    return "only http and https links are opened";
  const std::string_view rest = link.substr(sep + 3);
  if (Host(rest.substr(0, rest.find_first_of("/?#"))).empty()) return "the link names no host";
  return {};
}

std::string LoggableLink(std::string_view link) {
  std::string out;
  for (size_t i = 0; i < link.size() && i < kMaxLoggedLength; ++i) {
    const unsigned char c = static_cast<unsigned char>(link[i]);
    if (c < 0x20 || c >= 0x7F || c == '\\')
      out += fmt::format("\\x{:02x}", c);
    else
      out += static_cast<char>(c);
  }
  if (link.size() > kMaxLoggedLength) out += "...";
  return out;
}

bool OpenLink(engine::Engine& engine, const std::string& link) {
  if (const std::string problem = LinkProblem(link); !problem.empty()) {
    engine.log().Error(fmt::format("openLink: refused \"{}\": {}", LoggableLink(link), problem));
    return false;
  }
  engine.log().Info("openLink: opening " + link);
  return engine.urlOpener().Open(link, engine.log());
}

}  // namespace menus
