// Groups: the older teacher grade files' layout (extracted groups), unique names made while an
// older base is read, the translated establishment of national-import groups, and the reserved
// group with an empty name.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_Groupe.h"
#include "engine/versions/VerImplNetBaseQuillary.h"
#include "formats/tables/NetTableKel_Groupe.h"
#include "formats/tables/NetTableKel_GroupeGEP.h"
#include "foundation/serialization/DictionnaireConvertisseurs.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_GroupeGEP.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_GroupeTest {
using namespace ql;
using namespace ql::essai_formats;
using OG = TypeOrigineCreationGroupe;

Octets Court16(Word longueur, const char* hexUtf16) { return Mot16(longueur) + Hex(hexUtf16) + Zeros(2 * (16 - longueur)); }

TEST(NetTableKel_Groupe, TeacherGradeFileBefore11ReadsItsGroupsAsExtracted) {
  BaseFormats b(3, {10, 5, 0, 0});
  b.Base->SetCrochetQuillary(Construire<TVerImplNetBaseQuillary>(static_cast<TNetBase*>(b.Base.get())));
  b.Base->SetVersionDonnees(Type_Version::FabriqueVersion({255}, u""), false);
  b.Base->SetVersionDonnees(Type_Version::FabriqueVersion({10, 5, 0, 0}, u""), false);
  ASSERT_EQ(b.Classe(u"GROUPE"), u"TNetGroupeQuillaryVERAvant11_0_0");
  // Raw 24-byte images: "Q", not extracted in the file, hidden, quarterly; "R", extracted, visible.
  const Octets octets = Hex("0C 00 00 00 02 00 00 00") +                                   //
                        Hex("0B 00 00 00  01 51") + Zeros(15) + Hex("00  00  01") +        //
                        Hex("0C 00 00 00  01 52") + Zeros(15) + Hex("01  01  02");
  EXPECT_EQ(b.Lire(u"GROUPE", octets), nullptr);
  TXiGroupe* t = b.Tables->GetTable<TXiGroupe>();
  const Cardinal q = t->ChercherParNomVERDANE(u"Q");
  const Cardinal r = t->ChercherParNomVERDANE(u"R");
  ASSERT_NE(q, 0u);
  ASSERT_NE(r, 0u);
  EXPECT_TRUE(t->EstExtrait(q));  // read from the snapshot: extracted whatever the file says
  EXPECT_FALSE(t->EstVisible(q));
  EXPECT_TRUE(t->EstVisible(r));
  EXPECT_EQ(t->ChercherParNomTYM(u"Q"), q);
  EXPECT_EQ(t->IdentDepuisNumero(q), 11u);
}

TEST(NetTableKel_Groupe, OlderBasesMakeTheOtherNameUniqueAmongTheGroupsAlreadyThere) {
  {
    // A product base: the timetabling name takes as many "_" as needed.
    BaseFormats b(3, {15, 0, 0, 0});
    TXiGroupe* t = b.Tables->GetTable<TXiGroupe>();
    TypeGroupe g = t->NouvelArticle();
    g.NomTym = u"4B";
    g.NomVERDANE = u"autre";
    t->Creer(g);
    g.NomTym = u"_4B";
    g.NomVERDANE = u"autre2";
    t->Creer(g);
    const Octets octets = Hex("09 00 00 00 01 00 00 00") + ArTi + Hex("09 00 00 00") + Court16(2, "34 00 42 00") +
                          Mot16(0) + Zeros(16) + Hex("01");
    EXPECT_EQ(b.Lire(u"GROUPE", octets), nullptr);
    const Cardinal n = t->ChercherParNomVERDANE(u"4B");
    ASSERT_NE(n, 0u);
    EXPECT_EQ(t->ChercherParNomTYM(u"__4B"), n);
  }
  {
    // A timetabling base: the own name, taken already, is made unique by the table's rule.
    BaseFormats b(2, {15, 0, 0, 0});
    TXiGroupe* t = b.Tables->GetTable<TXiGroupe>();
    TypeGroupe g = t->NouvelArticle();
    g.NomTym = u"autre";
    g.NomVERDANE = u"6A1";
    t->Creer(g);
    const Octets octets = Hex("03 00 00 00 01 00 00 00") + Hex("03 00 00 00") + Court16(3, "36 00 41 00 31 00") +
                          Zeros(13) + Court16(0, "") + Zeros(4) + Court16(0, "");
    EXPECT_EQ(b.Lire(u"GROUPE", octets), nullptr);
    const Cardinal n = t->ChercherParNomTYM(u"6A1");
    ASSERT_NE(n, 0u);
    TypeGroupe lu;
    t->Lire(n, lu);
    EXPECT_NE(lu.NomVERDANE, u"6A1");
    EXPECT_EQ(lu.NomVERDANE, t->ConstruireNomVERDANEUnique(u"6A1", n));
  }
}

