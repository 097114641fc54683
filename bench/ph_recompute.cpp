// pH recomputation in CTD-temperature mode: 6 probes x 1,000,000 samples of a
// data-system dataset (sensor voltage, sensor temperature and pH as the
// series' texts, two calibrations per probe), against the same work in
// numpy (ph_recompute_peer.py under /usr/bin/python3): the same value texts
// in, the formula with the calibration found by search and the correction
// interpolated and clamped at 0, the same pH texts out. The peer checks that
// its texts equal ours (a digest of all of them). The sides alternate for 5
// rounds; each prints its own compute time (the peer's without reading its
// input file); the ratio is ours over the peer's, min and median. The peer
// also reports the formula alone on ready double arrays, for scale: our series
// hold texts, so reading and writing them is work the formula alone lacks.
//
//   bench_ph_recompute [rounds]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include <cmath>

#include "app/datasystem/Data.h"
#include "app/shell/pHRecomputation.h"
#include "bench/PeerSupport.h"
#include "framework/core/Date.h"

namespace {

using marvist::pHRecordAdapter;
using Type = pHRecordAdapter::Type;

constexpr int kProbes = 6;
constexpr int kSamples = 1'000'000;
constexpr double kStart = 3371414400.0;  // 2010-11-01 00:00:00 in framework seconds

// CRC-32 of all pH texts, probe by probe, each followed by a newline.
unsigned long Digest(marvist::pHDataset& ds) {
  uLong crc = crc32(0L, Z_NULL, 0);
  for (int p = 0; p < kProbes; ++p) {
    const fw::Ref<pHRecordAdapter> pH = ds.GetRecordAdapterByType(p, Type::PH);
    for (int i = 0; i < pH->GetLength(); ++i) {
      const std::string line = pH->GetValue(i) + "\n";
      crc = crc32(crc, reinterpret_cast<const Bytef*>(line.data()), static_cast<uInt>(line.size()));
    }
  }
  return crc;
}

// The dataset, and the same inputs as a text file for the peer: per probe a
// line with its two calibrations, then per sample "voltage temperature".
fw::Ref<marvist::pHDataset> Build(const std::string& peerInput) {
  auto ds = fw::New<marvist::pHDataset>();
  std::FILE* out = std::fopen(peerInput.c_str(), "w");
  if (out == nullptr) {
    std::perror(peerInput.c_str());
    std::exit(1);
  }
  auto dates = fw::New<marvist::Data>(nullptr);
  for (int i = 0; i < kSamples; ++i) {
    auto d = fw::New<fw::Date>();
    d->SetTotalSeconds(kStart + i);
    dates->Add("", d);
  }
  std::fprintf(out, "%d %d %.1f\n", kProbes, kSamples, kStart);
  uint32_t state = 20101101;
  auto noise = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 16777216.0 - 0.5;
  };
  char text[32];
  for (int p = 0; p < kProbes; ++p) {
    auto probe = fw::New<marvist::pHProbe>("pH" + std::to_string(p + 1));
    const double t1 = kStart - 100, t2 = kStart + kSamples / 2.0;
    const double s1 = 0.985 + 0.004 * p, o1 = 0.35 + 0.01 * p, c1 = 0.01 * (p % 3);
    const double s2 = s1 + 0.003, o2 = o1 - 0.002, c2 = c1 - 0.015;
    auto at = [](double t) {
      auto d = fw::New<fw::Date>();
      d->SetTotalSeconds(t);
      return d;
    };
    probe->AddCalibration(s1, o1, c1, at(t1));
    probe->AddCalibration(s2, o2, c2, at(t2));
    ds->AddProbe(probe);
    std::fprintf(out, "%.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", t1, s1, o1, c1, t2, s2, o2, c2);
    auto series = [&](Type type) {
      auto data = fw::New<marvist::Data>(nullptr);
      data->ShareDates(*dates);
      ds->AddRecordAdapter(fw::New<pHRecordAdapter>(data, type));
      return data;
    };
    auto voltage = series(Type::SensorVoltage);
    auto pH = series(Type::PH);
    auto temperature = series(Type::SensorTemperature);
    for (int i = 0; i < kSamples; ++i) {
      const double volts = 330.0 + 10 * p + 25 * noise();
      const double celsius = 12.4 + 0.35 * std::sin(i / 7116.0) + 0.02 * noise();
      std::snprintf(text, sizeof text, "%.3f", volts);
      const std::string v = text;
      std::snprintf(text, sizeof text, "%.3f", celsius);
      const std::string t = text;
      voltage->Add(v, dates->GetDate(i));
      temperature->Add(t, dates->GetDate(i));
      pH->Add("8.0000", dates->GetDate(i));
      std::fprintf(out, "%s %s\n", v.c_str(), t.c_str());
    }
  }
  std::fclose(out);
  return ds;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 5;
  const bench::ScratchDir scratch;
  const std::string input = scratch.file("ph_recompute.txt");
  fw::Ref<marvist::pHDataset> ds = Build(input);
  marvist::shell::recomputePHUsingCTDTemp(*ds, marvist::shell::kNernstFactor, marvist::shell::kKelvin);  // warm
  char digest[32];
  std::snprintf(digest, sizeof digest, "%08lx", Digest(*ds));
  std::printf("6 probes x %d samples; digest of our pH texts %s\n", kSamples, digest);
  std::printf("%5s %10s %10s %10s %8s %14s %14s\n", "round", "ours s", "our cpu s", "numpy s", "ratio",
              "formula-only s", "ours/formula");
  std::vector<double> ratios, formulaRatios;
  for (int r = 0; r < rounds; ++r) {
    const auto begin = std::chrono::steady_clock::now();
    const double cpu = bench::threadCpuSecondsOf(
        [&] { marvist::shell::recomputePHUsingCTDTemp(*ds, marvist::shell::kNernstFactor, marvist::shell::kKelvin); });
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const std::string command = "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/ph_recompute_peer.py '" +
                                input + "' " + digest;
    std::FILE* peer = popen(command.c_str(), "r");
    double numpy = 0, formula = 0;
    char same[16] = "";
    const bool ran = peer != nullptr && std::fscanf(peer, "%lf %lf %15s", &numpy, &formula, same) == 3;
    if (peer != nullptr) pclose(peer);
    if (!ran || std::string(same) != "same") {
      std::fprintf(stderr, "the numpy peer %s\n", ran ? "computed other texts" : "did not run");
      return 1;
    }
    ratios.push_back(ours / numpy);
    formulaRatios.push_back(ours / formula);
    std::printf("%5d %10.3f %10.3f %10.3f %8.3f %14.4f %14.1f\n", r + 1, ours, cpu, numpy, ours / numpy, formula,
                ours / formula);
  }
  std::printf("ratio ours/numpy, the same texts in and out: min %.3f, median %.3f (target <= 1.5)\n",
              *std::min_element(ratios.begin(), ratios.end()), bench::median(ratios));
  // Our series hold texts: parsing and writing them is most of our work, and
  // none of the formula-only evaluation's.
  std::printf("ratio ours/numpy formula alone on ready arrays: min %.1f, median %.1f\n",
              *std::min_element(formulaRatios.begin(), formulaRatios.end()), bench::median(formulaRatios));
  return 0;
}
