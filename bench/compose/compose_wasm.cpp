// SPDX-License-Identifier: MIT
// The compose benchmark's scene in the web build: our compositor alone (no rivals), on the one
// thread a page has, still and moving, reported as medians of batches as the browser test reads
// them from the console; then at a phone's 1170 x 1560, drawn alone and drawn and put on the
// page's canvas through the web host's presenter (straight alpha, the changed rows only).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "host/web/web_presenter.h"
#include "ours.h"

namespace {

// The median time per frame of `batches` batches of ten frames, in milliseconds.
template <typename Frame>
double median_ms(int batches, Frame frame) {
  std::vector<double> per_frame;
  for (int b = 0; b < batches; ++b) {
    const double start = emscripten_get_now();
    for (int i = 0; i < 10; ++i) frame();
    per_frame.push_back((emscripten_get_now() - start) / 10.0);
  }
  std::sort(per_frame.begin(), per_frame.end());
  return per_frame[per_frame.size() / 2];
}

}  // namespace

int main() {
  compose::Ours ours(compose::kWidth, compose::kHeight);
  int f = 0;
  const double still = median_ms(15, [&] { ours.draw(true); });
  const double moving = median_ms(15, [&] {
    ours.place(compose::cycle()[++f % 8]);
    ours.draw(true);
  });
  const double damaged = median_ms(15, [&] {
    ours.place(compose::cycle()[++f % 8]);
    ours.draw(false);
  });
  std::printf("compose still %.3f ms\ncompose moving %.3f ms\ncompose damaged %.3f ms\n", still,
              moving, damaged);
  compose::Ours phone(1170, 1560);
  wardrova::web::WebPresenter presenter;
  for (const bool put : {false, true}) {
    phone.engine().renderer().set_presenter(put ? &presenter : nullptr);
    const double whole = median_ms(15, [&] {
      phone.place(compose::cycle()[++f % 8]);
      phone.draw(true);
    });
    const double damage = median_ms(15, [&] {
      phone.place(compose::cycle()[++f % 8]);
      phone.draw(false);
    });
    std::printf("compose phone_moving%s %.3f ms\ncompose phone_damaged%s %.3f ms\n",
                put ? "_put" : "", whole, put ? "_put" : "", damage);
  }
  phone.engine().renderer().set_presenter(nullptr);
  std::printf("compose done\n");
  return 0;
}
