#include "web_presenter.h"

#include "host/driver/game_runner.h"
#include "js_bridge.h"

namespace wardrova::web {

void WebPresenter::present(const tarnix::Image& frame) {
  straight_ = frame;
  driver::unpremultiply(straight_);
  ++frames_presented_;
  wardrova_js_present(straight_.rgba.data(), straight_.width, straight_.height);
}

}  // namespace wardrova::web
