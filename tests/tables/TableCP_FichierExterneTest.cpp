// External files: this product's kinds and directories, the table's paths, loading and checking
// a file against its record, and the results raised.
#include "tables/tables/TableCP_FichierExterne.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/ConfigurationFichierExterneVer.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Systeme.h"
#include "tables/types/Type_NatureLienExterne.h"

namespace ql {
namespace TableCP_FichierExterneTest {

namespace fs = std::filesystem;
using R = TResultatFichierExterne;

// Named directories under one test folder; "COURRIERARCHIVES" is unknown to it.
class TRepertoiresEssai : public TObjetInterfacable, public virtual IRepertoireRacineParCle {
 public:
  explicit TRepertoiresEssai(String ARacine) : TObjetInterfacable(true), FRacine(std::move(ARacine)) {}
  String GetRepertoireRacine(const String& ACle) override {
    if (ACle.empty()) return FRacine + u"/Defaut/";
    return ACle == u"COURRIERARCHIVES" ? String() : FRacine + u"/" + ACle + u"/";
  }

 private:
  String FRacine;
};

class FichiersExternes : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::path(::testing::TempDir()) / "fichiers_externes" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Racine = Utf8ToString(Dossier.string());
    TSingletonDictionnaireExtensions::AjouterExtension(IRepertoireRacineParCle::IID,
                                                       IPtr<IInterface>(Construire<TRepertoiresEssai>(Racine)).get());
    Fichiers->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
        Construire<TInstanciateurConfigurationFichierExterneVer>(nullptr, [this] { return IdentifiantBase; })).get());
    Fichiers->ReinitialiserConfiguration(u"/bases/college.qly");
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IRepertoireRacineParCle::IID);
    fs::remove_all(Dossier);
  }
  // A file of kind 1 on disk and its record.
  Cardinal Ajouter(const String& ACheminRelatif, const std::string& AOctets, const String& AChecksum) {
    const fs::path chemin = fs::path(StringToUtf8(Fichiers->RepertoireRacineGenre(1))) / StringToUtf8(ACheminRelatif);
    fs::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << AOctets;
    TypeFichierExterne f{0, 1, ACheminRelatif, Int64(AOctets.size()), AChecksum};
    return Fichiers->Creer(f);
  }
  static Byte GenreLeve(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (EResultat& e) {
      IPtr<IResultatFichierExterne> r;
      return Supports<IResultatFichierExterne>(e.GetResultat(), r) ? r->GenreResultat() : Byte(255);
    }
    return R::Succes;
  }

  fs::path Dossier;
  String Racine;
  Cardinal IdentifiantBase = 4217;
  Possede<TXiFichierExterne> Fichiers = CreerPossede<TXiFichierExterne>();
};

// MD5 of "abc" (RFC 1321).
constexpr char16_t MD5Abc[] = u"900150983CD24FB0D6963F7D28E17F72";

TEST_F(FichiersExternes, GenresEtRepertoires) {
  const String programme = IncludeTrailingPathDelimiter(ExtractFilePath(Systeme::FichierProgramme()));
  EXPECT_EQ(Fichiers->RepertoireApplication(), programme);
  std::vector<Cardinal> genres;
  for (const auto& [genre, infos] : Fichiers->GenresConfigures()) genres.push_back(genre);
  EXPECT_EQ(genres, (std::vector<Cardinal>{1, 2, 3, 6, 7, 8}));
  struct Cas {
    Cardinal Genre;
    String Principal, SousRepertoire, Originaux;
  };
  for (const Cas& c : {
           Cas{1, Racine + u"/DOCUMENTJOINT/", u"DocJoint/4217", u""},
           Cas{2, Racine + u"/Defaut/", u"Courrier/", Racine + u"/Defaut/Originaux/"},
           Cas{3, programme, u"Archive/4217", u""},  // the provider knows no such directory
           Cas{6, Racine + u"/INTERNETCATEGORIE/", u"InternetCategorie/4217", u""},
           Cas{7, Racine + u"/DOCJOINTETABLISSEMENT/", u"DocJointEtablissement/4217", u""},
           Cas{8, programme, u"Rapports import", u""},
           Cas{4, u"", u"", u""},
       }) {
    EXPECT_EQ(Fichiers->RepertoireRacinePrincipal(c.Genre), c.Principal) << c.Genre;
    EXPECT_EQ(Fichiers->SousRepertoireGenre(c.Genre), c.SousRepertoire) << c.Genre;
    EXPECT_EQ(Fichiers->SousRepertoireOriginaux(c.Genre), c.Originaux) << c.Genre;
  }
  EXPECT_EQ(Fichiers->RepertoireRacineGenre(1), Racine + u"/DOCUMENTJOINT/DocJoint/4217");
  EXPECT_EQ(Fichiers->RepertoireOriginaux(2), Racine + u"/Defaut/Originaux/");
  EXPECT_EQ(Fichiers->RepertoireRacineGenre(5), u"");
  // The base identifier is read again when the configuration is rebuilt.
  IdentifiantBase = 12;
  Fichiers->ReinitialiserConfiguration(u"");
  EXPECT_EQ(Fichiers->SousRepertoireGenre(1), u"DocJoint/12");
  // No instantiator: no directory, nothing raised.
  Possede<TXiFichierExterne> seule = CreerPossede<TXiFichierExterne>();
  EXPECT_FALSE(seule->Configuration());
  EXPECT_EQ(seule->RepertoireRacineGenre(1), u"");
  EXPECT_TRUE(seule->GenresConfigures().empty());
}

