#include "engine/platform/LogMarkup.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <vector>

namespace engine {

namespace {

// Named colours as the terminal's own where it has them (so they follow its theme), else exact.
struct NamedColor {
  std::string_view name;
  std::string_view sgr;  // the parameters of an ESC [ ... m sequence
};

constexpr NamedColor kNamedColors[] = {
    {"black", "30"},
    {"red", "31"},
    {"green", "32"},
    {"lime", "92"},
    {"yellow", "33"},
    {"blue", "34"},
    {"magenta", "35"},
    {"fuchsia", "35"},
    {"cyan", "36"},
    {"aqua", "36"},
    {"white", "37"},
    {"grey", "90"},
    {"gray", "90"},
    {"silver", "37"},
    {"orange", "38;2;255;165;0"},
    {"brown", "38;2;165;42;42"},
    {"purple", "38;2;128;0;128"},
    {"maroon", "38;2;128;0;0"},
    {"navy", "38;2;0;0;128"},
    {"olive", "38;2;128;128;0"},
    {"teal", "38;2;0;128;128"},
    {"darkblue", "38;2;0;0;160"},
    {"lightblue", "38;2;173;216;230"},
};

enum class TagKind { Color, Bold, Italic };

struct Tag {
  TagKind kind;
  bool closing = false;
  std::string sgr;  // of an opening tag
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA" as a 24-bit colour; the alpha has no meaning on a terminal.
std::optional<std::string> HexColor(std::string_view value) {
  if (value.size() != 7 && value.size() != 9) return std::nullopt;
  if (value[0] != '#') return std::nullopt;
  int rgb[3] = {0, 0, 0};
  for (size_t i = 1; i < value.size(); ++i)
    if (HexDigit(value[i]) < 0) return std::nullopt;
  for (int k = 0; k < 3; ++k)
    rgb[k] = HexDigit(value[static_cast<size_t>(1 + 2 * k)]) * 16 + HexDigit(value[static_cast<size_t>(2 + 2 * k)]);
  return "38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" + std::to_string(rgb[2]);
}

std::optional<std::string> ColorSgr(std::string_view value) {
  if (!value.empty() && value[0] == '#') return HexColor(value);
  for (const NamedColor& c : kNamedColors)
    if (EqualsIgnoringCase(c.name, value)) return std::string(c.sgr);
  return std::nullopt;
}

// The tag spelled by `text` (its angle brackets included), if it is one we know.
std::optional<Tag> ParseTag(std::string_view text) {
  const std::string_view inner = text.substr(1, text.size() - 2);
  if (inner == "b") return Tag{TagKind::Bold, false, "1"};
  if (inner == "i") return Tag{TagKind::Italic, false, "3"};
  if (inner == "/b") return Tag{TagKind::Bold, true, {}};
  if (inner == "/i") return Tag{TagKind::Italic, true, {}};
  if (inner == "/color") return Tag{TagKind::Color, true, {}};
  constexpr std::string_view kColor = "color=";
  if (inner.substr(0, kColor.size()) == kColor)
    if (auto sgr = ColorSgr(inner.substr(kColor.size()))) return Tag{TagKind::Color, false, *sgr};
  return std::nullopt;
}

// A piece of the line: plain words, or a tag that pairs up with another.
struct Piece {
  std::string_view text;
  std::optional<Tag> tag;  // set only once the tag is known to pair up
};

// Splits the line into words and tags, keeping as tags only those that open and close in order.
std::vector<Piece> Pieces(std::string_view line) {
  std::vector<Piece> pieces;
  std::vector<std::pair<size_t, Tag>> candidates;  // piece index and the tag it would be
  size_t at = 0;
  while (at < line.size()) {
    size_t open = line.find('<', at);
    const size_t close = open == std::string_view::npos ? open : line.find('>', open);
    if (close == std::string_view::npos) {
      pieces.push_back({line.substr(at), std::nullopt});
      break;
    }
    // "a <b <i>": the tag, if any, starts at the last '<' before its '>'.
    open = line.rfind('<', close);
    if (open > at) pieces.push_back({line.substr(at, open - at), std::nullopt});
    const std::string_view text = line.substr(open, close - open + 1);
    pieces.push_back({text, std::nullopt});
    if (auto tag = ParseTag(text)) candidates.emplace_back(pieces.size() - 1, *tag);
    at = close + 1;
  }
  std::vector<std::pair<size_t, Tag>> openTags;
  for (auto& [index, tag] : candidates) {
    if (!tag.closing) {
      openTags.emplace_back(index, tag);
      continue;
    }
    const auto kind = tag.kind;
    auto match = std::find_if(openTags.rbegin(), openTags.rend(),
                              [kind](const std::pair<size_t, Tag>& o) { return o.second.kind == kind; });
    // A closing tag that closes nothing stays as text.
    if (match == openTags.rend()) continue;
    pieces[match->first].tag = match->second;
    pieces[index].tag = tag;
    // Tags opened inside the pair and still open cross its end: they cannot nest, so stay as text.
    openTags.erase(std::next(match).base(), openTags.end());
  }
  return pieces;
}

}  // namespace

std::string LogMarkup::Strip(std::string_view line) {
  if (line.find('<') == std::string_view::npos) return std::string(line);
  std::string out;
  out.reserve(line.size());
  for (const Piece& piece : Pieces(line))
    if (!piece.tag) out += piece.text;
  return out;
}

std::string LogMarkup::ToAnsi(std::string_view line) {
  if (line.find('<') == std::string_view::npos) return std::string(line);
  std::string out;
  std::vector<std::string> styles;  // of the tags open at this point, outermost first
  bool styled = false;
  for (const Piece& piece : Pieces(line)) {
    if (!piece.tag) {
      out += piece.text;
      continue;
    }
    styled = true;
    if (!piece.tag->closing) {
      styles.push_back(piece.tag->sgr);
      out += "\x1b[" + piece.tag->sgr + "m";
      continue;
    }
    // A terminal has no "undo one style": reset, then set again whatever is still open.
    styles.pop_back();
    out += "\x1b[0m";
    for (const std::string& sgr : styles) out += "\x1b[" + sgr + "m";
  }
  if (styled && !styles.empty()) out += "\x1b[0m";
  return out;
}

}  // namespace engine
