// This edition's parameter set: origin counters and deleted-article copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/blocks/NetArticlesSupprimes.h"
#include "database/blocks/NetParametresKel_QuillaryContenu.h"
#include "database/parameters/ParametresKel_ArticlesSupprimes.h"
#include "database/parameters/ParametresKel_Quillary.h"
#include "engine/base/NetParametresKel_Quillary.h"
#include "engine/base/NetXi.h"
#include "foundation/values/NetException.h"
#include "tests/database/BaseParametresEssai.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresQuillaryTests {
using namespace ql::essai_base_parametres;

essai_jeux::Octets Serialise(TCompteurIdentBaseDOrigine& c) {
  TMemoryStream flux;
  {
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    c.Serialiser(f.get(), nullptr);
  }
  return essai_jeux::Octets(reinterpret_cast<const char*>(flux.Memory()), std::size_t(flux.GetSize()));
}

TEST(ParametresQuillary, OriginCountersAndTheirSerialisedForm) {
  Possede<TParametresQuillary> jeu(Construire<TParametresQuillary>());
  TCompteurIdentBaseDOrigine& c = *jeu->GetCompteurIdentBaseDOrigine();
  c.AffecterCompteur(u"TXiDevoir", 120);
  c.AffecterCompteur(u"TXiService", 7);
  EXPECT_EQ(c.GetCompteur(u"TXiDevoir"), 120u);
  EXPECT_EQ(c.GetCompteur(u"TXiEleve"), 0u);
  const essai_jeux::Octets deux = Serialise(c);
  // The header (one Boolean False), the count, then the pairs in name order.
  using essai_jeux::Octets;
  const Octets attendu = Octets("\x00" "\x02\x00\x00\x00" "\x09\x00\x00\x00" "TXiDevoir" "\x78\x00\x00\x00"
                                "\x0A\x00\x00\x00" "TXiService" "\x07\x00\x00\x00", 1 + 4 + 4 + 9 + 4 + 4 + 10 + 4);
  EXPECT_EQ(deux, attendu);
  // Read back into another object (emptied first).
  Possede<TCompteurIdentBaseDOrigine> relu(Construire<TCompteurIdentBaseDOrigine>(false));
  relu->AffecterCompteur(u"TXiAutre", 1);
  {
    TMemoryStream flux;
    flux.Write(deux.data(), Integer(deux.size()));
    flux.SetPosition(0);
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    relu->Deserialiser(f.get(), nullptr);
  }
  EXPECT_EQ(relu->Nombre(), 2);
  EXPECT_EQ(relu->GetCompteur(u"TXiService"), 7u);
  EXPECT_EQ(relu->GetCompteur(u"TXiAutre"), 0u);
  // A counter set to 0 leaves no entry: one pair fewer.
  c.AffecterCompteur(u"TXiService", 0);
  EXPECT_EQ(c.Nombre(), 1);
  EXPECT_EQ(Serialise(c).size(), deux.size() - (4 + 10 + 4));
  // A count beyond the bytes left is refused.
  essai_jeux::Octets abime = deux;
  const std::size_t compte = deux.size() - (4 + 9 + 4) - (4 + 10 + 4) - 4;
  abime[compte] = '\x7F';
  TMemoryStream flux;
  flux.Write(abime.data(), Integer(abime.size()));
  flux.SetPosition(0);
  const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
  EXPECT_THROW(relu->Deserialiser(f.get(), nullptr), EReadError);
}