TEST_F(FichiersExternes, CheminsDesArticles) {
  const Cardinal n = Ajouter(u"Sorties/Plan d'accès.pdf", "abc", MD5Abc);
  EXPECT_EQ(Fichiers->CheminComplet(n), Racine + u"/DOCUMENTJOINT/DocJoint/4217/Sorties/Plan d'accès.pdf");
  EXPECT_EQ(Fichiers->CheminAvecSousRepertoire(n, true), u"DocJoint/4217/Sorties/Plan d'accès.pdf");
  EXPECT_EQ(Fichiers->CheminAvecSousRepertoire(n, false), u"Sorties/Plan d'accès.pdf");
  EXPECT_EQ(Fichiers->NomFichier(n), u"Plan d'accès.pdf");
  for (Cardinal absent : {Cardinal(0), Cardinal(99)}) {
    EXPECT_EQ(Fichiers->CheminComplet(absent), u"");
    EXPECT_EQ(Fichiers->CheminAvecSousRepertoire(absent, true), u"");
    EXPECT_EQ(Fichiers->NomFichier(absent), u"");
  }
  // A stored path never leads out of its kind's directory.
  for (const char16_t* dehors : {u"../../secret.txt", u"Sorties/../../x", u"/etc/passwd", u".."}) {
    TypeFichierExterne f{0, 1, dehors, 0, u""};
    const Cardinal m = Fichiers->Creer(f);
    EXPECT_EQ(Fichiers->CheminComplet(m), u"") << StringToUtf8(dehors);
    EXPECT_EQ(GenreLeve([&] { Fichiers->ChargerFichier(m); }), R::FichierInexistant);
  }

  TypeFichierExterne f{0, 6, u"b.png", 0, u""};
  const Cardinal b6 = Fichiers->Creer(f);
  f.CheminRelatif = u"A.png";
  const Cardinal a6 = Fichiers->Creer(f);
  f.CheminRelatif = u"a.PNG";
  EXPECT_THROW(Fichiers->Creer(f), EExceptionCreationImpossible);
  EXPECT_EQ(Fichiers->ChercherHooksRefus(f).size(), 1u);
  f.CheminRelatif = u"c.png";
  EXPECT_TRUE(Fichiers->ChercherHooksRefus(f).empty());
  f.Genre = 5;  // a kind no configuration declares still lists its records
  const Cardinal c5 = Fichiers->Creer(f);
  EXPECT_EQ(Fichiers->SelectionParGenreCheminRelatif(6), (std::vector<Cardinal>{a6, b6}));
  EXPECT_EQ(Fichiers->SelectionParGenreCheminRelatif(5), std::vector<Cardinal>{c5});
  EXPECT_TRUE(Fichiers->SelectionParGenreCheminRelatif(7).empty());
  EXPECT_TRUE(Fichiers->ExisteFichier(6, u"a.png"));
  EXPECT_FALSE(Fichiers->ExisteFichier(7, u"a.png"));
}

TEST(FichierExterne, CheminRelatifDepuis) {
  for (const char16_t* repertoire : {u"/Base", u"/Base/"})
    EXPECT_EQ(TXiFichierExterne::CheminRelatifDepuis(u"/Base/Doc/a.pdf", repertoire), u"Doc/a.pdf");
  for (const char16_t* dehors : {u"/Autre/a.pdf", u"/Basement/a.pdf", u"/Base/../etc/passwd", u"/Base/", u"/Base",
                                 u"/Base/Doc/../../x", u"Base/a.pdf"})
    EXPECT_THROW(TXiFichierExterne::CheminRelatifDepuis(dehors, u"/Base"), Exception) << StringToUtf8(dehors);
}

