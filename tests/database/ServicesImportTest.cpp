// The import-report, import-management, account and base-log services: records and their files
// written together, labels made into file names that stay in the reports' folder, refusals, and
// the deletion of the log's lines over an array.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database/services/ImplServiceCP_FichierExterne.h"
#include "database/services/ImplServiceCP_RapportDImport.h"
#include "database/services/ImplServiceCP_VeraDud.h"
#include "database/services/ImplServiceKel_GestionImportation.h"
#include "database/services/ImplServiceKel_InformationBase.h"
#include "database/services/ProxiesServicesLocaux.h"
#include "engine/journal/NetResultat.h"
#include "engine/tables/BaseTransMemoire.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/containers/FluxSerialisable.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/PannesFichiers.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableCP_RapportDImport.h"
#include "tables/tables/TableCP_VeraDud.h"
#include "tables/tables/TableKel_InformationBase.h"
#include "tests/database/FichiersExternesEssai.h"

namespace ql {
namespace ServicesImportTests {

namespace fs = std::filesystem;
using namespace ql::essai_fichiers_externes;

class TBaseImportEssai : public TBaseXiKel {
  QL_CLASS(TBaseImportEssai, TBaseXiKel)

 public:
  TBaseImportEssai() : TBaseXiKel(1) {}
  void CreerTables() override {
    Fichiers = Construire<TXiFichierExterne>();
    AjouterTable(Fichiers);
    Rapports = Construire<TXiRapportDImport>(Fichiers);
    AjouterTable(Rapports);
    Comptes = Construire<TXiVeraDud>();
    AjouterTable(Comptes);
    Journal = Construire<TXiInformationBase>();
    AjouterTable(Journal);
  }
  TXiFichierExterne* Fichiers = nullptr;
  TXiRapportDImport* Rapports = nullptr;
  TXiVeraDud* Comptes = nullptr;
  TXiInformationBase* Journal = nullptr;
};

String MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"<rien>";
}

class ServicesImport : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::path(::testing::TempDir()) / "services_import" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Racine = Utf8ToString(Dossier.string());
    ImplServiceCP_FichierExterne::DefinirDossierDonnees(Racine + u"/donnees");
    TSingletonDictionnaireExtensions::AjouterExtension(
        IRepertoireRacineParCle::IID, IPtr<IInterface>(Construire<TRepertoiresRacineEssai>(Racine)).get());
    Base = Possede<TBaseImportEssai>(Construire<TBaseImportEssai>());
    Gestionnaire = Possede<TBaseTransMemoire>(Construire<TBaseTransMemoire>(Base.get()));
    TSetupBaseXi::SetGestionnaireTransactions(*Base, Gestionnaire.get());
    Base->Fichiers->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
        Construire<TInstanciateurConfigurationFichierExterneVer>(nullptr, [] { return Cardinal(5); })).get());
    Base->Fichiers->ReinitialiserConfiguration(u"/bases/college.qly");
    // The reports' kind lies beside the program: here, in the test's folder.
    Base->Fichiers->Configuration()->InfosGenre(TXiRapportDImport_Base::GenreFichierRapport)->FRepertoireRacinePrincipal =
        Racine + u"/programme/";
    TListeProxiesServicesInvocables* r = Registre.get();
    CreerService<TServiceFichierExterne>(r, Base.get(), nullptr, Base->Fichiers);
    CreerService<TServiceRapportDImport>(r, Base.get(), Base->Rapports, Base->Fichiers);
    CreerService<TServiceVeraDud>(r, Base.get(), Base->Comptes);
    CreerService<TServiceInformationBase>(r, Base.get(), nullptr);
    CreerService<TServiceGestionImportation>(r, Base.get(), nullptr);
  }
  void TearDown() override {
    PannesFichiers::Desarmer();
    Registre->Vider();
    TSetupBaseXi::SetGestionnaireTransactions(*Base, nullptr);
    Base.reset();
    Gestionnaire.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IRepertoireRacineParCle::IID);
    ImplServiceCP_FichierExterne::DefinirDossierDonnees(u"");
    fs::remove_all(Dossier);
  }
  fs::path DossierRapports() const {
    return fs::path(StringToUtf8(Base->Fichiers->RepertoireRacineGenre(TXiRapportDImport_Base::GenreFichierRapport)));
  }
  Cardinal CreerRapport(const String& ALibelle, const std::string& AContenu) {
    Cardinal n = 0;
    EXPECT_FALSE(GetService<IServiceRapportDImport>(Registre.get())
                     ->Creer(ALibelle, EncodeDate(2026, 9, 1), 3, Flux(AContenu).get(), {}, n));
    return n;
  }

  fs::path Dossier;
  String Racine;
  Possede<TBaseImportEssai> Base;
  Possede<TBaseTransMemoire> Gestionnaire;
  Possede<TListeProxiesServicesInvocables> Registre{Construire<TListeProxiesServicesInvocables>()};
};

