/*
 * Turns the metadata of a package into the fields an EPUB needs. ReadEpubMetadata walks the
 * elements under the package's metadata once, cleans each text and keeps the first usable value of
 * a single field or collects the repeated ones. Only after the walk does it drop doubled
 * contributors and fill the gaps in title, identifier and language, in an order that matters
 * because a made-up identifier is derived from the final title and the creators.
 */
#include "compiler/epub/EpubMetadata.h"

#include <algorithm>
#include <cstdio>

#include "compiler/LitSha1.h"
#include "compiler/epub/EpubPage.h"
#include "util/Text.h"

namespace tessarc {

namespace {

using lumevra::AsciiLower;

using lumevra::Collapsed;
using lumevra::Trimmed;

bool AllDigits(std::string_view text) {
  // The check for empty text is needed because all_of holds for an empty range.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A date in one of the forms EPUB takes (YYYY, YYYY-MM, YYYY-MM-DD), from
// the start of what the package holds; empty when it holds none.
std::string W3cDate(std::string_view text) {
  const std::string date = Trimmed(text);
  // The length is tested first, which keeps the substr calls and indexes within the text.
  // "2004-05-06T10:00:00Z" gives "2004-05-06"; a longer text whose eleventh character is neither
  // "T" nor a blank, such as "2004-05-067", gives nothing.
  if (date.size() >= 10 && AllDigits(date.substr(0, 4)) && date[4] == '-' && AllDigits(date.substr(5, 2)) &&
      date[7] == '-' && AllDigits(date.substr(8, 2)) && (date.size() == 10 || date[10] == 'T' || date[10] == ' '))
    return date.substr(0, 10);
  if (date.size() == 7 && AllDigits(date.substr(0, 4)) && date[4] == '-' && AllDigits(date.substr(5, 2))) return date;
  if (date.size() == 4 && AllDigits(date)) return date;
  return "";
}

EpubMetadata::Person PersonOf(const xmlNode* n, const std::string& text) {
  EpubMetadata::Person p{text, AttributeOf(n, "file-as"), AsciiLower(AttributeOf(n, "role"))};
  // Keeps a role only in the shape of a relator code, three letters: "Aut" was lowered to "aut"
  // and stays, "author" is cleared. The person is kept either way.
  if (p.role.size() != 3 || !std::all_of(p.role.begin(), p.role.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    p.role.clear();
  return p;
}

// The first of each single field; `slot` empty means not yet set.
void SetOnce(std::string& slot, const std::string& value) {
  if (slot.empty()) slot = value;
}

}  // namespace

std::string CollapsedWhiteSpace(std::string_view text) { return Collapsed(text); }

std::string UuidFrom(std::string_view text) {
  // The same text gives the same digest, and so the same identifier on every run. The first 16
  // bytes become the UUID.
  const LitSha1Digest digest = LitSha1(text);
  uint8_t b[16];
  std::copy_n(digest.begin(), 16, b);
  // Puts the version, 8, into the upper four bits and keeps the lower four: 0x3C becomes 0x8C.
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x80);
  // Sets the top two bits to 10, the standard UUID variant, and keeps the other six: 0xFF becomes
  // 0xBF.
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
  // The result takes 9 characters for "urn:uuid:", 36 for the UUID and one for the closing null,
  // 46 in all.
  char out[48];
  std::snprintf(out, sizeof out, "urn:uuid:%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return out;
}

EpubMetadata ReadEpubMetadata(const Package& package, const std::string& fallbackTitle) {
  EpubMetadata metadata;
  const xmlNode* root = package.tree ? xmlDocGetRootElement(package.tree.get()) : nullptr;
  const xmlNode* meta = ChildNamed(root, "metadata");
  const std::string uniqueId = root ? AttributeOf(root, "unique-identifier") : "";
  std::string firstIdentifier;
  std::string language;
  // Visits descendants at any depth, so fields inside a wrapper element within the metadata are
  // found too.
  ForEachDescendantElement(meta, [&](const xmlNode* n) {
    const std::string text = Collapsed(TextContent(n));
    // An empty element is passed over, so it neither takes the place of a later, filled one nor
    // adds an empty person or subject.
    if (text.empty()) return;
    // SetOnce given an empty value leaves the slot open: after a date that W3cDate cannot use, a
    // later date element can still supply one.
    if (LocalNameIs(n, "title"))
      SetOnce(metadata.title, text);
    else if (LocalNameIs(n, "creator"))
      metadata.creators.push_back(PersonOf(n, text));
    else if (LocalNameIs(n, "contributor"))
      metadata.contributors.push_back(PersonOf(n, text));
    else if (LocalNameIs(n, "subject"))
      metadata.subjects.push_back(text);
    else if (LocalNameIs(n, "description"))
      SetOnce(metadata.description, text);
    else if (LocalNameIs(n, "publisher"))
      SetOnce(metadata.publisher, text);
    else if (LocalNameIs(n, "rights"))
      SetOnce(metadata.rights, text);
    else if (LocalNameIs(n, "coverage"))
      SetOnce(metadata.coverage, text);
    else if (LocalNameIs(n, "source"))
      SetOnce(metadata.source, text);
    else if (LocalNameIs(n, "date"))
      SetOnce(metadata.date, W3cDate(text));
    else if (LocalNameIs(n, "language"))
      SetOnce(language, LanguageTag(text));
    else if (LocalNameIs(n, "identifier")) {
      SetOnce(firstIdentifier, text);
      // The identifier that the package's root names by id is preferred; the first one found is
      // kept aside for packages where no such match exists.
      if (!uniqueId.empty() && AttributeOf(n, "id") == uniqueId) SetOnce(metadata.identifier, text);
    }
  });
  // The wizard names the author as creator and again as contributor; the
  // EPUB names each person in each role once.
  std::erase_if(metadata.contributors, [&](const EpubMetadata::Person& contributor) {
    // Name and role must both agree. A contributor with the name of a creator but another role
    // stays.
    return std::any_of(metadata.creators.begin(), metadata.creators.end(), [&](const EpubMetadata::Person& creator) {
      return creator.name == contributor.name && creator.role == contributor.role;
    });
  });
  // Must come before the identifier is made, which takes the title into its basis.
  if (metadata.title.empty()) metadata.title = fallbackTitle;
  if (metadata.identifier.empty()) metadata.identifier = firstIdentifier;
  if (metadata.identifier.empty()) {
    // Depends on nothing but title and creator names, so converting the same book again yields the
    // same identifier, while two books that agree in both would share one.
    std::string basis = "lumevra:" + metadata.title;
    for (const auto& creator : metadata.creators) basis += "\n" + creator.name;
    metadata.identifier = UuidFrom(basis);
  }
  // "und" is the BCP 47 tag for an undetermined language; the package document writes a language
  // in every case.
  metadata.language = language.empty() ? "und" : language;
  return metadata;
}

}  // namespace tessarc