TEST(ParametresQuillary, DeletedArticleCopiesAndReset) {
  NetBase::DefinirVersionProgramme({{2, 5, 0, 0}, u"ESSAI"});
  DossierBase d("supprimes");
  BaseParamOuverte b;
  IPtr<IErreur> erreur;
  b.Base->CreerNouvelleBase(d.Nom, {}, erreur, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(erreur);
  const Cardinal n = b.Creer(5);
  const Cardinal ident = b.Table()->IdentDepuisNumero(n);
  TNetXi* netXi = b.Base->ChercherTable(u"ESSP");
  ASSERT_NE(netXi, nullptr);

  Possede<TParametresQuillary> jeu(Construire<TParametresQuillary>());
  TArticlesSupprimes& s = *jeu->GetArticlesSupprimes();
  s.AjouterArticleSupprime(netXi, 999);  // no such record: the copy table alone
  ASSERT_NE(s.GetArticles(netXi), nullptr);
  EXPECT_EQ(s.GetArticles(netXi)->NombreArticles(), 0);
  s.AjouterArticleSupprime(netXi, n);
  ASSERT_EQ(s.GetArticles(netXi)->NombreArticles(), 1);
  EXPECT_EQ(s.GetArticles(netXi)->NumeroDepuisIdent(ident) != 0, true);
  s.EnleverArticleSupprime(u"AUTRE", ident);  // no copy table of that name: nothing
  EXPECT_EQ(s.GetArticles(netXi)->NombreArticles(), 1);
  s.EnleverArticleSupprime(u"ESSP", ident);
  EXPECT_EQ(s.GetArticles(netXi)->NombreArticles(), 0);

  s.AjouterArticleSupprime(netXi, n);
  jeu->GetCompteurIdentBaseDOrigine()->AffecterCompteur(u"TXiParamEssai", 3);
  jeu->SetBaseProfModifiee(true);
  jeu->SetDateExport(TDateTime(45000));
  jeu->InitialiserParDefaut();
  EXPECT_EQ(s.Nombre(), 0);
  EXPECT_EQ(jeu->GetCompteurIdentBaseDOrigine()->Nombre(), 0);
  EXPECT_TRUE(jeu->GetBaseProfModifiee());
  EXPECT_EQ(jeu->GetDateExport(), TDateTime(45000));
  NetBase::DefinirVersionProgramme({});
}

}  // namespace ParametresQuillaryTests

