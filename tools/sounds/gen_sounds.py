#!/usr/bin/env python3
"""gen_sounds.py -- writes the music, interface and vehicle sounds under assets/Sound as 16-bit mono WAV.

Loops are rendered into a circular buffer: every note's tail wraps to the start, so the last sample runs
into the first without a seam. Fixed seeds keep the output byte-for-byte reproducible."""
import math
import os
import random
import struct
import wave

RATE = 22050
ASSETS = os.environ.get("RD_ASSETS_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
ROOT = os.path.join(ASSETS, "Sound")


def save(rel, samples, peak=0.8):
    path = os.path.join(ROOT, rel + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    top = max(1e-9, max(abs(s) for s in samples))
    k = peak / top
    data = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * k)) * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


class Loop:
    """A circular mix buffer of a whole number of beats."""

    def __init__(self, bpm, beats):
        self.beat = 60.0 / bpm
        self.n = int(round(beats * self.beat * RATE))
        self.buf = [0.0] * self.n

    def add(self, start_beat, samples):
        i0 = int(round(start_beat * self.beat * RATE))
        for i, s in enumerate(samples):
            self.buf[(i0 + i) % self.n] += s

    def echo(self, delay_beats, feedback, rounds=4):
        d = int(round(delay_beats * self.beat * RATE))
        src = self.buf[:]
        g = feedback
        for r in range(1, rounds + 1):
            off = d * r
            for i in range(self.n):
                self.buf[(i + off) % self.n] += src[i] * g
            g *= feedback


