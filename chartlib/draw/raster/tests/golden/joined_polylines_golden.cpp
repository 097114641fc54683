// Writes joined_polylines.txt: the pixel hashes of the generated thick
// polylines (JoinedPolylines.h) as a build of the engine draws them. The
// committed file was written by 7ccd832, whose corner wedges were the
// pixels' own code, before the SVG writer shared them:
//   g++ -std=c++20 -O1 -I CHECKOUT -I THIS_CHECKOUT -isystem /usr/include/freetype2
//       joined_polylines_golden.cpp CHECKOUT/build/release/chartlib/libplotvane.a
//       -lpng -ljpeg -lz -lfreetype -o golden && ./golden > joined_polylines.txt
// (CHECKOUT first, so that its engine headers are the ones read.)
#include <cstdio>

#include "chartlib/draw/raster/tests/JoinedPolylines.h"

int main()
{
    pv::test::JoinedPolylines cases(88);
    std::printf("# pixel hashes of the generated joined polylines; do not edit\n");
    for (int i = 0; i < 1200; ++i) {
        pv::DrawAreaImpl s;
        std::printf("%016llx\n", static_cast<unsigned long long>(cases.drawNext(s)));
    }
    return 0;
}
