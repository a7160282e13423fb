// The reader of a whole style sheet on the tokenizer: statements, the rules
// they make and the references in them. It keeps its own stack of open
// blocks, so that a sheet of a million "{" costs memory, not the call stack.
#include <algorithm>

#include "markup/CssReader.h"
#include "util/Text.h"

namespace lumevra {

namespace {

using T = CssTokenType;

// The most tokens a statement's prelude is kept for the selector check.
constexpr size_t kLongestSelectorList = 100000;

bool IsDelim(const CssToken& token, char c) { return token.type == T::kDelim && token.value[0] == c; }

// The at-rules whose blocks hold style rules, each with its selector list.
bool HoldsStyleRules(std::string_view atName) {
  for (std::string_view name :
       {"media", "supports", "document", "-moz-document", "layer", "container", "scope", "starting-style"})
    if (atName == name) return true;
  return false;
}

// The index past the block that opens at `open` (a function, "(" or "["),
// or the end.
size_t PastBlock(const std::vector<CssToken>& tokens, size_t open) {
  size_t depth = 0;
  for (size_t i = open; i < tokens.size(); ++i) {
    const T type = tokens[i].type;
    if (type == T::kFunction || type == T::kOpenParen || type == T::kOpenSquare) ++depth;
    if ((type == T::kCloseParen || type == T::kCloseSquare) && --depth == 0) return i + 1;
  }
  return tokens.size();
}

// [name], [ns|name], [name=value] and the other operators, with a string or
// a name for the value; no flags after it.
bool ValidAttributeSelector(const std::vector<CssToken>& tokens, size_t open, size_t past) {
  if (past > tokens.size() || tokens[past - 1].type != T::kCloseSquare) return false;
  size_t i = open + 1;
  const auto skipSpace = [&] {
    while (i < past - 1 && tokens[i].type == T::kWhitespace) ++i;
  };
  skipSpace();
  if (i + 1 < past - 1 && (tokens[i].type == T::kIdent || IsDelim(tokens[i], '*')) && IsDelim(tokens[i + 1], '|') &&
      tokens[i + 2].type == T::kIdent)
    i += 2;
  if (i >= past - 1 || tokens[i].type != T::kIdent) return false;
  ++i;
  skipSpace();
  if (i == past - 1) return true;
  if (tokens[i].type == T::kDelim && std::string_view("~|^$*").find(tokens[i].value[0]) != std::string::npos) ++i;
  if (i >= past - 1 || !IsDelim(tokens[i], '=')) return false;
  ++i;
  skipSpace();
  if (i >= past - 1 || (tokens[i].type != T::kIdent && tokens[i].type != T::kString)) return false;
  ++i;
  skipSpace();
  return i == past - 1;
}

// The arguments of a functional pseudo-class other than :not(), as the
// strictest checkers read them: names, numbers and strings ("2n+1",
// "even", "en"), never a selector.
bool ValidPseudoArguments(const std::vector<CssToken>& tokens, size_t open, size_t past) {
  if (past > tokens.size() || tokens[past - 1].type != T::kCloseParen) return false;
  for (size_t i = open + 1; i + 1 < past; ++i) {
    const T type = tokens[i].type;
    if (type != T::kIdent && type != T::kNumber && type != T::kDimension && type != T::kString &&
        type != T::kWhitespace && !IsDelim(tokens[i], '+') && !IsDelim(tokens[i], '-'))
      return false;
  }
  return true;
}

// The index past a pseudo-class or pseudo-element that starts at `i` (its
// ":"), or 0 when it is not one CSS's strictest checkers read.
size_t PastPseudo(const std::vector<CssToken>& tokens, size_t i);

// :not() holds one simple selector: a type, "*", a class, an id, an
// attribute or a pseudo-class.
bool ValidNegation(const std::vector<CssToken>& tokens, size_t open, size_t past) {
  if (past > tokens.size() || tokens[past - 1].type != T::kCloseParen) return false;
  size_t i = open + 1;
  const size_t last = past - 1;
  while (i < last && tokens[i].type == T::kWhitespace) ++i;
  size_t end = 0;
  if (i >= last) return false;
  const CssToken& t = tokens[i];
  if (t.type == T::kIdent || IsDelim(t, '*')) {
    end = i + 1;
    if (end + 1 < last && IsDelim(tokens[end], '|') &&
        (tokens[end + 1].type == T::kIdent || IsDelim(tokens[end + 1], '*')))
      end += 2;
  } else if (t.type == T::kHash) {
    end = i + 1;
  } else if (IsDelim(t, '.')) {
    end = i + 1 < last && tokens[i + 1].type == T::kIdent ? i + 2 : 0;
  } else if (t.type == T::kOpenSquare) {
    const size_t close = PastBlock(tokens, i);
    end = ValidAttributeSelector(tokens, i, close) ? close : 0;
  } else if (t.type == T::kColon) {
    end = PastPseudo(tokens, i);
  }
  if (end == 0) return false;
  while (end < last && tokens[end].type == T::kWhitespace) ++end;
  return end == last;
}

size_t PastPseudo(const std::vector<CssToken>& tokens, size_t i) {
  ++i;
  if (i < tokens.size() && tokens[i].type == T::kColon) ++i;
  if (i >= tokens.size()) return 0;
  if (tokens[i].type == T::kIdent) return i + 1;
  if (tokens[i].type != T::kFunction) return 0;
  const size_t past = PastBlock(tokens, i);
  const bool valid =
      EqualsIgnoreCase(tokens[i].value, "not") ? ValidNegation(tokens, i, past) : ValidPseudoArguments(tokens, i, past);
  return valid ? past : 0;
}

// Whether the prelude of a style rule is a selector list CSS's strictest
// checkers read: each selector made of type, class, id, attribute and
// pseudo-class selectors and combinators, none empty; pseudo-classes
// hold no selector lists ("ol.1", ":is(h1, h2)", ":has(> img)" are not).
bool ValidSelectorList(const std::vector<CssToken>& tokens) {
  bool item = false;  // the selector under way has something in it
  for (size_t i = 0; i < tokens.size();) {
    const CssToken& t = tokens[i];
    const bool next = i + 1 < tokens.size();
    if (t.type == T::kWhitespace || IsDelim(t, '>') || IsDelim(t, '+') || IsDelim(t, '~') || IsDelim(t, '|')) {
      ++i;
    } else if (t.type == T::kComma) {
      if (!item) return false;
      item = false;
      ++i;
    } else if (t.type == T::kIdent || t.type == T::kHash || IsDelim(t, '*')) {
      item = true;
      ++i;
    } else if (IsDelim(t, '.')) {
      if (!next || tokens[i + 1].type != T::kIdent) return false;
      item = true;
      i += 2;
    } else if (t.type == T::kColon) {
      i = PastPseudo(tokens, i);
      if (i == 0) return false;
      item = true;
    } else if (t.type == T::kOpenSquare) {
      const size_t past = PastBlock(tokens, i);
      if (!ValidAttributeSelector(tokens, i, past)) return false;
      item = true;
      i = past;
    } else {
      return false;
    }
  }
  return item;
}

// Whether the tokens of a statement in a style rule's block make a
// declaration: a name, ":" and a value ("*zoom: 1" and "color:" are not).
bool ValidDeclaration(const std::vector<CssToken>& tokens) {
  size_t i = 0;
  while (i < tokens.size() && tokens[i].type == T::kWhitespace) ++i;
  if (i >= tokens.size() || tokens[i].type != T::kIdent) return false;
  ++i;
  while (i < tokens.size() && tokens[i].type == T::kWhitespace) ++i;
  if (i >= tokens.size() || tokens[i].type != T::kColon) return false;
  for (++i; i < tokens.size(); ++i)
    if (tokens[i].type != T::kWhitespace) return true;
  return false;
}

class SheetReader {
 public:
  SheetReader(std::string_view css, long firstLine) : css_(css), tokens_(css, firstLine) {}

