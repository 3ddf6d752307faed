// The external-file service: files and records written together, paths kept under their kind's
// directory, rollback copies in a folder of each base, the purge of files no record describes.
#include "database/services/ImplServiceCP_FichierExterne.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/base/NetBase.h"
#include "engine/journal/NetResultat.h"
#include "engine/tables/BaseTransMemoire.h"
#include "foundation/containers/FluxSerialisable.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/Systeme.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tests/database/FichiersExternesEssai.h"
#include "tests/engine/BaseXiVide.h"

namespace ql {
namespace ServiceFichierExterneTests {

namespace fs = std::filesystem;
using namespace ql::essai_fichiers_externes;
using R = TResultatFichierExterne;

// The table refuses record changes on demand.
class TXiFichierExterneRefusant : public TXiFichierExterne {
  QL_CLASS(TXiFichierExterneRefusant, TXiFichierExterne)

 public:
  bool RefuserModification = false;

 protected:
  bool ModifierXi(Cardinal ANumero, const void* AContenu) override {
    return !RefuserModification && TXiFichierExterne::ModifierXi(ANumero, AContenu);
  }
};

class TControleBaseEssai : public TObjetInterfacable, public virtual IControleBase {
 public:
  TControleBaseEssai() : TObjetInterfacable(true) {}
  bool GetSuiviModifications() override { return Suivi; }
  void SetSuiviModifications(bool valeur) override { Suivi = valeur; }
  bool GetCommandesImmediates() override { return false; }
  void SetCommandesImmediates(bool) override {}
  bool Suivi = false;
};

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

Byte GenreLeve(const std::function<void()>& AAction, String* APrecision = nullptr) {
  try {
    AAction();
  } catch (EResultat& e) {
    IPtr<IResultatFichierExterne> r;
    if (!Supports<IResultatFichierExterne>(e.GetResultat(), r)) return 254;
    if (APrecision) *APrecision = dynamic_cast<TResultatFichierExterne*>(r.get())->Precision();
    return r->GenreResultat();
  } catch (Exception&) {
    return 255;
  }
  return R::Succes;
}

bool ArticleInexistantLeve(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (EResultat& e) {
    IPtr<IBaseArticleInexistant> r;
    return Supports<IBaseArticleInexistant>(e.GetResultat(), r) && e.Message() == u"Article Inexistant";
  }
  return false;
}

constexpr char16_t MD5Abc[] = u"900150983CD24FB0D6963F7D28E17F72";

class ServiceFichierExterne : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::path(::testing::TempDir()) / "service_fichiers_externes" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Racine = Utf8ToString(Dossier.string());
    ImplServiceCP_FichierExterne::DefinirDossierDonnees(Racine + u"/donnees");
    TSingletonDictionnaireExtensions::AjouterExtension(
        IRepertoireRacineParCle::IID, IPtr<IInterface>(Construire<TRepertoiresRacineEssai>(Racine)).get());
    Base = Possede<TBaseXiVide>(Construire<TBaseXiVide>(2));
    Table = Construire<TXiFichierExterneRefusant>();
    Base->AjouterTable(Table);
    Gestionnaire = Possede<TBaseTransMemoire>(Construire<TBaseTransMemoire>(Base.get()));
    TSetupBaseXi::SetGestionnaireTransactions(*Base, Gestionnaire.get());
    Table->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
        Construire<TInstanciateurConfigurationFichierExterneVer>(nullptr, [] { return Cardinal(77); })).get());
    Table->ReinitialiserConfiguration(u"/bases/college.qly");
    Controle = IPtr<TControleBaseEssai>(Construire<TControleBaseEssai>());
    Objet = Construire<TServiceFichierExterne>(nullptr, Base.get(), Controle.get(), Table);
    Service = IPtr<IServiceFichierExterne>(Objet);
  }
  void TearDown() override {
    PannesFichiers::Desarmer();
    Service = nullptr;
    TSetupBaseXi::SetGestionnaireTransactions(*Base, nullptr);
    Base.reset();
    Gestionnaire.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IRepertoireRacineParCle::IID);
    ImplServiceCP_FichierExterne::DefinirDossierDonnees(u"");
    fs::remove_all(Dossier);
  }
  fs::path Repertoire(Cardinal AGenre) const { return fs::path(StringToUtf8(Table->RepertoireRacineGenre(AGenre))); }
  Cardinal Creer(const String& AChemin, const std::string& AOctets, Cardinal AGenre = 1) {
    Cardinal n = 0;
    Service->CreerFichier(AChemin, AGenre, Flux(AOctets).get(), n);
    return n;
  }
  TypeFichierExterne Article(Cardinal n) const {
    TypeFichierExterne f;
    Table->Lire(n, f);
    return f;
  }
  Integer NombreArticles() const { return Integer(Table->SelectionParGenreCheminRelatif(1).size()); }
  fs::path DossierRollBack() const { return fs::path(StringToUtf8(Objet->RepertoireRollBack())); }

  fs::path Dossier;
  String Racine;
  Possede<TBaseXiVide> Base;
  Possede<TBaseTransMemoire> Gestionnaire;
  TXiFichierExterneRefusant* Table = nullptr;
  IPtr<TControleBaseEssai> Controle;
  TServiceFichierExterne* Objet = nullptr;
  IPtr<IServiceFichierExterne> Service;
};

