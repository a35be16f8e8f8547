// SPDX-License-Identifier: MIT
// The banner's squeeze is asked for again once per new screen, only when that screen runs alone.
#include "banner_squeeze.h"

#include <gtest/gtest.h>

namespace wardrova::desktop {
namespace {

TEST(BannerSqueezeTest, DueOnceTheNewScreenRunsAfterItsTransition) {
  // Stand-ins for scenes: only their addresses count.
  int splash = 0, transition = 0, menu = 0, carousel = 0;
  BannerSqueeze squeeze;
  EXPECT_FALSE(squeeze.due(&splash, false)) << "nothing was asked for";

  // Without a transition: the new scene runs at the next frame.
  squeeze.screen_requested(&splash);
  EXPECT_FALSE(squeeze.due(&splash, false)) << "the old screen is still running";
  EXPECT_TRUE(squeeze.due(&menu, false));
  EXPECT_FALSE(squeeze.due(&menu, false)) << "once per request";

  // With a transition, and a second request while the first waits.
  squeeze.screen_requested(&menu);
  EXPECT_FALSE(squeeze.due(&transition, true));
  squeeze.screen_requested(&transition);
  EXPECT_FALSE(squeeze.due(&menu, false)) << "the scene of the first request is not new";
  EXPECT_FALSE(squeeze.due(nullptr, false));
  EXPECT_TRUE(squeeze.due(&carousel, false));
  EXPECT_FALSE(squeeze.due(&carousel, false));
}

}  // namespace
}  // namespace wardrova::desktop
