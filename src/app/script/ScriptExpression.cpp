/*
 * Turns the text of an expression into a tree and computes its value against a ScriptScope. Lex
 * cuts the text into lexemes, Parser builds immutable nodes from them, and Eval walks those nodes,
 * asking the scope for variables and progress fields. Templates tie the two halves together: a
 * string holding ${...} is checked while parsing, but is parsed again and filled in by Expand when
 * evaluated. Inside, errors travel as exceptions; the public methods catch them and return a text,
 * empty on success.
 */
#include "app/script/ScriptExpression.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/script/ScriptValue.h"

namespace app {

// One struct serves every kind of node, and `kind` tells which members count. Nodes are shared as
// pointers to const, so copies of a ScriptExpression can share one tree.
struct ScriptExpression::Node {
  enum class Kind { Literal, Template, Variable, Save, List, Index, Negate, Binary, Call };
  Kind kind = Kind::Literal;
  nlohmann::json value;  // Literal
  // A Template keeps its raw text here, with the ${...} still in it.
  std::string name;      // Variable, Save, Call: the name; Binary: the operator
  // Operands in written order: an Index has the container and then the index, a Binary left and
  // then right, a Negate one; a List or Call has as many as were written.
  std::vector<std::shared_ptr<const Node>> args;
};

namespace {

using Node = ScriptExpression::Node;
using NodePtr = std::shared_ptr<const Node>;

// One unit of the source. `text` holds a name without its '$' or "save.", and a string without
// quotes and with its escapes resolved.
struct Lexeme {
  enum class Kind { Number, String, Variable, Save, Name, Symbol };
  Kind kind = Kind::Symbol;
  std::string text;
  // Set for Number lexemes alone; it is already whole or real.
  nlohmann::json number;
};

// Thrown by the lexer and the parser. Whoever starts a Parser catches it and returns its message
// as the error text.
struct ExpressionError {
  std::string message;
};

// The cast matters: isalpha on a negative char, such as a byte of UTF-8 text, is undefined.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Moves `i` past the name. The result may be empty or start with a digit, so callers that mind
// must check it.
std::string ReadName(std::string_view text, size_t& i) {
  const size_t start = i;
  while (i < text.size() && IsNameChar(text[i])) ++i;
  return std::string(text.substr(start, i - start));
}

void LexNumber(std::string_view text, size_t& i, std::vector<Lexeme>& out) {
  // strtod needs a terminated string, which a string_view does not promise, hence the copy.
  const std::string rest(text.substr(i));
  char* end = nullptr;
  const double real = std::strtod(rest.c_str(), &end);
  const size_t length = static_cast<size_t>(end - rest.c_str());
  const std::string written = rest.substr(0, length);
  Lexeme lexeme{Lexeme::Kind::Number, written, {}};
  // A whole number stays whole, which int fields and list indices need.
  if (written.find_first_of(".eE") == std::string::npos)
    lexeme.number = std::strtoll(written.c_str(), nullptr, 10);
  else
    lexeme.number = real;
  out.push_back(std::move(lexeme));
  i += length;
}

void LexString(std::string_view text, size_t& i, std::vector<Lexeme>& out) {
  std::string value;
  for (++i; i < text.size() && text[i] != '"'; ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char e = text[++i];
      value += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    } else {
      value += text[i];
    }
  }
  // The loop also stops at the end of the text, which means that no closing quote was met.
  if (i >= text.size()) throw ExpressionError{"unterminated string in an expression"};
  ++i;
  out.push_back({Lexeme::Kind::String, std::move(value), {}});
}

void LexVariable(std::string_view text, size_t& i, std::vector<Lexeme>& out) {
  ++i;  // '$'
  const bool braced = i < text.size() && text[i] == '{';
  if (braced) ++i;
  const std::string name = ReadName(text, i);
  // ReadName takes digits too, so "$1" gets this far and is refused here.
  if (name.empty() || !IsNameStart(name[0])) throw ExpressionError{"'$' must be followed by a variable's name"};
  if (braced) {
    if (i >= text.size() || text[i] != '}') throw ExpressionError{"'${" + name + "' lacks its closing }"};
    ++i;
  }
  out.push_back({Lexeme::Kind::Variable, name, {}});
}

// Appends to `out` without clearing it, so Parse can call it for one word after another and get a
// single run of lexemes.
void Lex(std::string_view text, std::vector<Lexeme>& out) {
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c)) != 0) {
      ++i;
    } else if (std::isdigit(static_cast<unsigned char>(c)) != 0 ||
               (c == '.' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0)) {
      LexNumber(text, i, out);
    } else if (c == '"') {
      LexString(text, i, out);
    } else if (c == '$') {
      LexVariable(text, i, out);
    } else if (IsNameStart(c)) {
      const std::string name = ReadName(text, i);
      // "save" is special only with a dot right after it; otherwise it is a name like the others.
      if (name == "save" && i < text.size() && text[i] == '.') {
        ++i;
        const std::string field = ReadName(text, i);
        if (field.empty()) throw ExpressionError{"'save.' must be followed by a field of the progress record"};
        out.push_back({Lexeme::Kind::Save, field, {}});
      } else {
        out.push_back({Lexeme::Kind::Name, name, {}});
      }
    } else if (std::string_view("+-*/%()[],").find(c) != std::string_view::npos) {
      out.push_back({Lexeme::Kind::Symbol, std::string(1, c), {}});
      ++i;
    } else {
      throw ExpressionError{std::string("unexpected '") + c + "' in an expression"};
    }
  }
}

