// The command line's reader, the base named on it, and the service actions, which report that
// nothing could be done on a system without a services manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/frame/CmdLine.h"
#include "app/frame/ServiceNTOrvane.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"

namespace ql {
namespace LigneDeCommandeTests {

class LigneDeCommande : public ::testing::Test {
 protected:
  void SetUp() override {
    ancienne = MessageBox::DefinirProcedure([this](const TMessageBoxDemande& d) {
      Boites.push_back(d);
      return IDOK;
    });
  }
  void TearDown() override {
    MessageBox::DefinirProcedure(ancienne);
    CmdLine::DefinirArguments({});
    ServiceNTOrvane::Finaliser();
  }
  static void Arguments(std::vector<String> a) {
    a.insert(a.begin(), u"/opt/quillary/quillary");
    CmdLine::DefinirArguments(std::move(a));
  }
  std::vector<TMessageBoxDemande> Boites;
  TProcedureMessageBox ancienne;
};

TEST_F(LigneDeCommande, ArgumentsJusquAuDoubleTiret) {
  Arguments({u"-Identifiant", u"S", u"/Titre", u"T", u"--", u"-Critere", u"C"});
  EXPECT_EQ(TCmdLine::ParamCount(), 4);
  EXPECT_EQ(TCmdLine::ParamStr(0), u"/opt/quillary/quillary");
  EXPECT_EQ(TCmdLine::ParamStr(4), u"T");
  EXPECT_TRUE(TCmdLine::ParamStr(5).empty());
  EXPECT_TRUE(TCmdLine::ParamStr(-1).empty());
  EXPECT_TRUE(TCmdLine::IemeParametreEst(1, u"Identifiant"));
  EXPECT_TRUE(TCmdLine::IemeParametreEst(3, u"Titre"));
  EXPECT_FALSE(TCmdLine::IemeParametreEst(1, u"identifiant"));
  String v = u"inchangée";
  EXPECT_TRUE(TCmdLine::ValeurParam(u"Titre", v));
  EXPECT_EQ(v, u"T");
  // Arguments after "--" are invisible to the switches.
  v = u"inchangée";
  EXPECT_FALSE(TCmdLine::ValeurParam(u"Critere", v));
  EXPECT_EQ(v, u"inchangée");
  EXPECT_EQ(TCmdLine::ParamsDbg(), (std::vector<String>{u"-Critere", u"C"}));
  Arguments({u"-Groupe"});
  v = u"x";
  EXPECT_TRUE(TCmdLine::ValeurParam(u"Groupe", v));
  EXPECT_TRUE(v.empty());
  EXPECT_TRUE(TCmdLine::ParamsDbg().empty());
}

TEST_F(LigneDeCommande, SvcEnToutesCasses) {
  for (const Char* a : {u"-svc", u"/SVC", u"-Svc"}) {
    Arguments({a});
    EXPECT_TRUE(CmdLine::EstLanceCommeService()) << StringToUtf8(a);
    EXPECT_TRUE(TServiceNTOrvane().EstLance());
  }
  for (const Char* a : {u"svc", u"-svcx", u"--svc"}) {
    Arguments({a});
    EXPECT_FALSE(CmdLine::EstLanceCommeService()) << StringToUtf8(a);
  }
  Arguments({u"-svc", u"--"});
  EXPECT_TRUE(CmdLine::EstLanceCommeService());
  Arguments({u"--", u"-svc"});
  EXPECT_FALSE(CmdLine::EstLanceCommeService());
}

TEST_F(LigneDeCommande, BaseNommeeSurLaLigneDeCommande) {
  const String d = Utf8ToString(::testing::TempDir()) + u"ligne-de-commande/";
  ForceDirectories(d);
  std::ofstream(CheminSysteme(d + u"ma base.ver")) << "x";
  std::ofstream(CheminSysteme(d + u"seule.ver")) << "x";
  Arguments({u"-DllConvBase", d + u"seule.ver", u"/svc"});
  EXPECT_EQ(CmdLine::FichierBaseLigneDeCommande(), d + u"seule.ver");
  // A path with a blank given without quotes, split in two arguments.
  Arguments({d + u"ma", u"base.ver"});
  EXPECT_EQ(CmdLine::FichierBaseLigneDeCommande(), d + u"ma base.ver");
  // A teacher grade file's name holds " - ": the lone "-" is a piece of it, not a switch.
  std::ofstream(CheminSysteme(d + u"Classe4B - 2011.vqx")) << "x";
  Arguments({d + u"Classe4B", u"-", u"2011.vqx", u"-UnitTest"});
  EXPECT_EQ(CmdLine::FichierBaseLigneDeCommande(), d + u"Classe4B - 2011.vqx");
  Arguments({u"-UnitTests", d + u"seule.ver"});
  EXPECT_TRUE(CmdLine::FichierBaseLigneDeCommande().empty());
  Arguments({u"-svc", u""});
  EXPECT_TRUE(CmdLine::FichierBaseLigneDeCommande().empty());
  Arguments({u"relative.ver"});
  EXPECT_EQ(CmdLine::FichierBaseLigneDeCommande(), ExpandFileName(u"relative.ver"));
  std::filesystem::remove_all(CheminSysteme(d));
}

TEST_F(LigneDeCommande, SansActionRienNeSePasse) {
  Arguments({u"-Identifiant", u"S", u"base.ver"});
  EXPECT_FALSE(ServiceNTOrvane::TraiterLigneDeCommande());
  EXPECT_TRUE(Boites.empty());
}

TEST_F(LigneDeCommande, EnregistrementImpossibleSignaleEtTermine) {
  Arguments({u"-InstallerServiceNT", u"-Identifiant", u"S", u"-Titre", u"T", u"-Descriptif", u"D",
             u"-NomApplication", u"N", u"-Verbose"});
  EXPECT_TRUE(ServiceNTOrvane::TraiterLigneDeCommande());
  const TServiceNTOrvane* s = ServiceNTOrvane::Service();
  EXPECT_EQ(s->Identifiant(), u"S");
  EXPECT_EQ(s->NomAffiche(), u"Orvane - T");
  EXPECT_EQ(s->Description(), u"D");
  EXPECT_EQ(s->ParametresLigneDeCommande(), u" \"-Verbose\"");
  const String chemin = s->CheminProgramme();
  const String fin = u" \"-Verbose\" -svc";
  ASSERT_GT(chemin.size(), fin.size());
  EXPECT_EQ(chemin.substr(chemin.size() - fin.size()), fin);
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Texte, u"Veuillez renouveler l'opération plus tard.");
  EXPECT_EQ(Boites[0].Options, MB_OK | MB_ICONINFORMATION);
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(u"S"));
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"S"), 0);
}

