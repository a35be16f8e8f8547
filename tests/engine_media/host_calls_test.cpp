// SPDX-License-Identifier: MIT
// Host calls: the registry calls what is registered and reports the rest as not found; every call
// is recorded in order with its arguments (the most recent ones). The JNI backend runs here against
// a fake JNIEnv that counts local references and pending exceptions.
#include "tarnix/host_calls.h"

#include <gtest/gtest.h>

#include <map>

#include "media_test_support.h"
#include "tarnix/jni_host_calls.h"

namespace media_test {
namespace {

using HostCallsTest = EngineTest;

constexpr const char* kActivity = "com/orvelle/wardrova/wardrova";
// kSelf takes no arguments and returns an object, kString takes one String and returns void.
// FakeJvm::record tells the two apart by searching for "String", and the object that kSelf returns
// gives the JNI backend one more local reference to release.
constexpr const char* kSelf = "()Lcom/orvelle/wardrova/wardrova;";
constexpr const char* kString = "(Ljava/lang/String;)V";

TEST_F(HostCallsTest, RegistryCallsAndRecordsInOrder) {
  tarnix::HostCalls& host = eng().host_calls();
  ASSERT_NE(host.registry(), nullptr);
  // The host methods below capture locals by reference, while the registry is reached through the
  // engine, which TearDown destroys after this body has ended. Nothing may call these methods once
  // the body is done.
  std::vector<std::string> seen;
  host.registry()->register_method("a/B", "sendScreen", kString,
                                   [&](std::span<const std::string> args) {
                                     seen.push_back(args[0]);
                                     // A host method that calls back into the game: its calls come
                                     // after it in the record.
                                     host.call_static(kActivity, "hideMore", kSelf);
                                   });
  // Registered after sendScreen but before the first call, which is early enough because the
  // nested call looks hideMore up only when it runs.
  host.registry()->register_method(kActivity, "hideMore", kSelf,
                                   [&](auto) { seen.push_back("hide"); });

  EXPECT_TRUE(host.call_static("a/B", "sendScreen", kString, {"Wardrova_HelloWorld"}));
  EXPECT_FALSE(host.call_static(kActivity, "showMore", kSelf));
  EXPECT_FALSE(host.call_static("a/B", "sendScreen", "()V")) << "the signature is part of the key";
  // Removing the method changes later lookups only: the entry already recorded for the nested
  // hideMore keeps found == true.
  host.registry()->unregister_method(kActivity, "hideMore", kSelf);
  EXPECT_FALSE(host.call_static(kActivity, "hideMore", kSelf));

  EXPECT_EQ(seen, (std::vector<std::string>{"Wardrova_HelloWorld", "hide"}));
  // The first call accounts for two entries, sendScreen and then the hideMore it made, so a call
  // takes its place in the record before its method runs. Next come the unknown method, the wrong
  // signature and the call after unregistering.
  const struct {
    const char* method;
    bool found;
  } want[] = {{"sendScreen", true},
              {"hideMore", true},
              {"showMore", false},
              {"sendScreen", false},
              {"hideMore", false}};
  ASSERT_EQ(host.calls().size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(host.calls()[i].method, want[i].method) << i;
    EXPECT_EQ(host.calls()[i].found, want[i].found) << i;
  }
  EXPECT_EQ(host.calls()[0].args, std::vector<std::string>{"Wardrova_HelloWorld"});
  EXPECT_EQ(host.calls()[0].class_path, "a/B");
  EXPECT_EQ(host.calls()[0].signature, kString);
}

// The record keeps the most recent calls and counts the dropped ones, also when a host method's
// own calls push the call that ran it out of the record.
TEST_F(HostCallsTest, RecordKeepsTheMostRecentCalls) {
  tarnix::HostCalls& host = eng().host_calls();
  constexpr std::size_t kCapacity = tarnix::HostCalls::kCapacity;
  static_assert(kCapacity >= 10000);
  host.registry()->register_method(kActivity, "hideMore", kSelf, [](auto) {});
  host.registry()->register_method("a/B", "sendScreen", kString, [&](auto) {
    // With the entry of sendScreen itself this makes kCapacity + 1 entries, so exactly one is
    // dropped, and it is the oldest: sendScreen, while it is still running. Its result must still
    // come back as true although its entry no longer exists.
    for (std::size_t i = 0; i < kCapacity; ++i) host.call_static(kActivity, "showMore", kSelf);
  });
  EXPECT_TRUE(host.call_static("a/B", "sendScreen", kString, {"Wardrova_HelloWorld"}));
  EXPECT_EQ(host.calls().size(), kCapacity);
  EXPECT_EQ(host.dropped(), 1u);
  EXPECT_EQ(host.calls().front().method, "showMore");
  // The record is full, so this call pushes out the oldest showMore and raises the dropped count
  // from 1 to 2.
  EXPECT_TRUE(host.call_static(kActivity, "hideMore", kSelf));
  EXPECT_EQ(host.calls().size(), kCapacity);
  EXPECT_EQ(host.dropped(), 2u);
  EXPECT_EQ(host.calls().back().method, "hideMore");
  EXPECT_TRUE(host.calls().back().found);
  // The result of the last call belongs to the newest entry; the oldest one is still a showMore
  // that was not found.
  EXPECT_FALSE(host.calls().front().found);
}

TEST_F(HostCallsTest, ThrowingHostMethodDoesNotReachTheGame) {
  tarnix::HostCalls& host = eng().host_calls();
  host.registry()->register_method(kActivity, "showMore", kSelf,
                                   [](auto) { throw std::runtime_error("no window"); });
  // Empties the log, so that the comparison below sees only what this call writes.
  take_log();
  // The return value says that the method was found, not that it succeeded: the exception ends up
  // as one log line and the call still yields true.
  EXPECT_TRUE(host.call_static(kActivity, "showMore", kSelf));
  EXPECT_EQ(take_log(), std::vector<std::string>{"host: showMore failed: no window"});
}

TEST_F(HostCallsTest, MessageBoxLogsUnlessTheHostShowsIt) {
  tarnix::HostCalls& host = eng().host_calls();
  take_log();
  host.message_box("AdColony ad Available", "AdColony ad Available");
  EXPECT_EQ(take_log(),
            std::vector<std::string>{"message box: AdColony ad Available: AdColony ad Available"});
  std::string shown;
  // Once a handler is set it takes the place of the log line. The views are copied into a string
  // because they need not stay valid after the handler returns.
  host.set_message_box([&](std::string_view t, std::string_view x) {
    shown = std::string(t) + "|" + std::string(x);
  });
  host.message_box("AdColony Video Compelte", "AdColony Video Compelte");
  EXPECT_EQ(shown, "AdColony Video Compelte|AdColony Video Compelte");
  EXPECT_TRUE(take_log().empty());
}

#if defined(TARNIX_HAVE_JNI)

// A JNIEnv whose classes and methods are a table, whose strings are counted local references and
// which remembers the arguments of the last call.
struct FakeJvm {
  // The JNI tables hold plain function pointers, so the lambdas in the constructor cannot capture
  // `this` and reach the object through this pointer instead. Only one FakeJvm may therefore exist
  // at a time.
  static inline FakeJvm* current = nullptr;
  // Zeroed, so an entry that the constructor does not fill is a null pointer, and a backend that
  // calls it crashes the test.
  JNINativeInterface_ functions{};
  JNIEnv_ env{};
  JNIInvokeInterface_ vm_functions{};
  JavaVM_ vm{};
  std::map<std::string, std::vector<std::string>> methods;  // class -> "name signature"
  // Class names and call results are stored here too, since new_ref serves them all. Entries stay
  // after DeleteLocalRef, which keeps the index in every handle valid.
  std::vector<std::string> strings;                         // made by NewStringUTF
  int live_refs = 0;
  bool pending = false;
  int exceptions_cleared = 0;
  std::vector<std::string> last_args;
  std::string last_call;

