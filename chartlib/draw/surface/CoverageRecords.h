#pragma once
// CoverageRecords: the anti-aliasing records of a pixel store. A cell from
// 0xFF800000 up is a record handle: bits 0-21 the record index, bit 22 the
// pool (clear: MaskRecord {background, foreground, 16-bit mask}; set:
// SampleRecord of sixteen sub-sample colours). Shaded triangles paint edge
// pixels through paintCoverage; resolveCoverage turns a record into a colour.
//
// Pools are made on first need (canvas cells / 20 mask records, cells / 50
// sample records, at least 100), double when full, and reuse released records
// last-released-first. A handle can name 2^22 records: past that limit a cell
// is blended to a plain colour at once instead of getting a record.

#include <cstdint>
#include <vector>

namespace pv {

class CoverageRecords {
public:
    static constexpr uint32_t kHandleBase = 0xFF800000u;
    static constexpr uint32_t kSamplePoolBit = 1u << 22;
    static constexpr uint32_t kIndexMask = kSamplePoolBit - 1;
    static constexpr int kMaxRecords = 1 << 22;
    static constexpr int kSubSamples = 16;
    static constexpr uint32_t kFullMask = 0xFFFF;

    // recordLimit below kMaxRecords only for tests of the limit.
    explicit CoverageRecords(int recordLimit = kMaxRecords) : limit_(recordLimit) {}

    static bool isHandle(uint32_t cell) { return cell >= kHandleBase; }

    // Paints colour on the sub-samples of mask in cell; canvasCells sizes new pools.
    void paintCoverage(uint32_t& cell, uint32_t colour, uint32_t mask, long canvasCells);
    // Combines colour b on the sub-samples of mask c with the record of cell.
    void updateCoverage(uint32_t& cell, uint32_t b, uint32_t c, long canvasCells);
    // Composites colour over every colour of the record.
    void addToCoverage(uint32_t handle, uint32_t colour);
    // Releases the record and returns its final colour.
    uint32_t resolveCoverage(uint32_t handle);
    void release(uint32_t handle);

    int maskPoolSize() const { return static_cast<int>(maskFree_.size()); }
    int samplePoolSize() const { return static_cast<int>(sampleFree_.size()); }
    int masksInUse() const { return masksInUse_; }
    int samplesInUse() const { return samplesInUse_; }

private:
    struct Pool {
        std::vector<uint32_t>& words;
        std::vector<int32_t>& freeList;
        int& inUse;
        int wordsPerRecord;
        long cellsPerRecord;
    };
    Pool maskPool() { return {masks_, maskFree_, masksInUse_, 3, 20}; }
    Pool samplePool() { return {samples_, sampleFree_, samplesInUse_, kSubSamples, 50}; }
    int allocate(Pool pool, long canvasCells);
    uint32_t* mask(uint32_t handle) { return &masks_[3 * (handle & kIndexMask)]; }
    uint32_t* samples(uint32_t handle) { return &samples_[kSubSamples * (handle & kIndexMask)]; }
    void promoteToSamples(uint32_t& cell, uint32_t b, uint32_t c, long canvasCells);

    int limit_;
    std::vector<uint32_t> masks_;
    std::vector<int32_t> maskFree_;
    int masksInUse_ = 0;
    std::vector<uint32_t> samples_;
    std::vector<int32_t> sampleFree_;
    int samplesInUse_ = 0;
};

}  // namespace pv
