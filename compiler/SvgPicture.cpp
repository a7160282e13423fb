#include "compiler/SvgPicture.h"

#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "compiler/PngEncoder.h"

namespace tessarc {

namespace {

// librsvg, and cairo and GLib with it, are loaded when the first picture is
// drawn rather than when the program starts: loading and relocating their
// forty-odd libraries takes longer than compiling a small book, and most
// books have no SVG picture. Only their headers are used at build time; the
// functions below are looked up by name in the loaded library, whose
// dependencies (cairo, GObject, GLib) dlsym searches as well.
#define TESSARC_DRAWING_FUNCTIONS(F)          \
  F(rsvg_handle_new_from_data)                \
  F(rsvg_handle_set_dpi)                      \
  F(rsvg_handle_get_intrinsic_size_in_pixels) \
  F(rsvg_handle_get_intrinsic_dimensions)     \
  F(rsvg_handle_render_document)              \
  F(g_object_unref)                           \
  F(g_error_free)                             \
  F(cairo_image_surface_create)               \
  F(cairo_surface_destroy)                    \
  F(cairo_surface_flush)                      \
  F(cairo_surface_write_to_png_stream)        \
  F(cairo_image_surface_get_data)             \
  F(cairo_image_surface_get_stride)           \
  F(cairo_create)                             \
  F(cairo_destroy)

struct DrawingLibrary {
#define TESSARC_DECLARE(name) decltype(&::name) name = nullptr;
  TESSARC_DRAWING_FUNCTIONS(TESSARC_DECLARE)
#undef TESSARC_DECLARE
  std::string failure;  // why the library cannot be used; empty when it can
};

DrawingLibrary LoadDrawingLibrary() {
  DrawingLibrary library;
  const std::string cannot = "the SVG drawing library (librsvg) could not be loaded: ";
  void* handle = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    library.failure = cannot + dlerror();
    return library;
  }
#define TESSARC_FIND(name)                                                    \
  if (library.failure.empty()) {                                              \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    if (!library.name) library.failure = cannot + dlerror();                  \
  }
  TESSARC_DRAWING_FUNCTIONS(TESSARC_FIND)
#undef TESSARC_FIND
  if (!library.failure.empty()) dlclose(handle);
  // Otherwise the library stays loaded until the program ends.
  return library;
}

// Loaded once, by the first caller; later and concurrent callers wait for it.
const DrawingLibrary& Drawing() {
  static const DrawingLibrary library = LoadDrawingLibrary();
  return library;
}

cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct GObjectUnref {
  void operator()(void* object) const { Drawing().g_object_unref(object); }
};
struct SurfaceDestroy {
  void operator()(cairo_surface_t* surface) const { Drawing().cairo_surface_destroy(surface); }
};
struct ContextDestroy {
  void operator()(cairo_t* context) const { Drawing().cairo_destroy(context); }
};

// librsvg's reason for a failure, as a clause to go inside a sentence: its
// messages may end with a full stop or a line break.
std::string Reason(const GError* failure, const char* otherwise) {
  std::string reason = failure != nullptr ? failure->message : otherwise;
  while (!reason.empty() && (reason.back() == ' ' || reason.back() == '\n' || reason.back() == '.')) reason.pop_back();
  return reason;
}

// What the book's pictures have taken of its budget, the part that ran out.
std::string BudgetSpent(const DrawingBudget& budget) {
  if (!budget.timeLeft()) return "more than " + std::to_string(kMaxBookDrawingTime.count()) + " seconds";
  return std::to_string(kMaxBookDrawnPixels / 1000000) + " million pixels";
}

// How many elements of the picture are drawn through a filter: each
// "filter" attribute or style property.
size_t FilteredElements(std::string_view svg) {
  size_t count = 0;
  for (size_t at = svg.find("filter"); at != std::string_view::npos; at = svg.find("filter", at + 6)) {
    size_t next = at + 6;
    while (next < svg.size() && (svg[next] == ' ' || svg[next] == '\t' || svg[next] == '\n' || svg[next] == '\r'))
      ++next;
    if (next < svg.size() && (svg[next] == '=' || svg[next] == ':')) ++count;
  }
  return count;
}

// The scale a width x height picture is drawn at: its own size, or smaller
// to keep within the largest picture and what the book's budget has left
// (`because` then says why); 0 when the budget would leave less than a
// quarter of its sides.
double DrawingScale(double width, double height, size_t filtered, int64_t pixelsLeft, std::string& because) {
  double scale = 1;
  if (width > kMaxDrawnSide || height > kMaxDrawnSide) scale = kMaxDrawnSide / std::max(width, height);
  if (width * height * scale * scale > static_cast<double>(kMaxDrawnPixels))
    scale = std::sqrt(static_cast<double>(kMaxDrawnPixels) / (width * height));
  if (scale < 1) because = "its own size is more than a reader's screen";
  // Each filtered element draws the picture's pixels once more, or more.
  const double passes = 1.0 + static_cast<double>(filtered);
  if (width * height * scale * scale * passes > static_cast<double>(kMaxDrawnWork)) {
    scale = std::sqrt(static_cast<double>(kMaxDrawnWork) / (width * height * passes));
    because = "its " + std::to_string(filtered) +
              " filtered elements (blurs, shadows) would take too long to draw at " + "its own size";
  }
  if (width * height * scale * scale > static_cast<double>(pixelsLeft)) {
    const double fits = std::sqrt(static_cast<double>(pixelsLeft) / (width * height));
    if (fits < scale / 4) return 0;
    scale = fits;
    because = "the book's other SVG pictures had taken most of the " + std::to_string(kMaxBookDrawnPixels / 1000000) +
              " million pixels an ebook's pictures are given";
  }
  return scale;
}

}  // namespace