TEST_F(ServicesImport, TheServicesAreRegisteredWithTheirClientKinds) {
  const auto masque = [&](const TGUID& g) { return Registre->GetProxy(g)->GetTypesDeClient(); };
  EXPECT_EQ(masque(IServiceFichierExterne::IID), 0x80000000u);
  EXPECT_EQ(masque(IServiceFichierExterneServeur::IID), 0xFFFFFFFFu);
  EXPECT_EQ(masque(IServiceRapportDImport::IID), 0xFFFFFFFFu);
  EXPECT_EQ(masque(IServiceVeraDud::IID), 0xFFFFFFFFu);
  EXPECT_EQ(masque(IServiceInformationBase::IID), 10u);
  EXPECT_EQ(masque(IServiceGestionImportation::IID), 10u);
  // A second external-file service keeps the server proxy registered first.
  const IPtr<IProxyServiceInvocable> serveur = Registre->GetProxy(IServiceFichierExterneServeur::IID);
  CreerService<TServiceFichierExterne>(Registre.get(), Base.get(), nullptr, Base->Fichiers);
  EXPECT_TRUE(MemeObjet(Registre->GetProxy(IServiceFichierExterneServeur::IID).get(), serveur.get()));
}

TEST_F(ServicesImport, TheBasesRegistryMakesTheFileReportAndAccountServicesOverItsTables) {
  Possede<TProxiesServicesLocauxKel> registre(Construire<TProxiesServicesLocauxKel>(Base.get(), nullptr));
  for (const TGUID& g : {IServiceFichierExterne::IID, IServiceFichierExterneServeur::IID, IServiceRapportDImport::IID,
                         IServiceVeraDud::IID, IServiceInformationBase::IID, IServiceGestionImportation::IID})
    EXPECT_TRUE(registre->ProxyRecense(g)) << StringToUtf8(GUIDToString(g));
  Cardinal n = 0;
  GetService<IServiceRapportDImport>(registre.get())->Creer(u"Par le registre", TDateTime(), 0, Flux("x").get(), {}, n);
  EXPECT_TRUE(fs::exists(DossierRapports() / "Par le registre.xml"));
  registre->Vider();
}

TEST_F(ServicesImport, AReportAndItsFileAreCreatedTogether) {
  const Cardinal n = CreerRapport(u"Import du 1er septembre", "<rapport/>");
  TypeRapportDImport r;
  ASSERT_TRUE(Base->Rapports->Lire(n, r));
  EXPECT_EQ(r.Libelle, u"Import du 1er septembre");
  EXPECT_EQ(r.Createur, 3u);
  TypeFichierExterne f;
  ASSERT_TRUE(Base->Fichiers->Lire(r.NumeroFichierExterne, f));
  EXPECT_EQ(f.Genre, 8u);
  EXPECT_EQ(f.CheminRelatif, u"Import du 1er septembre.xml");
  EXPECT_TRUE(fs::exists(DossierRapports() / "Import du 1er septembre.xml"));
  Possede<TFluxSerialisable> lu;
  GetService<IServiceRapportDImport>(Registre.get())->RecupererStreamFichier(n, lu);
  EXPECT_EQ(lu->GetSize(), 10);
  EXPECT_TRUE(Base->Rapports->FichierRapportExiste(n));
}

TEST_F(ServicesImport, ALabelNeverLeadsTheReportOutOfItsFolder) {
  const Cardinal n = CreerRapport(u"../../evade/passwd", "x");
  TypeRapportDImport r;
  Base->Rapports->Lire(n, r);
  EXPECT_EQ(r.Libelle, u"../../evade/passwd");
  TypeFichierExterne f;
  Base->Fichiers->Lire(r.NumeroFichierExterne, f);
  EXPECT_EQ(f.CheminRelatif, u".._.._evade_passwd.xml");
  EXPECT_TRUE(fs::exists(DossierRapports() / ".._.._evade_passwd.xml"));
  EXPECT_FALSE(fs::exists(Dossier / "evade"));
  EXPECT_EQ(TServiceRapportDImport::NomFichierRapport(u"a\\b:c\td"), u"a_b_c_d.xml");
}

TEST_F(ServicesImport, TwoReportsWithOneLabelKeepTheirOwnFiles) {
  const Cardinal a = CreerRapport(u"Import EDT", "<premier/>");
  const Cardinal b = CreerRapport(u"Import EDT", "<second-rapport/>");
  const Cardinal c = CreerRapport(u"Import EDT", "<troisieme/>");
  auto service = GetService<IServiceRapportDImport>(Registre.get());
  struct Cas {
    Cardinal Rapport;
    Int64 Taille;
  };
  for (const Cas& cas : {Cas{a, 10}, Cas{b, 17}, Cas{c, 12}}) {
    Possede<TFluxSerialisable> lu;
    service->RecupererStreamFichier(cas.Rapport, lu);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetSize(), cas.Taille) << cas.Rapport;
  }
  TypeRapportDImport r;
  Base->Rapports->Lire(a, r);
  TypeFichierExterne f;
  Base->Fichiers->Lire(r.NumeroFichierExterne, f);
  EXPECT_EQ(f.CheminRelatif, u"Import EDT.xml");
}

