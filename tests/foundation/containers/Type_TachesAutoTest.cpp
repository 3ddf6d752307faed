#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/containers/Type_TachesAuto.h"

using namespace ql;

namespace Type_TachesAutoTests {
namespace {
using OA = TypeOptionArchivage;
using ME = TypeModificationExportAutoVD;
using M = TMethodesOptionsArchivage;
}  // namespace

TEST(Type_TachesAuto, SetsPackIntoTheLowByte) {
  struct Cas {
    TypeOptionsArchivage Ensemble;
    Cardinal Valeur;
  };
  const Cas cas[] = {{{}, 0},
                     {{OA::oaAChaqueOuverture}, 1},
                     {{OA::oaQuotidien}, 2},
                     {{OA::oaAChaqueOuverture, OA::oaAPremiereOuverture}, 5},
                     {{OA::oaAChaqueOuverture, OA::oaQuotidien, OA::oaAPremiereOuverture}, 7}};
  for (const Cas& c : cas) {
    EXPECT_EQ(M::EnsembleEnCardinal(c.Ensemble), c.Valeur);
    EXPECT_EQ(M::CardinalEnEnsemble(c.Valeur), c.Ensemble);
  }
  // Only the low byte counts, and only the bits of the type's values.
  EXPECT_EQ(M::CardinalEnEnsemble(0xFFFFFF02u), TypeOptionsArchivage{OA::oaQuotidien});
  const TypeOptionsArchivage tout = M::CardinalEnEnsemble(0xFFu);
  EXPECT_EQ(tout.Count(), 3);
  EXPECT_EQ(M::EnsembleEnCardinal(tout), 7u);

  using MV = TMethodesModificationsExportAutoVD;
  EXPECT_EQ(MV::EnsembleEnCardinal({ME::MEAVD_GAEV}), 4u);
  EXPECT_EQ(MV::EnsembleEnCardinal({ME::MEAVD_TYM, ME::MEAVD_ABS}), 3u);
  EXPECT_EQ(MV::CardinalEnEnsemble(0x106u),
            (TypeModificationsExportAutoVD{ME::MEAVD_ABS, ME::MEAVD_GAEV}));
}

TEST(Type_TachesAuto, ExportSettingsCheck) {
  TypeInfoExportCasIdProduit complet;
  complet.RechercheParIdProduit = true;
  complet.Destinataire = TypeDestExportCasIdProduit::DEIP_Zudari;
  complet.CodeRapprochement = u"ABC";
  complet.UrlExport = u"https://exemple.test/depot";
  complet.ExportAutoActif = true;

  struct Cas {
    const char* Nom;
    TypeInfoExportCasIdProduit Info;
    String Etablissement;
    std::string Attendu;
  };
  std::vector<Cas> cas;
  cas.push_back({"complete", complet, u"0123456A", ""});
  auto sans = complet;
  sans.RechercheParIdProduit = false;
  sans.Destinataire = TypeDestExportCasIdProduit::DEIP_Aucun;
  cas.push_back({"search off", sans, u"", ""});
  auto aucun = complet;
  aucun.Destinataire = TypeDestExportCasIdProduit::DEIP_Aucun;
  cas.push_back({"no recipient", aucun, u"",
                 "Vous devez spécifier par qui les données exportées peuvent être déchiffrées."});
  cas.push_back(
      {"no establishment", complet, u"", "Le numéro de l'établissement ne doit pas être vide."});
  auto code = complet;
  code.CodeRapprochement.clear();
  cas.push_back({"no code", code, u"X", "Le code de rapprochement ne doit pas être vide."});
  auto url = complet;
  url.UrlExport.clear();
  cas.push_back({"no url", url, u"X",
                 "L'URL de destination ne doit pas être vide si l'export automatique est activé."});
  url.ExportAutoActif = false;
  cas.push_back({"no url, no automatic export", url, u"X", ""});
  for (const Cas& c : cas)
    EXPECT_EQ(
        StringToUtf8(Type_TachesAuto::VerifierInfoExportCasIdProduit(c.Info, c.Etablissement)),
        c.Attendu)
        << c.Nom;
}

}  // namespace Type_TachesAutoTests
