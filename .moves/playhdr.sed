# playhdr: no file moved or renamed. New header game/play/play_state.h (the aquarium state structs, out of KelpoPlay.h).
# KelpoPlay.h no longer brings play_tags.h, rules/{book_button,celebration,bonus_points,creature_motion}.h,
# ui/EnemySprite.h, data/Kelpo_Data.h or engine/core/Scene.h: a file that used them through it includes them itself.
