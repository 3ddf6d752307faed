// A single-file base for the tests of the parameter layer: one table of (identifier, value)
// records in the main file, the "PARAMBASE" unit with one small parameter set ("ESS": a number
// and a text) and the pictures of official documents ("PID"), and the base's transactions.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "database/blocks/NetParametresKel_Identite.h"
#include "database/parameters/ParametresKel_Identite.h"
#include "engine/base/NetBaseMonoFichier.h"
#include "engine/base/NetParametresBase.h"
#include "engine/base/NetXiKel.h"
#include "engine/tables/BaseXiKel.h"
#include "engine/tables/Xi.h"
#include "engine/tables/XiCS.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "foundation/values/DictionnaireParametres.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
struct TypeArticleParamEssai {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QL_RECORD(TypeArticleParamEssai, Ident, Valeur)
}  // namespace ql

namespace ql::essai_base_parametres {

class TXiParamEssai : public TXiClientServeur<TypeArticleParamEssai> {
  QL_CLASS(TXiParamEssai, TXiClientServeur<TypeArticleParamEssai>)
};

// Order 0: the number, unnamed; order 1: the text, unnamed.
class TParametresEssai : public TParametresBase {
  QL_CLASS(TParametresEssai, TParametresBase)

 public:
  void InitialiserParDefaut() override {
    FNombre = 0;
    FTexte.clear();
  }
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& p) override {
    if (identifiant == 0) SetNombre(p.GetInteger(u""));
    if (identifiant == 1) SetTexte(p.GetChaine(u""));
  }
  void SetNombre(Integer valeur) { ModifierValeur(FNombre, valeur, 0, u""); }
  void SetTexte(const String& valeur) { ModifierValeur(FTexte, valeur, 1, u""); }
  // Forced: written to the order file even when the base does not write at once.
  void SetNombreForce(Integer valeur) {
    if (FNombre == valeur) return;
    DebuterModification();
    FNombre = valeur;
    EnregistrerModification(0, {CreerParametreInteger(valeur, u"")}, 1, true);
  }
  Integer Nombre() const { return FNombre; }
  const String& Texte() const { return FTexte; }

 private:
  Integer FNombre = 0;
  String FTexte;
};

class TNetParametresEssai : public TNetParametresBase {
  QL_CLASS(TNetParametresEssai, TNetParametresBase)

 public:
  TNetParametresEssai(TNetBase* base, TParametresEssai* p) : TNetParametresBase(base, p, u"ESS"), P(p) {}
  void Ecrire(IFormatter* f) override {
    if (EchecEcriture) throw Exception(u"écriture refusée");
    TNetParametresBase::Ecrire(f);
    f->EcrireInteger(P->Nombre());
    f->EcrireString(P->Texte());
    NetParametresBase::EcrireMarqueSection(f);
  }
  void Lire(IFormatter* f) override {
    TNetParametresBase::Lire(f);
    P->SetNombre(Integer(NetParametresBase::LireCardinal(f)));
    P->SetTexte(NetParametresBase::LireChaine(f));
    NetParametresBase::LireMarqueSection(f);
  }
  TParametresEssai* P;
  bool EchecEcriture = false;
};

class TBaseXiParamEssai : public TBaseXiKel {
  QL_CLASS(TBaseXiParamEssai, TBaseXiKel)

 public:
  TBaseXiParamEssai() : TBaseXiKel(0) {}
  void CreerParametres() override {
    Parametres = Construire<TParametresEssai>();
    AjouterParametres(Parametres);
    Identite = Construire<TParametresIdentite>();
    AjouterParametres(Identite);
  }
  void CreerTables() override { AjouterTable(Construire<TXiParamEssai>()); }
  TXiParamEssai* Table() const { return GetTable<TXiParamEssai>(); }
  TParametresEssai* Parametres = nullptr;
  TParametresIdentite* Identite = nullptr;  // pictures: orders that carry a stream
};

class TNetXiParamEssai : public TNetXiKel {
  QL_OBJET_SERIALISABLE(TNetXiParamEssai, TNetXiKel)

 public:
  using TNetXiKel::TNetXiKel;
  Integer NumeroFormatArticle() const override { return 1; }

