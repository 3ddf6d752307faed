// Fuzz target of the old multi-file bases: a table file (header, identifier counter, records read
// by the real table file of the base) and the old parameter and single files of the school's
// product, each read by its formatter over the input, chosen by its first byte (its low seven
// bits % 3). With the table-file formatter, a first byte with 0x80 set has the header made for
// the base by the formatter and the input gives what follows it: the records are reached at
// every run.
#include <string>

#include "engine/Demarrage.h"
#include "engine/journal/CommandeModification.h"
#include "fuzz/Fuzz.h"
#include "fuzz/TableMultiFichierFuzz.h"

namespace fuzz_multifichier {

using namespace ql;

int Initialiser(int*, char***) {
  fuzz::Demarrer(&engine::DeclarerUnites);
  NetBase::DefinirVersionProgramme(fuzz::VersionFuzz);
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  const TClasseNetFormatter classes[] = {TVerFormatterXiCompteur::ClasseNetFormatter(),
                                         TVerFormatterFichierVerAncien::ClasseNetFormatter(),
                                         TVerFormatterVerdaneAncienMonoFichier::ClasseNetFormatter()};
  const TClasseNetFormatter classe = classes[(donnees[0] & 0x7F) % 3];
  std::string octets;
  if (classe == classes[0] && (donnees[0] & 0x80)) {
    // Made at the first run that needs it, not at start-up: what it runs counts as reached.
    static const std::string entete = fuzz::EnteteTableCompteur();
    octets = entete;
  }
  octets.append(fuzz::Octets(donnees + 1, taille - 1));
  fuzz::TBaseOuverte o;
  Possede<TNetFichier> fichier = fuzz::FichierTableMultiFichier(o, octets);
  IPtr<IErreur> erreur;
  try {
    TNetFormatter* lecteur = classe->CreerSurFichier(fichier.get());
    const IPtr<INetFormatter> formatter(lecteur);
    formatter->LireEnteteFichier(erreur);
    for (int i = 0; i < 1000 && formatter->EstNetDonneeSuivante(); ++i) {
      TCustomNetDonnee* donnee = nullptr;
      formatter->LireNetDonnee(donnee, erreur);
    }
    for (int i = 0; i < 1000 && formatter->EstCommandeSuivante(); ++i) {
      TCommandeModification* lue = nullptr;
      formatter->LireCommande(lue, erreur);
      TObject::Free(lue);
    }
    TypeVersion version;
    Byte genre = 0;
    lecteur->LireVersionFichier(version, genre);
    // What was read is walked: every record's bytes are looked at.
    Int64 somme = 0;
    for (Cardinal n : *o.Table()) somme += static_cast<const TypeArticleFuzz*>(o.Table()->ContenuDe(n))->Valeur;
    (void)somme;
  } catch (std::exception&) {
  }
  return 0;
}

}  // namespace fuzz_multifichier

QL_FUZZ_CIBLE(fuzz_multifichier)
