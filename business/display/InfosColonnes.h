// The column model of lists: one process-wide table of column definitions (list kind, column
// key, availability, visibility, editability, captions, rank, width per size class), the
// operations list screens use on it, the families of columns it is built from, and the column
// block of the user's preferences stream.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/SetOf.h"

namespace ql {

class TStream;
struct TypeVersion;

enum class TypeGenreFichierTym : Byte { FichierCFG, FichierIMP };
QL_ENUM(TypeGenreFichierTym, FichierCFG, FichierIMP)

// Stored: the order is fixed.
enum class TypeEnumereListe : Byte {
  ListeAffichageMatiere, ListeImpressionMatiere, ListeAffichageProf, ListeImpressionProf, ListeAffichageGroupe,
  ListeImpressionGroupe, ListeAffichageClasse, ListeImpressionClasse, ListeAffichageEleve, ListeImpressionEleve,
  ListeImpressionElevesParCours, ListeImportationEleve, ListeImpressionGEleve, ListeImpressionCEleve,
  ListeAffichageResponsable, ListeImpressionResponsable, ListeAffichageServiceSelection, ListeAffichageMaitreDeStage,
  ListeImpressionMaitreDeStage, ListeAffichageAbsenceEleve, ListeImpressionAbsenceEleve, ListeAffichagePersonnel,
  ListeImpressionPersonnel, ListeAffichageInspecteur, ListeImpressionInspecteur, ListeImpressionPunitions,
  ListeImpressionSanctions, ListeImpressionPunitionsProgramme, ListeAffichageEntreprise, ListeImpressionEntreprise,
  ListeAffichageStagiaire, ListeImpressionStagiaire, ListeAffichageDevoir, ListeImpressionDevoir
};
QL_ENUM(TypeEnumereListe, ListeAffichageMatiere, ListeImpressionMatiere, ListeAffichageProf, ListeImpressionProf,
        ListeAffichageGroupe, ListeImpressionGroupe, ListeAffichageClasse, ListeImpressionClasse, ListeAffichageEleve,
        ListeImpressionEleve, ListeImpressionElevesParCours, ListeImportationEleve, ListeImpressionGEleve,
        ListeImpressionCEleve, ListeAffichageResponsable, ListeImpressionResponsable, ListeAffichageServiceSelection,
        ListeAffichageMaitreDeStage, ListeImpressionMaitreDeStage, ListeAffichageAbsenceEleve,
        ListeImpressionAbsenceEleve, ListeAffichagePersonnel, ListeImpressionPersonnel, ListeAffichageInspecteur,
        ListeImpressionInspecteur, ListeImpressionPunitions, ListeImpressionSanctions,
        ListeImpressionPunitionsProgramme, ListeAffichageEntreprise, ListeImpressionEntreprise,
        ListeAffichageStagiaire, ListeImpressionStagiaire, ListeAffichageDevoir, ListeImpressionDevoir)

// Stored: the order is fixed.
enum class TypeGenreTailleColonne : Byte {
  TailleCol640X480, TailleCol800X600, TailleCol1024X768, TailleCol1152X864, TailleCol1280X1024, TailleCol1600X1200,
  TailleColAutre1, TailleColAutre2, TailleColExp, TailleColImp
};
QL_ENUM(TypeGenreTailleColonne, TailleCol640X480, TailleCol800X600, TailleCol1024X768, TailleCol1152X864,
        TailleCol1280X1024, TailleCol1600X1200, TailleColAutre1, TailleColAutre2, TailleColExp, TailleColImp)

enum class TypeAttributColonne : Byte { ColAutorise, ColVisible, ColEditable, ColSupprimable };
QL_ENUM(TypeAttributColonne, ColAutorise, ColVisible, ColEditable, ColSupprimable)
using TypeAttributsColonne = SetOf<TypeAttributColonne, 0, 7>;

using TypeTableauTailleColonne = std::array<Integer, 10>;

struct TypeInfosColonne {
  TypeGenreFichierTym GenreFichier = TypeGenreFichierTym::FichierCFG;
  TypeEnumereListe Liste = TypeEnumereListe::ListeAffichageMatiere;
  String NomColonne;
  TypeAttributsColonne Attributs;
  String LibelleCourt;
  String LibelleLong;
  Cardinal Rang = 0;
  TypeTableauTailleColonne Taille{};
};
QL_RECORD(TypeInfosColonne, GenreFichier, Liste, NomColonne, Attributs, LibelleCourt, LibelleLong, Rang, Taille)

class TXiInfosColonne : public TXiC<TypeInfosColonne> {
  QL_CLASS(TXiInfosColonne, TXiC<TypeInfosColonne>)