  CssSheet Read() {
    for (token_ = tokens_.Next(); token_.type != T::kEnd;) ReadStatement();
    for (const size_t open : open_) sheet_.rules[open].end = css_.size();
    return std::move(sheet_);
  }

 private:
  // What is known of the statement under way.
  struct Statement {
    size_t begin = 0;
    long line = 0;
    std::string atName;  // lower case, when it starts with an at-keyword
    bool atRule = false;
    bool keepsPrelude = false;      // a style rule's selectors may follow
    std::vector<CssToken> prelude;  // while it keeps it
    void Keep(const CssToken& token) {
      if (!keepsPrelude) return;
      // No selector list is this long: past it the statement is text that
      // never became a rule, and the check would only cost memory.
      if (prelude.size() == kLongestSelectorList) {
        keepsPrelude = false;
        prelude = {};
        return;
      }
      prelude.push_back(token);
    }
    size_t firstReference = 0;  // in sheet_.references
  };

  size_t Parent() const { return open_.empty() ? kNoCssRule : open_.back(); }

  // Whether style rules in the current block are read with selector lists.
  bool ReadsSelectors() const {
    if (open_.empty()) return true;
    const CssRule& parent = sheet_.rules[open_.back()];
    return parent.atRule && HoldsStyleRules(parent.atName);
  }

  void Take() { token_ = tokens_.Next(); }

  // Whether the current block is a style rule's, which holds declarations.
  bool InStyleRule() const { return !open_.empty() && !sheet_.rules[open_.back()].atRule; }

  void MarkBadDeclaration() { sheet_.rules[open_.back()].badDeclaration = true; }

