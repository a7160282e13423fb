#include "publish/PackageImport.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "publish/TagText.h"
#include "publish/XmlText.h"
#include "util/ConfinedFolder.h"
#include "util/EbookFiles.h"
#include "util/Files.h"
#include "util/Text.h"

namespace lumevra {

namespace {

constexpr std::string_view kItemMarker = "<item id=";  // exact case, one blank
constexpr std::string_view kHref = "href=\"";

// "name1" CR LF "name2" CR LF, an empty line, then the sentence.
std::string NamesThen(const std::vector<std::string>& names, std::string_view sentence) {
  std::string message;
  for (const auto& name : names) message += "\"" + name + "\"\r\n";
  return message + "\r\n" + std::string(sentence);
}

std::string TitleOf(const std::vector<std::string>& lines, const std::string& packageName) {
  const std::string text = JoinLinesCrLf(lines);
  constexpr std::string_view kOpen = "<dc:Title>";
  const size_t open = FindForward(text, kOpen, 0);
  if (open == std::string_view::npos) return packageName;
  const size_t close = FindForward(text, "</dc:Title>", open + 1);
  if (close == std::string_view::npos) return packageName;
  const size_t begin = open + kOpen.size();
  return DecodeXmlEntities(std::string_view(text).substr(begin, close - begin));
}

// The first href value of an item line in double quotes, or nullopt.
std::optional<std::string> HrefOf(const std::string& itemLine) {
  const size_t href = FindForward(itemLine, kHref, 0);
  if (href == std::string_view::npos) return std::nullopt;
  const size_t begin = href + kHref.size();
  const size_t end = itemLine.find('"', begin);
  if (end == std::string::npos) return std::nullopt;
  return DecodeXmlEntities(std::string_view(itemLine).substr(begin, end - begin));
}

std::string Trimmed(std::string_view line) {
  const size_t begin = line.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return std::string(line.substr(begin, line.find_last_not_of(" \t") - begin + 1));
}

}  // namespace

PackageLocation LocatePackage(std::string_view packagePath) {
  const std::string name = FileNamePart(packagePath);
  return {FolderPart(packagePath), name, name.size() > 4 ? name.substr(0, name.size() - 4) : ""};
}

bool IsPackageFileName(std::string_view name) {
  return name.size() > 4 && EqualsIgnoreCase(name.substr(name.size() - 4), ".opf");
}

ImportedPackage ReadPackageForImport(const std::vector<std::string>& packageLines,
                                     const std::string& packageName,
                                     const std::string& sourceFolder) {
  ImportedPackage package;
  package.title = TitleOf(packageLines, packageName);

  std::vector<std::string> itemLines;
  for (auto line = packageLines.rbegin(); line != packageLines.rend(); ++line)
    if (line->find(kItemMarker) != std::string::npos) itemLines.push_back(*line);
  if (itemLines.empty()) {
    package.failure = "The manifest lists no files. Click OK to exit.";
    return package;
  }

  std::vector<std::string> withoutHref;
  for (const auto& line : itemLines) {
    if (std::optional<std::string> href = HrefOf(line))
      package.fileList.push_back(std::move(*href));
    else
      withoutHref.push_back(Trimmed(line));
  }
  if (!withoutHref.empty()) {
    package.failure = NamesThen(withoutHref,
                                "These manifest items do not give their file name in double "
                                "quotes (href=\"...\"). Click OK to exit.");
    return package;
  }

  const auto& files = package.fileList;
  if (std::none_of(files.begin(), files.end(),
                   [](const std::string& name) { return EqualsIgnoreCase(name, kTocPageFile); })) {
    package.failure =
        "The Table of Contents page named \"" + std::string(kTocPageFile) + "\" could not be found. Click OK to exit.";
    return package;
  }

  std::vector<std::string> refused;
  std::copy_if(files.begin(), files.end(), std::back_inserter(refused),
               [](const std::string& name) { return !IsPackageableFile(name); });
  if (!refused.empty()) {
    package.failure = NamesThen(refused,
                                "Only htm, html, txt, css, xml, gif, jpg, jpeg, and png files may "
                                "be listed in the manifest. Click OK to exit.");
    return package;
  }

  const ConfinedFolder source(sourceFolder);
  std::vector<std::string> missing;
  std::copy_if(files.begin(), files.end(), std::back_inserter(missing),
               [&](const std::string& name) { return !source.Holds(name); });
  if (!missing.empty())
    package.failure = NamesThen(missing,
                                "Files listed in the manifest could not be found in the source "
                                "folder. Click OK to exit.");
  return package;
}

}  // namespace lumevra
