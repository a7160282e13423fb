/*
 * Turns an ebook's description, file list and reading order into the lines of an OEB package and
 * saves them as one text file. WritePackageFile settles the identifier and looks up the covers,
 * PackageFileLines then runs four helpers in turn, and each appends its section to one shared
 * vector. The order of the helpers matters, because the first opens the package element and the
 * last closes it. Ids tie the sections together: the spine and the manifest must spell a file's id
 * the same way.
 */
#include "publish/PackageFile.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <utility>

#include "publish/XmlText.h"
#include "util/Files.h"
#include "util/Text.h"

namespace lumevra {

namespace {

// The ids and titles the package gives the files the wizard adds.
constexpr std::string_view kTocTitle = "Table of Contents";
// The cover titles do double duty: each is the id of the cover's manifest item and the title of
// its guide reference.
constexpr std::string_view kStandardCoverTitle = "Lumevra cover image";
constexpr std::string_view kPocketPcCoverTitle = "Lumevra Pocket PC cover image";

// A manifest item line.
std::string Item(std::string_view id, std::string_view href, std::string_view mediaType) {
  // The arguments go in as they are, so a caller must pass text already escaped for an attribute.
  // AddManifest does this for file names; the fixed titles and cover names hold nothing to escape.
  return "    <item id=\"" + std::string(id) + "\" href=\"" + std::string(href) + "\" media-type=\"" +
         std::string(mediaType) + "\" />";
}

// A guide reference line.
std::string Reference(std::string_view type, std::string_view title, std::string_view href) {
  return "    <reference type=\"" + std::string(type) + "\" title=\"" + std::string(title) + "\" href=\"" +
         std::string(href) + "\" />";
}

// Pads to at least two digits, so 7 gives "07" and 12 gives "12". The 12 bytes hold even the
// longest 32-bit int, "-2147483648", with its closing zero.
std::string TwoDigits(int n) {
  char digits[12];
  std::snprintf(digits, sizeof digits, "%02d", n);
  return digits;
}

// "First Last" as element content, and "Last, First" as an attribute value.
struct AuthorTexts {
  // Escaped for element content; use it between tags only.
  std::string fullName;
  // Escaped for a double-quoted attribute; use it in file-as only.
  std::string fileAs;
};

AuthorTexts AuthorOf(const EbookDescription& ebook) {
  return {EscapeXmlText(ebook.authorFirstName) + " " + EscapeXmlText(ebook.authorLastName),
          EscapeXmlAttribute(ebook.authorLastName) + ", " + EscapeXmlAttribute(ebook.authorFirstName)};
}

void AddMetadata(std::vector<std::string>& lines, const EbookDescription& ebook, const PackageIdentifier& identifier,
                 PackageDate date) {
  // Both forms are escaped here once, so the lines below insert them without escaping again.
  const AuthorTexts author = AuthorOf(ebook);
  const std::string year = std::to_string(date.year);
  // This one string becomes both the package's unique-identifier and the id of the dc:Identifier
  // element. The two must stay equal, since the first names the second.
  const std::string uid = EscapeXmlAttribute(identifier.Uid());

  lines.push_back("<package unique-identifier=\"" + uid + "\">");
  lines.push_back("  <metadata>");
  lines.push_back(
      "    <dc-metadata xmlns:dc=\"http://purl.org/metadata/dublin_core\" "
      "xmlns:oebpackage=\"http://openebook.org/namespaces/oeb-package/1.0/\">");
  lines.push_back("      <dc:Contributor file-as=\"Lumevra\" role=\"bkp\">Lumevra</dc:Contributor>");
  lines.push_back("      <dc:Contributor file-as=\"" + author.fileAs + "\" role=\"aut\">" + author.fullName +
                  "</dc:Contributor>");
  lines.push_back("      <dc:Creator file-as=\"" + author.fileAs + "\" role=\"aut\">" + author.fullName +
                  "</dc:Creator>");
  lines.push_back("      <dc:Coverage>" + EscapeXmlText(ebook.coverage) + "</dc:Coverage>");
  // Month and day are padded to give the year-month-day form: 2003, 7, 4 becomes "2003-07-04".
  lines.push_back("      <dc:Date event=\"publication\">" + year + "-" + TwoDigits(date.month) + "-" +
                  TwoDigits(date.day) + "</dc:Date>");
  lines.push_back("      <dc:Description>" + EscapeXmlText(ebook.description) + "</dc:Description>");
  lines.push_back("      <dc:Format>text/html</dc:Format>");
  lines.push_back("      <dc:Type>Text." + EscapeXmlText(ebook.docType) + "</dc:Type>");
  lines.push_back("      <dc:Identifier id=\"" + uid + "\" scheme=\"" + EscapeXmlAttribute(identifier.scheme) + "\">" +
                  EscapeXmlText(identifier.value) + "</dc:Identifier>");
  lines.push_back("      <dc:Language>" + EscapeXmlText(LanguageCode(ebook.language)) + "</dc:Language>");
  lines.push_back("      <dc:Publisher>" + author.fullName + "</dc:Publisher>");
  // One element per subject, in the user's order; an empty list adds no line at all.
  for (const auto& subject : ebook.subjects)
    lines.push_back("      <dc:Subject>" + EscapeXmlText(subject) + "</dc:Subject>");
  lines.push_back("      <dc:Rights>Copyright " + year + ", " + author.fullName + ".</dc:Rights>");
  lines.push_back("      <dc:Title>" + EscapeXmlText(ebook.title) + "</dc:Title>");
  lines.push_back("    </dc-metadata>");
  lines.push_back("    <x-metadata>");
  lines.push_back("    </x-metadata>");
  lines.push_back("  </metadata>");
}

// Each listed file's escaped name is its id as well as its href. AddSpine refers to documents by
// that id, so a change to how ids are made here has to be made there too.
void AddManifest(std::vector<std::string>& lines, const std::vector<std::string>& fileList, CoverFiles covers) {
  lines.push_back("");
  lines.push_back("  <manifest>");
  for (const auto& name : fileList) {
    // Without this skip a contents page found by the scanner would be listed twice, under two ids.
    if (EqualsIgnoreCase(name, kTocPageFile)) continue;  // listed below under its own id
    const std::string_view mediaType = MediaTypeOf(name);
    if (mediaType.empty()) continue;
    const std::string attribute = EscapeXmlAttribute(name);
    lines.push_back(Item(attribute, attribute, mediaType));
  }
  // The contents page is added whether or not `fileList` names it, because the spine and the guide
  // refer to it unconditionally.
  lines.push_back(Item(kTocTitle, kTocPageFile, MediaTypeOf(kTocPageFile)));
  if (covers.standard) lines.push_back(Item(kStandardCoverTitle, kStandardCoverFile, MediaTypeOf(kStandardCoverFile)));
  if (covers.pocketPc) lines.push_back(Item(kPocketPcCoverTitle, kPocketPcCoverFile, MediaTypeOf(kPocketPcCoverFile)));
  lines.push_back("  </manifest>");
}

// Each idref is made by the same escaper from the document's name as the manifest id, so both
// match only when `documents` and the file list spell the name alike, case included.
void AddSpine(std::vector<std::string>& lines, const std::vector<std::string>& documents) {
  lines.push_back("");
  lines.push_back("  <spine>");
  lines.push_back("    <itemref idref=\"" + std::string(kTocTitle) + "\" />");
  for (const auto& document : documents) {
    if (EqualsIgnoreCase(document, kTocPageFile)) continue;
    lines.push_back("    <itemref idref=\"" + EscapeXmlAttribute(document) + "\" />");
  }
  lines.push_back("  </spine>");
}

// A cover reference is written under the same flag as the cover's manifest item, so the guide
// never points at a cover the manifest lacks.
void AddGuideAndTours(std::vector<std::string>& lines, CoverFiles covers) {
  lines.push_back("");
  lines.push_back("  <guide>");
  if (covers.standard)
    lines.push_back(Reference("other.ms-thumbimage-standard", kStandardCoverTitle, kStandardCoverFile));
  if (covers.pocketPc) lines.push_back(Reference("other.ms-thumbimage", kPocketPcCoverTitle, kPocketPcCoverFile));
  lines.push_back(Reference("toc", kTocTitle, kTocPageFile));
  lines.push_back("  </guide>");
  lines.push_back("");
  lines.push_back("  <tours>");
  lines.push_back("  </tours>");
  lines.push_back("");
  lines.push_back("");
  lines.push_back("</package>");
}

}  // namespace

PackageDate TodaysDate() {
  const std::time_t now = std::time(nullptr);
  // The C library counts years from 1900 and months from 0: a tm_year of 103 and a tm_mon of 6
  // mean July 2003.
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The cover names are appended directly, so `workFolder` must end in a separator.
CoverFiles CoverFilesIn(const std::string& workFolder) {
  return {FileExists(workFolder + kStandardCoverFile), FileExists(workFolder + kPocketPcCoverFile)};
}

std::vector<std::string> PackageFileLines(const EbookDescription& ebook, const PackageIdentifier& identifier,
                                          const std::vector<std::string>& fileList,
                                          const std::vector<std::string>& documents, CoverFiles covers,
                                          PackageDate date) {
  std::vector<std::string> lines;
  // A capacity hint only. With both covers the fixed lines number 42 (20 for metadata, 6 for the
  // manifest, 4 for the spine, 12 for guide and tours), so 45 spares the vector from growing.
  lines.reserve(45 + ebook.subjects.size() + fileList.size() + documents.size());
  AddMetadata(lines, ebook, identifier, date);
  AddManifest(lines, fileList, covers);
  AddSpine(lines, documents);
  AddGuideAndTours(lines, covers);
  return lines;
}

std::string WritePackageFile(const EbookDescription& ebook, const std::vector<std::string>& fileList,
                             const std::vector<std::string>& documents, const std::string& workFolder,
                             PackageDate date) {
  // Resolved once and handed on, because a random identifier would differ at a second call while
  // the package has to repeat the same one.
  const PackageIdentifier identifier = ResolveIdentifier(ebook.identifierScheme, ebook.identifierValue);
  const std::string path = workFolder + ebook.fileName + ".opf";
  // The covers are looked up at this moment, so they must be in the work folder before this call
  // to be listed.
  SaveTextLines(path, PackageFileLines(ebook, identifier, fileList, documents, CoverFilesIn(workFolder), date));
  return path;
}

}  // namespace lumevra
