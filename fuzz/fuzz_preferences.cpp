// Fuzz target of the user preference stream of a grade file (its ".CFG" side file): the input
// is read as the stream, and what was read is written again and read back.
#include "engine/Demarrage.h"
#include "fuzz/Fuzz.h"
#include "platform/rtl/Streams.h"
#include "screens/files/VerParametresUtilisateur.h"

namespace fuzz_preferences {

using namespace ql;

int Initialiser(int*, char***) {
  fuzz::Demarrer(&engine::DeclarerUnites);
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  TMemoryStream flux;
  if (taille) flux.WriteBuffer(donnees, static_cast<Int64>(taille));
  flux.SetPosition(0);
  VerParametresUtilisateur::InitialiserParametresUtilisateur();
  try {
    VerParametresUtilisateur::LireParametresUtilisateur(flux);
  } catch (const std::exception&) {
    // A corrupt stream ends its reading with the read error: the base ignores it.
  }
  TMemoryStream copie;
  VerParametresUtilisateur::EcrireParametresUtilisateur(copie);
  copie.SetPosition(0);
  VerParametresUtilisateur::LireParametresUtilisateur(copie);
  return 0;
}

}  // namespace fuzz_preferences

QL_FUZZ_CIBLE(fuzz_preferences)
