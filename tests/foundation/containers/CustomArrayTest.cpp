#include "foundation/containers/CustomArray.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/containers/ArrayOfCardinal.h"
#include "foundation/containers/ArrayOfDuree.h"
#include "foundation/containers/ArrayOfInteger.h"
#include "foundation/containers/ArrayOfNumero.h"
#include "foundation/containers/ArrayOfObject.h"
#include "foundation/containers/ArrayOfString.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/values/ParametreCardinal.h"
#include "foundation/values/ParametreString.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSComplet.h"

using namespace ql;

namespace CustomArrayTests {
namespace {

using Octets = std::vector<Byte>;

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur;
  Banc() : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)) {}
  explicit Banc(const Octets& contenu) : Banc() {
    Flux.Write(contenu.data(), static_cast<Int64>(contenu.size()));
    Flux.SetPosition(0);
  }
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
};

template <typename A>
std::vector<typename A::TypeValeur> Elements(const A& a) {
  std::vector<typename A::TypeValeur> v;
  for (auto e : a.GetEnumerator()) v.push_back(e);
  return v;
}

TClasseFormatSerialisation Complet() { return TFSComplet::Format(); }

}  // namespace

TEST(CustomArrayTest, UnNouveauTableauEstTrieAvecDoublonsEtTrace) {
  IPtr<IInstanciateurArray> inst;
  ASSERT_TRUE(Supports<IInstanciateurArray>(
      TObjetSerialisable::GetMetaInfoClasse(TArrayOfString::ClasseSerialisable()).get(), inst));
  Possede<TCustomArray> a(inst->Instancier(0, 100));
  ASSERT_EQ(a->ClassType(), TArrayOfString::ClassInfo());
  EXPECT_EQ(a->GetTaille(), 0);
  EXPECT_EQ(a->GetIncrementTaille(), 100);
  EXPECT_TRUE(a->GetTrie());
  EXPECT_TRUE(a->GetDoublonsAutorises());
  EXPECT_TRUE(a->GetTracable());
  EXPECT_FALSE(a->GetToujoursTrie());
  EXPECT_FALSE(a->GetLibererElements());
  EXPECT_EQ(a->GetModeComparaison(), 0);
}

TEST(CustomArrayTest, AjouterSurTableauToujoursTrieSansDoublons) {
  Possede<TArrayOfInteger> a(Construire<TArrayOfInteger>(0, 100));
  a->SetDoublonsAutorises(false);
  EXPECT_TRUE(a->GetToujoursTrie());
  EXPECT_EQ(a->Ajouter(5), 0);
  EXPECT_EQ(a->Ajouter(3), 0);
  EXPECT_EQ(a->Ajouter(5), 1);
  EXPECT_EQ(Elements(*a), (std::vector<Integer>{3, 5}));
  // Appending to an array that is not always sorted clears Trie.
  Possede<TArrayOfInteger> b(Construire<TArrayOfInteger>(0, 100));
  EXPECT_EQ(b->Ajouter(9), 0);
  EXPECT_EQ(b->Ajouter(1), 1);
  EXPECT_FALSE(b->GetTrie());
}

TEST(CustomArrayTest, RefuserLesDoublonsTrieMaisNePrendPasEffetSurDesEgaux) {
  Possede<TArrayOfInteger> a(Construire<TArrayOfInteger>(0, 100));
  for (Integer v : {2, 1, 2}) a->Ajouter(v);
  a->SetDoublonsAutorises(false);
  EXPECT_EQ(Elements(*a), (std::vector<Integer>{1, 2, 2}));
  EXPECT_TRUE(a->GetToujoursTrie());
  EXPECT_TRUE(a->GetDoublonsAutorises());
  // Once the duplicate is gone, refusing takes effect.
  a->Supprimer(2);
  a->SetDoublonsAutorises(true);
  a->SetDoublonsAutorises(false);
  EXPECT_FALSE(a->GetDoublonsAutorises());
  // Switching always-sorted off allows duplicates again.
  a->SetToujoursTrie(false);
  EXPECT_TRUE(a->GetDoublonsAutorises());
}

