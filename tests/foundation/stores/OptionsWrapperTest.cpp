#include "foundation/stores/OptionsWrapper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>

#include "foundation/core/ObjetInterfacable.h"
#include "foundation/core/OptionsLibrairies.h"
#include "foundation/stores/OptionsWrapperCommunProduits.h"
#include "foundation/stores/OptionsWrapperCommunProduitsFichiersInternet.h"
#include "foundation/stores/OptionsWrapperLibrairies.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DocumentXml.h"

namespace ql {

enum class TypeCouleurTest : Byte { cRouge, cVert, cBleu };
QL_ENUM(TypeCouleurTest, cRouge, cVert, cBleu)
using TypeCouleursTest = SetOf<TypeCouleurTest, 0, 2>;

struct TypeOptionsTest {
  struct TypeGroupe {
    Integer entier = -3;
    String texte = S("défaut");
  };
  Boolean actif = false;
  Cardinal compteur = 7;
  TypeCouleurTest couleur = TypeCouleurTest::cVert;
  TypeCouleursTest couleurs{TypeCouleurTest::cRouge};
  TypeGroupe groupe;
  Int64 nonLie = 5;  // a kind the record wrapper does not bind
};

}  // namespace ql

using namespace ql;
namespace fs = std::filesystem;

namespace OptionsWrapperTests {
namespace {

using V = TProprietes::TypeValeurProp;

TypeOptionsTest GOptionsTest;

Integer Decalage(const void* base, const void* champ) {
  return static_cast<Integer>(static_cast<const Byte*>(champ) - static_cast<const Byte*>(base));
}

std::vector<TypeInfoOpt> OptionsTest() {
  static const TypeOptionsTest r;
  return {
      {u"actif", u"actif ?", Decalage(&r, &r.actif), 1, TypeInfoOf<Boolean>()},
      {u"compteur", u"un compteur", Decalage(&r, &r.compteur), 4, TypeInfoOf<Cardinal>()},
      {u"couleur", u"une couleur", Decalage(&r, &r.couleur), 1, TypeInfoOf<TypeCouleurTest>()},
      {u"couleurs", u"des couleurs", Decalage(&r, &r.couleurs), 1, TypeInfoOf<TypeCouleursTest>()},
      {u"groupe.entier", u"", Decalage(&r, &r.groupe.entier), 4, TypeInfoOf<Integer>()},
      {u"groupe.texte", u"du texte", Decalage(&r, &r.groupe.texte), sizeof(String),
       TypeInfoOf<String>()},
      {u"nonLie", u"", Decalage(&r, &r.nonLie), 8, TypeInfoOf<Int64>()},
  };
}

class TWrapperTest : public TOptionsWrapperRTTI<TypeOptionsTest> {
  QL_CLASS(TWrapperTest, TOptionsWrapperRTTI<TypeOptionsTest>)

 public:
  TWrapperTest()
      : TOptionsWrapperRTTI(&GOptionsTest, TypeOptionsTest{}, u"Options Test", OptionsTest()) {}
};

// The kinds a record wrapper never binds, bound by hand.
class TWrapperDirect : public TOptionsWrapper {
  QL_CLASS(TWrapperDirect, TOptionsWrapper)

 public:
  void BindOptions(TypeModeLiaison mode) override {
    Bind(u"l", l, mode, u"long", ld);
    Bind(u"e", e, mode, u"réel", ed);
    Bind(u"d", d, mode, u"date", dd);
    Bind(u"p", p, mode, u"arbre", pd);
    BindSet(u"s", &s, mode, 1, u"ensemble", &sd);
  }
  Int64 l = -(Int64(1) << 40), ld = 0;
  Extended e = 2.5L, ed = 0;
  TDateTime d = EncodeDate(2024, 3, 15), dd;
  TProprietes* p = nullptr;
  TProprietes* pd = nullptr;
  Byte s = 0b101, sd = 0;
};

class TEditeurTest : public TObjetInterfacable, public IOptionSaisiesDiverses {
  QL_CLASS(TEditeurTest, TObjetInterfacable)

