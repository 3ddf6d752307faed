// Fuzz target of the old multi-file bases: a table file (header, identifier counter, records read
// by the real table file of the base) and the old parameter and single files of the school's
// product, each read by its formatter over the input, chosen by its first byte.
#include "engine/Demarrage.h"
#include "engine/journal/CommandeModification.h"
#include "engine/journal/FichierReseau.h"
#include "engine/base/NetFichier.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "fuzz/BaseMonoFichierFuzz.h"
#include "fuzz/Fuzz.h"

using namespace ql;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Demarrer(&engine::DeclarerUnites);
  NetBase::DefinirVersionProgramme(fuzz::VersionFuzz);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  const TClasseNetFormatter classes[] = {TVerFormatterXiCompteur::ClasseNetFormatter(),
                                         TVerFormatterFichierVerAncien::ClasseNetFormatter(),
                                         TVerFormatterVerdaneAncienMonoFichier::ClasseNetFormatter()};
  const TClasseNetFormatter classe = classes[donnees[0] % 3];
  fuzz::TBaseOuverte o;
  o.Base->SetIdentifiantBase(u"{0B1E57A2-44C1-4F0B-9C3E-7D2A61F0E5B8}");
  o.Base->OuvrirBaseXi();
  Possede<TNetFichier> fichier(Construire<TNetFichier>(o.Base.get(), u".ELE", ClasseFormatter<TBinaryFormatter>()));
  IPtr<IErreur> erreur;
  fichier->SetChemin(u"/bases/ECOLE.VER", false, erreur);
  if (TNetXi* table = o.Base->ChercherTable(u"ELEVES")) fichier->AjouterDonnee(table);
  auto* flux = Construire<TMemoryStream>();
  flux->Write(donnees + 1, static_cast<Int64>(taille - 1));
  flux->SetPosition(0);
  fichier->SetFichierReseau(CreerPossede<TFichierReseau>(flux, ClasseFormatter<TBinaryFormatter>(), true));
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
  } catch (std::exception&) {
  }
  return 0;
}
