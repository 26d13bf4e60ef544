// Combining residue classes: pairwise by one extended gcd, and many at once
// through a product tree of their moduli.
#include "linear/congruence_tree.h"

#include <gmp.h>
#include <gmpxx.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace ldesolve::linear::congruence_internal {
namespace {

using Level = std::vector<mpz_class>;

// The product tree's leaves are blocks of consecutive classes merged one
// after the other up to this many bits of modulus, and below this many
// leaves they too are merged one after the other: either costs less than
// the tree's many small products and remainders there (measured with 64-
// and 1024-bit moduli: twice as fast for 64 to 512 of 64 bits).
constexpr std::size_t kBlockBits = 4096;
constexpr std::size_t kTreeFrom = 24;

// levels[0] holds the moduli; each level above holds the products of
// adjacent pairs of the one below, an odd last one carried up as it is; the
// top level holds one number, the product of all.
std::vector<Level> product_tree(const ResidueClass* classes, std::size_t count) {
  std::vector<Level> levels(1);
  levels[0].reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    levels[0].push_back(classes[i].modulus);
  while (levels.back().size() > 1) {
    const Level& below = levels.back();
    Level above((below.size() + 1) / 2);
    for (std::size_t i = 0; i + 1 < below.size(); i += 2)
      mpz_mul(above[i / 2].get_mpz_t(), below[i].get_mpz_t(), below[i + 1].get_mpz_t());
    if (below.size() % 2 == 1) above.back() = below.back();
    levels.push_back(std::move(above));
  }
  return levels;
}

// (P / n_i) mod n_i for every modulus n_i, P the product of all. Going down
// the tree, a node's cofactor Q = (P / N) mod N, N the node's product, gives
// its children's: for children of products L and R, (P / L) mod L is
// Q * R mod L, so that no number larger than a node's product is formed.
Level cofactors(const std::vector<Level>& tree) {
  Level above(1, mpz_class(1));
  mpz_class reduced;
  mpz_class sibling;
  for (std::size_t level = tree.size() - 1; level-- > 0;) {
    const Level& nodes = tree[level];
    Level current(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const mpz_class& parent = above[i / 2];
      const std::size_t other = i ^ 1U;
      if (other >= nodes.size()) {
        current[i] = parent;  // carried up alone: the same product
        continue;
      }
      mpz_srcptr n = nodes[i].get_mpz_t();
      mpz_tdiv_r(reduced.get_mpz_t(), parent.get_mpz_t(), n);
      mpz_tdiv_r(sibling.get_mpz_t(), nodes[other].get_mpz_t(), n);
      mpz_mul(reduced.get_mpz_t(), reduced.get_mpz_t(), sibling.get_mpz_t());
      mpz_tdiv_r(current[i].get_mpz_t(), reduced.get_mpz_t(), n);
    }
    above = std::move(current);
  }
  return above;
}

// The sum of w_i * (P / n_i) over all moduli n_i, P their product, formed up
// the tree: a node's from its children's (X_L, X_R) as X_L * R + X_R * L,
// R and L the children's products. It lies below count * P.
mpz_class weighted_cofactor_sum(const std::vector<Level>& tree, Level sums) {
  mpz_class product;
  for (std::size_t level = 0; level + 1 < tree.size(); ++level) {
    const Level& nodes = tree[level];
    Level above((sums.size() + 1) / 2);
    for (std::size_t i = 0; i + 1 < sums.size(); i += 2) {
      mpz_class& x = above[i / 2];
      mpz_mul(x.get_mpz_t(), sums[i].get_mpz_t(), nodes[i + 1].get_mpz_t());
      mpz_mul(product.get_mpz_t(), sums[i + 1].get_mpz_t(), nodes[i].get_mpz_t());
      x += product;
    }
    if (sums.size() % 2 == 1) above.back() = std::move(sums.back());
    sums = std::move(above);
  }
  return std::move(sums[0]);
}

// The product of all, by pairs.
mpz_class product_of(Level factors) {
  if (factors.empty()) return 1;
  while (factors.size() > 1) {
    for (std::size_t i = 0; i + 1 < factors.size(); i += 2)
      mpz_mul(factors[i / 2].get_mpz_t(), factors[i].get_mpz_t(), factors[i + 1].get_mpz_t());
    if (factors.size() % 2 == 1) factors[factors.size() / 2] = std::move(factors.back());
    factors.resize((factors.size() + 1) / 2);
  }
  return std::move(factors[0]);
}

// The adjacent pairs merged, level by level: one extended gcd per pair.
bool combine_pairwise(std::vector<ResidueClass> classes, ResidueClass* out) {
  if (classes.empty()) {
    *out = ResidueClass{0, 1};
    return true;
  }
  while (classes.size() > 1) {
    std::vector<ResidueClass> above((classes.size() + 1) / 2);
    for (std::size_t i = 0; i + 1 < classes.size(); i += 2)
      if (!merge(classes[i], classes[i + 1], &above[i / 2])) return false;
    if (classes.size() % 2 == 1) above.back() = std::move(classes.back());
    classes = std::move(above);
  }
  *out = std::move(classes[0]);
  return true;
}

// A few classes merged one after the other.
bool combine_few(const ResidueClass* classes, std::size_t count, ResidueClass* out) {
  if (count <= 1) {
    *out = count == 0 ? ResidueClass{0, 1} : classes[0];
    return true;
  }
  ResidueClass x;
  if (!merge(classes[0], classes[1], &x)) return false;
  for (std::size_t i = 2; i < count; ++i)
    if (!merge(x, classes[i], &x)) return false;
  *out = std::move(x);
  return true;
}

// The part of n made of the primes of `shared` (which divides n): the
// factors that n has in common with them, removed with squares of the gcd
// so that a high power goes in a few steps.
mpz_class shared_part(const mpz_class& n, const mpz_class& shared) {
  mpz_class rest = n;
  mpz_class g = shared;
  while (g != 1) {
    mpz_divexact(rest.get_mpz_t(), rest.get_mpz_t(), g.get_mpz_t());
    g *= g;
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), rest.get_mpz_t());
  }
  return n / rest;
}

}  // namespace

