/*
 * Reduces a stream of colours to a bounded palette by growing a tree that splits each colour on
 * one bit per channel at each level. Adding a colour updates the sums along its path from the
 * root, so an inner node can become a palette entry at once when its children are merged away.
 * Lists by level hold merge candidates, and the depth limit falls as merging moves up the tree.
 * Fetching the palette numbers the surviving nodes, and lookups walk the same paths, so colours
 * are added first, the palette fetched next and lookups made last.
 */
#include "chartlib/draw/image/OctreeQuantizer.h"

#include <algorithm>
#include <iterator>

namespace pv {

OctreeQuantizer::~OctreeQuantizer() {
    clear();
}

// The depth limit is reset before the root is made because newNode() compares against it and an
// earlier run may have lowered it. The cap is held to 256, the size of palette_, and entries below
// firstIndex stay 0 for the caller to fill.
void OctreeQuantizer::initialize(int cap, int firstIndex) {
    clear();
    cap_ = std::min(cap, 256);
    firstIndex_ = firstIndex;
    leafCount_ = 0;
    depthLimit_ = 8;
    std::fill(std::begin(palette_), std::end(palette_), 0u);
    root_ = newNode(0);
}

void OctreeQuantizer::clear() {
    if (root_)
        deleteSubtree(root_);
    root_ = nullptr;
    std::fill(std::begin(reducible_), std::end(reducible_), nullptr);
    leafCount_ = 0;
}

OctreeQuantizer::OctreeNode* OctreeQuantizer::newNode(int level) {
    auto* node = new OctreeNode;
    node->level = level;
    if (level >= depthLimit_) {
        node->leaf = true;
        ++leafCount_;
    }
    return node;
}

// The guard matters: an unlisted node has no previous link, so without it the head branch would
// empty its level's list, and a leaf at level 8 would index past reducible_.
void OctreeQuantizer::unlist(OctreeNode* node) {
    if (!node->listed)
        return;
    if (node->previous)
        node->previous->next = node->next;
    else
        reducible_[node->level] = node->next;
    if (node->next)
        node->next->previous = node->previous;
    node->next = node->previous = nullptr;
    node->listed = false;
}

// Deleted nodes leave their reducible list, so no list ever points at freed
// memory.
void OctreeQuantizer::deleteSubtree(OctreeNode* node) {
    for (OctreeNode*& child : node->children) {
        if (child) {
            deleteSubtree(child);
            child = nullptr;
        }
    }
    if (node->leaf)
        --leafCount_;
    unlist(node);
    delete node;
}

// Takes one bit from each channel, the highest at level 0, so level must be 0 to 7. For 0xFF8000,
// level 0 gives 4 + 2 + 0 = 6 and level 1 gives 4, since green's next bit is clear.
int OctreeQuantizer::childIndex(uint32_t colour, int level) {
    int shift = 7 - level;
    return int((((colour >> 16) >> shift) & 1) << 2 | (((colour >> 8) >> shift) & 1) << 1 |
               ((colour >> shift) & 1));
}

void OctreeQuantizer::addColor(uint32_t colour) {
    OctreeNode* node = root_;
    while (true) {
        node->pixelCount += 1;
        node->red += (colour >> 16) & 0xFF;
        node->green += (colour >> 8) & 0xFF;
        node->blue += colour & 0xFF;
        // Once the limit has dropped, a node at that level may still have children from before; it
        // now ends the descent like a leaf.
        if (node->leaf || node->level >= depthLimit_)
            break;
        int index = childIndex(colour, node->level);
        OctreeNode*& child = node->children[index];
        if (!child) {
            child = newNode(node->level + 1);
            node->childCount += 1;
        } else if (node->childCount > 1 && !node->listed) {
            node->next = reducible_[node->level];
            node->previous = nullptr;
            if (node->next)
                node->next->previous = node;
            reducible_[node->level] = node;
            node->listed = true;
        }
        node = child;
    }
    // One colour adds at most one leaf, while merging a node with k leaves below it removes k - 1.
    if (leafCount_ > cap_)
        reduceOctree();
}

void OctreeQuantizer::reduceOctree() {
    int level = depthLimit_ - 1;
    while (level >= 0 && !reducible_[level])
        --level;
    OctreeNode* chosen = nullptr;
    if (level >= 0) {
        chosen = reducible_[level];
        // At the deepest listed level the node with the fewest pixels is merged, which recolours
        // the fewest pixels. On a tie the one nearer the list's head wins.
        for (OctreeNode* node = chosen->next; node; node = node->next)
            if (node->pixelCount < chosen->pixelCount)
                chosen = node;
        unlist(chosen);
    } else {
        // A node is listed only when a colour re-enters one of its children,
        // so a few colours seen once each can leave every list empty while
        // the leaves exceed the cap; reduce the deepest branching node then.
        chosen = deepestBranch(root_);
        if (!chosen)
            return;
    }
    for (OctreeNode*& child : chosen->children) {
        if (child) {
            deleteSubtree(child);
            child = nullptr;
        }
    }
    chosen->childCount = 0;
    chosen->leaf = true;
    ++leafCount_;
    // A merge above the bottom level lowers the limit for the whole tree: choosing a node at level
    // 5 under a limit of 8 sets it to 6, so existing level 6 nodes now count as palette entries.
    if (chosen->level < depthLimit_ - 1)
        depthLimit_ = chosen->level + 1;
}

OctreeQuantizer::OctreeNode* OctreeQuantizer::deepestBranch(OctreeNode* node) {
    if (!node || isPaletteNode(node))
        return nullptr;
    OctreeNode* best = node->childCount > 1 ? node : nullptr;
    for (OctreeNode* child : node->children) {
        OctreeNode* found = deepestBranch(child);
        if (found && (!best || found->level > best->level))
            best = found;
    }
    return best;
}

bool OctreeQuantizer::isPaletteNode(const OctreeNode* node) const {
    return node->leaf || node->level >= depthLimit_;
}

uint32_t OctreeQuantizer::averageColor(const OctreeNode* node) {
    uint64_t n = node->pixelCount;
    if (n == 0)
        return 0;
    // Adding n / 2 rounds to nearest: a red sum of 5 over 2 pixels gives (5 + 1) / 2 = 3.
    uint64_t r = (node->red + n / 2) / n;
    uint64_t g = (node->green + n / 2) / n;
    uint64_t b = (node->blue + n / 2) / n;
    return uint32_t(r << 16 | g << 8 | b);
}

void OctreeQuantizer::numberNodes(OctreeNode* node, int& index) {
    if (isPaletteNode(node)) {
        node->paletteIndex = index;
        if (index < 256)
            palette_[index] = averageColor(node);
        // Counting goes on past 255 although nothing more is stored; getPalette() clamps the
        // total.
        ++index;
        return;
    }
    for (OctreeNode* child : node->children)
        if (child)
            numberNodes(child, index);
}

const uint32_t* OctreeQuantizer::getPalette(int& count) {
    int index = firstIndex_;
    if (root_)
        numberNodes(root_, index);
    count = std::min(index, 256);
    return palette_;
}

int OctreeQuantizer::indexOf(uint32_t colour) {
    OctreeNode* node = root_;
    while (node && !isPaletteNode(node)) {
        OctreeNode* child = node->children[childIndex(colour, node->level)];
        if (!child)
            break;
        node = child;
    }
    // A colour that was added has a path to a palette node. For another colour the walk can stop
    // at an inner node, whose index is still the initial 0.
    return node ? node->paletteIndex : 0;
}

OctreeQuantizer::OctreeNode* OctreeQuantizer::closestNode(OctreeNode* node, int red, int green,
                                                          int blue, int& bound) {
    if (isPaletteNode(node)) {
        uint32_t c = averageColor(node);
        int dr = red - int((c >> 16) & 0xFF);
        int dg = green - int((c >> 8) & 0xFF);
        int db = blue - int(c & 0xFF);
        int distance = dr * dr + dg * dg + db * db;
        if (distance < bound) {
            bound = distance;
            return node;
        }
        return nullptr;
    }
    OctreeNode* best = nullptr;
    for (OctreeNode* child : node->children) {
        if (child) {
            // A hit lowers bound, so a later find is strictly nearer and may replace best; equal
            // distances keep the first.
            if (OctreeNode* found = closestNode(child, red, green, blue, bound))
                best = found;
        }
    }
    return best;
}

// The channels must be 0 to 255, or one would spill into its neighbour's bits. They come back as
// the chosen entry's colour, from which error diffusion measures its error.
int OctreeQuantizer::nearestIndex(int& red, int& green, int& blue) {
    if (!root_)
        return 0;
    uint32_t colour = uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
    OctreeNode* node = root_;
    while (!isPaletteNode(node)) {
        OctreeNode* child = node->children[childIndex(colour, node->level)];
        if (!child) {
            // 0x40000 is 262144, above the greatest possible distance of 3 * 255 * 255 = 195075,
            // so the first entry reached is accepted.
            int bound = 0x40000;
            OctreeNode* found = closestNode(node, red, green, blue, bound);
            if (found)
                node = found;
            break;
        }
        node = child;
    }
    uint32_t c = averageColor(node);
    red = int((c >> 16) & 0xFF);
    green = int((c >> 8) & 0xFF);
    blue = int(c & 0xFF);
    return node->paletteIndex;
}

}  // namespace pv