TEST_F(ServicesImport, AFailedReportLeavesNeitherRecord) {
  auto service = GetService<IServiceRapportDImport>(Registre.get());
  Cardinal n = 0;
  EXPECT_EQ(MessageDe([&] { service->Creer(u"", TDateTime(), 0, Flux("x").get(), {}, n); }), u"Contexte d'appel incorrect");
  EXPECT_EQ(MessageDe([&] { service->Creer(u"R", TDateTime(), 0, nullptr, {}, n); }), u"Contexte d'appel incorrect");
  PannesFichiers::Armer(TypeOperationFichier::ofEcriture, 1);
  EXPECT_THROW(service->Creer(u"R", TDateTime(), 0, Flux("abc").get(), {}, n), Exception);
  PannesFichiers::Desarmer();
  EXPECT_TRUE(Base->Rapports->ListeNumerosArticles().empty());
  EXPECT_TRUE(Base->Fichiers->ListeNumerosArticles().empty());
}

TEST_F(ServicesImport, ModifyingAndDeletingReports) {
  auto service = GetService<IServiceRapportDImport>(Registre.get());
  const Cardinal n = CreerRapport(u"R", "v1");
  EXPECT_FALSE(service->Modifier(n, EncodeDate(2026, 10, 1), 7, Flux("v2").get()));
  TypeRapportDImport r;
  Base->Rapports->Lire(n, r);
  EXPECT_EQ(r.Createur, 7u);
  EXPECT_EQ(r.Libelle, u"R");
  Possede<TFluxSerialisable> lu;
  service->RecupererStreamFichier(n, lu);
  EXPECT_EQ(lu->GetSize(), 2);
  // A report that does not exist: the external file 0 it designates is refused, nothing changes.
  EXPECT_EQ(MessageDe([&] { service->Modifier(999, TDateTime(), 1, Flux("v3").get()); }), u"Article Inexistant");
  EXPECT_THROW(service->RecupererStreamFichier(999, lu), EExceptionArticleInexistant);
  // The physical file already gone: the report goes all the same.
  fs::remove(DossierRapports() / "R.xml");
  EXPECT_FALSE(service->Supprimer(n));
  EXPECT_FALSE(Base->Rapports->ArticleExiste(n));
  EXPECT_TRUE(Base->Fichiers->ListeNumerosArticles().empty());
  // A report whose external file's record is gone (the reference lets no service do that; an
  // older base may hold it).
  const Cardinal m = CreerRapport(u"S", "v1");
  Base->Rapports->Lire(m, r);
  r.NumeroFichierExterne = 4000;
  Base->Rapports->RemplacerArticle(m, r);
  EXPECT_FALSE(service->Supprimer(m));
  EXPECT_FALSE(Base->Rapports->ArticleExiste(m));
}

