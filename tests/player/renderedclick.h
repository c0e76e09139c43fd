// How the metronome click sounds at an output rate: one click rendered by the player's
// export over a second of silence at that rate, measured where it stays above a share of
// its peak: its length in ms and its pitch from its zero crossings there. Used by the
// player's tests and bench/player/outputprobe.
#pragma once

#include "audio/audioplayer.h"
#include "metadata/metadata.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

struct RenderedClick
{
    double ms = 0.0;
    double hz = 0.0;

    RenderedClick(const float *click, int length, int rate, float share)
    {
        const std::vector<float> silence(size_t(rate), 0.0f);
        MetaData meta;
        meta.loadFromSession({QString::number(rate / 4), QString::number(rate / 2)}, {"C"}, {"C"}, "120", "click");
        AudioPlayer player;
        player.initMetaData(&meta);
        player.setAudioData(silence.data(), silence.data(), 1, rate, rate);
        player.setMetronomeClick(click, click, length);
        player.setMetroVolume(100);
        player.startExportRender(0);
        std::vector<float> out;
        while (player.renderExportBlock() == 0)
            out.insert(out.end(), player.exportBlockLeft().begin(), player.exportBlockLeft().end());
        player.endExportRender();
        float peak = 0.0f;
        for (const float v : out)
            peak = std::max(peak, std::abs(v));
        int first = -1, last = -1;
        for (int i = 0; i < int(out.size()); ++i) {
            if (std::abs(out[size_t(i)]) > share * peak) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        if (last <= first)
            return;
        int crossings = 0;
        for (int i = first + 1; i <= last; ++i)
            crossings += (out[size_t(i)] >= 0.0f) != (out[size_t(i - 1)] >= 0.0f);
        const double seconds = double(last - first) / rate;
        ms = 1000.0 * seconds;
        hz = crossings / 2.0 / seconds;
    }
};
