# What the recipes are written in. A recipe is a function named after its sound. It pipes sources into `at`, which
# lays them on a timeline, and ends with `once` or `loop`, which mixes them:
#
#     thud 90 0.3 | at 0.5 -6 lowpass 800    # half a second in, 6 dB down, through any sox effects
#     once effect chamber
#
# The caller sets $sounds (this folder), $soundfont, $work (an empty folder) and $output.

stream=(-t f32 -r 44100 -c 2)

# Loudness by role: music's is integrated, in LUFS, every other the level of the loudest moment, in dB.
declare -A loudness=([music]=-23 [ambience]=-18 [click]=-17 [effect]=-16 [scene]=-14)
# The peaks, in dB. The game plays every sound at full volume, so the music's are held low enough that they and any
# other sound's add up to less than full scale.
highest_peak=-5
highest_music_peak=-9

# Arguments of sox's reverb: length, damping, size, width, delay, wetness.
declare -A rooms=(
    [close]="15 70 25 60 0 -10"
    [chamber]="45 60 55 80 8 -6"
    [shaft]="68 35 75 100 14 -5"
    [hall]="74 55 100 100 22 -4"
)

# Repeatable noise, no dither.
sox() { command sox -R -D -V2 "$@"; }
calc() { awk "BEGIN { printf \"%.6f\", ($1) }"; }
holds() { awk "BEGIN { exit !($1) }"; }
layer_count() { find "$work" -name 'layer-*' | wc -l; }

# measure FILE FIGURE [effects ending in stats]
measure() { sox "$1" -n "${@:3}" 2>&1 | awk -v figure="$2" 'index($0, figure) == 1 { print $4 }'; }

# loudness_of FILE: integrated loudness in LUFS and true peak in dB, as a listener's meter reads them.
loudness_of() {
    sox "$1" -t wav - | ffmpeg -nostdin -hide_banner -nostats -i - -af ebur128=peak=true -f null - 2>&1 |
        awk '$1 == "I:" { whole = $2 } $1 == "Peak:" { peak = $2 } END { print whole, peak }'
}

# --- Sources

synth() { sox -r 44100 -c 2 -n "${stream[@]}" - synth "$@"; }

# noise white|pink|brown SECONDS. Each layer takes a different stretch, so no two are alike.
noise() {
    local skip
    skip=$(calc "$(layer_count) * 0.037")
    sox -r 44100 -c 1 -n "${stream[@]}" - synth "$(calc "$2 + $skip")" "$1noise" trim "$skip" gain -14
}

# puff HZ SECONDS: a burst of noise around one pitch, dying at once.
puff() { noise white "$(calc "$2 * 2")" | through bandpass "$1" 1.2q lowpass 7000 | decay "$2"; }

# whoosh HZ RISE FALL
whoosh() { noise pink "$(calc "$2 + $3")" | through bandpass "$1" 1q fade h "$2" "$(calc "$2 + $3")" "$3"; }

# thud HZ SECONDS: something soft and heavy, sagging in pitch.
thud() { synth "$(calc "$2 * 2")" triangle "$1/$(calc "$1 * 0.3")" gain -12 lowpass 900 | decay "$2"; }

# ring HZ SECONDS: struck metal, with the uneven overtones of a free bar.
ring() {
    local partials=() ratio
    for ratio in 1 1.51 2.76 4.07 5.4; do partials+=(sine "$(calc "$1 * $ratio")"); done
    sox -r 44100 -c 5 -n "${stream[@]}" - synth "$(calc "$2 * 2")" "${partials[@]}" \
        remix -m 1v0.1,2v0.05,3v0.06,4v0.03,5v0.015 channels 2 | decay "$2"
}

# creak SLIPS_FROM SLIPS_TO HZ SECONDS: stick and slip, so many times a second, in a body that rings at HZ.
creak() {
    synth "$4" sawtooth "$1/$2" gain -20 highpass "$3" equalizer "$3" 9q 18 equalizer "$(calc "$3 * 2.3")" 12q 16 \
        lowpass "$(calc "$3 * 3")" tremolo 7.3 35 fade h "$(calc "$4 * 0.25")" "$4" "$(calc "$4 * 0.4")"
}

# grains PER_SECOND SECONDS: scattered ticks, to be filtered into grit, sparks, paper or bubbles.
grains() {
    awk -v rate="$1" -v seconds="$2" -v seed="$(layer_count)" '
        function random() { seed = (seed * 16807 + 12345) % 2147483647; return seed / 2147483647 }
        BEGIN {
            print "; Sample Rate 4410\n; Channels 2"
            for (i = 0; i < seconds * 4410; i++) {
                size = i > 4 && random() < rate / 4410 ? (random() - 0.5) * random() : 0
                side = 0.3 + 0.4 * random()
                print i / 4410, size * side, size * (1 - side)
            }
        }' | sox -t dat - "${stream[@]}" - upsample 10
}

