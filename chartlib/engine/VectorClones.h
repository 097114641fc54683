#pragma once
// PV_VECTOR_CLONES before a function builds it twice, for AVX2 and for
// plain x86-64, and the loader picks the copy the processor can run: the
// loops over a dense series, a picture's pixels or a glyph's coverage gain
// from wider vectors where there are any. GCC only: the clang of the fuzz
// builds does not link such copies of member functions, and needs no speed.

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PV_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PV_VECTOR_CLONES
#endif
