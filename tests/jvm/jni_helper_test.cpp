// JniHelper against a real embedded VM: lookups that fail leave nothing pending, a throwing
// method does not break the next call, other threads are attached.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>

#include "engine/platform/JniHelper.h"
#include "engine/platform/Log.h"
#include "host/jvm/EmbeddedJvm.h"

namespace {

using eng::JniHelper;
using eng::JniMethodInfo;

class JniHelperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // -Xcheck:jni makes the VM report any misuse of JNI by the helper.
        vm_ = eng::EmbeddedJvm::start({{}, {"-Xcheck:jni"}}, &error);
        ASSERT_NE(vm_, nullptr) << error;
    }
    void SetUp() override {
        ASSERT_NE(vm_, nullptr);
        env_ = JniHelper::getEnv();
        ASSERT_NE(env_, nullptr);
    }
    // Integer.parseInt(text) through the helper; the exception state is left to the caller.
    int parseInt(const char* text) {
        JniMethodInfo m;
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(m, "java/lang/Integer", "parseInt", "(Ljava/lang/String;)I"));
        jstring s = m.env->NewStringUTF(text);
        int value = m.env->CallStaticIntMethod(m.classID, m.methodID, s);
        m.env->DeleteLocalRef(s);
        m.env->DeleteLocalRef(m.classID);
        return value;
    }

    static JavaVM* vm_;
    JNIEnv* env_ = nullptr;
};
JavaVM* JniHelperTest::vm_ = nullptr;

TEST_F(JniHelperTest, StartingTwiceGivesTheSameVm) {
    EXPECT_EQ(eng::EmbeddedJvm::start({}), vm_);
    EXPECT_EQ(JniHelper::getJavaVM(), vm_);
    EXPECT_FALSE(eng::EmbeddedJvm::findLibJvm().empty());
}

TEST_F(JniHelperTest, MissingClassOrMethodFailsCleanly) {
    struct Case {
        const char* cls;
        const char* method;
        const char* signature;
    };
    const Case cases[] = {
        {"com/example/NoSuchClass", "anything", "()V"},
        {"java/lang/System", "noSuchMethod", "()J"},
        {"java/lang/System", "currentTimeMillis", "()I"},  // wrong signature
        {"java/lang/Integer", "intValue", "()I"},          // an instance method, not static
        {"not a class name", "x", "()V"},
    };
    for (const Case& c : cases) {
        JniMethodInfo info;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.cls, c.method, c.signature)) << c.cls << "." << c.method;
        EXPECT_EQ(info.classID, nullptr);
        EXPECT_EQ(info.methodID, nullptr);
        EXPECT_FALSE(env_->ExceptionCheck()) << "pending exception after " << c.cls << "." << c.method;
    }
    // And the next lookup works.
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "java/lang/System", "currentTimeMillis", "()J"));
    env_->DeleteLocalRef(info.classID);
}

TEST_F(JniHelperTest, PresentStaticMethodIsFoundAndCallable) {
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "java/lang/System", "currentTimeMillis", "()J"));
    EXPECT_EQ(info.env, env_);
    jlong now = info.env->CallStaticLongMethod(info.classID, info.methodID);
    EXPECT_FALSE(JniHelper::clearException(info.env));
    EXPECT_GT(now, 1600000000000LL);
    info.env->DeleteLocalRef(info.classID);
}

TEST_F(JniHelperTest, ThrowingMethodDoesNotPoisonTheNextCall) {
    parseInt("x");
    EXPECT_TRUE(env_->ExceptionCheck());
    EXPECT_TRUE(JniHelper::clearException(env_));
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_EQ(parseInt("42"), 42);
    EXPECT_FALSE(JniHelper::clearException(env_));
    EXPECT_FALSE(JniHelper::clearException(nullptr));
}

TEST_F(JniHelperTest, AnotherThreadIsAttachedOnFirstUse) {
    JNIEnv* threadEnv = nullptr;
    jint before = JNI_OK;
    long long millis = 0;
    std::thread t([&] {
        void* probe = nullptr;
        before = vm_->GetEnv(&probe, JNI_VERSION_1_4);
        threadEnv = JniHelper::getEnv();
        JniMethodInfo info;
        if (threadEnv && JniHelper::getStaticMethodInfo(info, "java/lang/System", "currentTimeMillis", "()J")) {
            millis = info.env->CallStaticLongMethod(info.classID, info.methodID);
            info.env->DeleteLocalRef(info.classID);
        }
        JniHelper::getEnv();  // a second call reuses the attachment
    });
    t.join();
    EXPECT_EQ(before, JNI_EDETACHED);
    ASSERT_NE(threadEnv, nullptr);
    EXPECT_NE(threadEnv, env_);
    EXPECT_GT(millis, 0);
}

// A class kept at load is found from any thread (also one whose class loader would not find it)
// with its method ids remembered, found or missing; a class missing at load is no error.
TEST_F(JniHelperTest, APreloadedClassIsFoundFromAnyThreadWithItsMethodsRemembered) {
    EXPECT_TRUE(JniHelper::preloadClass("java/lang/Integer"));
    EXPECT_FALSE(JniHelper::preloadClass("com/example/NoSuchClass"));
    EXPECT_FALSE(env_->ExceptionCheck());
    bool same = false, found = false, missing = false, pending = true;
    std::thread t([&] {
        JNIEnv* env = JniHelper::getEnv();
        jclass cls = JniHelper::findClass(env, "java/lang/Integer");
        jclass direct = env->FindClass("java/lang/Integer");
        same = cls && direct && env->IsSameObject(cls, direct);
        jmethodID first = JniHelper::getStaticMethodID(env, cls, "java/lang/Integer", "parseInt", "(Ljava/lang/String;)I");
        found = first && first == JniHelper::getStaticMethodID(env, cls, "java/lang/Integer", "parseInt",
                                                                 "(Ljava/lang/String;)I");
        missing = !JniHelper::getStaticMethodID(env, cls, "java/lang/Integer", "noSuchMethod", "()V") &&
                  !JniHelper::getStaticMethodID(env, cls, "java/lang/Integer", "noSuchMethod", "()V");
        pending = env->ExceptionCheck();
        env->DeleteLocalRef(direct);
        env->DeleteLocalRef(cls);
    });
    t.join();
    EXPECT_TRUE(same);
    EXPECT_TRUE(found);
    EXPECT_TRUE(missing);
    EXPECT_FALSE(pending);
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "java/lang/Integer", "parseInt", "(Ljava/lang/String;)I"));
    env_->DeleteLocalRef(info.classID);
}

TEST_F(JniHelperTest, ManyFailedLookupsLeaveNoExceptionBehind) {
    // The engine thread never returns to Java, so whatever a failure leaves behind would pile up
    // (-Xcheck:jni also reports local references that pile up).
    eng::LogLevel saved = eng::logLevel();
    eng::setLogLevel(eng::LogLevel::Error);
    for (int i = 0; i < 2000; ++i) {
        JniMethodInfo info;
        ASSERT_FALSE(JniHelper::getStaticMethodInfo(info, "java/lang/System", "nope", "()V"));
        parseInt("not a number");
        ASSERT_TRUE(JniHelper::clearException(env_));
    }
    eng::setLogLevel(saved);
    EXPECT_EQ(parseInt("7"), 7);
}

}  // namespace
