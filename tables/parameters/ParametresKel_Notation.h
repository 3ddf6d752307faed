// The base's grading defaults: the Surmark computation, the rhythm given to new classes and
// groups, the default scale of a service's marks, the maximum length of each kind of appreciation
// and some display switches.
#pragma once

#include "foundation/values/ParametresBase.h"
#include "tables/types/Type_GenreAppreciation.h"
#include "tables/types/Type_GenreNotation.h"
#include "tables/types/Type_GenreSurmark.h"

namespace ql {

using TypeTaillesMaxAppreciation = TableauEnum<TypeGenreAppreciation, Cardinal>;

class TParametresNotation : public TParametresBase {
  QL_CLASS(TParametresNotation, TParametresBase)

 public:
  // Holds the defaults from the start.
  TParametresNotation();

  void InitialiserParDefaut() override;
  // Orders 0 to 10; an enumeration value outside its type is refused with ERangeError.
  void AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& AParametres) override;

  TypeGenreSurmark GenreSurmarkParDefaut() const { return FGenreSurmarkParDefaut; }
  Cardinal EcartSurmarkHaut() const { return FEcartSurmarkHaut; }
  Cardinal EcartSurmarkBas() const { return FEcartSurmarkBas; }
  bool AfficherMoyenneGenerale() const { return FAfficherMoyenneGenerale; }
  bool ResultatAfficherRegroupement() const { return FResultatAfficherRegroupement; }
  TypeGenreNotation NotationParDefaut() const { return FNotationParDefaut; }
  // A mark (whole part * 256 + hundredths).
  Cardinal BaremeServiceNotation() const { return FBaremeServiceNotation; }
  const TypeTaillesMaxAppreciation& TaillesMaxAppreciation() const { return FTaillesMaxAppreciation; }
  Cardinal TailleMaxAppreciation(TypeGenreAppreciation AGenre) const;
  bool AfficherMoyenneAnnuelleDesServices() const { return FAfficherMoyenneAnnuelleDesServices; }
  bool AfficherMoyenneGeneraleSuiviPluriannuel() const { return FAfficherMoyenneGeneraleSuiviPluriannuel; }
  bool AfficherAbbreviationNiveauDAcquisition() const { return FAfficherAbbreviationNiveauDAcquisition; }

  // Each records the order of its value's id with one unnamed value.
  void SetGenreSurmarkParDefaut(TypeGenreSurmark AValeur);                // 0
  void SetEcartSurmarkHaut(Cardinal AValeur);                             // 1
  void SetEcartSurmarkBas(Cardinal AValeur);                              // 2
  void SetAfficherMoyenneGenerale(bool AValeur);                          // 3
  void SetResultatAfficherRegroupement(bool AValeur);                     // 4
  void SetNotationParDefaut(TypeGenreNotation AValeur);                   // 5
  void SetBaremeServiceNotation(Cardinal AValeur);                        // 6
  // One value "App<kind>" per changed kind.
  void SetTaillesMaxAppreciation(const TypeTaillesMaxAppreciation& AValeurs);  // 7
  void SetAfficherMoyenneAnnuelleDesServices(bool AValeur);               // 8
  void SetAfficherMoyenneGeneraleSuiviPluriannuel(bool AValeur);          // 9
  void SetAfficherAbbreviationNiveauDAcquisition(bool AValeur);           // 10

 private:
  TypeGenreSurmark FGenreSurmarkParDefaut = TypeGenreSurmark::SurLEtablissement;
  Cardinal FEcartSurmarkHaut = 2;
  Cardinal FEcartSurmarkBas = 2;
  bool FAfficherMoyenneGenerale = true;
  bool FResultatAfficherRegroupement = false;
  TypeGenreNotation FNotationParDefaut = TypeGenreNotation::Trimestrielle;
  Cardinal FBaremeServiceNotation = 20 * 256;
  TypeTaillesMaxAppreciation FTaillesMaxAppreciation;
  bool FAfficherMoyenneAnnuelleDesServices = false;
  bool FAfficherMoyenneGeneraleSuiviPluriannuel = true;
  bool FAfficherAbbreviationNiveauDAcquisition = false;
};

}  // namespace ql
