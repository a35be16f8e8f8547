// SPDX-License-Identifier: MIT
// Scene-graph nodes: draw order, transforms, bounding boxes, space conversion, ownership, sprites.
#include <cmath>

#include "engine_fixture.h"

namespace engine_test {
namespace {

using tarnix::Node;
using tarnix::Rect;
using tarnix::Vec2;

// Rotations go through sines and cosines in floating point, so points are compared with a
// tolerance instead of exactly.
void expect_near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void expect_rect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
  EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

// Lists the tags in the order the parent keeps its children, so a test can compare the whole order
// with one expected list.
std::vector<int> child_tags(const Node& parent) {
  std::vector<int> tags;
  for (const Node* child : parent.children()) tags.push_back(child->tag());
  return tags;
}

using NodeTest = EngineTest;

TEST_F(NodeTest, ChildrenAreOrderedByZThenByOrderAdded) {
  Node* parent = Node::create();
  // The tags number the children in the order they are added, so within one z the expected tags
  // must rise.
  constexpr struct {
    int tag;
    int z;
  } kAdds[] = {{1, 0}, {2, -1}, {3, 0}, {4, 2}, {5, -1}, {6, 0}};
  for (const auto& add : kAdds) parent->add_child(Node::create(), add.z, add.tag);
  EXPECT_EQ(child_tags(*parent), (std::vector<int>{2, 5, 1, 3, 6, 4}));

  // A reordered child goes last among the children of its new z.
  parent->reorder_child(parent->child_by_tag(1), 2);
  // Tag 1 moves to z = 2 and lands behind tag 4, although it was added to the parent first.
  EXPECT_EQ(child_tags(*parent), (std::vector<int>{2, 5, 3, 6, 4, 1}));
  parent->reorder_child(parent->child_by_tag(4), -1);
  EXPECT_EQ(child_tags(*parent), (std::vector<int>{2, 5, 4, 3, 6, 1}));
  EXPECT_EQ(parent->child_by_tag(99), nullptr);
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotationInParentSpace) {
  // The node is 100 x 50. An unrotated box starts at the position minus anchor times scaled size:
  // for the top-right anchor at half size, (100, 100) - (50, 25) = (50, 75). Mirroring still gives
  // a positive width, and the quarter turn swaps the sides to 50 x 100 around the centre.
  const struct Case {
    const char* what;
    Vec2 anchor;
    Vec2 position;
    float sx, sy, rotation;
    Rect expected;
  } kCases[] = {
      {"centred", {0.5f, 0.5f}, {200, 300}, 1, 1, 0, {{150, 275}, {100, 50}}},
      {"bottom-left anchor, scaled per axis", {0, 0}, {10, 20}, 2, 3, 0, {{10, 20}, {200, 150}}},
      {"top-right anchor, half size", {1, 1}, {100, 100}, 0.5f, 0.5f, 0, {{50, 75}, {50, 25}}},
      {"mirrored", {0.5f, 0.5f}, {0, 0}, -1, 1, 0, {{-50, -25}, {100, 50}}},
      {"quarter turn about the centre", {0.5f, 0.5f}, {0, 0}, 1, 1, 90, {{-25, -50}, {50, 100}}},
      {"zero scale", {0.5f, 0.5f}, {40, 40}, 0, 0, 0, {{40, 40}, {0, 0}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Node* node = sized_node(100, 50);
    node->set_anchor_point(c.anchor);
    node->set_position(c.position);
    node->set_scale(c.sx, c.sy);
    node->set_rotation(c.rotation);
    expect_rect(node->bounding_box(), c.expected);
  }
}

TEST_F(NodeTest, ZeroScaleOrZeroSizeIsNeverHit) {
  Node* squashed = sized_node(100, 50);
  squashed->set_position(40, 40);
  squashed->set_scale(0.0f);
  // The squashed box is a single point at exactly (40, 40), so a containment test that accepted
  // its edges would report a hit here.
  EXPECT_FALSE(squashed->bounding_box().contains({40, 40}));
  Node* empty = sized_node(0, 0);
  EXPECT_FALSE(empty->bounding_box().contains({0, 0}));
  // The inverse of a singular transform must still give finite coordinates.
  const Vec2 local = squashed->convert_to_node_space({40, 40});
  EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
}

TEST_F(NodeTest, RotationIsClockwise) {
  Node* node = sized_node(10, 10);
  // With the anchor at the corner and the position at zero, the node turns about the origin and
  // the results show the rotation alone.
  node->set_anchor_point({0, 0});
  node->set_rotation(90);
  // World y points up, so a clockwise quarter turn takes the x axis to straight down and the y
  // axis to the right.
  expect_near(node->convert_to_world_space({1, 0}), {0, -1});
  expect_near(node->convert_to_world_space({0, 1}), {1, 0});
}

TEST_F(NodeTest, ChildTransformIsRelativeToItsParent) {
  Node* parent = sized_node(50, 50);
  parent->set_anchor_point({0, 0});
  parent->set_position(100, 100);
  parent->set_scale(2);
  Node* child = sized_node(10, 10);
  child->set_anchor_point({0, 0});
  child->set_position(10, 0);
  parent->add_child(child);
  // Traced outwards: (1, 1) plus the child's position is (11, 1), doubled by the parent's scale is
  // (22, 2), and moved by (100, 100) is (122, 102).
  expect_near(child->convert_to_world_space({1, 1}), {122, 102});

  parent->set_rotation(30);
  child->set_rotation(-75);
  child->set_scale(0.5f, 3.0f);
  // With both nodes turned and the child scaled unequally, no hand-computed coordinates are
  // needed: going into the child's space and back must return the same point, which fails if the
  // inverse does not undo the full chain.
  for (const Vec2 p : {Vec2{0, 0}, Vec2{300, -20}, Vec2{-7.5f, 640}}) {
    expect_near(child->convert_to_world_space(child->convert_to_node_space(p)), p);
  }
}

// Scenes, layers and menus put their bottom-left corner at the position but scale about their
// anchor: the squeeze of a scene anchored at its top edge keeps that edge in place.
TEST_F(NodeTest, SceneScalesAboutItsAnchorButIsPlacedByItsCorner) {
  tarnix::Scene* scene = tarnix::Scene::create();
  EXPECT_EQ(scene->content_size(), kDesign);
  expect_rect(scene->bounding_box(), {{0, 0}, {768, 1024}});

  scene->set_anchor_point({0.5f, 1.0f});
  scene->set_scale(1.0f, 0.91f);
  expect_near(scene->convert_to_world_space({100, 1024}), {100, 1024});
  // The anchor sits at y = 1024, so a point at y maps to 1024 - 0.91 * (1024 - y). The bottom edge
  // therefore rises to 92.16, which is 0.09 of the height.
  expect_near(scene->convert_to_world_space({100, 0}), {100, 1024 * 0.09f});

  tarnix::Layer* layer = tarnix::Layer::create();
  layer->set_position(10, 20);
  expect_rect(layer->bounding_box(), {{10, 20}, {768, 1024}});
  layer->set_scale(0.5f);
  // Halving 768 x 1024 about the centre leaves 192 free on either side and 256 above and below.
  // The position still adds its plain (10, 20), unscaled.
  expect_rect(layer->bounding_box(), {{10 + 192, 20 + 256}, {384, 512}});
}

TEST_F(NodeTest, ParentOwnsChildrenAndRemovalReleasesThem) {
  int destroyed = 0;
  // The counter is declared before this reference, so it is still alive whenever a probe that the
  // parent holds is destroyed.
  tarnix::RefPtr<Node> parent(Node::create());
  ProbeNode* kept = ProbeNode::create(&destroyed);
  ProbeNode* removed = ProbeNode::create(&destroyed);
  parent->add_child(kept);
  parent->add_child(removed, 3);
  frames(1);  // drains the pool: only the parent holds the children now
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(kept->reference_count(), 1u);

  // The parent held the last reference, so the node dies inside this call and the pointer must not
  // be used afterwards.
  removed->remove_from_parent();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(parent->children().size(), 1u);
  // The pool has already given up its share, so this frees the parent, which in turn releases the
  // remaining child.
  parent.reset();
  EXPECT_EQ(destroyed, 2);
}

TEST_F(NodeTest, FactoryObjectsLiveUntilThePoolIsDrained) {
  int destroyed = 0;
  ProbeNode* loose = ProbeNode::create(&destroyed);
  tarnix::RefPtr<Node> held(ProbeNode::create(&destroyed));
  // This one reference is the pool's. The held probe has a second one in its RefPtr, so after the
  // drain it survives with a count of 1 while the loose one is destroyed.
  EXPECT_EQ(loose->reference_count(), 1u);
  frames(1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(held->reference_count(), 1u);
}

TEST_F(NodeTest, RunningStateFollowsTheRunningScene) {
  tarnix::Scene* scene = tarnix::Scene::create();
  Node* early = Node::create();
  scene->add_child(early);
  EXPECT_FALSE(early->is_running());
  director().run_with_scene(scene);
  EXPECT_TRUE(early->is_running());
  Node* late = Node::create();
  // Adding to a node that is already running starts the new child at once, with no frame in
  // between.
  early->add_child(late);
  EXPECT_TRUE(late->is_running());
  // Removal drops the parent's reference; this one keeps the node valid for the check after it.
  tarnix::RefPtr<Node> keep(late);
  late->remove_from_parent();
  EXPECT_FALSE(late->is_running());
}

TEST_F(NodeTest, SpriteTakesItsSizeFromItsTexture) {
  // The pixel buffer is width x height x 4 bytes, here 24, for one byte per RGBA channel.
  tarnix::Image image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 255)};
  tarnix::Sprite* sprite = tarnix::Sprite::create_with_texture(tarnix::Texture::create(image, ""));
  EXPECT_EQ(sprite->content_size(), (tarnix::Size{3, 2}));
  EXPECT_EQ(sprite->anchor_point(), (Vec2{0.5f, 0.5f}));

  tarnix::Image wide{8, 1, std::vector<std::uint8_t>(8 * 4, 255)};
  sprite->set_texture(tarnix::Texture::create(wide, ""));
  EXPECT_EQ(sprite->content_size(), (tarnix::Size{8, 1}));
  // A null texture is accepted and takes the size back to zero instead of leaving the 8 x 1 of the
  // last one.
  sprite->set_texture(nullptr);
  EXPECT_EQ(sprite->content_size(), (tarnix::Size{0, 0}));
  EXPECT_EQ(sprite->image_name(), "");
}

TEST_F(NodeTest, MissingImageGivesAnEmptySpriteAndOneLogLine) {
  write_image("present.png", 4, 6);
  tarnix::Sprite* present = tarnix::Sprite::create("present.png");
  EXPECT_EQ(present->content_size(), (tarnix::Size{4, 6}));
  EXPECT_EQ(present->image_name(), "present.png");

  // Clearing first makes the count of one below cover the missing image alone.
  engine.log().clear();
  tarnix::Sprite* missing = tarnix::Sprite::create("no such image.png");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->content_size(), (tarnix::Size{0, 0}));
  missing->set_position(10, 10);
  // The point is the sprite's own position, so the check fails if a zero-size box can be hit.
  EXPECT_FALSE(missing->bounding_box().contains({10, 10}));
  ASSERT_EQ(engine.log().entries().size(), 1u);
  EXPECT_NE(engine.log().lines()[0].find("\"no such image.png\""), std::string::npos);
}

}  // namespace
}  // namespace engine_test
