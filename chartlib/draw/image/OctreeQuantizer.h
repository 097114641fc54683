#pragma once

#include "chartlib/draw/image/Quantizer.h"

#include <cstdint>

namespace pv {

// Adaptive palette: an octree of the colours seen, reduced while it holds
// more leaves than the colour cap. Use in this order:
//   1. initialize(cap, firstIndex)
//   2. addColor() for every pixel
//   3. getPalette() (numbers the leaves), then indexOf()/nearestIndex()
//   4. clear() (also done by the destructor)
class OctreeQuantizer : public Quantizer {
public:
    OctreeQuantizer() = default;
    ~OctreeQuantizer() override;
    OctreeQuantizer(const OctreeQuantizer&) = delete;
    OctreeQuantizer& operator=(const OctreeQuantizer&) = delete;

    void initialize(int cap, int firstIndex);
    void addColor(uint32_t colour);
    void clear();

    int indexOf(uint32_t colour) override;
    int nearestIndex(int& red, int& green, int& blue) override;
    const uint32_t* getPalette(int& count) override;

private:
    struct OctreeNode {
        int level = 0;
        bool leaf = false;
        bool listed = false;
        // Sums are 64-bit so that very large images cannot overflow them.
        uint64_t pixelCount = 0;
        uint64_t red = 0, green = 0, blue = 0;
        int paletteIndex = 0;
        int childCount = 0;
        OctreeNode* children[8] = {};
        OctreeNode* next = nullptr;
        OctreeNode* previous = nullptr;
    };

    static int childIndex(uint32_t colour, int level);
    static uint32_t averageColor(const OctreeNode* node);

    OctreeNode* newNode(int level);
    void deleteSubtree(OctreeNode* node);
    void unlist(OctreeNode* node);
    void reduceOctree();
    OctreeNode* deepestBranch(OctreeNode* node);
    bool isPaletteNode(const OctreeNode* node) const;
    void numberNodes(OctreeNode* node, int& index);
    OctreeNode* closestNode(OctreeNode* node, int red, int green, int blue, int& bound);

    int depthLimit_ = 8;
    int leafCount_ = 0;
    OctreeNode* reducible_[8] = {};
    OctreeNode* root_ = nullptr;
    uint32_t palette_[256] = {};
    int cap_ = 256;
    int firstIndex_ = 0;
};

}  // namespace pv