TEST_F(ServicesImport, AccountsFollowThePlatformsAnswers) {
  auto service = GetService<IServiceVeraDud>(Registre.get());
  Cardinal n = 0;
  service->Creer(u"eleve@exemple.fr", u"secret", n);
  TypeVeraDud c;
  Base->Comptes->Lire(n, c);
  EXPECT_EQ(c.Etat, TypeEtatVeraDud::ELE_DemandeCreation);
  const TypeMotDePasseCrypte premier = c.MotDePasse;
  EXPECT_NE(premier.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
  service->ModifierSurSuccesCreation(n, u"GUID-1");
  service->ModifierSurEchecCreation(n, u"boîte pleine");
  Base->Comptes->Lire(n, c);
  EXPECT_EQ(c.Etat, TypeEtatVeraDud::ELE_EchecCreation);
  EXPECT_EQ(c.Guid, u"GUID-1");
  EXPECT_EQ(c.Email, u"eleve@exemple.fr");
  service->ModifierSurSuccesCreation(n, u"GUID-2");
  Base->Comptes->Lire(n, c);
  EXPECT_EQ(c.Etat, TypeEtatVeraDud::ELE_Normal);
  EXPECT_EQ(c.Details, u"boîte pleine");
  service->ModifierEmail(n, u"autre@exemple.fr");
  service->ModifierMotDePasse(n, u"autre secret");
  Base->Comptes->Lire(n, c);
  EXPECT_EQ(c.Email, u"autre@exemple.fr");
  EXPECT_NE(c.MotDePasse.FValeurCryptee, premier.FValeurCryptee);
  EXPECT_EQ(c.Etat, TypeEtatVeraDud::ELE_Normal);
  for (Cardinal absent : {0u, 999u}) EXPECT_THROW(service->ModifierEmail(absent, u"x"), EExceptionArticleInexistant);
}

TEST_F(ServicesImport, TheBaseLogCreatesFromItsModelsAndDeletesOverArrays) {
  auto service = GetService<IServiceInformationBase>(Registre.get());
  TypeInformationBase modele;
  modele.Date = EncodeDate(2001, 1, 1);
  modele.Operation = TypeInfoBaseOperation::IBO_Conversion;
  modele.ComplementInfo = u"depuis 2001";
  Cardinal a = 0, b = 0, c = 0;
  service->CreerSurModele(modele, false, a);
  service->CreerSurModele(modele, true, b);
  service->Creer(TypeInfoBaseOperation::IBO_Creation, c);
  TypeInformationBase lu;
  Base->Journal->Lire(a, lu);
  EXPECT_NE(lu.Date, modele.Date);
  EXPECT_EQ(lu.Operation, TypeInfoBaseOperation::IBO_Conversion);
  EXPECT_EQ(lu.ComplementInfo, u"depuis 2001");
  Base->Journal->Lire(b, lu);
  EXPECT_EQ(lu.Date, modele.Date);
  service->ModifierResultatOperation(c, TypeInfoBaseResultatOperation::IBR_Echec);
  Base->Journal->Lire(c, lu);
  EXPECT_EQ(lu.ResultatOperation, TypeInfoBaseResultatOperation::IBR_Echec);
  EXPECT_THROW(service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(service->ModifierResultatOperation(999, TypeInfoBaseResultatOperation::IBR_Ok), EExceptionArticleInexistant);
  // One missing element among three: the others go, the result names the failure.
  const Cardinal numeros[] = {a, 999, b};
  IPtr<IResultat> r = service->SupprimerTableau(TOpenArray<Cardinal>(numeros), TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_FALSE(Base->Journal->ArticleExiste(a));
  EXPECT_FALSE(Base->Journal->ArticleExiste(b));
  EXPECT_FALSE(service->SupprimerToutes(TypeOptionOperationTableau::OOT_ContinuerSiErreur));
  EXPECT_TRUE(Base->Journal->ListeNumerosArticles().empty());
  EXPECT_FALSE(service->SupprimerToutes(TypeOptionOperationTableau::OOT_ContinuerSiErreur));
  r = service->SupprimerToutes(TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->EstErreur());
}

// A school base whose tables do not include the log.
class TBaseSansJournalEssai : public TBaseXiKel {
  QL_CLASS(TBaseSansJournalEssai, TBaseXiKel)

 public:
  TBaseSansJournalEssai() : TBaseXiKel(2) {}
  void CreerTables() override {}
};

TEST_F(ServicesImport, TheBaseLogRefusesItsOperationsOnABaseWithoutItsTable) {
  Possede<TBaseSansJournalEssai> base(Construire<TBaseSansJournalEssai>());
  Possede<TListeProxiesServicesInvocables> registre(Construire<TListeProxiesServicesInvocables>());
  CreerService<TServiceInformationBase>(registre.get(), base.get(), nullptr);
  auto service = GetService<IServiceInformationBase>(registre.get());
  ASSERT_TRUE(service);
  Cardinal n = 7;
  EXPECT_THROW(service->Creer(TypeInfoBaseOperation::IBO_Creation, n), Exception);
  EXPECT_THROW(service->CreerSurModele(TypeInformationBase(), true, n), Exception);
  EXPECT_THROW(service->CreerSurModele(TypeInformationBase(), false, n), Exception);
  EXPECT_THROW(service->ModifierResultatOperation(1, TypeInfoBaseResultatOperation::IBR_Ok), Exception);
  EXPECT_THROW(service->Supprimer(1), Exception);
  EXPECT_THROW(service->SupprimerToutes(TypeOptionOperationTableau::OOT_ContinuerSiErreur), Exception);
  EXPECT_EQ(n, 7u);
  registre->Vider();
}

TEST_F(ServicesImport, ImportManagementHooksDoNothingButThePurge) {
  auto service = GetService<IServiceGestionImportation>(Registre.get());
  Cardinal n = 0;
  GetService<IServiceInformationBase>(Registre.get())->Creer(TypeInfoBaseOperation::IBO_Creation, n);
  service->VerouillerLeVerificateur();
  service->DeverouillerLeVerificateur();
  service->SupprimerLesArticlesOrphelins();  // the log is no table that lives only while referenced
  EXPECT_TRUE(Base->Journal->ArticleExiste(n));
}

}  // namespace ServicesImportTests
}  // namespace ql
