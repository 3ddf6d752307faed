// Places of product bases before 20: the three old layouts read from hand-written bytes, the
// identifiers of departments and countries mapped (0 allowed), the table absent elsewhere, and
// the conversion of a place into a town (found, created through the town service, cached).
#include <gtest/gtest.h>

#include "engine/base/ServiceKel_Ville.h"
#include "formats/tables/NetTableVer_LieuAvantKelvra.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_Ville.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableVer_LieuAvantKelvraTest {
using namespace ql;
using namespace ql::essai_formats;

struct Lu {
  Cardinal Ident, Departement, Pays;
  String Libelle, Insee;
};
bool operator==(const Lu& a, const Lu& b) {
  return a.Ident == b.Ident && a.Departement == b.Departement && a.Pays == b.Pays && a.Libelle == b.Libelle &&
         a.Insee == b.Insee;
}
std::vector<Lu> Contenu(BaseFormats& b) {
  std::vector<Lu> r;
  auto* t = b.Tables->GetTable<TXiLieu>();
  for (Cardinal n : t->ListeNumerosArticles()) {
    TypeLieu l;
    t->Lire(n, l);
    r.push_back({l.Ident, l.NumeroDepartement, l.NumeroPays, l.Libelle, l.CodeCommuneInsee});
  }
  return r;
}

// A department of identifier 1 and a country of identifier 1; their record numbers.
struct References {
  Cardinal Departement, Pays;
};
References CreerReferences(BaseFormats& b) {
  TypeDepartement d;
  d.Code = u"69";
  d.Libelle = u"Rhône";
  TypePays p;
  p.Nom = u"France";
  References r{b.Tables->GetTable<TXiDepartement>()->Creer(d), b.Tables->GetTable<TXiPays>()->Creer(p)};
  b.Tables->GetTable<TXiDepartement>()->Lire(r.Departement, d);
  b.Tables->GetTable<TXiPays>()->Lire(r.Pays, p);
  EXPECT_EQ(d.Ident, 1u);
  EXPECT_EQ(p.Ident, 1u);
  return r;
}

