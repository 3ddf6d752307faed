#include "tables/parameters/UtilitaireKel_VacancesScolaires.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"
#include "platform/xml/DocumentXml.h"
#include "tables/types/Type_ParametresCalculateur.h"

namespace ql {
namespace UtilitaireKel_VacancesScolaires {
namespace {

String& DossierDefini() {
  static String dossier;
  return dossier;
}

struct DateFichier {
  Integer Annee = 0;
  Integer Mois = 0;
  Integer Jour = 0;
};

bool Chiffres(const String& ATexte, std::size_t ADebut, std::size_t ANombre, Integer& AValeur) {
  AValeur = 0;
  for (std::size_t i = ADebut; i < ADebut + ANombre; ++i) {
    if (ATexte[i] < u'0' || ATexte[i] > u'9') return false;
    AValeur = AValeur * 10 + Integer(ATexte[i] - u'0');
  }
  return true;
}

// "YYYY-MM-DD" naming a real day; anything else is not read.
bool LireDateFichier(const String& ATexte, DateFichier& ADate) {
  const String t = Trim(ATexte);
  if (t.size() != 10 || t[4] != u'-' || t[7] != u'-') return false;
  if (!Chiffres(t, 0, 4, ADate.Annee) || !Chiffres(t, 5, 2, ADate.Mois) || !Chiffres(t, 8, 2, ADate.Jour))
    return false;
  TDateTime d;
  return TryEncodeDate(Word(ADate.Annee), Word(ADate.Mois), Word(ADate.Jour), d);
}

TDateTime JourDe(Integer AAnnee, Integer AMois, Integer AJour) { return EncodeDate(Word(AAnnee), Word(AMois), Word(AJour)); }

}  // namespace

String DossierFichierVacances() {
  if (!DossierDefini().empty()) return DossierDefini();
  return ExtractFilePath(Systeme::FichierProgramme());
}

void DefinirDossierFichierVacances(const String& ADossier) { DossierDefini() = ADossier; }

void DatesAnneeScolaireParDefaut(TDateTime& APremiereDate, TDateTime& ADerniereDate, bool& AVacances) {
  const Word annee = YearOf(BoucleEvenements::Maintenant());
  APremiereDate = EncodeDate(annee, 9, 1);
  ADerniereDate = TDateTime(APremiereDate.Valeur + 363);
  AVacances = false;
  if (Type_ParametresCalculateur::PaysDeDistribution() != TypeInfoBasePaysDistribution::IBP_FRANCE) return;
  const Possede<TRecuperateurDatesAnneeScolaireZone> recuperateur =
      CreerPossede<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneA, APremiereDate, ADerniereDate);
  if (!recuperateur->LesVacancesScolairesSontDefinies()) return;
  const TDateTime premiere = recuperateur->GetDateDebutAnneeScolaire();
  const TDateTime derniere = recuperateur->GetDateFinAnneeScolaire();
  // Holidays that hold neither reference day give no bound: a date of 0 would make a year
  // beginning in 1899. The plain default stands then.
  if (premiere.EstVide() || derniere.EstVide()) return;
  APremiereDate = premiere;
  ADerniereDate = derniere;
  AVacances = true;
}

}  // namespace UtilitaireKel_VacancesScolaires

using namespace UtilitaireKel_VacancesScolaires;

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateDepartPourCalcul,
                                                                         TDateTime ADateLimitePourCalcul)
    : FZone(AZone) {
  Integer annee = YearOf(ADateDepartPourCalcul);
  if (ZoneAnneeCivile()) {
    // The calendar year whose 1 January is nearer (a tie keeps the year).
    const Int64 jour = Int64(std::trunc(ADateDepartPourCalcul.Valeur));
    const Int64 versSuivante = std::llabs(jour - Int64(JourDe(annee + 1, 1, 1).Valeur));
    const Int64 versCourante = std::llabs(jour - Int64(JourDe(annee, 1, 1).Valeur));
    if (versSuivante < versCourante) ++annee;
  } else if (ADateLimitePourCalcul.Valeur > 0 && ADateLimitePourCalcul <= JourDe(annee, 8, 1)) {
    --annee;
  }
  FAnneePourCalcul = Word(annee);
  LireVacances();
}

