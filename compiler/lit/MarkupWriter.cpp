/*
 * Builds binary markup in a buffer, out_, and, when there is a sink, passes it on in pieces. For
 * each element the caller uses StartElement, the attribute methods and EndAttributes, then writes
 * the content and calls EndElement unless the element was started as empty. The writer does not
 * check this order or the nesting.
 */
#include "compiler/lit/MarkupWriter.h"

#include <algorithm>
#include <stdexcept>

#include "compiler/lit/Bytes.h"
#include "compiler/lit/CodeTables.h"

namespace tessarc {

bool MarkupWriter::FitsSizedString(std::string_view utf8) {
  // A text has no more characters than bytes: only a long one is counted.
  return utf8.size() + 1 <= kMaxSafeMarkupValue || CodePointCount(utf8) + 1 <= kMaxSafeMarkupValue;
}

std::optional<uint32_t> MarkupWriter::PlainNumber(std::string_view value) {
  // Five digits are enough for the limit and keep the sum below from overflowing.
  if (value.empty() || value.size() > 5) return std::nullopt;
  if (value.size() > 1 && value.front() == '0') return std::nullopt;
  uint32_t number = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<uint32_t>(c - '0');
  }
  if (number + 1 > kMaxSafeMarkupValue) return std::nullopt;
  return number;
}

void MarkupWriter::StartElement(uint32_t flags, MarkupName tag) {
  out_.push_back('\0');
  AppendMarkupChar(out_, flags);
  Name(tag);
}

void MarkupWriter::StringAttribute(MarkupName attribute, std::string_view value) {
  Name(attribute);
  SizedString(value);
}

void MarkupWriter::NumberAttribute(MarkupName attribute, uint32_t number) {
  Name(attribute);
  AppendMarkupChar(out_, markup::kNumberMarker);
  AppendMarkupChar(out_, number + 1);
}

void MarkupWriter::EndAttributes() {
  out_.push_back('\0');
  HandOverWholePieces();
}

void MarkupWriter::Text(std::string_view utf8) {
  // A zero byte would start an element; text never carries one.
  const size_t start = out_.size();
  out_.append(utf8);
  // Only what this call added is searched; the zero bytes before start are markup.
  if (utf8.find('\0') != std::string_view::npos)
    out_.erase(std::remove(out_.begin() + static_cast<std::ptrdiff_t>(start), out_.end(), '\0'), out_.end());
  HandOverWholePieces();
}

void MarkupWriter::EndElement(uint32_t flags) {
  out_.push_back('\0');
  // Turns the flags given at the start into closing ones: 0x05 (open, block) becomes 0x06.
  AppendMarkupChar(out_, (flags & ~markup::kOpen) | markup::kClose);
  out_.push_back('\0');
  HandOverWholePieces();
}

void MarkupWriter::Finish() {
  // Without a sink the buffer stays as it is for Take.
  if (!sink_ || out_.empty()) return;
  // The sink gets a view into out_, which is cleared right after, so it must use or copy the bytes
  // before it returns.
  sink_(out_);
  handedOver_ += out_.size();
  out_.clear();
}

void MarkupWriter::HandOverWholePieces() {
  if (out_.size() >= kPieceSize) Finish();
}

void MarkupWriter::Name(MarkupName name) {
  if (name.code) {
    AppendMarkupChar(out_, *name.code);
    return;
  }
  AppendMarkupChar(out_, kCustomNameCode);
  SizedString(name.name);
}

void MarkupWriter::SizedString(std::string_view utf8) {
  const size_t characters = CodePointCount(utf8);
  if (characters + 1 > kMaxSafeMarkupValue) throw std::length_error("string too long for binary markup");
  AppendMarkupChar(out_, static_cast<uint32_t>(characters + 1));
  out_.append(utf8);
}

}  // namespace tessarc
