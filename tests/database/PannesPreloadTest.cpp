// The program's side of the failing-disk check run from outside (tests/pannes/pannes-disque.sh):
// each run of this test does one step the script names, in a process of its own, so that a base
// written under an injected failure is read back by a process that did not write it. Without the
// script's variables it does nothing.
//   QL_PANNES_DOSSIER   the folder of the bases
//   QL_PANNES_ETAPE     creer | sauver:<save|saveas|copy> | lire:<name>,<name>...
// Output lines: "RESULTAT ok|signale", "ETAT <name> ancien|nouveau|melange|illisible|absent".
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/journal/NetInfosFichierEnregistrerSous.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tests/database/BaseEcoleEssai.h"

namespace ql {
namespace PannesPreloadTest {

using essai_base_ecole::BaseEcole;

std::string Variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v ? v : "";
}

String Chemin(const std::string& nom) {
  return Utf8ToString((std::filesystem::path(Variable("QL_PANNES_DOSSIER")) / (nom + ".ver")).string());
}

// The old state: 40 weeks and one level; the new one: 41 weeks and two.
void Niveau(TBaseXiVer& t, const char16_t* libelle) {
  TypeNiveau n = t.XiNiveau->NouvelArticle();
  n.Libelle = libelle;
  ASSERT_NE(t.XiNiveau->Creer(&n), 0u);
}

std::string Etat(const std::string& nom) {
  if (!std::filesystem::exists(StringToUtf8(Chemin(nom)))) return "absent";
  BaseEcole lue;
  try {
    IPtr<IResultat> resultat;
    lue.Base->LireBase(Chemin(nom), {}, resultat, nullptr, 0, 0, nullptr);
    if (resultat || !lue.Base->EstChargee()) return "illisible";
  } catch (std::exception&) {
    return "illisible";
  }
  const Cardinal semaines = lue.Tables->ParametresAnnee->NombreSemaines();
  const Integer niveaux = lue.Tables->XiNiveau->NombreArticles();
  if (semaines == 40 && niveaux == 1) return "ancien";
  if (semaines == 41 && niveaux == 2) return "nouveau";
  return "melange";
}

TEST(PannesPreload, Etape) {
  const std::string etape = Variable("QL_PANNES_ETAPE");
  if (etape.empty() || Variable("QL_PANNES_DOSSIER").empty()) GTEST_SKIP() << "run by tests/pannes/pannes-disque.sh";
  essai_base_ecole::TablesStockees stockees;
  if (etape == "creer") {
    BaseEcole b;
    IPtr<IErreur> erreur;
    b.Base->CreerNouvelleBase(Chemin("ecole"), {}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur);
    b.Tables->ParametresAnnee->SetNombreSemaines(40);
    Niveau(*b.Tables, u"6EME");
    IPtr<IResultat> resultat;
    b.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    ASSERT_FALSE(resultat);
    // An earlier copy, which the copy step writes over.
    b.Base->EnregistrerUneCopieSous(Chemin("copie"), false, resultat);
    ASSERT_FALSE(resultat);
    return;
  }
  if (etape.rfind("sauver:", 0) == 0) {
    const std::string quoi = etape.substr(7);
    BaseEcole b;
    IPtr<IResultat> lu;
    b.Base->LireBase(Chemin("ecole"), {}, lu, nullptr, 0, 0, nullptr);
    ASSERT_TRUE(b.Base->EstChargee());
    b.Tables->ParametresAnnee->SetNombreSemaines(41);
    Niveau(*b.Tables, u"5EME");
    bool signale = false;
    try {
      if (quoi == "save") {
        IPtr<IResultat> resultat;
        b.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
        signale = resultat != nullptr;
      } else if (quoi == "saveas") {
        TInfosFichierEnregistrerSous demande;
        demande.InitChoixImpose(Chemin("neuve"), false);
        IPtr<IErreur> erreur;
        b.Base->EnregistrerSous({}, nullptr, erreur, nullptr, &demande, true, true, {}, 0, 0);
        signale = erreur != nullptr;
      } else if (quoi == "copy") {
        IPtr<IResultat> resultat;
        b.Base->EnregistrerUneCopieSous(Chemin("copie"), false, resultat);
        signale = resultat != nullptr;
      } else {
        FAIL() << "unknown step " << etape;
      }
    } catch (std::exception&) {
      signale = true;
    }
    std::printf("RESULTAT %s\n", signale ? "signale" : "ok");
    return;
  }
  if (etape.rfind("lire:", 0) == 0) {
    std::string noms = etape.substr(5) + ",";
    for (std::size_t debut = 0, fin; (fin = noms.find(',', debut)) != std::string::npos; debut = fin + 1) {
      const std::string nom = noms.substr(debut, fin - debut);
      if (!nom.empty()) std::printf("ETAT %s %s\n", nom.c_str(), Etat(nom).c_str());
    }
    return;
  }
  FAIL() << "unknown step " << etape;
}

}  // namespace PannesPreloadTest
}  // namespace ql
