/*
 * Runs SdkProxy and JavaClass against a Java virtual machine that is created inside the test
 * process. A test calls StartMachine first, which gives the machine to JavaClass, and then makes
 * calls through the proxy. What reached Java is read back as text by Calls, and what failed there
 * shows in the log or as an exception.
 */
#include "startup/sdk/sdk_proxy.h"

#include <thread>

#include <jni.h>

#include "engine/host/java_class.h"
#include "startup/startup_fixture.h"

// The virtual machine raises and handles segmentation faults of its own.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace Testing {
namespace {

using Engine::JavaClass;
using Framework::utils::SdkProxy;

class JavaTest : public StartupTest {
protected:
    // A process can start only one.
    void StartMachine(const std::string& classPath = CLASS_PATH) {
        std::string texts[] = {"-Djava.class.path=" + classPath, "-Xcheck:jni", "-Xint",
                               "-XX:-UsePerfData"};
        // Each option holds only a pointer into `texts`, so the loop takes references and `texts`
        // must live until the machine is created.
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) options.push_back({text.data()});
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()),
                                 options.data()};

        JavaVM* machine = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&_env), &arguments), JNI_OK);
        JavaClass::SetVirtualMachine(machine);
    }

    // A failure to reach Java must show here.
    void TearDown() override {
        EXPECT_FALSE(log.Contains("Not Found Class"));
        StartupTest::TearDown();
    }

    std::string Calls() const {
        auto* const manager = _env->FindClass("com/qovn/proxy/Manager");
        auto* const bytes = static_cast<jbyteArray>(_env->CallStaticObjectMethod(
            manager, _env->GetStaticMethodID(manager, "calls", "()[B")));
        EXPECT_FALSE(_env->ExceptionCheck());
        // Bytes are fetched and not a Java string, since JNI hands strings over in modified UTF-8,
        // where 💎 takes six bytes instead of four.
        std::string calls(_env->GetArrayLength(bytes), '\0');
        _env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(calls.size()),
                                 reinterpret_cast<jbyte*>(calls.data()));
        return calls;
    }

private:
    // Valid only on the thread that created the machine, so Calls must run there.
    JNIEnv* _env = nullptr;
};

TEST_F(JavaTest, StartUpReportsItsMilestones) {
    StartMachine();
    platform.Set("recharge_callback", "http://pay.test/充值/💎");
    Launch();
    AwaitEntry();

    EXPECT_EQ(Calls(),
              "report(open_game) setRechargeUrl(http://pay.test/充值/💎) report(start_update) "
              "report(finish_update) ");
}

TEST_F(JavaTest, FailuresCarryJavasWordsAndLeaveTheBridgeUsable) {
    StartMachine();
    SdkProxy::TrackEvent("fail");
    log.ExpectError("java.lang.IllegalStateException: the SDK is not ready");

    const auto manager = JavaClass::Find(SdkProxy::PROXY_CLS_NAME);
    EXPECT_THAT([&] { manager->CallStatic("report", {}); }, ThrowsWith("NoSuchMethodException"));

    SdkProxy::TrackEvent("");
    // The test does not attach this thread to the machine itself. Joining at once makes sure that
    // "afar" is in before Calls reads.
    std::jthread([&] { manager->CallStatic("report", std::vector<std::string>{"afar"}); }).join();
    EXPECT_EQ(Calls(), "report() report(afar) ");
}

TEST_F(JavaTest, AMissingClassIsLogged) {
    // The data directory as class path lacks the proxy class, which TrackEvent must log and not
    // throw.
    StartMachine(data.Path());
    SdkProxy::TrackEvent(SdkProxy::OpenGame);
    log.ExpectError("NoClassDefFoundError: com/qovn/proxy/Manager");
}

}  // namespace
}  // namespace Testing
