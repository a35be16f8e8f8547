// SPDX-License-Identifier: MIT
// A room decodes its images on all cores before it builds its nodes: exactly the images the nodes
// are built with (no other is cached), each read from disk once.
#include <gtest/gtest.h>

#include "room_test.h"
#include "tarnix/texture_cache.h"

namespace rooms_test {
namespace {

TEST_F(RoomTest, ConstructionCachesOnlyTheImagesItsNodesHold) {
  for (int level : kLevels) {
    start_engine(768, 1024, true);
    open(level);
    tarnix::TextureCache& cache = engine().texture_cache();
    const std::vector<std::string> names = cache.names();
    EXPECT_GT(names.size(), 40u) << "level" << level;
    for (const std::string& name : names) {
      const tarnix::Texture* texture = cache.add_image(name);
      ASSERT_NE(texture, nullptr) << "level" << level << " " << name;
      EXPECT_GT(texture->reference_count(), 1u)
          << "level" << level << ": \"" << name << "\" is cached but held by no node";
      EXPECT_EQ(cache.read_count(name), 1u) << "level" << level << " " << name;
    }
  }
}

}  // namespace
}  // namespace rooms_test
