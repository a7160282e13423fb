/*
 * Collects the warnings and the outcome of a compilation and turns them into the lines of a log.
 * Warn files each message under its kind and counts it, while Succeed or Fail sets the outcome;
 * Lines then puts tag, sentence, counts and messages together. Counts and stored messages are kept
 * apart, so the totals stay exact when messages are dropped.
 */
#include "compiler/CompileLog.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "util/LogWording.h"
#include "util/Text.h"

namespace tessarc {

namespace {

// How the summary counts each kind of warning: the singular and the plural.
struct KindNames {
  const char* one;
  const char* many;
};

// Indexed by the numeric value of WarningKind, so the entries must follow the enum's order. The
// assertion below checks their number, not their order.
constexpr KindNames kKindNames[] = {
    {"file left out of the ebook", "files left out of the ebook"},
    {"problem in the package", "problems in the package"},
    {"file that links lead to but the ebook does not hold", "files that links lead to but the ebook does not hold"},
    {"link to an anchor that its document does not define", "links to anchors that their documents do not define"},
    {"problem in a document's markup", "problems in the documents' markup"},
    {"document whose text could not be fully decoded", "documents whose text could not be fully decoded"},
    {"style sheet that uses what ebook readers ignore", "style sheets that use what ebook readers ignore"},
    {"problem in the EPUB edition", "problems in the EPUB edition"},
    {"picture stored in a form LIT readers show", "pictures stored in a form LIT readers show"},
    {"page read by its bytes instead of the encoding it declares",
     "pages read by their bytes instead of the encodings they declare"},
    {"SVG picture that no page shows, left out of the ebook", "SVG pictures that no page shows, left out of the ebook"},
};
static_assert(std::size(kKindNames) == kWarningKinds);

// Lines lists no kind that is missing here, and a kind named twice would hide such a gap from the
// assertion.
constexpr WarningKind kListingOrder[] = {
    WarningKind::kPackage,       WarningKind::kDecoding,    WarningKind::kLinkToAnchor, WarningKind::kFileLeftOut,
    WarningKind::kLinkToFile,    WarningKind::kMarkup,      WarningKind::kStyle,        WarningKind::kEpub,
    WarningKind::kPictureStored, WarningKind::kReadByBytes, WarningKind::kSvgNotShown};
static_assert(std::size(kListingOrder) == kWarningKinds);

std::string Counted(size_t count, const KindNames& names) {
  return std::to_string(count) + " " + (count == 1 ? names.one : names.many);
}

}  // namespace

std::string ErrorTag(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::kNone:
      return "[ERROR_NONE]";
    case ErrorKind::kUsage:
      return "[ERROR_USAGE]";
    case ErrorKind::kPackage:
      return "[ERROR_PACKAGE]";
    case ErrorKind::kNoContent:
      return "[ERROR_NO_CONTENT]";
    case ErrorKind::kTooLarge:
      return "[ERROR_TOO_LARGE]";
    case ErrorKind::kWrite:
      return "[ERROR_WRITE]";
    case ErrorKind::kInternal:
      break;
  }
  return "[ERROR_INTERNAL]";
}

// Every warning is counted, but a kind stores no more than kMaxWarnings messages, which bounds
// memory.
void CompileLog::Warn(WarningKind kind, const Place& place, const std::string& message) {
  const size_t index = static_cast<size_t>(kind);
  ++counts_[index];
  if (warnings_[index].size() < kMaxWarnings)
    warnings_[index].push_back(std::string(IsNote(kind) ? lumevra::kNoteLineStart : lumevra::kWarningLineStart) +
                               Located(place, message));
}

void CompileLog::Succeed(const std::string& message) {
  kind_ = ErrorKind::kNone;
  summary_ = message;
}

// The later call of Succeed or Fail decides the outcome; warnings gathered before it stay.
void CompileLog::Fail(ErrorKind kind, const std::string& message) {
  kind_ = kind;
  summary_ = message;
}

std::string CompileLog::Summary() const {
  size_t warnings = 0, notes = 0;
  // The conditional picks one of the two counters by reference, and the sum goes into that one.
  for (size_t kind = 0; kind < counts_.size(); ++kind) (IsNote(WarningKind(kind)) ? notes : warnings) += counts_[kind];
  std::string summary = lumevra::WarningsAndNotes({warnings, notes}) + ": ";
  bool first = true;
  for (size_t kind = 0; kind < counts_.size(); ++kind) {
    if (counts_[kind] == 0) continue;
    summary.append(first ? "" : ", ").append(Counted(counts_[kind], kKindNames[kind]));
    first = false;
  }
  return summary + ".";
}

std::vector<std::string> CompileLog::Lines() const {
  std::vector<std::string> lines{ErrorTag(kind_), summary_};
  const size_t total = std::accumulate(counts_.begin(), counts_.end(), size_t{0});
  if (total > 0) lines.push_back(Summary());
  size_t listed = 0;
  size_t moreWarnings = 0, moreNotes = 0;
  for (WarningKind kind : kListingOrder) {
    const auto& listing = warnings_[static_cast<size_t>(kind)];
    // The limit is shared by all kinds: after 300 messages of one kind, a kind with 400 shows 200
    // and the later ones none. The subtraction cannot wrap, as shown never exceeds what is left.
    const size_t shown = std::min(listing.size(), kMaxWarnings - listed);
    lines.insert(lines.end(), listing.begin(), listing.begin() + static_cast<std::ptrdiff_t>(shown));
    listed += shown;
    (IsNote(kind) ? moreNotes : moreWarnings) += Count(kind) - shown;
  }
  if (moreWarnings + moreNotes > 0) lines.push_back(lumevra::NotListedLine({moreWarnings, moreNotes}));
  // A line break inside a message would start a line of its own.
  for (std::string& line : lines)
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
  return lines;
}

std::string CompileLog::Text() const { return lumevra::JoinLinesCrLf(Lines()); }

}  // namespace tessarc