namespace ParametresQuillaryTests {

// The edition's block over an open test base, its data version fixed by the test.
struct BancQuillary {
  DossierBase D{"quillary"};
  BaseParamOuverte B;
  Possede<TParametresQuillary> Jeu{Construire<TParametresQuillary>()};
  Possede<TNetParametresQuillary> Bloc;
  BancQuillary() {
    NetBase::DefinirVersionProgramme({{2, 5, 0, 0}, u"ESSAI"});
    IPtr<IErreur> erreur;
    B.Base->CreerNouvelleBase(D.Nom, {}, erreur, nullptr, 0, 0, nullptr);
    EXPECT_FALSE(erreur);
    Bloc.reset(Construire<TNetParametresQuillary>(B.Base.get(), Jeu.get()));
  }
  ~BancQuillary() {
    Bloc.reset();
    NetBase::DefinirVersionProgramme({});
  }
  void Version(std::vector<Byte> v) { B.Base->SetVersionFichier(Type_Version::FabriqueVersion(v, u"")); }
};

TEST(ParametresQuillary, BlockBytesByDataVersion) {
  using namespace essai_jeux;
  BancQuillary b;
  b.Jeu->GetCompteurIdentBaseDOrigine()->AffecterCompteur(u"TXiDevoir", 9);
  b.Jeu->SetBaseProfModifiee(true);
  b.Jeu->SetDateExport(TDateTime(45000.5));
  // Counters: header byte, count, then (class, counter); lists: header byte, no table.
  const Octets contenu = Canary + Octets(1, '\0') + U32(1) + Chaine("TXiDevoir") + U32(9) + Octets(1, '\0') + U32(0) + Bool(true) +
                         Reel(45000.5) + Canary;
  b.Version({12, 0, 0, 0});
  EXPECT_EQ(BlocDe(*b.Bloc), Chaine("QUILLARY") + contenu);
  // A base read from an older file writes today's layout all the same: the file it writes
  // carries today's version.
  b.Version({11, 5, 0, 0});
  EXPECT_EQ(BlocDe(*b.Bloc), Chaine("QUILLARY") + contenu);
  // A block of an 11.x file has no name: read back into another set.
  Possede<TParametresQuillary> relu(Construire<TParametresQuillary>());
  Possede<TNetParametresQuillary> bloc(Construire<TNetParametresQuillary>(b.B.Base.get(), relu.get()));
  LireBloc(*bloc, contenu);
  EXPECT_EQ(relu->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiDevoir"), 9u);
  EXPECT_TRUE(relu->GetBaseProfModifiee());
  EXPECT_EQ(relu->GetDateExport(), TDateTime(45000.5));
  // A block whose closing marker is damaged fails the read and leaves the set as it was.
  relu->GetCompteurIdentBaseDOrigine()->AffecterCompteur(u"TXiDevoir", 3);
  relu->SetBaseProfModifiee(false);
  Octets abime = contenu;
  abime[abime.size() - 1] ^= '\x55';
  EXPECT_ANY_THROW(LireBloc(*bloc, abime));
  EXPECT_EQ(relu->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiDevoir"), 3u);
  EXPECT_FALSE(relu->GetBaseProfModifiee());
  EXPECT_EQ(relu->GetDateExport(), TDateTime(45000.5));
}

TEST(ParametresQuillary, OldestBlockGivesTenCountersFromItsSecondRecord) {
  using namespace essai_jeux;
  BancQuillary b;
  b.Version({10, 3});
  b.Jeu->SetDateExport(TDateTime(7));
  Octets premier(616, '\x11'), second(616, '\0');
  const auto poser = [&](std::size_t position, std::uint32_t v) { second.replace(position, 4, U32(v)); };
  poser(192, 1);
  poser(424, 2);
  poser(64, 3);
  poser(340, 4);
  LireBloc(*b.Bloc, premier + second);
  const TCompteurIdentBaseDOrigine& c = *b.Jeu->GetCompteurIdentBaseDOrigine();
  EXPECT_EQ(c.GetCompteur(u"TXiAppreciation"), 1u);
  EXPECT_EQ(c.GetCompteur(u"TXiAppreciationGenerique"), 2u);
  EXPECT_EQ(c.GetCompteur(u"TXiSousMatiere"), 3u);
  EXPECT_EQ(c.GetCompteur(u"TXiOrientationEleve"), 4u);
  EXPECT_EQ(c.Nombre(), 4);  // the counters at 0 leave no entry
  EXPECT_EQ(b.Jeu->GetDateExport(), TDateTime(7));
}

TEST(ParametresQuillary, DeletedArticlesTravelThroughTheBlock) {
  using namespace essai_jeux;
  BancQuillary b;
  b.Version({12, 0, 0, 0});
  const Cardinal n = b.B.Creer(42);
  const Cardinal ident = b.B.Table()->IdentDepuisNumero(n);
  TNetXi* netXi = b.B.Base->ChercherTable(u"ESSP");
  b.Jeu->GetArticlesSupprimes()->AjouterArticleSupprime(netXi, n);
  const Octets octets = BlocDe(*b.Bloc);
  // The lists: header, one table, its data name, one record image (header, identifier, the
  // layout number of the table file's record format, then the stored record: identifier, value).
  const Octets image = Octets(1, '\0') + U32(ident) + U32(1) + U32(ident) + U32(42);
  const Octets listes = Octets(1, '\0') + U32(1) + Chaine("ESSP") + U32(1) + image;
  EXPECT_EQ(octets, Chaine("QUILLARY") + Canary + Octets(1, '\0') + U32(0) + listes + Bool(false) + Reel(0) + Canary);

  Possede<TParametresQuillary> relu(Construire<TParametresQuillary>());
  Possede<TNetParametresQuillary> bloc(Construire<TNetParametresQuillary>(b.B.Base.get(), relu.get()));
  LireBloc(*bloc, octets);
  TXiClientServeur_* copie = relu->GetArticlesSupprimes()->GetArticles(u"ESSP");
  ASSERT_NE(copie, nullptr);
  ASSERT_EQ(copie->NombreArticles(), 1);
  const Cardinal numero = copie->NumeroDepuisIdent(ident);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(static_cast<const TypeArticleParamEssai*>(copie->ContenuDe(numero))->Valeur, 42);
  EXPECT_EQ(BlocDe(*bloc), octets);

  // A list naming a table the base does not have cannot be read: the file-read error; a data
  // unit of that name that is no table file is a cast error.
  const auto remplacer = [&](const char* autre) {
    Octets o = octets;
    o.replace(o.find("ESSP"), 4, autre);
    return o;
  };
  EXPECT_THROW(LireBloc(*bloc, remplacer("XXXX")), EExceptionLectureFichier);
  const Octets parametres = Octets(1, '\0') + U32(1) + Chaine("PARAMBASE") + U32(1) + image;
  EXPECT_THROW(LireBloc(*bloc, Chaine("QUILLARY") + Canary + Octets(1, '\0') + U32(0) + parametres + Bool(false) + Reel(0) + Canary),
               EInvalidCast);
  // The lists read by themselves give the same records.
  TNetArticlesSupprimes seules(b.B.Base.get());
  {
    TMemoryStream flux;
    flux.Write(listes.data(), Integer(listes.size()));
    flux.SetPosition(0);
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    seules.Deserialiser(f.get(), nullptr);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  }
  ASSERT_EQ(seules.Listes().count(u"ESSP"), 1u);
  ASSERT_EQ(seules.Listes().at(u"ESSP").size(), 1u);
  EXPECT_EQ(seules.Listes().at(u"ESSP")[0]->GetIdentifiant(), ident);
}

}  // namespace ParametresQuillaryTests

namespace ParametresQuillaryTests::suppressions {

// Two of the listed tables (by class name) over the test record.
class TXiDevoir : public TXiParamEssai {
  QL_CLASS(TXiDevoir, TXiParamEssai)
};
class TXiService : public TXiParamEssai {
  QL_CLASS(TXiService, TXiParamEssai)
};
class TXiAutre : public TXiParamEssai {
  QL_CLASS(TXiAutre, TXiParamEssai)
};

class TTablesSuppressionsEssai : public TBaseXi {
  QL_CLASS(TTablesSuppressionsEssai, TBaseXi)

 public:
  TTablesSuppressionsEssai() : TBaseXi(0) {}
  void CreerTables() override {
    // The services before the assignments: the list's order decides, not the tables'.
    AjouterTable(Construire<TXiService>());
    AjouterTable(Construire<TXiDevoir>());
    AjouterTable(Construire<TXiAutre>());
  }
};

std::vector<std::string> Supprimes;

void Supprimer(TBaseXi&, TXiClientServeur_& table, Cardinal numero) {
  Supprimes.push_back(std::string(table.ClassType()->Nom) + " " +
                      std::to_string(static_cast<const TypeArticleParamEssai*>(table.ContenuDe(numero))->Valeur));
  table.Supprimer(numero);
}

// Live records 10, 20, 30 in each table; the copies list the identifiers of 20 and 30, one
// identifier that no longer exists and one without identifier.
struct BancSuppressions {
  Possede<TTablesSuppressionsEssai> Tables{Construire<TTablesSuppressionsEssai>()};
  Possede<TParametresQuillary> Jeu{Construire<TParametresQuillary>()};
  BancSuppressions() {
    for (Integer i = 0; i < Tables->NombreTables(); ++i) {
      TXiClientServeur_* table = Tables->GetTableParIndice(i);
      std::vector<Cardinal> numeros;
      for (Integer v : {10, 20, 30}) {
        TypeArticleParamEssai a;
        a.Valeur = v;
        numeros.push_back(table->Creer(&a));
      }
      Possede<TXiClientServeur_> copie(table->CreerCopieVide());
      for (Cardinal ident : {table->IdentDepuisNumero(numeros[1]), table->IdentDepuisNumero(numeros[2]), 999u, 0u}) {
        TypeArticleParamEssai a;
        a.Ident = ident;
        static_cast<TXi*>(copie.get())->Creer(&a);  // the copy keeps the identifier
      }
      Jeu->GetArticlesSupprimes()->DefinirArticles(table->ClassName(), std::move(copie));
    }
    Supprimes.clear();
  }
};

TEST(ParametresQuillary, ListedArticlesAreDeletedInTheListsOrder) {
  namespace Q = NetParametresKel_QuillaryContenu;
  BancSuppressions b;
  // Without the assignments' deletion service the walk stops at the first record to delete.
  EXPECT_THROW(Q::SupprimerArticlesListes(*b.Tables, *b.Jeu), Exception);
  EXPECT_TRUE(Supprimes.empty());
  const Q::TSuppressionArticle devoirs = Q::DefinirSuppression("TXiDevoir", &Supprimer);
  const Q::TSuppressionArticle services = Q::DefinirSuppression("TXiService", &Supprimer);
  Q::SupprimerArticlesListes(*b.Tables, *b.Jeu);
  EXPECT_EQ(Supprimes, (std::vector<std::string>{"TXiDevoir 20", "TXiDevoir 30", "TXiService 20", "TXiService 30"}));
  EXPECT_EQ(b.Tables->GetTableParIndice(2)->NombreArticles(), 3u);  // not a listed table
  // Done again: nothing left to match.
  Supprimes.clear();
  Q::SupprimerArticlesListes(*b.Tables, *b.Jeu);
  EXPECT_TRUE(Supprimes.empty());
  EXPECT_THROW(Q::DefinirSuppression("TXiAutre", &Supprimer), EArgumentException);
  // The base's step after reading walks only for a file stored below 11.
  for (const auto& [version, attendus] : std::vector<std::pair<std::vector<Byte>, std::size_t>>{
           {{11, 0, 0, 0}, 0}, {{10, 9}, 4}}) {
    BancSuppressions c;
    Possede<essai_jeux::TBaseVersionEssai> base(
        Construire<essai_jeux::TBaseVersionEssai>(3, version, c.Tables.get()));
    Possede<TNetParametresQuillary> bloc(Construire<TNetParametresQuillary>(base.get(), c.Jeu.get()));
    Q::AppliquerSuppressions(base.get(), bloc.get());
    EXPECT_EQ(Supprimes.size(), attendus);
    bloc.reset();
  }
  Q::DefinirSuppression("TXiDevoir", devoirs);
  Q::DefinirSuppression("TXiService", services);
}

}  // namespace ParametresQuillaryTests::suppressions
