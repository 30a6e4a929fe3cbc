#include "game/data/save_keys.h"

#include "engine/store/UserDefault.h"

namespace kelpo {
namespace {

float windowFraction(float fraction, WindowAxis axis, eng::Size window) {
    return fraction * (axis == WindowAxis::Width ? window.width : window.height);
}

}  // namespace

int readKey(eng::UserDefault& store, const IntKey& key) { return asRead(key.reading, store.getIntegerForKey(key.name, key.fallback)); }
float readKey(eng::UserDefault& store, const FloatKey& key) { return store.getFloatForKey(key.name, key.fallback); }
double readKey(eng::UserDefault& store, const DoubleKey& key) { return store.getDoubleForKey(key.name, key.fallback); }
float readKey(eng::UserDefault& store, const WindowFloatKey& key, eng::Size window) {
    return store.getFloatForKey(key.name, windowFraction(key.fraction, key.axis, window));
}
int readKey(eng::UserDefault& store, const IntKeyPattern& key, int index) {
    return store.getIntegerForKey(saveKey(key, index), key.fallback);
}
float readKey(eng::UserDefault& store, const FloatKeyPattern& key, int index) {
    return store.getFloatForKey(saveKey(key, index), key.fallback);
}
float readKey(eng::UserDefault& store, const WindowFloatKeyPattern& key, int index, eng::Size window) {
    return store.getFloatForKey(saveKey(key, index), windowFraction(key.fraction, key.axis, window));
}
int readKey(eng::UserDefault& store, const IndexedKey& balanceTable, int index) {
    return store.getIntegerForKey(saveKey(balanceTable, index), kBalanceTableDefault);
}

void writeKey(eng::UserDefault& store, const IntKey& key, int value) { store.setIntegerForKey(key.name, value); }
void writeKey(eng::UserDefault& store, const WriteOnlyIntKey& key, int value) { store.setIntegerForKey(key.name, value); }
void writeKey(eng::UserDefault& store, const FloatKey& key, float value) { store.setFloatForKey(key.name, value); }
void writeKey(eng::UserDefault& store, const WindowFloatKey& key, float value) { store.setFloatForKey(key.name, value); }
void writeKey(eng::UserDefault& store, const DoubleKey& key, double value) { store.setDoubleForKey(key.name, value); }
void writeKey(eng::UserDefault& store, const IntKeyPattern& key, int index, int value) {
    store.setIntegerForKey(saveKey(key, index), value);
}
void writeKey(eng::UserDefault& store, const WriteOnlyIntKeyPattern& key, int index, int value) {
    store.setIntegerForKey(saveKey(key, index), value);
}
void writeKey(eng::UserDefault& store, const FloatKeyPattern& key, int index, float value) {
    store.setFloatForKey(saveKey(key, index), value);
}
void writeKey(eng::UserDefault& store, const WindowFloatKeyPattern& key, int index, float value) {
    store.setFloatForKey(saveKey(key, index), value);
}
void writeKey(eng::UserDefault& store, const IndexedKey& balanceTable, int index, int value) {
    store.setIntegerForKey(saveKey(balanceTable, index), value);
}

}  // namespace kelpo
