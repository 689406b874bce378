// Mixing cost: 32 sources at once for one second of 48 kHz stereo, in the device's 512-frame blocks. The
// "core_percent" counter is the share of one core that mixing takes in real time (goal: under 1).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio/mixer.hpp"

namespace {

void BM_Mix32SourcesOneSecond(benchmark::State& state) {
    constexpr int kRate = 48000;
    constexpr int kSources = 32;
    constexpr int kBlock = 512;
    rw::AudioClip clip{"tone", kRate, std::vector<float>(kRate)};
    for (int i = 0; i < kRate; ++i) clip.samples[size_t(i)] = 0.02f * std::sin(float(i) * 0.05f);
    rw::Mixer mixer(kRate);
    for (int v = 0; v < kSources; ++v) {
        rw::MixerCommand start;
        start.kind = rw::MixerCommand::Kind::Start;
        start.voice = uint16_t(v);
        start.playId = uint32_t(v + 1);
        start.clip = &clip;
        start.params.loop = true;
        start.params.pitch = 0.75f + 0.5f * float(v) / kSources;  // every voice interpolates
        start.params.volume = 0.8f;
        start.params.group = uint8_t(v % 3);
        mixer.send(start);
    }
    std::vector<float> out(2 * kBlock);
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kBlock) mixer.render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["core_percent"] =
        benchmark::Counter(double(state.iterations()) / 100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mix32SourcesOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