void DrawSvgOnOneWorker() { setenv("RAYON_NUM_THREADS", "1", /*overwrite=*/0); }

DrawnPicture DrawSvg(std::string_view svg, std::string& error, DrawingBudget& budget) {
  DrawnPicture picture;
  // Every element starts with "<" and a letter; so do a few other things
  // (a comment's text, CDATA), which only makes the count err on the safe side.
  size_t elements = 0;
  for (size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    const char next = at + 1 < svg.size() ? svg[at + 1] : '\0';
    if (((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z')) && ++elements > kMaxDrawnElements) {
      error = "it has more than " + std::to_string(kMaxDrawnElements) +
              " elements, more than a picture of an ebook is drawn from";
      return picture;
    }
  }
  const DrawingLibrary& draw = Drawing();
  if (!draw.failure.empty()) {
    error = draw.failure;
    return picture;
  }
  GError* failure = nullptr;
  // No base file: references to other files cannot be resolved, so the
  // picture cannot reach outside itself.
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(
      draw.rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
  if (!handle) {
    error = Reason(failure, "it is not an SVG picture");
    if (failure) draw.g_error_free(failure);
    return picture;
  }
  draw.rsvg_handle_set_dpi(handle.get(), 96);
  double width = 0, height = 0;
  if (!draw.rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 || height <= 0) {
    gboolean hasWidth, hasHeight, hasViewBox;
    RsvgLength w, h;
    RsvgRectangle viewBox;
    draw.rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
      width = viewBox.width;
      height = viewBox.height;
    } else {
      width = 300;
      height = 150;
    }
  }
  if (!budget.timeLeft() || budget.pixelsLeft() <= 0) {
    error = "the book's SVG pictures have already taken " + BudgetSpent(budget) +
            " to draw, all an ebook's pictures are given";
    return picture;
  }
  const double scale = DrawingScale(width, height, FilteredElements(svg), budget.pixelsLeft(), picture.smallerBecause);
  if (scale <= 0) {
    error = "the book's SVG pictures have already taken " + BudgetSpent(budget) +
            " to draw, and what is left would draw it at less than a quarter of its size";
    return picture;
  }
  picture.width = std::max(1, static_cast<int>(std::lround(width * scale)));
  picture.height = std::max(1, static_cast<int>(std::lround(height * scale)));
  const auto started = std::chrono::steady_clock::now();
  struct Spending {
    DrawingBudget& budget;
    int64_t pixels;
    std::chrono::steady_clock::time_point started;
    ~Spending() { budget.Spend(pixels, std::chrono::steady_clock::now() - started); }
  } spending{budget, int64_t{picture.width} * picture.height, started};
  std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
      draw.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
  std::unique_ptr<cairo_t, ContextDestroy> context(draw.cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
  if (!draw.rsvg_handle_render_document(handle.get(), context.get(), &viewport, &failure)) {
    error = Reason(failure, "it could not be drawn");
    if (failure) draw.g_error_free(failure);
    return {};
  }
  draw.cairo_surface_flush(surface.get());
  if (int64_t{picture.width} * picture.height <= kMostPixelsEncodedWhole)
    picture.png = EncodePng(draw.cairo_image_surface_get_data(surface.get()), picture.width, picture.height,
                            draw.cairo_image_surface_get_stride(surface.get()));
  else if (draw.cairo_surface_write_to_png_stream(surface.get(), AppendPng, &picture.png) != CAIRO_STATUS_SUCCESS)
    picture.png.clear();
  if (picture.png.empty()) {
    error = "it could not be written as PNG";
    return {};
  }
  return picture;
}

}  // namespace tessarc
