// The school holidays file "vacances.xml" beside the program: the holiday ranges of one zone
// around a reference year, the school-year bounds they give, and the default dates of a new
// school year.
//
// The file is outside input: it is only read, its size is bounded, a range whose "debut" or
// "fin" is not a date "YYYY-MM-DD" is left out, and the reading stops at the first range past the
// year's window.
#pragma once

#include "platform/rtl/Object.h"
#include "tables/types/Type_VacancesScolaires.h"

namespace ql {

class TRecuperateurDatesAnneeScolaireZone : public TObject {
  QL_CLASS(TRecuperateurDatesAnneeScolaireZone, TObject)

 public:
  // Fixes the reference year and reads the zone's holidays. Raises EDocumentXml when the file
  // exists but cannot be read as XML or is too large.
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateDepartPourCalcul,
                                      TDateTime ADateLimitePourCalcul);

  // The end of the last range holding the year's reference start day; 0 when none.
  TDateTime GetDateDebutAnneeScolaire() const;
  // The start of the last range holding the year's reference end day; 0 when none.
  TDateTime GetDateFinAnneeScolaire() const;
  // At least three ranges were kept.
  bool LesVacancesScolairesSontDefinies() const { return !FVacances.empty(); }

  const TypeTableauVacancesScolaires& Vacances() const { return FVacances; }
  Word AnneePourCalcul() const { return FAnneePourCalcul; }

 private:
  void LireVacances();
  // The zones whose school year is a calendar year.
  bool ZoneAnneeCivile() const;

  TypeTableauVacancesScolaires FVacances;
  Word FAnneePourCalcul = 0;
  TypeZoneDeVacances FZone = TypeZoneDeVacances::ZoneNulle;
};

namespace UtilitaireKel_VacancesScolaires {

inline constexpr StringView NomFichierVacances = u"vacances.xml";
// Larger files are refused rather than loaded whole.
inline constexpr Int64 TailleMaxFichierVacances = 16 * 1024 * 1024;

// The folder where "vacances.xml" is looked for: the program's folder unless a test or the
// application points elsewhere (an empty text puts the program's folder back).
String DossierFichierVacances();
void DefinirDossierFichierVacances(const String& ADossier);

// 1 September of today's year and 363 days later, or the bounds the holidays of zone A give
// (AVacances true). Today is the event loop's clock.
void DatesAnneeScolaireParDefaut(TDateTime& APremiereDate, TDateTime& ADerniereDate, bool& AVacances);

}  // namespace UtilitaireKel_VacancesScolaires
}  // namespace ql
