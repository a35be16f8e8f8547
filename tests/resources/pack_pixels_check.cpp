// SPDX-License-Identifier: MIT
// The web packs against the resources they were made from: every picture of every pack decodes,
// with the engine's own decoders, to the very premultiplied pixels of its original, and every other
// file is its original byte for byte. Run by the web build's tests once the site is assembled.
// usage: pack_pixels_check SITE_DIR RESOURCE_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tarnix/image.h"
#include "tarnix/texture.h"

namespace {

std::optional<std::vector<std::uint8_t>> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// What the renderer would hold: the decoded picture, premultiplied; nothing when it fails.
std::optional<std::vector<std::uint8_t>> drawn(std::span<const std::uint8_t> bytes,
                                               const std::string& name, int& w, int& h) {
  std::optional<tarnix::Image> image = tarnix::decode_image(bytes, name);
  if (!image) return std::nullopt;
  w = image->width;
  h = image->height;
  tarnix::Texture* texture = tarnix::Texture::create_retained(std::move(*image), name);
  std::vector<std::uint8_t> pixels = texture->pixels();
  texture->release();
  return pixels;
}

// Empty when the packed file stands for its original; else what differs.
std::string compare(std::span<const std::uint8_t> packed, const std::vector<std::uint8_t>& original,
                    const std::string& name) {
  const bool picture = name.ends_with(".png") || name.ends_with(".jpg");
  if (!picture || std::equal(packed.begin(), packed.end(), original.begin(), original.end()))
    return std::equal(packed.begin(), packed.end(), original.begin(), original.end())
               ? ""
               : "differs from its original";
  int pw = 0, ph = 0, ow = 0, oh = 0;
  const auto p = drawn(packed, name, pw, ph);
  const auto o = drawn(original, name, ow, oh);
  if (!p) return "the packed picture does not decode";
  if (!o) return "the original does not decode";
  if (pw != ow || ph != oh) return "another size";
  return *p == *o ? "" : "other pixels";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pack_pixels_check SITE_DIR RESOURCE_DIR\n");
    return 2;
  }
  const std::filesystem::path site = argv[1], resources = argv[2];
  const auto index_bytes = read_file(site / "site.json");
  if (!index_bytes) {
    std::fprintf(stderr, "pack_pixels_check: no site.json in %s\n", argv[1]);
    return 1;
  }
  const nlohmann::json index = nlohmann::json::parse(*index_bytes, nullptr, false);
  if (index.is_discarded() || !index.contains("packs")) {
    std::fprintf(stderr, "pack_pixels_check: site.json lists no packs\n");
    return 1;
  }
  int passed = 0, failed = 0;
  for (const nlohmann::json& pack : index["packs"]) {
    const auto bytes = read_file(site / pack["file"].get<std::string>());
    if (!bytes) {
      std::printf("%s: its file is missing\n", pack["name"].get<std::string>().c_str());
      ++failed;
      continue;
    }
    for (const nlohmann::json& f : pack["files"]) {
      const std::string name = f[0];
      const std::size_t offset = f[1], size = f[2];
      const auto original = read_file(resources / name);
      std::string error = !original                       ? "no original"
                          : offset + size > bytes->size() ? "beyond the pack's end"
                                                          : "";
      if (error.empty()) error = compare(std::span(*bytes).subspan(offset, size), *original, name);
      if (error.empty()) {
        ++passed;
      } else {
        ++failed;
        std::printf("\"%s\" in %s: %s\n", name.c_str(), pack["name"].get<std::string>().c_str(),
                    error.c_str());
      }
    }
  }
  std::printf("pack pixels: %d passed, %d failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}
