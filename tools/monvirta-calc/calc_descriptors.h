// The system calls behind calc_files.h, one file per system: calc_files_posix.cpp (Linux
// and the WebAssembly build, whose C library offers the same calls), calc_files_win32.cpp
// (the C runtime's), and the opening of a file by its name apart, in calc_open_posix.cpp
// and calc_open_wasi.cpp, as the WebAssembly build's host gives it no other file.
#pragma once

#include <cstddef>
#include <string>

namespace monvirta::descriptors {

// The largest count that one read or write takes.
extern const size_t kLargestCall;

// As POSIX read, write and close: a count or 0, or -1 with errno set.
long long Read(int descriptor, char* buffer, size_t size);
long long Write(int descriptor, const char* bytes, size_t size);
int Close(int descriptor);

// A descriptor open for reading the file, or -1 with errno set.
int OpenForReading(const std::string& path);

}  // namespace monvirta::descriptors
