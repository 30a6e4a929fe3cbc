s#game/title/device_language\.h#game/ui/device_language.h#g
s#game/title/device_language\.cpp#game/ui/device_language.cpp#g
