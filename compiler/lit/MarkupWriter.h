// Writes binary markup, the element stream that holds the book's documents
// and its metadata:
//
//   element := 00 FLAGS TAG attr* 00 [ node* 00 CLOSEFLAGS 00 ]
//   attr    := CODE value | 8000 sized-name value
//   value   := sized-string | FFFF (number + 1)
//
// Every flag, code and length is a markup character; text is plain UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "compiler/PageLinks.h"

namespace tessarc {

namespace markup {
inline constexpr uint32_t kOpen = 0x01;
inline constexpr uint32_t kClose = 0x02;
inline constexpr uint32_t kBlock = 0x04;
inline constexpr uint32_t kHead = 0x08;
inline constexpr uint32_t kNumberMarker = 0xFFFF;
}  // namespace markup

// A tag or attribute: a table code, or a custom name when there is none.
struct MarkupName {
  std::optional<uint16_t> code;
  std::string_view name;
};

// Where markup goes piece by piece as it is written.
using MarkupSink = std::function<void(std::string_view)>;

class MarkupWriter {
 public:
  // Keeps the markup until Take.
  MarkupWriter() = default;
  // Hands the markup to `sink` in pieces of about kPieceSize bytes and at
  // Finish, keeping only the piece under way.
  explicit MarkupWriter(MarkupSink sink) : sink_(std::move(sink)) {}
  static constexpr size_t kPieceSize = 64 * 1024;

  // Whether a string fits a sized string: its code-point count plus one
  // must stay below the surrogate range.
  static bool FitsSizedString(std::string_view utf8);

  // The number a value may be written as: plain decimal digits without a
  // leading zero, at most 0xD7FE (so that number + 1 stays a scalar value).
  static std::optional<uint32_t> PlainNumber(std::string_view value);

  // Starts an element. `flags` must hold kOpen; with kClose the element is
  // empty and EndElement must not be called for it.
  void StartElement(uint32_t flags, MarkupName tag);
  void StringAttribute(MarkupName attribute, std::string_view value);
  void NumberAttribute(MarkupName attribute, uint32_t number);
  // Ends the attribute list of the element just started.
  void EndAttributes();
  void Text(std::string_view utf8);
  void EndElement(uint32_t flags);

  // The number of bytes written so far.
  uint64_t size() const { return handedOver_ + out_.size(); }
  // Hands the rest to the sink.
  void Finish();
  // The markup written (without a sink).
  std::string Take() { return std::move(out_); }

 private:
  void Name(MarkupName name);
  void SizedString(std::string_view utf8);
  void HandOverWholePieces();

  MarkupSink sink_;
  std::string out_;
  uint64_t handedOver_ = 0;
};

}  // namespace tessarc
