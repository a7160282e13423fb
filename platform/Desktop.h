// Hands files, folders and web addresses to the desktop (the default
// application for the target) and asks it for the ebook application. Tests
// install a recording seam.
#pragma once

#include <QUrl>
#include <functional>
#include <string>

namespace lumevra::platform {

// Called when an application started on a book ends at once with an error,
// with a sentence that says so.
using ApplicationFailed = std::function<void(const std::string& failure)>;

// How long after its start an application that ends with an error counts as
// one that could not open the book.
inline constexpr int kApplicationWatchMilliseconds = 5000;

class DesktopSeam {
 public:
  virtual ~DesktopSeam() = default;
  // The result is ignored by every caller: nothing is reported when the
  // desktop cannot open the target.
  virtual void Open(const QUrl& target) = 0;
  // True when the desktop knows an application for ".lit" ebooks.
  virtual bool ReaderInstalled() = 0;
  // Opens an ebook with that application (with the desktop's default for
  // the file when there is none); `failed` is called when the application
  // ends with an error within kApplicationWatchMilliseconds.
  virtual void OpenEbook(const std::string& path, ApplicationFailed failed) = 0;
  // The same for EPUB books (platform/EbookApplication.h).
  virtual bool EpubReaderInstalled() = 0;
  virtual void OpenEpub(const std::string& path, ApplicationFailed failed) = 0;
};

DesktopSeam& Desktop();
// Installs `seam` (not owned); nullptr restores the real desktop.
void SetDesktop(DesktopSeam* seam);

// Opens a file or folder given as a UTF-8 path.
void OpenPath(const std::string& path);
// Opens a web address.
void OpenWebAddress(const QString& address);
// Opens an ebook with the desktop's ebook application.
void OpenEbook(const std::string& path, ApplicationFailed failed);
// True when the desktop has an application for EPUB books.
bool EpubReaderInstalled();
// Opens an EPUB book with that application.
void OpenEpub(const std::string& path, ApplicationFailed failed);

}  // namespace lumevra::platform