 protected:
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeArticleParamEssai>(),
                            Integer(sizeof(TypeArticleParamEssai)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur,
                              bool) override {
    erreur = nullptr;
    *static_cast<TypeArticleParamEssai*>(article) =
        *static_cast<const TypeArticleParamEssai*>(fichier);
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&,
                            bool) override {
    *static_cast<TypeArticleParamEssai*>(fichier) =
        *static_cast<const TypeArticleParamEssai*>(article);
  }
};

class TNetBaseParamEssai : public TNetBaseMonoFichier {
  QL_CLASS(TNetBaseParamEssai, TNetBaseMonoFichier)

 public:
  explicit TNetBaseParamEssai(TBaseXiParamEssai* tables)
      : TNetBaseMonoFichier(0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, tables),
        Tables(tables) {}

  void DeclarerParametres() override {
    DeclarerTableFichierPrincipal(&TNetXi::Instancier<TNetXiParamEssai>,
                                  TXiParamEssai::ClassInfo(), {1, 0}, u"ESSP");
    Donnee = Construire<TNetDonneeParametresBase>(static_cast<TNetBase*>(this));
    AjouterDonneeAuFichierPrincipal(Donnee);
    Bloc = Construire<TNetParametresEssai>(this, Tables->Parametres);
    Donnee->AjouterNetParametresBase(Possede<TNetParametresBase>(Bloc));
    Donnee->AjouterNetParametresBase(
        Possede<TNetParametresBase>(Construire<TNetParametresIdentite>(this, Tables->Identite)));
  }
  TBaseXiParamEssai* Tables;
  TNetDonneeParametresBase* Donnee = nullptr;
  TNetParametresEssai* Bloc = nullptr;

 protected:
  TNetBase* CreerInstance(Integer, TClasseSessionDeTravail, TClasseNetFichier,
                          TMulticastEventsManager*, IPersonnalisationNetBase*, TClasseFormatter,
                          Cardinal, TBaseXi* tables) override {
    return Construire<TNetBaseParamEssai>(static_cast<TBaseXiParamEssai*>(tables));
  }
};

// One open base over its own file in a folder of the process.
struct BaseParamOuverte {
  Possede<TBaseXiParamEssai> Tables{Construire<TBaseXiParamEssai>()};
  Possede<TNetBaseParamEssai> Base{Construire<TNetBaseParamEssai>(Tables.get())};
  BaseParamOuverte() {
    Base->SetGestionnaireFichier(
        static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassVerdane>()));
  }
  ~BaseParamOuverte() {
    // The base goes first: it leaves the tables without manager.
    Base.reset();
    Tables.reset();
  }
  TXiParamEssai* Table() const { return Tables->Table(); }
  TParametresEssai* Parametres() const { return Tables->Parametres; }
  Cardinal Creer(Integer valeur) {
    TypeArticleParamEssai a;
    a.Valeur = valeur;
    return Table()->Creer(&a);
  }
  void Modifier(Cardinal numero, Integer valeur) {
    TypeArticleParamEssai a = *static_cast<const TypeArticleParamEssai*>(Table()->ContenuDe(numero));
    a.Valeur = valeur;
    Table()->Modifier(numero, &a);
  }
  std::vector<Integer> Valeurs() const {
    std::vector<Integer> r;
    for (Cardinal n : *Table()) r.push_back(static_cast<const TypeArticleParamEssai*>(Table()->ContenuDe(n))->Valeur);
    return r;
  }
};

class DossierBase {
 public:
  explicit DossierBase(const std::string& nomDossier) {
    const char* racine = std::getenv("QL_TEST_TMP");
    Dossier = std::filesystem::path(racine ? racine : ::testing::TempDir()) /
              (nomDossier + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(Dossier);
    std::filesystem::create_directories(Dossier);
    Nom = Utf8ToString((Dossier / "ecole.ver").string());
  }
  ~DossierBase() { std::filesystem::remove_all(Dossier); }
  std::string SurDisque() const {
    std::ifstream f(Dossier / "ecole.ver", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::filesystem::path Dossier;
  String Nom;
};

}  // namespace ql::essai_base_parametres
