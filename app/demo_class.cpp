// SPDX-License-Identifier: MIT
// The game's host table operations and the view-scale operation. Host calls never wait for an
// effect; the squeeze always targets the scene running when the host calls.
#include "app/demo_class.h"

#include <cmath>

#include "app/host_classes.h"
#include "app/outside_names.h"
#include "app/process_state.h"
#include "tarnix/actions.h"
#include "tarnix/engine.h"
#include "tarnix/scene.h"

namespace {

constexpr float kSqueezeSeconds = 0.5f;

}  // namespace

bool demoClass::call_activity(std::string_view method) {
  return tarnix::engine().host_calls().call_static(host_classes::kActivity, method,
                                                   host_classes::kActivitySignature);
}

void demoClass::getInstance() {
  tarnix::log("Open Web View......");
  call_activity(host_classes::kGetInstance);
  tarnix::log("Back Key Click");
}

void demoClass::AISPromotion_ShowMoreButton() {
  call_activity(host_classes::kShowMore);
}

void demoClass::AISPromotion_HideMoreButton() {
  call_activity(host_classes::kHideMore);
}

void demoClass::AISPromotion_ShowHomeScreenPopup(bool main_screen) {
  call_activity(main_screen ? host_classes::kMainScreenTrue : host_classes::kMainScreenFalse);
}

void demoClass::ShowFullScreenAd() {
  tarnix::engine().host_calls().call_static(host_classes::kEngineActivity,
                                            host_classes::kShowInterstitialAd,
                                            host_classes::kVoidSignature);
}

void demoClass::Open_Share_Sheet() {
  tarnix::engine().host_calls().call_static(host_classes::kBridge, host_classes::kSaveImage,
                                            host_classes::kStringSignature,
                                            {std::string(outside_names::kSharePicture)});
}

// The banner sits at the bottom (anchor at the top edge) or at the top (anchor at the bottom
// edge). The percentage is divided in single precision, the 0.01 added in double precision.
void demoClass::ScaleMyView_Global() {
  tarnix::Engine& e = tarnix::engine();
  tarnix::Scene* scene = e.director().running_scene();
  if (scene == nullptr) {
    tarnix::log("view scale: no running scene to squeeze");
    return;
  }
  tarnix::Settings& settings = e.settings();
  float f = 0.0f;
  if (settings.get_bool(outside_names::kAdGravityBottom)) {
    scene->set_anchor_point({0.5f, 1.0f});
    f = static_cast<float>(static_cast<double>(ScalePixels / 100.0f) + 0.01);
  } else {
    tarnix::logf("Scale :e %f", ScalePixels);
    scene->set_anchor_point({0.5f, 0.0f});
    f = static_cast<float>(std::fabs(-static_cast<double>(ScalePixels / 100.0f) - 0.01));
  }
  tarnix::logf("Scale : %f", f);
  if (f == scene->scale_y()) return;

  scene->run_action(tarnix::ScaleTo::create(kSqueezeSeconds, 1.0f, f));
  settings.set_float(outside_names::kScaleRatio, f);
  settings.flush();
  tarnix::logf("Scale : %f", settings.get_float(outside_names::kScaleRatio));
}
