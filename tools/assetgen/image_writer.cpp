// SPDX-License-Identifier: MIT
// Cairo keeps premultiplied native-endian ARGB; both encoders get straight RGB(A) rows. Each file
// is written next to its final name and renamed into place once complete. The libraries report
// errors by longjmp, so the functions that call them hold only plain data.
#include "tools/assetgen/image_writer.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace assetgen {
namespace {

// Straight (not premultiplied) RGBA bytes of the surface, row after row.
std::vector<std::uint8_t> rgba_rows(cairo_surface_t* surface) {
  // Cairo may hold back drawing, so it must be flushed before the pixels are read directly. The
  // loop reads four bytes per pixel, so the surface has to be a 32-bit ARGB image surface.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Rows are found by stride, which can exceed w * 4 because cairo may pad them; the output has
    // no padding.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24;
      std::uint8_t* o = &out[(static_cast<std::size_t>(y) * w + x) * 4];
      for (int c = 0; c < 3; ++c) {
        const unsigned v = (p >> (16 - 8 * c)) & 0xff;
        // Undoes the premultiplication, adding a / 2 to round to nearest: v = 64 at a = 128 gives
        // (16320 + 64) / 128 = 128. Fully transparent pixels become black, which avoids dividing
        // by zero.
        o[c] = a == 0 ? 0 : static_cast<std::uint8_t>((v * 255 + a / 2) / a);
      }
      o[3] = static_cast<std::uint8_t>(a);
    }
  }
  return out;
}

bool finish(std::FILE* f, bool ok, const std::string& tmp, const std::string& path) {
  // fclose stands before ok so that the file is closed even after a failed encode. Its result
  // counts because writing out the last buffered bytes can itself fail.
  if (f) ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::remove(tmp.c_str());
    std::fprintf(stderr, "assetgen: cannot write \"%s\"\n", path.c_str());
  }
  return ok;
}

bool encode_png(std::FILE* f, const std::uint8_t* rgba, int w, int h) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng's default error handler jumps back here, and setjmp then returns non-zero. png and info
  // must not be changed after this line, or the cleanup would read indeterminate values.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y)
    png_write_row(png, const_cast<png_bytep>(rgba + static_cast<std::size_t>(y) * w * 4));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

struct JpegError {
  // Must stay the first member: jpeg_fail gets a pointer to mgr and casts it to the whole
  // JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void jpeg_fail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

bool encode_jpeg(std::FILE* f, const std::uint8_t* rgba, int w, int h, int quality) {
  jpeg_compress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  // Set after jpeg_std_error, which fills in the default handlers; the default error_exit ends the
  // process.
  err.mgr.error_exit = jpeg_fail;
  // One RGB row, reused for the whole image and freed by hand on the error path as well as at the
  // end.
  std::uint8_t* row = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(w) * 3));
  if (!row) return false;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    std::free(row);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; the quality follows because the
  // defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* src = rgba + static_cast<std::size_t>(y) * w * 4;
    // Alpha is dropped and not blended, so a fully transparent pixel comes out black.
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) row[x * 3 + c] = src[x * 4 + c];
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::free(row);
  return true;
}

}  // namespace

bool write_png(cairo_surface_t* surface, const std::string& path) {
  const std::vector<std::uint8_t> rgba = rgba_rows(surface);
  const std::string tmp = path + ".part";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  // With no file to close, finish still reports the failure and returns false.
  if (!f) return finish(nullptr, false, tmp, path);
  const bool ok = encode_png(f, rgba.data(), cairo_image_surface_get_width(surface),
                             cairo_image_surface_get_height(surface));
  return finish(f, ok, tmp, path);
}

bool write_jpeg(cairo_surface_t* surface, const std::string& path, int quality) {
  const std::vector<std::uint8_t> rgba = rgba_rows(surface);
  const std::string tmp = path + ".part";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return finish(nullptr, false, tmp, path);
  const bool ok = encode_jpeg(f, rgba.data(), cairo_image_surface_get_width(surface),
                              cairo_image_surface_get_height(surface), quality);
  return finish(f, ok, tmp, path);
}

}  // namespace assetgen
