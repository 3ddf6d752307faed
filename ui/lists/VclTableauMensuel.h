// The calendar-like table of the web-space agenda and of the canteen menus: a skinned list
// whose rows are weeks and whose columns are days (optionally a lunch and an evening column per
// day), each cell showing the day number and the items of that half day. The positions, dates,
// titles and the choices of colours and lines are plain functions tested without a window; the
// two record tables are ordered in-memory tables of the unit.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"
#include "ui/lists/OvSkinListe.h"

namespace ql {

class TGraphic;
class TOvCheckBox;

struct TypeAffichageCellule {
  TDateTime Date;  // midnight for the day or lunch column, noon for the evening column
  std::array<Byte, 13> RangDansCellule{};
  Cardinal RangMax = 0;
  TColor Couleur = 0xFFFFFF;
};

struct TypeAffichageZone {
  Cardinal NumeroArticle = 0;
  TDateTime Date;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  Cardinal Rang = 0;
  bool Debut = false;
  bool Fin = false;
  TColor Couleur = 0xFFFFFF;
  String Titre;
  String Texte;
  bool Publie = false;
};

namespace VclTableauMensuel {
// Records the current year and month, day 1, as the month shown by default.
void Initialiser();
TDateTime MoisParDefaut();
// Dates closer than this are the same half day.
inline constexpr double ToleranceDate = 1.0 / (24 * 60 * 60);
// -1, 0 or 1: the engine's comparison of dates, with its tolerance.
Integer ComparerDates(TDateTime A, TDateTime B);
// 2 for two columns per day, 1 for any other count.
Integer ColonnesParJourValide(Integer AColonnesParJour);
// The day (an index into the days shown, from 1) and the half (1 lunch, 2 evening) of column n
// (from 1) with k columns per day; one column per day stands for the half day the screen
// chose when it shows a single half day.
Integer JourDeColonne(Integer AColonne, Integer AColonnesParJour);
Integer DemiJourneeDeColonne(Integer AColonne, Integer AColonnesParJour, bool ADemiJourneeUnique, bool AMidi);
// The Monday of the date's week.
TDateTime LundiDeLaSemaine(TDateTime ADate);
// The half day of a cell: the Sunday before the first date's week + the day's weekday number
// (1 Monday .. 7 Sunday) + 7 x (row - 1), plus 12 hours for the evening.
TDateTime DateCellule(TDateTime APremiereDate, Integer AJourSemaine, Integer ALigne, Integer ADemiJournee);
// "Du 26 février\r\nau 3 mars": the week's Monday and the following Sunday.
String TitreSemaine(TDateTime ALundi);
// The line under a point of a cell (from 1; 0 in the top band).
Integer LigneSousPoint(Integer AY, Integer AHauteurBande, Integer AHauteurLigne);
Integer HauteurLigneTableau(Integer AHauteurLigne, Integer ANombreLignes, Integer AHauteurBande);
// The text colour on a background: white when its lightness (0-240) is at most 90, or below
// 161 with a hue above 120; black otherwise.
TColor ChoisirCouleurTexteSurFond(TColor AFond);
// The background of a cell without items: white when its day is ticked or the date outside
// the usable dates and the cell table has a record for it, else the skinned list's light
// colour; for an unticked usable date the colour set's lightest.
TColor CouleurFondCellule(bool AvecElements, bool ACocheeOuHorsDates, bool AEnregistrementCellule,
                          TColor ACouleurLegereListe, TColor ACouleurLightJeu);
}  // namespace VclTableauMensuel

// The cells' records, indexed on the date.
class TXiAffichageCellule {
 public:
  void Vider() { FArticles.clear(); }
  // Adds the record, or writes it over the record of the same half day.
  void Ajouter(const TypeAffichageCellule& AArticle);
  // The record of a half day (with the dates' tolerance), nil when absent.
  const TypeAffichageCellule* ChercherParDate(TDateTime ADate) const;
  Integer NombreArticles() const { return static_cast<Integer>(FArticles.size()); }

 private:
  std::map<double, TypeAffichageCellule>::const_iterator Trouver(TDateTime ADate) const;
  std::map<double, TypeAffichageCellule> FArticles;
};

// The items, indexed on the date, then on the date and the title.
class TXiAffichageZone {
 public:
  void Vider() { FArticles.clear(); }
  void Ajouter(TypeAffichageZone AArticle);
  // The items of a half day in the order of the (date, title) index.
  std::vector<const TypeAffichageZone*> ListeParDate(TDateTime ADate) const;
  // The item on a line of a half day (agenda), nil when none.
  const TypeAffichageZone* ChercherParDateEtRang(TDateTime ADate, Cardinal ARang) const;
  Integer NombreArticles() const { return static_cast<Integer>(FArticles.size()); }

