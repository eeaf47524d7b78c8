#ifndef ZELTO_EXPORT_H
#define ZELTO_EXPORT_H

// The library hides its symbols by default; only what carries this mark is
// part of its binary interface.
#define ZELTO_EXPORT __attribute__((visibility("default")))

#endif
