// SPDX-License-Identifier: MIT
// The headless driver's own parts: the script check, where resources are looked up, and the dump.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <variant>

#include "front_fixture.h"
#include "host/driver/dump.h"
#include "host/driver/script.h"

namespace front_test {
namespace {

// One script the parser must refuse. The reason is only the start of the expected message, so a
// case can stop before wording it does not pin, as "wait: seconds must be" does.
struct BadScript {
  const char* text;
  // Counted from 1.
  int line;
  const char* reason;
};

// The first bad line is reported with its number; comments and blank lines count as lines.
TEST(ScriptTest, RefusesTheFirstBadLine) {
  // Each case breaks one rule. The long names show how the 40-byte cut lands: nineteen two-byte
  // characters and the Z make 39 bytes, so the next character would straddle byte 40 and is left
  // out whole, giving 39 bytes and "...". For a host command the cut counts the word "host " too:
  // 5 bytes plus the first 35 of the name.
  const BadScript cases[] = {
      {"jump 1 2\n", 1, "unknown command \"jump\""},
      {"tap 1\n", 1, "tap: expected 2 arguments, got 1"},
      {"# start\n\ntap 1 two\n", 3, "tap: coordinates must be numbers"},
      {"tap 1 2\nwait -1\n", 2, "wait: seconds must be"},
      {"wait 1e9\n", 1, "wait: seconds must be"},
      {"frames 2.5\n", 1, "frames: frame count must be an integer"},
      {"surface-init 0 10\n", 1, "surface-init: width and height must be"},
      {"back now\n", 1, "back: expected 0 arguments, got 1"},
      {"host Teleport\n", 1, "unknown command \"host Teleport\""},
      {"host nshot x.png\n", 1, "unknown command \"host nshot\""},
      {"screenshot\n", 1, "screenshot: expected a file name"},
      {"tap nan 3\n", 1, "tap: coordinates must be numbers"},
      {"move 1 1e300\n", 1, "move: coordinates out of range"},
      // Numbers are plain decimals on every platform: no sign '+', no hexadecimal, no infinity,
      // no dangling exponent.
      {"tap +1 2\n", 1, "tap: coordinates must be numbers"},
      {"tap 0x10 2\n", 1, "tap: coordinates must be numbers"},
      {"tap inf 2\n", 1, "tap: coordinates must be numbers"},
      {"tap 1e 2\n", 1, "tap: coordinates must be numbers"},
      {"tap 1.2.3 2\n", 1, "tap: coordinates must be numbers"},
      {"tap - 2\n", 1, "tap: coordinates must be numbers"},
      // An unknown name is echoed readable: cut at 40 bytes between characters, controls as '?'.
      {"0123456789012345678901234567890123456789X 1\n", 1,
       "unknown command \"0123456789012345678901234567890123456789...\""},
      {"\x1b[31mred\n", 1, "unknown command \"?[31mred\""},
      {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
       "\xc3\xa9"
       "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9Z\xc3\xa9\n",
       1,
       "unknown command "
       "\"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
       "\xc3\xa9"
       "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9Z...\""},
      {"host TeleportTeleportTeleportTeleportTeleportTeleport\n", 1,
       "unknown command \"host TeleportTeleportTeleportTeleportTel...\""},
  };
  for (const BadScript& c : cases) {
    SCOPED_TRACE(c.text);
    const driver::ParsedScript parsed = driver::parse_script(c.text);
    // The checks below dereference the optional error, so a script that is wrongly accepted has to
    // end the test here.
    ASSERT_TRUE(parsed.error.has_value());
    EXPECT_EQ(parsed.error->line, c.line);
    EXPECT_TRUE(parsed.error->reason.starts_with(c.reason)) << parsed.error->reason;
  }
}

TEST(ScriptTest, ReadsDecimalNumbersInEveryForm) {
  const driver::ParsedScript parsed = driver::parse_script("tap .5 5.\ntap -2.5e1 1E2\n");
  // The streamed reason is evaluated only when the assertion fails, which is exactly when an error
  // exists to be dereferenced.
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->reason;
  ASSERT_EQ(parsed.commands.size(), 2u);
  EXPECT_EQ(parsed.commands[0].point, (tarnix::Vec2{0.5f, 5.0f}));
  EXPECT_EQ(parsed.commands[1].point, (tarnix::Vec2{-25.0f, 100.0f}));
}

TEST(ScriptTest, ReadsEveryCommand) {
  // Seventeen lines with one command each, so the command at index i comes from line i + 1. The
  // first line also carries a trailing comment and a carriage return, neither of which may count
  // as an argument.
  const driver::ParsedScript parsed = driver::parse_script(
      "tap 398 236   # play\r\n"
      "down 1.5 2\nmove 3 4\nup 5 6\nback\nwait 0.5\nframes 3\nbackground\nforeground\n"
      "surface-init 1080 1920\nhost ScaleMyView   90px\nhost ScaleMyView\n"
      "host isAdColonyAdAvailable\nhost AdColonyVideoShown\nhost saveShareCallback\n"
      "screenshot out dir/menu.png\ndump -\n");
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->reason;
  using K = driver::CommandKind;
  const K kinds[] = {K::Tap,
                     K::Down,
                     K::Move,
                     K::Up,
                     K::Back,
                     K::Wait,
                     K::Frames,
                     K::Background,
                     K::Foreground,
                     K::SurfaceInit,
                     K::HostScaleMyView,
                     K::HostScaleMyView,
                     K::HostAdAvailable,
                     K::HostVideoShown,
                     K::HostShareCallback,
                     K::Screenshot,
                     K::Dump};
  // Must hold before the loop and the indexed checks below, which would otherwise read past the
  // end of the commands.
  ASSERT_EQ(parsed.commands.size(), std::size(kinds));
  for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(parsed.commands[i].kind, kinds[i]);
  const std::vector<driver::Command>& c = parsed.commands;
  EXPECT_EQ(c[0].point, (tarnix::Vec2{398.0f, 236.0f}));
  EXPECT_EQ(c[1].point, (tarnix::Vec2{1.5f, 2.0f}));
  EXPECT_EQ(c[5].seconds, 0.5);
  EXPECT_EQ(c[6].count, 3);
  EXPECT_EQ(c[9].width, 1080);
  EXPECT_EQ(c[9].height, 1920);
  // Three blanks follow the command name: one separates it from the text and the other two belong
  // to the text.
  EXPECT_EQ(c[10].text, "  90px");  // the host's text as sent, leading blanks included
  // The text is optional for this command; without it the parse still succeeds and the text is
  // empty.
  EXPECT_EQ(c[11].text, "");
  // A file name runs to the end of the line, so a blank inside it does not split it into two
  // arguments.
  EXPECT_EQ(c[15].text, "out dir/menu.png");
  EXPECT_EQ(c[16].text, "-");
  EXPECT_EQ(c[16].line, 17);
}

// --help lists every command the parser reads, each with its arguments.
TEST(ScriptTest, UsageNamesEveryCommand) {
  const std::string usage = driver::script_usage();
  // The two leading blanks and the newline are part of each search, so an entry matches only with
  // its complete argument list and nothing after it.
  for (const char* line : {"  tap X Y\n",
                           "  down X Y\n",
                           "  move X Y\n",
                           "  up X Y\n",
                           "  back\n",
                           "  wait SECONDS\n",
                           "  frames FRAMES\n",
                           "  background\n",
                           "  foreground\n",
                           "  surface-init WIDTH HEIGHT\n",
                           "  host ScaleMyView [TEXT]\n",
                           "  host isAdColonyAdAvailable\n",
                           "  host AdColonyVideoShown\n",
                           "  host saveShareCallback\n",
                           "  screenshot FILE\n",
                           "  dump FILE|-\n",
                           "  extra undo\n",
                           "  extra start-over\n",
                           "  extra surprise SEED\n",
                           "  extra save-look\n",
                           "  extra replace-look N\n",
                           "  extra open-look N\n",
                           "  extra delete-look N\n"}) {
    EXPECT_NE(usage.find(line), std::string::npos) << line;
  }
  // One newline for each of the 23 entries above. A command added to the usage text without an
  // entry here fails on this count, so the list and the number change together.
  EXPECT_EQ(std::count(usage.begin(), usage.end(), '\n'), 23);
}

// --resources wins over $WARDROVA_RESOURCES, which wins over the build's pack.
TEST(RunnerTest, ResourceDirectoryPrecedence) {
  const char* saved = std::getenv("WARDROVA_RESOURCES");
  // Copied before the first setenv, because changing the environment may invalidate the pointer
  // getenv returned. After this, saved is only compared with null.
  const std::string restore = saved != nullptr ? saved : "";
  ::setenv("WARDROVA_RESOURCES", "/from/env", 1);
  EXPECT_EQ(driver::resolve_resource_dir("/from/option"), "/from/option");
  // An empty option counts as not given, so the lookup moves on to the environment.
  EXPECT_EQ(driver::resolve_resource_dir(""), "/from/env");
  ::unsetenv("WARDROVA_RESOURCES");
  EXPECT_EQ(driver::resolve_resource_dir(""), WARDROVA_DEFAULT_RESOURCE_DIR);
  // Restores the caller's value for later tests in the same process; if the variable was not set
  // at the start, it simply stays unset.
  if (saved != nullptr) ::setenv("WARDROVA_RESOURCES", restore.c_str(), 1);
}

// Adds nothing to the fixture; it gives these tests their own suite name.
class DumpTest : public FrontTest {};

// Parents come before their children; screen is null and transition set while a fade runs.
TEST_F(DumpTest, NodesAndTransitionAsTheDriverReportsThem) {
  driver::GameRunner& r = to_menu();
  nlohmann::ordered_json dump = driver::dump_state(r);
  EXPECT_EQ(dump["screen"], "HelloWorld");
  EXPECT_TRUE(dump["transition"].is_null());
  EXPECT_EQ(dump["window"], nlohmann::ordered_json({768.0, 1024.0}));
  const auto& nodes = dump["nodes"];
  ASSERT_FALSE(nodes.empty());
  EXPECT_EQ(nodes[0]["kind"], "scene");
  // Starts at 1 because node 0 is the root scene. A node's id is its index in the array, and a
  // smaller parent id means the parent was already listed.
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i]["id"], i);
    EXPECT_LT(nodes[i]["parent"].get<int>(), static_cast<int>(i));
  }
  const auto start = std::find_if(nodes.begin(), nodes.end(), [](const auto& n) {
    return n["kind"] == "item" && n["image"] == "start.png";
  });
  ASSERT_NE(start, nodes.end());
  EXPECT_EQ((*start)["enabled"], true);
  // The parent id can index the array directly because ids equal positions, as the loop above has
  // checked.
  EXPECT_EQ(nodes[static_cast<std::size_t>((*start)["parent"].get<int>())]["kind"], "menu");

  r.tap({110.0f, 195.0f});
  r.frames(14);  // half way through the fade
  // Assigning a new dump replaces the tree that nodes and start refer to, so neither may be used
  // from here on.
  dump = driver::dump_state(r);
  EXPECT_TRUE(dump["screen"].is_null());
  EXPECT_EQ(dump["transition"]["kind"], "fade");
  EXPECT_NEAR(dump["transition"]["progress"].get<double>(), 0.5, 0.05);
  EXPECT_EQ(dump["audio"]["music"], "MAIN1.mp3");
  EXPECT_EQ(dump["settings"]["Scale_Ratio"], 1.0);
  // Nothing may have been dropped yet: the exact counts at the end hold only if both records start
  // below capacity.
  EXPECT_EQ(dump["log_dropped"], 0);
  EXPECT_EQ(dump["host_calls_dropped"], 0);

  // The log and the host-call record keep the most recent entries and say how many went.
  const std::size_t lines = dump["log"].size(), calls = dump["host_calls"].size();
  // With no earlier calls the final dropped count would be 0 and would prove nothing.
  ASSERT_GT(calls, 0u);
  // Adding exactly kCapacity entries pushes out precisely those that were there before. With 5
  // earlier lines, for instance, 5 + kCapacity are written, kCapacity remain and 5 are reported as
  // dropped.
  for (std::size_t i = 0; i < tarnix::Log::kCapacity; ++i) tarnix::log("filler");
  for (std::size_t i = 0; i < tarnix::HostCalls::kCapacity; ++i) {
    r.engine().host_calls().call_static("a/B", "filler", "()V");
  }
  dump = driver::dump_state(r);
  EXPECT_EQ(dump["log"].size(), tarnix::Log::kCapacity);
  EXPECT_EQ(dump["log_dropped"], lines);
  EXPECT_EQ(dump["host_calls"].size(), tarnix::HostCalls::kCapacity);
  EXPECT_EQ(dump["host_calls_dropped"], calls);
}

