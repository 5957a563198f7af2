# The splash and the menus, in D major.

snd_splash_sound() {
    notes box "^f'3 ^c' d' a b8" | at 0 0
    notes harp 'D A ^f8' | at 0 -5
    once music hall 2.6
}

snd_menu_start() {
    voice menu_start celesta 0 0.15
    voice menu_start harp -1 -0.25
    voice menu_start choir -7 0
    once music hall 7
}

snd_menu_loop() {
    voice menu box 0 0.1
    voice menu harp -3 -0.3
    voice menu cello -3 0.3 lowpass 3500
    loop_score menu
}

snd_menu_click() {
    notes harp 'a2' | at 0 0
    puff 2400 0.08 | at 0 -9
    once click close 0.4
}
