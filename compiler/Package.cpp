/*
 * Turns package bytes into a Package: the text is decoded, rid of control characters, repaired in
 * one forward pass and parsed, and the lists are then read from the tree. RepairMarkup looks at
 * what each "<" or "&" starts and passes it to a helper that appends to the output. The Copy
 * helpers return the next input position, but RepairAmpersand returns a count of bytes, which its
 * callers must add. Line breaks survive the repair so that line numbers taken from the tree still
 * fit the input.
 */
#include "compiler/Package.h"

#include <libxml/HTMLparser.h>

#include "markup/TextDecoding.h"
#include "util/Text.h"

namespace tessarc {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
using lumevra::IsXmlSpace;
// Bytes from 0x80 up belong to multi-byte UTF-8 characters and are accepted undecoded; the cast is
// needed because char may be signed.
bool IsNameStart(char c) { return IsAsciiLetter(c) || c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80; }

bool IsXmlChar(unsigned long c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Length of a valid character reference "&#...;" at `at`, or 0.
size_t CharacterReferenceLength(std::string_view text, size_t at) {
  size_t i = at + 2;
  const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
  if (hex) ++i;
  const size_t digitsStart = i;
  unsigned long value = 0;
  // Eight digits at most keep the value within 32 bits. A ninth digit stands where the ";" is
  // expected, so such a reference is refused.
  while (i < text.size() && (hex ? IsHexDigit(text[i]) : IsAsciiDigit(text[i])) && i - digitsStart < 8) {
    const char d = text[i];
    // Setting bit 0x20 lowercases a hex letter, so "F" and "f" both give 15. For "&#x41;" the
    // value runs 4, then 4 * 16 + 1 = 65.
    value = value * (hex ? 16 : 10) + static_cast<unsigned long>(IsAsciiDigit(d) ? d - '0' : (d | 0x20) - 'a' + 10);
    ++i;
  }
  if (i == digitsStart || i >= text.size() || text[i] != ';' || !IsXmlChar(value)) return 0;
  return i + 1 - at;
}

// Appends the repaired form of the "&" at `at`; returns the number of input
// bytes consumed.
size_t RepairAmpersand(std::string_view text, size_t at, std::string& out) {
  if (at + 1 < text.size() && text[at + 1] == '#') {
    if (const size_t length = CharacterReferenceLength(text, at)) {
      out.append(text.substr(at, length));
      return length;
    }
  } else {
    size_t i = at + 1;
    while (i < text.size() && (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i])) && i - at <= 32) ++i;
    if (i > at + 1 && i < text.size() && text[i] == ';' && IsAsciiLetter(text[at + 1])) {
      const std::string name(text.substr(at + 1, i - at - 1));
      if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") {
        out.append(text.substr(at, i + 1 - at));
        return i + 1 - at;
      }
      // XML itself defines just the five names above, so other HTML names become numbers: "&nbsp;"
      // turns into "&#160;". An unknown name falls through, and "&foo;" becomes "&amp;foo;".
      if (const htmlEntityDesc* entity = htmlEntityLookup(BAD_CAST name.c_str())) {
        out.append("&#" + std::to_string(entity->value) + ";");
        return i + 1 - at;
      }
    }
  }
  out.append("&amp;");
  return 1;
}

// Copies a construct that ends with `terminator` (or runs to the end).
size_t CopyThrough(std::string_view text, size_t at, std::string_view terminator, std::string& out) {
  const size_t end = text.find(terminator, at);
  const size_t stop = end == std::string_view::npos ? text.size() : end + terminator.size();
  out.append(text.substr(at, stop - at));
  return stop;
}

// Copies "<!DOCTYPE ...>" including a bracketed internal subset.
size_t CopyDeclaration(std::string_view text, size_t at, std::string& out) {
  int brackets = 0;
  size_t i = at + 2;
  for (; i < text.size(); ++i) {
    if (text[i] == '[') ++brackets;
    // The guard keeps a stray "]" from driving the count below zero, where no ">" could end the
    // declaration.
    if (text[i] == ']' && brackets > 0) --brackets;
    if (text[i] == '>' && brackets == 0) break;
  }
  const size_t stop = i < text.size() ? i + 1 : text.size();
  out.append(text.substr(at, stop - at));
  return stop;
}

// Moves `i` past what it copied, which may be a whole reference, so the calling loops must not
// advance it themselves.
void AppendValueCharacter(std::string_view text, size_t& i, std::string& out) {
  if (text[i] == '&') {
    i += RepairAmpersand(text, i, out);
  } else if (text[i] == '<') {
    out.append("&lt;");
    ++i;
  } else {
    out.push_back(text[i++]);
  }
}