TEST(NetTableVer_LieuAvantKelvra, RawLayoutBefore11) {
  BaseFormats b(3, {10, 5, 0, 0});
  ASSERT_EQ(b.Classe(u"LIEUVERAVANTKELVRA"), u"TNetLieuVERAvant11_0_0");
  const References r = CreerReferences(b);
  // 52 bytes each: three identifiers, String[30] at 12, String[8] at 43.
  const Octets octets = Hex("02 00 00 00  02 00 00 00"
                            "  01 00 00 00  01 00 00 00  01 00 00 00"
                            "  04 4C 79 6F 6E 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                            "  05 36 39 31 32 33 00 00 00"
                            "  02 00 00 00  00 00 00 00  00 00 00 00"
                            "  05 42 72 6F 6E E9 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                            "  00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(b.Lire(u"LIEUVERAVANTKELVRA", octets), nullptr);
  EXPECT_EQ(Contenu(b), (std::vector<Lu>{{1, r.Departement, r.Pays, u"Lyon", u"69123"}, {2, 0, 0, u"Bron\u00e9", u""}}));
}

TEST(NetTableVer_LieuAvantKelvra, WideLayoutOf11) {
  BaseFormats b(3, {11, 5, 0, 0});
  ASSERT_EQ(b.Classe(u"LIEUVERAVANTKELVRA"), u"TNetLieuVERAvant12_0_0");
  const References r = CreerReferences(b);
  // 88 bytes: three identifiers, a 16-bit length and 30 UTF-16 characters at 12, a 16-bit length
  // and 5 characters at 74, two bytes of padding.
  Octets octets = Hex("01 00 00 00  01 00 00 00") + ArTi +
                  Hex("07 00 00 00  01 00 00 00  01 00 00 00"
                      "  03 00 4C 00 E9 00 6F 00") +
                  Zeros(54) + Hex("02 00 36 00 39 00") + Zeros(6) + Zeros(2);
  ASSERT_EQ(octets.size(), 12u + 88u);
  EXPECT_EQ(b.Lire(u"LIEUVERAVANTKELVRA", octets), nullptr);
  EXPECT_EQ(Contenu(b), (std::vector<Lu>{{7, r.Departement, r.Pays, u"L\u00e9o", u"69"}}));
}

TEST(NetTableVer_LieuAvantKelvra, TypedLayoutFrom12AndAnUnknownIdentifierReported) {
  BaseFormats b(3, {19, 9, 0, 0});
  ASSERT_EQ(b.Classe(u"LIEUVERAVANTKELVRA"), u"TNetLieuVerAvantKelvra");
  const References r = CreerReferences(b);
  const Octets octets = Hex("05 00 00 00  02 00 00 00") + ArTi +
                        Hex("04 00 00 00  00 00 00 00  01 00 00 00  04 00 00 00 4C 79 6F 6E  00 00 00 00") + ArTi +
                        Hex("05 00 00 00  09 00 00 00  00 00 00 00  01 00 00 00 41  01 00 00 00 42");
  EXPECT_NE(b.Lire(u"LIEUVERAVANTKELVRA", octets), nullptr);  // department 9 is unknown
  const std::vector<Lu> lus = Contenu(b);
  ASSERT_FALSE(lus.empty());
  EXPECT_EQ(lus[0], (Lu{4, 0, r.Pays, u"Lyon", u""}));
}

TEST(NetTableVer_LieuAvantKelvra, OnlyProductBasesBefore20HaveTheTable) {
  for (const auto& [genre, version] : std::vector<std::pair<Integer, std::vector<Byte>>>{
           {3, {20}}, {3, {20, 0, 0, 0}}, {3, {21, 0, 0, 13}}, {2, {10}}, {1, {10, 0, 0, 0}}}) {
    BaseFormats b(genre, version);
    EXPECT_EQ(b.Fichier(u"LIEUVERAVANTKELVRA"), nullptr) << genre;
    EXPECT_EQ(b.Tables->GetTable(TXiLieu::ClassInfo()), nullptr) << genre;
  }
}

// The town service as a fake that creates the town in the towns table, or refuses.
class TServiceVilleEssai : public TObjetInterfacable, public IServiceVille {
  QL_CLASS(TServiceVilleEssai, TObjetInterfacable)

 public:
  TServiceVilleEssai(TXiVille* AVilles, std::vector<String>& AJournal)
      : TObjetInterfacable(true), FVilles(AVilles), FJournal(AJournal) {}
  void Creer(const String& ALibelle, Cardinal ANumeroDepartement, Cardinal& ANumeroCree) override {
    FJournal.push_back(ALibelle);
    if (ALibelle == u"Refus") throw Exception(u"refusé");
    TypeVille v;
    v.Libelle = ALibelle;
    v.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = FVilles->Creer(v);
  }
  void ModifierDepartement(Cardinal, Cardinal) override {}

 private:
  TXiVille* FVilles;
  std::vector<String>& FJournal;
};

class TProxyVilleEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyVilleEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

TEST(NetTableVer_LieuAvantKelvra, PlacesBecomeTownsFoundOrCreatedOnce) {
  BaseFormats b(3, {19, 0, 0, 0});
  const References r = CreerReferences(b);
  b.Lire(u"LIEUVERAVANTKELVRA",
         Hex("03 00 00 00  03 00 00 00") + ArTi +
             Hex("01 00 00 00  01 00 00 00  01 00 00 00  04 00 00 00 4C 79 6F 6E  00 00 00 00") + ArTi +
             Hex("02 00 00 00  01 00 00 00  00 00 00 00  04 00 00 00 42 72 6F 6E  00 00 00 00") + ArTi +
             Hex("03 00 00 00  00 00 00 00  01 00 00 00  05 00 00 00 52 65 66 75 73  00 00 00 00"));
  auto* villes = b.Tables->GetTable<TXiVille>();
  TypeVille lyon;
  lyon.Libelle = u"Lyon";
  lyon.NumeroDepartement = r.Departement;
  const Cardinal numeroLyon = villes->Creer(lyon);

  TListeProxiesServicesInvocables services;
  std::vector<String> journal;
  const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyVilleEssai>());
  proxy->SetGuidService(IServiceVille::IID);
  proxy->SetImplementation(static_cast<IServiceVille*>(Construire<TServiceVilleEssai>(villes, journal)));
  services.DefinirProxy(IServiceVille::IID, proxy.get());
  b.Tables->SetServices(&services);

  auto* lieux = b.Tables->GetTable<TXiLieu>();
  Cardinal pays = 77, ville = 77;
  lieux->ConvertirEnVille(1, b.Tables.get(), pays, ville);  // found in the towns
  EXPECT_EQ(pays, r.Pays);
  EXPECT_EQ(ville, numeroLyon);
  lieux->ConvertirEnVille(2, b.Tables.get(), pays, ville);  // created, then taken from the cache
  const Cardinal numeroBron = ville;
  EXPECT_NE(numeroBron, 0u);
  EXPECT_EQ(pays, 0u);
  lieux->ConvertirEnVille(2, b.Tables.get(), pays, ville);
  EXPECT_EQ(ville, numeroBron);
  EXPECT_EQ(journal, (std::vector<String>{u"Bron"}));
  lieux->ConvertirEnVille(3, b.Tables.get(), pays, ville);  // refused by the service
  EXPECT_EQ(ville, 0u);
  EXPECT_EQ(pays, r.Pays);
  pays = 77;
  lieux->ConvertirEnVille(99, b.Tables.get(), pays, ville);  // no such place
  EXPECT_EQ(ville, 0u);
  EXPECT_EQ(pays, 77u);
  b.Tables->SetServices(nullptr);
}

}  // namespace NetTableVer_LieuAvantKelvraTest
