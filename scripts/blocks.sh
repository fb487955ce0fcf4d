# The test command's blocks, each named once here, in the order scripts/test.sh runs them:
# test.sh runs and lists them, and scripts/install-deps.sh takes the same names as profiles.
# Sourced by both.
test_blocks=()
declare -A test_block_summaries=()
# test_block <name> <what it runs>
test_block() {
  test_blocks+=("$1")
  test_block_summaries[$1]=$2
}
test_block linux "the catalogues' check, the linux preset's build and every CTest entry (unit tests, the layers' check, the Qt program's end-to-end runs on private X displays)"
test_block web "the web preset: monvirta-calc under Node against the native one, the page in three browser engines, Lighthouse's scores"
test_block windows "the win64 and win32 presets' builds and every CTest entry under wine, the end-to-end runs included (32-bit programs run through qemu where the kernel cannot run them)"
test_block fuzz "each fuzzer for MONVIRTA_FUZZ_SECONDS seconds (20 by default)"
test_block release "the packages, lintian, the install tests, reproducibility"

# is_test_block <name>: whether a block has that name.
is_test_block() {
  [ -n "${test_block_summaries[$1]+set}" ]
}

# list_test_blocks: one block a line, its name and what it runs, for a usage text.
list_test_blocks() {
  local block
  for block in "${test_blocks[@]}"; do
    fold -s -w 78 <<<"${test_block_summaries[$block]}" | sed "s/ *\$//; 1s/^/  $(printf '%-8s' "$block") /; 2,\$s/^/           /"
  done
}
