#pragma once
// ChartFrameMetrics: what a box asks of the chart it belongs to: the frame's
// measures by code (rounded-corner radii, image width and height - 1).

namespace pv {

inline constexpr int kFrameRadiusTopLeft = 0x107;
inline constexpr int kFrameRadiusTopRight = 0x109;
inline constexpr int kFrameRadiusBottomRight = 0x103;
inline constexpr int kFrameRadiusBottomLeft = 0x101;
inline constexpr int kFrameImageRight = 0x202;   // image width - 1
inline constexpr int kFrameImageBottom = 0x206;  // image height - 1

class ChartFrameMetrics {
public:
    virtual ~ChartFrameMetrics() = default;
    virtual double getFrameMetric(int code) = 0;
};

}  // namespace pv