bool merge(const ResidueClass& x, const ResidueClass& y, ResidueClass* out) {
  // u * x.modulus ≡ g (mod y.modulus); then x.residue + x.modulus * t with
  // t = u * d / g solves both, d = y.residue - x.residue. Three integers
  // serve throughout, and the inputs are read before *out is written.
  mpz_class g;
  mpz_class u;
  mpz_gcdext(g.get_mpz_t(), u.get_mpz_t(), nullptr, x.modulus.get_mpz_t(), y.modulus.get_mpz_t());
  mpz_class t = y.residue - x.residue;
  mpz_fdiv_r(t.get_mpz_t(), t.get_mpz_t(), y.modulus.get_mpz_t());
  if (!mpz_divisible_p(t.get_mpz_t(), g.get_mpz_t())) return false;
  mpz_divexact(t.get_mpz_t(), t.get_mpz_t(), g.get_mpz_t());
  mpz_divexact(g.get_mpz_t(), y.modulus.get_mpz_t(), g.get_mpz_t());  // the period of t
  t *= u;
  mpz_fdiv_r(t.get_mpz_t(), t.get_mpz_t(), g.get_mpz_t());
  mpz_mul(u.get_mpz_t(), x.modulus.get_mpz_t(), t.get_mpz_t());
  u += x.residue;
  mpz_mul(g.get_mpz_t(), g.get_mpz_t(), x.modulus.get_mpz_t());
  out->residue.swap(u);
  out->modulus.swap(g);
  return true;
}

