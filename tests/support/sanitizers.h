#pragma once
// Whether this test program runs under a sanitizer. The sanitizer builds of
// scripts/test.sh define QUENDAL_SANITIZED; the compilers' own macros cover a
// build made by hand.

#if defined(QUENDAL_SANITIZED) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUENDAL_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)                                      \
    || __has_feature(undefined_behavior_sanitizer)
#define QUENDAL_UNDER_SANITIZER 1
#endif
#endif

#ifndef QUENDAL_UNDER_SANITIZER
#define QUENDAL_UNDER_SANITIZER 0
#endif
