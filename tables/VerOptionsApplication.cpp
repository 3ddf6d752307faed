#include "tables/VerOptionsApplication.h"

#include <cstddef>

namespace ql {

TypeOptionsApplication OptionsApplication = OptionsApplicationParDefaut;

namespace VerOptionsApplication {

void Initialiser() { OptionsApplication = OptionsApplicationParDefaut; }

namespace {

#define QL_OPTION_APPLICATION(champ, texte)                                                              \
  TypeDescriptionOption {                                                                                \
    Utf8ToString(#champ), Utf8ToString(texte),                                                           \
        static_cast<Integer>(reinterpret_cast<const std::byte*>(&OptionsApplicationParDefaut.champ) -     \
                             reinterpret_cast<const std::byte*>(&OptionsApplicationParDefaut)),           \
        static_cast<Integer>(sizeof(OptionsApplicationParDefaut.champ))                                   \
  }

std::vector<TypeDescriptionOption> ConstruireDescriptionApplication() {
  return {
      QL_OPTION_APPLICATION(debug, "active le mode de debug (accès aux menus + infos détaillées)"),
      QL_OPTION_APPLICATION(VerificationSynchroRequete.actif,
                            "active la vérification de synchonisation fichier/mémoire"),
      QL_OPTION_APPLICATION(AdmissionPostBac, "Active le menu pour l'export vers Admission Post-Bac"),
      QL_OPTION_APPLICATION(ExportLPC, "Active le menu pour l'export vers LPC"),
      QL_OPTION_APPLICATION(ImportGIBIIViaLPC, "Active le menu pour l'import depuis fichier LPC"),
      QL_OPTION_APPLICATION(IdentDevoirDansCommentaire,
                            "Active l'affichage des Ident et DateCreation dans les commentaires de la liste des "
                            "devoirs"),
      QL_OPTION_APPLICATION(AfficherCoutSMS, "La colonne affichant le coût des SMS est affichée"),
      QL_OPTION_APPLICATION(TestHebergement,
                            "Active l'affichage du menu Fichier > Générer un fichier à envoyer au serveur hébergé"),
      QL_OPTION_APPLICATION(TaillePaquetPourHebergement, "Taille en Mo des paquets envoyés pour l'hébergement"),
      QL_OPTION_APPLICATION(ToujoursCahierTexte, "Force l'autorisation accès cahier de texte en monoposte"),
      QL_OPTION_APPLICATION(ImportGIBII, "Active le menu pour l'import GIBII"),
      QL_OPTION_APPLICATION(EditerAvecTinyMCE, "Active le nouvel éditeur de texte"),
      QL_OPTION_APPLICATION(ProgressionSansSousDossier, "Progression importee sans sous dossiers"),
      QL_OPTION_APPLICATION(AutoriseAccesAuxProgressions, "Acces aux Progressions en mode administratif"),
      QL_OPTION_APPLICATION(ActiverLaGestionDesTAFsDansLesProgressions,
                            "Activer l'utilisation travaux à faire dans les progressions"),
      QL_OPTION_APPLICATION(AutoriseAffectationElementsProgressionAuxCours,
                            "Autorise l'affectation des éléments de progressions aux cours"),
      QL_OPTION_APPLICATION(ActiverRemplissageProgressionsDepuisCahierDeTextes,
                            "Active l'option qui permet de récupérer des cahiers de textes dans une progression"),
      QL_OPTION_APPLICATION(ParametreCommentaireOrientation,
                            "Permettre au Chef d'établissement de saisir un commentaire dans l'orientation"),
      QL_OPTION_APPLICATION(AutorisationsPersonnelsAgenda, "Acces des personnels à la modification de l'agenda"),
      QL_OPTION_APPLICATION(ExportNotaNet, "Export NOTANET"),
      QL_OPTION_APPLICATION(SaisiePersonnelsActualites, "Acces des personnels à la saisie des actualités"),
      QL_OPTION_APPLICATION(TracePublipostage, "Trace les publipostages"),
      QL_OPTION_APPLICATION(ExportInfoEleveEnClaire, "Export infos eleves en claire"),
      QL_OPTION_APPLICATION(ModifierModaliteDElection,
                            "Active le paramétrage des modalités d'élection pour Admission Post-Bac"),
      QL_OPTION_APPLICATION(AdmissionPostBac_3emeEtape,
                            "Active l'export des résultats de 1ère vers APB (Activation en Juin 2012)"),
  };
}

#undef QL_OPTION_APPLICATION

}  // namespace

const std::vector<TypeDescriptionOption>& Description() {
  static const std::vector<TypeDescriptionOption> d = ConstruireDescriptionApplication();
  return d;
}

}  // namespace VerOptionsApplication
}  // namespace ql
