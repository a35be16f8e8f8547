// SPDX-License-Identifier: MIT
// wardrova-assetgen OUTPUT_DIR: writes every image and sound the game names into OUTPUT_DIR, and
// "contact-sheet.png" for review; --list and --packs describe those files, --icons DIR writes the
// web app's icons (cli_options.h). Assets are independent, so worker threads take them one by one;
// the result does not depend on which thread drew what.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/app_icon.h"
#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/cli_options.h"
#include "tools/assetgen/contact_sheet.h"
#include "tools/assetgen/draw_asset.h"
#include "tools/assetgen/image_writer.h"
#include "tools/assetgen/mp3_writer.h"
#include "tools/assetgen/tune.h"

namespace {

using assetgen::Asset;

// Control runs from main through parse_options to the icon writer, a listing on standard output,
// or the full build. The full build makes the directory, loads the fonts, lets generate share the
// asset list among threads that call make, and releases the fonts once those threads are done. The
// threads share an atomic index, an atomic success flag and a vector of previews in which each
// asset has its own slot. One failed asset makes the exit code 1 but does not stop the others.
constexpr unsigned kMaxThreads = 8;

// Makes one file of the pack; images also leave a preview tile for the contact sheet.
bool make(const Asset& a, const std::string& dir, assetgen::Preview* preview) {
  const std::string path = dir + "/" + a.name;
  // Sounds return before the preview is touched, so their slot keeps its empty name and generate
  // drops it from the contact sheet.
  if (a.is_sound()) {
    const std::vector<float> samples = assetgen::synthesise(a.frame->tune);
    return assetgen::write_mp3(samples, assetgen::kSampleRate, path);
  }
  cairo_surface_t* image = assetgen::render_asset(a);
  if (!image) {
    std::fprintf(stderr, "assetgen: cannot draw \"%s\"\n", a.name.c_str());
    return false;
  }
  const bool ok =
      a.is_jpeg() ? assetgen::write_jpeg(image, path) : assetgen::write_png(image, path);
  *preview = {a.name, a.width, a.height, assetgen::make_tile(image)};
  cairo_surface_destroy(image);
  return ok;
}

bool generate(const std::vector<Asset>& assets, const std::string& dir) {
  // Sized before the threads start and not resized while they run, so the slot addresses given to
  // make stay valid.
  std::vector<assetgen::Preview> previews(assets.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> ok{true};
  // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
  // worker, and 16 into 8.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
  {
    // Leaving this inner scope destroys the jthreads, which joins them, so previews and ok are
    // final before the code below reads them.
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threads; ++t)
      workers.emplace_back([&] {
        // Taking and raising the index is one atomic step, so no asset is made twice. With 3
        // assets the threads receive 0, 1 and 2, and each stops at its first value of 3 or more.
        for (std::size_t i = next++; i < assets.size(); i = next++)
          if (!make(assets[i], dir, &previews[i])) ok = false;
      });
  }
  std::erase_if(previews, [](const assetgen::Preview& p) { return p.name.empty(); });
  // The sheet comes before ok in the condition, so it is still written when an asset has failed.
  return assetgen::write_contact_sheet(previews, dir + "/contact-sheet.png") && ok;
}

bool make_directory(const std::string& dir) {
  std::error_code ec;
  // With an error code passed in, a directory that already exists is not an error, and a failure
  // is reported here instead of thrown.
  std::filesystem::create_directories(dir, ec);
  if (ec)
    std::fprintf(stderr, "assetgen: cannot create \"%s\": %s\n", dir.c_str(), ec.message().c_str());
  return !ec;
}

bool write_icons(const std::string& dir) {
  if (!make_directory(dir)) return false;
  bool ok = true;
  for (const assetgen::AppIcon& icon : assetgen::kAppIcons) {
    cairo_surface_t* image = assetgen::render_app_icon(icon);
    // The old ok stands last, so an earlier failure is remembered without skipping the icons that
    // follow.
    ok = image && assetgen::write_png(image, dir + "/" + icon.name) && ok;
    if (image) cairo_surface_destroy(image);
  }
  std::printf("assetgen: %zu icons in %s%s\n", assetgen::kAppIcons.size(), dir.c_str(),
              ok ? "" : " (with errors)");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program name; the min keeps the range valid and empty even when argc is 0.
  const std::vector<const char*> args(argv + std::min(argc, 1), argv + argc);
  const std::optional<assetgen::Options> options = assetgen::parse_options(args);
  if (!options) {
    std::fputs(assetgen::kUsage, stderr);
    return 2;
  }
  if (options->action == assetgen::Action::Icons) return write_icons(options->icons_dir) ? 0 : 1;
  const std::vector<Asset> assets = assetgen::collect_assets();
  if (options->action == assetgen::Action::List) {
    for (const Asset& a : assets) std::printf("%s\t%dx%d\n", a.name.c_str(), a.width, a.height);
    return 0;
  }
  if (options->action == assetgen::Action::Packs) {
    for (const Asset& a : assets) std::printf("%s\t%s\n", a.name.c_str(), a.pack().c_str());
    return 0;
  }
  const std::string& dir = options->output_dir;
  if (!make_directory(dir)) return 1;
  if (!assetgen::load_fonts()) return 1;
  const bool ok = generate(assets, dir);
  assetgen::release_fonts();
  std::printf("assetgen: %zu files in %s%s\n", assets.size(), dir.c_str(),
              ok ? "" : " (with errors)");
  return ok ? 0 : 1;
}
