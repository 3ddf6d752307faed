// The application options: defaults, descriptions and the start-up reset.
#include "tables/VerOptionsApplication.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>


namespace ql {
namespace VerOptionsApplicationTest {

struct Cas {
  const char* Chemin;
  const char16_t* Description;
  bool ParDefaut;  // for the switches
};

// Every option in declaration order; the packet size is the only integer.
const Cas Options[] = {
    {"debug", u"active le mode de debug (accès aux menus + infos détaillées)", false},
    {"VerificationSynchroRequete.actif", u"active la vérification de synchonisation fichier/mémoire", false},
    {"AdmissionPostBac", u"Active le menu pour l'export vers Admission Post-Bac", true},
    {"ExportLPC", u"Active le menu pour l'export vers LPC", true},
    {"ImportGIBIIViaLPC", u"Active le menu pour l'import depuis fichier LPC", true},
    {"IdentDevoirDansCommentaire",
     u"Active l'affichage des Ident et DateCreation dans les commentaires de la liste des devoirs", false},
    {"AfficherCoutSMS", u"La colonne affichant le coût des SMS est affichée", false},
    {"TestHebergement", u"Active l'affichage du menu Fichier > Générer un fichier à envoyer au serveur hébergé", true},
    {"TaillePaquetPourHebergement", u"Taille en Mo des paquets envoyés pour l'hébergement", false},
    {"ToujoursCahierTexte", u"Force l'autorisation accès cahier de texte en monoposte", false},
    {"ImportGIBII", u"Active le menu pour l'import GIBII", true},
    {"EditerAvecTinyMCE", u"Active le nouvel éditeur de texte", true},
    {"ProgressionSansSousDossier", u"Progression importee sans sous dossiers", false},
    {"AutoriseAccesAuxProgressions", u"Acces aux Progressions en mode administratif", false},
    {"ActiverLaGestionDesTAFsDansLesProgressions", u"Activer l'utilisation travaux à faire dans les progressions",
     false},
    {"AutoriseAffectationElementsProgressionAuxCours",
     u"Autorise l'affectation des éléments de progressions aux cours", false},
    {"ActiverRemplissageProgressionsDepuisCahierDeTextes",
     u"Active l'option qui permet de récupérer des cahiers de textes dans une progression", false},
    {"ParametreCommentaireOrientation",
     u"Permettre au Chef d'établissement de saisir un commentaire dans l'orientation", false},
    {"AutorisationsPersonnelsAgenda", u"Acces des personnels à la modification de l'agenda", false},
    {"ExportNotaNet", u"Export NOTANET", false},
    {"SaisiePersonnelsActualites", u"Acces des personnels à la saisie des actualités", false},
    {"TracePublipostage", u"Trace les publipostages", false},
    {"ExportInfoEleveEnClaire", u"Export infos eleves en claire", false},
    {"ModifierModaliteDElection", u"Active le paramétrage des modalités d'élection pour Admission Post-Bac", false},
    {"AdmissionPostBac_3emeEtape", u"Active l'export des résultats de 1ère vers APB (Activation en Juin 2012)", true},
};

TEST(OptionsApplication, ChaqueOptionDecriteAvecSonDefautALaBonnePlace) {
  const auto& d = VerOptionsApplication::Description();
  ASSERT_EQ(d.size(), std::size(Options));
  const auto* defauts = reinterpret_cast<const Byte*>(&OptionsApplicationParDefaut);
  for (std::size_t i = 0; i < d.size(); ++i) {
    const Cas& cas = Options[i];
    EXPECT_EQ(d[i].Chemin, Utf8ToString(cas.Chemin)) << i;
    EXPECT_EQ(d[i].Description, String(cas.Description)) << cas.Chemin;
    ASSERT_GE(d[i].Offset, 0);
    ASSERT_LE(static_cast<std::size_t>(d[i].Offset + d[i].Taille), sizeof(TypeOptionsApplication));
    if (std::strcmp(cas.Chemin, "TaillePaquetPourHebergement") == 0) {
      EXPECT_EQ(d[i].Taille, static_cast<Integer>(sizeof(Integer)));
      Integer taille = -1;
      std::memcpy(&taille, defauts + d[i].Offset, sizeof taille);
      EXPECT_EQ(taille, 0);
    } else {
      EXPECT_EQ(d[i].Taille, static_cast<Integer>(sizeof(Boolean))) << cas.Chemin;
      EXPECT_EQ(defauts[d[i].Offset] != 0, cas.ParDefaut) << cas.Chemin;
    }
  }
  EXPECT_EQ(String(VerOptionsApplication::NomOptions), u"Options VERDANE");
}

TEST(OptionsApplication, LeDemarrageRemetLesDefauts) {
  OptionsApplication.AdmissionPostBac_3emeEtape = false;
  OptionsApplication.ExportNotaNet = true;
  OptionsApplication.TaillePaquetPourHebergement = 12;
  OptionsApplication.VerificationSynchroRequete.actif = true;
  VerOptionsApplication::Initialiser();
  EXPECT_TRUE(OptionsApplication.AdmissionPostBac_3emeEtape);
  EXPECT_FALSE(OptionsApplication.ExportNotaNet);
  EXPECT_EQ(OptionsApplication.TaillePaquetPourHebergement, 0);
  EXPECT_FALSE(OptionsApplication.VerificationSynchroRequete.actif);
  EXPECT_FALSE(OptionsApplication.debug);
}

}  // namespace VerOptionsApplicationTest
}  // namespace ql