  // A handle is the index plus one, so that the first string (index 0) becomes 1 and not a null
  // reference; index() takes the one off again.
  static jobject ref(std::size_t i) { return reinterpret_cast<jobject>(i + 1); }
  static std::size_t index(jobject o) { return reinterpret_cast<std::size_t>(o) - 1; }
  jobject new_ref(std::string text) {
    strings.push_back(std::move(text));
    ++live_refs;
    return ref(strings.size() - 1);
  }

  FakeJvm() {
    current = this;
    env.functions = &functions;
    vm.functions = &vm_functions;
    vm_functions.GetEnv = [](JavaVM*, void** out, jint) -> jint {
      *out = &current->env;
      return JNI_OK;
    };
    functions.FindClass = [](JNIEnv*, const char* name) -> jclass {
      // An unknown class behaves as in a real JVM: null is returned with an exception pending. No
      // reference is made, so live_refs stays as it was.
      if (!current->methods.contains(name)) {
        current->pending = true;
        return nullptr;
      }
      return static_cast<jclass>(current->new_ref(name));
    };
    functions.GetStaticMethodID = [](JNIEnv*, jclass cls, const char* name,
                                     const char* sig) -> jmethodID {
      const std::string key = std::string(name) + " " + sig;
      for (const std::string& m : current->methods[current->strings[index(cls)]]) {
        // The ID is a heap string that record() deletes when the method is called, so each ID is
        // good for exactly one call and must be looked up again for the next.
        if (m == key) return reinterpret_cast<jmethodID>(new std::string(key));
      }
      current->pending = true;
      return nullptr;
    };
    functions.ExceptionCheck = [](JNIEnv*) -> jboolean { return current->pending; };
    functions.ExceptionClear = [](JNIEnv*) {
      current->pending = false;
      ++current->exceptions_cleared;
    };
    functions.NewStringUTF = [](JNIEnv*, const char* s) -> jstring {
      return static_cast<jstring>(current->new_ref(s));
    };
    functions.DeleteLocalRef = [](JNIEnv*, jobject) { --current->live_refs; };
    functions.CallStaticVoidMethodA = [](JNIEnv*, jclass, jmethodID id, const jvalue* args) {
      current->record(id, args);
    };
    functions.CallStaticObjectMethodA = [](JNIEnv*, jclass, jmethodID id,
                                           const jvalue* args) -> jobject {
      current->record(id, args);
      return current->new_ref("result");
    };
  }
  ~FakeJvm() { current = nullptr; }

