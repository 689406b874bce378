// Mixing cost: 32 sources at once for one second of 48 kHz stereo, in 512-frame blocks; and the play scene with
// its engines and traffic. The "core_percent" counter is the share of one core that mixing takes in real time (goal: under 1).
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

namespace {

// The play scene's mix as it sounds while driving past traffic: the music, the drill, the player's engine and
// eight traffic engines, panned and placed, with every engine's pitch, level and pan changed at each 60 Hz frame
// as the vehicles move, and two machine loops. The device takes it in 1024-frame buffers.
void BM_MixPlaySceneWithEnginesAndTraffic(benchmark::State& state) {
    constexpr int kRate = 48000;
    constexpr int kBlock = 1024;
    constexpr int kFrame = kRate / 60;
    constexpr int kTraffic = 8;
    auto loop = [](const char* name, float hz) {
        rw::AudioClip clip{name, kRate, std::vector<float>(kRate)};
        for (int i = 0; i < kRate; ++i) clip.samples[size_t(i)] = 0.1f * std::sin(float(i) * 6.2831853f * hz / kRate);
        return clip;
    };
    const rw::AudioClip music = loop("music", 220), drill = loop("drill", 110), engine = loop("engine", 60),
                        hydraulic = loop("hydraulic", 240);
    rw::Mixer mixer(kRate);
    auto start = [&](int voice, const rw::AudioClip& clip, float volume, float pan) {
        rw::MixerCommand c;
        c.kind = rw::MixerCommand::Kind::Start;
        c.voice = uint16_t(voice);
        c.playId = uint32_t(voice + 1);
        c.clip = &clip;
        c.params.loop = true;
        c.params.volume = volume;
        c.params.pan = pan;
        mixer.send(c);
    };
    start(0, music, 0.8f, 0);
    start(1, drill, 0.5f, 0);
    start(2, engine, 0.25f, 0);
    for (int t = 0; t < kTraffic; ++t) start(3 + t, engine, 0.1f, -1.f + 0.25f * float(t));
    start(3 + kTraffic, hydraulic, 0.3f, 0.2f);
    start(4 + kTraffic, hydraulic, 0.3f, -0.2f);
    std::vector<float> out(2 * kBlock);
    int frameClock = 0, frameIndex = 0;
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kBlock) {
            // the main thread's frames that fall into this buffer, each moving every engine
            for (frameClock += kBlock; frameClock >= kFrame; frameClock -= kFrame, ++frameIndex) {
                for (int v = 2; v < 3 + kTraffic; ++v) {
                    rw::MixerCommand p;
                    p.kind = rw::MixerCommand::Kind::Params;
                    p.voice = uint16_t(v);
                    p.playId = uint32_t(v + 1);
                    p.params.loop = true;
                    p.params.pitch = 0.8f + 0.6f * std::fabs(std::sin(0.05f * float(frameIndex + v)));
                    p.params.volume = v == 2 ? 0.25f : 0.1f;
                    p.params.pan = std::sin(0.02f * float(frameIndex + 7 * v));
                    mixer.send(p);
                }
            }
            mixer.render(out.data(), kBlock);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["core_percent"] =
        benchmark::Counter(double(state.iterations()) / 100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixPlaySceneWithEnginesAndTraffic)->Unit(benchmark::kMillisecond);

}  // namespace
