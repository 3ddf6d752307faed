// Subjects: the current layout's bytes written out by hand from the layout table, the timetabling
// bases' layout from 16 with the modern-language rule, and the reserved subject's manager.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_Matiere.h"
#include "formats/tables/NetTableKel_Matiere.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_MatiereTest {
using namespace ql;
using namespace ql::essai_formats;

TEST(NetTableKel_Matiere, CurrentLayoutWrittenAndReadAsTheLayoutTableSays) {
  BaseFormats b(1, {21, 0, 0, 0});
  ASSERT_EQ(b.Classe(u"MATIERE"), u"TNetMatiere");
  TXiMatiere* table = b.Tables->GetTable<TXiMatiere>();
  TypeMatiere m = table->NouvelArticle();
  m.Code = u"MA";
  m.Libelle = u"Maths";
  m.CouleurMatiere = 0x00FF0000;
  m.EffectifParGroupe = 15;
  m.EstSpecialite = true;
  table->Creer(m);
  const Octets attendu = Hex("01 00 00 00  01 00 00 00") + ArTi +
                         Hex("01 00 00 00  02 00 00 00 4D 41  05 00 00 00 4D 61 74 68 73  00 00 00 00") +
                         Hex("00 00 FF 00  0F 00 00 00  00 00 00 00  00 00 00 00  01 00");
  EXPECT_EQ(b.Ecrire(u"MATIERE"), attendu);

  BaseFormats autre(1, {21, 0, 0, 0});
  EXPECT_EQ(autre.Lire(u"MATIERE", attendu), nullptr);
  TypeMatiere lu;
  TXiMatiere* t2 = autre.Tables->GetTable<TXiMatiere>();
  ASSERT_TRUE(t2->Lire(t2->NumeroDepuisIdent(1), lu));
  EXPECT_EQ(lu.Code, u"MA");
  EXPECT_EQ(lu.Libelle, u"Maths");
  EXPECT_EQ(lu.CouleurMatiere, 0x00FF0000);
  EXPECT_EQ(lu.EffectifParGroupe, 15u);
  EXPECT_TRUE(lu.EstSpecialite);
  EXPECT_FALSE(lu.EstLVE);
}

TEST(NetTableKel_Matiere, TimetablingBaseFrom16TellsModernLanguagesByTheirMetaSubject) {
  BaseFormats b(2, {17, 0, 0, 0});
  ASSERT_EQ(b.Classe(u"MATIERE"), u"TNetMatiereTYMAvant2000");
  TXiMetaMatiere* metas = b.Tables->GetTable<TXiMetaMatiere>();
  TypeMetaMatiere lv = metas->NouvelArticle();
  lv.Libelle = u"LV1";
  metas->Creer(lv);  // identifier 1
  TypeMetaMatiere autre = metas->NouvelArticle();
  autre.Libelle = u"SCI";
  metas->Creer(autre);  // identifier 2
  // Two subjects of 32 bytes' layout: one under LV1, one under SCI.
  const Octets octets = Hex("06 00 00 00  02 00 00 00") +
                        ArTi + Hex("05 00 00 00  02 00 00 00 41 4E  00 00 00 00  00 00 00 00") +
                        Hex("00 00 00 00  0C 00 00 00  01 00 00 00  00 00 00 00") +
                        ArTi + Hex("06 00 00 00  02 00 00 00 50 43  00 00 00 00  00 00 00 00") +
                        Hex("00 00 00 00  0C 00 00 00  02 00 00 00  00 00 00 00");
  EXPECT_EQ(b.Lire(u"MATIERE", octets), nullptr);
  TXiMatiere* table = b.Tables->GetTable<TXiMatiere>();
  TypeMatiere anglais, physique;
  ASSERT_TRUE(table->Lire(table->NumeroDepuisIdent(5), anglais));
  ASSERT_TRUE(table->Lire(table->NumeroDepuisIdent(6), physique));
  EXPECT_EQ(anglais.Code, u"AN");
  EXPECT_EQ(anglais.EffectifParGroupe, 12u);
  EXPECT_TRUE(anglais.EstLVE);
  EXPECT_FALSE(physique.EstLVE);
  EXPECT_NE(physique.NumeroMetaMatiere, 0u);
}

// "AN" as a TypeChaineCourteN: length, then N UTF-16 units, the unused ones 0.
Octets Courte(const char* ascii, std::size_t capacite) {
  Octets o = Mot16(Word(std::strlen(ascii)));
  for (const char* p = ascii; *p; ++p) o = o + Octets{Byte(*p), 0};
  return o + Zeros(2 * (capacite - std::strlen(ascii)));
}