 public:
  TEditeurTest() : TObjetInterfacable(true) {}
  bool SaisirValeur(V& valeur, const String& titre, const TypeListeString& noms,
                    TObject*) override {
    Titre = titre;
    Noms = noms;
    if (!Accepter) return false;
    valeur = Remplacement;
    return true;
  }
  String Titre;
  TypeListeString Noms;
  bool Accepter = true;
  V Remplacement;
};

// Scripts the answers of message boxes and keeps what they asked.
class BoitesScriptees {
 public:
  explicit BoitesScriptees(Integer reponse) : FReponse(reponse) {
    FAncienne = MessageBox::DefinirProcedure([this](const TMessageBoxDemande& d) {
      Demandes.push_back(d);
      return FReponse;
    });
  }
  ~BoitesScriptees() { MessageBox::DefinirProcedure(std::move(FAncienne)); }
  std::vector<TMessageBoxDemande> Demandes;

 private:
  Integer FReponse;
  TProcedureMessageBox FAncienne;
};

class OptionsWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::path(::testing::TempDir()) / "optionswrapper" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    ancienDossier = OptionsWrapper::DefinirDossierOptions(Utf8ToString(dossier.string()));
    GOptionsTest = TypeOptionsTest{};
  }
  void TearDown() override {
    OptionsWrapper::DefinirDossierOptions(ancienDossier);
    OptionsLibrairies::Options = OptionsLibrairies::OptionsParDefaut;
    fs::remove_all(dossier);
  }
  void Ecrire(const std::string& nom, const std::string& contenu) const {
    std::ofstream(dossier / nom, std::ios::binary) << contenu;
  }
  std::vector<String> Lignes(TOptionsWrapper& w, String (TOptionsWrapper::*f)(Integer)) {
    std::vector<String> r;
    for (Integer n = 0; n < w.GetNbOptions(); ++n) r.push_back((w.*f)(n));
    return r;
  }
  fs::path dossier;
  String ancienDossier;
};

}  // namespace

TEST_F(OptionsWrapperTest, InitialiserMirrorsTheRecordWithTypesAndTexts) {
  GOptionsTest.couleurs.Include(TypeCouleurTest::cBleu);
  TWrapperTest w;
  w.Initialiser();
  using L = std::vector<String>;
  EXPECT_EQ(Lignes(w, &TOptionsWrapper::GetNomOption),
            (L{u"actif", u"compteur", u"couleur", u"couleurs", u"groupe.entier", u"groupe.texte"}));
  EXPECT_EQ(Lignes(w, &TOptionsWrapper::GetDescriptionOption),
            (L{u"actif ?", u"un compteur", u"une couleur", u"des couleurs", u"", u"du texte"}));
  EXPECT_EQ(Lignes(w, &TOptionsWrapper::GetTypeOption),
            (L{u"Boolean", u"Cardinal", u"TypeCouleurTest", u"set", u"Integer", u"STRING"}));
  EXPECT_EQ(Lignes(w, &TOptionsWrapper::GetValeurOption),
            (L{u"FALSE", u"7", u"cVert", u"[cRouge, cBleu]", u"-3", S("défaut")}));
  std::vector<bool> defauts;
  for (Integer n = 0; n < w.GetNbOptions(); ++n) defauts.push_back(w.EstValeurParDefaut(n));
  EXPECT_EQ(defauts, (std::vector<bool>{true, true, true, false, true, true}));

  const Byte horsNoms = 0b100001;
  w.ValeurOptions().AffecterSet(u"couleurs", &horsNoms, 1);
  w.ValeurOptions().Affecter(u"couleur", V::DepuisInteger(9));
  EXPECT_EQ(w.GetValeurOption(3), u"[cRouge, 5]");
  EXPECT_EQ(w.GetValeurOption(2), u"9");
  EXPECT_THROW(w.GetNomOption(6), EExceptionProprieteInexistante);
}