def tone(freq, dur, attack=0.01, release=0.2, harmonics=((1, 1.0),), vib=0.0):
    n = int((dur + release) * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if t > dur:
            env *= max(0.0, 1 - (t - dur) / release)
        f = freq * (1 + vib * math.sin(2 * math.pi * 5 * t))
        s = sum(a * math.sin(2 * math.pi * f * h * t) for h, a in harmonics)
        out.append(s * env)
    return out


def pluck(freq, dur, decay=6.0, harmonics=((1, 1.0), (2, 0.4), (3, 0.15))):
    n = int(dur * RATE)
    return [sum(a * math.sin(2 * math.pi * freq * h * i / RATE) for h, a in harmonics) *
            math.exp(-decay * i / RATE) * min(1.0, i / 40) for i in range(n)]


def noise_burst(rng, dur, decay, lowpass=0.5):
    n = int(dur * RATE)
    out, y = [], 0.0
    for i in range(n):
        y += lowpass * (rng.uniform(-1, 1) - y)
        out.append(y * math.exp(-decay * i / RATE))
    return out


def kick(dur=0.35):
    out, ph = [], 0.0
    for i in range(int(dur * RATE)):
        t = i / RATE
        ph += 2 * math.pi * (50 + 90 * math.exp(-t * 25)) / RATE
        out.append(math.sin(ph) * math.exp(-t * 9))
    return out


PAD = ((1, 1.0), (2, 0.25), (3, 0.12), (4, 0.05))


def main_menu_bgm():
    # Calm free-driving music: I - vi - IV - V in C at 96 bpm, eight bars, pads, bass and a plucked arpeggio.
    loop = Loop(96, 32)
    chords = [(60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62)] * 2
    for bar, ch in enumerate(chords):
        b0 = bar * 4
        for note in ch:
            loop.add(b0, [s * 0.16 for s in tone(midi(note), 4 * loop.beat, attack=0.6, release=0.8, harmonics=PAD)])
        loop.add(b0, [s * 0.35 for s in tone(midi(ch[0] - 24), 1.8 * loop.beat, attack=0.02, release=0.3)])
        loop.add(b0 + 2, [s * 0.30 for s in tone(midi(ch[0] - 24), 1.8 * loop.beat, attack=0.02, release=0.3)])
        arp = [ch[0] + 12, ch[1] + 12, ch[2] + 12, ch[1] + 12]
        for k in range(8):
            loop.add(b0 + k * 0.5, [s * 0.14 for s in pluck(midi(arp[k % 4]), 0.9)])
    loop.echo(0.75, 0.3)
    save("Music/MainMenu", loop.buf, 0.6)


def mission_bgm():
    # Urgent mission music: A minor at 132 bpm, eight bars, driving eighth-note bass, drums and a lead.
    rng = random.Random(7)
    loop = Loop(132, 32)
    roots = [57, 53, 48, 55] * 2
    lead = [69, 72, 76, 74, 72, 69, 67, 69]
    for bar, root in enumerate(roots):
        b0 = bar * 4
        for k in range(8):
            loop.add(b0 + k * 0.5, [s * 0.30 for s in pluck(midi(root - 12), 0.22, decay=9,
                                                             harmonics=((1, 1), (2, 0.6), (3, 0.4), (4, 0.2)))])
        for k in range(4):
            loop.add(b0 + k, [s * 0.55 for s in kick()])
            loop.add(b0 + k + 0.5, [s * 0.10 for s in noise_burst(rng, 0.08, 40, 0.9)])
        loop.add(b0 + 1, [s * 0.30 for s in noise_burst(rng, 0.2, 18, 0.6)])
        loop.add(b0 + 3, [s * 0.30 for s in noise_burst(rng, 0.2, 18, 0.6)])
        for note in (root, root + 3 if bar % 4 in (0,) else root + 4, root + 7):
            loop.add(b0, [s * 0.08 for s in tone(midi(note), 3.8 * loop.beat, attack=0.2, release=0.3, harmonics=PAD)])
        loop.add(b0, [s * 0.16 for s in tone(midi(lead[bar]), 1.5 * loop.beat, attack=0.03, release=0.2,
                                               harmonics=((1, 1), (2, 0.5), (3, 0.3)), vib=0.004)])
        loop.add(b0 + 2, [s * 0.14 for s in tone(midi(lead[(bar + 3) % 8]), 1.5 * loop.beat, attack=0.03,
                                                   release=0.2, harmonics=((1, 1), (2, 0.5), (3, 0.3)), vib=0.004)])
    loop.echo(0.5, 0.2, 2)
    save("Music/Mission", loop.buf, 0.6)


def concat(*parts):
    out = []
    for p in parts:
        out += p
    return out


def ui_sounds():
    rng = random.Random(3)
    click = [s * 0.5 for s in tone(1800, 0.012, attack=0.001, release=0.02, harmonics=((1, 1), (2, 0.3)))]
    click = [a + b for a, b in zip(click, noise_burst(rng, len(click) / RATE, 120, 0.8) + [0] * len(click))]
    save("UI/BtnClick", click, 0.6)
    money = [0.0] * int(0.6 * RATE)
    for k, n in enumerate((88, 93)):
        for i, s in enumerate(pluck(midi(n), 0.45, decay=8, harmonics=((1, 1), (2.76, 0.3), (5.4, 0.1)))):
            j = i + int(k * 0.09 * RATE)
            if j < len(money):
                money[j] += s
    save("UI/GetMoney", money, 0.7)
    ring = [0.0] * int(1.2 * RATE)
    for k, n in enumerate((84, 79, 76, 72)):
        for i, s in enumerate(pluck(midi(n), 0.8, decay=5, harmonics=((1, 1), (2.0, 0.4), (3.0, 0.2)))):
            j = i + int(k * 0.12 * RATE)
            if j < len(ring):
                ring[j] += s
    save("UI/RingDown", ring, 0.7)
    up = [0.0] * int(1.1 * RATE)
    for k, n in enumerate((60, 64, 67, 72)):
        for i, s in enumerate(tone(midi(n), 0.25 if k < 3 else 0.5, attack=0.01, release=0.25,
                                   harmonics=((1, 1), (2, 0.5), (3, 0.35), (4, 0.2)))):
            j = i + int(k * 0.11 * RATE)
            if j < len(up):
                up[j] += s
    save("UI/UpgradeSuccess", up, 0.7)
    # A looping monitor beep for the treatment: one beep per 0.75 s, a whole number of cycles long.
    loop = Loop(80, 1)
    loop.add(0, [s for s in tone(1000, 0.09, attack=0.005, release=0.03)])
    save("UI/MedicalMiniGame", loop.buf, 0.5)


def siren():
    # Two-tone siren, 0.5 s per tone; both tones run whole cycles so the loop and each switch are seamless.
    out = []
    for f in (960, 770):
        for i in range(int(0.5 * RATE)):
            t = i / RATE
            x = (f * t) % 1.0
            out.append(0.6 * math.sin(2 * math.pi * x) + 0.25 * (2 * x - 1) + 0.1 * math.sin(6 * math.pi * x))
    save("Vehicle/Siren", out, 0.7)


def engine():
    # Engine idle at 40 Hz firing, one second (whole cycles of every partial); the player's pitch follows speed.
    rng = random.Random(5)
    grid = [rng.uniform(-1, 1) for _ in range(41)]
    out = []
    for i in range(RATE):
        t = i / RATE
        k = t * 40
        j = int(k)
        wob = grid[j % 40] * (1 - (k - j)) + grid[(j + 1) % 40] * (k - j)
        s = (math.sin(2 * math.pi * 40 * t) + 0.6 * math.sin(2 * math.pi * 80 * t + 0.5) +
             0.35 * math.sin(2 * math.pi * 120 * t) + 0.2 * math.sin(2 * math.pi * 20 * t))
        out.append(s * (0.85 + 0.15 * wob))
    save("Vehicle/Engine", out, 0.6)


def tyre_and_impact():
    rng = random.Random(9)
    n = RATE
    raw, y = [], 0.0
    for i in range(n):
        y += 0.35 * (rng.uniform(-1, 1) - y)
        raw.append(y)
    # crossfade the ends so the squeal loops without a click
    fade = int(0.05 * RATE)
    for i in range(fade):
        a = i / fade
        raw[i] = raw[i] * a + raw[n - fade + i] * (1 - a)
    raw = raw[:n - fade]
    squeal = [s * 0.7 + 0.3 * math.sin(2 * math.pi * 1300 * i / RATE) * (0.5 + 0.5 * math.sin(2 * math.pi * 7 * i / RATE))
              for i, s in enumerate(raw)]
    save("Vehicle/Tyre", squeal, 0.5)
    thud = [a + 0.8 * b for a, b in zip(noise_burst(rng, 0.5, 10, 0.3), kick(0.5))]
    save("Vehicle/Impact", thud, 0.8)
    water = noise_burst(random.Random(10), 1.0, 0.0, 0.7)
    fade = int(0.1 * RATE)
    for i in range(fade):
        a = i / fade
        water[i] = water[i] * a + water[len(water) - fade + i] * (1 - a)
    save("Fx/WaterJet", water[:len(water) - fade], 0.4)


def main():
    main_menu_bgm()
    mission_bgm()
    ui_sounds()
    siren()
    engine()
    tyre_and_impact()


if __name__ == "__main__":
    main()
