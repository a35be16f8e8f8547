// SPDX-License-Identifier: MIT
// One encoder per file (lame's state is not shared), fed in blocks; the file is renamed into place
// only once the whole stream is written.
#include "tools/assetgen/mp3_writer.h"

#include <lame.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace assetgen {
namespace {

// Turns mono float samples into a complete MP3 in memory, then puts it on disk. write_mp3 makes an
// encoder, lets encode append its output to one vector, and closes the encoder before it opens a
// file. The bytes go to a ".part" file that takes the final name after a successful close, so a
// failed encode or write leaves an existing file at the final path as it was.
lame_global_flags* make_encoder(int sample_rate) {
  lame_global_flags* gf = lame_init();
  if (!gf) return nullptr;
  lame_set_in_samplerate(gf, sample_rate);
  lame_set_out_samplerate(gf, sample_rate);
  lame_set_num_channels(gf, 1);
  lame_set_mode(gf, MONO);
  lame_set_brate(gf, 96);
  lame_set_quality(gf, 2);
  // With the tag on, LAME reserves a first frame that has to be filled in after encoding; turning
  // it off lets the stream be written straight through.
  lame_set_bWriteVbrTag(gf, 0);
  lame_set_write_id3tag_automatic(gf, 0);
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    return nullptr;
  }
  return gf;
}

bool encode(lame_global_flags* gf, std::span<const float> samples,
            std::vector<unsigned char>* out) {
  constexpr std::size_t kBlock = 8192;
  // LAME's stated worst case for one call is 1.25 times the samples plus 7200 bytes, here 10240 +
  // 7200 = 17440.
  std::vector<unsigned char> buf(kBlock * 5 / 4 + 7200);
  for (std::size_t at = 0; at < samples.size(); at += kBlock) {
    const int n = static_cast<int>(std::min(kBlock, samples.size() - at));
    // The encoder has one channel, so the same samples are passed for left and right.
    const int bytes = lame_encode_buffer_ieee_float(gf, samples.data() + at, samples.data() + at, n,
                                                    buf.data(), static_cast<int>(buf.size()));
    if (bytes < 0) return false;
    out->insert(out->end(), buf.begin(), buf.begin() + bytes);
  }
  // LAME holds samples back between calls; without the flush the end of the sound would be
  // missing.
  const int bytes = lame_encode_flush(gf, buf.data(), static_cast<int>(buf.size()));
  if (bytes < 0) return false;
  out->insert(out->end(), buf.begin(), buf.begin() + bytes);
  return true;
}

}  // namespace

bool write_mp3(std::span<const float> samples, int sample_rate, const std::string& path) {
  lame_global_flags* gf = make_encoder(sample_rate);
  std::vector<unsigned char> mp3;
  const bool encoded = gf && encode(gf, samples, &mp3);
  if (gf) lame_close(gf);
  const std::string tmp = path + ".part";
  std::FILE* f = encoded ? std::fopen(tmp.c_str(), "wb") : nullptr;
  bool ok = f && std::fwrite(mp3.data(), 1, mp3.size(), f) == mp3.size();
  // fclose writes out buffered data and can fail itself. It is called before ok is tested, so the
  // file is closed after a short write too.
  if (f) ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::remove(tmp.c_str());
    std::fprintf(stderr, "assetgen: cannot encode \"%s\"\n", path.c_str());
  }
  return ok;
}

}  // namespace assetgen