// 300,000 keys (a quadratic dump took 70 s): every one is there, in the store's order, once.
TEST_F(DumpTest, SettingsOfManyKeysAreDumpedInOrder) {
  driver::GameRunner& r = to_menu();
  tarnix::Settings& settings = r.engine().settings();
  constexpr int kKeys = 300000;
  // Even numbers store true and odd ones false, so neighbouring keys differ in value. These keys
  // join the settings the game already holds.
  for (int i = 0; i < kKeys; ++i) settings.set_bool("k" + std::to_string(i), i % 2 == 0);
  const nlohmann::ordered_json dumped = driver::dump_state(r)["settings"];
  // Equal sizes keep the iterator below from running past the end of the store, and show that no
  // key is missing or extra.
  ASSERT_EQ(dumped.size(), settings.values().size());
  auto expected = settings.values().begin();
  // ordered_json keeps insertion order, so this walk sees the keys as the dump wrote them and can
  // advance through the store in step.
  for (const auto& [key, value] : dumped.items()) {
    // Stops at the first key out of place; one shift would otherwise report a failure for nearly
    // every later key.
    ASSERT_EQ(key, expected->first);
    if (const bool* b = std::get_if<bool>(&expected->second)) {
      EXPECT_EQ(value, *b) << key;
    } else {
      // A value that is not a bool must be a float here; std::get throws for any other
      // alternative, which fails the test.
      EXPECT_EQ(value, std::get<float>(expected->second)) << key;
    }
    ++expected;
  }
  // 299999 is odd, hence false; this is the last key added.
  EXPECT_EQ(dumped["k299999"], false);
  EXPECT_EQ(dumped["Scale_Ratio"], 1.0);
}

}  // namespace
}  // namespace front_test
