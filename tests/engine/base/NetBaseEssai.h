// Test doubles of the base object on disk, shared by the tests of its files and of their failures:
// a number unit with its order, a table, a test file layout, a two-file base and its fixture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <cstdlib>
#include <random>
#include <string>

#include <unistd.h>

#include "engine/base/NetBase.h"
#include "engine/base/CompresseurAbZipper.h"
#include "engine/base/NetBaseTrans.h"
#include "engine/journal/CommandeModification.h"
#include "engine/base/ListeNetFormatterClass.h"
#include "engine/base/NetFormatter.h"
#include "engine/journal/NetInfosFichierEnregistrerSous.h"
#include "engine/base/NetXi.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/CustomNetDonnee.h"
#include "tests/engine/DonneeNombreEssai.h"
#include "engine/tables/Xi.h"
#include "engine/tables/XiCS.h"
#include "engine/journal/ContexteSerialisation.h"
#include "foundation/values/Erreur.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/core/ListeObjet.h"
#include "foundation/values/NetException.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSComplet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/zip/Zipper.h"

namespace ql {
struct TypeArticleNetBase {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QL_RECORD(TypeArticleNetBase, Ident, Valeur)
}  // namespace ql

namespace essai_netbase {
using namespace ql;
namespace fs = std::filesystem;


// ---- Test doubles: a number unit with its order, a table, a file format, a base ----

using ql::essai::TCommandeNombreEssai;

// The number unit whose value lives in the tables object, as a parameter set does: a copy of the
// base writes it too.
class TDonneeNombreBase : public essai::TDonneeNombreEssai {
  QL_OBJET_SERIALISABLE(TDonneeNombreBase, essai::TDonneeNombreEssai)

 public:
  using essai::TDonneeNombreEssai::TDonneeNombreEssai;
  Integer& Valeur() override;
};

class TXiNetBaseEssai : public TXiClientServeur<TypeArticleNetBase> {
  QL_CLASS(TXiNetBaseEssai, TXiClientServeur<TypeArticleNetBase>)
};

class TNetXiNetBaseEssai : public TNetXi {
  QL_OBJET_SERIALISABLE(TNetXiNetBaseEssai, TNetXi)

 public:
  using TNetXi::TNetXi;

 protected:
  void LireEntete(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    Integer n = 0;
    f->LireLongInt(n);
    SetNombreArticlesEntete(n);
  }
  void EcrireEntete(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    f->EcrireLongInt(GetNombreArticlesEntete());
  }
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeArticleNetBase>(),
                            Integer(sizeof(TypeArticleNetBase)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur,
                              bool) override {
    erreur = nullptr;
    *static_cast<TypeArticleNetBase*>(article) = *static_cast<const TypeArticleNetBase*>(fichier);
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&,
                            bool) override {
    *static_cast<TypeArticleNetBase*>(fichier) = *static_cast<const TypeArticleNetBase*>(article);
  }
  void NotifierModification(TypeModificationArticle, Cardinal) override {}
};

class TBaseXiNetBase : public TBaseXi {
  QL_CLASS(TBaseXiNetBase, TBaseXi)

 public:
  TBaseXiNetBase() : TBaseXi(0) {}
  void CreerTables() override { AjouterTable(Construire<TXiNetBaseEssai>()); }
  TXiNetBaseEssai* Table() const { return GetTable<TXiNetBaseEssai>(); }
  std::map<String, Integer> Nombres;
};

inline Integer& TDonneeNombreBase::Valeur() {
  auto* base = static_cast<TNetBase*>(GetProprietaire());
  return static_cast<TBaseXiNetBase*>(base->GetBaseXi())->Nombres[GetNom()];
}

// The test layout: "NB", the count of version numbers and the numbers (the base's data
// version); per unit 'D', its name, its content; per order 'C', the order's file form.
class TFormatNB : public TNetFormatter {
  QL_NET_FORMATTER(TFormatNB, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;
  static bool ReconnaitFichier(Word premierMot, const String&, IFormatter*) {
    return premierMot == 0x424E;
  }
  static Byte GenreFichier() { return 3; }

  Integer LireVersionFichier(TypeVersion& version, Byte& genre) override {
    TStream* flux = GetFlux();
    const Int64 position = flux->GetPosition();
    flux->SetPosition(2);
    Byte n = 0;
    const bool lu = LireByte(n) == 1;
    version.Numeros.assign(n, 0);
    const bool numeros = lu && (n == 0 || flux->Read(version.Numeros.data(), n) == n);
    flux->SetPosition(position);
    genre = 3;
    return numeros ? 1 : -1;
  }
  void LireEnteteFichier(IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    GetFlux()->SetPosition(2);
    Byte n = 0;
    LireByte(n);
    GetFlux()->Seek(n, TSeekOrigin::soCurrent);
  }
  bool EstNetDonneeSuivante() override { return Suivant() == 'D'; }
  void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    Byte marque = 0;
    String nom;
    LireByte(marque);
    LireString(nom);
    const auto contexte = QueryAs<IContexteSerialisation>(GetContexte());
    donnee = dynamic_cast<TCustomNetDonnee*>(contexte->GetObjet(nom));
    donnee->Deserialiser(this, TFSComplet::Format());
  }
  bool EstCommandeSuivante() override { return Suivant() == 'C'; }
  void LireCommande(TCommandeModification*& commande, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    Byte marque = 0;
    LireByte(marque);
    Possede<TCommandeNombreEssai> lue(Construire<TCommandeNombreEssai>(false));
    lue->LireDepuisFichier(this, nullptr);
    commande = lue.release();
  }
  void EcrireEnteteFichier(IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    EcrireOctets("NB", 2);
    const auto infos = QueryAs<IInfosNetBase>(static_cast<IInterface*>(GetFichier()->GetNetBase()));
    const TypeVersion version = infos ? infos->GetVersionDonnees() : TypeVersion{};
    EcrireByte(static_cast<Byte>(version.Numeros.size()));
    if (!version.Numeros.empty()) EcrireOctets(version.Numeros.data(), Integer(version.Numeros.size()));
  }
  void EcrireNetDonnee(TCustomNetDonnee* donnee, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    EcrireByte('D');
    EcrireString(donnee->GetNom());
    donnee->Serialiser(this, TFSComplet::Format());
  }
  void EcrireCommande(TCommandeModification* commande, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    EcrireByte('C');
    commande->EcrireDansFichier(this, nullptr);
  }

