// SPDX-License-Identifier: MIT
// Calls from the game to its host: every call is recorded in order (before it runs, so calls made
// from inside a host method follow it), then handed to the backend. No exception reaches the game.
#include "tarnix/host_calls.h"

#include <exception>

#include "tarnix/log.h"

namespace tarnix {
namespace {

// The registry's own key type: clang cannot order a tuple of strings against one of views.
using Key = std::tuple<std::string, std::string, std::string>;

}  // namespace

// --- Registry ---

void HostRegistry::register_method(std::string class_path, std::string method,
                                   std::string signature, Callable callable) {
  methods_.insert_or_assign({std::move(class_path), std::move(method), std::move(signature)},
                            std::move(callable));
}

void HostRegistry::unregister_method(std::string_view class_path, std::string_view method,
                                     std::string_view signature) {
  const auto it = methods_.find(Key(class_path, method, signature));
  if (it != methods_.end()) methods_.erase(it);
}

// The callable is copied first: it may unregister itself while it runs.
bool HostRegistry::call_static(std::string_view class_path, std::string_view method,
                               std::string_view signature, std::span<const std::string> args) {
  const auto it = methods_.find(Key(class_path, method, signature));
  if (it == methods_.end()) return false;
  const Callable callable = it->second;
  if (callable) callable(args);
  return true;
}

// --- Facade ---

HostCalls::HostCalls() : backend_(std::make_unique<HostRegistry>()) {}

HostCalls::~HostCalls() = default;

void HostCalls::set_backend(std::unique_ptr<HostCallBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<HostRegistry>();
}

HostRegistry* HostCalls::registry() {
  return dynamic_cast<HostRegistry*>(backend_.get());
}

bool HostCalls::call_static(std::string_view class_path, std::string_view method,
                            std::string_view signature, std::vector<std::string> args) {
  const std::size_t serial =
      calls_.push_back({kept_name(class_path), kept_name(method), kept_name(signature), args});
  bool found = false;
  try {
    found = backend_->call_static(class_path, method, signature, args);
  } catch (const std::exception& e) {
    found = true;
    log("host: " + std::string(method) + " failed: " + e.what());
  } catch (...) {
    found = true;
    log("host: " + std::string(method) + " failed");
  }
  // Calls made from inside the host method may have pushed this one out of the record.
  if (HostCallRecord* record = calls_.find(serial)) record->found = found;
  return found;
}

std::string_view HostCalls::kept_name(std::string_view name) {
  auto it = names_.find(name);
  if (it == names_.end()) it = names_.emplace(name).first;
  return *it;
}

void HostCalls::message_box(std::string_view title, std::string_view text) {
  if (message_box_) {
    message_box_(title, text);
    return;
  }
  log(message_box_line(title, text));
}

std::string HostCalls::message_box_line(std::string_view title, std::string_view text) {
  return "message box: " + std::string(title) + ": " + std::string(text);
}

}  // namespace tarnix