TEST(CustomArrayTest, LesEcrituresPositionnellesSontRefuseesSurUnTableauToujoursTrie) {
  Possede<TArrayOfInteger> a(Construire<TArrayOfInteger>(0, 100));
  a->SetToujoursTrie(true);
  for (Integer v : {30, 10, 20}) a->Ajouter(v);
  a->SetElement(0, 99);
  a->Inserer(5, 0);
  a->Deplacer(0, 2);
  EXPECT_EQ(Elements(*a), (std::vector<Integer>{10, 20, 30}));
  EXPECT_TRUE(a->GetTrie());
}

TEST(CustomArrayTest, ModificationsPositionnellesSurUnTableauLibre) {
  Possede<TArrayOfInteger> a(Construire<TArrayOfInteger>(0, 100));
  for (Integer v : {1, 2, 3, 4}) a->Ajouter(v);
  a->Deplacer(0, 3);
  EXPECT_EQ(Elements(*a), (std::vector<Integer>{2, 3, 4, 1}));
  a->Inserer(7, 4);
  a->Inserer(8, 6);  // beyond the count: ignored
  a->SetElement(0, 5);
  a->Permuter(1, 2);
  EXPECT_EQ(Elements(*a), (std::vector<Integer>{5, 4, 3, 1, 7}));
  EXPECT_EQ(a->RetirerN(3, -1), 1);
  EXPECT_FALSE(a->Retirer(42));
  EXPECT_EQ(Elements(*a), (std::vector<Integer>{5, 4, 1, 7}));
}

TEST(CustomArrayTest, HorsLimitesValeurVideEtNul) {
  Possede<TArrayOfString> a(Construire<TArrayOfString>(0, 100));
  a->Ajouter(u"x");
  a->Ajouter(String());
  for (Integer i : {-1, 2}) {
    EXPECT_EQ(a->GetElement(i), String());
    EXPECT_TRUE(a->EstNul(i));
  }
  EXPECT_FALSE(a->EstNul(0));
  EXPECT_TRUE(a->EstNul(1));
  // The empty duration is not the zero value of its storage.
  Possede<TArrayOfDuree> d(Construire<TArrayOfDuree>(0, 100));
  EXPECT_TRUE(d->EstNul(0));
}

TEST(CustomArrayTest, RechercheParDichotomieEtLineaire) {
  Possede<TArrayOfInteger> a(Construire<TArrayOfInteger>(0, 100));
  a->SetToujoursTrie(true);
  for (Integer v : {10, 20, 30}) a->Ajouter(v);
  struct Cas {
    Integer Valeur;
    bool Trouve;
    Integer Position;
  };
  for (const Cas& c : {Cas{15, false, 1}, Cas{40, false, 3}, Cas{20, true, 1}, Cas{5, false, 0}}) {
    Integer position = -7;
    EXPECT_EQ(a->ChercherSelonTri(c.Valeur, position), c.Trouve) << c.Valeur;
    EXPECT_EQ(position, c.Position) << c.Valeur;
  }
  Integer position = -7;
  EXPECT_FALSE(a->ChercherSelonTri(20, position, true, 3));
  EXPECT_EQ(position, 3);
  // Backward by halving: the last element not after the value.
  EXPECT_FALSE(a->ChercherSelonTri(25, position, false, 2));
  EXPECT_EQ(position, 1);
  // Another mode than the sorted one searches linearly.
  EXPECT_FALSE(a->Chercher(15, 1, true, 0, position, nullptr));
  EXPECT_EQ(position, 3);
  EXPECT_FALSE(a->Chercher(15, 1, false, 2, position, nullptr));
  EXPECT_EQ(position, -1);
  EXPECT_TRUE(a->Chercher(30, 1, false, 2, position, nullptr));
  EXPECT_EQ(position, 2);
}

TEST(CustomArrayTest, LeTriRapideNEstPasStable) {
  // Case-insensitive: "a" and "A" are equal, and the quick sort leaves them in its own order.
  Possede<TArrayOfString> a(Construire<TArrayOfString>(0, 100));
  for (const char16_t* s : {u"b", u"A", u"B", u"a", u"c", u"C", u"a"}) a->Ajouter(s);
  a->SetDoublonsAutorises(true);
  a->Trier(0, nullptr);
  EXPECT_EQ(Elements(*a), (std::vector<String>{u"a", u"a", u"A", u"b", u"B", u"C", u"c"}));
  EXPECT_TRUE(a->GetTrie());
  // Descending mode.
  Possede<TArrayOfInteger> b(Construire<TArrayOfInteger>(0, 100));
  for (Integer v : {2, 9, 4}) b->Ajouter(v);
  b->Trier(1, nullptr);
  EXPECT_EQ(Elements(*b), (std::vector<Integer>{9, 4, 2}));
  EXPECT_FALSE(b->ContientDoublons(1, nullptr));
}