TEST_F(OptionsWrapperTest, EditingValidatingAndResetting) {
  TWrapperTest w;
  w.Initialiser();
  EXPECT_TRUE(w.EditerOptionNumero(0, nullptr));  // a Boolean toggles at once
  EXPECT_EQ(w.GetValeurOption(0), u"TRUE");
  EXPECT_FALSE(w.EstValeurParDefaut(0));
  EXPECT_FALSE(w.EditerOptionNumero(1, nullptr)) << "no value editor to ask";

  auto* editeur = Construire<TEditeurTest>();
  w.SetOptionSaisiesDiverses(editeur);
  editeur->Remplacement = V::DepuisCardinal(9);
  EXPECT_TRUE(w.EditerOptionNumero(1, nullptr));
  EXPECT_EQ(editeur->Titre, u"Modification de compteur (Cardinal)");
  EXPECT_EQ(w.GetValeurOption(1), u"9");
  editeur->Accepter = false;
  EXPECT_TRUE(w.EditerOptionNumero(2, nullptr));
  EXPECT_EQ(editeur->Titre, u"Modification de couleur (TypeCouleurTest)");
  EXPECT_EQ(editeur->Noms.Joindre(u","), u"cRouge,cVert,cBleu");
  EXPECT_EQ(w.GetValeurOption(2), u"cVert") << "a cancelled edit changes nothing";

  EXPECT_FALSE(GOptionsTest.actif) << "only Valider touches the record";
  w.ValeurOptions().Affecter(u"groupe.texte", V::DepuisChaine(u"autre"));
  w.Valider();
  EXPECT_TRUE(GOptionsTest.actif);
  EXPECT_EQ(GOptionsTest.compteur, 9u);
  EXPECT_EQ(GOptionsTest.groupe.texte, u"autre");
  EXPECT_EQ(GOptionsTest.nonLie, 5);

  EXPECT_TRUE(w.AffecterValeurParDefautAOptionNumero(0));
  EXPECT_TRUE(w.EstValeurParDefaut(0));
  w.ValeursParDefaut().Supprimer(u"compteur", false);
  EXPECT_THROW(w.AffecterValeurParDefautAOptionNumero(1), EExceptionProprieteInexistante);
  EXPECT_THROW(w.EstValeurParDefaut(1), EExceptionProprieteInexistante);
  w.SetOptionSaisiesDiverses(nullptr);
}

TEST_F(OptionsWrapperTest, DirectBindsOfOtherKinds) {
  TWrapperDirect w;
  w.p = Construire<TProprietes>();
  w.p->Ajouter(u"k", V::DepuisInteger(1));
  w.Initialiser();
  using L = std::vector<String>;
  EXPECT_EQ(Lignes(w, &TOptionsWrapper::GetNomOption), (L{u"d", u"e", u"l", u"p.k", u"s"}));
  EXPECT_EQ(Lignes(w, &TOptionsWrapper::GetValeurOption),
            (L{u"15/03/2024", u"2,5", u"-1099511627776", u"1", u"[0,2]"}));
  EXPECT_EQ(Lignes(w, &TOptionsWrapper::GetTypeOption),
            (L{u"TDateTime", u"Extended", u"Int64", u"Integer", u"Set"}));

  w.AddSubTree(u"vide");
  w.AddSubTree(u"p");
  EXPECT_TRUE(w.ValeursParDefaut().ProprieteExiste(u"vide"));
  EXPECT_TRUE(w.ValeursParDefaut().ProprieteExiste(u"p"));

  w.ValeurOptions().Affecter(u"p.k", V::DepuisInteger(2));
  w.ValeurOptions().Affecter(u"e", V::DepuisExtended(-1.0L));
  w.Valider();
  EXPECT_EQ(w.e, -1.0L);
  EXPECT_EQ(w.p->Get(u"k", 0), 2) << "the record's tree takes a copy of the values";
  EXPECT_NE(w.p, w.ValeurOptions().Get(u"p", static_cast<TProprietes*>(nullptr)));
  TObject::Free(w.p);
  TObject::Free(w.pd);
}