  void record(jmethodID id, const jvalue* args) {
    auto* key = reinterpret_cast<std::string*>(id);
    last_call = *key;
    delete key;
    last_args.clear();
    // Assumes at most one String argument: "SaveImageAndroidJNI (Ljava/lang/String;)V" gives 1, a
    // signature without String gives 0 and `args` is then not read.
    const std::size_t n = last_call.find("String") == std::string::npos ? 0 : 1;
    for (std::size_t i = 0; i < n; ++i) last_args.push_back(strings[index(args[i].l)]);
  }
};

TEST_F(HostCallsTest, JniBackendCallsFoundMethodsAndCleansUp) {
  FakeJvm jvm;
  jvm.methods["com/kestrine/tarnix/jni/AndroidJNI"] = {"SaveImageAndroidJNI (Ljava/lang/String;)V"};
  jvm.methods[kActivity] = {std::string("getInstance ") + kSelf};
  tarnix::HostCalls& host = eng().host_calls();
  host.set_backend(tarnix::make_jni_host_backend(&jvm.vm));
  // The registry belongs to the backend that was replaced, so with JNI in place there is nothing
  // to register methods on.
  EXPECT_EQ(host.registry(), nullptr);

  EXPECT_TRUE(host.call_static("com/kestrine/tarnix/jni/AndroidJNI", "SaveImageAndroidJNI", kString,
                               {"Image_Save.png"}));
  EXPECT_EQ(jvm.last_call, "SaveImageAndroidJNI (Ljava/lang/String;)V");
  EXPECT_EQ(jvm.last_args, std::vector<std::string>{"Image_Save.png"});
  EXPECT_TRUE(host.call_static(kActivity, "getInstance", kSelf));
  // The first call made a class and a string reference, the second a class and a result reference;
  // all four must be gone.
  EXPECT_EQ(jvm.live_refs, 0) << "class, string and result references are all deleted";
  EXPECT_EQ(jvm.exceptions_cleared, 0);

  // Not found: the pending NoClassDefFoundError / NoSuchMethodError is cleared.
  EXPECT_FALSE(host.call_static("com/none/Missing", "x", "()V"));
  // The call before this one fails in FindClass, this one in GetStaticMethodID, when a class
  // reference is already held. The zero live_refs below shows that it is released on this path
  // too.
  EXPECT_FALSE(host.call_static(kActivity, "showMore", kSelf));
  EXPECT_FALSE(jvm.pending);
  EXPECT_EQ(jvm.exceptions_cleared, 2);
  EXPECT_EQ(jvm.live_refs, 0);
  EXPECT_FALSE(host.calls().back().found);
}

#endif  // TARNIX_HAVE_JNI

}  // namespace
}  // namespace media_test
