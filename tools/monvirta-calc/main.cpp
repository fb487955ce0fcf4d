#include <string>
#include <string_view>
#include <vector>

#include "language/catalogue.h"
#include "platform/preferred_languages.h"
#include "tools/monvirta-calc/calc.h"
#include "tools/monvirta-calc/calc_files.h"

#ifdef _WIN32
#include "platform/win32/utf16.h"
#endif

namespace {

int Run(const std::vector<std::string_view>& args) {
  // Its messages are written in English, which a user with no language it speaks reads.
  monvirta::SpeakPreferredLanguage(monvirta::ReadPreferredLanguages());
  // TRANSLATORS: the standard files, as a failure to read or write one names them:
  // "reading standard input: Is a directory".
  monvirta::DescriptorInput in(0, monvirta::Text("standard input"));
  monvirta::DescriptorOutput out(1, monvirta::Text("standard output"));
  monvirta::DescriptorOutput err(2, monvirta::Text("standard error"));
  return monvirta::RunCalc(args, {in, out, err, monvirta::SameFile(1, 2)});
}

}  // namespace

#ifdef _WIN32
// The wide entry point, so that a separator outside the ANSI code page arrives intact.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> utf8_args;
  for (int i = 1; i < argc; ++i) utf8_args.push_back(monvirta::win32::Utf8(argv[i]));
  return Run({utf8_args.begin(), utf8_args.end()});
}
#else
int main(int argc, char** argv) {
  return Run({argv + 1, argv + argc});
}
#endif
