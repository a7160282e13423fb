// Video and audio of an EPUB page. EPUB 3 plays sound and video that the
// book holds or that stands on the web (listed in the package as remote
// resources); its text tracks must be in the book. This book holds no
// sound or video files, so a video or audio element keeps its sources on
// the web, loses those that name files, with a warning, and keeps the text
// it holds for readers that cannot play it.
#include "compiler/epub/EpubPage.h"
#include "compiler/epub/EpubPageText.h"
#include "util/EbookFiles.h"
#include "util/Text.h"
#include "util/Urls.h"

namespace tessarc {

namespace {

using epub_page::Has;
using epub_page::Trimmed;
using epub_page::ValueOf;

bool IsMedia(std::string_view element) { return element == "video" || element == "audio"; }

// The media type a <source type> gives ("video/mp4; codecs=..." ->
// "video/mp4"), else the URL's extension; empty for what is no sound or
// video.
std::string MediaTypeFor(std::string_view url, std::string_view type) {
  std::string given = lumevra::AsciiLower(Trimmed(type.substr(0, type.find(';'))));
  if (given.empty()) {
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    given = lumevra::SoundOrVideoMediaTypeOf(path.substr(path.rfind('/') + 1));
  }
  if (!given.starts_with("audio/") && !given.starts_with("video/")) return "";
  if (given.find_first_of(" \"<>") != std::string::npos) return "";
  return given;
}

}  // namespace

std::optional<std::string> EpubPage::MediaSource(std::string_view element, std::string_view url, std::string_view type,
                                                 long line) {
  const std::string written = Trimmed(url);
  if (written.empty()) return std::nullopt;
  const std::string resolved = links_.Resolve(url, line);
  const std::string web =
      resolved.starts_with(markup::kLiteralUrl) ? Trimmed(std::string_view(resolved).substr(1)) : "";
  const std::string scheme = lumevra::AsciiLower(web.substr(0, web.find(':')));
  if ((scheme == "http" || scheme == "https") && epub_page::HasReadableHost(web)) {
    const std::string mediaType = MediaTypeFor(web, type);
    if (!mediaType.empty()) {
      const std::string clean = lumevra::CleanUrl(web);
      facts_.remoteMedia.emplace_back(clean, mediaType);
      return clean;
    }
  }
  warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                 "the " + std::string(element) + "'s source " + Quoted(written) +
                     " is neither in the book nor a sound or video on the web; in the EPUB the " +
                     std::string(element) + " loses it, and keeps the text it holds for readers that cannot play it.");
  return std::nullopt;
}

void EpubPage::StartMedia(std::string_view element, std::span<const HtmlAttribute> attributes, long line) {
  std::string attributeText;
  std::optional<std::string> source;
  if (Has(attributes, "src")) source = MediaSource(element, ValueOf(attributes, "src"), "", line);
  if (source) attributeText += " src=\"" + EscapedXml(*source, true) + "\"";
  if (const std::string poster = Trimmed(ValueOf(attributes, "poster")); element == "video" && !poster.empty()) {
    const std::string resolved = links_.Resolve(poster, line);
    const BookItem* target = resolved.starts_with(markup::kInternalReference)
                                 ? book_.FindByInternalId(resolved.substr(1, resolved.find('#') - 1))
                                 : nullptr;
    if (target != nullptr && target->kind == ItemKind::kImage) {
      attributeText += LinkPlaceholder({target->internalId, "poster", "", poster, line, false});
    } else {
      warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                     "the video's poster " + Quoted(poster) +
                         " is not a picture of the book; in the EPUB the video shows none before it plays.");
    }
  }
  attributeText += Attributes(element, element, attributes, "");
  Push(element, ContentOf(element, CurrentContent()), attributeText, Origin::kPage);
  Open& open = open_.back();
  // With a source of its own, a media element takes no <source>.
  open.mediaPart = Has(attributes, "src") ? 'r' : 0;
  open.excludes = kExcludesMedia;
  excluded_ |= open.excludes;
}

void EpubPage::StartMediaSource(std::string_view element, std::span<const HtmlAttribute> attributes, long line) {
  // HTML parsers of old may read what follows a <source> or <track> as its
  // content: it stays the media element's.
  open_.push_back({"", CurrentContent(), Origin::kPage});
  Open* media = CurrentOpen();
  // A <picture>'s sources go: its <img> stands for them.
  if (media == nullptr || !IsMedia(media->name)) return;
  if (element == "track") {
    WarnLeftOut(
        "a text track (subtitles, captions or chapters), which an EPUB reader only takes from the book, and "
        "this book holds none",
        line);
    return;
  }
  // Browsers pass over the sources of a media element with a source of its
  // own; those after its other content are not where HTML lets them stand.
  if (media->mediaPart == 'r') return;
  if (media->mediaPart == 'c') {
    WarnLeftOut("a media source after the text of its video or audio element", line);
    return;
  }
  const std::optional<std::string> source =
      MediaSource(media->name, ValueOf(attributes, "src"), ValueOf(attributes, "type"), line);
  if (!source) return;
  out_.append("<source src=\"")
      .append(EscapedXml(*source, true))
      .append("\" type=\"")
      .append(EscapedXml(facts_.remoteMedia.back().second, true))
      .append("\"/>");
  media->mediaPart = 's';
}

void EpubPage::MarkMediaContent() {
  if (Open* media = CurrentOpen(); media != nullptr && IsMedia(media->name)) media->mediaPart = 'c';
}

}  // namespace tessarc
