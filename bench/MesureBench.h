// What the timing programs share: a timer, the figures noted per step, one-shot registration
// with manual time, and the table of pairs "step" / "step/sqlite" with their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>

namespace ql::MesureBench {

template <typename F>
double Mesurer(F&& f) {
  const auto debut = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

inline std::map<std::string, double>& Resultats() {
  static std::map<std::string, double> r;
  return r;
}

inline void Noter(benchmark::State& state, const std::string& nom, double secondes) {
  state.SetIterationTime(secondes);
  Resultats()[nom] = secondes;
}

inline void Enregistrer(const char* nom, void (*f)(benchmark::State&)) {
  benchmark::RegisterBenchmark(nom, f)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// One line per step measured both ways; ratio = table / sqlite.
inline void ImprimerRatios(std::initializer_list<const char*> AEtapes, long long ATemoin) {
  std::printf("\n%-16s %12s %12s %8s\n", "operation", "table (ms)", "sqlite (ms)", "ratio");
  for (const char* op : AEtapes) {
    const auto a = Resultats().find(op), b = Resultats().find(std::string(op) + "/sqlite");
    if (a == Resultats().end() || b == Resultats().end()) continue;
    std::printf("%-16s %12.2f %12.2f %8.3f\n", op, a->second * 1e3, b->second * 1e3, a->second / b->second);
  }
  std::printf("(ratio = table / sqlite; below 1 the table is faster)  [%lld]\n", ATemoin);
}

}  // namespace ql::MesureBench
