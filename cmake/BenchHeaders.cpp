// The precompiled benchmark headers are built with this file; it holds no code.