TEST(NetTableKel_Groupe, NamesAreMadeUniqueAmongTheGroupsOfTheSameRead) {
  // A timetabling base: "A" and "B" both named "X" here; the second takes the table's variant.
  BaseFormats b(2, {15, 0, 0, 0});
  const auto groupe = [](Byte ident, const char* nomTym) {
    return Octets{ident, 0, 0, 0} + Court16(1, nomTym) + Zeros(13) + Court16(0, "") + Zeros(4) + Court16(1, "58 00");
  };
  EXPECT_EQ(b.Lire(u"GROUPE", Hex("02 00 00 00 02 00 00 00") + groupe(1, "41 00") + groupe(2, "42 00")), nullptr);
  TXiGroupe* t = b.Tables->GetTable<TXiGroupe>();
  ASSERT_EQ(t->NombreArticles(), 2);
  const Cardinal a = t->ChercherParNomTYM(u"A");
  const Cardinal bb = t->ChercherParNomTYM(u"B");
  EXPECT_EQ(t->ChercherParNomVERDANE(u"X"), a);
  TypeGroupe lu;
  t->Lire(bb, lu);
  EXPECT_EQ(lu.NomVERDANE, t->ConstruireNomVERDANEUnique(u"X", bb));
  EXPECT_NE(lu.NomVERDANE, u"X");
}

TEST(NetTableKel_GroupeGEP, TimetablingEstablishmentIsTranslatedBeforeItIsLookedUp) {
  BaseFormats b(2, {15, 0, 0, 0});
  TDictionnaireConvertisseurs* d = b.Fichier(u"GROUPEGEP")->GetConvertisseurs();
  ASSERT_TRUE(d);
  const String nom(NetTableKel_GroupeGEP::NomConvertisseurEtablissement);
  d->AjouterTranslateurCardinal(nom);
  d->AjouterTranslation(nom, 77, 555);
  // Establishment 77 (0x4D), translated to 555, which the base does not hold.
  const Octets octets = Hex("04 00 00 00 01 00 00 00") + Hex("04 00 00 00") + Court16(1, "58 00") +
                        Hex("00 00 00 00  00") + Mot16(0) + Zeros(8) + Hex("4D 00 00 00  00 00 00 00");
  const auto m = Messages(b.Lire(u"GROUPEGEP", octets).get());
  EXPECT_TRUE(Contient(m, u"Article inexistant TXiEtablissementBase - IDENT = 555"));
  EXPECT_FALSE(Contient(m, u"Article inexistant TXiEtablissementBase - IDENT = 77"));
  EXPECT_EQ(b.Tables->GetTable<TXiGroupeGEP>()->NombreArticles(), 1);
}

// The group service as a fake: only the creation is asked for.
class TServiceGroupeEssai : public TObjetInterfacable, public IServiceGroupe {
  QL_CLASS(TServiceGroupeEssai, TObjetInterfacable)