TEST_F(LigneDeCommande, ParametreManquant) {
  Arguments({u"-InstallerServiceNT", u"-Identifiant", u"S", u"-Descriptif", u"D", u"-NomApplication", u"N"});
  EXPECT_TRUE(ServiceNTOrvane::TraiterLigneDeCommande());
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Texte, u"Paramètre \"Titre\" manquant");
  EXPECT_EQ(Boites[0].Options, MB_OK | MB_ICONERROR);
  Boites.clear();
  Arguments({u"-DesinstallerServicesNTOrvane"});
  EXPECT_TRUE(ServiceNTOrvane::TraiterLigneDeCommande());
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Texte, u"Paramètre \"Critere\" manquant");
}

TEST_F(LigneDeCommande, RapportsSilencieux) {
  Arguments({u"-DesinstallerServiceNT", u"-Identifiant", u"S", u"-NomApplication", u"N", u"-uninstall"});
  EXPECT_TRUE(ServiceNTOrvane::TraiterLigneDeCommande());
  EXPECT_TRUE(Boites.empty());
  Arguments({u"-DesinstallerServiceNT", u"-Identifiant", u"S", u"-NomApplication", u"N"});
  EXPECT_TRUE(ServiceNTOrvane::TraiterLigneDeCommande());
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Texte, u"Veuillez renouveler l'opération plus tard.");
  // No service of the maker can be found: nothing to report.
  Boites.clear();
  Arguments({u"-DesinstallerServicesNTOrvane", u"-Critere", u"Quillary"});
  EXPECT_TRUE(ServiceNTOrvane::TraiterLigneDeCommande());
  EXPECT_TRUE(Boites.empty());
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceOrvane());
}

TEST(ServiceNTOrvaneTextes, EtatsApresSuppression) {
  EXPECT_EQ(TServiceControlManager::TexteEtat(0, u"Orvane - T"),
            u"Le service Orvane - T a été supprimé, il n'est plus enregistré comme service Windows ...");
  EXPECT_EQ(TServiceControlManager::TexteEtat(7, u"X"), u"Le service X est suspendu ...");
  EXPECT_TRUE(TServiceControlManager::TexteEtat(8, u"X").empty());
}

}  // namespace LigneDeCommandeTests
}  // namespace ql