TEST_F(ServiceFichierExterne, CreerFichierWritesTheFileAndItsRecordInAFolderMadeForIt) {
  const Cardinal n = Creer(u"Sorties/2026/plan.txt", "abc");
  EXPECT_EQ(Lire(Repertoire(1) / "Sorties/2026/plan.txt"), "abc");
  const TypeFichierExterne f = Article(n);
  EXPECT_EQ(f.Genre, 1u);
  EXPECT_EQ(f.CheminRelatif, u"Sorties/2026/plan.txt");
  EXPECT_EQ(f.Taille, 3);
  EXPECT_EQ(f.Checksum, MD5Abc);
  Possede<TFluxSerialisable> lu;
  Service->GetStreamFichier(n, lu);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetSize(), 3);
  IPtr<IServiceFichierExterneServeur> serveur(Objet);
  serveur->GetStreamFichierServeur(n, lu);
  EXPECT_EQ(lu->GetSize(), 3);
}

TEST_F(ServiceFichierExterne, PathsThatLeaveTheKindsFolderAreRefusedBeforeAnythingIsWritten) {
  for (const char16_t* dehors : {u"../evade.txt", u"a/../../evade.txt", u"/tmp/evade.txt", u"..", u""}) {
    SCOPED_TRACE(StringToUtf8(dehors));
    Cardinal n = 0;
    EXPECT_THROW(Service->CreerFichier(dehors, 1, Flux("x").get(), n), Exception);
    EXPECT_THROW(Service->CreerEnregistrement(dehors, 1, 1, u"", n), Exception);
    EXPECT_THROW(Service->CreerEnregistrementFichier(dehors, 1, Flux("x").get(), n), Exception);
    EXPECT_FALSE(Service->RenommerFichierPhysique(u"a.txt", dehors, 1));
    EXPECT_FALSE(Service->RenommerFichierPhysique(dehors, u"a.txt", 1));
  }
  EXPECT_EQ(NombreArticles(), 0);
  EXPECT_FALSE(fs::exists(Dossier / "evade.txt"));
  // A kind without directory has nowhere to put a file.
  Cardinal n = 0;
  EXPECT_THROW(Service->CreerFichier(u"a.txt", 5, Flux("x").get(), n), Exception);
  // Renaming a record to a path outside is refused and the record keeps its path.
  const Cardinal m = Creer(u"a.txt", "abc");
  EXPECT_THROW(Service->ModifierNomFichier(m, u"../a.txt"), Exception);
  EXPECT_EQ(Article(m).CheminRelatif, u"a.txt");
}

