// Fuzz target of the teacher files: the old file (its parameter area, count header and blocks,
// read through the base's parameter file by the old formatter) and the current single file
// (opened as the teachers' edition opens a base, with its formatter list).
#include "engine/Demarrage.h"
#include "fuzz/BaseMonoFichierFuzz.h"
#include "fuzz/BaseParametresFuzz.h"
#include "fuzz/Fuzz.h"

namespace fuzz_professeur {

using namespace ql;

namespace {
String gFichier;
}

int Initialiser(int*, char***) {
  fuzz::Demarrer(&engine::DeclarerUnites);
  NetBase::DefinirVersionProgramme(fuzz::VersionFuzz);
  gFichier = fuzz::DossierFuzz() + u"/professeur.vqx";
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  if (donnees[0] & 0x80) {
    fuzz::EcrireFichier(gFichier, donnees + 1, taille - 1);
    fuzz::TBaseOuverte o;
    o.Base->SetGestionnaireFichier(
        static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassQuillary>()));
    try {
      IPtr<IResultat> resultat;
      o.Base->LireBase(gFichier, {}, resultat, nullptr, 0, 0, nullptr);
    } catch (std::exception&) {
    }
    return 0;
  }
  auto base = fuzz::BaseParametres(donnees[0]);
  // The file outlives its formatter.
  auto fichier = CreerPossede<fuzz::TFichierParametresFuzz>(base.get(), donnees + 1, taille - 1);
  try {
    TNetFormatter* lecteur = TVerFormatterQuillaryAncien::ClasseNetFormatter()->CreerSurFichier(fichier.get());
    const IPtr<INetFormatter> f(lecteur);
    IPtr<IErreur> erreur;
    f->LireEnteteFichier(erreur);
    for (int blocs = 0; blocs < 1000 && f->EstNetDonneeSuivante(); ++blocs) {
      TCustomNetDonnee* donnee = nullptr;
      f->LireNetDonnee(donnee, erreur);
    }
    TypeVersion version;
    Byte genre = 0;
    lecteur->LireVersionFichier(version, genre);
  } catch (std::exception&) {
  }
  return 0;
}

}  // namespace fuzz_professeur

QL_FUZZ_CIBLE(fuzz_professeur)
