// External files: the 24-byte layout (a 64-bit size), the kinds of product bases before 12, and
// the rollback hooks of the external-file service around reads and writes.
#include <gtest/gtest.h>

#include "formats/tables/NetTableKel_FichierExterne.h"
#include "formats/toolkit/StructureTable.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/toolkit/ServiceCP_FichierExterne.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_FichierExterneTest {
using namespace ql;
using namespace ql::essai_formats;

struct Lu {
  Cardinal Ident, Genre;
  String Chemin;
  Int64 Taille;
};
std::vector<Lu> Contenu(BaseFormats& b) {
  std::vector<Lu> r;
  auto* t = b.Tables->GetTable<TXiFichierExterne>();
  for (Cardinal n : t->ListeNumerosArticles()) {
    TypeFichierExterne f;
    t->Lire(n, f);
    r.push_back({f.Ident, f.Genre, f.CheminRelatif, f.Taille});
  }
  return r;
}
bool operator==(const Lu& a, const Lu& b) {
  return a.Ident == b.Ident && a.Genre == b.Genre && a.Chemin == b.Chemin && a.Taille == b.Taille;
}

TEST(NetTableKel_FichierExterne, CurrentLayoutKeepsA64BitSize) {
  BaseFormats b(3, {21, 0, 0, 13});
  ASSERT_EQ(b.Classe(u"FICHIEREXTERNE"), u"TNetFichierExterne");
  const Octets octets = Hex("01 00 00 00 01 00 00 00") + ArTi +
                        Hex("01 00 00 00  03 00 00 00  07 00 00 00 61 2F 62 2E 74 78 74  02 00 00 00 01 00 00 00"
                            "  02 00 00 00 41 42");
  EXPECT_EQ(b.Lire(u"FICHIEREXTERNE", octets), nullptr);
  EXPECT_EQ(Contenu(b), (std::vector<Lu>{{1, 3, u"a/b.txt", 0x100000002LL}}));
  EXPECT_EQ(b.Ecrire(u"FICHIEREXTERNE"), octets);
}

TEST(NetTableKel_FichierExterne, DescribesItselfAsAnSqlTable) {
  BaseFormats b(3, {21, 0, 0, 13});
  IPtr<IGestionStructure> gestion;
  ASSERT_TRUE(Supports<IGestionStructure>(b.Fichier(u"FICHIEREXTERNE"), gestion));
  TStructureTable structure(TypeFormatSpecifiqueSQL::FSSQL_MySQL);
  ASSERT_TRUE(gestion->DeclarerStructure(&structure));
  EXPECT_EQ(structure.GetNom(), u"ZTR_FICHIEREXTERNE");
  std::vector<String> declarations;
  for (Integer i = 0; i < structure.NombreChamps(); ++i)
    declarations.push_back(structure.GetChamp(i)->GetNom() + u" " + structure.GetChamp(i)->GetDeclaration());
  EXPECT_EQ(declarations, (std::vector<String>{u"IDENT INTEGER UNSIGNED NOT NULL", u"GENRE INTEGER UNSIGNED NOT NULL",
                                               u"CHEMINRELATIF VARCHAR (255) NOT NULL", u"TAILLE INTEGER",
                                               u"CHECKSUM VARCHAR (65)"}));
  ASSERT_NE(structure.GetClePrimaire(), nullptr);
  EXPECT_EQ(structure.GetClePrimaire()->GetNom(), u"PK_ZTR_FICHIEREXTERNE");
  ASSERT_EQ(structure.GetClePrimaire()->NombreChamps(), 1);
  EXPECT_EQ(structure.GetClePrimaire()->GetChamp(0)->GetNom(), u"IDENT");
  ASSERT_EQ(structure.NombreIndex(), 1);
  const TStructureIndex* index = structure.GetIndex(0);
  EXPECT_EQ(index->GetNom(), u"IX_ZTR_FICHIEREXTERNE");
  EXPECT_TRUE(index->GetUnique());
  ASSERT_EQ(index->NombreChamps(), 2);
  EXPECT_EQ(index->GetChamp(0)->GetNom(), u"GENRE");
  EXPECT_EQ(index->GetChamp(1)->GetNom(), u"CHEMINRELATIF");

  // Only the fields present in the row are set; the size keeps its 64 bits.
  TValeursStructure valeurs;
  valeurs.AjouterChamp(Construire<TStructureChampCardinal>(u"IDENT"));
  valeurs.AjouterChamp(Construire<TStructureChampChaine>(u"CHEMINRELATIF", 255));
  valeurs.AjouterChamp(Construire<TStructureChampInteger>(u"TAILLE"));
  valeurs.AjouterChamp(Construire<TStructureChampChaine>(u"CHECKSUM", 65));
  const TypeNetFichierExterneCP article{7, 3, u"l'a/b.txt", 0x100000002LL, u"AB"};
  gestion->RemplirValeurs(&valeurs, &article);
  EXPECT_EQ(valeurs.ChampParNom(u"IDENT")->GetValeur(), u"7");
  EXPECT_EQ(valeurs.ChampParNom(u"CHEMINRELATIF")->GetValeur(), u"'l''a/b.txt'");
  EXPECT_EQ(valeurs.ChampParNom(u"TAILLE")->GetValeur(), u"4294967298");
  EXPECT_EQ(valeurs.ChampParNom(u"CHECKSUM")->GetValeur(), u"'AB'");
  EXPECT_EQ(valeurs.ChampParNom(u"GENRE"), nullptr);
}