TEST_F(ServiceFichierExterne, AFailedCreationLeavesNoRecordBehind) {
  // The folder cannot be made: a file stands where it should be.
  fs::create_directories(Repertoire(1));
  std::ofstream(Repertoire(1) / "Bloque") << "x";
  String precision;
  EXPECT_EQ(GenreLeve([&] { Creer(u"Bloque/plan.txt", "abc"); }, &precision), R::ErreurCreationRepertoires);
  EXPECT_EQ(precision, Utf8ToString((Repertoire(1) / "Bloque").string()));
  EXPECT_EQ(NombreArticles(), 0);
  // The write fails half-way: no record, no file under the name.
  PannesFichiers::Armer(TypeOperationFichier::ofEcriture, 1);
  EXPECT_THROW(Creer(u"plan.txt", "abc"), Exception);
  PannesFichiers::Desarmer();
  EXPECT_EQ(NombreArticles(), 0);
  EXPECT_FALSE(fs::exists(Repertoire(1) / "plan.txt"));
  // A nil stream is refused as the missing record it stands for.
  EXPECT_TRUE(ArticleInexistantLeve([&] {
    Cardinal n = 0;
    Service->CreerFichier(u"x.txt", 1, nullptr, n);
  }));
}

TEST_F(ServiceFichierExterne, CreerFichierNeverWritesOverTheFileOfAnotherRecord) {
  const Cardinal n = Creer(u"Sorties/plan.txt", "abc");
  for (const char16_t* meme : {u"Sorties/plan.txt", u"Sorties//plan.txt", u"Sorties/./plan.txt"}) {
    SCOPED_TRACE(StringToUtf8(meme));
    EXPECT_THROW(Creer(meme, "autre"), Exception);
  }
  EXPECT_EQ(NombreArticles(), 1);
  EXPECT_EQ(Lire(Repertoire(1) / "Sorties/plan.txt"), "abc");
  Possede<TFluxSerialisable> lu;
  EXPECT_NO_THROW(Service->GetStreamFichier(n, lu));
  // A file that no record describes is replaced, as before.
  fs::create_directories(Repertoire(1));
  std::ofstream(Repertoire(1) / "libre.txt") << "old";
  Creer(u"libre.txt", "abc");
  EXPECT_EQ(Lire(Repertoire(1) / "libre.txt"), "abc");
}

TEST_F(ServiceFichierExterne, ARecordIsNeverRenamedOntoTheFileOfAnother) {
  const Cardinal a = Creer(u"a.txt", "abc");
  const Cardinal b = Creer(u"b.txt", "autre");
  fs::remove(Repertoire(1) / "b.txt");  // b's file is missing: nothing on disk stops the move
  EXPECT_EQ(GenreLeve([&] { Service->ModifierNomFichier(a, u"b.txt"); }), R::ErreurRenommage);
  EXPECT_EQ(Article(a).CheminRelatif, u"a.txt");
  EXPECT_EQ(Lire(Repertoire(1) / "a.txt"), "abc");
  // Deleting b then leaves a's file alone.
  Service->SupprimerFichier(b, true);
  EXPECT_EQ(Lire(Repertoire(1) / "a.txt"), "abc");
  // Its own name, or a free one, is still allowed.
  Service->ModifierNomFichier(a, u"a.txt");
  Service->ModifierNomFichier(a, u"c.txt");
  EXPECT_EQ(Lire(Repertoire(1) / "c.txt"), "abc");
}

TEST_F(ServiceFichierExterne, CreerEnregistrementFichierRecordsOnlyAFileThatIsThere) {
  Cardinal n = 99;
  Service->CreerEnregistrementFichier(u"absent.txt", 1, Flux("abc").get(), n);
  EXPECT_EQ(n, 99u);
  EXPECT_EQ(NombreArticles(), 0);
  fs::create_directories(Repertoire(1));
  std::ofstream(Repertoire(1) / "present.txt") << "old";
  Service->CreerEnregistrementFichier(u"present.txt", 1, Flux("abc").get(), n);
  EXPECT_EQ(Article(n).Checksum, MD5Abc);
  EXPECT_EQ(Lire(Repertoire(1) / "present.txt"), "old");  // the file is not written
}