# Plays the ABC on standard input. abc2midi only mentions a miscounted bar, so any remark of its is an error here.
perform() {
    cat >"$work/part.abc"
    if abc2midi "$work/part.abc" -o "$work/part.mid" | grep -E 'Error|Warning' >&2; then return 1; fi
    fluidsynth -niq -R 0 -C 0 -g 0.4 -r 44100 -O float -o synth.dynamic-sample-loading=1 \
        -F "$work/part.wav" "$soundfont" "$work/part.mid" >&2
    sox -V1 "$work/part.wav" "${stream[@]}" -
}

declare -A instruments=(
    [celesta]=8 [glockenspiel]=9 [box]=10 [vibraphone]=11 [marimba]=12 [bells]=14 [cello]=42 [bass]=43 [tremolo]=44
    [pizzicato]=45 [harp]=46 [timpani]=47 [strings]=49 [choir]=52 [hum]=53 [trumpet]=56 [trombone]=57 [bassoon]=70
    [kalimba]=108 [woodblock]=115 [taiko]=116
)

# notes INSTRUMENT ABC: one unit of length is a tenth of a second.
notes() {
    printf 'X:1\nM:none\nL:1/8\nQ:1/4=300\nK:C\n%%%%MIDI program %s\n%%%%MIDI nobeataccents\n%s z30\n' \
        "${instruments[$1]}" "$2" | perform
}

# growl ABC [SPEED]: the worm's throat, a choir slowed down and shaken.
growl() { notes choir "$1" | through speed "${2:-0.5}" rate 44100 tremolo 27 75 gain -n -6 overdrive 14 gain -9 lowpass 1700; }

through() { sox "${stream[@]}" - "${stream[@]}" - "$@"; }

# decay SECONDS: falls by 50 dB in that time, and to nothing in twice that.
decay() {
    local whole
    whole=$(calc "$1 * 2")
    through fade l 0 "$whole" "$whole" fade h 0.0015
}

# --- The timeline

# at SECONDS DECIBELS [effects]: the level is the layer's peak, relative to the other layers'.
at() {
    sox "${stream[@]}" - "$work/source.sox"
    sox "$work/source.sox" "$work/layer-$(printf %03d "$(layer_count)").sox" "${@:3}" gain -n $(($2 - 18)) pad "$1"
}

# voice SCORE VOICE DECIBELS PAN [effects]: one voice of a score, levelled by its loudest phrase. Pan is -1 to 1.
voice() {
    voice_of "$1" "$2" | perform | sox "${stream[@]}" - "$work/source.sox" "${@:5}"
    local level
    level=$(measure "$work/source.sox" 'RMS Pk' highpass 120 stats -w 1)
    # The short delay puts a loop's seam just ahead of the downbeat instead of on it.
    sox "$work/source.sox" "$work/layer-$(printf %03d "$(layer_count)").sox" gain "$(calc "$3 - 36 - ($level)")" \
        remix "1v$(calc "sqrt(1 - ($4))")" "2v$(calc "sqrt(1 + ($4))")" pad 0.03
}

# The score's header and one voice, with two silent bars for the last note to ring in.
voice_of() {
    awk -v wanted="V:$2" '
        /^V:/ { current = $1; next }
        current == "" || current == wanted { print }
        END { print "Z2 |" }' "$sounds/scores/$1.abc"
}

# Seconds that a score lasts. All its voices must have the same number of bars.
length_of() {
    awk -F '[:/=]' '
        /^M:/ { beats = $2 }
        /^Q:/ { tempo = $4 }
        /^V:/ { current = $2 }
        !/^%/ && current != "" { bars[current] += gsub(/\|/, "") }
        END {
            for (name in bars) if (bars[name] != bars[current]) {
                print FILENAME ": " name " and " current " differ in length" > "/dev/stderr"
                exit 1
            }
            printf "%.4f", bars[current] * beats * 60 / tempo
        }' "$sounds/scores/$1.abc"
}

# --- Mixing down

