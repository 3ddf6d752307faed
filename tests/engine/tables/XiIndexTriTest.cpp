// Index order on integer keys (sorted through compact keys) and on other keys (through the
// comparer) checked against an order computed here from the fields' meaning.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/tables/Xi.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeArticleTri {
  Integer Valeur = 0;
  Cardinal Code = 0;
  Byte Octet = 0;
  Word Mot = 0;
  ByteBool Actif;
  String Nom;
};
QL_RECORD(TypeArticleTri, Valeur, Code, Octet, Mot, Actif, Nom)

}  // namespace ql

using namespace ql;

namespace XiIndexTriTests {
namespace {

using TXiTri = TXiC<TypeArticleTri>;

// Codes 1..9 enter as unique entries, 10 and above are not indexed, the others non-unique.
TypeModeIndexation FiltreCode(const TypeArticleTri& a) {
  if (a.Code >= 1 && a.Code <= 9) return TypeModeIndexation::modeUnique;
  return a.Code >= 10 && a.Code < 20 ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeNonUnique;
}

// A key part as the index compares it: 4-byte integers signed (Cardinal included), one- and
// two-byte values unsigned, names as lower-case letters.
struct TypePartie {
  String Champ;
  bool Inverse;
};
Integer ComparerPartie(const TypeArticleTri& a, const TypeArticleTri& b, const String& champ) {
  auto signe = [](auto x, auto y) { return x < y ? -1 : (x > y ? 1 : 0); };
  if (champ == u"Valeur") return signe(a.Valeur, b.Valeur);
  if (champ == u"Code") return signe(Integer(a.Code), Integer(b.Code));
  if (champ == u"Octet") return signe(a.Octet, b.Octet);
  if (champ == u"Mot") return signe(a.Mot, b.Mot);
  if (champ == u"Actif") return signe(Byte(a.Actif ? 1 : 0), Byte(b.Actif ? 1 : 0));
  return signe(a.Nom, b.Nom);
}

struct TypeCas {
  const char* Nom;
  std::vector<TypePartie> Parties;
  int Filtre;  // 0 none, 1 the Boolean field, 2 the code method
};

std::vector<String> Noms(const TypeCas& c) {
  std::vector<String> r;
  for (const TypePartie& p : c.Parties) r.push_back((p.Inverse ? u"!" : u"") + p.Champ);
  return r;
}

Byte GenreAttendu(const TypeCas& c, const TypeArticleTri& a) {
  if (c.Filtre == 1) return a.Actif ? 2 : 0;
  if (c.Filtre == 2) return Byte(FiltreCode(a));
  return 2;
}

// The numbers of the table's indexed records in index order: key, kind, number.
std::vector<Cardinal> OrdreAttendu(const TXiTri& t, const TypeCas& c) {
  std::vector<Cardinal> r;
  for (Cardinal n : t)
    if (GenreAttendu(c, *static_cast<const TypeArticleTri*>(t.ContenuDe(n))) != 0) r.push_back(n);
  std::sort(r.begin(), r.end(), [&](Cardinal x, Cardinal y) {
    const auto& a = *static_cast<const TypeArticleTri*>(t.ContenuDe(x));
    const auto& b = *static_cast<const TypeArticleTri*>(t.ContenuDe(y));
    for (const TypePartie& p : c.Parties)
      if (const Integer s = ComparerPartie(a, b, p.Champ)) return p.Inverse ? s > 0 : s < 0;
    const Byte ga = GenreAttendu(c, a), gb = GenreAttendu(c, b);
    return ga != gb ? ga < gb : x < y;
  });
  return r;
}

TIndexComparaison<TypeArticleTri>* Declarer(TXiTri& t, const TypeCas& c) {
  if (c.Filtre == 1) return t.DeclarerIndexFiltre(false, Noms(c), u"Actif");
  if (c.Filtre == 2)
    return t.DeclarerIndexFiltreMethode(Noms(c), Delegate<TypeModeIndexation(const TypeArticleTri&)>(&FiltreCode));
  return t.DeclarerIndex(false, Noms(c));
}

// Small ranges so that keys repeat; negative values and codes above 2^31 (negative as signed).
TypeArticleTri ArticleAuHasard(Cardinal& graine) {
  auto suivant = [&graine](Cardinal borne) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 8) % borne;
  };
  TypeArticleTri a;
  a.Valeur = Integer(suivant(41)) - 20;
  a.Code = suivant(4) == 0 ? 0x80000000u + suivant(3) : 20 + suivant(5);
  a.Octet = Byte(250 + suivant(6));
  a.Mot = Word(suivant(3) == 0 ? 65535 - suivant(2) : suivant(4));
  a.Actif = suivant(3) != 0;
  a.Nom = String(1, char16_t(u'a' + suivant(3))) + String(1, char16_t(u'a' + suivant(3)));
  return a;
}

