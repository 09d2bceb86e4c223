#!/usr/bin/env python3
"""Synthesises every sound of the game into content/sounds, with nothing but the standard library.

usage: tools/sounds/make_sounds.py [NAME...]

The same script always gives the same files. Everything is in C major, so effects never clash with the tune.
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
TAU = 2 * math.pi
FOLDER = Path(__file__).resolve().parents[2] / "content" / "sounds"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    """'A4' is 440 Hz."""
    return 440 * 2 ** ((SEMITONES[note[0]] + 12 * (int(note[1]) - 4) - 9) / 12)


def frames(seconds):
    return round(seconds * RATE)


def shaped(samples, attack, release):
    """Eases both ends to zero: a wave that starts or stops abruptly clicks."""
    for i in range(min(frames(attack), len(samples))):
        samples[i] *= math.sin(math.pi / 2 * i / frames(attack)) ** 2
    for i in range(min(frames(release), len(samples))):
        samples[-1 - i] *= math.sin(math.pi / 2 * i / frames(release)) ** 2
    return samples


# Voices


def struck(pitch, seconds, partials, attack=0.003):
    """Something hit or plucked. A partial is (frequency ratio, level, seconds to fall to a third)."""
    samples = [0.0] * frames(seconds)
    for ratio, level, decay in partials:
        if pitch * ratio > 0.45 * RATE:
            continue
        step, fall = TAU * pitch * ratio / RATE, math.exp(-1 / (decay * RATE))
        for i in range(len(samples)):
            samples[i] += level * math.sin(step * i)
            level *= fall
    return shaped(samples, attack, seconds / 4)


def marimba(pitch, seconds=0.9):
    return struck(pitch, seconds, [(1, 1, seconds / 4), (4, 0.2, 0.045), (9.2, 0.04, 0.015)])


def kalimba(pitch, seconds=1.8):
    return struck(pitch, seconds, [(1, 1, 0.5), (2, 0.16, 0.25), (3, 0.05, 0.12), (5.4, 0.05, 0.03)], 0.005)


def chime(pitch, seconds=0.5):
    return struck(pitch, seconds, [(1, 1, seconds / 4), (2, 0.25, seconds / 8), (3, 0.07, seconds / 14)])


def guitar(pitch, seconds=1.6):
    return struck(pitch, seconds, [(n, n**-1.9, 0.6 / n**0.8) for n in range(1, 7)], 0.008)


def bass(pitch, seconds=1.5):
    return struck(pitch, seconds, [(1, 1, 0.6), (2, 0.4, 0.35), (3, 0.1, 0.2)], 0.014)


def pad(pitch, seconds):
    """Two slightly detuned tones that swell and fade."""
    step = TAU * pitch / RATE
    samples = [math.sin(step * i * 0.9985) + 0.6 * math.sin(step * i * 1.0015) for i in range(frames(seconds))]
    return shaped(samples, seconds / 3, seconds / 3)


def glide(start, end, seconds, decay):
    """A tone that slides: upwards it is a bubble or a bird, downwards a thump."""
    samples, phase = [], 0.0
    for i in range(frames(seconds)):
        time = i / RATE
        phase += TAU * (end + (start - end) * math.exp(-5 * time / seconds)) / RATE
        samples.append(math.sin(phase) * math.exp(-time / decay))
    return shaped(samples, 0.003, seconds / 3)


def rustle(low, high, seconds, decay, attack=0.002, seed=1):
    """Noise between two frequencies, dying away."""
    chance = random.Random(seed)
    keep_high, keep_low = math.exp(-TAU * high / RATE), math.exp(-TAU * low / RATE)
    samples, once, twice, rumble = [], 0.0, 0.0, 0.0
    for i in range(frames(seconds)):
        once += (2 * chance.random() - 1 - once) * (1 - keep_high)
        twice += (once - twice) * (1 - keep_high)
        rumble += (twice - rumble) * (1 - keep_low)
        samples.append(3 * (twice - rumble) * math.exp(-i / RATE / decay))
    return shaped(samples, attack, seconds / 3)


def call(start, end, seconds, vowel, attack=0.008):
    """An animal's voice: a sliding tone whose overtones are loudest near the frequency `vowel`."""
    samples, phase = [], 0.0
    for i in range(frames(seconds)):
        pitch = start + (end - start) * (i / frames(seconds)) ** 2
        phase += TAU * pitch / RATE
        samples.append(sum(math.sin(n * phase) / (1 + (2.5 * (n * pitch / vowel - 1)) ** 2) / n for n in range(1, 9)))
    return shaped(samples, attack, seconds / 2)