 public:
  TXiInfosColonne();
  // Unique by list kind, then key ignoring case; a one-field search compares the kind alone.
  TIndexComparaison<TypeInfosColonne>* TriParNom;
  TIndexComparaison<TypeInfosColonne>* TriParRang;
  TIndexComparaison<TypeInfosColonne>* TriParGenreFichier;
};

namespace InfosColonnes {

// A family of columns: its kinds (each with its file kind), its keys in rank order (entry 0 the
// placeholder), their default widths, and their captions (short, long) by key.
struct TFamilleColonnes {
  std::vector<std::pair<TypeEnumereListe, TypeGenreFichierTym>> Genres;
  std::vector<const Char*> Noms;
  std::vector<TypeTableauTailleColonne> Largeurs;
  std::vector<std::pair<const Char*, const Char*>> Libelles;  // parallel to Noms
};
// The families the table is built from, in building order.
const std::vector<TFamilleColonnes>& Familles();
const TFamilleColonnes* FamilleDuGenre(TypeEnumereListe AGenre);

TXiInfosColonne* GInfosColonnes();

// The keys of the columns some lists are sorted by, set by their list screens and kept with a
// base's preferences in this order.
struct TColonnesTri {
  String GColonneTriMatieres;
  String GColonneTriGroupes = u"ColGroupeNom";
  String GColonneTriClasses = u"ColClasseNom";
  String GColonneTriEleves;
  String GColonneTriEleves2;
  String GColonneTriAffichageEleves;
};
TColonnesTri& ColonnesTri();
TypeInfosColonne& Courant();
Cardinal NumeroCourant();

bool AccederInfosColonne(TypeEnumereListe AListe, const String& ANomColonne);
bool ModifierAttributColonne(TypeEnumereListe AListe, const String& ANomColonne, bool AValeur,
                             TypeAttributsColonne AMasque);
void EnregistrerInfosColonne(Cardinal ANumero, const TypeInfosColonne& AInfos);
void SauverPositionInfosColonnes();
void RestaurerPositionInfosColonnes();
// The position of a key in a family's name array, 0 when absent.
Byte IndiceColonne(const TFamilleColonnes& AFamille, const String& ANomColonne);

// The class family column is offered only while no user is connected through the users base.
void AutoriserColonneFamilleClasse();
// Frees and builds the table with the families' default columns (no captions).
void CreerTableInfosColonnes();
void DefinirLibellesColonnes();
// Rank, widths and visibility of every column of the kinds of that file kind back to the defaults.
void ReinitialiserListes(TypeGenreFichierTym AGenreFichier);
void ReinitialiserListesAffichage();
void ReinitialiserListesImpression();
// The table as a base without stored preferences finds it.
void InitialiserPreferences();

// The column block: count, then each record in TriParGenreFichier order.
bool SauverInfosColonnes(TStream& AFlux);
// Reads a block of version AVersion over the table reset to its defaults. Old blocks (before
// 11) carry the marker 108 and 108-byte records; "Erreur de lecture du flux" otherwise.
bool ChargerInfosColonnes(TStream& AFlux, const TypeVersion& AVersion);
void CorrigerLibellesStagiaire(const TypeVersion& AVersion);

void Initialiser();
void Finaliser();

}  // namespace InfosColonnes

}  // namespace ql
