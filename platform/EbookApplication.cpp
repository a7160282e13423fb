// GIO only: its headers do not mix with Qt's keyword macros.
#include "platform/EbookApplication.h"

#include <gio/gio.h>

#include "util/EbookFiles.h"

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

// Starts `application` (owned; null: none was found) on the file at `path`.
bool Launch(GAppInfo* application, const std::string& path, const char* noneInstalled, std::string& error) {
  if (!application) {
    error = noneInstalled;
    return false;
  }
  GFile* file = g_file_new_for_path(path.c_str());
  GList files = {file, nullptr, nullptr};
  GError* failure = nullptr;
  const bool launched = g_app_info_launch(application, &files, nullptr, &failure);
  if (!launched) error = failure ? failure->message : "The ebook application could not be started.";
  if (failure) g_error_free(failure);
  g_object_unref(file);
  g_object_unref(application);
  return launched;
}

}  // namespace

std::string EbookApplication() { return IdOf(FindEbookApplication()); }

bool LaunchEbookApplication(const std::string& path, std::string& error) {
  return Launch(FindEbookApplication(), path, "No application for ebooks is installed.", error);
}

std::string EpubApplication() { return IdOf(FindEpubApplication()); }

bool LaunchEpubApplication(const std::string& path, std::string& error) {
  return Launch(FindEpubApplication(), path, "No application for EPUB books is installed.", error);
}

}  // namespace lumevra::platform