namespace {

// The product tree's combination of the classes: see combine().
bool combine_tree(const ResidueClass* classes, std::size_t count, ResidueClass* out) {
  const std::vector<Level> tree = product_tree(classes, count);
  const mpz_class& all = tree.back()[0];
  const Level cofactor = cofactors(tree);
  // Each n_i is s_i * c_i, c_i coprime to every other modulus and s_i made
  // of the primes that n_i shares with another: g_i = gcd(n_i, (P / n_i) mod
  // n_i) has exactly those primes, and is 1 for every i when the moduli are
  // pairwise coprime. The weights w_i = r_i / (P / n_i) mod c_i make the sum
  // of w_i * (P / n_i) ≡ r_i (mod c_i) for each i, as every other term is a
  // multiple of n_i. The s_i are then combined pairwise, and the two
  // results, coprime, merged.
  Level weights(count);
  std::vector<ResidueClass> shared;
  mpz_class g;
  mpz_class coprime_part;
  for (std::size_t i = 0; i < count; ++i) {
    const ResidueClass& x = classes[i];
    mpz_gcd(g.get_mpz_t(), x.modulus.get_mpz_t(), cofactor[i].get_mpz_t());
    const mpz_class* part = &x.modulus;
    if (g != 1) {
      ResidueClass s;
      s.modulus = shared_part(x.modulus, g);
      mpz_fdiv_r(s.residue.get_mpz_t(), x.residue.get_mpz_t(), s.modulus.get_mpz_t());
      mpz_divexact(coprime_part.get_mpz_t(), x.modulus.get_mpz_t(), s.modulus.get_mpz_t());
      shared.push_back(std::move(s));
      part = &coprime_part;
      if (coprime_part == 1) continue;
    }
    mpz_class& w = weights[i];
    mpz_invert(w.get_mpz_t(), cofactor[i].get_mpz_t(), part->get_mpz_t());
    w *= x.residue;
    mpz_fdiv_r(w.get_mpz_t(), w.get_mpz_t(), part->get_mpz_t());
  }
  ResidueClass coprime;
  coprime.residue = weighted_cofactor_sum(tree, std::move(weights));
  if (shared.empty()) {
    coprime.modulus = all;
  } else {
    Level shared_moduli;
    shared_moduli.reserve(shared.size());
    for (const ResidueClass& s : shared)
      shared_moduli.push_back(s.modulus);
    mpz_divexact(coprime.modulus.get_mpz_t(), all.get_mpz_t(),
                 product_of(std::move(shared_moduli)).get_mpz_t());
  }
  mpz_fdiv_r(coprime.residue.get_mpz_t(), coprime.residue.get_mpz_t(), coprime.modulus.get_mpz_t());
  if (shared.empty()) {
    *out = std::move(coprime);
    return true;
  }
  ResidueClass common;
  if (!combine_pairwise(std::move(shared), &common)) return false;
  // Coprime moduli: this merge cannot fail.
  return merge(coprime, common, out);
}

}  // namespace

bool combine(const ResidueClass* classes, std::size_t count, ResidueClass* out) {
  if (count < kTreeFrom) return combine_few(classes, count, out);
  // Consecutive classes are first merged into blocks of about kBlockBits
  // bits, so that the tree has fewer and larger leaves.
  std::vector<ResidueClass> blocks;
  ResidueClass block{0, 1};
  for (std::size_t i = 0; i < count; ++i) {
    if (block.modulus == 1) {
      block = classes[i];
    } else if (!merge(block, classes[i], &block)) {
      return false;
    }
    if (mpz_sizeinbase(block.modulus.get_mpz_t(), 2) >= kBlockBits) {
      blocks.push_back(std::move(block));
      block = ResidueClass{0, 1};
    }
  }
  if (block.modulus != 1) blocks.push_back(std::move(block));
  if (blocks.size() < kTreeFrom) return combine_few(blocks.data(), blocks.size(), out);
  return combine_tree(blocks.data(), blocks.size(), out);
}

}  // namespace ldesolve::linear::congruence_internal
