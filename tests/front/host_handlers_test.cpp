// SPDX-License-Identifier: MIT
// A host's handler table: complete, every method of the game reaches its handler; lacking one, the
// host names what it lacks and stops at start-up (a plain exit, asserts on or off).
#include "host/driver/host_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/host_classes.h"

namespace front_test {
namespace {

namespace hc = host_classes;

// Every method of the game but those in `left_out`; each handler counts its calls in `calls`.
std::vector<driver::HostHandler> handlers_without(std::vector<std::string_view> left_out,
                                                  std::map<std::string, int>& calls) {
  std::vector<driver::HostHandler> out;
  for (const hc::HostMethod& m : hc::kHostMethods) {
    if (std::find(left_out.begin(), left_out.end(), m.method) != left_out.end()) continue;
    out.push_back({m.method, [&calls, name = std::string(m.method)](auto) { ++calls[name]; }});
  }
  return out;
}

struct MissingCase {
  const char* name;
  std::vector<std::string_view> left_out;
  std::vector<std::string_view> reported;  // in the game's order
};

const MissingCase kMissingCases[] = {
    {"complete", {}, {}},
    {"one", {hc::kShowMore}, {hc::kShowMore}},
    {"two, named in the game's order",
     {hc::kSendScreen, hc::kGetInstance},
     {hc::kGetInstance, hc::kSendScreen}},
};

TEST(HostHandlers, WhatATableLacksIsNamed) {
  for (const MissingCase& c : kMissingCases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, int> calls;
    EXPECT_EQ(driver::methods_without_handler(handlers_without(c.left_out, calls)), c.reported);
  }
  EXPECT_EQ(driver::methods_without_handler({}).size(), hc::kHostMethods.size());
}

TEST(HostHandlers, ACompleteTableAnswersEveryMethodWithItsOwnHandler) {
  std::map<std::string, int> calls;
  const std::vector<driver::HostHandler> handlers = handlers_without({}, calls);
  tarnix::HostRegistry registry;
  driver::install_host_handlers(registry, handlers);
  for (const hc::HostMethod& m : hc::kHostMethods) {
    SCOPED_TRACE(m.method);
    EXPECT_TRUE(registry.call_static(m.class_path, m.method, m.signature, {}));
    EXPECT_EQ(calls[std::string(m.method)], 1);
  }
}

TEST(HostHandlersDeathTest, AHostLackingAHandlerStopsAtStartNamingIt) {
  std::map<std::string, int> calls;
  const std::vector<driver::HostHandler> handlers = handlers_without({hc::kSaveImage}, calls);
  tarnix::HostRegistry registry;
  EXPECT_EXIT(driver::install_host_handlers(registry, handlers),
              ::testing::ExitedWithCode(driver::kExitMissingHostHandler),
              "no handler for the game's host method \"SaveImageAndroidJNI\"");
}

}  // namespace
}  // namespace front_test