TEST(CustomArrayTest, CompacterEtAgrandir) {
  Possede<TArrayOfInteger> a(Construire<TArrayOfInteger>(100, 10));
  for (Integer v : {1, 2, 3}) a->Ajouter(v);
  EXPECT_EQ(a->GetTaille(), 100);
  a->Compacter();
  EXPECT_EQ(a->GetTaille(), 3);
  a->Ajouter(4);
  EXPECT_EQ(a->GetTaille(), 13);
  a->Agrandir(2);  // below the count: nothing
  EXPECT_EQ(a->GetTaille(), 13);
}

TEST(CustomArrayTest, ClonerPartageLeStockageJusquALaPremiereModification) {
  Possede<TArrayOfNumero> a(Construire<TArrayOfNumero>(true, true));
  a->AjouterValeurs({7, 3, 5});
  Possede<TCustomArray> copie(a->Cloner());
  auto* c = dynamic_cast<TArrayOfNumero*>(copie.get());
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->GetToujoursTrie());
  EXPECT_EQ(c->GetTaille(), 3);
  c->Ajouter(4);
  EXPECT_EQ(Elements(*c), (std::vector<Cardinal>{3, 4, 5, 7}));
  EXPECT_EQ(Elements(*a), (std::vector<Cardinal>{3, 5, 7}));
  EXPECT_TRUE(a->Contient(5));
  EXPECT_FALSE(a->Contient(4));
  EXPECT_EQ(a->EnTableau(), (TCardinalDynArray{3, 5, 7}));
}

TEST(CustomArrayTest, AssignerValeursGardeUnTableauToujoursTrieTrie) {
  Possede<TArrayOfCardinal> libre(Construire<TArrayOfCardinal>(0, 100));
  libre->AssignerValeurs({9, 1, 5});
  EXPECT_EQ(Elements(*libre), (std::vector<Cardinal>{9, 1, 5}));
  EXPECT_FALSE(libre->GetTrie());
  EXPECT_EQ(libre->GetTaille(), 3);
  Possede<TArrayOfNumero> trie(Construire<TArrayOfNumero>(true, true));
  trie->AssignerValeurs({9, 1, 5});
  EXPECT_EQ(Elements(*trie), (std::vector<Cardinal>{1, 5, 9}));
  EXPECT_TRUE(trie->Contient(9));
}

TEST(CustomArrayTest, TableauxEtParametres) {
  Possede<TArrayOfString> a(Construire<TArrayOfString>(0, 100));
  Possede<TArrayOfString> b(Construire<TArrayOfString>(0, 100));
  a->Ajouter(u"x");
  b->Ajouter(u"y");
  b->Ajouter(u"x");
  a->AjouterTableau(b.get());
  a->AjouterTableau(a.get());
  EXPECT_EQ(Elements(*a), (std::vector<String>{u"x", u"y", u"x", u"x", u"y", u"x"}));
  a->RetirerTableau(b.get());
  EXPECT_TRUE(Elements(*a).empty());
  Possede<TArrayOfInteger> autre(Construire<TArrayOfInteger>(0, 100));
  EXPECT_THROW(a->AjouterTableau(autre.get()), EInvalidCast);

  IPtr<TParametreString> p(Construire<TParametreString>(u"P", String(u"z")));
  EXPECT_EQ(a->AjouterDepuisParametre(p.get()), 0);
  a->ElementVersParametre(5, p.get());
  EXPECT_EQ(p->GetValeur(), String());
  Integer position = 0;
  IPtr<TParametreString> q(Construire<TParametreString>(u"Q", String(u"Z")));
  EXPECT_TRUE(a->ChercherParametre(q.get(), 0, true, 0, position, nullptr));
  IPtr<TParametreCardinal> mauvais(Construire<TParametreCardinal>(u"C", Cardinal(1)));
  EXPECT_THROW(a->InsererParametre(mauvais.get(), 0), EInvalidCast);
  EXPECT_EQ(a->GetNombreElements(), 1);
}

