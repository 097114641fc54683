// A 4000 x 3000 24-bit BMP file turned into a 32-bit picture: the plug-in's
// conversion into a host picture of the framework's plug-in host (the file
// read into memory first), against Pillow (/usr/bin/python3,
// bench/bmp_picture_peer.py) opening the same file and converting it to
// RGBA. Sides alternate for the rounds; each time is CPU time of the work
// alone (the peer's interpreter start-up left out). Prints each round and the
// min and median ratios plug-in / Pillow.
//
//   bench_bmp_picture [rounds]        (default 7)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/plugin/ClassRegistry.h"
#include "chartlib/plugin/HostPictures.h"
#include "framework/plugin/PluginHost.h"

namespace {

constexpr int kWidth = 4000, kHeight = 3000;

void put32(std::vector<unsigned char>& b, size_t at, uint32_t v)
{
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<unsigned char>(v >> (8 * k));
}

// A bottom-up 24-bit BMP of smoothly varying colours with some noise.
std::vector<unsigned char> makeBmp()
{
    const size_t stride = (24 * kWidth + 31) / 32 * 4;
    std::vector<unsigned char> b(54 + stride * kHeight, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<uint32_t>(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, kWidth);
    put32(b, 22, kHeight);
    b[26] = 1;
    b[28] = 24;
    uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        unsigned char* row = b.data() + 54 + y * stride;
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1103515245 + 12345;
            row[3 * x] = static_cast<unsigned char>(x * 255 / kWidth);
            row[3 * x + 1] = static_cast<unsigned char>(y * 255 / kHeight);
            row[3 * x + 2] = static_cast<unsigned char>(noise >> 24);
        }
    }
    return b;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double pillowSeconds(const std::string& path)
{
    const std::string command = "/usr/bin/python3 " + std::string(PV_SOURCE_DIR) + "/bench/bmp_picture_peer.py " + path;
    double seconds = -1;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        if (std::fscanf(p, "%lf", &seconds) != 1) seconds = -1;
        pclose(p);
    }
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 7;
    const std::string path = (std::filesystem::temp_directory_path() / "pv_bench_picture.bmp").string();
    {
        const std::vector<unsigned char> bmp = makeBmp();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), bmp.size());
    }
    auto host = fw::plugin::PluginHost::FromEntry(&pluginEntry);
    std::vector<double> ratios;
    std::printf("%6s %12s %12s\n", "round", "plug-in s", "Pillow s");
    for (int r = 0; r < rounds; ++r) {
        double mine = 0, peer = 0;
        auto convert = [&] {
            mine = bench::threadCpuSecondsOf([&] {
                std::vector<char> bytes(std::filesystem::file_size(path));
                std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                auto picture = fw::plugin::HostObject::Adopt(
                    pv::plugin::bitmapToPicture(bytes.data(), static_cast<int32_t>(bytes.size())));
                if (fw::plugin::PictureWidth(picture) != kWidth) std::exit(1);
            });
        };
        if (r % 2 == 0) {
            convert();
            peer = pillowSeconds(path);
        } else {
            peer = pillowSeconds(path);
            convert();
        }
        if (peer <= 0) return 1;
        ratios.push_back(mine / peer);
        std::printf("%6d %12.4f %12.4f\n", r + 1, mine, peer);
    }
    std::printf("BMP to picture: plug-in / Pillow min %.3f median %.3f\n",
        *std::min_element(ratios.begin(), ratios.end()), median(ratios));
    std::filesystem::remove(path);
    return 0;
}
