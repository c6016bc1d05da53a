// The Ogg Vorbis decoder of stb, compiled here and nowhere else. It is C written long before our
// warning flags, so they are off for it.

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif

#include <stb/stb_vorbis.h>

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
