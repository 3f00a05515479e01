#pragma once
// Expressions in scripts: `$seed % 4`, `save.UserCoins - $coinsBefore`, `$names[save.sat1]`,
// `floor($seconds / 60)`, and `${...}` templates that put their values into paths and texts
// ("Board/Row${row}/Button"). They are parsed when the script is read, so a typo
// is reported before anything runs, and evaluated when their line runs.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/ScriptToken.h"

namespace app {

// Where the names of an expression come from while the script runs.
class ScriptScope {
 public:
  virtual ~ScriptScope() = default;
  // Each returns an error text, empty when the name is known.
  virtual std::string Variable(std::string_view name, nlohmann::json& value) const = 0;
  // A field of the progress record ("UserCoins").
  virtual std::string SaveField(std::string_view field, nlohmann::json& value) const = 0;
};

class ScriptExpression {
 public:
  struct Node;

  // Parses the words [begin, end): quoted words are texts, the others are read character by
  // character. An error text when they are not one expression.
  static std::string Parse(const std::vector<ScriptToken>& tokens, size_t begin, size_t end, ScriptExpression& out);
  static std::string ParseText(std::string_view text, ScriptExpression& out);

  // An error text when a name is unknown or the operands do not fit the operation.
  std::string Evaluate(const ScriptScope& scope, nlohmann::json& value) const;
  bool empty() const { return root_ == nullptr; }

  // Replaces each ${EXPRESSION} of `text` by its value as text (a string without its quotes).
  static std::string Expand(std::string_view text, const ScriptScope& scope, std::string& out);
  // Whether every ${...} of `text` parses; an error text when not.
  static std::string CheckTemplate(std::string_view text);
  // A value as a template and `print` show it: strings bare, numbers and lists as scripts write them.
  static std::string Text(const nlohmann::json& value);

 private:
  std::shared_ptr<const Node> root_;
};

// Whether `word` is a variable's name: a letter or '_', then letters, digits and '_'.
bool IsScriptName(std::string_view word);

}  // namespace app