TEST(CustomArrayTest, LibererElementsLibereLesObjets) {
  static Integer detruits = 0;
  struct TEssai : TObject {
    ~TEssai() override { ++detruits; }
  };
  detruits = 0;
  {
    Possede<TArrayOfObject> a(Construire<TArrayOfObject>(0, 100));
    a->SetLibererElements(true);
    for (int i = 0; i < 3; ++i) a->Ajouter(Construire<TEssai>());
    a->Supprimer(0);
    EXPECT_EQ(detruits, 1);
    a->SetElement(0, Construire<TEssai>());
    EXPECT_EQ(detruits, 2);
  }
  EXPECT_EQ(detruits, 4);
}

TEST(CustomArrayTest, FormeSerialiseeOctetParOctet) {
  Possede<TArrayOfCardinal> a(Construire<TArrayOfCardinal>(4, 7));
  a->Ajouter(0x01020304u);
  a->Ajouter(2);
  Banc banc;
  a->Serialiser(banc.Formateur.get(), Complet());
  const Octets attendu = {
      0x04, 0, 0, 0,                  // storage size
      0x07, 0, 0, 0,                  // increment
      0x00,                           // LibererElements
      0x00,                           // Trie (cleared by the appends)
      0x00, 0, 0, 0,                  // mode
      0x03, 0, 0, 0, 'N', 'I', 'L',   // no comparison parameter
      0x00,                           // ToujoursTrie
      0x01,                           // DoublonsAutorises
      0x01,                           // tracing
      0x02, 0, 0, 0,                  // count
      0x04, 0x03, 0x02, 0x01,         // elements
      0x02, 0, 0, 0};
  EXPECT_EQ(banc.Ecrits(), attendu);

  Banc lecture(attendu);
  Possede<TArrayOfCardinal> b(Construire<TArrayOfCardinal>(0, 100));
  b->Ajouter(99);
  b->Deserialiser(lecture.Formateur.get(), Complet());
  EXPECT_EQ(Elements(*b), (std::vector<Cardinal>{0x01020304u, 2}));
  EXPECT_EQ(b->GetTaille(), 4);
  EXPECT_EQ(b->GetIncrementTaille(), 7);
  EXPECT_FALSE(b->GetTrie());
}

TEST(CustomArrayTest, AllerRetourCompletAvecParametreDeComparaison) {
  Possede<TArrayOfString> a(Construire<TArrayOfString>(2, 5));
  IPtr<TParametreString> param(Construire<TParametreString>(u"Param", String(u"v")));
  a->Ajouter(u"b");
  a->Ajouter(u"a");
  a->SetToujoursTrie(true);
  a->Trier(1, param.get());
  a->SetTracable(false);
  Banc banc;
  banc.Formateur->EcrireObjet(a.get(), Complet());
  banc.Flux.SetPosition(0);
  Possede<TObject> lu(banc.Formateur->LireObjet(Complet()));
  auto* b = dynamic_cast<TArrayOfString*>(lu.get());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Elements(*b), (std::vector<String>{u"b", u"a"}));
  EXPECT_EQ(b->GetModeComparaison(), 1);
  EXPECT_TRUE(b->GetToujoursTrie());
  EXPECT_TRUE(b->GetTrie());
  EXPECT_FALSE(b->GetTracable());
  EXPECT_EQ(b->GetIncrementTaille(), 5);
  auto* p = dynamic_cast<TParametreString*>(b->GetParamComparaison());
  ASSERT_NE(p, nullptr);
  EXPECT_NE(p, param.get());
  EXPECT_EQ(p->GetValeur(), u"v");
}

