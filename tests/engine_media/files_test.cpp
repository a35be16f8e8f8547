// SPDX-License-Identifier: MIT
// Resource names are plain file names looked up letter for letter; anything path-like is refused
// before the disk is touched. Atomic replacement keeps the old file when a write fails part-way.
#include "tarnix/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "media_test_support.h"

namespace media_test {
namespace {

using FilesTest = EngineTest;

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::uint8_t> bytes_of(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST_F(FilesTest, NamesWithSpacesAreReadLetterForLetter) {
  for (const char* name :
       {"no images.png", "colorful_couture_fullearing2 .png", "other button.mp3"}) {
    write_resource(name, bytes_of(name));
    const auto bytes = eng().files().read_resource(name);
    ASSERT_TRUE(bytes) << name;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), name);
  }
  // The trailing space is part of the name.
  EXPECT_FALSE(eng().files().read_resource("colorful_couture_fullearing2.png"));
}

// A file waits outside the resource directory, so a lookup that followed the path would find it.
TEST_F(FilesTest, PathLikeNamesAreRefused) {
  { std::ofstream(temp() / "secret.png") << "outside"; }
  std::filesystem::create_directories(resource_dir() / "sub");
  { std::ofstream(resource_dir() / "sub" / "inner.png") << "inner"; }
  const std::string with_nul("secret.png\0x", 12);
  for (const std::string& name :
       {std::string("../secret.png"), std::string(".."), std::string("."), std::string(""),
        std::string("sub/inner.png"), (temp() / "secret.png").string(),
        std::string("sub/../../secret.png"), with_nul}) {
    EXPECT_FALSE(tarnix::FileSystem::is_valid_name(name)) << name;
    take_log();
    EXPECT_FALSE(eng().files().read_resource(name)) << name;
    EXPECT_EQ(take_log().size(), 1u) << name;
  }
}

TEST_F(FilesTest, MissingResourceAndDirectoryAreLoggedFailures) {
  std::filesystem::create_directories(resource_dir() / "folder.png");
  for (const char* name : {"missing.png", "folder.png"}) {
    take_log();
    EXPECT_FALSE(eng().files().read_resource(name)) << name;
    const std::vector<std::string> lines = take_log();
    ASSERT_EQ(lines.size(), 1u) << name;
    EXPECT_NE(lines[0].find(std::string("\"") + name + "\""), std::string::npos) << lines[0];
  }
}

// Outside the resources (settings, the desktop's user-dirs.dirs): what a caller needs to tell a
// missing file from a refused one, and a FIFO refused without waiting for a writer.
TEST_F(FilesTest, ReadRegularFileReadsOnlyASmallEnoughRegularFile) {
  { std::ofstream(temp() / "five") << "12345"; }
  std::filesystem::create_directory(temp() / "folder");
  ASSERT_EQ(::mkfifo((temp() / "fifo").c_str(), 0644), 0);
  const struct {
    const char* name;
    std::optional<std::size_t> max_bytes;
    bool read;
    std::string error;
    int error_code;
    bool too_large;
  } kCases[] = {
      {"five", std::nullopt, true, "", 0, false},
      {"five", 5, true, "", 0, false},
      {"five", 4, false, "larger than 4 bytes", 0, true},
      {"missing", std::nullopt, false, std::strerror(ENOENT), ENOENT, false},
      {"folder", std::nullopt, false, "not a regular file", 0, false},
      {"fifo", std::nullopt, false, "not a regular file", 0, false},
  };
  for (const auto& c : kCases) {
    const tarnix::ReadResult got =
        tarnix::read_regular_file((temp() / c.name).string(), c.max_bytes);
    EXPECT_EQ(got.bytes.has_value(), c.read) << c.name;
    if (got.bytes) {
      EXPECT_EQ(std::string(got.bytes->begin(), got.bytes->end()), "12345");
    }
    EXPECT_EQ(got.error, c.error) << c.name;
    EXPECT_EQ(got.error_code, c.error_code) << c.name;
    EXPECT_EQ(got.too_large, c.too_large) << c.name;
  }
  EXPECT_TRUE(take_log().empty()) << "the caller says what went wrong";
}

TEST_F(FilesTest, WritableDirectoryIsCreatedAndEndsWithSlash) {
  eng().files().set_writable_dir((temp() / "a" / "b").string());
  const std::string path = eng().files().writable_path();
  EXPECT_EQ(path, (temp() / "a" / "b").string() + "/");
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

// Whatever the point of failure, the old content stays and no temporary file is left over.
TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFile) {
  const std::filesystem::path dir = temp() / "atomic";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "data.json").string();
  const std::string old_text = "old content that must survive";
  ASSERT_TRUE(tarnix::write_file_atomically(path, bytes_of(old_text)));
  const std::string new_text(4096, 'n');
  for (std::size_t limit :
       {std::size_t{0}, std::size_t{1}, new_text.size() / 2, new_text.size() - 1}) {
    take_log();
    EXPECT_FALSE(tarnix::write_file_atomically(path, bytes_of(new_text), limit)) << limit;
    EXPECT_EQ(take_log().size(), 1u);
    EXPECT_EQ(read_text(path), old_text) << limit;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << limit;
  }
  EXPECT_TRUE(tarnix::write_file_atomically(path, bytes_of(new_text), new_text.size()));
  EXPECT_EQ(read_text(path), new_text);
  // A missing directory fails the write unless the caller asks for it to be made.
  EXPECT_FALSE(tarnix::write_file_atomically((dir / "none" / "x").string(), bytes_of("x")));
  EXPECT_TRUE(tarnix::write_file_atomically((dir / "none" / "x").string(), bytes_of("x"),
                                            std::nullopt, tarnix::MissingDirectory::Make));
  EXPECT_EQ(read_text((dir / "none" / "x").string()), "x");
}

}  // namespace
}  // namespace media_test
