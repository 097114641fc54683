#pragma once
// DataSymbol: the marker drawn at a data point (line and scatter layers,
// legend keys, polar layers): a built-in shape, a custom polygon, an image
// file or a surface given by the user. It builds its image once per render
// and draws it at any position and size.
//
// Use in this order, once per render:
//   1. prepareImage(surface): the image of the right size is made;
//   2. resolveColors(surface, dataColor, edgeColor): automatic colours
//      filled, the shape rendered into the image;
//   3. draw(surface, x, y, width, height) at every point.

#include <cstdint>
#include <string>
#include <vector>

namespace pv {

class DrawArea;

class DataSymbol {
public:
    DataSymbol() = default;
    ~DataSymbol();
    DataSymbol(const DataSymbol&) = delete;
    DataSymbol& operator=(const DataSymbol&) = delete;

    // Back to no symbol: the built image freed, the user's surface forgotten.
    void reset();
    // lineWidth below 1 is stored as 0.
    void setShape(int type, int size, uint32_t fillColor, uint32_t edgeColor, int lineWidth);
    void setPolygon(int count, const int* points, int size, uint32_t fillColor, uint32_t edgeColor);
    void setImageFile(const char* fileName);
    // The surface stays the caller's.
    void setDrawArea(DrawArea* surface);

    void prepareImage(DrawArea* drawArea);
    void resolveColors(DrawArea* drawArea, uint32_t dataColor, uint32_t edgeColor);
    // Centred at (x, y); nothing when width or height is 0 or less.
    void draw(DrawArea* drawArea, int x, int y, int width, int height);
    // The shape drawn into the box with top left (left, top).
    void drawShape(DrawArea* target, int left, int top, int width, int height);

    // The user's surface when set, else the built image; null when neither.
    DrawArea* getImage() const { return userImage_ ? userImage_ : image_; }
    // Size of what draw() shows by default: the image's, or the size of a
    // shape too large to pre-render; 0 without a symbol.
    int imageWidth() const;
    int imageHeight() const;
    int type() const { return type_; }
    int size() const { return size_; }
    uint32_t fillColor() const { return fillColor_; }
    uint32_t edgeColor() const { return edgeColor_; }
    int lineWidth() const { return lineWidth_; }

private:
    void releaseImage();

    DrawArea* userImage_ = nullptr;
    DrawArea* image_ = nullptr;
    std::string fileName_;
    int type_ = 0;
    std::vector<int> polygon_;
    int size_ = 0;
    uint32_t fillColor_ = 0;
    uint32_t edgeColor_ = 0;
    int lineWidth_ = 0;
};

}  // namespace pv
