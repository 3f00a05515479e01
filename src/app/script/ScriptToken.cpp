/*
 * Splits one script line into tokens in a single scan from left to right. The first character of a
 * token picks how it is read, and the reader moves the shared index past what it took. A reader
 * that meets the end of the line before its closing mark returns false, which ends the scan with
 * an error; tokens found before it stay in the result.
 */
#include "app/script/ScriptToken.h"

namespace app {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads a quoted string starting at line[i] == '"'; leaves i after the closing quote.
bool ReadString(std::string_view line, size_t& i, std::string& out) {
  for (++i; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      ++i;
      return true;
    }
    if (c == '\\' && i + 1 < line.size()) {
      const char e = line[++i];
      out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      continue;
    }
    out += c;
  }
  return false;
}

// Reads a [list] with nested lists and strings; leaves i after the closing bracket.
bool ReadList(std::string_view line, size_t& i, std::string& out) {
  int depth = 0;
  bool inString = false;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    out += c;
    if (inString) {
      // Both characters of an escape are copied unresolved, since the list stays source text.
      // Skipping the second one keeps an escaped quote from ending the string.
      if (c == '\\' && i + 1 < line.size())
        out += line[++i];
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if ((c == ']' || c == '}') && --depth == 0) {
      ++i;
      return true;
    }
  }
  return false;
}

}  // namespace

TokenizedLine TokenizeScriptLine(std::string_view line) {
  TokenizedLine result;
  size_t i = 0;
  size_t codeEnd = 0;
  while (true) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i >= line.size() || line[i] == '#') break;
    const size_t start = i;
    ScriptToken token;
    if (line[i] == '"') {
      token.quoted = true;
      if (!ReadString(line, i, token.text)) {
        result.error = "unterminated string: a closing \" is missing";
        codeEnd = line.size();
        break;
      }
    } else if (line[i] == '[') {
      token.list = true;
      if (!ReadList(line, i, token.text)) {
        result.error = "unterminated list: a closing ] is missing";
        codeEnd = line.size();
        break;
      }
    } else {
      while (i < line.size() && !IsSpace(line[i])) ++i;
      token.text = std::string(line.substr(start, i - start));
    }
    // "a"b is an error, while "a"#note passes: the next round sees the '#' and ends the line
    // there.
    if ((token.quoted || token.list) && i < line.size() && !IsSpace(line[i]) && line[i] != '#') {
      result.error = "a space is missing after " + std::string(line.substr(start, i - start));
      codeEnd = line.size();
      break;
    }
    // Marks the end of the last whole token, so a comment stays out of source: "  wait 2  # x"
    // gives "wait 2". The error branches use the full line instead.
    codeEnd = i;
    result.tokens.push_back(std::move(token));
  }
  std::string_view code = line.substr(0, codeEnd);
  size_t first = 0;
  while (first < code.size() && IsSpace(code[first])) ++first;
  size_t last = code.size();
  while (last > first && IsSpace(code[last - 1])) --last;
  result.source = std::string(code.substr(first, last - first));
  return result;
}

}  // namespace app
