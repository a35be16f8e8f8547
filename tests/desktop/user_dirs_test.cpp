// SPDX-License-Identifier: MIT
// The data and pictures folders from the XDG variables, user-dirs.dirs and $HOME.
#include "user_dirs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "desktop_test_support.h"
#include "tarnix/engine.h"

namespace wardrova::desktop {
namespace {

using test::env_of;

// Checks how the data and pictures folders are worked out from an environment passed in as a map,
// so the results don't hang on the machine's own variables. The first two tests compare plain
// strings; the later ones call pictures_dir against a temporary home with a real user-dirs.dirs in
// it. A data folder comes back with a closing slash, a pictures folder without one.
TEST(UserDirsTest, DataDirFollowsXdgDataHomeWhenAbsolute) {
  const struct {
    // A relative or empty XDG_DATA_HOME counts as unset and $HOME/.local/share is used; without
    // HOME the path starts at ".". A trailing slash on either variable must not end up doubled.
    std::map<std::string, std::string, std::less<>> env;
    std::string expected;
  } kCases[] = {
      {{{"HOME", "/home/kid"}, {"XDG_DATA_HOME", "/data/"}}, "/data/wardrova/"},
      {{{"HOME", "/home/kid"}, {"XDG_DATA_HOME", "relative"}}, "/home/kid/.local/share/wardrova/"},
      {{{"HOME", "/home/kid/"}, {"XDG_DATA_HOME", ""}}, "/home/kid/.local/share/wardrova/"},
      {{{"HOME", "/home/kid"}}, "/home/kid/.local/share/wardrova/"},
      {{}, "./.local/share/wardrova/"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(default_data_dir(env_of(c.env)), c.expected);
  }
}

TEST(UserDirsTest, ReadsThePicturesEntryOfUserDirs) {
  const struct {
    std::string_view text;
    // nullopt means the text holds no usable entry. When the key appears twice the last one wins,
    // so A then B gives /home/kid/B.
    std::optional<std::string> expected;
  } kCases[] = {
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "/home/kid/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/photos/\"", "/srv/photos"},
      {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/kid/B"},
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},  // pointing at $HOME disables it
      {"XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\n", std::nullopt},  // unterminated
      {"", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(pictures_dir_from_user_dirs(c.text, "/home/kid"), c.expected);
  }
}

TEST(UserDirsTest, PicturesDirPrefersEnvironmentThenUserDirsThenHome) {
  test::TempDir home;
  const std::string config = home.file(".config");
  EXPECT_EQ(pictures_dir(env_of({{"HOME", home.path()}})), home.file("Pictures"));
  test::write_file(config + "/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
  EXPECT_EQ(pictures_dir(env_of({{"HOME", home.path()}})), home.file("Fotos"));
  // XDG_CONFIG_HOME replaces $HOME/.config instead of adding to it: the entry for Fotos is still
  // on disk but is not consulted.
  EXPECT_EQ(pictures_dir(env_of({{"HOME", home.path()}, {"XDG_CONFIG_HOME", home.file("none")}})),
            home.file("Pictures"));
  EXPECT_EQ(pictures_dir(env_of({{"HOME", home.path()}, {"XDG_PICTURES_DIR", "/p/"}})), "/p");
}

// Something other than a small regular file in place of user-dirs.dirs: the start goes on with
// $HOME/Pictures and says once why. A FIFO would hang this test if it were opened blocking.
TEST(UserDirsTest, OnlyASmallRegularUserDirsIsRead) {
  enum class Put { Fifo, Directory, Huge };
  const struct {
    const char* fault;
    Put put;
    const char* reason;
  } kCases[] = {
      {"a FIFO", Put::Fifo, "not a regular file"},
      {"a directory", Put::Directory, "not a regular file"},
      {"a 1 MB file", Put::Huge, "larger than 65536 bytes"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fault);
    // A new engine for each case keeps earlier log lines out of the count below.
    tarnix::Engine engine;
    test::TempDir home;
    const std::string path = home.file(".config/user-dirs.dirs");
    // mkfifo and create_directory don't create missing parents, so .config has to exist first.
    std::filesystem::create_directories(home.file(".config"));
    switch (c.put) {
      case Put::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        break;
      case Put::Directory:
        std::filesystem::create_directory(path);
        break;
      case Put::Huge:
        // The valid entry comes first on purpose: a reader that merely stopped at 65536 bytes
        // would return Fotos and fail the test.
        test::write_file(path, "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n" + std::string(1 << 20, '#'));
        break;
    }
    EXPECT_EQ(pictures_dir(env_of({{"HOME", home.path()}})), home.file("Pictures"));
    const auto lines = engine.log().lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "pictures: cannot read \"" + path + "\": " + c.reason + "; using the default");
  }
}

}  // namespace
}  // namespace wardrova::desktop