TEST(NetTableKel_FichierExterne, KindsOfProductBasesBefore12AreRemapped) {
  BaseFormats b(3, {11, 5, 0, 0});
  ASSERT_EQ(b.Classe(u"FICHIEREXTERNE"), u"TNetFichierExterneVERAvant12_0_0");
  const auto fichier = [](Cardinal ident, Cardinal genre, char c) {
    return ArTi + Mot(ident) + Mot(genre) + Mot(1) + Octets{Byte(c)} + Zeros(8) + Mot(0);
  };
  b.Lire(u"FICHIEREXTERNE", Hex("03 00 00 00 03 00 00 00") + fichier(1, 1, 'a') + fichier(2, 2, 'b') + fichier(3, 3, 'c'));
  EXPECT_EQ(Contenu(b), (std::vector<Lu>{{1, 1, u"a", 0}, {2, 6, u"b", 0}, {3, 0, u"c", 0}}));
}

// The external-file service as a fake that notes the rollback calls.
class TServiceFichierExterneEssai : public TObjetInterfacable, public IServiceFichierExterne {
  QL_CLASS(TServiceFichierExterneEssai, TObjetInterfacable)

 public:
  explicit TServiceFichierExterneEssai(std::vector<std::string>& AJournal) : TObjetInterfacable(true), FJournal(AJournal) {}
  void CreerFichier(const String&, Cardinal, TFluxSerialisable*, Cardinal&) override {}
  void CreerEnregistrement(const String&, Cardinal, Int64, const String&, Cardinal&) override {}
  void CreerEnregistrementFichier(const String&, Cardinal, TFluxSerialisable*, Cardinal&) override {}
  void ModifierNomFichier(Cardinal, const String&) override {}
  void ModifierFichier(Cardinal, TFluxSerialisable*, bool) override {}
  bool ModifierEnregistrement(Cardinal, TFluxSerialisable*) override { return false; }
  bool RenommerFichierPhysique(const String&, const String&, Cardinal) override { return false; }
  void GestionFichierPhysiqueAbsent(Cardinal) override {}
  void SupprimerFichier(Cardinal, bool) override {}
  bool SupprimerFichierPhysique(Cardinal) override { return false; }
  void SupprimerArticle(Cardinal) override {}
  void SupprimerFichiersObsoletes() override {}
  void SupprimerRollBackInformations() override { FJournal.push_back("SupprimerRollBackInformations"); }
  void RollBack() override { FJournal.push_back("RollBack"); }
  void GetStreamFichier(Cardinal, Possede<TFluxSerialisable>&) override {}

 private:
  std::vector<std::string>& FJournal;
};

class TProxyFichierEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyFichierEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

TEST(NetTableKel_FichierExterne, RollbackAfterReadingThisVersionsFilesAndItsInformationDroppedAfterWriting) {
  BaseFormats b(3, {21, 0, 0, 13});
  const Octets vide = Hex("00 00 00 00 00 00 00 00");
  // Without a proxy of the service: nothing asked, nothing raised.
  EXPECT_EQ(b.Lire(u"FICHIEREXTERNE", vide), nullptr);
  b.Ecrire(u"FICHIEREXTERNE");

  TListeProxiesServicesInvocables services;
  std::vector<std::string> journal;
  const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyFichierEssai>());
  proxy->SetGuidService(IServiceFichierExterne::IID);
  proxy->SetImplementation(static_cast<IServiceFichierExterne*>(Construire<TServiceFichierExterneEssai>(journal)));
  services.DefinirProxy(IServiceFichierExterne::IID, proxy.get());
  b.Tables->SetServices(&services);

  b.Base->SetVersionFichier(b.Base->GetVersionApplication());
  b.Lire(u"FICHIEREXTERNE", vide);
  EXPECT_EQ(journal, (std::vector<std::string>{"RollBack"}));
  journal.clear();
  b.Base->SetVersionFichier(Type_Version::FabriqueVersion({20, 0, 0, 0}, u""));
  b.Lire(u"FICHIEREXTERNE", vide);  // written by another version: nothing to roll back
  EXPECT_TRUE(journal.empty());
  b.Ecrire(u"FICHIEREXTERNE");
  EXPECT_EQ(journal, (std::vector<std::string>{"SupprimerRollBackInformations"}));
  b.Tables->SetServices(nullptr);
}

TEST(NetTableKel_FichierExterne, OptionsOfTheBaseTurnOffTheRollbackAndTheClearingOfItsInformation) {
  BaseFormats b(3, {21, 0, 0, 13});
  const Octets vide = Hex("00 00 00 00 00 00 00 00");
  TListeProxiesServicesInvocables services;
  std::vector<std::string> journal;
  const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyFichierEssai>());
  proxy->SetGuidService(IServiceFichierExterne::IID);
  proxy->SetImplementation(static_cast<IServiceFichierExterne*>(Construire<TServiceFichierExterneEssai>(journal)));
  services.DefinirProxy(IServiceFichierExterne::IID, proxy.get());
  b.Tables->SetServices(&services);
  b.Base->SetVersionFichier(b.Base->GetVersionApplication());

  // 0x800: no rollback after reading; writing still clears the information.
  b.Base->AjouterEtat(11);
  b.Lire(u"FICHIEREXTERNE", vide);
  b.Ecrire(u"FICHIEREXTERNE");
  EXPECT_EQ(journal, (std::vector<std::string>{"SupprimerRollBackInformations"}));
  // 0x200: the information is kept after writing; reading rolls back again once 0x800 is gone.
  journal.clear();
  b.Base->RetirerEtat(11);
  b.Base->AjouterEtat(9);
  b.Ecrire(u"FICHIEREXTERNE");
  b.Lire(u"FICHIEREXTERNE", vide);
  EXPECT_EQ(journal, (std::vector<std::string>{"RollBack"}));
  b.Base->RetirerEtat(9);
  b.Tables->SetServices(nullptr);
}

}  // namespace NetTableKel_FichierExterneTest