 private:
  std::vector<TypeAffichageZone> FArticles;
};

enum class TypeModeTableauMensuel : Byte { tmAgenda, tmMenus };

// What the screen showing the table provides: its own filling, edits and selection changes.
struct IEcranTableauMensuel {
  virtual ~IEcranTableauMensuel() = default;
  virtual void RemplirTables(TXiAffichageCellule& ACellules, TXiAffichageZone& AZones) = 0;
  virtual bool Editer(TDateTime ADate, Cardinal AArticle) = 0;
  virtual void SelectionChangee() = 0;
  virtual bool CreationPermise() { return false; }
  // Deletes an item through the base's services; false when they refuse.
  virtual bool SupprimerArticle(Cardinal AArticle) { return false; }
};

class TTableauMensuel : public TOvSkinListe {
  QL_CLASS(TTableauMensuel, TOvSkinListe)

 public:
  explicit TTableauMensuel(TComposant* AOwner);
  ~TTableauMensuel() override;

  IEcranTableauMensuel* Ecran = nullptr;
  TypeModeTableauMensuel Mode = TypeModeTableauMensuel::tmAgenda;
  TDateTime PremiereDate;
  Integer NombreSemaines = 5;
  Integer ColonnesParJour = 1;
  std::vector<Integer> JoursAffiches{1, 2, 3, 4, 5, 6, 7};
  Integer LargeurPremiereColonne = 90;
  Integer LargeurColonneJour = 100;
  Integer HauteurBande = 14;
  Integer HauteurLigne = 14;
  Integer LargeurSelection = 2;
  TDateTime DateMinUtilisable, DateMaxUtilisable;
  bool DemiJourneeUnique = false;
  bool DemiJourneeMidi = true;
  Integer MinimumLignes = 1;
  TGraphic* ImagePublie = nullptr;     // not owned
  TGraphic* ImageNonPublie = nullptr;  // not owned
  // The day columns' ticks (one per day column and half day), and their check boxes, shown on
  // demand in the title cells.
  std::vector<bool> JoursCoches;
  void AfficherCoches(bool AAfficher);
  TOvCheckBox* Coche(Integer AColonne) const;

  TXiAffichageCellule& Cellules() { return FCellules; }
  TXiAffichageZone& Zones() { return FZones; }
  // Rebuilds the tables (the cells every 12 hours of the usable dates, the screen's filling),
  // the lines per cell and the layout.
  void Reconstruire();
  Integer MaximumLignes() const { return FMaximumLignes; }
  TDateTime DateDeCellule(Integer ACol, Integer ARow) const;
  bool DateUtilisable(TDateTime ADate) const;

  // The selection.
  Integer ColonneSelectionnee() const { return FCol; }
  Integer LigneSelectionnee() const { return FRow; }
  TDateTime DateSelectionnee() const { return FDateSelection; }
  Integer LigneDansCellule() const { return FLigneCellule; }
  Cardinal ArticleSelectionne() const { return FArticle; }
  // A click at a point of the list: selects the cell, the line and the item under it.
  void Cliquer(Integer X, Integer Y);
  void DoubleCliquer();
  bool SelectionUtilisable() const;
  // Asks the screen to edit the selected cell's item (none to create one); the table is
  // rebuilt when the screen accepts.
  bool EditerSelection(bool ACreation);
  // Forgets the selection.
  void ViderSelection();

 private:
  void Disposer();
  void DessinerCellule(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState);
  void DessinerTitre(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState);
  void PlacerCoches();
  TXiAffichageCellule FCellules;
  TXiAffichageZone FZones;
  std::vector<TOvCheckBox*> FCoches;  // owned (components)
  bool FCochesAffichees = false;
  Integer FMaximumLignes = 1;
  Integer FCol = 0, FRow = 0, FLigneCellule = 0;
  TDateTime FDateSelection;
  Cardinal FArticle = 0;
};

// The main menu's commands on the current agenda or menu screen: create, modify and delete
// the selected item, with their enabled states. Without a current screen (this edition has no
// agenda or menu screen) they do nothing and are disabled.
class TCommandesTableauMensuel {
 public:
  explicit TCommandesTableauMensuel(String AQuestionSuppression)
      : FQuestionSuppression(std::move(AQuestionSuppression)) {}
  IEcranTableauMensuel* Ecran = nullptr;
  TTableauMensuel* Tableau = nullptr;
  void Creer();
  void Modifier();
  // Asks the confirmation; on yes the screen deletes the item, the selection is forgotten and
  // the table rebuilt.
  void Supprimer();
  bool CreerActif() const;
  bool ModifierActif() const;
  bool SupprimerActif() const;

 private:
  bool Present() const { return Ecran && Tableau; }
  String FQuestionSuppression;
};

}  // namespace ql
