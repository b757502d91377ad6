#include "MakeVariants.h"

#include <random>
#include <set>
#include <stdexcept>

#include "VariantDraw.h"
#include "run/RunCommand.h"

namespace rgr {

namespace {

// Most candidates run cleanly; this many failures a variant means the ranges are wrong.
constexpr int kAttemptsPerVariant = 50;
// Met at the first passes, Eps teaches nothing: the first estimate passes merely for
// being below it, however far from the integral.
constexpr int kFewestPasses = 3;

// Found after a few passes, with exactly the parameter values meant (accumulated steps
// may stop short of Ak) and no cell without a value.
bool RunsClean(const DrawnVariant& candidate, char16_t separator) {
  RunSetup setup;
  setup.separator = separator;
  setup.threads = 1;  // a few short passes: waking the other cores costs more
  const RunRecord run = RunCommand(candidate.texts, setup);
  if (run.ending != RunRecord::Ending::Found || run.foundPass < kFewestPasses ||
      run.table->CountA != candidate.paramCount)
    return false;
  const RunTable& table = *run.table;
  for (int p = 0; p < table.CountA; ++p)
    for (int j = 0; j < table.N; ++j)
      if (table.ErrorFlags[p][j] == 1.0) return false;
  return true;
}

}  // namespace

std::vector<EntryTexts> MakeVariants(int count, std::uint64_t seed, char16_t separator) {
  if (count < 1 || count > kMostVariants)
    throw std::invalid_argument("число вариантов должно быть от 1 до " + std::to_string(kMostVariants) +
                                ", а не " + std::to_string(count));
  std::mt19937_64 generator(seed);
  std::vector<EntryTexts> variants;
  std::set<EntryTexts> made;
  const long long attempts = (long long)kAttemptsPerVariant * count;
  for (long long attempt = 0; attempt < attempts && int(variants.size()) < count; ++attempt) {
    DrawnVariant candidate = DrawVariant(generator, separator);
    if (made.contains(candidate.texts) || !RunsClean(candidate, separator)) continue;
    made.insert(candidate.texts);
    variants.push_back(std::move(candidate.texts));
  }
  if (int(variants.size()) < count)
    throw std::runtime_error("удалось составить только " + std::to_string(variants.size()) + " вариантов из " +
                             std::to_string(count) + " за " + std::to_string(attempts) + " попыток");
  return variants;
}

}  // namespace rgr
