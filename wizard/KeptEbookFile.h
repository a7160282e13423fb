// The file format of a kept ebook description (publish/KeptEbook.h): one
// JSON object in UTF-8, written and read through QJsonDocument. It is data
// only: nothing in it is ever run, and a file that is not such an object, or
// whose values are not of their kinds, is refused with a message that says
// why.
//
//   { "format": "Lumevra ebook description", "version": 1,
//     "package": "",                    (an existing package's path, or "")
//     "title": "Emma", "authorFirstName": "Jane", "authorLastName": "Austen",
//     "fileName": "Jane Austen - Emma", "contentType": "...", "language": "...",
//     "identifierScheme": "...", "identifierValue": "...", "subjects": ["..."],
//     "description": "...", "coverage": "...",
//     "sourceFolder": "/home/jane/site/", "documents": ["index.html", "chapters/one.html"],
//     "tableOfContents": { "generate": true,
//        "entries": [{ "destination": "index.html", "checked": true, "title": "...", "description": "" }] },
//     "cover": { "standardPicture": "...", "pocketPCPicture": "", "background": "#ffffff",
//                "qualityChoice": "...", "quality": 80 },
//     "saveSources": true, "makeEpub": true }
#pragma once

#include <string>
#include <vector>

#include "publish/KeptEbook.h"

namespace lumevra {

// The file's bytes for `ebook`.
std::string KeptEbookJson(const KeptEbook& ebook);

// The description in `bytes`; throws FileError saying what is wrong, `name`
// naming the file.
KeptEbook KeptEbookFromJson(const std::string& bytes, const std::string& name);

// Writes the description safely (a temporary file, then renamed over the old
// one), making its folder when missing. Throws FileError.
void WriteKeptEbook(const std::string& path, const KeptEbook& ebook);

// Reads the description at `path` (opened once, its size checked); throws
// FileError saying why it cannot be used.
KeptEbook ReadKeptEbook(const std::string& path);

// The names of the descriptions kept in `dataFolder` (each file name less its
// extension), newest first; none when the folder does not exist.
std::vector<std::string> KeptEbookNames(const std::string& dataFolder);

}  // namespace lumevra