def knock(pitch):
    return struck(pitch, 0.16, [(1, 1, 0.03), (2.3, 0.5, 0.018), (3.9, 0.22, 0.01)], 0.001)


# Mixing


def mix(layers, loop_seconds=None):
    """Sums (start, level, samples). In a loop, whatever rings past the end comes round to the start."""
    length = frames(loop_seconds) if loop_seconds else max(frames(start) + len(part) for start, _, part in layers)
    samples = [0.0] * length
    for start, level, part in layers:
        for i, value in enumerate(part, frames(start)):
            samples[i % length] += level * value
    return samples


def in_a_room(loop, wet):
    """Soft echoes. They are warmed up on the loop's own end, so that they cross the seam too."""
    warm_up = frames(4)
    dry = loop[-warm_up:] + loop
    echoes = [0.0] * len(dry)
    for delay in (653, 811, 947, 1109, 1361):
        line, dulled, feedback = [0.0] * delay, 0.0, 10 ** (-3 * delay / (1.5 * RATE))
        for i, value in enumerate(dry):
            echo = line[i % delay]
            dulled += (echo - dulled) * 0.55
            line[i % delay] = value + dulled * feedback
            echoes[i] += echo
    return [value + wet * echo for value, echo in zip(loop, echoes[warm_up:])]


def run(voice, notes, gap, start=0.0, level=1.0):
    return [(start + i * gap, level, voice(frequency(note))) for i, note in enumerate(notes.split())]


# Tunes

CHORDS = {
    "C": "C3 G3 C4 E4",
    "Dm": "D3 A3 D4 F4",
    "Em": "E3 G3 B3 E4",
    "F": "F2 A3 C4 F4",
    "G": "G2 G3 B3 D4",
    "Am": "A2 A3 C4 E4",
}


def tune(tempo, voice, picking, bars, birds=()):
    """A bar is a chord and its melody in quavers, '.' letting the last note ring. `picking` is which of the chord's
    notes the guitar plays on each quaver, and `birds` are the bars in which one sings."""
    chance = random.Random(tempo)
    quaver, layers = 30 / tempo, []
    bar_seconds = len(picking) * quaver
    for number, (chord, melody) in enumerate(bars):
        start, tones = number * bar_seconds, [frequency(note) for note in CHORDS[chord].split()]
        layers.append((start, 0.42, bass(tones[0])))
        if len(picking) == 8:
            layers.append((start + 4 * quaver, 0.26, bass(tones[0] * 1.5)))
        layers += [(start, 0.035, pad(tone, bar_seconds * 1.35)) for tone in tones[1:]]
        for step, (string, note) in enumerate(zip(picking, melody.split(), strict=True)):
            # Off-beats come a little late and soft, as they do under a human hand.
            is_off_beat = step % 2
            time = start + (step + 0.1 * is_off_beat) * quaver
            touch = (0.8 if is_off_beat else 1) * (0.9 + 0.1 * chance.random())
            if string != ".":
                layers.append((time + 0.006, 0.2 * touch, guitar(tones[int(string)])))
            if note != ".":
                layers.append((time, 0.46 * touch, voice(frequency(note))))
        if number in birds:
            pitch = 2500 + 700 * chance.random()
            for chirp in range(2 + number % 2):
                layers.append((start + 5 * quaver + 0.13 * chirp, 0.03, glide(0.75 * pitch, pitch, 0.09, 0.06)))
    return in_a_room(mix(layers, len(bars) * bar_seconds), 0.07)


