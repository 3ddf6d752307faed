// Fuzz target of the single-file base reader (see LectureNetDatabase.h).
#include <cstddef>
#include <cstdint>

#include "engine/Demarrage.h"
#include "fuzz/LectureNetDatabase.h"
#include "platform/rtl/Units.h"

namespace {
ql::fuzz::TEnvironnement* Environnement = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ql::engine::DeclarerUnites();
  ql::DemarrerUnites();
  Environnement = new ql::fuzz::TEnvironnement();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ql::TMemoryStream flux;
  flux.Write(data, static_cast<ql::Int64>(size));
  flux.SetPosition(0);
  ql::fuzz::Lire(*Environnement, flux);
  return 0;
}