TEST_F(OptionsWrapperTest, SavedFileReadBackAfterConfirmation) {
  TWrapperTest w;
  EXPECT_EQ(w.FichierSauvegarde(), Utf8ToString((dossier / "Options Test.xml").string()));
  GOptionsTest.actif = true;
  GOptionsTest.groupe.texte = u"a & b";
  GOptionsTest.couleur = TypeCouleurTest::cBleu;
  w.Initialiser();
  w.ToFile();

  TDocumentXml doc;
  doc.ChargerFichier(w.FichierSauvegarde());
  EXPECT_EQ(doc.Racine().Nom(), u"Options");
  const TElementXml groupe = doc.Racine().Element(u"Proprietes");
  EXPECT_EQ(groupe.Attribut(u"nom"), u"groupe");
  EXPECT_EQ(groupe.Element(u"String").Texte(), u"a & b");

  GOptionsTest = TypeOptionsTest{};
  {
    BoitesScriptees boites(IDNO);
    TOptionsWrapper::ChargerDepuisFichier(TWrapperTest::ClassInfo());
    ASSERT_EQ(boites.Demandes.size(), 1u);
    const TMessageBoxDemande& d = boites.Demandes[0];
    EXPECT_EQ(d.Titre, u"");
    EXPECT_EQ(d.Options, MB_ICONERROR | MB_YESNO);
    EXPECT_EQ(d.Texte, S("Voulez-vous lire le fichier xml (TWrapperTest) d'options alors que le "
                         "logiciel a été compilé en mode release\r\net que le fichier xml ne "
                         "contient pas forcément les options de production ?"));
  }
  EXPECT_FALSE(GOptionsTest.actif) << "No leaves the defaults";

  // The headless default answers the default button, Yes.
  TOptionsWrapper::ChargerDepuisFichier(TWrapperTest::ClassInfo());
  EXPECT_TRUE(GOptionsTest.actif);
  EXPECT_EQ(GOptionsTest.groupe.texte, u"a & b");
  EXPECT_EQ(GOptionsTest.couleur, TypeCouleurTest::cBleu);
  EXPECT_TRUE(fs::exists(dossier / "Options Test.xml"));

  w.DeleteFile();
  EXPECT_FALSE(fs::exists(dossier / "Options Test.xml"));
}

TEST_F(OptionsWrapperTest, NoFileNoQuestionAndBadFilesAreKeptAside) {
  {
    BoitesScriptees boites(IDYES);
    TOptionsWrapper::ChargerDepuisFichier(TWrapperTest::ClassInfo());
    EXPECT_TRUE(boites.Demandes.empty());
  }
  const std::string mauvais[] = {
      "pas du xml",
      R"(<Options><Integer nom="actif" val="1"/></Options>)",  // wrong kind for a Boolean
      R"(<Options><Boolean nom="actif" val="-1"/><Inconnu nom="x"/></Options>)",
      // What an earlier writer left when a text held a manual line break (U+000B) raw.
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Options>\n  <Proprietes nom=\"groupe\">\n"
      "    <String nom=\"texte\">ligne\x0Bsuite</String>\n  </Proprietes>\n</Options>\n",
  };
  const String fichier = Utf8ToString((dossier / "Options Test.xml").string());
  for (std::size_t i = 0; i < std::size(mauvais); ++i) {
    GOptionsTest = TypeOptionsTest{};
    Ecrire("Options Test.xml", mauvais[i]);
    BoitesScriptees boites(IDYES);
    TOptionsWrapper::ChargerDepuisFichier(TWrapperTest::ClassInfo());
    EXPECT_FALSE(fs::exists(dossier / "Options Test.xml")) << mauvais[i];
    EXPECT_FALSE(GOptionsTest.actif) << mauvais[i];
    // Each file is kept under its own name, never over an earlier one.
    const std::string cote = "Options Test.xml.illisible" + (i == 0 ? std::string() : std::to_string(i + 1));
    std::ifstream garde(dossier / cote, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(garde), {}), mauvais[i]);
    ASSERT_EQ(boites.Demandes.size(), 2u) << mauvais[i];
    const TMessageBoxDemande& avis = boites.Demandes[1];
    EXPECT_EQ(avis.Options, MB_OK | MB_ICONWARNING);
    const String debut = u"Le fichier d'options \"" + fichier + u"\" n'a pas pu être lu (";
    EXPECT_EQ(avis.Texte.substr(0, debut.size()), debut);
    EXPECT_NE(avis.Texte.find(u"Il a été mis de côté sous le nom \"" + Utf8ToString((dossier / cote).string()) +
                              u"\" et les options par défaut s'appliquent."),
              String::npos)
        << StringToUtf8(avis.Texte);
  }
}

