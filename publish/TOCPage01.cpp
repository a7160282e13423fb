/*
 * Builds the contents page as a list of HTML lines, which TocPageLines does without touching a
 * file, and WriteTocPage then saves under the fixed page name.
 */
#include "publish/TOCPage01.h"

#include "util/Files.h"

namespace lumevra {

namespace {

constexpr const char* kSmallSans = "<span style=\"font-size:small;font-family:'sans-serif';\">";

void AddEntry(std::vector<std::string>& lines, const std::string& destination, const std::string& title,
              const std::string& description) {
  // A description without a title is still written, only with no link; an entry with neither adds
  // no line, so no stray gap appears.
  if (!title.empty()) lines.push_back("<a href=\"" + destination + "\">" + kSmallSans + title + "</span></a><br />");
  if (!description.empty()) lines.push_back(kSmallSans + description + "</span><br />");
  if (!title.empty() || !description.empty()) lines.push_back("<br />");
}

}  // namespace

std::vector<std::string> TocPageLines(const std::vector<TocEntry>& entries, const NameValueList& titles,
                                      const NameValueList& descriptions) {
  std::vector<std::string> lines = {
      "<html>",
      "<head>",
      "<title>Table of Contents</title>",
      "</head>",
      "<body>",
      "<a name=\"Table of Contents\" />",
      // One heading split over two lines.
      "<div style=\"text-align:center;\"><span style=\"font-size:large;",
      "font-family:'sans-serif';\">Contents</span></div>",
      // Stays open around all entries; the first closing line ends it.
      std::string(kSmallSans) + "<br />",
      "<br />",
  };
  for (const auto& entry : entries) {
    // Unchecked entries are skipped before their texts are looked up, so a title stored for one
    // has no effect on the page.
    if (!entry.checked) continue;
    AddEntry(lines, entry.destination, titles.Value(entry.destination), descriptions.Value(entry.destination));
  }
  // The "</span>" pairs with the small-type span opened before the entries; entries close their
  // own.
  lines.insert(lines.end(), {"</span>", "</body>", "</html>"});
  return lines;
}

std::string WriteTocPage(const std::vector<TocEntry>& entries, const NameValueList& titles,
                         const NameValueList& descriptions, const std::string& workFolder) {
  // Joined without a separator, so `workFolder` must end in "/".
  const std::string path = workFolder + kTocPageFile;
  SaveTextLines(path, TocPageLines(entries, titles, descriptions));
  return path;
}

}  // namespace lumevra
