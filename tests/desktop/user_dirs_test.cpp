// SPDX-License-Identifier: MIT
// The data and pictures folders from the XDG variables, user-dirs.dirs and $HOME.
#include "user_dirs.h"

#include <gtest/gtest.h>

#include "desktop_test_support.h"

namespace wardrova::desktop {
namespace {

using test::env_of;

// A relative or empty XDG_DATA_HOME is passed over for $HOME/.local/share, and one slash joins the
// parts whether or not the folder ended in one. Without HOME the path starts at the current
// folder.
TEST(UserDirsTest, DataDirFollowsXdgDataHomeWhenAbsolute) {
  const struct {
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

// The last matching line wins: A then B gives /home/kid/B. $HOME is expanded, a trailing slash
// goes, and a value that is neither absolute nor under $HOME gives nullopt.
TEST(UserDirsTest, ReadsThePicturesEntryOfUserDirs) {
  const struct {
    std::string_view text;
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

// The same folder serves as HOME throughout, so the user-dirs.dirs written after the first check
// is in force for the later ones.
TEST(UserDirsTest, PicturesDirPrefersEnvironmentThenUserDirsThenHome) {
  test::TempDir home;
  const std::string config = home.file(".config");
  EXPECT_EQ(pictures_dir(env_of({{"HOME", home.path()}})), home.file("Pictures"));
  test::write_file(config + "/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
  EXPECT_EQ(pictures_dir(env_of({{"HOME", home.path()}})), home.file("Fotos"));
  // XDG_CONFIG_HOME moves the lookup to a folder without the file, so Fotos is not found and the
  // default under HOME returns.
  EXPECT_EQ(pictures_dir(env_of({{"HOME", home.path()}, {"XDG_CONFIG_HOME", home.file("none")}})),
            home.file("Pictures"));
  // The variable outranks the file, which still names Fotos.
  EXPECT_EQ(pictures_dir(env_of({{"HOME", home.path()}, {"XDG_PICTURES_DIR", "/p/"}})), "/p");
}

}  // namespace
}  // namespace wardrova::desktop