TEST(NetTableKel_Matiere, TimetablingBaseBefore16DropsTheDisciplineWithoutAName) {
  BaseFormats b(2, {15, 0, 0, 0});
  ASSERT_EQ(b.Classe(u"MATIERE"), u"TNetMatiereTYMAvant1600");
  TXiDiscipline* disciplines = b.Tables->GetTable<TXiDiscipline>();
  TypeDiscipline d;
  disciplines->Creer(d);  // identifier 1, without a name
  d.Nom = u"L0422";
  disciplines->Creer(d);  // identifier 2
  // 97 packed bytes, no markers: discipline 1 then discipline 2.
  const auto article = [](Byte ident, Byte discipline, const char* code) {
    return Octets{ident, 0, 0, 0} + Courte(code, 6) + Courte("Anglais", 30) + Hex("FF 00 00 00  14 00 00 00") +
           Octets{discipline, 0, 0, 0} + Hex("0C 00 00 00  01");
  };
  EXPECT_EQ(b.Lire(u"MATIERE", Hex("04 00 00 00  02 00 00 00") + article(3, 1, "AN") + article(4, 2, "ANG")), nullptr);
  TXiMatiere* table = b.Tables->GetTable<TXiMatiere>();
  TypeMatiere sans, avec;
  ASSERT_TRUE(table->Lire(table->NumeroDepuisIdent(3), sans));
  ASSERT_TRUE(table->Lire(table->NumeroDepuisIdent(4), avec));
  EXPECT_EQ(sans.NumeroDiscipline, 0u);
  EXPECT_EQ(avec.NumeroDiscipline, disciplines->ChercherParNom(u"L0422"));
  EXPECT_EQ(avec.Libelle, u"Anglais");
  EXPECT_EQ(avec.CouleurMatiere, 0xFF);
  EXPECT_EQ(avec.EffectifParGroupe, 12u);
}

class TServiceMatiereEssai : public TObjetInterfacable, public IServiceMatiere {
  QL_CLASS(TServiceMatiereEssai, TObjetInterfacable)

 public:
  TServiceMatiereEssai(TXiMatiere* ATable, std::vector<Integer>& ACouleurs, bool& ARefuser)
      : TObjetInterfacable(true), FTable(ATable), FCouleurs(ACouleurs), FRefuser(ARefuser) {}
  void Creer(const String& ALibelle, const String& ACode, Cardinal, Integer ACouleur, bool, bool,
             Cardinal& ANumeroCree) override {
    FCouleurs.push_back(ACouleur);
    if (FRefuser) throw Exception(u"refusé");
    TypeMatiere m = FTable->NouvelArticle();
    m.Libelle = ALibelle;
    m.Code = ACode;
    m.CouleurMatiere = ACouleur;
    ANumeroCree = FTable->Creer(m);
  }
  // The manager creates only: any other operation is a fault of the test's subject.
  void ModifierCode(Cardinal, const String&) override { ADD_FAILURE(); }
  void ModifierLibelle(Cardinal, const String&) override { ADD_FAILURE(); }
  void ModifierLibelleLong(Cardinal, const String&) override { ADD_FAILURE(); }
  void ModifierMetaMatiere(Cardinal, Cardinal) override { ADD_FAILURE(); }
  IPtr<IResultat> ModifierMetaMatiereTableau(TTableau, Cardinal, TOption) override {
    ADD_FAILURE();
    return {};
  }
  void AffecterMetaMatiereParDefaut(Cardinal, Integer) override { ADD_FAILURE(); }
  void ModifierEstSpecialite(Cardinal, bool) override { ADD_FAILURE(); }
  void ModifierEstLVE(Cardinal, bool) override { ADD_FAILURE(); }
  IPtr<IResultat> SupprimerTableau(TTableau, TOption) override {
    ADD_FAILURE();
    return {};
  }

 private:
  TXiMatiere* FTable;
  std::vector<Integer>& FCouleurs;
  bool& FRefuser;
};

class TProxyMatiereEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyMatiereEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

TEST(NetTableKel_Matiere, TheReservedSubjectIsFoundOrCreatedGreyAndKeptByTheTable) {
  BaseFormats b(1, {21, 0, 0, 0});
  TXiMatiere* table = b.Tables->GetTable<TXiMatiere>();
  TListeProxiesServicesInvocables services;
  std::vector<Integer> couleurs;
  bool refuser = true;
  const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyMatiereEssai>());
  proxy->SetGuidService(IServiceMatiere::IID);
  proxy->SetImplementation(static_cast<IServiceMatiere*>(Construire<TServiceMatiereEssai>(table, couleurs, refuser)));
  services.DefinirProxy(IServiceMatiere::IID, proxy.get());
  b.Tables->SetServices(&services);

  // Looking only: none found, none created.
  b.Tables->CreerArticlesInitiaux(TXiMatiere::ClassInfo(), true);
  EXPECT_TRUE(couleurs.empty());
  EXPECT_EQ(table->NumeroMatiereVide(), 0u);
  // Refused: the number kept stays as it was.
  b.Tables->CreerArticlesInitiaux(TXiMatiere::ClassInfo(), false);
  EXPECT_EQ(couleurs, (std::vector<Integer>{0xC0C0C0}));
  EXPECT_EQ(table->NumeroMatiereVide(), 0u);
  // Created, then found on the next opening.
  refuser = false;
  b.Tables->CreerArticlesInitiaux(TXiMatiere::ClassInfo(), false);
  const Cardinal reservee = table->NumeroMatiereVide();
  ASSERT_NE(reservee, 0u);
  EXPECT_EQ(table->ChercherParLibelleCode(String(), String()), reservee);
  b.Tables->CreerArticlesInitiaux(TXiMatiere::ClassInfo(), true);
  EXPECT_EQ(table->NumeroMatiereVide(), reservee);
  EXPECT_EQ(couleurs.size(), 2u);
  b.Tables->SetServices(nullptr);
}

}  // namespace NetTableKel_MatiereTest
