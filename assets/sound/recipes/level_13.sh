# Wood, brass and clockwork, in G major.

snd_level_13_soundtrack() {
    voice level_13 celesta 0 0.15
    voice level_13 clarinet -3 -0.3 lowpass 4000
    voice level_13 pizzicato -3 0.1
    voice level_13 clock -13 0.45
    loop_score level_13
}

snd_level_13_memory_buble_loop() {
    voice level_13_memory box 0 0.2 lowpass 5000
    voice level_13_memory harp -1 -0.3
    voice level_13_memory choir -5 0
    loop_score level_13_memory
}

snd_click_13() {
    notes woodblock 'g' | at 0 0
    notes celesta "g'" | at 0.01 -4
    once click close 0.4
}

snd_level_13_toy_button() {
    puff 1800 0.08 | at 0 -2
    thud 320 0.12 | at 0 -4
    notes woodblock "c'/d'/c'/d'/c'/d'/" | at 0.06 -9
    notes box "g/b/d'/g'3" | at 0.12 0
    once effect chamber 1.2
}

snd_level_13_lift_button() {
    puff 1400 0.1 | at 0 -3
    thud 240 0.15 | at 0 -3
    notes glockenspiel 'd8' | at 0.09 -3
    notes vibraphone 'd8' | at 0.09 0
    once effect chamber 1.3
}

# clock_leg SPRING_FROM SPRING_TO NOTES
clock_leg() {
    creak "$1" "$2" 900 0.28 | at 0 -7
    notes bassoon "$3" | at 0.02 -2
    notes pizzicato "$3" | at 0.02 0
    notes woodblock 'c' | at 0.27 -4
    once effect chamber 0.9
}

snd_level_13_silly_walk_clock_leg_1() { clock_leg 25 70 'G,D'; }
snd_level_13_silly_walk_clock_leg_2() { clock_leg 70 25 'EB,'; }

snd_level_13_giraffe_walking() {
    notes woodblock 'G,4 D4 A,4 C4 G,4 D4 B,4 C4' | at 0.03 0 lowpass 2500
    local step
    for step in {0..7}; do
        thud $((120 + step % 2 * 20)) 0.3 | at "$(calc "0.03 + $step * 0.4")" -3
    done
    creak 30 55 700 0.35 | at 0.5 -13
    creak 50 28 760 0.35 | at 2.1 -13
    loop ambience chamber 3.2
}

# Heard from inside a memory: two horns, tyres, and no crash, only a bell where it would be.
snd_level_13_car_horn() {
    notes trumpet '[^FA]2 z [^FA]12' | at 0 0 overdrive 12 lowpass 2200 bend 0.9,-180,0.6
    creak 620 480 1500 1.1 | at 0.6 -13
    whoosh 600 1.3 0.25 | at 0.1 -7
    notes bells 'E20' | at 1.6 -6
    once scene hall 4.2
}

# The tremor grows until the floor gives way; then the clocks tumble after her.
snd_level_13_screen_shake() {
    noise brown 11 | at 0 0 lowpass 320 tremolo 11 50 fade t 4 11 4.5
    grains 70 10 | at 0.4 -7 bandpass 800 1q fade t 5 10 4
    notes tremolo '[E,,B,,]20 [E,,B,,F,]20 [E,,B,,F,_B,]17' | at 0 -5 fade t 3
    puff 500 0.6 | at 0 -8
    creak 14 45 380 1.6 | at 1.2 -11
    creak 20 70 440 1.8 | at 3.7 -8
    notes taiko 'C,3 G,,2 D,5 A,,8' | at 5.67 0
    puff 900 1.2 | at 5.67 -4
    notes bells 'e3 B4 F5 E20' | at 5.75 -8
    notes harp "b'a'g'e'bagedBAGEDB,G,E,6" | at 6.2 -7
    once scene hall 11
}