def ambiant():
    opening = [
        ("C", "E5 .  G5 .  E5 D5 C5 . "),
        ("Am", "C5 .  .  A4 C5 .  E5 . "),
        ("F", "F5 .  E5 .  C5 .  A4 . "),
        ("G", "D5 .  .  .  .  .  .  . "),
        ("C", "E5 .  G5 .  A5 G5 E5 . "),
        ("Am", "C5 .  .  D5 E5 .  A4 . "),
        ("G", "D5 .  .  E5 D5 .  B4 . "),
        ("C", "C5 .  .  .  .  .  .  . "),
    ]
    answer = [
        ("F", "A5 .  .  G5 F5 .  C5 . "),
        ("C", "G5 .  .  .  E5 .  .  . "),
        ("Dm", "F5 .  .  E5 D5 .  A4 . "),
        ("Am", "E5 .  .  .  .  .  C5 D5"),
        ("F", "C5 .  F5 .  A5 .  .  G5"),
        ("Em", "G5 .  E5 .  B4 .  .  . "),
        ("Dm", "A4 .  D5 .  F5 .  E5 . "),
        ("G", "D5 .  .  .  .  .  .  . "),
    ]
    # The opening comes back changed, in another order of chords, so that the loop is long enough not to be learnt.
    variation = [
        ("Am", "E5 .  C5 .  A4 .  C5 E5"),
        ("F", "A4 .  C5 .  F5 .  E5 . "),
        ("C", "G5 .  E5 .  C5 .  E5 . "),
        ("G", "D5 .  .  B4 G4 .  .  . "),
        ("F", "C5 .  F5 .  A5 .  G5 F5"),
        ("C", "E5 .  .  G5 E5 .  C5 . "),
        ("Dm", "D5 .  F5 .  A5 .  F5 . "),
        ("G", "B4 .  .  .  D5 .  .  . "),
    ]
    # The melody rests for a while, so that an hour of it does not wear.
    rest = [
        ("Am", ".  .  .  .  .  .  .  . "),
        ("Em", ".  .  .  .  G4 .  B4 . "),
        ("F", "A4 .  .  .  .  .  .  . "),
        ("C", ".  .  .  .  E4 .  G4 . "),
        ("F", "A4 .  .  .  .  .  .  . "),
        ("C", ".  .  .  .  G4 .  C5 . "),
        ("Dm", "D5 .  .  .  .  .  .  . "),
        ("G", ".  .  .  .  G4 .  C5 D5"),
    ]
    return tune(84, kalimba, ".123.2.1", opening + answer + variation + rest, birds=(3, 7, 15, 19, 24, 26, 29))


def music01():
    bars = [
        ("C", "C5 .  E5 G5 .  E5 G5 . "),
        ("F", "A5 .  F5 .  C5 .  .  . "),
        ("C", "G5 .  E5 C5 .  D5 E5 . "),
        ("G", "D5 .  B4 .  G4 .  .  . "),
        ("Am", "A4 .  C5 E5 .  C5 E5 . "),
        ("F", "F5 .  A5 .  F5 E5 C5 . "),
        ("G", "D5 .  G5 .  D5 .  B4 . "),
        ("C", "C5 .  .  .  .  .  G4 . "),
    ]
    return tune(108, marimba, ".1.3.2.3", bars)


def music02():
    bars = [
        ("Am", "E5 .  .  C5 A4 . "),
        ("F", "C5 .  .  .  F5 . "),
        ("C", "E5 .  .  G5 E5 . "),
        ("G", "D5 .  .  .  .  . "),
        ("F", "A4 .  C5 .  F5 . "),
        ("C", "G5 .  .  E5 C5 . "),
        ("Dm", "D5 .  F5 .  A4 . "),
        ("Em", "B4 .  .  .  G4 . "),
    ]
    return tune(80, kalimba, ".12321", bars)


# Effects


def basic_button():
    return mix([(0, 1, glide(390, frequency("G5"), 0.09, 0.03)), (0, 0.25, knock(520))])


def claim_button():
    return mix(run(chime, "G5 C6 E6", 0.06) + [(0.18, 0.6, chime(frequency("G6"), 0.6))])


def upgrade_button():
    rise = run(lambda pitch: marimba(pitch, 0.4), "C5 E5 G5", 0.065)
    return mix(rise + run(lambda pitch: chime(pitch, 0.7), "C6 E6", 0.012, start=0.195, level=0.6))


