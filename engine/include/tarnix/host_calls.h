// SPDX-License-Identifier: MIT
// Calls from the game to its host: a static method looked up by class path, method name and
// signature, called with string arguments. Every call is recorded in order, found or not; the
// record keeps the most recent calls and counts the older ones it dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tarnix/bounded_record.h"

namespace tarnix {

// The names are views of the facility's own copy of each distinct name (a handful of host
// methods), so that a full record stays small; they live as long as the facility.
struct HostCallRecord {
  std::string_view class_path;
  std::string_view method;
  std::string_view signature;
  std::vector<std::string> args;
  bool found = false;
};

// Where calls go: an in-process registry (desktop host, headless driver, tests) or a Java VM.
class HostCallBackend {
 public:
  virtual ~HostCallBackend() = default;
  // False when the class or the method cannot be found (nothing is called then).
  virtual bool call_static(std::string_view class_path, std::string_view method,
                           std::string_view signature, std::span<const std::string> args) = 0;
};

class HostRegistry : public HostCallBackend {
 public:
  using Callable = std::function<void(std::span<const std::string> args)>;
  void register_method(std::string class_path, std::string method, std::string signature,
                       Callable callable);
  void unregister_method(std::string_view class_path, std::string_view method,
                         std::string_view signature);
  bool call_static(std::string_view class_path, std::string_view method, std::string_view signature,
                   std::span<const std::string> args) override;

 private:
  std::map<std::tuple<std::string, std::string, std::string>, Callable, std::less<>> methods_;
};

class HostCalls {
 public:
  // Calls kept: far more than any test or script reads.
  static constexpr std::size_t kCapacity = 10000;
  HostCalls();
  ~HostCalls();
  // The registry is the default backend.
  void set_backend(std::unique_ptr<HostCallBackend> backend);
  HostCallBackend& backend() { return *backend_; }
  // The registry, or null when another backend is in use.
  HostRegistry* registry();

  // Returns false when the method was not found (the caller decides what to log).
  bool call_static(std::string_view class_path, std::string_view method, std::string_view signature,
                   std::vector<std::string> args = {});
  // The most recent calls, oldest first.
  const std::deque<HostCallRecord>& calls() const { return calls_.entries(); }
  // Calls dropped from the record to make room for newer ones.
  std::size_t dropped() const { return calls_.dropped(); }

  // The platform message box; the default logs "message box: <title>: <text>".
  using MessageBox = std::function<void(std::string_view title, std::string_view text)>;
  void set_message_box(MessageBox box) { message_box_ = std::move(box); }
  void message_box(std::string_view title, std::string_view text);
  // The default's log line, for a host that shows the box and logs it as well.
  static std::string message_box_line(std::string_view title, std::string_view text);

 private:
  std::unique_ptr<HostCallBackend> backend_;
  // The one copy of a name the records view.
  std::string_view kept_name(std::string_view name);

  std::set<std::string, std::less<>> names_;  // declared before the records that view them
  BoundedRecord<HostCallRecord> calls_{kCapacity};
  MessageBox message_box_;
};

}  // namespace tarnix
