// SPDX-License-Identifier: MIT
// The dump writer. Nodes are listed depth-first in draw order (a node, then its children sorted by
// z and order added); ids are their index in that list, so a parent always comes first.
#include "host/driver/dump.h"

#include <string>

#include "host/driver/game_runner.h"
#include "tarnix/menu.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"
#include "tarnix/transitions.h"

namespace driver {
namespace {

using json = nlohmann::ordered_json;

// Gathers the state of a runner's engine into one ordered JSON object, using null for a value that
// does not apply or is not known. dump_state() reads the top-level values and leaves nodes,
// transition, host calls, audio and settings to a helper each. The node tree is flattened:
// add_nodes() calls itself for the children and appends to one shared array, whose growing size
// supplies the ids. Lists and objects start out as explicit empty JSON values, so that having no
// entries shows as [] or {} and not as null.
json image_of(const tarnix::Node& node) {
  if (const auto* sprite = dynamic_cast<const tarnix::Sprite*>(&node)) {
    return sprite->image_name().empty() ? json(nullptr) : json(sprite->image_name());
  }
  if (const auto* item = dynamic_cast<const tarnix::MenuItemImage*>(&node)) {
    return item->normal_image_name().empty() ? json(nullptr) : json(item->normal_image_name());
  }
  return nullptr;
}

// Null means that the node is neither a menu nor a menu item, which readers can tell apart from
// false, a disabled one.
json enabled_of(const tarnix::Node& node) {
  if (const auto* menu = dynamic_cast<const tarnix::Menu*>(&node)) return menu->enabled();
  if (const auto* item = dynamic_cast<const tarnix::MenuItem*>(&node)) return item->enabled();
  return nullptr;
}

// `parent` is JSON and not an int so that the root can pass null while deeper calls pass their own
// id.
void add_nodes(const tarnix::Node& node, json parent, json& out) {
  // Taken before the push, so it equals the index this node is about to get. For a root with
  // children A and B, where A has a child C, the ids are root 0, A 1, C 2 and B 3, and B's parent
  // is 0.
  const int id = static_cast<int>(out.size());
  // The box is in world coordinates, while x and y below are the node's own position() as it
  // stands.
  const tarnix::Rect box = GameRunner::world_box(node);
  const auto* layer = dynamic_cast<const tarnix::Layer*>(&node);
  out.push_back({
      {"id", id},
      {"parent", parent},
      {"kind", node.kind()},
      {"name", node.name()},
      {"image", image_of(node)},
      {"x", node.position().x},
      {"y", node.position().y},
      {"z", node.z_order()},
      {"sx", node.scale_x()},
      {"sy", node.scale_y()},
      {"rotation", node.rotation()},
      {"visible", node.visible()},
      {"opacity", node.opacity()},
      {"tag", node.tag()},
      {"enabled", enabled_of(node)},
      {"touch", layer != nullptr ? json(layer->touch_enabled()) : json(nullptr)},
      {"keypad", layer != nullptr ? json(layer->keypad_enabled()) : json(nullptr)},
      {"box", {box.min_x(), box.min_y(), box.max_x(), box.max_y()}},
  });
  // An image item's two pictures are how it draws itself, not nodes of the screen: the item stands
  // for them (its "image" is the normal picture), so sprite counts see only the screen's own
  // sprites.
  if (dynamic_cast<const tarnix::MenuItemImage*>(&node) != nullptr) return;
  // The list is in draw order only as far as children() returns the nodes that way; nothing is
  // sorted here.
  for (const tarnix::Node* child : node.children()) add_nodes(*child, id, out);
}

json transition_of(const tarnix::Director& director) {
  const tarnix::TransitionScene* t = director.transition();
  if (t == nullptr) return nullptr;
  return {{"kind", t->transition_kind()}, {"progress", t->progress()}};
}

json host_calls_of(tarnix::HostCalls& calls) {
  // A default-made json is null, so the array is asked for by name.
  json out = json::array();
  for (const tarnix::HostCallRecord& c : calls.calls()) {
    out.push_back({{"class", std::string(c.class_path)},
                   {"method", std::string(c.method)},
                   {"signature", std::string(c.signature)},
                   {"args", c.args},
                   {"found", c.found}});
  }
  return out;
}

// The file names, not the paths the backend was handed.
std::string file_name(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

json audio_of(GameRunner& runner) {
  tarnix::AudioEngine& audio = runner.engine().audio();
  // Every key is put in at once, with null or an empty list where only the null backend knows the
  // answer. The set of keys and their order are then the same whichever backend is in use.
  json out = {{"music", audio.background_music()},
              {"playing", audio.is_background_music_playing()},
              {"loop", nullptr},
              {"position", nullptr},
              {"music_volume", audio.background_music_volume()},
              {"effects_volume", audio.effects_volume()},
              {"effects", json::array()}};
  // null_audio() gives null once the engine has a different backend; loop and position then stay
  // null and effects stays empty.
  if (const tarnix::NullAudioBackend* backend = runner.null_audio()) {
    out["loop"] = backend->looping();
    out["position"] = backend->position();
    for (const tarnix::NullAudioBackend::Effect& effect : backend->effects()) {
      out["effects"].push_back(
          {{"id", effect.id}, {"file", file_name(effect.file)}, {"playing", effect.playing}});
    }
  }
  return out;
}

// The store's keys are unique and sorted already, so they are appended as they come: the ordered
// object's own insertion searches its members for the key each time, quadratic in their number.
json settings_of(const tarnix::Settings& settings) {
  json out = json::object();
  auto& members = static_cast<json::object_t::Container&>(out.get_ref<json::object_t&>());
  members.reserve(settings.values().size());
  for (const auto& [key, value] : settings.values()) {
    if (const bool* b = std::get_if<bool>(&value)) {
      members.emplace_back(key, *b);
    } else {
      members.emplace_back(key, std::get<float>(value));
    }
  }
  return out;
}

}  // namespace

nlohmann::ordered_json dump_state(GameRunner& runner) {
  tarnix::Engine& e = runner.engine();
  const tarnix::Director& director = e.director();
  const tarnix::Size frame = director.frame_size();
  const tarnix::Size window = director.window_size();
  // Empty while a transition runs, because the runner names no screen then; "screen" becomes null
  // although "nodes" still lists the running scene.
  const std::string screen = runner.screen_name();

  json nodes = json::array();
  // Without a running scene the list stays an empty array.
  if (const tarnix::Scene* scene = director.running_scene()) add_nodes(*scene, nullptr, nodes);
  return {
      {"time", director.time()},
      {"frame", {frame.width, frame.height}},
      {"window", {window.width, window.height}},
      {"screen", screen.empty() ? json(nullptr) : json(screen)},
      {"transition", transition_of(director)},
      {"nodes", std::move(nodes)},
      {"log", e.log().lines()},
      {"log_dropped", e.log().dropped()},
      {"host_calls", host_calls_of(e.host_calls())},
      {"host_calls_dropped", e.host_calls().dropped()},
      {"audio", audio_of(runner)},
      {"settings", settings_of(e.settings())},
      {"textures", e.texture_cache().names()},
  };
}

}  // namespace driver
