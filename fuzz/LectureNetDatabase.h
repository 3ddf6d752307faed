// The read sequence of the single-file base fuzz target, shared with the regression tests that
// replay the inputs it once crashed on: headers, parameter section, data blocks, orders, then the
// skeleton and the raw copy of its parts. No input may crash, hang or allocate beyond the file;
// errors are the readers' exceptions.
#pragma once

#include "engine/base/NetBase.h"
#include "engine/base/SqueletteNetFichier.h"
#include "engine/base/NetDatabaseFormatter.h"
#include "engine/journal/CommandeModification.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/tables/CustomNetDonnee.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/core/ListeString.h"
#include "tests/engine/DonneeNombreEssai.h"

namespace ql::fuzz {

// A unit holding an integer and a string.
class TDonneeFuzz : public TCustomNetDonnee {
  QL_OBJET_SERIALISABLE(TDonneeFuzz, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  Integer Valeur = 0;
  String Texte;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void LireContenu(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    f->LireInteger(Valeur);
    f->LireString(Texte);
  }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void EcrireContenu(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    f->EcrireInteger(Valeur);
    f->EcrireString(Texte);
  }
};

// The number order of the tests under its own alias "FZ", the one the corpus holds.
class TCommandeFuzz : public essai::TCommandeNombreEssai {
  QL_COMMANDE_MODIFICATION(TCommandeFuzz, essai::TCommandeNombreEssai)

 public:
  using essai::TCommandeNombreEssai::TCommandeNombreEssai;
};

inline IPtr<IMetaInfo> TCommandeFuzz::GetMetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{3B8E5D17-C2A9-4F60-8D14-E7A2C95B06F3}"), u"FZ");
}

class TFormatFuzz : public TNetDatabaseFormatter {
  QL_NET_DATABASE_FORMATTER(TFormatFuzz, TNetDatabaseFormatter)

 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static Word Signature() { return 0x0B50; }
  static Byte GenreFichier() { return 3; }
};

class TContexteFuzz : public TContexteSerialisation, public virtual INetFichierParametres {
  QL_CLASS(TContexteFuzz, TContexteSerialisation)

 public:
  void LireParametres(IFormatter* lecteur, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    String nom;
    lecteur->LireString(nom);
  }
  void EcrireParametres(IFormatter*, IPtr<IErreur>& erreur) override { erreur = nullptr; }
};

class TDecoupeurFuzz : public TObjetInterfacable, public virtual IDecoupeurDonneesBrutes {
  QL_CLASS(TDecoupeurFuzz, TObjetInterfacable)

 public:
  TDecoupeurFuzz() : TObjetInterfacable(true) {}
  Cardinal GetTailleEmpreinte() override { return 1; }
  void DecouperDonneesBrutes(TypeGenreElementSquelette, const std::vector<Byte>& octets,
                             std::vector<TypeInfosDonneesBrute>& infos) override {
    TypeInfosDonneesBrute piece;
    piece.Taille = static_cast<Int64>(octets.size());
    if (!octets.empty()) piece.Empreinte.push_back(octets.front());
    infos.push_back(piece);
  }
};

struct TEnvironnement {
  TEnvironnement() {
    // Declares the order class with its instantiators and links its alias, so that "FZ"
    // orders are re-created as a first write would allow.
    TObjetSerialisable::GetMetaInfoClasse(TCommandeFuzz::ClasseSerialisable());
    base.reset(Construire<TNetBase>(0));
    notes = Construire<TDonneeFuzz>(base.get(), u"Notes");
    base->EnregistrerDonnee(notes);
    contexte = IPtr<TContexteFuzz>(Construire<TContexteFuzz>());
    contexte->SetObjet(u"NetBase", base.get());
    contexte->SetObjet(u"Notes", notes);
  }
  Possede<TNetBase> base;
  TDonneeFuzz* notes = nullptr;
  IPtr<TContexteFuzz> contexte;
};

// Reads the file as a base load would, then builds its skeleton and copies its parts.
inline void Lire(TEnvironnement& environnement, TMemoryStream& flux) {
  IPtr<IBinaryFormatter> binaire(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
  auto* formatter = Construire<TFormatFuzz>(binaire.get());
  const IPtr<INetFormatter> tenu(formatter);
  formatter->SetContexte(static_cast<IContexteSerialisation*>(environnement.contexte.get()));
  try {
    IPtr<IErreur> erreur;
    formatter->LireEnteteFichier(erreur);
    while (formatter->EstNetDonneeSuivante()) {
      TCustomNetDonnee* donnee = nullptr;
      formatter->LireNetDonnee(donnee, erreur);
    }
    while (formatter->EstCommandeSuivante()) {
      TCommandeModification* commande = nullptr;
      formatter->LireCommande(commande, erreur);
      TObject::Free(commande);
    }
  } catch (std::exception&) {
  }
  try {
    IPtr<TDecoupeurFuzz> decoupeur(Construire<TDecoupeurFuzz>());
    Possede<TSqueletteNetFichier> squelette(formatter->ConstruireSquelette(decoupeur.get()));
    TMemoryStream sortie;
    IPtr<IBinaryFormatter> cible(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &sortie, false));
    TypeListeString exclus;
    exclus.Ajouter(u"Notes");
    formatter->CopierElementsSquelette(squelette.get(), cible.get(), {}, exclus);
  } catch (std::exception&) {
  }
  TypeVersion version;
  Byte genre = 0;
  formatter->LireVersionFichier(version, genre);
}

}  // namespace ql::fuzz
