// Fuzz target of the format recognition: a file given to the base object's detection under each
// of the products' formatter lists (every generation of the school's files, the teachers' current
// and old files), then its version read by the class that recognised it.
#include "engine/Demarrage.h"
#include "engine/versions/VerFormattersQuillary.h"
#include "fuzz/BaseMonoFichierFuzz.h"
#include "fuzz/Fuzz.h"

namespace fuzz_reconnaissance {

using namespace ql;
using namespace ql::fuzz;

namespace {
String gFichier;
}

int Initialiser(int*, char***) {
  Demarrer(&engine::DeclarerUnites);
  NetBase::DefinirVersionProgramme(VersionFuzz);
  gFichier = DossierFuzz() + u"/detecte.ver";
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  EcrireFichier(gFichier, donnees, taille);
  for (int liste = 0; liste < 2; ++liste) {
    TBaseOuverte o;
    if (liste == 1)
      o.Base->SetGestionnaireFichier(
          static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassQuillary>()));
    try {
      TClasseNetFormatter classe = nullptr;
      Integer genre = 0;
      TypeVersion version;
      o.Base->DetecterFichier(gFichier, classe, genre, version);
      o.Base->EstBaseLisible(gFichier);
    } catch (std::exception&) {
    }
  }
  return 0;
}

}  // namespace fuzz_reconnaissance

QL_FUZZ_CIBLE(fuzz_reconnaissance)
