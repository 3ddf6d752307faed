// The user preference stream: the connected user's personal settings of a base (settings pages,
// screen options, window places, sort orders, the extraction and order of records, the display
// parameters), written as one binary stream into the side file of the base and read back when
// the user connects. What belongs to screens or layers not built yet is kept here as read, and
// written back unchanged, until they take it over through the seams below.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql {

class TStream;

namespace VerParametresUtilisateur {

// The version written in the header: 21.0.0.15.
inline constexpr Byte VersionFlux[4] = {21, 0, 0, 15};
inline constexpr Integer TailleEntete = 128;
inline constexpr StringView LibelleAnneeEnCours = u"Année en cours";
// The sort value of a subject absent from its block.
inline constexpr Integer ValeurTriMatiereParDefaut = -2147483647;

// One list column as the column model writes it.
struct TColonne {
  Byte GenreFichier = 0;
  Byte Liste = 0;
  String NomColonne;
  Byte Attributs = 0;
  String LibelleCourt;
  String LibelleLong;
  Integer Rang = 0;
  std::array<Byte, 40> Taille{};
};

// The twenty tables of the extraction block, in stream order, then the post-bac classes.
enum class TypeBlocExtraction : Byte {
  Professeurs, Classes, Groupes, MetaMatieres, Matieres, RelationsNiveauMetaMatiere, Eleves, Devoirs, Natures,
  SecteursActivite, Zones, Medias, Responsables, MaitresDeStage, Personnels, ModelesLettres, Dossiers, Entreprises,
  EvaluationsCompetences, HistoriqueEvaluations
};
inline constexpr Integer NombreBlocsExtraction = 20;
// The element size of each block of the extraction, in stream order.
inline constexpr Integer TaillesElements[NombreBlocsExtraction] = {8, 8, 8, 12, 12, 12, 8, 8, 8, 8,
                                                                  8, 8, 8, 8, 8, 8, 8, 8, 8, 8};

// The elements of one table block by record identifier: the bytes after the identifier, as
// stored (their meaning is the table's: extraction flags, orders).
using TBlocTable = std::map<Integer, std::vector<Byte>>;

struct TParametresUtilisateur {
  // 1. Header.
  Byte Version[4] = {21, 0, 0, 15};
  bool CalculSurmark = false;
  bool OrdreChronologiqueDevoirs = false;
  bool MasquerDonneesAutresProfesseurs = false;
  bool LibellesCreneaux = false;
  Byte PositionEnteteEleve = 0;
  TDateTime DebutIntervalleVieScolaire;
  TDateTime FinIntervalleVieScolaire;
  bool GrapheMoyenneClasse = false;
  bool GrapheRepartitionNotes = false;
  bool GrapheMoyenneNiveau = false;
  bool GrapheCouleurMatiere = false;
  bool AfficherSalleGrilleSaisie = false;
  bool GrapheMoyenneClasseAutres = false;
  bool NePasUtiliserAssistantSaisie = false;
  bool MessagesConfirmation = true;
  // 2. Columns read and not applied to any column model.
  std::vector<TColonne> Colonnes;
  // 4. Sort orders: subjects, groups, classes, pupils (two), pupil-selection frame.
  std::array<String, 6> TrisListes;
  // 5.
  Cardinal CouleurLignesAlternees = 0;
  // 7. Mail-merge sending options and the letters' 32-bit option.
  std::array<Byte, 3> OptionsPublipostage{0, 0, 1};
  Integer OptionLettres = 0;
  // 8.
  std::array<TBlocTable, NombreBlocsExtraction> Extraction;
  // 9. Raw average, pupil's rank, marks at or above the class average, at or above the average.
  std::array<Byte, 4> ParametresTableauNotes{1, 0, 0, 0};
  // 10.
  bool EnvoiParEmail = true;
  String MessageEmail;
  // 11.
  String DossierPhotos;
  // 12.
  Byte AffichageBilanAnnuel = 0;
  // 13. Left and top of the 14 photo windows.
  std::array<std::array<Integer, 2>, 14> PositionsPhotos{};
  // 14.
  std::array<Byte, 2> OptionsListePunitions{};
  Byte ToutAfficherOrientation = 0;
  Byte VerifierOrthographe = 0;
  std::array<Byte, 14> AffichageAutorisationsProfesseurs{};
  // 15.
  std::array<std::vector<Byte>, 14> StatistiquesEtablissement;
  // 16.
  std::array<Byte, 4> Options16{1, 1, 1, 0};
  std::vector<Byte> Tableau16 = std::vector<Byte>(7, 1);
  // 17. Classes extracted for the post-bac lists.
  TBlocTable ExtractionPostBac;
  // 18, 19.
  std::array<Byte, 8> OptionsResultats{};
  std::array<Byte, 3> OptionsDossierScolaire{1, 1, 1};
  // 21.
  bool AfficherEvaluationHistorique = true;
};

// The settings in force (one user of one base at a time).
TParametresUtilisateur& Courants();

// What the other owners of the stream do, until they exist: by default the columns, the print
// definitions and the display parameters are kept as read and written back.
struct TSeams {
  // Writes and reads the print definitions (the reader has them reset first). Default:
  // nothing written, nothing read.
  std::function<void(TStream& AFlux)> EcrireDefinitionsImpression;
  std::function<void(TStream& AFlux, const Byte AVersion[4])> LireDefinitionsImpression;
  std::function<void()> ReinitialiserDefinitionsImpression;
  // The display parameters of the display engine (one tag-length-value block). Default: the
  // block read is kept and written back; an empty block when none was read.
  std::function<void(TStream& AFlux)> EcrireParametresAffichage;
  std::function<void(TStream& AFlux)> LireParametresAffichage;
  std::function<void()> InitialiserParametresAffichage;
  // The number of families of kind 2 in the base (item 15's last array). Default: 0.
  std::function<Integer()> NombreFamillesGenre2;
  // Geometry the photo windows' defaults start from: the monitor's width and top, the main
  // window's left, top and width. Default: 1000, 0, 0, 0, 0.
  std::function<std::array<Integer, 5>()> GeometrieEcran;
  // The folder of the program, the default photo folder. Default: the executable's.
  std::function<String()> RepertoireApplication;
};
TSeams& Seams();
void ReinitialiserSeams();

// Items 1 to 21 in order; any exception ends the writing silently.
void EcrireParametresUtilisateur(TStream& AFlux);
// A header shorter than 128 bytes or of a version below 21: the defaults, nothing more read.
// Otherwise items 1 to 21: a read error in a sized value, a string or a count raises
// (EReadError) and ends the reading, the items read before keeping their new values. The
// table blocks never raise.
void LireParametresUtilisateur(TStream& AFlux);
void InitialiserParametresUtilisateur();

}  // namespace VerParametresUtilisateur
}  // namespace ql
