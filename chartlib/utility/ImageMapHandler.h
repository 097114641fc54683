#pragma once
// ImageMapHandler parses an HTML image map (the "<area" elements that the
// engine writes for a chart) once and answers hit tests: which area lies
// under a pixel, and the path, query parameters, coordinates and title of
// the area hit last as a list of keys and values.

namespace pv {

class ImageMapHandler {
public:
    // Deletes the handler.
    virtual void destroy() = 0;
    virtual ~ImageMapHandler() = default;

    // Number of the area containing (x, y), from 1; 0 for none.
    virtual int getHotSpot(int x, int y) = 0;
    // Value of pair i of the last hit area; null without a hit or out of range.
    virtual const char* getValue2(int i) = 0;
    // Value of the first key equal to key ignoring case; null when none.
    virtual const char* getValue(const char* key) = 0;
    // Key of pair i of the last hit area; null without a hit or out of range.
    virtual const char* getKey(int i) = 0;
};

// A handler over a copy of the text (null counts as empty).
ImageMapHandler* createImageMapHandler(const char* imageMap);

}  // namespace pv