// The words that Named accepts as calls. A name added here needs its own branch in CallFunction,
// ahead of the last arity(2); without one it would be formatted as fixed() is.
const char* const kFunctions[] = {"len", "floor", "round", "abs", "min", "max", "pad", "fixed", "number"};

bool IsFunction(const std::string& name) {
  for (const char* f : kFunctions)
    if (name == f) return true;
  return false;
}

// Precedence climbing over the lexemes.
class Parser {
 public:
  // Inside ${...} a bare name is a variable: "Row${row}" reads as well as "Row${$row}".
  Parser(std::vector<Lexeme> lexemes, bool bareNames) : l_(std::move(lexemes)), bareNames_(bareNames) {}

  NodePtr Whole() {
    if (l_.empty()) throw ExpressionError{"an expression is missing"};
    NodePtr node = Sum();
    // Words left over are an error: "1 2" stops after the 1 and complains about the 2.
    if (at_ < l_.size()) throw ExpressionError{"unexpected '" + l_[at_].text + "' after the expression"};
    return node;
  }

 private:
  // The kind is compared as well as the text, so the quoted text "+" is not taken for an operator.
  bool Peek(std::string_view symbol) const {
    return at_ < l_.size() && l_[at_].kind == Lexeme::Kind::Symbol && l_[at_].text == symbol;
  }
  void Expect(std::string_view symbol) {
    if (!Peek(symbol)) throw ExpressionError{"'" + std::string(symbol) + "' is missing in the expression"};
    ++at_;
  }
  static NodePtr Make(Node::Kind kind, std::string name, std::vector<NodePtr> args = {}) {
    auto node = std::make_shared<Node>();
    node->kind = kind;
    node->name = std::move(name);
    node->args = std::move(args);
    return node;
  }