TEST_F(ServiceFichierExterne, RecordingAFileNeverGivesItASecondRecord) {
  Creer(u"Sorties/plan.txt", "abc");
  for (const char16_t* meme : {u"Sorties/plan.txt", u"Sorties//plan.txt", u"./Sorties/plan.txt"}) {
    SCOPED_TRACE(StringToUtf8(meme));
    const String attendu = Format(u"Le fichier %s appartient déjà à un autre enregistrement", {String(meme)});
    Cardinal n = 0;
    try {
      Service->CreerEnregistrement(meme, 1, 3, MD5Abc, n);
      ADD_FAILURE() << "CreerEnregistrement";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), attendu);
    }
    try {
      Service->CreerEnregistrementFichier(meme, 1, Flux("abc").get(), n);
      ADD_FAILURE() << "CreerEnregistrementFichier";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), attendu);
    }
    EXPECT_EQ(n, 0u);
  }
  EXPECT_EQ(NombreArticles(), 1);
  // A kind without folder: the same kind and the same path in plain form.
  Cardinal a = 0;
  Cardinal b = 0;
  Service->CreerEnregistrement(u"x/a.txt", 5, 1, u"", a);
  EXPECT_THROW(Service->CreerEnregistrement(u"x//a.txt", 5, 1, u"", b), Exception);
  EXPECT_EQ(b, 0u);
  // Another path is free, and so is one of a kind with another folder.
  Service->CreerEnregistrement(u"x/b.txt", 5, 1, u"", b);
  EXPECT_NE(b, 0u);
  Cardinal c = 0;
  Service->CreerEnregistrement(u"Sorties/plan.txt", 2, 1, u"", c);
  EXPECT_NE(c, 0u);
  EXPECT_EQ(NombreArticles(), 1);
}

TEST_F(ServiceFichierExterne, RollBackCopiesKeepTheContentFromBeforeTheFirstChange) {
  const Cardinal n = Creer(u"doc.txt", "v1");
  {
    IPtr<ITransactionBase> t = Base->OuvrirTransaction(false);
    Service->ModifierFichier(n, Flux("v2").get(), false);
    Service->ModifierFichier(n, Flux("v3").get(), false);
    EXPECT_EQ(Lire(Repertoire(1) / "doc.txt"), "v3");
    EXPECT_EQ(Lire(DossierRollBack() / std::to_string(Article(n).Ident)), "v1");
    t->Annuler();
  }
  Service->RollBack();
  EXPECT_EQ(Lire(Repertoire(1) / "doc.txt"), "v1");
  EXPECT_TRUE(fs::is_empty(DossierRollBack()));
  Possede<TFluxSerialisable> lu;
  Service->GetStreamFichier(n, lu);  // the record was rolled back with the transaction: they match
  EXPECT_EQ(lu->GetSize(), 2);

  // While the base follows its modifications, no copy is made and nothing is restored.
  Controle->Suivi = true;
  Service->ModifierFichier(n, Flux("v4").get(), false);
  EXPECT_FALSE(fs::exists(DossierRollBack() / std::to_string(Article(n).Ident)));
  Service->RollBack();
  EXPECT_EQ(Lire(Repertoire(1) / "doc.txt"), "v4");
}

