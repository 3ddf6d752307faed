// Fuzz target of the orders files: the journal of a single-file base (the orders appended after
// its snapshot) replayed as the program opens the base, and record orders read in each of the
// order file formats, then carried out on the base's real table.
#include <fstream>
#include <iterator>

#include "engine/Demarrage.h"
#include "engine/base/CommandeModificationArticle.h"
#include "engine/journal/ComportementCS.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/journal/FSFichierCommandes.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "fuzz/BaseMonoFichierFuzz.h"
#include "fuzz/Fuzz.h"

namespace fuzz_commandes {

using namespace ql;
using namespace ql::fuzz;

namespace {
String gInstantane;       // a base of three records, written by the base itself
std::string gOctetsInstantane;
String gJournal;          // the snapshot followed by the input

std::string LireTout(const String& nom) {
  std::ifstream f(CheminSysteme(nom), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
}  // namespace

int Initialiser(int*, char***) {
  Demarrer(&engine::DeclarerUnites);
  NetBase::DefinirVersionProgramme(VersionFuzz);
  gInstantane = DossierFuzz() + u"/instantane.ver";
  gJournal = DossierFuzz() + u"/journal.ver";
  TBaseOuverte o;
  IPtr<IErreur> erreur;
  o.Base->CreerNouvelleBase(gInstantane, {}, erreur, nullptr, 0, 0, nullptr);
  o.Creer(100);
  o.Creer(200);
  o.Creer(300);
  IPtr<IResultat> resultat;
  o.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
  gOctetsInstantane = LireTout(gInstantane);
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  // 1. The input as the journal of the base.
  {
    TFileStream flux(gJournal, fmCreate);
    flux.Write(gOctetsInstantane.data(), static_cast<Int64>(gOctetsInstantane.size()));
    flux.Write(donnees, static_cast<Int64>(taille));
  }
  LireBaseFichier(gJournal);

  // 2. The input as orders in one of the order file formats (its first byte chooses which).
  if (taille == 0) return 0;
  const TClasseFormatSerialisation formats[] = {TFSFichierCommandes::Format(),
                                                TFSFichierCommandesPlusFormat::Format(),
                                                TFSFichierCommandesAvantArticleNetXiSerialise::Format()};
  const TClasseFormatSerialisation format = formats[donnees[0] % 3];
  TBaseOuverte o;
  try {
    IPtr<IResultat> resultat;
    o.Base->LireBase(gInstantane, {}, resultat, nullptr, 0, 0, nullptr);
  } catch (std::exception&) {
    return 0;
  }
  const IPtr<TContexteSerialisation> contexte(Construire<TContexteSerialisation>());
  contexte->SetObjet(u"ELEVES", o.Base->ChercherTable(u"ELEVES"));
  TMemoryStream flux;
  flux.Write(donnees + 1, static_cast<Int64>(taille - 1));
  flux.SetPosition(0);
  const IPtr<IBinaryFormatter> lecteur(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
  lecteur->SetContexte(static_cast<IContexteSerialisation*>(contexte.get()));
  for (int i = 0; i < 64 && flux.GetPosition() < flux.GetSize(); ++i) {
    const Int64 avant = flux.GetPosition();
    try {
      Possede<TCommandeModificationArticle> commande(Construire<TCommandeModificationArticle>(false));
      format->Deserialiser(static_cast<IFSFichierCommandes*>(commande.get()), lecteur.get());
      IPtr<IResultat> execution;
      commande->Traiter(TComportementLocal::ClassInfo(), nullptr, execution);
    } catch (std::exception&) {
    }
    if (flux.GetPosition() <= avant) break;
  }
  return 0;
}

}  // namespace fuzz_commandes

QL_FUZZ_CIBLE(fuzz_commandes)
