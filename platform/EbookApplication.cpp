// GIO only: its headers do not mix with Qt's keyword macros.
#include "platform/EbookApplication.h"

#include <fcntl.h>
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "util/EbookFiles.h"
#include "util/Translatable.h"

namespace lumevra::platform {

namespace {

// The first installed application of the known readers, in their order.
GAppInfo* FindKnownReader() {
  GList* all = g_app_info_get_all();
  GAppInfo* found = nullptr;
  for (const char* known : kKnownEbookReaders) {
    for (GList* item = all; item && !found; item = item->next) {
      const char* id = g_app_info_get_id(G_APP_INFO(item->data));
      if (id && g_strcmp0(id, known) == 0) found = G_APP_INFO(g_object_ref(item->data));
    }
    if (found) break;
  }
  g_list_free_full(all, g_object_unref);
  return found;
}

// The default application for the type, else the first that declares it or
// was added for it, else a known reader. The caller owns the result; null
// when there is none.
GAppInfo* FindEbookApplication() {
  if (GAppInfo* chosen = g_app_info_get_default_for_type(kEbookMimeType, FALSE)) return chosen;
  GList* all = g_app_info_get_all_for_type(kEbookMimeType);
  GAppInfo* first = all ? G_APP_INFO(g_object_ref(all->data)) : nullptr;
  g_list_free_full(all, g_object_unref);
  return first ? first : FindKnownReader();
}

// The default application for EPUB books when it takes them as EPUB books:
// one of the applications recommended for the type itself (those that
// declare it or were added or chosen for it), not one that GIO falls back on
// for a type the EPUB type derives from (ZIP archives). The caller owns the
// result; null when there is none.
GAppInfo* FindEpubApplication() {
  GAppInfo* chosen = g_app_info_get_default_for_type(lumevra::kEpubMediaType, FALSE);
  if (!chosen) return nullptr;
  GList* recommended = g_app_info_get_recommended_for_type(lumevra::kEpubMediaType);
  bool forTheType = false;
  for (GList* item = recommended; item && !forTheType; item = item->next)
    forTheType = g_app_info_equal(chosen, G_APP_INFO(item->data));
  g_list_free_full(recommended, g_object_unref);
  if (forTheType) return chosen;
  g_object_unref(chosen);
  return nullptr;
}

// The id of an application found (owned), or "" for none.
std::string IdOf(GAppInfo* application) {
  if (!application) return {};
  const char* id = g_app_info_get_id(application);
  std::string name = id ? id : g_app_info_get_name(application);
  g_object_unref(application);
  return name;
}

// An unnamed file for an application's error output, or -1.
int UnnamedFile() {
  const char* folder = std::getenv("TMPDIR");
  if (!folder || !*folder) folder = "/tmp";
  return ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

void RecordPid(GDesktopAppInfo*, GPid pid, gpointer started) { static_cast<StartedApplication*>(started)->pid = pid; }

// Starts a desktop entry with its error output going to an unnamed file and
// its process left for us to watch.
bool LaunchWatched(GDesktopAppInfo* application, GList* uris, StartedApplication& started, GError** failure) {
  started.errorOutput = UnnamedFile();
  const bool launched = g_desktop_app_info_launch_uris_as_manager_with_fds(
      application, uris, nullptr, static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr,
      nullptr, RecordPid, &started, -1, -1, started.errorOutput, failure);
  if (!launched) ReleaseStartedApplication(started);
  return launched;
}

// Starts `application` (owned; null: none was found) on the file at `path`.
bool Launch(GAppInfo* application, const std::string& path, const char* noneInstalled, StartedApplication& started,
            std::string& error) {
  started = {};
  if (!application) {
    error = noneInstalled;
    return false;
  }
  started.name = g_app_info_get_display_name(application);
  GFile* file = g_file_new_for_path(path.c_str());
  GError* failure = nullptr;
  bool launched = false;
  if (G_IS_DESKTOP_APP_INFO(application)) {
    char* uri = g_file_get_uri(file);
    GList uris = {uri, nullptr, nullptr};
    launched = LaunchWatched(G_DESKTOP_APP_INFO(application), &uris, started, &failure);
    g_free(uri);
  } else {
    GList files = {file, nullptr, nullptr};
    launched = g_app_info_launch(application, &files, nullptr, &failure);
  }
  if (!launched)
    error = failure ? failure->message : LUMEVRA_TRANSLATABLE("Core", "The ebook application could not be started.");
  if (failure) g_error_free(failure);
  g_object_unref(file);
  g_object_unref(application);
  return launched;
}

// The first line of what the application wrote to its error output.
std::string FirstErrorLine(int errorOutput) {
  if (errorOutput < 0) return {};
  char buffer[512];
  const ssize_t got = ::pread(errorOutput, buffer, sizeof buffer, 0);
  if (got <= 0) return {};
  std::string text(buffer, static_cast<size_t>(got));
  const size_t end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.resize(end);
  return text;
}

}  // namespace

std::string EbookApplication() { return IdOf(FindEbookApplication()); }

bool LaunchEbookApplication(const std::string& path, StartedApplication& started, std::string& error) {
  return Launch(FindEbookApplication(), path, LUMEVRA_TRANSLATABLE("Core", "No application for ebooks is installed."),
                started, error);
}

std::string EpubApplication() { return IdOf(FindEpubApplication()); }

bool LaunchEpubApplication(const std::string& path, StartedApplication& started, std::string& error) {
  return Launch(FindEpubApplication(), path,
                LUMEVRA_TRANSLATABLE("Core", "No application for EPUB books is installed."), started, error);
}

std::optional<std::string> StartedApplicationFailure(StartedApplication& started) {
  if (started.pid <= 0) return std::string();
  int status = 0;
  const pid_t ended = ::waitpid(started.pid, &status, WNOHANG);
  if (ended == 0) return std::nullopt;
  started.pid = -1;
  std::string failure;
  if (ended > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    const std::string line = FirstErrorLine(started.errorOutput);
    failure = started.name + " ended at once with an error";
    failure += line.empty() ? (WIFSIGNALED(status) ? " (signal " + std::to_string(WTERMSIG(status)) + ")."
                                                   : " (exit status " + std::to_string(WEXITSTATUS(status)) + ").")
                            : ": " + line;
  }
  ReleaseStartedApplication(started);
  return failure;
}

void ReleaseStartedApplication(StartedApplication& started) {
  if (started.pid > 0) std::thread([pid = started.pid] { ::waitpid(pid, nullptr, 0); }).detach();
  if (started.errorOutput >= 0) ::close(started.errorOutput);
  started.pid = -1;
  started.errorOutput = -1;
}

}  // namespace lumevra::platform