TEST(CustomArrayTest, UnCompteImpossibleEstUneErreurDeLecture) {
  Octets corrompu = {0xFF, 0xFF, 0xFF, 0x7F, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0,
                     'N', 'I', 'L', 0, 1, 1, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0};
  {
    Banc banc(corrompu);
    Possede<TArrayOfCardinal> a(Construire<TArrayOfCardinal>(0, 100));
    EXPECT_THROW(a->Deserialiser(banc.Formateur.get(), Complet()), EReadError);
  }
  // A sane count with a huge storage size: the storage is not taken as written.
  corrompu[24] = 1;
  corrompu[25] = corrompu[26] = corrompu[27] = 0;
  Banc banc(corrompu);
  Possede<TArrayOfCardinal> a(Construire<TArrayOfCardinal>(0, 100));
  a->Deserialiser(banc.Formateur.get(), Complet());
  EXPECT_EQ(Elements(*a), (std::vector<Cardinal>{1}));
  EXPECT_LE(a->GetTaille(), 5);
}

TEST(CustomArrayTest, Trace) {
  Possede<TArrayOfInteger> a(Construire<TArrayOfInteger>(0, 100));
  a->Ajouter(7);
  Possede<TCustomTraceur> traceur(Construire<TTraceurTexte>());
  const String trace = a->Tracer(true, traceur.get());
  EXPECT_EQ(trace,
            u"TArrayOfInteger\r\n"
            u"  NombreElements = 1\r\n"
            u"  Taille = 100\r\n"
            u"  IncrementTaille = 100\r\n"
            u"  LibererElements = 0\r\n"
            u"  Trie = 0\r\n"
            u"  ModeComparaison = 0\r\n"
            u"  ToujoursTrie = 0\r\n"
            u"  DoublonsAutorises = 1\r\n"
            u"    0\r\n"
            u"      INTEGER\r\n"
            u"        Valeur = 7\r\n");
  a->SetTracable(false);
  EXPECT_EQ(a->Tracer(true, traceur.get()), String());
  EXPECT_EQ(a->DescriptionTrace(), String());
}

TEST(CustomArrayTest, MetaInformationsDesTableaux) {
  const IPtr<IMetaInfoClasse> meta =
      TObjetSerialisable::GetMetaInfoClasse(TArrayOfString::ClasseSerialisable());
  IPtr<IAvecMetaInfoTypeElements> lien;
  ASSERT_TRUE(Supports<IAvecMetaInfoTypeElements>(meta.get(), lien));
  const IPtr<IMetaInfo> metaString = TMethodesString::DeclarerMetaInfo();
  EXPECT_TRUE(MemeObjet(lien->GetMetaInfoTypeElements().get(), metaString.get()));
  IPtr<IAvecClasseArray> retour;
  ASSERT_TRUE(Supports<IAvecClasseArray>(metaString.get(), retour));
  EXPECT_TRUE(MemeObjet(retour->GetMetaInfoClasseArray(), meta.get()));
  IPtr<IInstanciateur> inst;
  ASSERT_TRUE(Supports<IInstanciateur>(
      TObjetSerialisable::GetMetaInfoClasse(TArrayOfNumero::ClasseSerialisable()).get(), inst));
  Possede<TObject> o(inst->Instancier());
  auto* n = dynamic_cast<TArrayOfNumero*>(o.get());
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->GetIncrementTaille(), 100);
}

TEST(CustomArrayTest, DureesVidesGardentLeurImage) {
  Possede<TArrayOfDuree> a(Construire<TArrayOfDuree>(0, 100));
  a->Ajouter(DureeNulle);
  a->Ajouter(TypeDuree::CreerDepuisValeur(0.5));
  a->Compacter();
  Banc banc;
  a->Serialiser(banc.Formateur.get(), Complet());
  const Octets ecrits = banc.Ecrits();
  const Octets elements = {0, 0, 0, 0, 0, 0, 0xF8, 0xFF, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F};
  ASSERT_GE(ecrits.size(), elements.size());
  EXPECT_EQ(Octets(ecrits.end() - std::ptrdiff_t(elements.size()), ecrits.end()), elements);
  Banc lecture(ecrits);
  Possede<TArrayOfDuree> b(Construire<TArrayOfDuree>(0, 100));
  b->Deserialiser(lecture.Formateur.get(), Complet());
  EXPECT_TRUE(b->EstNul(0));
  EXPECT_FALSE(b->EstNul(1));
  EXPECT_EQ(b->GetElement(1).Valeur(), 0.5);
}

}  // namespace CustomArrayTests
