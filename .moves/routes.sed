s#game/app/reminder\.h#game/services/reminder.h#g
s#game/app/reminder\.cpp#game/services/reminder.cpp#g
s#game/app/screenshots\.h#game/services/screenshots.h#g
s#game/app/screenshots\.cpp#game/services/screenshots.cpp#g
s#game/title/title_links\.h#game/data/product_links.h#g
s#game/title/title_links\.cpp#game/data/product_links.cpp#g
s#game/play/rules/collection\.h#game/data/collection.h#g
s#game/play/rules/collection\.cpp#game/data/collection.cpp#g