 private:
  Integer Suivant() {
    Byte octet = 0;
    if (GetFlux()->Read(&octet, 1) != 1) return -1;
    GetFlux()->Seek(-1, TSeekOrigin::soCurrent);
    return octet;
  }
};

class TListeNB : public TListeNetFormatterClass {
  QL_CLASS(TListeNB, TListeNetFormatterClass)

 protected:
  void EnregistrerClasses() override {
    FClasseEcriture = TFormatNB::ClasseNetFormatter();
    FClassesLecture = {TFormatNB::ClasseNetFormatter()};
  }
};

// Tells of every attempt to open the files.
class TGestionVerrouillageEssai : public TObjetInterfacable,
                                  public virtual IGestionResultatVerrouillageFichier {
  QL_CLASS(TGestionVerrouillageEssai, TObjetInterfacable)

 public:
  TGestionVerrouillageEssai() : TObjetInterfacable(false) {}
  void SignalerEchec(TNetBase*, TypeModeOuvertureFichier mode, const std::vector<String>& fichiers,
                     TypeModeOuvertureFichier suivant) override {
    Echecs.push_back({mode, fichiers, suivant});
  }
  void SignalerSucces(TNetBase*, TypeModeOuvertureFichier mode) override { Succes.push_back(mode); }

  struct Echec {
    TypeModeOuvertureFichier Mode;
    std::vector<String> Fichiers;
    TypeModeOuvertureFichier Suivant;
  };
  std::vector<Echec> Echecs;
  std::vector<TypeModeOuvertureFichier> Succes;
};

class TGestionConversionEssai : public TObjetInterfacable, public virtual IGestionConversionBase {
  QL_CLASS(TGestionConversionEssai, TObjetInterfacable)

 public:
  TGestionConversionEssai() : TObjetInterfacable(false) {}
  bool RelireBase(const String&, Integer, IProgression*, const TypeVersion&) override {
    ++Appels;
    return true;
  }
  Integer Appels = 0;
};

class TSessionNetBaseEssai : public TNetSessionDeTravail {
  QL_CLASS(TSessionNetBaseEssai, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return true; }
};

// Main file ".nb" with the unit "Notes"; second file ".nb2" with the unit "Absences" and the
// table "Essai" (from data version 1.1).
class TBaseEssaiFichiers : public TNetBaseTrans {
  QL_CLASS(TBaseEssaiFichiers, TNetBaseTrans)

 public:
  // With `unFichier` only "Notes", in the main file.
  TBaseEssaiFichiers(Integer numero, TBaseXi* tables, Cardinal options = 0, bool unFichier = false)
      : TNetBaseTrans(numero, ClasseSessionDeTravail<TSessionNetBaseEssai>(), nullptr, nullptr,
                      nullptr, nullptr, options, tables),
        FUnFichier(unFichier) {}

  void DeclarerParametres() override {
    AjouterDonneeAuFichier(GetFichierPrincipal()->GetExtension(),
                           Construire<TDonneeNombreBase>(this, u"Notes"));
    if (FUnFichier) return;
    AjouterDonneeAuFichier(u".nb2", Construire<TDonneeNombreBase>(this, u"Absences"));
    DeclarerTable(&TNetXi::Instancier<TNetXiNetBaseEssai>, TXiNetBaseEssai::ClassInfo(), {1, 1},
                  u".nb2", u"Essai");
  }
  Integer& Notes() { return static_cast<TDonneeNombreBase*>(GetDonnee(u"Notes"))->Valeur(); }
  Integer& Absences() { return static_cast<TDonneeNombreBase*>(GetDonnee(u"Absences"))->Valeur(); }
  // Keeps the errors the reading gathered (the base object does not pass them on).
  void LireDonnees(IFournisseurFluxLecture* fournisseur, IProgression* progression,
                   IPtr<IResultat>& erreur) override {
    TNetBaseTrans::LireDonnees(fournisseur, progression, erreur);
    ErreurLecture = erreur;
  }
  IPtr<IResultat> ErreurLecture;