TEST_F(FichiersExternes, ChargementEtVerification) {
  const Cardinal n = Ajouter(u"abc.txt", "abc", MD5Abc);
  Possede<TMemoryStream> flux = Fichiers->ChargerFichier(n);
  ASSERT_TRUE(flux);
  EXPECT_EQ(flux->GetSize(), 3);
  EXPECT_EQ(flux->GetPosition(), 0);
  bool synchronise = false;
  EXPECT_TRUE(Fichiers->VerifierFichier(n, synchronise));
  EXPECT_TRUE(synchronise);

  const Cardinal minuscules = Ajouter(u"minuscules.txt", "abc", u"900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(GenreLeve([&] { Fichiers->ChargerFichier(minuscules); }), R::Succes);
  const Cardinal modifie = Ajouter(u"modifie.txt", "abd", MD5Abc);  // same size, other bytes
  EXPECT_EQ(GenreLeve([&] { Fichiers->ChargerFichier(modifie); }), R::FichierDesynchronise);
  EXPECT_TRUE(Fichiers->VerifierFichier(modifie, synchronise));
  EXPECT_FALSE(synchronise);
  const Cardinal taille = Ajouter(u"taille.txt", "abcd", MD5Abc);
  EXPECT_EQ(GenreLeve([&] { Fichiers->ChargerFichier(taille); }), R::FichierDesynchronise);

  const Cardinal absent = Ajouter(u"absent.txt", "abc", MD5Abc);
  fs::remove(fs::path(StringToUtf8(Fichiers->CheminComplet(absent))));
  EXPECT_EQ(GenreLeve([&] { Fichiers->ChargerFichier(absent); }), R::FichierInexistant);
  EXPECT_TRUE(Fichiers->VerifierFichier(absent, synchronise));
  EXPECT_FALSE(synchronise);
  EXPECT_EQ(GenreLeve([&] { Fichiers->ChargerFichier(99); }), R::ArticleInexistant);
  EXPECT_TRUE(Fichiers->VerifierFichier(99, synchronise));
  EXPECT_FALSE(synchronise);

  {
    // Held by another opening that shares nothing.
    TFileStream exclusif(Fichiers->CheminComplet(n), Word(fmOpenReadWrite | fmShareExclusive));
    EXPECT_EQ(GenreLeve([&] { Fichiers->ChargerFichier(n); }), R::FichierUtilise);
    EXPECT_FALSE(Fichiers->VerifierFichier(n, synchronise));
    EXPECT_TRUE(synchronise);
  }
  EXPECT_EQ(GenreLeve([&] { Fichiers->ChargerFichier(n); }), R::Succes);
}

TEST(FichierExterne, Resultats) {
  struct Cas {
    Byte Genre;
    String Precision, Message;
    bool Erreur;
  };
  for (const Cas& c : {
           Cas{0, u"", u"Succès", false},
           Cas{2, u"", u"Le fichier externe n'existe pas dans la base", true},
           Cas{7, u"/srv/docs", u"Erreur lors de la création des répertoires (/srv/docs)", true},
           Cas{9, u"", u"Erreur lors de la suppression du fichier physique", true},
           Cas{42, u"", u"Erreur indéterminée", true},
       }) {
    IPtr<IResultat> r(Construire<R>(c.Genre, c.Precision));
    EXPECT_EQ(r->GetMessage(), c.Message);
    EXPECT_EQ(r->EstErreur(), c.Erreur);
  }
  try {
    R::Lever(8, u"a.pdf");
    FAIL();
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Erreur lors du renommage du fichier physique (a.pdf)");
  }

  // Across a service boundary: the kind and the precision come back.
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
  f->EcrireInterface(IPtr<IResultat>(Construire<R>(Byte(3), String(u"x.doc"))).get(), TFSComplet::Format());
  flux.SetPosition(0);
  IPtr<IInterface> lu;
  f->LireInterface(TFSComplet::Format(), lu);
  IPtr<IResultatFichierExterne> copie = QueryAs<IResultatFichierExterne>(lu);
  ASSERT_TRUE(copie);
  EXPECT_EQ(copie->GenreResultat(), 3);
  EXPECT_EQ(QueryAs<IResultat>(lu)->GetMessage(), u"Le fichier externe est utilisé par un autre processus (x.doc)");
}

TEST(FichierExterne, LienExterne) {
  TypeLienExterne lien{TypeNatureLienExterne::DJ_URL, u"Site", u"https://exemple.fr", 7};
  EXPECT_TRUE(TypeLienExterne::EstURL(lien));
  TypeLienExterne::Initialiser(lien);
  EXPECT_TRUE(TypeLienExterne::EstFichier(lien) && !TypeLienExterne::EstURL(lien));
  EXPECT_EQ(lien.NumeroFichierExterne, 0u);
  EXPECT_TRUE(lien.LibellePublie.empty() && lien.AdressePhysique.empty());
}

}  // namespace TableCP_FichierExterneTest
}  // namespace ql