TEST_F(OptionsWrapperTest, TextsWithForbiddenCharactersSaveAndReadBack) {
  TWrapperTest w;
  GOptionsTest.groupe.texte = u"ligne\u000Bsuite";
  w.Initialiser();
  w.ToFile();
  GOptionsTest = TypeOptionsTest{};
  BoitesScriptees boites(IDYES);
  TOptionsWrapper::ChargerDepuisFichier(TWrapperTest::ClassInfo());
  EXPECT_EQ(boites.Demandes.size(), 1u);  // only the question: the file was read
  EXPECT_EQ(GOptionsTest.groupe.texte, u"ligne suite");
  EXPECT_TRUE(fs::exists(dossier / "Options Test.xml"));
}

TEST_F(OptionsWrapperTest, DeletingALinkLeavesItsTarget) {
  Ecrire("cible.xml", "<Options/>");
  fs::create_symlink(dossier / "cible.xml", dossier / "Options Test.xml");
  TWrapperTest w;
  w.DeleteFile();
  EXPECT_FALSE(fs::exists(fs::symlink_status(dossier / "Options Test.xml")));
  EXPECT_TRUE(fs::exists(dossier / "cible.xml"));
  w.DeleteFile();  // nothing left to delete: ignored
}

TEST_F(OptionsWrapperTest, LibrariesOptionsLoadedFromTheirFile) {
  TOptionsWrapperLibrairies w;
  EXPECT_EQ(w.NomOptions(), u"Options Librairies");
  w.Initialiser();
  ASSERT_EQ(w.GetNbOptions(), 17);
  for (Integer n = 0; n < w.GetNbOptions(); ++n) EXPECT_TRUE(w.EstValeurParDefaut(n)) << n;
  std::map<String, Integer> numeros;
  for (Integer n = 0; n < w.GetNbOptions(); ++n) numeros[w.GetNomOption(n)] = n;
  const Integer assertion = numeros.at(u"assertions.asm_int_3");
  EXPECT_EQ(w.GetTypeOption(assertion), u"TypeOptionAssert");
  EXPECT_EQ(w.GetValeurOption(assertion), u"cAssertStd");
  EXPECT_EQ(w.GetDescriptionOption(numeros.at(u"debug")),
            S("active le mode de debug (accès aux menus + infos détaillées)"));
  EXPECT_EQ(w.GetValeurOption(numeros.at(u"reseau.TaillePaquetsFlux")), u"64");
  EXPECT_EQ(w.GetValeurOption(numeros.at(u"xi.IgnoreCheckCurrent")), u"TRUE");

  Ecrire("Options Librairies.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><Options><Boolean nom="debug" val="-1"/>)"
         R"(<Proprietes nom="assertions"><Integer nom="asm_int_3" val="2"/></Proprietes>)"
         R"(<Proprietes nom="reseau"><Cardinal nom="TaillePaquetsFlux" val="128"/></Proprietes>)"
         R"(<Proprietes nom="inconnu"><Integer nom="x" val="1"/></Proprietes></Options>)");
  OptionsWrapperLibrairies::Initialiser();
  EXPECT_TRUE(OptionsLibrairies::Options.debug);
  EXPECT_EQ(OptionsLibrairies::Options.assertions.asm_int_3, TypeOptionAssert::cAssertDialogue);
  EXPECT_EQ(OptionsLibrairies::Options.reseau.TaillePaquetsFlux, 128u);
  EXPECT_TRUE(OptionsLibrairies::Options.xi.IgnoreCheckCurrent);
}

