// Entry points that the Java side (and the programs that embed the game) call. The native-init
// entry exists twice: with the JNI name for the engine's Java renderer and as a plain C function
// for programs that drive the engine themselves.
#pragma once

#include <jni.h>

namespace kelpo {
struct BalanceTables;
// kelpo_native_init for programs that play the game to tune it: the first call launches a
// GameApp whose title writes `balance` instead of the built-in tables; later calls are
// kelpo_native_init's and ignore it.
void nativeInit(int widthPx, int heightPx, const BalanceTables& balance);
}  // namespace kelpo

extern "C" {

// First call: sets the window size, creates the GameApp and launches it; its thread is the
// engine's from then on (it must also tick the director). Later calls (the GL surface was
// re-created): rebuild what the engine caches for drawing, post "event_come_to_foreground", keep
// the same GameApp and scenes; from another thread that waits for the start of the next tick.
void kelpo_native_init(int widthPx, int heightPx);

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL Java_com_vantorel_tombravel_KelpoRenderer_nativeInit(JNIEnv*, jclass, jint w, jint h);

// The activity's native methods; the environment and class are ignored, so programs without a
// JVM may pass null. Called on the engine's thread (the contract) they run at once; called on
// another they run at the start of the engine's next tick, in the order they came.
JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndAlertClosed(JNIEnv*, jclass, jint tag, jint btnId);
JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndTwitterNotInstall(JNIEnv*, jclass, jint flag);
JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AdfuriPopClosed(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AdfuriPopClosedEXITCancel(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndroidSystemExitSoundStop(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_vantorel_tombravel_tombravel_AndroidAidOnPush(JNIEnv*, jclass);

// The host reads a stored setting, from any thread at any time: the value as of the game's last
// flush, or `defaultValue` when the key is absent, holds another type or is null.
JNIEXPORT jint JNICALL Java_com_vantorel_tombravel_tombravel_nativeGetInt(JNIEnv*, jclass, jstring key, jint defaultValue);
JNIEXPORT jfloat JNICALL Java_com_vantorel_tombravel_tombravel_nativeGetFloat(JNIEnv*, jclass, jstring key,
                                                                              jfloat defaultValue);
JNIEXPORT jdouble JNICALL Java_com_vantorel_tombravel_tombravel_nativeGetDouble(JNIEnv*, jclass, jstring key,
                                                                                jdouble defaultValue);

}