TEST_F(ServiceFichierExterne, ACopyThatCannotBeKeptStopsTheChangeBeforeTheOldContentIsLost) {
  const Cardinal n = Creer(u"doc.txt", "v1");
  // The copy's write fails: the file and its record stay.
  PannesFichiers::Armer(TypeOperationFichier::ofEcriture, 1);
  EXPECT_THROW(Service->SupprimerFichier(n, false), Exception);
  PannesFichiers::Desarmer();
  EXPECT_TRUE(Table->ArticleExiste(n));
  EXPECT_EQ(Lire(Repertoire(1) / "doc.txt"), "v1");

  // A rewrite that fails at its second write, undone by the caller's transaction: the old
  // content comes back and matches the record again.
  const Cardinal m = Creer(u"autre.txt", "w1");
  {
    IPtr<ITransactionBase> t = Base->OuvrirTransaction(false);
    PannesFichiers::Armer(TypeOperationFichier::ofEcriture, 2);
    EXPECT_THROW(Service->ModifierFichier(m, Flux("w2").get(), false), Exception);
    PannesFichiers::Desarmer();
    t->Annuler();
  }
  Service->RollBack();
  EXPECT_EQ(Lire(Repertoire(1) / "autre.txt"), "w1");
  Possede<TFluxSerialisable> lu;
  EXPECT_NO_THROW(Service->GetStreamFichier(m, lu));
}

TEST_F(ServiceFichierExterne, TheRollbackFolderBelongsToOneBaseInTheUsersDataFolder) {
  const String dossier = Objet->RepertoireRollBack();
  EXPECT_TRUE(StringView(dossier).starts_with(Racine + u"/donnees/_SysTransaction/"));
  EXPECT_EQ(dossier.find(ExtractFilePath(Systeme::FichierProgramme())), String::npos);
  Possede<TBaseXiVide> autre(Construire<TBaseXiVide>(3));
  IPtr<IServiceFichierExterne> second(Construire<TServiceFichierExterne>(nullptr, autre.get(), nullptr, Table));
  EXPECT_NE(dynamic_cast<TServiceFichierExterne*>(second.get())->RepertoireRollBack(), dossier);
  // Copies left there by an earlier run are not ours: a new service starts without them.
  fs::create_directories(DossierRollBack());
  std::ofstream(DossierRollBack() / "1") << "stale";
  Objet = Construire<TServiceFichierExterne>(nullptr, Base.get(), Controle.get(), Table);
  Service = IPtr<IServiceFichierExterne>(Objet);
  EXPECT_FALSE(fs::exists(DossierRollBack() / "1"));
  // What is not a record identifier is skipped, then deleted with the rest.
  const Cardinal n = Creer(u"doc.txt", "v1");
  fs::create_directories(DossierRollBack());
  std::ofstream(DossierRollBack() / "notes") << "x";
  std::ofstream(DossierRollBack() / "4000") << "x";  // no record has it
  std::ofstream(DossierRollBack() / std::to_string(Article(n).Ident)) << "v0";
  Service->RollBack();
  EXPECT_TRUE(fs::is_empty(DossierRollBack()));
  EXPECT_EQ(Lire(Repertoire(1) / "doc.txt"), "v0");
}

TEST_F(ServiceFichierExterne, ModifierFichierPutsTheOldContentBackWhenTheRecordCannotFollow) {
  const Cardinal n = Creer(u"doc.txt", "v1");
  const TypeFichierExterne avant = Article(n);
  Table->RefuserModification = true;
  EXPECT_THROW(Service->ModifierFichier(n, Flux("v2").get(), false), Exception);
  Table->RefuserModification = false;
  EXPECT_EQ(Lire(Repertoire(1) / "doc.txt"), "v1");
  EXPECT_EQ(Article(n).Checksum, avant.Checksum);
  EXPECT_FALSE(fs::exists(DossierRollBack() / std::to_string(avant.Ident)));
  // A write that fails on the disk leaves the file and its record as they were.
  for (TypeOperationFichier panne : {TypeOperationFichier::ofEcriture, TypeOperationFichier::ofVidage,
                                     TypeOperationFichier::ofRenommage}) {
    PannesFichiers::Armer(panne, 1);
    EXPECT_THROW(Service->ModifierFichier(n, Flux("v3").get(), false), Exception);
    PannesFichiers::Desarmer();
    EXPECT_EQ(Lire(Repertoire(1) / "doc.txt"), "v1");
    EXPECT_EQ(Article(n).Checksum, avant.Checksum);
  }
  // The file alone: the record keeps its size and digest.
  Service->ModifierFichier(n, Flux("abcd").get(), true);
  EXPECT_EQ(Lire(Repertoire(1) / "doc.txt"), "abcd");
  EXPECT_EQ(Article(n).Taille, 2);
  EXPECT_TRUE(ArticleInexistantLeve([&] { Service->ModifierFichier(999, Flux("x").get(), false); }));
}