  // Looping instead of recursing on the right groups from the left: 10 - 4 - 3 is (10 - 4) - 3 =
  // 3. Operands come from Product, so 2 + 3 * 4 is 14.
  NodePtr Sum() {
    NodePtr left = Product();
    while (Peek("+") || Peek("-")) {
      const std::string op = l_[at_++].text;
      left = Make(Node::Kind::Binary, op, {left, Product()});
    }
    return left;
  }
  NodePtr Product() {
    NodePtr left = Unary();
    while (Peek("*") || Peek("/") || Peek("%")) {
      const std::string op = l_[at_++].text;
      left = Make(Node::Kind::Binary, op, {left, Unary()});
    }
    return left;
  }
  // Calls itself, so signs may be stacked. An index binds tighter than the sign: -$a[0] negates
  // the element, not the list.
  NodePtr Unary() {
    if (Peek("-")) {
      ++at_;
      return Make(Node::Kind::Negate, "-", {Unary()});
    }
    return Postfix();
  }
  NodePtr Postfix() {
    NodePtr node = Primary();
    // A loop, so indices can be chained: $a[1][0] takes element 0 of element 1.
    while (Peek("[")) {
      ++at_;
      NodePtr index = Sum();
      Expect("]");
      node = Make(Node::Kind::Index, "[]", {node, index});
    }
    return node;
  }
  // Called with the opening bracket already consumed, and consumes the closing one itself. An
  // empty pair gives no items. A comma must be followed by another item, so "[1, ]" is an error.
  std::vector<NodePtr> Items(std::string_view close) {
    std::vector<NodePtr> items;
    if (Peek(close)) {
      ++at_;
      return items;
    }
    while (true) {
      items.push_back(Sum());
      if (Peek(close)) break;
      Expect(",");
    }
    ++at_;
    return items;
  }
  NodePtr Primary() {
    if (at_ >= l_.size()) throw ExpressionError{"the expression ends too early"};
    const Lexeme& x = l_[at_++];
    switch (x.kind) {
      case Lexeme::Kind::Number: {
        auto node = std::make_shared<Node>();
        node->value = x.number;
        return node;
      }
      case Lexeme::Kind::String: {
        // "Row${row}" fills in its ${...} when it is evaluated.
        if (x.text.find("${") != std::string::npos) {
          // Checked now, so that a mistake inside a nested ${...} is reported while the script is
          // read. CheckTemplate builds a Parser in turn, so templates may nest.
          if (std::string error = ScriptExpression::CheckTemplate(x.text); !error.empty()) throw ExpressionError{error};
          return Make(Node::Kind::Template, x.text);
        }
        auto node = std::make_shared<Node>();
        node->value = x.text;
        return node;
      }
      case Lexeme::Kind::Variable: return Make(Node::Kind::Variable, x.text);
      case Lexeme::Kind::Save: return Make(Node::Kind::Save, x.text);
      case Lexeme::Kind::Name: return Named(x.text);
      case Lexeme::Kind::Symbol: break;
    }
    if (x.text == "(") {
      NodePtr inner = Sum();
      Expect(")");
      return inner;
    }
    if (x.text == "[") return Make(Node::Kind::List, "[]", Items("]"));
    throw ExpressionError{"unexpected '" + x.text + "' in the expression"};
  }
  NodePtr Named(const std::string& name) {
    // Tested ahead of variables, so inside ${...} these three words are constants, whatever the
    // script has defined.
    if (name == "true" || name == "false" || name == "null") {
      auto node = std::make_shared<Node>();
      node->value = name == "null" ? nlohmann::json(nullptr) : nlohmann::json(name == "true");
      return node;
    }
    // Without a "(" a function's name is an ordinary word: ${min} reads the variable min.
    if (IsFunction(name) && Peek("(")) {
      ++at_;
      return Make(Node::Kind::Call, name, Items(")"));
    }
    if (bareNames_) return Make(Node::Kind::Variable, name);
    throw ExpressionError{"unknown word '" + name + "' in an expression (variables are written $" + name +
                          ", texts in quotes)"};
  }

  std::vector<Lexeme> l_;
  bool bareNames_ = false;
  size_t at_ = 0;
};

// The expression between ${ and }.
std::string ParseTemplatePart(std::string_view text, std::shared_ptr<const Node>& root) {
  try {
    std::vector<Lexeme> lexemes;
    Lex(text, lexemes);
    // `true` turns on bare names, which is why Expand and CheckTemplate come through here and not
    // through ParseText.
    root = Parser(std::move(lexemes), true).Whole();
    return {};
  } catch (const ExpressionError& e) {
    return e.message;
  }
}