 public:
  TServiceGroupeEssai(TXiGroupe* ATable, std::vector<String>& AJournal)
      : TObjetInterfacable(true), FTable(ATable), FJournal(AJournal) {}
  void Creer(const String& ANom, bool ACreeParTYM, bool AMAJAutoDepuisTYM, Cardinal& ANumeroCree) override {
    FJournal.push_back(u"Creer '" + ANom + u"'");
    TypeGroupe g = FTable->NouvelArticle();
    g.NomTym = ANom;
    g.NomVERDANE = ANom;
    g.CreeDansTym = ACreeParTYM;
    g.MAJAutoDepuisTym = AMAJAutoDepuisTYM;
    ANumeroCree = FTable->Creer(g);
  }
  void ModifierNomVERDANE(Cardinal, const String&) override { FJournal.push_back(u"?"); }
  void ModifierNomGroupeGEP(Cardinal, const String&) override { FJournal.push_back(u"?"); }
  void ModifierMAJAutoDepuisTYM(Cardinal, bool) override { FJournal.push_back(u"?"); }
  void ModifierGenreNotation(Cardinal, TypeGenreNotation) override { FJournal.push_back(u"?"); }
  void ActualiserGenreNotation(Cardinal) override { FJournal.push_back(u"?"); }
  IPtr<IResultat> ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau) override { return nullptr; }
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal>, TypeOptionOperationTableau) override { return nullptr; }

 private:
  TXiGroupe* FTable;
  std::vector<String>& FJournal;
};

class TProxyGroupeEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyGroupeEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

TEST(NetTableKel_Groupe, ReservedGroupIsFoundTakenOverOrCreatedOnlyWhenCreationIsAllowed) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiGroupe* table = b.Tables->GetTable<TXiGroupe>();
  TListeProxiesServicesInvocables services;
  std::vector<String> journal;
  const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyGroupeEssai>());
  proxy->SetGuidService(IServiceGroupe::IID);
  proxy->SetImplementation(static_cast<IServiceGroupe*>(Construire<TServiceGroupeEssai>(table, journal)));
  services.DefinirProxy(IServiceGroupe::IID, proxy.get());
  b.Tables->SetServices(&services);

  // Looking only: nothing created, no reserved group.
  b.Tables->CreerArticlesInitiaux(TXiGroupe::ClassInfo(), true);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(table->NumeroGroupeVide(), 0u);
  EXPECT_EQ(table->NombreArticles(), 0);

  // None: created through the service with an empty name, then made the reserved group.
  b.Tables->CreerArticlesInitiaux(TXiGroupe::ClassInfo(), false);
  EXPECT_EQ(journal, (std::vector<String>{u"Creer ''"}));
  const Cardinal vide = table->NumeroGroupeVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(table->ChercherParOrigineCreation(OG::OCGr_Vide), vide);

  // Found by origin the next time.
  journal.clear();
  b.Tables->CreerArticlesInitiaux(TXiGroupe::ClassInfo(), false);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(table->NumeroGroupeVide(), vide);
  b.Tables->SetServices(nullptr);
}

TEST(NetTableKel_Groupe, AGroupWithAnEmptyTimetablingNameIsTakenOverAsTheReservedGroup) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiGroupe* table = b.Tables->GetTable<TXiGroupe>();
  TypeGroupe g = table->NouvelArticle();
  g.NomVERDANE = u"vide";  // NomTym empty, the user's origin
  const Cardinal n = table->Creer(g);
  b.Tables->CreerArticlesInitiaux(TXiGroupe::ClassInfo(), true);  // looking only: found, not changed
  EXPECT_EQ(table->NumeroGroupeVide(), n);
  TypeGroupe lu;
  table->Lire(n, lu);
  EXPECT_EQ(lu.NomVERDANE, u"vide");
  EXPECT_EQ(lu.OrigineCreation, OG::OCGr_Utilisateur);
  b.Tables->CreerArticlesInitiaux(TXiGroupe::ClassInfo(), false);
  table->Lire(n, lu);
  EXPECT_EQ(lu.OrigineCreation, OG::OCGr_Vide);
  EXPECT_EQ(lu.NomVERDANE, u"");
  EXPECT_EQ(lu.NomTym, u"");
  EXPECT_EQ(table->NumeroGroupeVide(), n);
}

}  // namespace NetTableKel_GroupeTest
