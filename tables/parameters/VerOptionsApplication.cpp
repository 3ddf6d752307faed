#include "tables/parameters/VerOptionsApplication.h"

#include <cstddef>
#include <iterator>
#include <type_traits>

namespace ql {

TypeOptionsApplication OptionsApplication = OptionsApplicationParDefaut;

namespace VerOptionsApplication {

void Initialiser() { OptionsApplication = OptionsApplicationParDefaut; }

namespace {

static_assert(std::is_standard_layout_v<TypeOptionsApplication>);

template <typename T>
constexpr TypeGenreOption GenreOptionApplication() {
  static_assert(std::is_same_v<T, Boolean> || std::is_same_v<T, Integer>, "switches and one size");
  return std::is_same_v<T, Boolean> ? TypeGenreOption::goBoolean : TypeGenreOption::goInteger;
}

// One option field: its path, its description, its kind and where it lies in the record.
struct TOptionApplication {
  const char* Chemin;
  const char* Texte;
  TypeGenreOption Genre;
  Integer Offset;
  Integer Taille;
};

#define QL_OPTION_APPLICATION(champ, texte)                                                             \
  TOptionApplication {                                                                                  \
    #champ, texte, GenreOptionApplication<decltype(OptionsApplicationParDefaut.champ)>(),                \
        static_cast<Integer>(reinterpret_cast<const std::byte*>(&OptionsApplicationParDefaut.champ) -    \
                             reinterpret_cast<const std::byte*>(&OptionsApplicationParDefaut)),          \
        static_cast<Integer>(sizeof(OptionsApplicationParDefaut.champ))                                  \
  }

TypeDescriptionOptions ConstruireDescriptionApplication() {
  static const TOptionApplication options[] = {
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
  // The attributes live as long as the description that points to them: the program's life.
  static const DeclNomOptions nom(NomOptions);
  static const std::vector<Possede<DeclOption>> attributs = [] {
    std::vector<Possede<DeclOption>> a;
    for (const TOptionApplication& o : options) a.push_back(CreerPossede<DeclOption>(Utf8ToString(o.Texte)));
    return a;
  }();
  TypeDescriptionOptions d;
  d.Nom = &nom;
  for (std::size_t i = 0; i < std::size(options); ++i) {
    const TOptionApplication& o = options[i];
    d.Champs.push_back(
        TypeChampOption{Utf8ToString(o.Chemin), o.Genre, o.Offset, o.Taille, attributs[i].get(), {}, {}});
  }
  return d;
}

#undef QL_OPTION_APPLICATION

}  // namespace

const TypeDescriptionOptions& Description() {
  static const TypeDescriptionOptions d = ConstruireDescriptionApplication();
  return d;
}

}  // namespace VerOptionsApplication
}  // namespace ql