// ---- Evaluation ----

struct EvalError {
  // Kept apart from ExpressionError because it arises when a line runs; Evaluate turns it into the
  // returned text.
  std::string message;
};

using nlohmann::json;

// `what` names the operator or function for the message. A json boolean is not a number, so true +
// 1 fails here.
double Real(const json& v, const char* what) {
  if (!v.is_number()) throw EvalError{std::string(what) + " needs a number, got " + FormatValue(v)};
  return v.get<double>();
}

bool Whole(const json& v) { return v.is_number_integer() || v.is_number_unsigned(); }

// Arithmetic is done in doubles, which hold whole numbers exactly up to 2^53, about 9.007e15.
// Below the bound a whole result goes back to an integer; beyond it the result stays real.
json WholeOrReal(double value, bool whole) {
  if (whole && std::fabs(value) < 9e15) return static_cast<std::int64_t>(value);
  return value;
}

json Arithmetic(const std::string& op, const json& a, const json& b) {
  // Comes first, so one text operand is enough to make '+' join texts: "Row" + 3 is "Row3". Two
  // lists are joined next, and whatever remains must be numbers.
  if (op == "+" && (a.is_string() || b.is_string())) return ScriptExpression::Text(a) + ScriptExpression::Text(b);
  if (op == "+" && a.is_array() && b.is_array()) {
    json joined = a;
    for (const auto& item : b) joined.push_back(item);
    return joined;
  }
  const double x = Real(a, op.c_str());
  const double y = Real(b, op.c_str());
  const bool whole = Whole(a) && Whole(b);
  if (op == "+") return WholeOrReal(x + y, whole);
  if (op == "-") return WholeOrReal(x - y, whole);
  if (op == "*") return WholeOrReal(x * y, whole);
  // Covers both '/' and '%', the two operators that get this far.
  if (y == 0.0) throw EvalError{"division by zero (" + FormatValue(a) + " " + op + " 0)"};
  // A quotient stays whole only when nothing is left over: 6 / 3 is the integer 2, but 7 / 2 is
  // 3.5.
  if (op == "/") return WholeOrReal(x / y, whole && std::fmod(x, y) == 0.0);
  // fmod takes the sign of the left operand, so -7 % 4 is -3, not 1.
  return WholeOrReal(std::fmod(x, y), whole);
}

json IndexInto(const json& container, const json& index) {
  if (container.is_array()) {
    if (!Whole(index)) throw EvalError{"a list index must be a whole number, got " + FormatValue(index)};
    const auto i = index.get<std::int64_t>();
    // Indices count from 0 and do not wrap, so -1 is refused too.
    if (i < 0 || i >= static_cast<std::int64_t>(container.size()))
      throw EvalError{"index " + std::to_string(i) + " is outside the list " + FormatValue(container)};
    return container[static_cast<size_t>(i)];
  }
  if (container.is_object() && index.is_string()) {
    // Must come before the access: operator[] on a const json object with a missing key is
    // undefined.
    if (!container.contains(index.get<std::string>())) throw EvalError{"no key " + index.dump()};
    return container[index.get<std::string>()];
  }
  throw EvalError{"cannot index " + FormatValue(container) + " with " + FormatValue(index)};
}