# once ROLE ROOM [SECONDS]: ends when it has died away, or fades out to end at the given time.
once() {
    mix "$2"
    if (($# > 2)); then
        sox "$work/mix.sox" "$work/whole.sox" fade h 0 "$3" "$(calc "$3 * 0.2")"
    else
        sox "$work/mix.sox" "$work/whole.sox" gain -n -6 reverse silence 1 1s -58d fade h 0.05 reverse
    fi
    level "$1"
    encode "$1" no "$work/level.wav" "$output"
}

# loop ROLE ROOM SECONDS: what rings past the end is folded round onto the start, so there is no seam.
loop() {
    local seconds=${3:?} total turn=0 turns=()
    mix "$2"
    total=$(soxi -s "$work/mix.sox")
    local samples
    samples=$(calc "int($seconds * 44100 + 0.5)")
    samples=${samples%.*}
    for (( ; turn * samples < total; turn++)); do
        sox -V1 "$work/mix.sox" "$work/turn-$turn.sox" trim "$((turn * samples))s" "${samples}s"
        turns+=(-v 1 "$work/turn-$turn.sox")
    done
    sox -m "${turns[@]}" "$work/whole.sox"
    level "$1" loops

    # The codec rounds the two ends of a file differently, which can leave a faint tick. Of eleven starting points a
    # millisecond apart, keep the one where it is faintest.
    local nudge tick faintest=0
    for nudge in 0 44 88 132 176 220 264 308 352 396 440; do
        sox "$work/level.wav" "$work/level.wav" -t wavpcm "$work/turned.wav" trim "${nudge}s" "${samples}s"
        encode "$1" yes "$work/turned.wav" "$work/turned.ogg"
        sox "$work/turned.ogg" "$work/turned.ogg" "$work/join.sox" trim "$((samples - 2205))s" 4410s
        tick=$(measure "$work/join.sox" 'Pk lev' sinc 5k trim 0.049 0.002 stats)
        if holds "$tick < $faintest"; then
            faintest=$tick
            cp "$work/turned.ogg" "$output"
        fi
    done
}

# loop_score SCORE
loop_score() {
    local seconds
    seconds=$(length_of "$1")
    loop music hall "$seconds"
}

mix() {
    local inputs=() layer
    for layer in "$work"/layer-*; do inputs+=(-v 1 "$layer"); done
    # shellcheck disable=SC2086
    sox -m "${inputs[@]}" "$work/mix.sox" pad 0 6 highpass 38 reverb ${rooms[$1]}
}

# level ROLE [loops]. A knock peaks too high to reach its loudness as it is, so up to 5 dB of its first instant is
# rounded off.
level() {
    if [[ $1 == music ]]; then
        level_music "$@"
        return
    fi
    local now peak excess effects
    now=$(measure "$work/whole.sox" 'RMS Pk' pad 0.3 0.3 highpass 100 stats)
    peak=$(measure "$work/whole.sox" 'Pk lev' stats)
    excess=$(calc "$peak + ${loudness[$1]} - ($now) - ($highest_peak)")
    if holds "$excess > 0"; then
        effects=(gain -n -0.1 gain -l "$(calc "$excess < 5 ? $excess : 5")" gain "$highest_peak")
    else
        effects=(gain "$(calc "${loudness[$1]} - ($now)")")
    fi
    sox "$work/whole.sox" -b 24 -t wavpcm "$work/level.wav" "${effects[@]}"
}

# level_music [loops]: brings the music to its loudness, and holds its few loudest notes down under its highest peak.
# A loop is held down in the middle of three copies of itself, so that its end still leads into its start.
level_music() {
    local whole peak gain ceiling=$((highest_music_peak - 1)) samples attempt
    samples=$(soxi -s "$work/whole.sox")
    read -r whole _ < <(loudness_of "$work/whole.sox")
    gain=$(calc "${loudness[music]} - ($whole)")
    # Holding the peaks down takes a little loudness away, which the next attempt gives back.
    for attempt in 1 2 3 4; do
        local held=(compand 0.001,0.15 "-90,-90,$ceiling,$ceiling,0,$ceiling" 0 -90 0.003)
        if [[ ${1-} == loops ]]; then
            sox "$work/whole.sox" "$work/whole.sox" "$work/whole.sox" "$work/held.sox" gain "$gain" "${held[@]}" \
                trim "$((samples + 132))s" "${samples}s"
        else
            sox "$work/whole.sox" "$work/held.sox" gain "$gain" "${held[@]}" trim 132s
        fi
        read -r whole peak < <(loudness_of "$work/held.sox")
        peak=$(calc "$peak + ${loudness[music]} - ($whole)")
        holds "($whole - (${loudness[music]}))^2 < 0.01 && $peak < $highest_music_peak - 0.5" && break
        gain=$(calc "$gain + ${loudness[music]} - ($whole)")
        holds "$peak < $highest_music_peak - 0.5" || ceiling=$(calc "$ceiling + $highest_music_peak - 0.5 - ($peak)")
    done
    sox "$work/held.sox" -b 24 -t wavpcm "$work/level.wav" gain "$(calc "${loudness[music]} - ($whole)")"
}

# encode ROLE LOOPS FROM TO: the tags tell scripts/check-sound what to expect of the file.
encode() { oggenc -Q -q 5 --serial 1 -c "ROLE=$1" -c "LOOP=$2" -o "$4" "$3"; }
