#pragma once

#include <vector>

namespace pv {

// A warp: tells, for each destination pixel, where its colour comes from in
// the source and how much the resampling kernel is stretched there. A source
// point outside the picture (or negative) means the pixel has no source.
class XYTransform {
public:
    virtual ~XYTransform() = default;
    virtual void map(int x, int y, double& sx, double& sy, double& scaleX, double& scaleY) = 0;
};

// Reverse affine map: source = (a x + b y + c, d x + e y + f).
class RAffineTransform : public XYTransform {
public:
    RAffineTransform(double a, double b, double c, double d, double e, double f);
    void map(int x, int y, double& sx, double& sy, double& scaleX, double& scaleY) override;

private:
    double a_, b_, c_, d_, e_, f_;
    double scaleX_, scaleY_;
};

// Arc factor of the sphere and cylinders for half extent c and radius r.
double arcFactor(double c, double r);

// Wraps the picture onto a sphere (ellipsoid) of the given diameters.
class SphereTransform : public XYTransform {
public:
    SphereTransform(int xDiameter, int yDiameter, int width, int height);
    void map(int x, int y, double& sx, double& sy, double& scaleX, double& scaleY) override;

private:
    double rx_, ry_, cx_, cy_, kx_, ky_;
    int cachedRow_ = -1;
    bool rowHasSource_ = false;
    double rowSy_ = 0, rowHalfWidth_ = 0;
};

// Wraps the picture onto a horizontal cylinder (curved top to bottom).
class HCylinderTransform : public XYTransform {
public:
    HCylinderTransform(int diameter, int height);
    void map(int x, int y, double& sx, double& sy, double& scaleX, double& scaleY) override;

private:
    double r_, c_, k_;
    int cachedRow_ = -1;
    double rowSy_ = -1;
};

// Wraps the picture onto a vertical cylinder (curved left to right).
class VCylinderTransform : public XYTransform {
public:
    VCylinderTransform(int diameter, int width);
    void map(int x, int y, double& sx, double& sy, double& scaleX, double& scaleY) override;

private:
    std::vector<double> columns_;
};

// Narrows the picture into a triangle with its tip up or down.
class VTriangleTransform : public XYTransform {
public:
    VTriangleTransform(int t, int width, int height) : t_(t), width_(width), height_(height) {}
    void map(int x, int y, double& sx, double& sy, double& scaleX, double& scaleY) override;

private:
    int t_, width_, height_;
};

// Narrows the picture into a triangle with its tip left or right.
class HTriangleTransform : public XYTransform {
public:
    HTriangleTransform(int t, int width, int height) : t_(t), width_(width), height_(height) {}
    void map(int x, int y, double& sx, double& sy, double& scaleX, double& scaleY) override;

private:
    int t_, width_, height_;
};

// Displaces each coordinate by a periodic table.
class WaveTransform : public XYTransform {
public:
    WaveTransform(std::vector<double> dx, std::vector<double> dy, bool alongPicture)
        : dx_(std::move(dx)), dy_(std::move(dy)), along_(alongPicture) {}
    void map(int x, int y, double& sx, double& sy, double& scaleX, double& scaleY) override;

private:
    std::vector<double> dx_, dy_;
    bool along_;
};

}  // namespace pv
