# Dawn, back in the menu's D major.

snd_level_16_soundtrack_1() {
    voice level_16_1 celesta 0 0.2
    voice level_16_1 harp -2 -0.3
    voice level_16_1 choir -6 0
    loop_score level_16_1
}

snd_level_16_soundtrack_2() {
    voice level_16_2 choir 0 0.1 lowpass 4500
    voice level_16_2 harp -2 -0.3
    voice level_16_2 strings -6 0.2 lowpass 3000
    loop_score level_16_2
}

snd_level_16_soundtrack_3() {
    voice level_16_3 box 0 0.1
    voice level_16_3 strings -1 -0.15 lowpass 5000
    voice level_16_3 cello -5 0.35 lowpass 3500
    voice level_16_3 harp -3 -0.35
    loop_score level_16_3
}

snd_click_16() {
    notes celesta "a'" | at 0 0
    notes harp "d'" | at 0 -3
    once click chamber 0.5
}

snd_level_16_arm_touch() {
    notes timpani 'D,12' | at 0 -1
    notes bells 'd20' | at 0 -6
    notes harp "D/A/d/e/^f/a/d'/e'/^f'8" | at 0.02 -2
    notes choir '[DA^f]16' | at 0 -6
    once scene hall 4
}
