#pragma once
// Whether this code is compiled for a sanitizer that brings its own allocator, told by the
// compiler itself, so that a build with the compiler's own -fsanitize flags is recognised as
// surely as one made with the project's switch.

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KELVARO_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define KELVARO_SANITIZER_ALLOCATOR 1
#endif
#endif

#ifndef KELVARO_SANITIZER_ALLOCATOR
#define KELVARO_SANITIZER_ALLOCATOR 0
#endif
