#include "publish/CreatedWithPage01.h"

#include "util/Files.h"
#include "util/Product.h"
#include "util/Text.h"

namespace lumevra {

namespace {

// Both manifest items in one entry, so that the saved file shows two lines.
const std::string kManifestItems = "    <item id=\"Lumevra ad\" href=\"" + std::string(kCreatedWithPageFile) +
                                   "\" media-type=\"text/html\" />\r\n    <item id=\"castle\" href=\"" +
                                   kCreatedWithPictureFile + "\" media-type=\"image/jpeg\" />";
constexpr const char* kSpineItem = "    <itemref idref=\"Lumevra ad\" />";

bool Holds(const std::string& line, std::string_view marker) {
  return FindFrom(marker, line, 1, kIgnoreCase) != 0;
}

}  // namespace

std::vector<std::string> CreatedWithPageLines() {
  return {
      "<html>",
      "<head>",
      "<title></title>",
      "</head>",
      "<body>",
      "<div style=\"text-align:center\">",
      "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\">",
      "  <tr>",
      "    <td align=\"left\"><img src=\"" + std::string(kCreatedWithPictureFile) +
          "\" border=\"0\" hspace=\"4\" /></td>",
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

void WriteCreatedWithPage(const std::string& workFolder) {
  SaveTextLines(workFolder + kCreatedWithPageFile, CreatedWithPageLines());
}

std::vector<std::string> WithCreatedWithLines(const std::vector<std::string>& packageLines) {
  std::vector<std::string> lines;
  lines.reserve(packageLines.size() + 2);
  bool spineItemAdded = false;
  for (const auto& line : packageLines) {
    if (!spineItemAdded && Holds(line, "</spine>")) {
      lines.push_back(kSpineItem);
      spineItemAdded = true;
    }
    lines.push_back(line);
    if (Holds(line, "<manifest>")) lines.push_back(kManifestItems);
  }
  return lines;
}

void CreatedWithAdditions::Insert(const std::string& packagePath, const std::string& workFolder,
                                  std::string_view pictureJpeg) {
  packagePath_ = packagePath;
  workFolder_ = workFolder;
  untouchedBytes_ = ReadFileBytes(packagePath);
  packageRead_ = true;

  const std::vector<std::string> lines = WithCreatedWithLines(SplitLines(untouchedBytes_));
  WriteCreatedWithPage(workFolder);
  SaveTextLines(packagePath, lines);
  WriteFileBytes(workFolder + kCreatedWithPictureFile, pictureJpeg);
}

void CreatedWithAdditions::Remove() {
  if (!packageRead_) return;
  DeleteFileQuiet(workFolder_ + kCreatedWithPictureFile);
  DeleteFileQuiet(workFolder_ + kCreatedWithPageFile);
  WriteFileBytes(packagePath_, untouchedBytes_);
  packageRead_ = false;
}

}  // namespace lumevra
