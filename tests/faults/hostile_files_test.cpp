// SPDX-License-Identifier: MIT
// Hostile files under the real headless driver, one row per fault: pictures whose header claims a
// huge size (decompression bombs), pictures at the decoders' bound, a FIFO, a device or a socket in
// place of a picture, a sound or the settings, and a settings file of 200 MB. Each row plays into
// princess 1's room in a child process and must finish, log what it refused once, and keep its
// peak resident memory (from wait4) under the row's bound; nothing here is timed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/driver/game_runner.h"
#include "host/driver/temp_dir.h"
#include "tarnix/image.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

// The splash, the main menu, the carousel, princess 1's room in both views.
constexpr const char* kRoomScript =
    "tap 398 236\nwait 1.2\ntap 110 195\nwait 1.2\ntap 384 512\nwait 1.5\n"
    "tap 430 980\nwait 1\ntap 430 980\nwait 1\n";
constexpr std::size_t kMegabyte = 1024 * 1024;
// Under AddressSanitizer the shadow memory and the quarantine dwarf the game's own: the figures
// are printed, the bounds are checked in the plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif
// A child that has not finished by then is stuck (a blocking open); it is killed and the row fails.
constexpr auto kChildTimeout = std::chrono::seconds(120);

// [files] ---------------------------------------------------------------------------------------

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void put_chunk(std::vector<std::uint8_t>& out, const char* type,
               const std::vector<std::uint8_t>& data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put_u32(out, static_cast<std::uint32_t>(
                   crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// A PNG whose header says `side` x `side` RGBA but whose data is one row: a few hundred bytes that
// a decoder without a bound would turn into side * side * 4.
std::vector<std::uint8_t> bomb_png(std::uint32_t side) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  put_u32(header, side);
  put_u32(header, side);
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  put_chunk(out, "IHDR", header);
  const std::vector<std::uint8_t> row(1 + std::size_t{side} * 4, 0);
  uLongf size = compressBound(static_cast<uLong>(row.size()));
  std::vector<std::uint8_t> data(size);
  compress(data.data(), &size, row.data(), static_cast<uLong>(row.size()));
  data.resize(size);
  put_chunk(out, "IDAT", data);
  put_chunk(out, "IEND", {});
  return out;
}

// A real picture as large as the decoders accept: it decodes whole.
std::vector<std::uint8_t> largest_png() {
  tarnix::Image image{2048, 2048, {}};
  image.rgba.resize(std::size_t{2048} * 2048 * 4);
  for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>(i);
  return *tarnix::encode_png(image);
}

void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  fs::remove(path);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void make_fifo(const std::string& path) {
  fs::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
}

void make_device(const std::string& path) {
  fs::remove(path);
  fs::create_symlink("/dev/zero", path);
}

// A bound socket, left in place when this process closes it (as a crashed server leaves one).
void make_socket(const std::string& path) {
  fs::remove(path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof(address.sun_path));
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << path;
  ::close(fd);
}

// A sparse file: 200 MB long without taking the disk.
void make_huge(const std::string& path, std::size_t bytes) {
  std::ofstream(path, std::ios::binary) << "{\"Scale_Ratio\": 1.0, \"padding\": \"";
  fs::resize_file(path, bytes);
}

constexpr std::size_t kHuge = 200 * kMegabyte;

// What a row puts in place of a file.
enum class Put { Bomb, Largest, Fifo, Device, Socket, Huge };

// Puts `kind` at `path`; the two pictures are made once, on first use.
void put(const std::string& path, Put kind) {
  switch (kind) {
    case Put::Bomb: {
      static const std::vector<std::uint8_t> bomb = bomb_png(8192);
      write_bytes(path, bomb);
      break;
    }
    case Put::Largest: {
      static const std::vector<std::uint8_t> largest = largest_png();
      write_bytes(path, largest);
      break;
    }
    case Put::Fifo:
      make_fifo(path);
      break;
    case Put::Device:
      make_device(path);
      break;
    case Put::Socket:
      make_socket(path);
      break;
    case Put::Huge:
      make_huge(path, kHuge);
      break;
  }
}

// [the run] -------------------------------------------------------------------------------------

// The build's resources as a folder of links, so that a row replaces some of them alone.
class Pack {
 public:
  Pack() : dir_(temp_.path() + "/resources") {
    const std::string source = driver::resolve_resource_dir("");
    fs::create_directory(dir_);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
      fs::create_symlink(entry.path(), dir_ + "/" + entry.path().filename().string());
    }
    std::ifstream list(fs::path(source).parent_path() / "resource-packs.tsv");
    for (std::string line; std::getline(list, line);) {
      const std::size_t tab = line.find('\t');
      if (tab != std::string::npos && line.substr(tab + 1) == "room1" &&
          line.substr(0, tab).ends_with(".png")) {
        room_pictures_.push_back(line.substr(0, tab));
      }
    }
  }
  const std::string& dir() const { return dir_; }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  // Princess 1's pictures in the order her room's pack lists them (its buttons and her body first).
  const std::vector<std::string>& room_pictures() const { return room_pictures_; }

 private:
  driver::TempDir temp_;
  std::string dir_;
  std::vector<std::string> room_pictures_;
};

struct Outcome {
  int status = -1;
  std::size_t peak_rss_bytes = 0;
  std::vector<std::string> log;
};

Outcome play(const Pack& pack, const std::string& data_dir) {
  const std::string script = data_dir + "/script.txt", dump = data_dir + "/dump.json";
  std::ofstream(script) << kRoomScript << "dump " << dump << "\n";
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(WARDROVA_HEADLESS, WARDROVA_HEADLESS, "--resources", pack.dir().c_str(), "--data-dir",
            data_dir.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  Outcome outcome;
  int status = 0;
  rusage usage{};
  const auto deadline = std::chrono::steady_clock::now() + kChildTimeout;
  while (::wait4(child, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::wait4(child, &status, 0, &usage);
      ADD_FAILURE() << "the driver was stuck and killed";
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.peak_rss_bytes = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  if (state.is_object()) outcome.log = state["log"].get<std::vector<std::string>>();
  return outcome;
}

// The run finished, within the row's memory bound where memory is measured; the figure is printed.
void expect_finished(const Outcome& outcome, const char* fault, std::size_t rss_bound_mb) {
  EXPECT_EQ(outcome.status, 0);
  if (kMemoryMeasured) {
    EXPECT_LT(outcome.peak_rss_bytes, rss_bound_mb * kMegabyte)
        << outcome.peak_rss_bytes / kMegabyte << " MB";
  }
  std::cout << "[ figures  ] " << fault << ": peak RSS " << outcome.peak_rss_bytes / kMegabyte
            << " MB\n";
}

std::size_t count_starting(const std::vector<std::string>& log, const std::string& prefix) {
  return static_cast<std::size_t>(std::count_if(
      log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
}

// [rows] ----------------------------------------------------------------------------------------

struct PictureRow {
  const char* fault;
  Put put;
  int count;           // princess 1's first pictures replaced
  const char* logged;  // every replaced picture is logged once with this after its name, or ""
  std::size_t rss_bound_mb;
};

// A bomb is refused by its header; pictures at the bound decode, and the texture cache lets go of
// those not on show past its budget.
constexpr PictureRow kPictureRows[] = {
    {"one 8192 x 8192 bomb", Put::Bomb, 1, ": too large (8192 x 8192", 400},
    {"four 8192 x 8192 bombs", Put::Bomb, 4, ": too large (8192 x 8192", 400},
    {"sixteen 8192 x 8192 bombs", Put::Bomb, 16, ": too large (8192 x 8192", 400},
    {"sixteen 2048 x 2048 pictures (the bound)", Put::Largest, 16, "", 400},
    {"a FIFO in place of a picture", Put::Fifo, 1, ": not a regular file", 400},
    {"a device in place of a picture", Put::Device, 1, ": not a regular file", 400},
    {"a socket in place of a picture", Put::Socket, 1, ": No such device or address", 400},
};

TEST(HostileFiles, PicturesAreBoundedAndOnlyRegularFilesAreRead) {
  for (const PictureRow& row : kPictureRows) {
    SCOPED_TRACE(row.fault);
    Pack pack;
    ASSERT_GE(pack.room_pictures().size(), static_cast<std::size_t>(row.count));
    const std::vector<std::string> names(pack.room_pictures().begin(),
                                         pack.room_pictures().begin() + row.count);
    for (const std::string& name : names) put(pack.path(name), row.put);
    driver::TempDir data;
    const Outcome outcome = play(pack, data.path());
    expect_finished(outcome, row.fault, row.rss_bound_mb);
    for (const std::string& name : names) {
      const std::size_t lines = count_starting(outcome.log, "texture: cannot ");
      if (*row.logged == '\0') {
        EXPECT_EQ(lines, 0u);
        continue;
      }
      const std::string read = "texture: cannot read \"" + name + "\"" + row.logged;
      const std::string decode = "texture: cannot decode \"" + name + "\"" + row.logged;
      EXPECT_EQ(count_starting(outcome.log, read) + count_starting(outcome.log, decode), 1u)
          << name;
    }
  }
}

// The file a row replaces: the music in the resources, or the settings in the data folder.
enum class Target { Music, Settings };

struct OtherRow {
  const char* fault;
  Target where;
  Put put;
  const char* logged;  // the one line that says what was refused
  std::size_t rss_bound_mb;
};

// The 200 MB file's bound is well below its size: it was never read whole.
constexpr OtherRow kOtherRows[] = {
    {"a FIFO in place of the music", Target::Music, Put::Fifo,
     "audio: cannot play \"MAIN1.mp3\": not a regular file", 400},
    {"a FIFO in place of the settings", Target::Settings, Put::Fifo, "settings: cannot read \"",
     400},
    {"a socket in place of the settings", Target::Settings, Put::Socket, "settings: cannot read \"",
     400},
    {"a 200 MB settings file", Target::Settings, Put::Huge, "settings: ignoring \"", 150},
};

TEST(HostileFiles, SoundsAndSettingsAreOnlyReadWhenRegularAndSmall) {
  for (const OtherRow& row : kOtherRows) {
    SCOPED_TRACE(row.fault);
    Pack pack;
    driver::TempDir data;
    const std::string settings = data.path() + "/settings.json";
    put(row.where == Target::Music ? pack.path("MAIN1.mp3") : settings, row.put);
    const Outcome outcome = play(pack, data.path());
    expect_finished(outcome, row.fault, row.rss_bound_mb);
    EXPECT_GE(count_starting(outcome.log, row.logged), 1u);
    if (row.where == Target::Settings) {
      EXPECT_EQ(count_starting(outcome.log, "settings: "), 1u);
    }
    if (row.put == Put::Huge) {
      // Kept aside whole, and the game started from defaults and stored them.
      EXPECT_EQ(fs::file_size(settings + ".damaged"), kHuge);
      EXPECT_LT(fs::file_size(settings), 4096u);
      EXPECT_EQ(count_starting(outcome.log, "settings: ignoring \"" + settings +
                                                "\": larger than 1048576 bytes; kept aside as \"" +
                                                settings + ".damaged\"; starting empty"),
                1u);
    }
  }
}

}  // namespace
}  // namespace faults
