#include "publish/CreatedWithPage01.h"

#include <algorithm>

#include "util/Files.h"
#include "util/Product.h"
#include "util/Text.h"

namespace lumevra {

namespace {

// Both manifest items in one entry, so that the saved file shows two lines.
std::string ManifestItems(const CreatedWithNames& names) {
  return "    <item id=\"" + names.pageId + "\" href=\"" + names.page +
         "\" media-type=\"text/html\" />\r\n    <item id=\"" + names.pictureId + "\" href=\"" + names.picture +
         "\" media-type=\"image/jpeg\" />";
}
std::string SpineItem(const CreatedWithNames& names) { return "    <itemref idref=\"" + names.pageId + "\" />"; }

bool Holds(const std::string& line, std::string_view marker) { return FindFrom(marker, line, 1, kIgnoreCase) != 0; }

}  // namespace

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

void WriteCreatedWithPage(const std::string& workFolder, const CreatedWithNames& names) {
  SaveTextLines(workFolder + names.page, CreatedWithPageLines(names.picture));
}

std::vector<std::string> WithCreatedWithLines(const std::vector<std::string>& packageLines,
                                              const CreatedWithNames& names) {
  std::vector<std::string> lines;
  lines.reserve(packageLines.size() + 2);
  bool spineItemAdded = false;
  for (const auto& line : packageLines) {
    if (!spineItemAdded && Holds(line, "</spine>")) {
      lines.push_back(SpineItem(names));
      spineItemAdded = true;
    }
    lines.push_back(line);
    if (Holds(line, "<manifest>")) lines.push_back(ManifestItems(names));
  }
  return lines;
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

  const std::vector<std::string> lines = WithCreatedWithLines(SplitLines(untouchedBytes_), names_);
  WriteCreatedWithPage(workFolder, names_);
  SaveTextLines(packagePath, lines);
  WriteFileBytes(workFolder + names_.picture, pictureJpeg);
}

void CreatedWithAdditions::Remove() {
  if (!packageRead_) return;
  DeleteFileQuiet(workFolder_ + names_.picture);
  DeleteFileQuiet(workFolder_ + names_.page);
  WriteFileBytes(packagePath_, untouchedBytes_);
  packageRead_ = false;
}

}  // namespace lumevra
