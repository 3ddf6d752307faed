// Civilities: the bytes of every layout written out by hand from the layout table, the origin
// found from the name in older bases, the predefined civilities and the per-record errors.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_Civilite.h"
#include "formats/tables/NetTableKel_Civilite.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_CiviliteTest {
using namespace ql;
using namespace ql::essai_formats;
using O = TypeOrigineCreationCivilite;

struct Civ {
  Cardinal Ident;
  O Origine;
  String Nom;
};
std::vector<Civ> Contenu(BaseFormats& b) {
  std::vector<Civ> r;
  TXiCivilite* t = b.Tables->GetTable<TXiCivilite>();
  for (Cardinal n = 1; n <= Cardinal(t->NombreArticles()); ++n) {
    TypeCivilite c;
    if (t->Lire(n, c)) r.push_back({c.Ident, c.OrigineCreation, c.Nom});
  }
  return r;
}
bool operator==(const Civ& a, const Civ& b) {
  return a.Ident == b.Ident && a.Origine == b.Origine && a.Nom == b.Nom;
}

// "Mme" as a TypeChaineCourte20: length then 20 UTF-16 units, the unused ones 0.
Octets Nom20(const char* hexUtf16, Word longueur) { return Mot16(longueur) + Hex(hexUtf16) + Zeros(40 - 2 * longueur); }

TEST(NetTableKel_Civilite, CurrentLayoutWrittenAndReadAsTheLayoutTableSays) {
  BaseFormats b(3, {21, 0, 0, 13});
  ASSERT_EQ(b.Classe(u"CIVILITE"), u"TNetCivilite");
  TypeCivilite c;
  c.OrigineCreation = O::OCC_Pre_Madame;
  c.Nom = u"Mme";
  b.Tables->GetTable<TXiCivilite>()->Creer(c);
  const Octets attendu = Hex("01 00 00 00  01 00 00 00") + ArTi +
                         Hex("01 00 00 00  03 00 00 00  03 00 00 00 4D 6D 65");
  EXPECT_EQ(b.Ecrire(u"CIVILITE"), attendu);

  BaseFormats autre(3, {21, 0, 0, 13});
  EXPECT_EQ(autre.Lire(u"CIVILITE", attendu), nullptr);
  EXPECT_EQ(Contenu(autre), (std::vector<Civ>{{1, O::OCC_Pre_Madame, u"Mme"}}));
}

TEST(NetTableKel_Civilite, OriginKeepsTheLowByteAndAnOutOfRangeValueDropsOnlyItsRecord) {
  BaseFormats b(3, {21, 0, 0, 13});
  const Octets octets = Hex("09 00 00 00  02 00 00 00") +                                  //
                        ArTi + Hex("04 00 00 00  03 02 00 00  01 00 00 00 41") +          // 0x203: Madame
                        ArTi + Hex("05 00 00 00  05 00 00 00  01 00 00 00 42") +          // 5: none
                        ArTi + Hex("09 00 00 00  00 00 00 00  01 00 00 00 43");
  // 3 records announced, two kept.
  Octets tout = octets;
  tout[4] = 3;
  const auto m = Messages(b.Lire(u"CIVILITE", tout).get());
  EXPECT_TRUE(Contient(m, u"Valeur hors limites"));
  EXPECT_EQ(Contenu(b), (std::vector<Civ>{{4, O::OCC_Pre_Madame, u"A"}, {9, O::OCC_Utilisateur, u"C"}}));
  EXPECT_EQ(b.Tables->GetTable<TXiCivilite>()->DernierIdent(), 9u);
}

TEST(NetTableKel_Civilite, ProductBaseOf11ReadsShortStringsSkipsBlankAndUnwrittenRecords) {
  BaseFormats b(3, {11, 5, 0, 0});
  ASSERT_EQ(b.Classe(u"CIVILITE"), u"TNetCiviliteVERAvant12_0_0");
  const Octets octets = Hex("05 00 00 00  03 00 00 00") +                                           //
                        ArTi + Hex("05 00 00 00") + Nom20("6D 00 6D 00 65 00", 3) +                   // "mme"
                        ArTi + Octets(46, 0xFF) +                                                     // blank
                        AnEc;
  const auto m = Messages(b.Lire(u"CIVILITE", octets).get());
  EXPECT_TRUE(Contient(m, u"CIVILITE - Article non écrit"));
  EXPECT_EQ(Contenu(b), (std::vector<Civ>{{5, O::OCC_Pre_Madame, u"mme"}}));
}

TEST(NetTableKel_Civilite, AShortStringLongerThanItsCapacityDropsOnlyItsRecord) {
  BaseFormats b(3, {11, 0, 0, 0});
  const Octets octets = Hex("05 00 00 00  02 00 00 00") +                          //
                        ArTi + Hex("04 00 00 00 15 00") + Zeros(40) +              // length 21
                        ArTi + Hex("05 00 00 00") + Nom20("4D 00 2E 00", 2);       // "M."
  const auto m = Messages(b.Lire(u"CIVILITE", octets).get());
  EXPECT_TRUE(Contient(m, u"Une chaîne courte de taille 21 ne peut être traitée en tant que TypeChaineCourte20"));
  EXPECT_EQ(Contenu(b), (std::vector<Civ>{{5, O::OCC_Pre_Monsieur, u"M."}}));
}

