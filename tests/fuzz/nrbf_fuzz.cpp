// libFuzzer target of the save-file reader. Any input must be decoded or
// refused with a message, without a crash, a sanitizer report, a leak or a
// large allocation (run with -rss_limit_mb and -malloc_limit_mb); whatever
// decodes must encode and read back as the same value.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "data/nrbf.h"

using namespace reversi::data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nrbf::Decoded decoded = nrbf::Decode({data, size});
  if (!decoded) {
    if (decoded.error.empty()) {
      std::fprintf(stderr, "refused without a message\n");
      std::abort();
    }
    return 0;
  }
  const nrbf::Encoded encoded = nrbf::Encode(*decoded.root);
  if (!encoded) {
    std::fprintf(stderr, "decoded but cannot encode: %s\n", encoded.error.c_str());
    std::abort();
  }
  const nrbf::Decoded back = nrbf::Decode(encoded.bytes);
  if (!back || !(*back.root == *decoded.root)) {
    std::fprintf(stderr, "round trip changed the value: %s\n", back.error.c_str());
    std::abort();
  }
  return 0;
}
