// The metronome click: 1024 mono float samples at 44100 Hz, built into the program.
// MainWindow hands it to the AudioPlayer at start-up, which resamples it to the rate of
// each track it plays.
#pragma once

constexpr int metronomeClickLength = 1024;
constexpr int metronomeClickRate = 44100;
extern const float *const metronomeClickSamples;