bool TRecuperateurDatesAnneeScolaireZone::ZoneAnneeCivile() const {
  return FZone == TypeZoneDeVacances::ZoneCaledonie || FZone == TypeZoneDeVacances::ZoneWallisFutuna;
}

void TRecuperateurDatesAnneeScolaireZone::LireVacances() {
  FVacances.clear();
  if (FZone == TypeZoneDeVacances::ZoneNulle) return;
  const String fichier = IncludeTrailingPathDelimiter(DossierFichierVacances()) + String(NomFichierVacances);
  if (!FileExists(fichier)) return;
  if (FileSize(fichier) > TailleMaxFichierVacances)
    throw EDocumentXml(u"Le fichier des vacances scolaires \"" + fichier + u"\" est trop volumineux");
  TDocumentXml document;
  document.ChargerFichier(fichier);
  // The zone's label is one of the program's constants, never outside text.
  const String expression = u"//calendrier/zone[@libelle=\"" +
                            String(LibelleZoneDeVacances[std::size_t(FZone)]) + u"\"]/vacances";

  const Integer y = FAnneePourCalcul;
  bool anneeCivile = false;
  bool modeFixe = false;
  for (const TElementXml& vacances : document.SelectionnerElements(expression)) {
    DateFichier fin, debut;
    if (!LireDateFichier(vacances.Attribut(u"fin"), fin)) continue;
    // The first range read decides whether the file counts school years as calendar years.
    if (!modeFixe) {
      anneeCivile = fin.Mois < 7;
      modeFixe = true;
    }
    const bool finAvantFenetre = anneeCivile ? fin.Annee < y - 1 || (fin.Annee == y - 1 && fin.Mois < 12)
                                             : fin.Annee < y || (fin.Annee == y && fin.Mois < 8);
    if (finAvantFenetre) continue;
    if (!LireDateFichier(vacances.Attribut(u"debut"), debut)) continue;
    // The file lists a zone's ranges in order: nothing after this one can be in the window.
    if (debut.Annee > y + 1 || (debut.Annee == y + 1 && debut.Mois > (anneeCivile ? 1 : 8))) break;

    TypePlageVacances plage{JourDe(debut.Annee, debut.Mois, debut.Jour), JourDe(fin.Annee, fin.Mois, fin.Jour)};
    if (anneeCivile) {
      if (debut.Annee == y - 1 && debut.Mois < 12) plage.DateDebut = JourDe(y - 1, 12, 1);
      if (fin.Annee == y + 1 && fin.Mois > 1) plage.DateFin = JourDe(y + 1, 1, 31);
    } else {
      if (debut.Annee == y && debut.Mois < 8) plage.DateDebut = JourDe(y, 7, 31);
      if (fin.Annee == y + 1 && fin.Mois > 8) plage.DateFin = JourDe(y + 1, 8, 31);
    }
    FVacances.push_back(plage);
  }
  // Two ranges or fewer do not make a school year.
  if (FVacances.size() <= 2) FVacances.clear();
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const {
  const Integer y = FAnneePourCalcul;
  const TDateTime reference = ZoneAnneeCivile() ? JourDe(y, 1, 1) : JourDe(y, 8, 1);
  TDateTime resultat;
  for (const TypePlageVacances& plage : FVacances)
    if (plage.DateDebut < reference && reference < plage.DateFin) resultat = plage.DateFin;
  return resultat;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const {
  const Integer y = FAnneePourCalcul;
  const TDateTime reference = ZoneAnneeCivile() ? JourDe(y, 12, 31) : JourDe(y + 1, 7, 31);
  TDateTime resultat;
  for (const TypePlageVacances& plage : FVacances)
    if (plage.DateDebut < reference && reference < plage.DateFin) resultat = plage.DateDebut;
  return resultat;
}

}  // namespace ql