TEST_F(OptionsWrapperTest, ProductOptionSets) {
  struct Attendu {
    const char* chemin;
    const char16_t* type;
    const char* valeur;
    const char* description;
  };
  const Attendu communs[] = {
      {"debug", u"Boolean", "FALSE", "active le mode de debug"},
      {"majautoserviceweb.actif", u"Boolean", "TRUE",
       "activation de la MAJ Auto par service web (Si =False, alors RazUroZIV)"},
      {"majautoserviceweb.timersleep", u"Cardinal", "0",
       "Temps (en ms) que l'application va mettre pour quitter"},
      {"SMS.PortServeurTest", u"Integer", "80", "Port du Serveur SMS de test"},
      {"SMS.NomServeurTest", u"STRING", "sms.test.invalid", "Nom du Serveur SMS de test"},
      {"demandeexportsts.urltest", u"STRING", "https://exportsts.test.invalid/",
       "url de test de demande d'export Tym vers STS"},
      {"SMS.VersionGestionnaireSMS", u"Integer", "30",
       "Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)"},
      {"NotifiantReseau.Seuil", u"Integer", "20",
       "Seuil de déclenchement d'envoi des notifications"},
      {"serveurhttp.TracesThreadEcoute", u"Boolean", "FALSE", ""},
      {"VerifRegistreMenuOrvane", u"Boolean", "TRUE",
       "Spécifie s'il faut vérifier dans le registre Windows qu'on peut afficher le menu orvane"},
      {"DebugGestionCache.AffichePatience", u"Boolean", "TRUE",
       "Affiche une fenêtre de patience lorsqu'on enregistre le cache"},
  };
  const Attendu internet[] = {
      {"ActiverRegroupement", u"Boolean", "TRUE", "Activer le regroupement des fichiers internet"},
      {"Offuscateur.MaxCaracteresLigne", u"Integer", "8000",
       "Nombre Max de caracteres par ligne (0 : pas de contrôle)"},
      {"Offuscateur.SupprimerZonesDebug", u"Boolean", "FALSE",
       "Supprimer les zones DEBUG \"/*[IFDEBUG]*/\""},
  };
  OptionsCommunProduits::Initialiser();
  OptionsCommunProduitsFichiersInternet::Initialiser();
  TOptionsWrapperCommunProduits cp;
  TOptionsWrapperCommunProduitsFichiersInternet fi;
  EXPECT_EQ(cp.NomOptions(), u"Options CommunProduits");
  EXPECT_EQ(fi.NomOptions(), u"Options CommunProduits Fichiers Internet");
  const auto verifier = [](TOptionsWrapper& w, Integer nb, std::span<const Attendu> attendus) {
    w.Initialiser();
    ASSERT_EQ(w.GetNbOptions(), nb);
    std::map<String, Integer> numeros;
    for (Integer n = 0; n < nb; ++n) {
      numeros[w.GetNomOption(n)] = n;
      EXPECT_TRUE(w.EstValeurParDefaut(n));
    }
    for (const Attendu& a : attendus) {
      const Integer n = numeros.at(S(a.chemin));
      EXPECT_EQ(w.GetTypeOption(n), a.type) << a.chemin;
      EXPECT_EQ(w.GetValeurOption(n), S(a.valeur)) << a.chemin;
      EXPECT_EQ(w.GetDescriptionOption(n), S(a.description)) << a.chemin;
    }
  };
  verifier(cp, 26, communs);
  verifier(fi, 11, internet);

  Ecrire("Options CommunProduits.xml",
         R"(<Options><Proprietes nom="SMS"><String nom="NomServeurTest">sms.local</String>)"
         R"(<Boolean nom="Envoyer" val="False"/></Proprietes></Options>)");
  OptionsWrapperCommunProduits::Initialiser();
  EXPECT_EQ(OptionsCommunProduits::Options.SMS.NomServeurTest, u"sms.local");
  EXPECT_FALSE(OptionsCommunProduits::Options.SMS.Envoyer);
  OptionsCommunProduits::Initialiser();
  EXPECT_TRUE(OptionsCommunProduits::Options.SMS.Envoyer);
}

}  // namespace OptionsWrapperTests