def money():
    """Every gain plays it, up to twenty times a second: a bubble, with only a glint of coin."""
    return mix([(0, 1, glide(330, frequency("G5"), 0.085, 0.03)), (0.03, 0.4, chime(frequency("C6"), 0.2))])


def drop():
    return mix([(0, 1, glide(620, frequency("G4"), 0.085, 0.028)), (0, 0.15, knock(392))])


def footstep():
    """Two or three a second, all day long: a soft thud and a dull scuff, with no hiss to tire of."""
    return mix([(0, 1, glide(190, 110, 0.08, 0.022)), (0.004, 0.4, rustle(300, 1000, 0.11, 0.03, attack=0.012))])


def axe_hit():
    return mix([(0, 1, knock(330)), (0, 0.8, glide(210, 105, 0.18, 0.05)), (0, 0.5, rustle(700, 3200, 0.1, 0.016))])


def pickaxe_hit():
    ring = struck(frequency("E6"), 0.26, [(1, 1, 0.045), (1.59, 0.5, 0.03), (2.65, 0.2, 0.02)], 0.001)
    grit = [(0.05 + 0.04 * i, 0.2 / (i + 1), rustle(900, 3000, 0.04, 0.01, seed=i)) for i in range(3)]
    return mix([(0, 0.7, ring), (0, 0.8, glide(280, 150, 0.12, 0.03)), (0, 0.5, rustle(900, 4000, 0.07, 0.012))] + grit)


def build():
    hammer = [(0.09 * i, 0.8, knock(pitch)) for i, pitch in enumerate((262, 330, 392))]
    puff = [(0.27, 0.9, glide(200, 98, 0.25, 0.08)), (0.27, 0.35, rustle(250, 1400, 0.4, 0.11, attack=0.03))]
    return mix(hammer + puff + run(marimba, "C5 E5 G5 C6", 0.035, start=0.29, level=0.45))


def cluck():
    return mix([(0, 0.7, call(440, 349, 0.07, 900)), (0.11, 0.7, call(440, 349, 0.07, 900)), (0.22, 1, call(587, 784, 0.18, 1300))])


def quack():
    return mix([(0, 1, call(330, 247, 0.14, 1400)), (0.19, 0.8, call(294, 220, 0.16, 1300))])


def moo():
    return mix([(0, 0.7, call(131, 165, 0.35, 300, 0.1)), (0.18, 1, call(165, 123, 0.7, 480, 0.15))])


def splash():
    drops = [(0.07 + 0.06 * i, 0.5 / (i + 1), glide(0.55 * pitch, pitch, 0.07, 0.03)) for i, pitch in enumerate((784, 1047, 880))]
    return mix([(0, 1, glide(190, 520, 0.13, 0.05)), (0, 0.45, rustle(600, 3600, 0.34, 0.09, attack=0.012))] + drops)


def boat_bell():
    return mix([(0.2 * i, 1, chime(frequency("G5"), 0.8)) for i in range(2)])


# Stations. These repeat all day, so they are dull, short and without a tune.


def patter(low, high, count, gap, seconds=0.04):
    """Grains of noise, at uneven times and levels."""
    chance = random.Random(count)
    return [
        (gap * (i + 0.6 * chance.random()), 0.5 + 0.5 * chance.random(), rustle(low, high, seconds, seconds / 4, seed=i))
        for i in range(count)
    ]


def sow():
    return mix([(0, 0.5, rustle(500, 2200, 0.3, 0.12, attack=0.06))] + patter(1200, 3600, 9, 0.045))


def swish():
    return mix([(0, 1, rustle(900, 3400, 0.17, 0.07, attack=0.05)), (0.06, 0.25, glide(700, 1047, 0.06, 0.02))])


def ripe():
    return mix(run(lambda pitch: kalimba(pitch, 0.6), "E5 G5 C6", 0.08))


def pop():
    return glide(frequency("C4"), frequency("E5"), 0.11, 0.035)


def grind():
    turns = [(0.36 * i, 1, rustle(90, 520, 0.42, 0.3, attack=0.14, seed=i)) for i in range(3)]
    return mix(turns + [(0.3 + 0.36 * i, 0.12, knock(196)) for i in range(3)])


def clatter():
    return mix([(0.14 * i, 0.7 if i % 2 else 1, knock(523 if i % 2 else 392)) for i in range(6)])


