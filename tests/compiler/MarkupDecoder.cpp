/*
 * Turns a binary markup stream into readable tag text in a single recursive pass that throws
 * MalformedMarkup at the first broken rule and returns no partial text. Nodes copies text and
 * hands each opening record to Element, which reads the tag and its attributes and calls Nodes
 * again for the content; that inner call also consumes the matching close. The methods share one
 * cursor, so each must read exactly its own bytes before the next one starts.
 */
#include "compiler/MarkupDecoder.h"

#include <cstdint>
#include <optional>

#include "compiler/lit/CodeTables.h"

namespace tessarc::testing {

namespace {

class Decoder {
 public:
  Decoder(std::string_view bytes, MarkupTables tables, bool showFlags)
      : bytes_(bytes), tables_(tables), showFlags_(showFlags) {}

  std::string Run() {
    std::string out;
    Nodes(out, std::nullopt, 0);
    if (at_ != bytes_.size()) throw MalformedMarkup("stray close at " + std::to_string(at_));
    return out;
  }

 private:
  // Reads one number coded as a UTF-8 character; flags, tag codes, attribute codes and lengths are
  // stored this way as well as text. The lead byte gives the number of continuation bytes, and
  // each adds six bits: E2 82 AC starts as 2, becomes 130, then 0x20AC.
  uint32_t Char() {
    if (at_ >= bytes_.size()) throw MalformedMarkup("truncated");
    const unsigned char lead = static_cast<unsigned char>(bytes_[at_++]);
    int extra;
    uint32_t value;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0)
      extra = 1, value = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
      extra = 2, value = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
      extra = 3, value = lead & 0x07;
    else
      throw MalformedMarkup("bad lead byte");
    for (int i = 0; i < extra; ++i) {
      if (at_ >= bytes_.size()) throw MalformedMarkup("truncated character");
      const unsigned char next = static_cast<unsigned char>(bytes_[at_++]);
      if ((next & 0xC0) != 0x80) throw MalformedMarkup("bad continuation byte");
      value = (value << 6) | (next & 0x3F);
    }
    if (value >= 0xD800 && value <= 0xDFFF) throw MalformedMarkup("surrogate written");
    return value;
  }

  // `count` code points of UTF-8 text.
  std::string CodePoints(uint32_t count) {
    const size_t start = at_;
    for (uint32_t i = 0; i < count; ++i) Char();
    return std::string(bytes_.substr(start, at_ - start));
  }

  // The stored length is one more than the count of code points, not bytes: 4 announces three
  // characters and 1 an empty string. Zero is therefore never a valid length.
  std::string SizedString() {
    const uint32_t lengthPlusOne = Char();
    if (lengthPlusOne == 0) throw MalformedMarkup("zero string length");
    return CodePoints(lengthPlusOne - 1);
  }

  std::string TagName(uint32_t code) {
    if (code == kCustomNameCode) return SizedString();
    const auto table = tables_ == MarkupTables::kHtml ? HtmlTags() : PackageTags();
    for (const NamedCode& entry : table)
      if (entry.code == code) return std::string(entry.name);
    throw MalformedMarkup("unknown tag code " + std::to_string(code));
  }

  // `tag` is -1 for a custom tag.
  std::string AttributeName(uint32_t code, int tag) {
    if (code == kCustomNameCode) return SizedString();
    if (tables_ == MarkupTables::kPackage) {
      for (const NamedCode& entry : PackageAttributes())
        if (entry.code == code) return std::string(entry.name);
    } else {
      // The tag's own attributes are searched before the global ones, so a code found in both
      // takes the tag's meaning.
      for (const TagAttributes& own : HtmlTagAttributes())
        if (own.tag == tag)
          for (const NamedCode& entry : own.attributes)
            if (entry.code == code) return std::string(entry.name);
      for (const NamedCode& entry : HtmlGlobalAttributes())
        if (entry.code == code) return std::string(entry.name);
    }
    throw MalformedMarkup("unknown attribute code " + std::to_string(code));
  }

  std::string Value() {
    const uint32_t first = Char();
    // 0xFFFF in place of a length marks a number, also stored plus one: 61 prints as 60, without
    // the quotes that strings get.
    if (first == 0xFFFF) return std::to_string(Char() - 1);
    if (first == 0) throw MalformedMarkup("zero value length");
    std::string text = CodePoints(first - 1);
    if (!text.empty() && text[0] == '\x02')
      text = "id:" + text.substr(1);
    else if (!text.empty() && text[0] == '\x03')
      text = "url:" + text.substr(1);
    return "\"" + text + "\"";
  }

  // Reads nodes up to the end of the enclosing element (or the stream).
  void Nodes(std::string& out, std::optional<uint32_t> parentFlags, int depth) {
    while (at_ < bytes_.size()) {
      // A zero byte switches from text to a tag record. Other bytes go through CodePoints, so that
      // text is checked as it is copied.
      if (bytes_[at_] != '\0') {
        out.append(CodePoints(1));
        continue;
      }
      ++at_;
      const uint32_t flags = Char();
      if ((flags & 1) == 0) {
        // The end of the enclosing element: 00 CLOSEFLAGS 00.
        if (!parentFlags || flags != ((*parentFlags & ~1u) | 2u)) throw MalformedMarkup("unexpected close");
        if (Char() != 0) throw MalformedMarkup("close not ended by 00");
        return;
      }
      Element(out, flags, depth);
    }
    // Running out of bytes is a proper end only at the top level, where there are no parent flags.
    if (parentFlags) throw MalformedMarkup("element not closed");
  }

  void Element(std::string& out, uint32_t flags, int depth) {
    // Each nested element adds two stack frames, so the limit stops deep input from exhausting the
    // stack.
    if (depth > 1000) throw MalformedMarkup("too deep");
    const uint32_t tagCode = Char();
    const std::string name = TagName(tagCode);
    const int tag = tagCode == kCustomNameCode ? -1 : static_cast<int>(tagCode);
    out += "<" + name;
    if (showFlags_ && (flags & 4)) out += "+block";
    if (showFlags_ && (flags & 8)) out += "+head";
    for (uint32_t code = Char(); code != 0; code = Char()) {
      const std::string attribute = AttributeName(code, tag);
      out += " " + attribute + "=" + Value();
    }
    // An element with both the open and the close bit is complete here: no content and no close
    // record follow it.
    if (flags & 2) {
      out += "/>";
      return;
    }
    out += ">";
    Nodes(out, flags, depth + 1);
    out += "</" + name + ">";
  }

  // This is only a view: the caller's bytes must outlive the decoder.
  std::string_view bytes_;
  MarkupTables tables_;
  bool showFlags_;
  size_t at_ = 0;
};

}  // namespace

std::string DecodeMarkup(std::string_view bytes, MarkupTables tables, bool showFlags) {
  return Decoder(bytes, tables, showFlags).Run();
}

}  // namespace tessarc::testing
