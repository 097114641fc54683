#pragma once
// ChartFrameMetrics: what a box asks of the chart it belongs to: the frame's
// measures by code (rounded-corner radii, the image's edges).

namespace pv {

inline constexpr int kFrameRadiusTopLeft = 0x107;
inline constexpr int kFrameRadiusTopRight = 0x109;
inline constexpr int kFrameRadiusBottomRight = 0x103;
inline constexpr int kFrameRadiusBottomLeft = 0x101;
inline constexpr int kFrameImageBottom = 0x202;  // image height - 1
inline constexpr int kFrameImageLeft = 0x204;    // 0 for the whole image
inline constexpr int kFrameImageRight = 0x206;   // image width - 1
inline constexpr int kFrameImageTop = 0x208;     // 0 for the whole image

class ChartFrameMetrics {
public:
    virtual ~ChartFrameMetrics() = default;
    virtual double getFrameMetric(int code) = 0;
};

}  // namespace pv