json CallFunction(const std::string& name, const std::vector<json>& a) {
  // Throws unless exactly `n` arguments were given, so the a[0] and a[1] reads after it are within
  // bounds.
  auto arity = [&](size_t n) {
    if (a.size() != n) throw EvalError{name + "() takes " + std::to_string(n) + " argument(s)"};
  };
  if (name == "len") {
    arity(1);
    if (a[0].is_array() || a[0].is_object()) return a[0].size();
    // Counts bytes, so a letter that takes two bytes in UTF-8 counts as 2.
    if (a[0].is_string()) return a[0].get<std::string>().size();
    throw EvalError{"len() needs a list or a text, got " + FormatValue(a[0])};
  }
  if (name == "number") {  // a number shown as text: number("3681") -> 3681
    arity(1);
    if (a[0].is_number()) return a[0];
    const std::string text = a[0].is_string() ? a[0].get<std::string>() : std::string();
    // `false` turns exceptions off; unreadable text then gives a discarded value, which fails the
    // check below. JSON's rules apply, so "007" with its leading zeros is refused.
    const json parsed = json::parse(text, nullptr, false);
    if (!parsed.is_number()) throw EvalError{"number() cannot read " + FormatValue(a[0]) + " as a number"};
    return parsed;
  }
  if (name == "floor" || name == "round") {
    arity(1);
    const double x = Real(a[0], name.c_str());
    // The result is an integer and can serve as a list index. round() takes halves away from zero:
    // 2.5 gives 3 and -2.5 gives -3.
    return static_cast<std::int64_t>(name == "floor" ? std::floor(x) : std::round(x));
  }
  if (name == "abs") {
    arity(1);
    return WholeOrReal(std::fabs(Real(a[0], "abs")), Whole(a[0]));
  }
  if (name == "min" || name == "max") {
    arity(2);
    const bool first = name == "min" ? Real(a[0], "min") <= Real(a[1], "min") : Real(a[0], "max") >= Real(a[1], "max");
    // The argument itself is returned, so min(2, 3.5) stays the whole number 2.
    return first ? a[0] : a[1];
  }
  // Only pad and fixed are left here; both take a number and a count of digits.
  arity(2);
  const double x = Real(a[0], name.c_str());
  const int digits = static_cast<int>(Real(a[1], name.c_str()));
  char text[64];
  // pad floors first, so pad(7.9, 2) is "07". A minus sign takes up one of the places: pad(-7, 3)
  // is "-07".
  if (name == "pad")  // a whole number with leading zeros to `digits` places: 7 -> "07"
    std::snprintf(text, sizeof text, "%0*lld", digits, static_cast<long long>(std::floor(x)));
  else  // `digits` decimals: fixed(42.4, 0) -> "42"
    std::snprintf(text, sizeof text, "%.*f", digits, x);
  return std::string(text);
}

json Eval(const Node& n, const ScriptScope& scope) {
  switch (n.kind) {
    case Node::Kind::Literal: return n.value;
    case Node::Kind::Template: {
      std::string text;
      // The variables are read now, so a text evaluated again in a loop shows their current
      // values.
      if (std::string error = ScriptExpression::Expand(n.name, scope, text); !error.empty()) throw EvalError{error};
      return text;
    }
    case Node::Kind::Variable: {
      json value;
      if (std::string error = scope.Variable(n.name, value); !error.empty()) throw EvalError{error};
      return value;
    }
    case Node::Kind::Save: {
      json value;
      if (std::string error = scope.SaveField(n.name, value); !error.empty()) throw EvalError{error};
      return value;
    }
    case Node::Kind::List: {
      json list = json::array();
      for (const auto& item : n.args) list.push_back(Eval(*item, scope));
      return list;
    }
    case Node::Kind::Index: return IndexInto(Eval(*n.args[0], scope), Eval(*n.args[1], scope));
    case Node::Kind::Negate: {
      const json v = Eval(*n.args[0], scope);
      // -$n keeps a whole number whole, so the result still fits where an integer is required.
      return WholeOrReal(-Real(v, "-"), Whole(v));
    }
    case Node::Kind::Binary: return Arithmetic(n.name, Eval(*n.args[0], scope), Eval(*n.args[1], scope));
    case Node::Kind::Call: {
      std::vector<json> args;
      for (const auto& arg : n.args) args.push_back(Eval(*arg, scope));
      return CallFunction(n.name, args);
    }
  }
  throw EvalError{"unknown expression"};
}

