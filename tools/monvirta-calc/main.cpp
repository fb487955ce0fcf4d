#include <string>
#include <string_view>
#include <vector>

#include "tools/monvirta-calc/calc.h"
#include "tools/monvirta-calc/calc_files.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

int Run(const std::vector<std::string_view>& args) {
  monvirta::DescriptorInput in(0, "standard input");
  monvirta::DescriptorOutput out(1, "standard output");
  monvirta::DescriptorOutput err(2, "standard error");
  return monvirta::RunCalc(args, {in, out, err, monvirta::SameFile(1, 2)});
}

#ifdef _WIN32
std::string Utf8(const wchar_t* text) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return {};
  std::string utf8(static_cast<size_t>(bytes - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}
#endif

}  // namespace

#ifdef _WIN32
// The wide entry point, so that a separator outside the ANSI code page arrives intact.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> utf8_args;
  for (int i = 1; i < argc; ++i) utf8_args.push_back(Utf8(argv[i]));
  return Run({utf8_args.begin(), utf8_args.end()});
}
#else
int main(int argc, char** argv) {
  return Run({argv + 1, argv + argc});
}
#endif
