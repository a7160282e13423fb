// Where the compiler reports problems that do not stop it: a file left out,
// a link that leads nowhere, a tree cut off. Every warning names the file
// and line it is about and says what happened in a whole sentence; the log
// counts the warnings of each kind. Some kinds are notes, not warnings: they
// tell what the compiler did for the readers' sake and nothing is lost (an
// SVG picture drawn as PNG, a page read by its bytes); the log words and
// counts them apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessarc {

// At most this many bytes of a name or value are quoted in a message; a
// link of megabytes must not make a line of megabytes.
inline constexpr size_t kMaxQuotedLength = 300;

// The text cut to at most kMaxQuotedLength bytes at a character boundary,
// with "..." in place of the rest.
std::string Shortened(std::string_view text);

// A file name or value in double quotes, shortened, as messages show them.
std::string Quoted(std::string_view text);

enum class WarningKind {
  kFileLeftOut,   // a file the package lists that the ebook does not hold
  kPackage,       // the package's manifest or reading order
  kLinkToFile,    // a link to a file that is not in the ebook
  kLinkToAnchor,  // a link to an anchor that its document does not define
  kMarkup,        // markup of a document that the ebook cannot hold as written
  kDecoding,      // text whose encoding is unknown or whose bytes it cannot decode
  kStyle,         // style that ebook readers ignore
  kEpub,          // what the EPUB cannot hold, or could not be made
  // Notes:
  kPictureStored,  // a picture stored in a form LIT readers show (a data: URL, an SVG drawn as PNG)
  kReadByBytes,    // a page read by its bytes, as browsers do, not by the encoding it declares
  kSvgNotShown,    // an SVG picture no page shows, left out of the ebook undrawn (the EPUB holds it)
};
inline constexpr size_t kWarningKinds = static_cast<size_t>(WarningKind::kSvgNotShown) + 1;

// True for the kinds that are notes.
constexpr bool IsNote(WarningKind kind) { return kind >= WarningKind::kPictureStored; }

// The file a warning is about (a document or the package, as the package
// names it) and the line in it; 0 when no line applies.
struct Place {
  std::string file;
  long line = 0;
};

// "ch3.htm, line 212: " + message.
std::string Located(const Place& place, std::string_view message);

class Warnings {
 public:
  virtual ~Warnings() = default;
  // `message` starts in lower case; it is shown after the place.
  virtual void Warn(WarningKind kind, const Place& place, const std::string& message) = 0;
};

// Collects warnings in order, placed; used where no log is at hand.
class WarningList : public Warnings {
 public:
  void Warn(WarningKind kind, const Place& place, const std::string& message) override {
    kinds.push_back(kind);
    messages.push_back(Located(place, message));
  }
  std::vector<WarningKind> kinds;
  std::vector<std::string> messages;
};

}  // namespace tessarc
