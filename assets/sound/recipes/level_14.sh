# An old wooden house at night, in D minor.

snd_level_14_soundtrack() {
    # A second, wavering copy makes the music box sound worn.
    voice level_14 box 0 0.2 chorus 0.8 0.9 25 0.35 0.4 3 -s lowpass 4500
    voice level_14 cello -1 -0.3 lowpass 3000
    voice level_14 strings -7 0.1 lowpass 2000
    loop_score level_14
}

snd_click_14() {
    notes pizzicato 'D' | at 0 0
    puff 900 0.1 | at 0 -5
    once click close 0.4
}

# latch SECONDS DECIBELS HZ: a small metal catch.
latch() {
    puff $(($3 * 2)) 0.07 | at "$1" "$2"
    ring "$3" 0.16 | at "$1" $(($2 - 4))
    thud $(($3 / 4)) 0.12 | at "$1" $(($2 - 3))
}

snd_level_14_door() {
    latch 0 -4 900
    creak 45 130 620 0.7 | at 0.1 -5
    whoosh 350 0.4 0.3 | at 0.15 -13
    thud 120 0.5 | at 0.85 0
    puff 450 0.3 | at 0.85 -3
    latch 0.9 -8 760
    once effect chamber
}

snd_level_14_lightswitch() {
    latch 0 -1 1300
    latch 0.055 0 950
    once click chamber
}

snd_level_14_taking_bulb() {
    creak 170 260 2100 0.16 | at 0 -6
    creak 190 290 2200 0.16 | at 0.22 -5
    creak 210 330 2300 0.14 | at 0.44 -6
    ring 1760 0.9 | at 0.62 0
    once effect chamber
}

snd_level_14_unlocking_drawer() {
    grains 90 0.25 | at 0 -6 bandpass 3200 5q
    latch 0.3 -5 1200
    latch 0.42 0 800
    creak 60 38 420 0.5 | at 0.6 -4
    whoosh 700 0.2 0.3 | at 0.6 -7
    thud 170 0.25 | at 1.05 -3
    once effect chamber
}

snd_level_14_fire() {
    noise brown 9 | at 0 -7 lowpass 520 tremolo 0.375 30 tremolo 5.25 20 fade q 1 9 1
    noise pink 9 | at 0 -25 bandpass 2400 0.7q fade q 1 9 1
    grains 28 8 | at 0 0 bandpass 2600 0.8q
    grains 5 8 | at 0 -1 bandpass 950 3q
    loop ambience chamber 8
}

snd_level_14_open_oven() {
    latch 0 -2 620
    creak 110 240 1050 0.55 | at 0.1 -5
    ring 175 1.3 | at 0.62 0
    puff 700 0.2 | at 0.62 -4
    whoosh 300 0.4 0.7 | at 0.5 -7
    once effect chamber
}

snd_level_14_fireexplosion() {
    whoosh 260 0.12 1.7 | at 0 0
    whoosh 1300 0.18 0.9 | at 0 -6
    thud 110 1.2 | at 0.08 -3
    grains 70 2 | at 0.15 -5 bandpass 2600 0.8q fade t 0 2 1.8
    once scene chamber
}

snd_level_14_putting_fire_out() {
    puff 1000 0.5 | at 0 -1
    grains 60 0.6 | at 0 -3 bandpass 650 14q
    grains 50 0.7 | at 0.05 -5 bandpass 1150 16q
    whoosh 4600 0.2 2.2 | at 0.1 -2 lowpass 8000
    grains 120 2 | at 0.2 -9 bandpass 4000 1q fade t 0 2 1.8
    once effect chamber
}

snd_level_14_oneiro_disappearing() {
    whoosh 900 0.15 0.9 | at 0 -5
    notes harp 'D/F/A/^c/e/f/a/' | at 0 -2
    notes celesta "e''^c''a'f'e'^c'a6" | at 0.3 0
    notes hum '[DA^c]9' | at 0 -8
    grains 60 1.8 | at 0.2 -14 bandpass 6500 9q fade t 0.2 1.8 1.4
    once effect hall 3.2
}

# One knock for each of the eight planks, as it lets go.
snd_level_14_stairs_dropping() {
    local plank frames=(5 8 12 16 20 25 29 35) pitches=(A G F E D ^C _B, A,)
    creak 30 80 480 0.2 | at 0 -6
    for plank in {0..7}; do
        local moment
        moment=$(calc "${frames[plank]} / 30")
        notes marimba "${pitches[plank]}" | at "$moment" -3
        puff $((900 - plank * 60)) 0.2 | at "$moment" -2
    done
    notes taiko 'C2 A,1 D2 G,4' | at 1.7 -5 lowpass 900
    once effect shaft 3.4
}

snd_level_14_installing_eye() {
    ring 1480 0.25 | at 0 -6
    latch 0.14 -1 700
    notes celesta "d a e'6" | at 0.2 -2
    creak 22 40 330 0.9 | at 0.35 -3
    thud 110 0.5 | at 1.2 -2
    once effect chamber 2.2
}

# The house shakes for two and a half seconds before the worm comes through it.
snd_level_14_monster_intro() {
    noise brown 8 | at 0 -2 lowpass 300 tremolo 13 55 fade t 0.6 8 4
    grains 35 2.6 | at 0.1 -10 bandpass 2900 20q
    notes tremolo '[D,,A,,_E,]58' | at 0 -6 fade t 2.4
    notes taiko 'G,,8' | at 2.5 -1
    growl '[D^G]7 [^CG]9' | at 2.5 0
    creak 12 30 420 2.5 | at 4 -9
    once scene shaft 8
}
