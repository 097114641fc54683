// Fill, blend and copy on a 1920 x 1080 surface beside memset and memcpy of
// the same number of bytes. Items are pixels, so items/s is pixels/s.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace {

// Each benchmark builds its surfaces or buffers before the timed loop, so only the fill, blend or
// copy is measured. Every one reports kPixels items per iteration, which makes the surface rates
// directly comparable with the memset and memcpy baselines over the same 8,294,400 bytes.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPixels = kWidth * kHeight;
constexpr std::size_t kBytes = static_cast<std::size_t>(kPixels) * 4;

std::unique_ptr<pv::DrawAreaImpl> makeSurface()
{
    std::unique_ptr<pv::DrawAreaImpl> s(pv::createDrawArea());
    s->setSize(kWidth, kHeight, 0x00FFFFFF);
    return s;
}

std::vector<uint32_t> picture(uint32_t transparency)
{
    std::vector<uint32_t> p(kPixels);
    // The multiplication wraps modulo 2^32 and the shift by 8 clears the top byte, leaving it to
    // the transparency. With 0x80, i = 1 gives 0x9E3779B1 >> 8 = 0x9E3779, hence 0x809E3779.
    for (int i = 0; i < kPixels; ++i) p[i] = transparency << 24 | static_cast<uint32_t>(i * 2654435761u) >> 8;
    return p;
}

void BM_FillOpaque(benchmark::State& state)
{
    auto s = makeSurface();
    uint32_t colour = 0x00336699;
    for (auto _ : state) {
        s->setBgColor(colour);
        // Alternates 0x336699 with 0x326798, so no fill repeats the colour already on the surface.
        colour ^= 0x00010101;
        benchmark::DoNotOptimize(s->row(0));
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}

void BM_Memset(benchmark::State& state)
{
    std::vector<unsigned char> buffer(kBytes);
    int value = 0x33;
    for (auto _ : state) {
        std::memset(buffer.data(), value, kBytes);
        value ^= 1;
        benchmark::DoNotOptimize(buffer.data());
        // Makes the compiler treat the buffer as read, so the memset cannot be dropped as a dead
        // store.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}

void BM_Blend50(benchmark::State& state)
{
    auto s = makeSurface();
    const std::vector<uint32_t> half = picture(0x80);
    for (auto _ : state) {
        // The surface is not reset between iterations, so each draw lands on the previous result.
        s->drawPixels(kPixels, half.data(), kWidth, 0, 0);
        benchmark::DoNotOptimize(s->row(0));
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}

void BM_CopySurface(benchmark::State& state)
{
    auto source = makeSurface();
    const std::vector<uint32_t> opaque = picture(0);
    source->drawPixels(kPixels, opaque.data(), kWidth, 0, 0);
    auto target = makeSurface();
    for (auto _ : state) {
        // Reads the whole source through row(0), which relies on its rows lying contiguously,
        // kWidth pixels apart.
        target->drawPixels(kPixels, source->row(0), kWidth, 0, 0);
        benchmark::DoNotOptimize(target->row(0));
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}

void BM_Memcpy(benchmark::State& state)
{
    // Both vectors are written here, so first-touch page faults stay out of the timing.
    std::vector<unsigned char> from(kBytes, 1), to(kBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}

BENCHMARK(BM_FillOpaque);
BENCHMARK(BM_Memset);
BENCHMARK(BM_CopySurface);
BENCHMARK(BM_Blend50);
BENCHMARK(BM_Memcpy);

}  // namespace

BENCHMARK_MAIN();
