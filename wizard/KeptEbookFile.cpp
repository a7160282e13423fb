/*
 * Turns the description of an ebook into indented JSON and back, and finds such descriptions in a
 * folder by their file names. Reading goes in stages: the bytes are parsed, the format mark and
 * version are checked, and then small per-object readers copy the values into a description. Those
 * readers don't throw; they note the first value of a wrong kind, and the notes are gathered into
 * the outermost reader and judged once at the end. A caller therefore gets either a description
 * that passed the checks or a FileError whose text is meant for the user. Writer and reader share
 * nothing but the key names, so the two must be changed together.
 */
#include "wizard/KeptEbookFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "util/Files.h"
#include "util/Text.h"
#include "util/UserFile.h"

namespace fs = std::filesystem;

namespace lumevra {

namespace {

// Written into each file and compared exactly on reading, so changing this text makes the files
// already kept unreadable.
constexpr const char* kFormat = "Lumevra ebook description";
// Reading accepts this number only, neither lower nor higher ones, so raising it refuses the files
// written before unless the check in KeptEbookFromJson changes too.
constexpr int kVersion = 1;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QJsonArray Strings(const std::vector<std::string>& items) {
  QJsonArray array;
  for (const auto& item : items) array.append(Q(item));
  return array;
}

// Reads the values of one JSON object, remembering the first that is not of
// its kind; a missing value keeps its default.
class Reader {
 public:
  Reader(QJsonObject object, std::string where) : object_(std::move(object)), where_(std::move(where)) {}

  // A missing key and a wrong kind both leave `value` as it was, but only the wrong kind is noted
  // as a problem. JSON null counts as a wrong kind, since it is not undefined.
  void Text(const char* key, std::string& value) {
    const QJsonValue found = object_.value(QLatin1String(key));
    if (found.isUndefined()) return;
    if (!found.isString()) return Wrong(key, "text");
    value = found.toString().toStdString();
  }
  void Flag(const char* key, bool& value) {
    const QJsonValue found = object_.value(QLatin1String(key));
    if (found.isUndefined()) return;
    if (!found.isBool()) return Wrong(key, "true or false");
    value = found.toBool();
  }
  void Number(const char* key, int& value) {
    const QJsonValue found = object_.value(QLatin1String(key));
    if (found.isUndefined()) return;
    // toInt() gives 0 for a number that is not whole or does not fit an int, so the comparison
    // catches both: 2.5 becomes 0 and differs, while 80.0 becomes 80 and passes.
    if (!found.isDouble() || found.toDouble() != found.toInt()) return Wrong(key, "a whole number");
    value = found.toInt();
  }
  // Appends to `values` without clearing it, and items before a wrong one stay in; the noted
  // problem later makes the caller discard the whole description.
  void Texts(const char* key, std::vector<std::string>& values) {
    const QJsonValue found = object_.value(QLatin1String(key));
    if (found.isUndefined()) return;
    if (!found.isArray()) return Wrong(key, "a list of texts");
    for (const QJsonValue& item : found.toArray()) {
      if (!item.isString()) return Wrong(key, "a list of texts");
      values.push_back(item.toString().toStdString());
    }
  }
  // The object under `key`; an empty one when it is missing.
  QJsonObject Object(const char* key) {
    const QJsonValue found = object_.value(QLatin1String(key));
    if (!found.isUndefined() && !found.isObject()) Wrong(key, "an object");
    // toObject() gives an empty object for a missing or wrong value, so the caller can go on
    // reading and simply finds each key missing.
    return found.toObject();
  }
  QJsonArray Objects(const char* key) {
    const QJsonValue found = object_.value(QLatin1String(key));
    if (found.isUndefined()) return {};
    QJsonArray array = found.toArray();
    // The isArray() test is needed beside any_of: a value of another kind turns into an empty
    // array, in which any_of finds nothing wrong.
    if (!found.isArray() || std::any_of(array.begin(), array.end(), [](const QJsonValue& v) { return !v.isObject(); }))
      Wrong(key, "a list of objects");
    return array;
  }
  const std::string& problem() const { return problem_; }
  // Takes over the problem of a reader for a nested object, unless this one already has its own;
  // without this call the nested problem would be lost.
  void Adopt(const Reader& inner) {
    if (problem_.empty()) problem_ = inner.problem_;
  }