TEST_F(ServiceFichierExterne, RecordChanges) {
  const Cardinal n = Creer(u"doc.txt", "v1");
  EXPECT_TRUE(ArticleInexistantLeve([&] { Service->ModifierEnregistrement(n, nullptr); }));
  EXPECT_TRUE(ArticleInexistantLeve([&] { Service->ModifierEnregistrement(999, Flux("abc").get()); }));
  EXPECT_TRUE(Service->ModifierEnregistrement(n, Flux("abc").get()));
  EXPECT_EQ(Article(n).Checksum, MD5Abc);
  EXPECT_EQ(Lire(Repertoire(1) / "doc.txt"), "v1");
  Service->GestionFichierPhysiqueAbsent(n);
  EXPECT_EQ(Article(n).Taille, 0);
  EXPECT_EQ(Article(n).Checksum, u"");
  Service->GestionFichierPhysiqueAbsent(999);  // nothing
  Cardinal m = 0;
  Service->CreerEnregistrement(u"autre.txt", 1, 12, u"AB", m);
  EXPECT_EQ(Article(m).Taille, 12);
  EXPECT_FALSE(fs::exists(Repertoire(1) / "autre.txt"));
  EXPECT_TRUE(ArticleInexistantLeve([&] { Service->SupprimerArticle(999); }));
  Service->SupprimerArticle(m);
  EXPECT_FALSE(Table->ArticleExiste(m));
}

TEST_F(ServiceFichierExterne, ModifierNomFichierMovesTheFileAndNeverOverwritesAnother) {
  const Cardinal n = Creer(u"a.txt", "abc");
  Service->ModifierNomFichier(n, u"b.txt");
  EXPECT_EQ(Article(n).CheminRelatif, u"b.txt");
  EXPECT_EQ(Lire(Repertoire(1) / "b.txt"), "abc");
  EXPECT_FALSE(fs::exists(Repertoire(1) / "a.txt"));
  // Another file under the new name: kind 8, both files and the record as they were (a name that
  // another record holds is refused by the table itself).
  std::ofstream(Repertoire(1) / "c.txt") << "ccc";
  EXPECT_EQ(GenreLeve([&] { Service->ModifierNomFichier(n, u"c.txt"); }), R::ErreurRenommage);
  EXPECT_EQ(Article(n).CheminRelatif, u"b.txt");
  EXPECT_EQ(Lire(Repertoire(1) / "c.txt"), "ccc");
  EXPECT_EQ(Lire(Repertoire(1) / "b.txt"), "abc");
  const Cardinal m = Creer(u"d.txt", "ddd");
  EXPECT_THROW(Service->ModifierNomFichier(m, u"b.txt"), Exception);
  EXPECT_EQ(Lire(Repertoire(1) / "d.txt"), "ddd");
  EXPECT_TRUE(ArticleInexistantLeve([&] { Service->ModifierNomFichier(999, u"e.txt"); }));
}

