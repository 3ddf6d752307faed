#include <gtest/gtest.h>

#include <vector>

#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSComplet.h"
#include "foundation/stores/TableauIndices.h"

using namespace ql;

namespace TableauIndicesTests {
namespace {

using Valeurs = std::vector<Cardinal>;

Valeurs Contenu(const TTableauIndices& t) { return Valeurs(t.begin(), t.end()); }

Possede<TTableauIndices> Tableau(std::initializer_list<Cardinal> valeurs, Integer pas = 16) {
  auto t = CreerPossede<TTableauIndices>(false, pas);
  for (const Cardinal v : valeurs) t->AjouterALaFin(v);
  return t;
}

struct Banc {
  TMemoryStream Flux;
  IPtr<IBinaryFormatter> Formateur;
  Banc() : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), false, &Flux, false)) {}
  std::vector<Byte> Ecrits() {
    return std::vector<Byte>(Flux.Memory(), Flux.Memory() + Flux.GetSize());
  }
};

}  // namespace

TEST(TableauIndices, SortedAdditionsAndRemovals) {
  const auto t = Tableau({});
  EXPECT_TRUE(t->Ajouter(5));
  EXPECT_TRUE(t->Ajouter(3));
  EXPECT_FALSE(t->Ajouter(5));
  EXPECT_TRUE(t->Ajouter(9));
  EXPECT_EQ(Contenu(*t), (Valeurs{3, 5, 9}));
  EXPECT_FALSE(t->Supprimer(4));
  EXPECT_TRUE(t->Ajouter(0xFFFFFFFFu));  // unsigned order
  EXPECT_TRUE(t->Ajouter(0));
  EXPECT_EQ(Contenu(*t), (Valeurs{0, 3, 5, 9, 0xFFFFFFFFu}));
  EXPECT_TRUE(t->Supprimer(5));
  EXPECT_EQ(Contenu(*t), (Valeurs{0, 3, 9, 0xFFFFFFFFu}));
  t->AjouterTableau({4, 3, 10});
  EXPECT_EQ(Contenu(*t), (Valeurs{0, 3, 4, 9, 10, 0xFFFFFFFFu}));
  EXPECT_EQ(t->Element(2), 4u);
  EXPECT_THROW(t->Element(6), ERangeError);
  EXPECT_THROW(t->SupprimerA(0), ERangeError);
  EXPECT_EQ(t->EnTableau().Length(), 6);
  t->Vider();
  EXPECT_EQ(t->Count(), 0);
  EXPECT_EQ(t->Capacite(), 0);
}

TEST(TableauIndices, SearchesAnswerOneBasedPositions) {
  const auto t = Tableau({10, 20, 30});
  struct Cas {
    Cardinal valeur;
    bool trouve;
    Integer position;
  };
  for (const Cas& c : {Cas{5, false, 1}, Cas{10, true, 1}, Cas{25, false, 3}, Cas{30, true, 3},
                       Cas{31, false, 4}}) {
    Integer position = -1;
    EXPECT_EQ(t->Chercher(c.valeur, position), c.trouve) << c.valeur;
    EXPECT_EQ(position, c.position) << c.valeur;
  }
  const auto desordre = Tableau({7, 2, 7});
  Integer position = -1;
  EXPECT_TRUE(desordre->ChercherSequentiel(7, position));
  EXPECT_EQ(position, 1);
  EXPECT_FALSE(desordre->ChercherSequentiel(3, position));
  desordre->SupprimerA(1);
  EXPECT_EQ(Contenu(*desordre), (Valeurs{2, 7}));
}

TEST(TableauIndices, CapacityGrowsByTheStep) {
  const auto t = Tableau({}, 4);
  for (Cardinal v = 1; v <= 5; ++v) t->Ajouter(v);
  EXPECT_EQ(t->Capacite(), 8);
  EXPECT_EQ(CreerPossede<TTableauIndices>(false, 0)->Pas(), 16);
}

TEST(TableauIndices, SetOperations) {
  const auto t = Tableau({4, 1, 4, 7, 1});
  t->EliminerDoublons();
  EXPECT_EQ(Contenu(*t), (Valeurs{4, 1, 7}));

  const auto a = Tableau({1, 4});
  a->Fusionner(*Tableau({2, 4, 7}));
  EXPECT_EQ(Contenu(*a), (Valeurs{1, 2, 4, 7}));

  a->Soustraire(*Tableau({7, 1, 3}));
  EXPECT_EQ(Contenu(*a), (Valeurs{2, 4}));
  EXPECT_TRUE(a->ContientUnDe(*Tableau({3, 4, 5})));
  EXPECT_FALSE(a->ContientUnDe(*Tableau({1, 3, 5})));
  EXPECT_FALSE(a->ContientUnDe(*Tableau({})));

  const Possede<TTableauIndices> inter =
      Tableau({1, 2, 3, 5})->Intersection(*Tableau({2, 5, 8}, 4));
  EXPECT_EQ(Contenu(*inter), (Valeurs{2, 5}));
  EXPECT_EQ(inter->Pas(), 4);

  const auto b = Tableau({9});
  b->Concatener(*b);
  EXPECT_EQ(Contenu(*b), (Valeurs{9, 9}));
  b->Affecter(*Tableau({3, 1}));
  EXPECT_EQ(Contenu(*b), (Valeurs{3, 1}));
}

TEST(TableauIndices, WireFormIsCountThenCardinals) {
  const auto t = Tableau({2, 0x01020304u});
  Banc banc;
  t->Serialiser(banc.Formateur.get(), TFSComplet::Format());
  EXPECT_EQ(banc.Ecrits(), (std::vector<Byte>{2, 0, 0, 0, 2, 0, 0, 0, 4, 3, 2, 1}));

  const auto relu = Tableau({8, 8, 8}, 5);
  banc.Flux.SetPosition(0);
  relu->Deserialiser(banc.Formateur.get(), TFSComplet::Format());
  EXPECT_EQ(Contenu(*relu), (Valeurs{2, 0x01020304u}));
  EXPECT_EQ(relu->Capacite(), 5);
}

TEST(TableauIndices, ReadingACorruptCountStopsAtTheEndOfTheStream) {
  Banc banc;
  banc.Formateur->EcrireInteger(0x7FFFFFFF);
  banc.Formateur->EcrireCardinal(6);
  banc.Flux.SetPosition(0);
  const auto t = Tableau({});
  t->Deserialiser(banc.Formateur.get(), TFSComplet::Format());
  EXPECT_EQ(Contenu(*t), (Valeurs{6}));
}

TEST(TableauIndices, TravelsAsAnObjectAndIsRecreatedWithTheDefaultStep) {
  Banc banc;
  banc.Formateur->EcrireObjet(Tableau({3, 4}, 2).get(), TFSComplet::Format());
  banc.Flux.SetPosition(0);
  Possede<TObject> lu(banc.Formateur->LireObjet(TFSComplet::Format()));
  auto* copie = dynamic_cast<TTableauIndices*>(lu.get());
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(Contenu(*copie), (Valeurs{3, 4}));
  EXPECT_EQ(copie->Pas(), 16);
}

}  // namespace TableauIndicesTests