  // The user's settings: one number.
  Integer Reglage = 0;
  void InitialiserParametresUtilisateur(IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    Reglage = -1;
  }
  void LireParametresUtilisateur(IFormatter* flux, IProgression*, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    flux->LireInteger(Reglage);
  }
  void EcrireParametresUtilisateur(IFormatter* flux, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    flux->EcrireInteger(Reglage);
  }

 protected:
  TNetBase* CreerInstance(Integer numero, TClasseSessionDeTravail, TClasseNetFichier,
                          TMulticastEventsManager*, IPersonnalisationNetBase*, TClasseFormatter,
                          Cardinal options, TBaseXi* tables) override {
    return Construire<TBaseEssaiFichiers>(numero, tables, options, FUnFichier);
  }

 private:
  bool FUnFichier;
};

// ---- Helpers ----

using Octets = std::string;

inline std::vector<String> Messages(IResultat* resultat) {
  std::vector<String> messages;
  if (!resultat) return messages;
  messages.push_back(resultat->GetMessage());
  for (const IPtr<IResultat>& r : resultat->GetTousLesResultats()) messages.push_back(r->GetMessage());
  return messages;
}
inline bool Contient(const std::vector<String>& messages, const String& message) {
  return std::find(messages.begin(), messages.end(), message) != messages.end();
}

inline const TypeVersion Programme{{1, 2, 0}, {}};

class NetBaseFichiersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NetBase::DefinirVersionProgramme(Programme);
    // Other test runs may work beside this one: each process has its own folder.
    const char* racine = std::getenv("QL_TEST_TMP");
    dossier = fs::path(racine ? racine : ::testing::TempDir()) /
              ("netbase-" + std::to_string(::getpid())) /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    nom = Chemin("ecole.nb");
  }
  void TearDown() override {
    NetBase::DefinirVersionProgramme({});
    fs::remove_all(dossier.parent_path());
  }
  String Chemin(const std::string& fichier) const { return Utf8ToString((dossier / fichier).string()); }
  Octets SurDisque(const std::string& fichier) const {
    std::ifstream f(dossier / fichier, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), {});
  }
  void Ecrire(const std::string& fichier, const Octets& octets) const {
    fs::create_directories((dossier / fichier).parent_path());
    std::ofstream(dossier / fichier, std::ios::binary) << octets;
  }

  Possede<TBaseXiNetBase> NouvellesTables() { return Possede<TBaseXiNetBase>(Construire<TBaseXiNetBase>()); }
  Possede<TBaseEssaiFichiers> NouvelleBase(TBaseXi* tables, bool unFichier = false) {
    Possede<TBaseEssaiFichiers> base(Construire<TBaseEssaiFichiers>(0, tables, 0, unFichier));
    base->SetGestionnaireFichier(static_cast<IListeNetFormatterClass*>(Construire<TListeNB>()));
    return base;
  }
  // A new base on disk with Notes 7, Absences 3 and two records.
  void Creer() {
    auto tables = NouvellesTables();
    auto base = NouvelleBase(tables.get());
    IPtr<IErreur> erreur;
    base->CreerNouvelleBase(nom, {}, erreur, nullptr, 0, 0, nullptr,
                            TNetBase::TInitialisateurDonnees());
    ASSERT_FALSE(erreur);
    base->Notes() = 7;
    base->Absences() = 3;
    tables->Table()->AjouterArticle({11, 100});
    tables->Table()->AjouterArticle({12, 200});
    IPtr<IResultat> resultat;
    base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    ASSERT_FALSE(resultat);
  }
  // Reads the base into new objects.
  void Lire(Possede<TBaseXiNetBase>& tables, Possede<TBaseEssaiFichiers>& base,
            const TModeOuvertureFichierDynArray& modes = {},
            IGestionResultatVerrouillageFichier* gestion = nullptr) {
    tables = NouvellesTables();
    base = NouvelleBase(tables.get());
    IPtr<IResultat> resultat;
    base->LireBase(nom, modes, resultat, gestion, 0, 0, nullptr);
  }
  std::vector<Integer> Valeurs(TBaseXiNetBase* tables) {
    std::vector<Integer> valeurs;
    for (Cardinal n : *tables->Table())
      valeurs.push_back(static_cast<const TypeArticleNetBase*>(tables->Table()->ContenuDe(n))->Valeur);
    return valeurs;
  }

  fs::path dossier;
  String nom;
};

}  // namespace essai_netbase
