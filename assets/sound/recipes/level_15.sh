# Rust, steam and the worm, in C minor; the sky and her father in C major.

snd_level_15_soundtrack() {
    voice level_15 celesta 0 0.2 echo 0.8 0.9 682 0.25
    voice level_15 choir -3 -0.3 lowpass 3500
    voice level_15 drone -5 0 lowpass 1500
    voice level_15 heart -9 0.1 lowpass 600
    loop_score level_15
}

snd_click_15() {
    notes kalimba 'G' | at 0 0
    ring 523 0.3 | at 0 -6
    puff 1500 0.06 | at 0 -8
    once click close 0.4
}

# clang SECONDS DECIBELS HZ: a blow on a steel plate.
clang() {
    ring "$3" 1.6 | at "$1" $(($2 - 2))
    ring $(($3 * 237 / 100)) 0.8 | at "$1" $(($2 - 7))
    puff $(($3 * 6)) 0.35 | at "$1" $(($2 - 2))
    thud 120 0.6 | at "$1" "$2"
}

# slither SECONDS DECIBELS LENGTH: a long wet body, dragged in heaves.
slither() {
    noise pink "$3" | at "$1" $(($2 - 2)) bandpass 520 1q tremolo 1.5 85 fade q 0.5 "$3" 0.5
    grains 80 "$3" | at "$1" "$2" bandpass 850 8q tremolo 1.5 90 fade q 0.5 "$3" 0.5
}

# The hum fits the loop a whole number of times, so it is cross-faded in a straight line; noise needs a curve.
snd_level_15_ac_sound() {
    synth 4.5 sawtooth 65.5 gain -12 | at 0 -6 lowpass 380 tremolo 12 35 fade t 0.5 4.5 0.5
    noise pink 4.5 | at 0 0 bandpass 600 0.6q tremolo 12 40 fade q 0.5 4.5 0.5
    grains 14 4 | at 0 -13 bandpass 1500 12q
    loop ambience shaft 4
}

snd_level_15_ac_switch() {
    puff 1600 0.08 | at 0 -5
    puff 900 0.14 | at 0.07 0
    thud 170 0.3 | at 0.07 -1
    ring 390 0.5 | at 0.07 -5
    once effect chamber
}

snd_level_15_hatch_button() {
    puff 1300 0.1 | at 0 -2
    thud 220 0.2 | at 0 -2
    whoosh 3200 0.05 0.45 | at 0.15 -9
    creak 35 60 520 0.55 | at 0.25 -6
    clang 0.8 -3 220
    once effect shaft
}

snd_level_15_wheel_move() {
    creak 90 210 980 0.5 | at 0 -1
    creak 190 110 900 0.55 | at 0.45 0
    local tooth
    for tooth in {0..6}; do
        ring $((520 + tooth % 2 * 45)) 0.18 | at "$(calc "$tooth * 0.14")" -5
    done
    once effect shaft
}

snd_level_15_closing_hatch() {
    whoosh 280 0.5 0.4 | at 0 -6
    creak 24 42 340 0.85 | at 0 -7
    clang 0.8 0 131
    once effect shaft
}

snd_level_15_steam_burst() {
    noise white 3.5 | at 0 0 bandpass 3400 0.7q lowpass 7500 tremolo 9 15 fade q 0.5 3.5 0.5
    noise pink 3.5 | at 0 -4 bandpass 700 1q fade q 0.5 3.5 0.5
    noise white 3.5 | at 0 -11 bandpass 1570 40q fade q 0.5 3.5 0.5
    loop ambience chamber 3
}

# Both leaves of the hatch play this at once, which doubles it, so it is mixed as low as a click.
snd_level_15_doors_smash() {
    clang 0 0 98
    notes taiko 'A,,6' | at 0 -1
    clang 0.13 -8 165
    grains 45 1 | at 0.1 -8 bandpass 2100 14q fade t 0 1 0.9
    once click shaft
}

snd_level_15_gun_moving() {
    synth 2.5 sawtooth 49 gain -20 | at 0 -5 bandpass 420 2q lowpass 1200 tremolo 4 40 fade t 0.5 2.5 0.5
    noise brown 2.5 | at 0 -5 bandpass 240 1q fade q 0.5 2.5 0.5
    local tooth
    for tooth in {0..15}; do
        ring $((440 + tooth % 4 * 23)) 0.14 | at "$(calc "0.05 + $tooth / 8")" $((-2 - tooth % 2 * 5))
    done
    loop ambience chamber 2
}