// The end of the ${...} that opens at text[open] ('$'), past nested braces and strings.
size_t TemplateEnd(std::string_view text, size_t open) {
  // The scan starts at the '{' itself, which raises the depth to 1; the '}' that brings it back to
  // 0 is the match. In "${a}" that is index 3.
  int depth = 0;
  bool inString = false;
  for (size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string and expose a brace inside
      // it.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

// Uses the lexer's own character tests, so a word accepted here can also be read back as $word.
bool IsScriptName(std::string_view word) {
  if (word.empty() || !IsNameStart(word[0])) return false;
  for (char c : word)
    if (!IsNameChar(c)) return false;
  return true;
}

// The words become one run of lexemes, so an expression may be spread over several of them. `out`
// gets a new tree only when parsing succeeds.
std::string ScriptExpression::Parse(const std::vector<ScriptToken>& tokens, size_t begin, size_t end,
                                    ScriptExpression& out) {
  try {
    std::vector<Lexeme> lexemes;
    for (size_t i = begin; i < end; ++i) {
      // A quoted word skips the lexer: "3 + 4" in quotes stays a text and is not computed.
      if (tokens[i].quoted)
        lexemes.push_back({Lexeme::Kind::String, tokens[i].text, {}});
      else
        Lex(tokens[i].text, lexemes);
    }
    out.root_ = Parser(std::move(lexemes), false).Whole();
    return {};
  } catch (const ExpressionError& e) {
    return e.message;
  }
}

std::string ScriptExpression::ParseText(std::string_view text, ScriptExpression& out) {
  try {
    std::vector<Lexeme> lexemes;
    Lex(text, lexemes);
    out.root_ = Parser(std::move(lexemes), false).Whole();
    return {};
  } catch (const ExpressionError& e) {
    return e.message;
  }
}

std::string ScriptExpression::Evaluate(const ScriptScope& scope, nlohmann::json& value) const {
  if (!root_) return "an expression is missing";
  try {
    // Assigned once Eval has finished, so a failed evaluation leaves `value` alone.
    value = Eval(*root_, scope);
    return {};
  } catch (const EvalError& e) {
    return e.message;
  } catch (const nlohmann::json::exception& e) {
    return e.what();
  }
}

std::string ScriptExpression::Text(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : FormatValue(value);
}

// With row = 2, "Row${row}/B" has open 3 and close 8: "Row" is copied, "row" is evaluated and "2"
// appended, and the scan resumes at 9, giving "Row2/B". Text put in by a value is not scanned
// again.
std::string ScriptExpression::Expand(std::string_view text, const ScriptScope& scope, std::string& out) {
  // `text` must not point into `out`, which is emptied here. After an error `out` may hold the
  // part filled in so far.
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find("${", i);
    if (open == std::string_view::npos) break;
    const size_t close = TemplateEnd(text, open);
    if (close == std::string_view::npos) return "'${' lacks its closing } in " + std::string(text);
    out.append(text.substr(i, open - i));
    ScriptExpression expression;
    if (std::string error = ParseTemplatePart(text.substr(open + 2, close - open - 2), expression.root_);
        !error.empty())
      return error;
    nlohmann::json value;
    if (std::string error = expression.Evaluate(scope, value); !error.empty()) return error;
    out += Text(value);
    i = close + 1;
  }
  out.append(text.substr(std::min(i, text.size())));
  return {};
}

// Walks the text as Expand does but parses without evaluating, so it needs no scope and cannot
// tell whether a variable exists.
std::string ScriptExpression::CheckTemplate(std::string_view text) {
  size_t i = 0;
  while (true) {
    const size_t open = text.find("${", i);
    if (open == std::string_view::npos) return {};
    const size_t close = TemplateEnd(text, open);
    if (close == std::string_view::npos) return "'${' lacks its closing }";
    std::shared_ptr<const Node> root;
    if (std::string error = ParseTemplatePart(text.substr(open + 2, close - open - 2), root); !error.empty())
      return error + " (in " + std::string(text.substr(open, close - open + 1)) + ")";
    i = close + 1;
  }
}

}  // namespace app