const std::vector<TypeCas>& Cas() {
  static const std::vector<TypeCas> cas = {
      {"un entier", {{u"Valeur", false}}, 0},
      {"un entier descendant", {{u"Valeur", true}}, 0},
      {"cardinal signé, octet", {{u"Code", false}, {u"Octet", false}}, 0},
      {"trois parties dont un mot descendant", {{u"Octet", false}, {u"Mot", true}, {u"Valeur", false}}, 0},
      {"filtre booléen", {{u"Mot", false}, {u"Valeur", true}}, 1},
      {"genres mêlés", {{u"Octet", false}, {u"Valeur", false}}, 2},
      {"quatre parties", {{u"Octet", false}, {u"Mot", false}, {u"Valeur", false}, {u"Code", false}}, 0},
      {"booléen et nom", {{u"Actif", false}, {u"Nom", false}, {u"Valeur", false}}, 0},
  };
  return cas;
}

}  // namespace

TEST(XiIndexTri, OrdreDesEntreesSelonLesChampsDansTousLesChemins) {
  for (const TypeCas& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    Possede<TXiTri> t(Construire<TXiTri>());
    auto* index = Declarer(*t, c);
    // Unique entries first (distinct keys through their values), then the others.
    for (Cardinal code = 1; code <= 9; ++code) {
      TypeArticleTri a;
      a.Valeur = Integer(1000 + code);
      a.Code = code;
      a.Actif = true;
      ASSERT_NE(t->Creer(a), 0u);
    }
    Cardinal graine = 7;
    for (Integer i = 0; i < 1500; ++i) t->Creer(ArticleAuHasard(graine));
    // Pending entries placed in one sort into an empty list.
    EXPECT_EQ(index->ListeNumeros(), OrdreAttendu(*t, c));
    // A few into a long list, then many merged with it.
    for (Integer i = 0; i < 20; ++i) t->Creer(ArticleAuHasard(graine));
    EXPECT_EQ(index->ListeNumeros(), OrdreAttendu(*t, c));
    for (Integer i = 0; i < 1000; ++i) t->Creer(ArticleAuHasard(graine));
    EXPECT_EQ(index->ListeNumeros(), OrdreAttendu(*t, c));
    // Declared on the filled table.
    auto* tardif = Declarer(*t, c);
    EXPECT_EQ(tardif->ListeNumeros(), OrdreAttendu(*t, c));
    // Sorting given numbers, repeated and missing ones included.
    std::vector<Cardinal> donnes;
    for (Integer n = 3000; n >= 1; n -= 7) donnes.push_back(Cardinal(n));
    donnes.push_back(5);
    donnes.push_back(99999);
    std::vector<Cardinal> attendus;
    for (Cardinal n : OrdreAttendu(*t, c))
      if (std::find(donnes.begin(), donnes.end(), n) != donnes.end()) attendus.push_back(n);
    EXPECT_EQ(index->TrierNumeros(donnes, true), attendus);
    // A small set goes through the direct sort.
    std::vector<Cardinal> peu = {40, 12, 7, 12, 33};
    std::vector<Cardinal> peuAttendus;
    for (Cardinal n : OrdreAttendu(*t, c))
      for (Cardinal m : peu)
        if (m == n) peuAttendus.push_back(n);
    EXPECT_EQ(index->TrierNumeros(peu, false), peuAttendus);
  }
}