  void ReadStatement() {
    const T type = token_.type;
    if (type == T::kSemicolon) {
      // An empty declaration (";;", "{;") is one strict checkers reject; a
      // ";" outside any block ends nothing.
      if (InStyleRule() && afterSeparator_) MarkBadDeclaration();
      if (open_.empty()) sheet_.strays.push_back({token_.begin, token_.end, token_.line});
      afterSeparator_ = true;
      Take();
      return;
    }
    if (type == T::kWhitespace || type == T::kCdo || type == T::kCdc) {
      Take();
      return;
    }
    if (type == T::kCloseCurly) {
      if (open_.empty()) sheet_.strays.push_back({token_.begin, token_.end, token_.line});
      CloseBlock();
      afterSeparator_ = false;
      return;
    }
    afterSeparator_ = false;
    Statement statement;
    statement.begin = token_.begin;
    statement.line = token_.line;
    statement.atRule = type == T::kAtKeyword;
    if (statement.atRule) statement.atName = AsciiLower(token_.value);
    const bool declaration = !statement.atRule && InStyleRule();
    statement.keepsPrelude = !statement.atRule && (ReadsSelectors() || declaration);
    statement.firstReference = sheet_.references.size();
    ReadPrelude(statement);
    if (token_.type == T::kOpenCurly) {
      OpenRule(statement);
      return;
    }
    if (statement.atRule)
      AddRule(statement, token_.type == T::kSemicolon ? token_.end : token_.begin);
    else if (declaration && (!statement.keepsPrelude || !ValidDeclaration(statement.prelude)))
      MarkBadDeclaration();
    if (token_.type == T::kSemicolon) {
      afterSeparator_ = true;
      Take();
    }
  }

  // Reads up to the ";", "{" or "}" that ends the statement's prelude (not
  // one inside brackets) and notes the references on the way.
  void ReadPrelude(Statement& statement) {
    std::vector<T> closers;
    while (token_.type != T::kEnd) {
      const T type = token_.type;
      if (closers.empty() && (type == T::kSemicolon || type == T::kOpenCurly || type == T::kCloseCurly)) return;
      statement.Keep(token_);
      if (type == T::kFunction && EqualsIgnoreCase(token_.value, "url")) {
        ReadUrlFunction(statement);
        continue;
      }
      if (type == T::kUrl) AddReference(statement, CssReference::Form::kUrl, token_.value, token_, token_.end);
      if (type == T::kString && closers.empty() && statement.atName == "import" &&
          sheet_.references.size() == statement.firstReference)
        AddReference(statement, CssReference::Form::kImportString, token_.value, token_, token_.end);
      if (type == T::kFunction || type == T::kOpenParen) closers.push_back(T::kCloseParen);
      if (type == T::kOpenSquare) closers.push_back(T::kCloseSquare);
      if (type == T::kOpenCurly) closers.push_back(T::kCloseCurly);
      if (!closers.empty() && type == closers.back()) closers.pop_back();
      Take();
    }
  }

  // url("...") with a quoted URL, through its ")".
  void ReadUrlFunction(Statement& statement) {
    const CssToken function = token_;
    std::string url;
    bool found = false;
    size_t end = function.end;
    for (Take(); token_.type != T::kEnd; Take()) {
      end = token_.end;
      if (token_.type == T::kCloseParen) break;
      statement.Keep(token_);
      if (token_.type == T::kString && !found) {
        url = token_.value;
        found = true;
      }
    }
    if (token_.type == T::kCloseParen) {
      statement.Keep(token_);
      Take();
    }
    if (!found) return;
    AddReference(statement, CssReference::Form::kUrl, url, function, end);
  }

  // A reference that starts at `first`.
  void AddReference(const Statement& statement, CssReference::Form form, const std::string& url, const CssToken& first,
                    size_t end) {
    CssReference reference;
    reference.form = form;
    reference.url = url;
    reference.begin = first.begin;
    reference.end = end;
    reference.line = first.line;
    reference.import = statement.atName == "import";
    reference.rule = Parent();
    sheet_.references.push_back(std::move(reference));
  }

  size_t AddRule(const Statement& statement, size_t end) {
    CssRule rule;
    rule.atRule = statement.atRule;
    rule.atName = statement.atName;
    rule.begin = statement.begin;
    rule.end = end;
    rule.preludeEnd = token_.type == T::kEnd ? css_.size() : token_.begin;
    rule.line = statement.line;
    rule.parent = Parent();
    rule.badSelector =
        statement.keepsPrelude && !statement.atRule && ReadsSelectors() && !ValidSelectorList(statement.prelude);
    const size_t index = sheet_.rules.size();
    sheet_.rules.push_back(std::move(rule));
    for (size_t i = statement.firstReference; i < sheet_.references.size(); ++i) sheet_.references[i].rule = index;
    return index;
  }

  void OpenRule(const Statement& statement) {
    open_.push_back(AddRule(statement, css_.size()));
    afterSeparator_ = true;
    Take();
  }

  void CloseBlock() {
    if (!open_.empty()) {
      sheet_.rules[open_.back()].end = token_.end;
      open_.pop_back();
    }
    Take();
  }

  std::string_view css_;
  CssTokenizer tokens_;
  CssToken token_;
  CssSheet sheet_;
  std::vector<size_t> open_;     // the rules whose blocks are open, outermost first
  bool afterSeparator_ = false;  // a block opened or a ";" came last
};

}  // namespace

bool CssRule::NestedStyleRule(const std::vector<CssRule>& rules) const {
  return !atRule && parent != kNoCssRule && !rules[parent].atRule;
}

CssSheet ReadStyleSheet(std::string_view css, long firstLine) { return SheetReader(css, firstLine).Read(); }

}  // namespace lumevra