snd_level_15_bullet_hitting_eye() {
    thud 260 0.3 | at 0 0
    puff 1100 0.35 | at 0 -1
    grains 90 0.45 | at 0.03 -3 bandpass 620 12q fade t 0 0.45 0.35
    grains 50 0.6 | at 0.08 -7 bandpass 1400 16q fade t 0 0.6 0.5
    once effect chamber
}

snd_level_15_unscrewing_telescope() {
    creak 120 190 1500 0.4 | at 0 -3
    creak 140 230 1600 0.4 | at 0.5 -2
    creak 160 280 1700 0.4 | at 1 -3
    grains 60 1.5 | at 0 -8 bandpass 2600 6q
    ring 1046 0.8 | at 1.5 0
    once effect chamber
}

# Starts again for as long as the worm crawls, so it ends as it began, on a heave.
snd_level_15_monster_intro() {
    slither 0 -4 6
    noise brown 6 | at 0 -4 lowpass 240 tremolo 9 40 fade q 0.3 6 0.8
    growl '[C^F]9 z4 [_DG]10' | at 0.2 0
    notes tremolo '[C,,G,,_D,]52' | at 0 -8
    once scene shaft 6.2
}

snd_level_15_monster_second_scene() {
    clang 0 -3 110
    grains 60 1.4 | at 0.05 -8 bandpass 1200 2q fade t 0 1.4 1.2
    slither 0.2 -5 3.5
    growl '[_EA]5 [D_A]9' | at 0.6 0
    notes trombone '[C,,^F,,]22' | at 0.6 -9 lowpass 900
    once scene shaft 4.8
}

# Four seconds of knocking far down the shaft, and then it arrives.
snd_level_15_worm_first_time_only() {
    clang 0 -15 123
    clang 1.4 -12 116
    clang 2.5 -9 110
    clang 3.3 -6 98
    notes tremolo '[C,,_D,]44' | at 0 -7 fade t 4
    slither 3.2 -5 3.8
    growl '[C^F]4 [_DG]8' | at 4 0
    once scene shaft 7.4
}

# It breathes.
snd_level_15_worm_loop_after() {
    whoosh 750 1.1 0.5 | at 0.1 -7
    growl '[C_D]7' 0.45 | at 1.5 0 fade h 0.4
    whoosh 680 1 0.5 | at 3.2 -8
    growl '[B,C]7' 0.45 | at 4.5 -1 fade h 0.4
    slither 0 -12 6.5
    loop ambience shaft 6
}

snd_level_15_worm_hurt() {
    growl '[c^f]11' 0.9 | at 0 0 bend 0.05,350,0.2 0.1,-900,0.9
    creak 420 170 1100 1.1 | at 0 -8
    clang 0.5 -9 147
    slither 0.6 -9 1.6
    once scene shaft 3
}

# Her father's gift drifts down to the opening of the lullaby.
snd_level_15_umbrella_falling() {
    puff 420 0.35 | at 0 -5
    whoosh 1000 2 4 | at 0 -13 tremolo 0.8 70
    notes celesta "e'9 b3 c'3 g3 a6 e12 f'9 c'3 d'3 a3 b6 g14" | at 0.15 0
    notes harp 'C6 G6 e6 A,6 E6 c6 D6 A6 f6 [G,D]18' | at 0.15 -4
    notes hum '[EG]18 [EA]18 [FA]18 [DG]16' | at 0.15 -11
    once effect hall 8.4
}

# A run-up, the umbrella snaps open, and the wind carries her.
snd_level_15_jump_scene() {
    notes harp 'C,/G,/C/D/E/G/A/c/d/e/g/a/' | at 0 -3
    puff 380 0.4 | at 0.6 -1
    thud 170 0.3 | at 0.6 -5
    whoosh 650 1.5 4 | at 0.4 -6 tremolo 0.8 45
    notes strings '[F,CA]18 [F,C_A]12 [C,G,E]16' | at 0.5 -5
    notes celesta "a5 c'5 a'8 _a'6 g'2 f'2 d'2 e'14" | at 0.7 0
    once scene hall 6.8
}

snd_level_15_drawing_colors() {
    local stroke
    for stroke in {0..5}; do
        local moment
        moment=$(calc "$stroke * 0.15")
        whoosh $((1700 + stroke % 2 * 700)) 0.05 0.09 | at "$moment" -3 tremolo 70 50 lowpass 6000
    done
    notes celesta "c'3/ e'3/ g'3/ c''4" | at 0.4 -1
    once effect chamber 1.7
}

snd_level_15_taking_paper() {
    whoosh 2400 0.1 0.16 | at 0 -3 lowpass 7000
    grains 260 0.45 | at 0 0 bandpass 3000 0.8q fade h 0.05 0.45 0.3
    whoosh 1400 0.06 0.2 | at 0.22 -4 tremolo 32 60
    once click close
}