// Keys arriving out of order through the unique index's searches: duplicates are refused
// wherever they fall, the order holds, and searches on the first part find the first entry.
TEST(XiIndexTri, UniqueSurEntiersRefuseLesDoublonsHorsDOrdre) {
  Possede<TXiTri> t(Construire<TXiTri>());
  auto* index = t->DeclarerIndex(true, {u"Valeur", u"!Mot"});
  auto article = [](Integer valeur, Word mot) {
    TypeArticleTri a;
    a.Valeur = valeur;
    a.Mot = mot;
    return a;
  };
  std::vector<std::pair<Integer, Word>> cles;
  for (Integer v = -3; v <= 3; ++v)
    for (Word m : {Word(0), Word(9), Word(65535)}) cles.push_back({v, m});
  // Increasing, decreasing, then scattered arrivals.
  std::vector<std::pair<Integer, Word>> arrivees(cles.begin(), cles.begin() + 7);
  arrivees.insert(arrivees.end(), cles.rbegin(), cles.rbegin() + 7);
  for (std::size_t i = 7; i < 14; ++i) arrivees.push_back(cles[(i * 5) % 7 + 7]);
  for (const auto& [v, m] : arrivees) ASSERT_NE(t->Creer(article(v, m)), 0u) << v << " " << m;
  for (const auto& [v, m] : cles) {
    EXPECT_EQ(t->Creer(article(v, m)), 0u) << v << " " << m;
    EXPECT_EQ(t->HookRefusant(), index);
  }
  std::vector<std::pair<Integer, Word>> vus;
  for (Cardinal n : index->ListeNumeros()) {
    const auto* a = static_cast<const TypeArticleTri*>(t->ContenuDe(n));
    vus.push_back({a->Valeur, a->Mot});
  }
  std::vector<std::pair<Integer, Word>> attendus = cles;
  std::sort(attendus.begin(), attendus.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second > b.second;
  });
  EXPECT_EQ(vus, attendus);
  const Cardinal premier = index->ChercherPremier(article(-1, 0), 1);
  ASSERT_NE(premier, 0u);
  EXPECT_EQ(static_cast<const TypeArticleTri*>(t->ContenuDe(premier))->Mot, 65535);
  EXPECT_EQ(index->CompterEgaux(article(2, 0), 1), 3);
  EXPECT_EQ(index->ChercherPremier(article(4, 0), 1), 0u);
  // A modification onto another record's key is refused; onto its own key it passes.
  const Cardinal n = index->ChercherPremier(article(0, 9), 0);
  const TypeArticleTri autre = article(0, 0), meme = article(0, 9);
  EXPECT_FALSE(t->Modifier(n, &autre));
  EXPECT_TRUE(t->Modifier(n, &meme));
}

TEST(XiIndexTri, ReserverNeChangeRienDeVisible) {
  Possede<TXiTri> t(Construire<TXiTri>());
  auto* index = t->DeclarerIndex(true, {u"Valeur"});
  TypeArticleTri a;
  a.Valeur = 1;
  t->Creer(a);
  t->ReserverArticles(100000);
  EXPECT_EQ(t->NombreArticles(), 1);
  EXPECT_EQ(t->NombrePositions(), 1);
  t->DebuterTransaction();
  t->ReserverArticles(10);
  for (Integer v = 2; v <= 50; ++v) {
    a.Valeur = v;
    t->Creer(a);
  }
  t->AnnulerTransaction();
  EXPECT_EQ(t->NombreArticles(), 1);
  EXPECT_EQ(t->NombrePositions(), 1);
  EXPECT_EQ(index->ListeNumeros(), (std::vector<Cardinal>{1}));
  t->ReserverArticles(0);
  t->ReserverArticles(-5);
  a.Valeur = 7;
  EXPECT_EQ(t->Creer(a), 2u);
}