 private:
  void Wrong(const char* key, const char* kind) {
    // Keeps the first problem only. With where_ "cover." and key "quality" the text reads: its
    // value "cover.quality" is not a whole number.
    if (problem_.empty()) problem_ = "its value \"" + where_ + key + "\" is not " + kind;
  }

  QJsonObject object_;
  // Path of this object within the file, ending in a dot, or empty for the root; used only in
  // messages.
  std::string where_;
  // Empty as long as no value of a wrong kind was met.
  std::string problem_;
};

}  // namespace

// A key renamed here but not in KeptEbookFromJson raises no error there: it counts as missing and
// the field quietly keeps its default.
std::string KeptEbookJson(const KeptEbook& ebook) {
  const EbookDescription& d = ebook.description;
  QJsonArray entries;
  for (const KeptTocEntry& entry : ebook.tocEntries)
    entries.append(QJsonObject{{"destination", Q(entry.destination)},
                               {"checked", entry.checked},
                               {"title", Q(entry.title)},
                               {"description", Q(entry.description)}});
  const QJsonObject root{
      {"format", QLatin1String(kFormat)},
      {"version", kVersion},
      {"package", Q(ebook.packagePath)},
      {"title", Q(d.title)},
      {"authorFirstName", Q(d.authorFirstName)},
      {"authorLastName", Q(d.authorLastName)},
      {"fileName", Q(d.fileName)},
      {"contentType", Q(d.docType)},
      {"language", Q(d.language)},
      {"identifierScheme", Q(d.identifierScheme)},
      {"identifierValue", Q(d.identifierValue)},
      {"subjects", Strings(d.subjects)},
      {"description", Q(d.description)},
      {"coverage", Q(d.coverage)},
      {"sourceFolder", Q(ebook.sourceFolder)},
      {"documents", Strings(ebook.documents)},
      {"tableOfContents", QJsonObject{{"generate", ebook.createTocPage}, {"entries", entries}}},
      {"cover", QJsonObject{{"standardPicture", Q(ebook.standardCoverPicture)},
                            {"pocketPCPicture", Q(ebook.pocketPCCoverPicture)},
                            {"background", Q(ebook.backgroundColour)},
                            {"qualityChoice", Q(ebook.qualityChoice)},
                            {"quality", ebook.coverQuality}}},
      {"saveSources", ebook.saveSources},
      {"makeEpub", ebook.makeEpub},
  };
  const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

KeptEbook KeptEbookFromJson(const std::string& bytes, const std::string& name) {
  // Why, in the user's language; what the file's fields or the JSON reader
  // say stays as they say it.
  const auto refuse = [&name](const std::string& why) {
    // Builds the exception and leaves the throw to the caller. Both texts go into one arg() call,
    // so a "%2" inside an ebook's name is not taken for a placeholder.
    return FileError(
        QCoreApplication::translate("KeptEbookFile", "The description of the ebook \"%1\" cannot be used: %2.")
            .arg(QString::fromStdString(name), QString::fromStdString(why))
            .toStdString());
  };
  // Translates at run time; the literals passed in are wrapped in QT_TRANSLATE_NOOP because the
  // translation tools cannot find a text behind a variable.
  const auto shown = [](const char* why) { return QCoreApplication::translate("KeptEbookFile", why).toStdString(); };
  QJsonParseError error{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
  if (error.error != QJsonParseError::NoError)
    throw refuse(QCoreApplication::translate("KeptEbookFile", "it is damaged (%1 at byte %2)")
                     .arg(error.errorString(), QString::number(error.offset))
                     .toStdString());
  const QJsonObject root = document.object();
  // A file whose top level is an array parses without error, hence the isObject() test.
  if (!document.isObject() || root.value(QLatin1String("format")).toString() != QLatin1String(kFormat))
    throw refuse(shown(QT_TRANSLATE_NOOP("KeptEbookFile", "it is not an ebook description of this program")));
  // A missing version, or one that is not a number, reads as 0 and is refused here too.
  if (root.value(QLatin1String("version")).toInt() != kVersion)
    throw refuse(shown(QT_TRANSLATE_NOOP("KeptEbookFile", "it was written by another version of this program")));

  KeptEbook ebook;
  EbookDescription& d = ebook.description;
  Reader read(root, "");
  read.Text("package", ebook.packagePath);
  read.Text("title", d.title);
  read.Text("authorFirstName", d.authorFirstName);
  read.Text("authorLastName", d.authorLastName);
  read.Text("fileName", d.fileName);
  read.Text("contentType", d.docType);
  read.Text("language", d.language);
  read.Text("identifierScheme", d.identifierScheme);
  read.Text("identifierValue", d.identifierValue);
  read.Texts("subjects", d.subjects);
  read.Text("description", d.description);
  read.Text("coverage", d.coverage);
  read.Text("sourceFolder", ebook.sourceFolder);
  read.Texts("documents", ebook.documents);
  Reader toc(read.Object("tableOfContents"), "tableOfContents.");
  toc.Flag("generate", ebook.createTocPage);
  for (const QJsonValue& value : toc.Objects("entries")) {
    KeptTocEntry entry;
    Reader item(value.toObject(), "tableOfContents.entries.");
    item.Text("destination", entry.destination);
    item.Flag("checked", entry.checked);
    item.Text("title", entry.title);
    item.Text("description", entry.description);
    // Must come before `item` goes out of scope at the end of the round, as its problem goes with
    // it.
    toc.Adopt(item);
    ebook.tocEntries.push_back(std::move(entry));
  }
  Reader cover(read.Object("cover"), "cover.");
  cover.Text("standardPicture", ebook.standardCoverPicture);
  cover.Text("pocketPCPicture", ebook.pocketPCCoverPicture);
  cover.Text("background", ebook.backgroundColour);
  cover.Text("qualityChoice", ebook.qualityChoice);
  cover.Number("quality", ebook.coverQuality);
  read.Flag("saveSources", ebook.saveSources);
  read.Flag("makeEpub", ebook.makeEpub);
  // Adopting after the last root value is read lets a problem of the root win over one in the
  // table of contents, and that one over the cover's.
  read.Adopt(toc);
  read.Adopt(cover);
  if (!read.problem().empty()) throw refuse(read.problem());
  // An ebook that is not a package needs both values, and an empty text in the file counts as
  // missing. This comes after the check for wrong kinds, so that a file name given as a number is
  // reported as such.
  if (!ebook.IsPackage() && (d.fileName.empty() || ebook.sourceFolder.empty()))
    throw refuse(shown(QT_TRANSLATE_NOOP("KeptEbookFile", "it names no file name or source folder")));
  return ebook;
}

void WriteKeptEbook(const std::string& path, const KeptEbook& ebook) {
  std::error_code ec;
  // The error code keeps a failure from throwing here; the write is tried in any case.
  fs::create_directories(fs::path(FolderPart(path)), ec);
  WriteFileBytes(path, KeptEbookJson(ebook));
}

KeptEbook ReadKeptEbook(const std::string& path) {
  std::string name = FileNamePart(path);
  // Leaves the bare name for the messages; a file without the extension keeps its full name.
  if (name.ends_with(kKeptEbookExtension)) name.resize(name.size() - std::string(kKeptEbookExtension).size());
  const UserFile file = UserFile::OpenNamed(path, kLargestKeptEbook);
  if (!file.IsOpen())
    throw FileError("The description of the ebook \"" + name + "\" cannot be read: it " + file.reason() + ".");
  return KeptEbookFromJson(file.ReadAll(), name);
}

std::vector<std::string> KeptEbookNames(const std::string& dataFolder) {
  // The parts are joined without a separator, here and for each file below, so both folder strings
  // must end in "/".
  const std::string folder = dataFolder + kKeptEbooksFolder;
  std::vector<std::pair<fs::file_time_type, std::string>> found;
  for (const std::string& file : ListPlainFiles(folder)) {
    // A file named by the extension alone would give an empty name, so it is skipped.
    if (!file.ends_with(kKeptEbookExtension) || file.size() == std::string(kKeptEbookExtension).size()) continue;
    std::error_code ec;
    // If the time cannot be read, the call gives the earliest possible time instead of throwing,
    // and the name sorts to the end of the list.
    const fs::file_time_type written = fs::last_write_time(fs::path(folder + file), ec);
    found.emplace_back(written, file.substr(0, file.size() - std::string(kKeptEbookExtension).size()));
  }
  // Newest first; names of one time in their order.
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
  std::vector<std::string> names;
  for (auto& [time, name] : found) names.push_back(std::move(name));
  return names;
}

}  // namespace lumevra
