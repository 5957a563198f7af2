# Aveth's feet and wheels. She takes four light steps a second, and no two in a loop are the same.

snd_hard_steps() {
    local step pitches=(210 180 220 172 200 186 228 176) levels=(0 -3 -1 -4 0 -2 -1 -3)
    for step in {0..7}; do
        local heel toe level=${levels[step]}
        heel=$(calc "0.05 + $step / 4")
        toe=$(calc "$heel + 0.045")
        thud "${pitches[step]}" 0.16 | at "$heel" $((level - 3))
        puff $((pitches[step] * 4)) 0.16 | at "$heel" "$level" lowpass 3500
        puff $((pitches[step] * 9)) 0.12 | at "$toe" $((level - 10)) lowpass 5000
    done
    loop ambience close 2
}

snd_steps_grass() {
    local step pitches=(2600 2100 2800 2000 2400 2200 3000 1900) levels=(0 -3 -1 -4 0 -2 -1 -3)
    for step in {0..7}; do
        local heel level=${levels[step]}
        heel=$(calc "0.05 + $step / 4")
        thud 150 0.18 | at "$heel" $((level - 3))
        whoosh "${pitches[step]}" 0.02 0.13 | at "$heel" $((level - 4)) lowpass 6000
        grains 500 0.14 | at "$heel" $((level - 5)) bandpass 3400 1q lowpass 6000 fade h 0.01 0.14 0.1
    done
    loop ambience close 2
}

snd_wheelchair() {
    noise brown 4.5 | at 0 0 bandpass 210 0.9q tremolo 1 35 fade q 0.5 4.5 0.5
    grains 220 4.5 | at 0 -11 bandpass 1100 1q fade q 0.5 4.5 0.5
    # The spokes tick, and one bearing squeaks once a turn.
    local tick
    for tick in {0..15}; do
        puff $((2600 + tick % 3 * 300)) 0.04 | at "$(calc "0.1 + $tick / 4")" $((-11 - tick % 2 * 4))
    done
    creak 380 450 1300 0.22 | at 0.7 -20
    creak 400 440 1300 0.18 | at 2.7 -22
    loop ambience close 4
}

snd_aveth_touching_floor() {
    thud 150 0.35 | at 0 0
    puff 700 0.22 | at 0 -3
    thud 180 0.2 | at 0.06 -6
    whoosh 1800 0.03 0.2 | at 0.02 -14
    once click close
}