TEST_F(ServiceFichierExterne, SupprimerFichierAndAMissingPhysicalFile) {
  const Cardinal n = Creer(u"a.txt", "abc");
  const Cardinal ident = Article(n).Ident;
  Service->SupprimerFichier(n, false);
  EXPECT_FALSE(Table->ArticleExiste(n));
  EXPECT_FALSE(fs::exists(Repertoire(1) / "a.txt"));
  EXPECT_EQ(Lire(DossierRollBack() / std::to_string(ident)), "abc");
  // The file already gone: accepted or not.
  const Cardinal m = Creer(u"b.txt", "abc");
  fs::remove(Repertoire(1) / "b.txt");
  EXPECT_EQ(GenreLeve([&] { Service->SupprimerFichier(m, false); }), R::ErreurSuppression);
  EXPECT_TRUE(Table->ArticleExiste(m));
  Service->SupprimerFichier(m, true);
  EXPECT_FALSE(Table->ArticleExiste(m));
  // A folder where the file should be is not deleted, even when a missing file is accepted.
  const Cardinal k = Creer(u"c.txt", "abc");
  fs::remove(Repertoire(1) / "c.txt");
  fs::create_directories(Repertoire(1) / "c.txt" / "dedans");
  EXPECT_EQ(GenreLeve([&] { Service->SupprimerFichier(k, true); }), R::ErreurSuppression);
  EXPECT_TRUE(fs::exists(Repertoire(1) / "c.txt" / "dedans"));
  EXPECT_TRUE(ArticleInexistantLeve([&] { Service->SupprimerFichier(999, true); }));
  EXPECT_FALSE(Service->SupprimerFichierPhysique(999));
}

TEST_F(ServiceFichierExterne, SupprimerFichiersObsoletesPurgesOnlyTheKindsThatAskAndNeverFollowsLinks) {
  IPtr<IConfigurationFichierExterne> configuration = Table->Configuration();
  configuration->InfosGenre(1)->FOptions = {TypeOptionGenreFichierExterne::OGFEX_ASynchroniser,
                                            TypeOptionGenreFichierExterne::OGFEX_SuppressionFichiersObsoletes};
  configuration->InfosGenre(6)->FOptions = {TypeOptionGenreFichierExterne::OGFEX_SuppressionFichiersObsoletes};
  Creer(u"garde.txt", "a");
  Creer(u"Sous/garde.txt", "b");
  Creer(u"Sous//double.txt", "c");  // recorded as given, found by the walk in its plain form
  Creer(u"./point.txt", "d");
  const fs::path r1 = Repertoire(1);
  fs::create_directories(r1 / "Vide" / "Plus");
  fs::create_directories(r1 / "Sous");
  std::ofstream(r1 / "orphelin.txt") << "x";
  std::ofstream(r1 / "Sous" / "orphelin.txt") << "x";
  std::ofstream(r1 / "Vide" / "Plus" / "orphelin.txt") << "x";
  // A link to a folder outside, and a link to a file outside: the links go, never their targets.
  const fs::path dehors = Dossier / "dehors";
  fs::create_directories(dehors);
  std::ofstream(dehors / "precieux.txt") << "x";
  fs::create_directory_symlink(dehors, r1 / "lien");
  fs::create_symlink(dehors / "precieux.txt", r1 / "lienfichier.txt");
  const fs::path r6 = Repertoire(6);
  fs::create_directories(r6);
  std::ofstream(r6 / "orphelin.txt") << "x";

  Service->SupprimerFichiersObsoletes();
  EXPECT_TRUE(fs::exists(r1 / "garde.txt"));
  EXPECT_TRUE(fs::exists(r1 / "Sous" / "garde.txt"));
  EXPECT_TRUE(fs::exists(r1 / "Sous" / "double.txt"));
  EXPECT_TRUE(fs::exists(r1 / "point.txt"));
  EXPECT_FALSE(fs::exists(r1 / "orphelin.txt"));
  EXPECT_FALSE(fs::exists(r1 / "Sous" / "orphelin.txt"));
  EXPECT_FALSE(fs::exists(r1 / "Vide"));
  EXPECT_FALSE(fs::is_symlink(r1 / "lien"));
  EXPECT_FALSE(fs::is_symlink(r1 / "lienfichier.txt"));
  EXPECT_TRUE(fs::exists(dehors / "precieux.txt"));
  EXPECT_TRUE(fs::exists(r6 / "orphelin.txt"));  // one option only
}

}  // namespace ServiceFichierExterneTests
}  // namespace ql
