#include "publish/CreatedWithPage01.h"

#include <algorithm>
#include <utility>

#include "util/Files.h"
#include "util/Product.h"
#include "util/Text.h"

namespace lumevra {

namespace {

std::string ManifestItems(const CreatedWithNames& names) {
  return "\r\n    <item id=\"" + names.pageId + "\" href=\"" + names.page +
         "\" media-type=\"text/html\" />\r\n    <item id=\"" + names.pictureId + "\" href=\"" + names.picture +
         "\" media-type=\"image/jpeg\" />";
}
std::string SpineItem(const CreatedWithNames& names) { return "<itemref idref=\"" + names.pageId + "\" />"; }

// Where the tags that take the entries are in a package's text.
struct EntryPlaces {
  size_t afterManifestStart = std::string_view::npos;
  size_t spineEnd = std::string_view::npos;
};

// The local name of a tag whose name starts at `at`, lowered: "opf:Manifest"
// gives "manifest".
std::string LocalTagName(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && text[end] != '>' && text[end] != '/' && !IsXmlSpace(text[end])) ++end;
  std::string_view name = text.substr(at, end - at);
  if (const size_t colon = name.rfind(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
  return AsciiLower(name);
}

// Past a comment, CDATA section, declaration or processing instruction that
// starts at `at` (they hold no tags): where it ends, or npos when it does not
// end. `at` itself when none starts there.
size_t PastNonTag(std::string_view text, size_t at) {
  constexpr std::pair<std::string_view, std::string_view> kNonTags[] = {
      {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};
  for (const auto& [open, close] : kNonTags) {
    if (text.substr(at).starts_with(open)) {
      const size_t closed = text.find(close, at + open.size());
      return closed == std::string_view::npos ? closed : closed + close.size();
    }
  }
  return at;
}

EntryPlaces FindEntryPlaces(std::string_view text) {
  EntryPlaces places;
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    if (const size_t past = PastNonTag(text, at); past != at) {
      at = past;
      continue;
    }
    const size_t tagEnd = text.find('>', at);
    if (tagEnd == std::string_view::npos) break;
    const bool endTag = text.substr(at).starts_with("</");
    const std::string name = LocalTagName(text, at + (endTag ? 2 : 1));
    if (!endTag && name == "manifest" && text[tagEnd - 1] != '/' && places.afterManifestStart == std::string_view::npos)
      places.afterManifestStart = tagEnd + 1;
    if (endTag && name == "spine" && places.spineEnd == std::string_view::npos) places.spineEnd = at;
    at = tagEnd + 1;
  }
  return places;
}

// The start of the line that `at` stands in when only blanks precede it
// there, else `at` itself.
size_t LineStartBefore(std::string_view text, size_t at) {
  size_t start = at;
  while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t')) --start;
  return start == 0 || text[start - 1] == '\n' || text[start - 1] == '\r' ? start : at;
}

}  // namespace

// Numbers 1 and below give the plain names. From 2 on the number goes before the extension and
// after the ids: with 2, a file "a.htm" would become "a_2.htm" and the id "castle" becomes "castle
// 2". Both file constants need a dot, as substr throws without one.
CreatedWithNames CreatedWithNamesNumbered(int number) {
  if (number <= 1) return {kCreatedWithPageFile, kCreatedWithPictureFile, "Lumevra ad", "castle"};
  const std::string n = std::to_string(number);
  const std::string page = kCreatedWithPageFile;
  const std::string picture = kCreatedWithPictureFile;
  return {page.substr(0, page.rfind('.')) + "_" + n + page.substr(page.rfind('.')),
          picture.substr(0, picture.rfind('.')) + "_" + n + picture.substr(picture.rfind('.')), "Lumevra ad " + n,
          "castle " + n};
}

std::vector<std::string> CreatedWithPageLines(const std::string& pictureName) {
  return {
      "<html>",
      "<head>",
      "<title></title>",
      "</head>",
      "<body>",
      "<div style=\"text-align:center\">",
      "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\">",
      "  <tr>",
      // The picture only decorates the page: its empty alternative text
      // tells readers that speak the book to pass over it.
      "    <td align=\"left\"><img src=\"" + pictureName + "\" alt=\"\" border=\"0\" hspace=\"4\" /></td>",
      "    <td align=\"center\">",
      "      <span style=\"font-size:x-small;font-family:'sans-serif';\">Created with the "
      "</span><br />",
      "      <a href=\"" + ProductWebPage() + "\"><span",
      "      style=\"font-size:medium;font-family:'sans-serif';\">",
      "      <strong>" + std::string(kProductName) + "</strong></span></a>",
      "    <span style=\"font-size:x-small;font-family:'sans-serif';\"><br />",
      "      <br />",
      "      The easy way for anyone to create Reader ebooks.<br />",
      "      <br />",
      "      <br />",
      "      </span><span style=\"font-size:xx-small;font-family:'sans-serif';\">",
      "      Copyright &copy; 2026 Lumevra. All rights reserved.",
      "      </span></td>",
      "  </tr>",
      "</table>",
      "</div>",
      "</body>",
      "</html>",
  };
}

// The folder and the name are joined as they are, so `workFolder` must end with a separator.
void WriteCreatedWithPage(const std::string& workFolder, const CreatedWithNames& names) {
  SaveTextLines(workFolder + names.page, CreatedWithPageLines(names.picture));
}

std::string WithCreatedWithEntries(std::string_view package, const CreatedWithNames& names) {
  const EntryPlaces places = FindEntryPlaces(package);
  // Insertions from the back, so that the earlier place keeps its offset.
  std::vector<std::pair<size_t, std::string>> insertions;
  if (places.afterManifestStart != std::string_view::npos)
    insertions.emplace_back(places.afterManifestStart, ManifestItems(names));
  if (places.spineEnd != std::string_view::npos) {
    const size_t lineStart = LineStartBefore(package, places.spineEnd);
    insertions.emplace_back(lineStart,
                            lineStart == places.spineEnd ? SpineItem(names) : "    " + SpineItem(names) + "\r\n");
  }
  std::sort(insertions.begin(), insertions.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::string text(package);
  for (const auto& [at, entry] : insertions) text.insert(at, entry);
  return text;
}

void CreatedWithAdditions::Insert(const std::string& packagePath, const std::string& workFolder,
                                  std::string_view pictureJpeg) {
  packagePath_ = packagePath;
  workFolder_ = workFolder;
  untouchedBytes_ = ReadFileBytes(packagePath);
  packageRead_ = true;

  // The user's own files (and ids) of the page's names stay as they are:
  // the page takes the first numbered names that nothing in the work folder
  // and no id in the package has.
  std::vector<std::string> taken;
  for (const std::string& name : ListPlainFiles(workFolder)) taken.push_back(AsciiLower(name));
  const std::string package = AsciiLower(untouchedBytes_);
  auto free = [&](const CreatedWithNames& names) {
    for (const std::string& name : {names.page, names.picture})
      if (std::find(taken.begin(), taken.end(), AsciiLower(name)) != taken.end() || FileExists(workFolder + name))
        return false;
    for (const std::string& id : {names.pageId, names.pictureId}) {
      const std::string lower = AsciiLower(id);
      if (package.find("\"" + lower + "\"") != std::string::npos ||
          package.find("'" + lower + "'") != std::string::npos)
        return false;
    }
    return true;
  };
  int number = 1;
  while (!free(CreatedWithNamesNumbered(number))) ++number;
  names_ = CreatedWithNamesNumbered(number);

  WriteCreatedWithPage(workFolder, names_);
  WriteFileBytes(packagePath, WithCreatedWithEntries(untouchedBytes_, names_));
  WriteFileBytes(workFolder + names_.picture, pictureJpeg);
}

// Does nothing before an Insert has read a package or after a completed Remove, so an extra call
// does no harm.
void CreatedWithAdditions::Remove() {
  if (!packageRead_) return;
  DeleteFileQuiet(workFolder_ + names_.picture);
  DeleteFileQuiet(workFolder_ + names_.page);
  // Writing the kept bytes, rather than taking the added lines out, also undoes whatever splitting
  // and saving the lines changed.
  WriteFileBytes(packagePath_, untouchedBytes_);
  // Cleared last, so that a Remove whose write throws can be tried again.
  packageRead_ = false;
}

}  // namespace lumevra