namespace {

// Whether the case's keys can live beside the index's numbers: integer parts only, at most four
// words with the kind of a filtered index and the number.
bool ClesAttenduesDansEntrees(const TypeCas& c) {
  for (const TypePartie& p : c.Parties)
    if (p.Champ == u"Nom") return false;
  return c.Parties.size() + (c.Filtre != 0 ? 1 : 0) + 1 <= 4;
}

bool MemesChampsCles(const TypeArticleTri& a, const TypeArticleTri& b, const TypeCas& c) {
  for (const TypePartie& p : c.Parties)
    if (ComparerPartie(a, b, p.Champ) != 0) return false;
  return true;
}

// The index holds every indexed record in order, finds each one by its key, and a walk reading
// the keys gives each record's key fields (from the index alone when it keeps them: the other
// fields of the buffer are left as they were).
void VerifierIndex(const TXiTri& t, TIndexComparaison<TypeArticleTri>* index, const TypeCas& c) {
  const std::vector<Cardinal> ordre = OrdreAttendu(t, c);
  ASSERT_EQ(index->ListeNumeros(), ordre);
  for (Cardinal n : t) {
    const Integer rang = index->RangDeNumero(n);
    if (GenreAttendu(c, *static_cast<const TypeArticleTri*>(t.ContenuDe(n))) == 0) {
      EXPECT_EQ(rang, 0) << n;
    } else {
      ASSERT_GT(rang, 0) << n;
      EXPECT_EQ(index->NumeroDeRang(rang), n);
    }
  }
  TypeParcoursIndexT<TypeArticleTri> p;
  index->DebuterParcours(p);
  TypeArticleTri cle;
  cle.Nom = u"témoin";
  std::vector<Cardinal> vus;
  while (index->ParcoursSuivantCle(p, cle)) {
    vus.push_back(p.FNumero);
    const auto& article = *static_cast<const TypeArticleTri*>(t.ContenuDe(p.FNumero));
    EXPECT_TRUE(MemesChampsCles(cle, article, c)) << p.FNumero;
    if (index->ClesDansEntrees()) {
      EXPECT_EQ(cle.Nom, u"témoin");
    }
  }
  EXPECT_EQ(vus, ordre);
}

}  // namespace

// Creations, modifications and deletions, in nested levels committed or rolled back, keep every
// index exact, the keys kept beside the numbers included; a rollback gives back the very list.
TEST(XiIndexTri, ChangementsEtAnnulationsGardentLesEntreesExactes) {
  const TypeCas unique = {"unique", {{u"Valeur", false}, {u"Mot", true}}, 0};
  for (const TypeCas& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    Possede<TXiTri> t(Construire<TXiTri>());
    auto* index = Declarer(*t, c);
    auto* indexUnique = t->DeclarerIndex(true, Noms(unique));
    EXPECT_EQ(index->ClesDansEntrees(), ClesAttenduesDansEntrees(c));
    EXPECT_TRUE(indexUnique->ClesDansEntrees());
    Cardinal graine = 3;
    for (Integer i = 0; i < 300; ++i) t->Creer(ArticleAuHasard(graine));
    const auto changer = [&](Integer nombre) {
      for (Integer i = 0; i < nombre; ++i) {
        const std::vector<Cardinal> numeros = t->ListeNumerosArticles();
        graine = graine * 1103515245u + 12345u;
        const Cardinal n = numeros.empty() ? 1 : numeros[(graine >> 8) % numeros.size()];
        const TypeArticleTri a = ArticleAuHasard(graine);
        switch (i % 3) {
          case 0:
            t->Creer(a);
            break;
          case 1:
            t->Modifier(n, &a);  // refused when the unique key is taken
            break;
          default:
            t->Supprimer(n);
        }
      }
    };
    const auto verifier = [&] {
      VerifierIndex(*t, index, c);
      VerifierIndex(*t, indexUnique, unique);
    };
    changer(300);
    verifier();
    t->DebuterTransaction();
    changer(150);
    const std::vector<Cardinal> milieu = index->ListeNumeros(), milieuUnique = indexUnique->ListeNumeros();
    t->DebuterTransaction();
    changer(150);
    verifier();
    t->AnnulerTransaction();
    EXPECT_EQ(index->ListeNumeros(), milieu);
    EXPECT_EQ(indexUnique->ListeNumeros(), milieuUnique);
    verifier();
    t->ValiderTransaction();
    verifier();
    const std::vector<Cardinal> avant = index->ListeNumeros(), avantUnique = indexUnique->ListeNumeros();
    t->DebuterTransaction();
    changer(300);
    t->AnnulerTransaction();
    EXPECT_EQ(index->ListeNumeros(), avant);
    EXPECT_EQ(indexUnique->ListeNumeros(), avantUnique);
    verifier();
  }
}

}  // namespace XiIndexTriTests
