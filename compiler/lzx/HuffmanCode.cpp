#include "compiler/lzx/HuffmanCode.h"

#include <algorithm>
#include <stdexcept>

namespace tessarc {

namespace {

// The working tables of HuffmanLengths, kept by each thread: the encoder
// builds six codes for every block it writes, and fresh tables each time
// would cost more than the construction itself on small blocks.
struct Scratch {
  std::vector<uint32_t> weights, leaves, perLength;
  std::vector<uint64_t> weight;
  std::vector<size_t> parent;
  std::vector<int> depth;
};

}  // namespace

std::vector<uint8_t> HuffmanLengths(std::span<const uint32_t> frequencies, int maxLength) {
  if (frequencies.size() < 2 || frequencies.size() > (size_t{1} << maxLength))
    throw std::invalid_argument("a Huffman code needs 2 to 2^maxLength symbols");
  thread_local Scratch scratch;
  std::vector<uint32_t>& weights = scratch.weights;
  weights.assign(frequencies.begin(), frequencies.end());
  size_t used = std::count_if(weights.begin(), weights.end(), [](uint32_t f) { return f > 0; });
  for (size_t symbol = 0; used < 2 && symbol < weights.size(); ++symbol)
    if (weights[symbol] == 0) {
      weights[symbol] = 1;
      ++used;
    }

  // Leaves in ascending weight (ties in symbol order, so that the result
  // never depends on the sort).
  std::vector<uint32_t>& leaves = scratch.leaves;
  leaves.clear();
  for (uint32_t symbol = 0; symbol < weights.size(); ++symbol)
    if (weights[symbol] > 0) leaves.push_back(symbol);
  std::sort(leaves.begin(), leaves.end(),
            [&](uint32_t a, uint32_t b) { return weights[a] != weights[b] ? weights[a] < weights[b] : a < b; });

  // Huffman's construction with two queues: the sorted leaves, and the
  // inner nodes, which are made in ascending weight. Node i < m is leaf i;
  // a parent always has a higher number than its children.
  const size_t m = leaves.size();
  std::vector<uint64_t>& weight = scratch.weight;
  std::vector<size_t>& parent = scratch.parent;
  weight.assign(2 * m - 1, 0);
  parent.assign(2 * m - 1, 0);
  for (size_t i = 0; i < m; ++i) weight[i] = weights[leaves[i]];
  size_t nextLeaf = 0, nextInner = m;
  for (size_t made = m; made < 2 * m - 1; ++made) {
    auto lightest = [&] {
      if (nextLeaf < m && (nextInner >= made || weight[nextLeaf] <= weight[nextInner])) return nextLeaf++;
      return nextInner++;
    };
    const size_t a = lightest(), b = lightest();
    weight[made] = weight[a] + weight[b];
    parent[a] = parent[b] = made;
  }
  std::vector<int>& depth = scratch.depth;
  depth.assign(2 * m - 1, 0);
  for (size_t i = 2 * m - 1; i-- > 1;) depth[i - 1] = depth[parent[i - 1]] + 1;

  // Leaves deeper than the limit move up to it; the code is then
  // over-full, and each round takes one leaf off the deepest level while
  // pushing a shallower leaf one level down beside a new one, which keeps
  // the number of leaves and lowers the Kraft sum by one unit of
  // 2^-maxLength, until the code is exactly complete.
  std::vector<uint32_t>& perLength = scratch.perLength;
  perLength.assign(maxLength + 1, 0);
  for (size_t i = 0; i < m; ++i) ++perLength[std::min(depth[i], maxLength)];
  uint64_t kraft = 0;
  for (int length = 1; length <= maxLength; ++length) kraft += uint64_t{perLength[length]} << (maxLength - length);
  for (; kraft > (uint64_t{1} << maxLength); --kraft) {
    --perLength[maxLength];
    for (int length = maxLength - 1; length > 0; --length)
      if (perLength[length] > 0) {
        --perLength[length];
        perLength[length + 1] += 2;
        break;
      }
  }

  // The rarest symbols get the longest codes.
  std::vector<uint8_t> lengths(weights.size(), 0);
  size_t leaf = 0;
  for (int length = maxLength; length > 0; --length)
    for (uint32_t k = 0; k < perLength[length]; ++k) lengths[leaves[leaf++]] = static_cast<uint8_t>(length);
  return lengths;
}

std::vector<uint16_t> CanonicalCodes(const std::vector<uint8_t>& lengths) {
  const int longest = lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end());
  std::vector<uint32_t> perLength(longest + 1, 0);
  for (uint8_t length : lengths)
    if (length > 0) ++perLength[length];
  std::vector<uint32_t> next(longest + 1, 0);
  uint32_t code = 0;  // perLength[0] stays 0: unused symbols take no code
  for (int length = 1; length <= longest; ++length) next[length] = code = (code + perLength[length - 1]) << 1;
  std::vector<uint16_t> codes(lengths.size(), 0);
  for (size_t symbol = 0; symbol < lengths.size(); ++symbol)
    if (lengths[symbol] > 0) codes[symbol] = static_cast<uint16_t>(next[lengths[symbol]]++);
  return codes;
}

}  // namespace tessarc