// Copies a start or end tag from its "<", repairing attribute values.
// Attributes after the first kMaxAttributesPerTag are dropped, all but
// their line breaks; returns how many the tag had through `attributes`.
size_t CopyTag(std::string_view text, size_t i, std::string& kept, size_t& attributes) {
  std::string dropped;
  // Points at `kept` until the attribute limit is passed, then at `dropped`, so the rest of the
  // tag is still scanned by the same rules and its end is found correctly.
  std::string* out = &kept;
  size_t tokenStart = kept.size();  // where the current attribute's name starts in `kept`
  bool blank = false;
  attributes = 0;
  out->push_back(text[i++]);  // "<"
  while (i < text.size()) {
    const char c = text[i];
    if (c == '>' || c == '<') break;  // "<": an unclosed tag; let the parser recover
    if (IsXmlSpace(c)) {
      blank = true;
    } else if (blank) {
      blank = false;
      if (out == &kept) tokenStart = kept.size();
    }
    // A quoted value is consumed whole here, so a "=" or ">" inside it neither counts as an
    // attribute nor ends the tag.
    if (c == '"' || c == '\'') {
      out->push_back(c);
      ++i;
      while (i < text.size() && text[i] != c) AppendValueCharacter(text, i, *out);
      if (i < text.size()) out->push_back(text[i++]);
      continue;
    }
    if (c == '=') {
      // Counting goes on past the limit because the caller reports the full number; the test for
      // equality makes the switch happen once.
      if (++attributes == kMaxAttributesPerTag + 1) {
        // This attribute and the rest go; only their line breaks stay.
        dropped = kept.substr(tokenStart);
        kept.resize(tokenStart);
        out = &dropped;
      }
      out->push_back(c);
      ++i;
      while (i < text.size() && IsXmlSpace(text[i])) out->push_back(text[i++]);
      if (i < text.size() && text[i] != '"' && text[i] != '\'' && text[i] != '>') {
        out->push_back('"');
        // An unquoted value ends at white space, ">" or "/>". A "/" elsewhere belongs to it, so <a
        // href=b/c/> becomes <a href="b/c"/>.
        while (i < text.size() && !IsXmlSpace(text[i]) && text[i] != '>' &&
               !(text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>')) {
          if (text[i] == '"') {
            out->append("&quot;");
            ++i;
          } else {
            AppendValueCharacter(text, i, *out);
          }
        }
        out->push_back('"');
      }
      continue;
    }
    out->push_back(c);
    ++i;
  }
  for (char c : dropped)
    if (c == '\n') kept.push_back('\n');
  if (i < text.size() && text[i] == '>') {
    // A tag cut short keeps its "/" of an empty element.
    if (out != &kept && i > 0 && text[i - 1] == '/') kept.push_back('/');
    kept.push_back('>');
    return i + 1;
  }
  // The tag was not closed: `i` is at the next "<", which the caller handles as new markup, or at
  // the end of the text.
  return i;
}

using lumevra::Trimmed;

}  // namespace

std::string RepairMarkup(std::string_view text, std::vector<CutTag>* cut) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  size_t i = 0;
  // Counting resumes where the last cut tag left off, so the text is gone through at most once
  // however many tags are cut.
  size_t counted = 0;  // lines are counted up to here
  long line = 1;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '&') {
      i += RepairAmpersand(text, i, out);
    } else if (c != '<') {
      out.push_back(c);
      // The longer openings have to be tested before "<!", which is a prefix of both "<!--" and
      // "<![CDATA["; otherwise a ">" inside a comment could end it early.
      ++i;
    } else if (text.substr(i).starts_with("<!--")) {
      i = CopyThrough(text, i, "-->", out);
    } else if (text.substr(i).starts_with("<![CDATA[")) {
      i = CopyThrough(text, i, "]]>", out);
    } else if (text.substr(i).starts_with("<?")) {
      i = CopyThrough(text, i, "?>", out);
    } else if (text.substr(i).starts_with("<!")) {
      i = CopyDeclaration(text, i, out);
    } else if (i + 1 < text.size() && (IsNameStart(text[i + 1]) || text[i + 1] == '/')) {
      size_t attributes = 0;
      const size_t start = i;
      i = CopyTag(text, i, out, attributes);
      // With a null `cut` the surplus attributes are dropped all the same, just not reported.
      if (attributes > kMaxAttributesPerTag && cut != nullptr) {
        for (; counted < start; ++counted)
          if (text[counted] == '\n') ++line;
        cut->push_back({line, attributes});
      }
    } else {
      // A "<" that starts no markup, as in "a < b", is text.
      out.append("&lt;");
      ++i;
    }
  }
  return out;
}

Package ReadPackage(std::string_view bytes) {
  DecodedText decoded = DecodeToUtf8(std::string(bytes), XmlDeclaredEncoding(bytes));
  Package package;
  package.unknownCharset = decoded.unknownCharset.empty() ? decoded.unusableCharset : decoded.unknownCharset;
  package.readAs = decoded.encoding;
  package.tree = ParseXml(RepairMarkup(WithoutControlCharacters(decoded.utf8), &package.cutTags));
  const xmlNode* root = package.tree ? xmlDocGetRootElement(package.tree.get()) : nullptr;
  // Parsing recovers from errors, so having a tree proves little; the name of the root element
  // decides.
  if (root == nullptr || !LocalNameIs(root, "package")) throw NotAPackage("no package element");

  ForEachChildNamed(ChildNamed(root, "manifest"), "item", [&](const xmlNode* item) {
    package.manifest.push_back({Trimmed(AttributeValue(item, "id")), Trimmed(AttributeValue(item, "href")),
                                Trimmed(AttributeValue(item, "media-type")), xmlGetLineNo(item)});
  });
  ForEachChildNamed(ChildNamed(root, "spine"), "itemref", [&](const xmlNode* itemref) {
    // Only "no", in any case and with spaces around it ignored, makes an entry non-linear; any
    // other value counts as linear.
    const bool linear = !lumevra::EqualsIgnoreCase(Trimmed(AttributeValue(itemref, "linear")), "no");
    package.spine.push_back({Trimmed(AttributeValue(itemref, "idref")), linear, xmlGetLineNo(itemref)});
  });
  // The title keeps its surrounding spaces, unlike the type and href.
  ForEachChildNamed(ChildNamed(root, "guide"), "reference", [&](const xmlNode* reference) {
    package.guide.push_back({Trimmed(AttributeValue(reference, "type")), AttributeValue(reference, "title"),
                             Trimmed(AttributeValue(reference, "href"))});
  });
  // Without a title element package.title stays empty, which is not an error.
  if (const xmlNode* title = DescendantNamed(ChildNamed(root, "metadata"), "title"))
    package.title = Trimmed(TextContent(title));
  return package;
}

}  // namespace tessarc