def crackle():
    return mix([(0, 1.2, rustle(110, 480, 1, 0.6, attack=0.2))] + patter(900, 2800, 7, 0.12, 0.025))


def squish():
    presses = [(0.4 * i, 0.6, rustle(300, 1300, 0.24, 0.1, attack=0.05, seed=i)) for i in range(2)]
    return mix(presses + [(0.06 + 0.4 * i, 1, glide(330, 131, 0.2, 0.07)) for i in range(2)])


def sizzle():
    return mix([(0, 0.8, rustle(2000, 4600, 1.1, 0.6, attack=0.06))] + patter(1800, 4600, 12, 0.075, 0.02))


def slicing():
    cuts = [0.16 * i for i in range(5)]
    return mix([(at, 1, knock(440)) for at in cuts] + [(at, 0.6, rustle(1400, 3800, 0.04, 0.01)) for at in cuts])


def simmer():
    pitches = (392, 523, 330, 440, 587, 349, 494)
    return mix([(0.13 * i, 1 - 0.07 * i, glide(0.55 * pitch, pitch, 0.09, 0.035)) for i, pitch in enumerate(pitches)])


def munch():
    return mix(patter(400, 1900, 4, 0.17, 0.09))


def till():
    return mix([(0, 0.5, rustle(1500, 4000, 0.03, 0.008)), (0.02, 1, chime(frequency("E6"), 0.3))])


def hammer():
    return mix([(0, 1, knock(294)), (0.17, 0.7, knock(330))])


def anvil():
    def ring(seconds):
        return struck(frequency("C6"), seconds, [(1, 1, seconds / 4), (1.5, 0.4, 0.08), (2.76, 0.3, 0.04)], 0.001)

    return mix([(0, 0.7, ring(0.25)), (0.18, 1, ring(0.7)), (0, 0.5, knock(262)), (0.18, 0.6, knock(262))])


def pump():
    return mix([(0, 1, glide(220, 98, 0.22, 0.08)), (0.12, 0.6, rustle(400, 2400, 0.5, 0.2, attack=0.08))])


def power_up():
    return mix([(0, 0.6, glide(98, frequency("C5"), 0.7, 0.5))] + run(chime, "C5 G5 C6", 0.09, start=0.35))


# Each sound, and its peak as a share of full scale.
SOUNDS = {
    "BasicBtn": (basic_button, 0.55),
    "ClaimBtn": (claim_button, 0.55),
    "UpgradeBtn": (upgrade_button, 0.6),
    "Money": (money, 0.5),
    "Drop": (drop, 0.5),
    "Footstep": (footstep, 0.4),
    "AxeHit": (axe_hit, 0.65),
    "PickaxeHit": (pickaxe_hit, 0.6),
    "Build": (build, 0.7),
    "Cluck": (cluck, 0.5),
    "Quack": (quack, 0.5),
    "Moo": (moo, 0.5),
    "Splash": (splash, 0.5),
    "BoatBell": (boat_bell, 0.5),
    "Sow": (sow, 0.5),
    "Swish": (swish, 0.5),
    "Ripe": (ripe, 0.5),
    "Pop": (pop, 0.5),
    "Grind": (grind, 0.5),
    "Clatter": (clatter, 0.5),
    "Crackle": (crackle, 0.5),
    "Squish": (squish, 0.5),
    "Sizzle": (sizzle, 0.5),
    "Slice": (slicing, 0.5),
    "Simmer": (simmer, 0.5),
    "Munch": (munch, 0.5),
    "Till": (till, 0.5),
    "Hammer": (hammer, 0.5),
    "Anvil": (anvil, 0.5),
    "Pump": (pump, 0.5),
    "PowerUp": (power_up, 0.5),
    "Ambiant": (ambiant, 0.28),
    "Music01": (music01, 0.28),
    "Music02": (music02, 0.28),
}


def write(name):
    make, peak = SOUNDS[name]
    samples = make()
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(value * gain) for value in samples)))
    print(f"{name}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    for sound in sys.argv[1:] or SOUNDS:
        if sound not in SOUNDS:
            sys.exit(f"No sound is called {sound}. There are: {', '.join(SOUNDS)}")
        write(sound)
