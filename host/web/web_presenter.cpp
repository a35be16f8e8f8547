// SPDX-License-Identifier: MIT
// Only the rows the renderer redrew are handed over, and never copied more than once: a band of
// opaque pixels (the screen's frame is opaque: it is drawn over black) is the same premultiplied
// and straight, so the page's canvas reads it straight out of the renderer's frame; any other band
// is converted in one pass into the straight copy, and the canvas reads that. Either source holds
// the current pixels of the rows handed, which is all the canvas reads. The edge colours follow
// from the same rows, and reach the page only when one changed.
#include "web_presenter.h"

#include "js_bridge.h"

namespace wardrova::web {

void WebPresenter::present(const tarnix::Image& frame, tarnix::FrameRows changed) {
  if (straight_.width != frame.width || straight_.height != frame.height) {
    straight_.width = frame.width;
    straight_.height = frame.height;
    straight_.rgba.assign(frame.rgba.size(), 0);
    changed = {0, frame.height};
  }
  if (changed.first >= changed.end) return;
  const std::size_t from = static_cast<std::size_t>(changed.first) * frame.width * 4;
  const std::size_t pixels = static_cast<std::size_t>(changed.end - changed.first) * frame.width;
  const std::uint8_t* source = frame.rgba.data();
  if (!tarnix::all_opaque(&frame.rgba[from], pixels)) {
    tarnix::unpremultiply(&straight_.rgba[from], &frame.rgba[from], pixels);
    source = straight_.rgba.data();
  }
  ++frames_presented_;
  wardrova_js_present(source, frame.width, frame.height, changed.first, changed.end);
  if (edges_.update(frame, changed)) {
    const driver::EdgeColours& c = edges_.colours();
    wardrova_js_edges(c.top, c.bottom, c.left, c.right);
  }
}

}  // namespace wardrova::web