TEST(NetTableKel_Civilite, ProductBaseBefore11IsARawAlignedImageInWindows1252) {
  BaseFormats b(3, {10, 5, 0, 0});
  ASSERT_EQ(b.Classe(u"CIVILITE"), u"TNetCiviliteVERAvant11_0_0");
  // No markers: 28-byte images (Ident, then a length byte and 23 ANSI bytes).
  const Octets octets = Hex("0A 00 00 00  03 00 00 00") +                                 //
                        Hex("09 00 00 00  09 4D 2E 20 65 74 20 4D 6D 65") + Zeros(14) +     // "M. et Mme"
                        Octets(28, 0xFF) +                                                  // blank
                        Hex("0A 00 00 00  04 52 E9 76 2E") + Zeros(19);                     // "Rév."
  EXPECT_EQ(b.Lire(u"CIVILITE", octets), nullptr);
  EXPECT_EQ(Contenu(b), (std::vector<Civ>{{9, O::OCC_Pre_MonsieurMadame, u"M. et Mme"},
                                         {10, O::OCC_Utilisateur, u"Rév."}}));
}

TEST(NetTableKel_Civilite, TimetablingBaseBefore16NamesTheCoupleOtherwise) {
  for (const Byte mineure : {Byte(14), Byte(15)}) {
    SCOPED_TRACE(int(mineure));
    BaseFormats b(2, {mineure, 2, 0, 0});
    ASSERT_EQ(b.Classe(u"CIVILITE"), u"TNetCiviliteTYMAvant1600");
    // Raw below 15, field by field at 15: the same packed 16 bytes, no markers either way.
    const Octets octets = Hex("0B 00 00 00  01 00 00 00") +
                          Hex("0B 00 00 00  05 00 4D 00 2C 00 4D 00 6D 00 65 00");  // "M,Mme"
    b.Lire(u"CIVILITE", octets);
    // Read as the couple, then renamed by the manager.
    EXPECT_EQ(Contenu(b), (std::vector<Civ>{{11, O::OCC_Pre_MonsieurMadame, u"M. et Mme"}}));
  }
  // The same name in a product base stays a user's civility.
  BaseFormats v(3, {10, 0, 0, 0});
  v.Lire(u"CIVILITE", Hex("0B 00 00 00  01 00 00 00  0B 00 00 00 05 4D 2C 4D 6D 65") + Zeros(18));
  EXPECT_EQ(Contenu(v), (std::vector<Civ>{{11, O::OCC_Utilisateur, u"M,Mme"}}));
}

// The civility service as a fake: records what it is asked and does it on the table.
class TServiceCiviliteEssai : public TObjetInterfacable, public IServiceCivilite {
  QL_CLASS(TServiceCiviliteEssai, TObjetInterfacable)

 public:
  TServiceCiviliteEssai(TXiCivilite* ATable, std::vector<String>& AJournal)
      : TObjetInterfacable(true), FTable(ATable), FJournal(AJournal) {}
  void CreerSurModele(const TypeCivilite& ACivilite, Cardinal& ANumeroCree) override {
    FJournal.push_back(u"Creer " + ACivilite.Nom);
    if (ACivilite.Nom == u"Mlle") throw Exception(u"refusé");
    TypeCivilite c = ACivilite;
    ANumeroCree = FTable->Creer(c);
  }
  void ModifierOrigineCreation(Cardinal ANumero, TypeOrigineCreationCivilite AOrigine) override {
    FJournal.push_back(Format(u"Origine %d %d", {Integer(ANumero), Integer(AOrigine)}));
    TypeCivilite c;
    FTable->Lire(ANumero, c);
    c.OrigineCreation = AOrigine;
    FTable->Modifier(ANumero, c);
  }

 private:
  TXiCivilite* FTable;
  std::vector<String>& FJournal;
};

class TProxyEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

TEST(NetTableKel_Civilite, ManagerFindsByOriginThenByNameElseCreatesThroughTheService) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiCivilite* table = b.Tables->GetTable<TXiCivilite>();
  TListeProxiesServicesInvocables services;
  std::vector<String> journal;
  const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyEssai>());
  proxy->SetGuidService(IServiceCivilite::IID);
  proxy->SetImplementation(static_cast<IServiceCivilite*>(Construire<TServiceCiviliteEssai>(table, journal)));
  services.DefinirProxy(IServiceCivilite::IID, proxy.get());
  b.Tables->SetServices(&services);

  TypeCivilite mme;
  mme.Nom = u"Mme";  // a user's civility of the predefined name
  const Cardinal numeroMme = table->Creer(mme);
  b.Tables->CreerArticlesInitiaux(TXiCivilite::ClassInfo(), false);
  EXPECT_EQ(journal, (std::vector<String>{u"Creer M.", u"Creer Mlle", Format(u"Origine %d 3", {Integer(numeroMme)}),
                                          u"Creer M. et Mme"}));
  EXPECT_EQ(table->ChercherParOrigineCreation(O::OCC_Pre_Madame), numeroMme);
  EXPECT_EQ(table->ChercherParOrigineCreation(O::OCC_Pre_Mademoiselle), 0u);  // refused, left out
  EXPECT_TRUE(table->CivilitesPredefinies().Contient(numeroMme));

  // Looking only: nothing asked of the service.
  journal.clear();
  b.Tables->CreerArticlesInitiaux(TXiCivilite::ClassInfo(), true);
  EXPECT_TRUE(journal.empty());
  b.Tables->SetServices(nullptr);
}

}  // namespace NetTableKel_CiviliteTest
