// Fuzz target of the single-file base reader: the formatter's own read sequence (see
// LectureNetDatabase.h), then the same bytes opened as the program opens a base, through the real
// base object, table file and record reader, the journal replayed.
#include <cstddef>
#include <cstdint>

#include "engine/Demarrage.h"
#include "fuzz/BaseMonoFichierFuzz.h"
#include "fuzz/Fuzz.h"
#include "fuzz/LectureNetDatabase.h"

namespace fuzz_netdatabase {

namespace {
ql::fuzz::TEnvironnement* Environnement = nullptr;
ql::String gFichier;
}  // namespace

int Initialiser(int*, char***) {
  ql::fuzz::Demarrer(&ql::engine::DeclarerUnites);
  ql::NetBase::DefinirVersionProgramme(ql::fuzz::VersionFuzz);
  // Alive for the whole run, as the units it registers.
  Environnement = new ql::fuzz::TEnvironnement();
  gFichier = ql::fuzz::DossierFuzz() + u"/base.ver";
  return 0;
}

int Essayer(const std::uint8_t* data, std::size_t size) {
  ql::TMemoryStream flux;
  flux.Write(data, static_cast<ql::Int64>(size));
  flux.SetPosition(0);
  ql::fuzz::Lire(*Environnement, flux);
  ql::fuzz::EcrireFichier(gFichier, data, size);
  ql::fuzz::LireBaseFichier(gFichier);
  return 0;
}

}  // namespace fuzz_netdatabase

QL_FUZZ_CIBLE(fuzz_netdatabase)
