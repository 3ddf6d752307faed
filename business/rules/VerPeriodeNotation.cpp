#include "business/rules/VerPeriodeNotation.h"

#include <algorithm>
#include <cmath>

#include "business/rules/VerParcours.h"
#include "business/rules/VerRelationClasseEleve.h"
#include "business/toolkit/Enveloppes.h"
#include "database/services/ServiceKel_RelationPeriodeNotationClasse.h"
#include "database/base/BaseXiVer.h"
#include "engine/base/ListeNetBases.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {

namespace {

using GP = TypeGenrePeriodeNotation;
using GN = TypeGenreNotation;
using PO = TypePeriodeNotationOfficielle;

constexpr std::size_t NombreGenresNotation = 5;
using TChoixParNotation = std::array<Cardinal, NombreGenresNotation>;
constexpr TChoixParNotation ChoixParDefaut = {0, 2, 2, 1, 0};

struct TEtatPeriodes {
  TypeChoixNotation ChoixNotationCourant = TypeChoixNotation::TousLesDevoirs;
  TypeChoixNotation ChoixNotationSauve = TypeChoixNotation::TousLesDevoirs;
  bool ChoixNotationForce = false;
  GN GenreNotationCourant = GN::Aucun;
  Cardinal NumeroPeriodeNotationCourante = 0;
  TypePeriodeNotationCalcul PeriodeNotationCalculCourante;
  std::array<Integer, 3> CouleursPeriodes{};
  // Per open base (0 to 3).
  std::array<TChoixParNotation, 4> ChoixParNotation = {ChoixParDefaut, ChoixParDefaut, ChoixParDefaut, ChoixParDefaut};
  // The single saved copy (not a stack).
  TypePeriodeNotationCalcul SauvePeriodeCalcul;
  Cardinal SauveNumero = 0;
  TypeChoixNotation SauveChoix = TypeChoixNotation::TousLesDevoirs;
  GN SauveGenre = GN::Aucun;
};

TEtatPeriodes& EtatPeriodes() {
  static TEtatPeriodes etat;
  return etat;
}

TChoixParNotation& ChoixDeLaBase() {
  const Integer n = ListeNetBases::BaseCourante();
  return EtatPeriodes().ChoixParNotation[std::size_t(n >= 0 && n < 4 ? n : 0)];
}

TBaseXiVer* BasePeriodes() { return GetBaseCourante(); }
TXiPeriodeNotation* Periodes() {
  TBaseXiVer* b = BasePeriodes();
  return b ? b->XiPeriodeNotation : nullptr;
}

TDateTime DebutAnnee() {
  TBaseXiVer* b = BasePeriodes();
  return b && b->ParametresAnnee ? b->ParametresAnnee->PremiereDate() : TDateTime();
}
TDateTime FinAnnee() {
  TBaseXiVer* b = BasePeriodes();
  return b && b->ParametresAnnee ? b->ParametresAnnee->DerniereDate() : TDateTime();
}
// E0..E4: the boundaries of the official periods.
TDateTime Borne(PO APeriode) {
  TBaseXiVer* b = BasePeriodes();
  return b && b->ParametresAnnee ? b->ParametresAnnee->DateDebutPeriode(APeriode) : TDateTime();
}

Cardinal Predefinie(GP AGenre) {
  TXiPeriodeNotation* p = Periodes();
  return p ? p->NumeroPeriodePredefinie(AGenre) : 0;
}
GP GenrePredefini(Cardinal ANumero) {
  TXiPeriodeNotation* p = Periodes();
  return p ? p->GenrePeriodePredefinie(ANumero) : GP::pnUtilisateur;
}

bool LirePeriode(Cardinal ANumero, TypePeriodeNotation& APeriode) {
  TXiPeriodeNotation* p = Periodes();
  return p && ANumero != 0 && p->Lire(ANumero, APeriode);
}

const char16_t* const LibellesPredefinis[] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                              u"Semestre 1",  u"Semestre 2",  u"Annuelle"};

}  // namespace

// --- TPeriodeNotation ---

Cardinal TPeriodeNotation::GetArticleNumero(Integer A_IBase, const String& ALibelle) {
  TBaseXiVer* b = GetBaseDIndice(A_IBase);
  return b && b->XiPeriodeNotation ? b->XiPeriodeNotation->ChercherParLibelle(ALibelle) : 0;
}

Cardinal TPeriodeNotation::GetArticleNumero(const String& ALibelle) {
  return GetArticleNumero(ListeNetBases::BaseCourante(), ALibelle);
}

TypePeriodeNotationOfficielle TPeriodeNotation::GetPeriodeOfficielle(TypeGenreNotation AGenreNotation, TDateTime ADate) {
  if (ADate.Valeur < DebutAnnee().Valeur || ADate.Valeur >= FinAnnee().Valeur) return PO::PeriodeContinue;
  switch (AGenreNotation) {
    case GN::Trimestrielle:
      if (ADate.Valeur <= Borne(PO::PremierTrimestre).Valeur) return PO::PremierTrimestre;
      return ADate.Valeur <= Borne(PO::SecondTrimestre).Valeur ? PO::SecondTrimestre : PO::TroisiemeTrimestre;
    case GN::Semestrielle:
      return ADate.Valeur <= Borne(PO::PremierSemestre).Valeur ? PO::PremierSemestre : PO::SecondSemestre;
    default:
      return PO::PeriodeContinue;
  }
}

Cardinal TPeriodeNotation::GetArticleNumero(TypeGenreNotation AGenreNotation, TDateTime ADate) {
  if (ADate.Valeur < DebutAnnee().Valeur || ADate.Valeur >= FinAnnee().Valeur) return 0;
  Integer k = -1;
  if (AGenreNotation == GN::Annuelle) {
    k = Integer(GP::pnAnnuelle);
  } else if (AGenreNotation == GN::Trimestrielle || AGenreNotation == GN::Semestrielle) {
    k = Integer(GetPeriodeOfficielle(AGenreNotation, ADate));  // the first five kinds share their order
  }
  if (k < 0 || k > 5) return 0;
  return GetArticleNumero(String(LibellesPredefinis[k]));
}

bool TPeriodeNotation::EstUnePeriodeNotationOfficielle(const TypePeriodeNotation& AArticle) {
  const Integer o = Integer(AArticle.OrigineCreation);
  return o >= 1 && o <= 6;
}

bool TPeriodeNotation::EstUnePeriodeNotationOfficielle(Cardinal ANumero) {
  TypePeriodeNotation p;
  return LirePeriode(ANumero, p) && EstUnePeriodeNotationOfficielle(p);
}

String TPeriodeNotation::StrLibelle(Cardinal ANumero) {
  TypePeriodeNotation p;
  return LirePeriode(ANumero, p) ? p.Libelle : String();
}

bool TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation AGenreNotation,
                                                                      Cardinal N) {
  switch (AGenreNotation) {
    case GN::Trimestrielle: return N == 0 || (N >= 1 && N <= 3) || N > 6;
    case GN::Semestrielle: return N == 0 || (N >= 4 && N <= 5) || N > 6;
    case GN::Annuelle: return N == 0 || N > 5;
    default: return true;
  }
}

// --- TUtilitairePeriodeNotation ---

Cardinal TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(TypeGenreNotation AGenreNotation) {
  const Cardinal v = VerPeriodeNotation::ChoixParNotation(AGenreNotation);
  const bool trim = AGenreNotation == GN::Trimestrielle, sem = AGenreNotation == GN::Semestrielle;
  if (v == 1 && AGenreNotation == GN::Annuelle) return Predefinie(GP::pnAnnuelle);
  if (v == 2 && (trim || sem)) return Predefinie(trim ? GP::pnTrimestre1 : GP::pnSemestre1);
  if (v == 3 && (trim || sem)) return Predefinie(trim ? GP::pnTrimestre2 : GP::pnSemestre2);
  if (v == 4 && trim) return Predefinie(GP::pnTrimestre3);
  return 0;
}

Cardinal TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(Cardinal ANumeroPeriode) {
  TypePeriodeNotation p;
  if (!LirePeriode(ANumeroPeriode, p)) return 0;
  const Integer k = Integer(GenrePredefini(ANumeroPeriode));
  switch (p.InfosPeriodeNotation.GenreNotation) {
    case GN::Trimestrielle: return k >= 0 && k <= 2 ? Cardinal(k + 2) : 0;
    case GN::Semestrielle: return k == 3 || k == 4 ? Cardinal(k - 1) : 0;
    case GN::Annuelle: return k == 5 ? 1 : 0;
    default: return 0;
  }
}

namespace VerPeriodeNotation {

TypeChoixNotation ChoixNotationCourant() { return EtatPeriodes().ChoixNotationCourant; }
void SetChoixNotationCourant(TypeChoixNotation AChoix) { EtatPeriodes().ChoixNotationCourant = AChoix; }
TypeChoixNotation ChoixNotationSauve() { return EtatPeriodes().ChoixNotationSauve; }
bool ChoixNotationForce() { return EtatPeriodes().ChoixNotationForce; }
TypeGenreNotation GenreNotationCourant() { return EtatPeriodes().GenreNotationCourant; }
Cardinal NumeroPeriodeNotationCourante() { return EtatPeriodes().NumeroPeriodeNotationCourante; }
void SetNumeroPeriodeNotationCourante(Cardinal ANumero) { EtatPeriodes().NumeroPeriodeNotationCourante = ANumero; }
const TypePeriodeNotationCalcul& PeriodeNotationCalculCourante() { return EtatPeriodes().PeriodeNotationCalculCourante; }
const std::array<Integer, 3>& CouleursPeriodes() { return EtatPeriodes().CouleursPeriodes; }

Cardinal ChoixParNotation(TypeGenreNotation AGenreNotation) {
  const auto g = std::size_t(AGenreNotation);
  return g < NombreGenresNotation ? ChoixDeLaBase()[g] : 0;
}

void InitialiserPeriodeNotationCourante(TOpenArray<Cardinal> ATableauPeriodes) {
  TEtatPeriodes& e = EtatPeriodes();
  TChoixParNotation& choix = ChoixDeLaBase();
  choix = ChoixParDefaut;
  for (auto it = ATableauPeriodes.rbegin(); it != ATableauPeriodes.rend(); ++it) {
    const Cardinal n = *it;
    const GP k = GenrePredefini(n);
    switch (k) {
      case GP::pnTrimestre2:
      case GP::pnTrimestre3:
        e.ChoixNotationCourant = TypeChoixNotation::NotationParDefaut;
        e.NumeroPeriodeNotationCourante = n;
        e.GenreNotationCourant = GN::Trimestrielle;
        choix[std::size_t(GN::Trimestrielle)] = Cardinal(k) + 2;
        break;
      case GP::pnSemestre1:
      case GP::pnSemestre2:
        e.ChoixNotationCourant = TypeChoixNotation::NotationParDefaut;
        e.NumeroPeriodeNotationCourante = n;
        e.GenreNotationCourant = GN::Semestrielle;
        choix[std::size_t(GN::Semestrielle)] = Cardinal(k) - 1;
        break;
      case GP::pnAnnuelle:
        e.ChoixNotationCourant = TypeChoixNotation::NotationParDefaut;
        e.NumeroPeriodeNotationCourante = n;
        e.GenreNotationCourant = GN::Annuelle;
        choix[std::size_t(GN::Annuelle)] = 1;
        break;
      default:  // the first trimester, or a period that is not predefined
        e.GenreNotationCourant = GN::Trimestrielle;
        e.ChoixNotationCourant = TypeChoixNotation::NotationParDefaut;
        e.NumeroPeriodeNotationCourante = Predefinie(GP::pnTrimestre1);
        choix = ChoixParDefaut;
        break;
    }
  }
  e.ChoixNotationForce = false;
  e.ChoixNotationSauve = e.ChoixNotationCourant;
  e.PeriodeNotationCalculCourante = GetPeriodeNotationCalculCourante();
  e.CouleursPeriodes = {14852834, 5697528, 14865058};
}

TypePeriodeNotationCalcul GetPeriodeNotationCalculCourante() {
  TBaseXiVer* b = BasePeriodes();
  const TDateTime debut = b && b->ParametresAnnee ? b->ParametresAnnee->DateNotationDebut() : TDateTime();
  const TDateTime fin = b && b->ParametresAnnee ? b->ParametresAnnee->DateNotationFin() : TDateTime();
  return ConstruirePeriodeNotationCalcul(EtatPeriodes().ChoixNotationCourant, EtatPeriodes().NumeroPeriodeNotationCourante, debut, fin);
}

TypePeriodeNotationCalcul ConstruirePeriodeNotationCalcul(TypeChoixNotation AChoix, Cardinal ANumeroPeriode,
                                                          TDateTime ADateDebut, TDateTime ADateFin) {
  TypePeriodeNotationCalcul r;
  switch (AChoix) {
    case TypeChoixNotation::NotationParDefaut:
    case TypeChoixNotation::ParPeriode:
      r = RemplirPeriodeNotationCalcul(ANumeroPeriode);
      break;
    case TypeChoixNotation::EntreDates:
      r.DateDebutNotation = ADateDebut;
      r.DateFinNotation = ADateFin;
      break;
    default:
      r.DateDebutNotation = DebutAnnee();
      r.DateFinNotation = FinAnnee();
      break;
  }
  r.ChoixNotation = AChoix;
  if (AChoix != TypeChoixNotation::NotationParDefaut && AChoix != TypeChoixNotation::ParPeriode)
    r.NumeroPeriodeNotation = 0;
  return r;
}

TypePeriodeNotationCalcul RemplirPeriodeNotationCalcul(Cardinal N) {
  TypePeriodeNotationCalcul r;
  TXiPeriodeNotation* periodes = Periodes();
  if (!BasePeriodes() || !periodes || N == 0) {
    r.ChoixNotation = TypeChoixNotation::AnneeComplete;
    r.DateDebutNotation = DebutAnnee();
    r.DateFinNotation = FinAnnee();
    return r;
  }
  TGardeCurseur garde(periodes);
  Parcours::Acceder(periodes, N);
  const bool predefinie = GenrePredefini(N) != GP::pnUtilisateur;
  r.ChoixNotation = predefinie ? TypeChoixNotation::NotationParDefaut : TypeChoixNotation::ParPeriode;
  r.NumeroPeriodeNotation = N;
  TypePeriodeNotation p;
  if (periodes->Lire(N, p)) r.InfosPeriodeNotation = p.InfosPeriodeNotation;
  if (!predefinie) {
    r.DateDebutNotation = DateDebutPeriodeNotationCourante();
    r.DateFinNotation = DateFinPeriodeNotationCourante();
    return r;
  }
  const TDateTime debut = DebutAnnee();
  const auto veille = [](TDateTime d) { return TDateTime(d.Valeur - 1); };
  switch (r.InfosPeriodeNotation.GenreNotation) {
    case GN::Trimestrielle:
      switch (r.InfosPeriodeNotation.NotationTrimestrielle) {
        case TypeNotationTrimestrielle::Trimestre1:
          r.DateDebutNotation = debut;
          r.DateFinNotation = veille(Borne(PO::PremierTrimestre));
          break;
        case TypeNotationTrimestrielle::Trimestre2:
          r.DateDebutNotation = Borne(PO::PremierTrimestre);
          r.DateFinNotation = veille(Borne(PO::SecondTrimestre));
          break;
        case TypeNotationTrimestrielle::Trimestre3:
          r.DateDebutNotation = Borne(PO::SecondTrimestre);
          r.DateFinNotation = Borne(PO::TroisiemeTrimestre);
          break;
      }
      break;
    case GN::Semestrielle:
      if (r.InfosPeriodeNotation.NotationSemestrielle == TypeNotationSemestrielle::Semestre1) {
        r.DateDebutNotation = debut;
        r.DateFinNotation = veille(Borne(PO::PremierSemestre));
      } else {
        r.DateDebutNotation = Borne(PO::PremierSemestre);
        r.DateFinNotation = Borne(PO::SecondSemestre);
      }
      break;
    case GN::Annuelle:
      r.DateDebutNotation = debut;
      r.DateFinNotation = FinAnnee();
      break;
    default:
      break;
  }
  return r;
}

Cardinal NumeroPeriodeNotationCouranteDuGenre(TypeGenreNotation AGenreNotation) {
  const TEtatPeriodes& e = EtatPeriodes();
  if (e.ChoixNotationCourant != TypeChoixNotation::NotationParDefaut && e.NumeroPeriodeNotationCourante != 0)
    return e.NumeroPeriodeNotationCourante;
  const Cardinal v = ChoixParNotation(AGenreNotation);
  switch (AGenreNotation) {
    // A rhythm without remembered period gives none (never a number below 1).
    case GN::Trimestrielle: return v >= 1 ? v - 1 : 0;
    case GN::Semestrielle: return v >= 2 ? v + 2 : 0;
    case GN::Annuelle: return 6;
    default: return 0;
  }
}

Cardinal NumeroPremierePeriodeDuGenre(TypeGenreNotation AGenreNotation) {
  switch (AGenreNotation) {
    case GN::Semestrielle: return Predefinie(GP::pnSemestre1);
    case GN::Annuelle: return Predefinie(GP::pnAnnuelle);
    default: return Predefinie(GP::pnTrimestre1);
  }
}

void SauverPeriodeNotationCourante() {
  TEtatPeriodes& e = EtatPeriodes();
  e.SauvePeriodeCalcul = e.PeriodeNotationCalculCourante;
  e.SauveNumero = e.NumeroPeriodeNotationCourante;
  e.SauveChoix = e.ChoixNotationCourant;
  e.SauveGenre = e.GenreNotationCourant;
}

void RestaurerPeriodeNotationCourante() {
  TEtatPeriodes& e = EtatPeriodes();
  e.PeriodeNotationCalculCourante = e.SauvePeriodeCalcul;
  e.NumeroPeriodeNotationCourante = e.SauveNumero;
  e.ChoixNotationCourant = e.SauveChoix;
  e.GenreNotationCourant = e.SauveGenre;
}

String StrNomPeriodeNotation(Cardinal ANumero) { return TPeriodeNotation::StrLibelle(ANumero); }

String StrTrimestre(TypeNotationTrimestrielle ATrimestre) {
  switch (ATrimestre) {
    case TypeNotationTrimestrielle::Trimestre1: return u"Trimestre 1";
    case TypeNotationTrimestrielle::Trimestre2: return u"Trimestre 2";
    case TypeNotationTrimestrielle::Trimestre3: return u"Trimestre 3";
  }
  return {};
}

String StrSemestre(TypeNotationSemestrielle ASemestre) {
  switch (ASemestre) {
    case TypeNotationSemestrielle::Semestre1: return u"Semestre 1";
    case TypeNotationSemestrielle::Semestre2: return u"Semestre 2";
  }
  return {};
}

TypePeriodeDeNotation LireInfosPeriodeNotation(Cardinal ANumero) {
  TypePeriodeNotation p;
  return LirePeriode(ANumero, p) ? p.InfosPeriodeNotation : TypePeriodeDeNotation{};
}

bool PeriodeNotationADateDebut(Cardinal ANumero) {
  TypePeriodeNotation p;
  return LirePeriode(ANumero, p) && p.DateDebut.Valeur > 0;
}

bool PeriodeNotationADateFin(Cardinal ANumero) {
  TypePeriodeNotation p;
  return LirePeriode(ANumero, p) && p.DateFin.Valeur > 0;
}

TDateTime DateDebutPeriodeNotationCourante() {
  TypePeriodeNotation p;
  if (LirePeriode(Parcours::NumeroCourant(Periodes()), p) && p.DateDebut.Valeur > 0) return p.DateDebut;
  return DebutAnnee();
}

TDateTime DateFinPeriodeNotationCourante() {
  TypePeriodeNotation p;
  if (LirePeriode(Parcours::NumeroCourant(Periodes()), p) && p.DateFin.Valeur > 0) return p.DateFin;
  return FinAnnee();
}

bool EstDernierePeriodeDuRythme(Cardinal ANumero) {
  const TypePeriodeDeNotation i = LireInfosPeriodeNotation(ANumero);
  return (i.GenreNotation == GN::Trimestrielle && i.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre3) ||
         (i.GenreNotation == GN::Semestrielle && i.NotationSemestrielle == TypeNotationSemestrielle::Semestre2);
}

Integer RangPeriodeDansSonRythme(Cardinal ANumero) {
  const TypePeriodeDeNotation i = LireInfosPeriodeNotation(ANumero);
  if (i.GenreNotation == GN::Trimestrielle) return Integer(i.NotationTrimestrielle) + 1;
  if (i.GenreNotation == GN::Semestrielle) return Integer(i.NotationSemestrielle) + 1;
  return 1;
}

Integer NombrePeriodesDuRythmeDeLaClasseCourante() {
  TBaseXiVer* b = BasePeriodes();
  if (!b) return 1;
  switch (b->XiClasse->GenreNotation(Parcours::NumeroCourant(b->XiClasse))) {
    case GN::Trimestrielle: return 3;
    case GN::Semestrielle: return 2;
    default: return 1;
  }
}

bool ParcourirPeriodesNotation(TRappelParcours ARappel, void* AData) {
  TXiPeriodeNotation* p = Periodes();
  if (!p) return false;
  // Label order, as the label index sorts them.
  std::vector<Cardinal> numeros = p->ListeNumerosArticles();
  std::stable_sort(numeros.begin(), numeros.end(), [p](Cardinal a, Cardinal b) {
    return AnsiCompareText(p->LibellePeriode(a), p->LibellePeriode(b)) < 0;
  });
  return Parcours::ParcourirNumeros(numeros, p, ARappel, AData);
}

bool ParcourirPeriodesNotationOfficielles(TRappelParcours ARappel, void* AData) {
  TXiPeriodeNotation* p = Periodes();
  if (!p) return false;
  std::vector<Cardinal> officielles;
  for (const Cardinal n : p->ListeNumerosArticles())
    if (TPeriodeNotation::EstUnePeriodeNotationOfficielle(n)) officielles.push_back(n);
  return Parcours::ParcourirNumeros(officielles, p, ARappel, AData);
}

Integer ComparerPeriodesNotationCalcul(const TypePeriodeNotationCalcul& A, const TypePeriodeNotationCalcul& B) {
  const auto cmp = [](auto a, auto b) { return a < b ? -1 : (a > b ? 1 : 0); };
  if (A.ChoixNotation != B.ChoixNotation) return cmp(Integer(A.ChoixNotation), Integer(B.ChoixNotation));
  const TypePeriodeDeNotation& a = A.InfosPeriodeNotation;
  const TypePeriodeDeNotation& b = B.InfosPeriodeNotation;
  switch (A.ChoixNotation) {
    case TypeChoixNotation::NotationParDefaut:
      if (a.GenreNotation != b.GenreNotation) return cmp(Integer(a.GenreNotation), Integer(b.GenreNotation));
      if (a.GenreNotation == GN::Trimestrielle)
        return cmp(Integer(a.NotationTrimestrielle), Integer(b.NotationTrimestrielle));
      if (a.GenreNotation == GN::Semestrielle)
        return cmp(Integer(a.NotationSemestrielle), Integer(b.NotationSemestrielle));
      return 0;
    case TypeChoixNotation::EntreDates:
      if (A.DateDebutNotation.Valeur != B.DateDebutNotation.Valeur)
        return cmp(A.DateDebutNotation.Valeur, B.DateDebutNotation.Valeur);
      return cmp(A.DateFinNotation.Valeur, B.DateFinNotation.Valeur);
    case TypeChoixNotation::ParPeriode:
      return TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(&a, &b);
    default:
      return 0;
  }
}

void DatesAujourdhuiDansLAnnee(TDateTime& ADebut, TDateTime& AFin) {
  double d = std::trunc(BoucleEvenements::Maintenant().Valeur);
  if (d < DebutAnnee().Valeur) d = DebutAnnee().Valeur;
  if (d > FinAnnee().Valeur) d = FinAnnee().Valeur;
  ADebut = AFin = TDateTime(d);
}

bool PeriodeCorrespondAuChoixCourant(Cardinal N, bool AStrict) {
  TypePeriodeNotation p;
  if (!LirePeriode(N, p)) return false;
  const TEtatPeriodes& e = EtatPeriodes();
  const TypePeriodeNotationCalcul& courant = e.PeriodeNotationCalculCourante;
  const TypePeriodeDeNotation& i = p.InfosPeriodeNotation;
  switch (courant.ChoixNotation) {
    case TypeChoixNotation::TousLesDevoirs: return true;
    case TypeChoixNotation::AnneeComplete: return i.GenreNotation != GN::Aucun;
    case TypeChoixNotation::NotationParDefaut: {
      const TypePeriodeDeNotation& c = courant.InfosPeriodeNotation;
      if (i.GenreNotation == c.GenreNotation) {
        switch (i.GenreNotation) {
          case GN::Trimestrielle: return i.NotationTrimestrielle == c.NotationTrimestrielle;
          case GN::Semestrielle: return i.NotationSemestrielle == c.NotationSemestrielle;
          case GN::Annuelle: return courant.NumeroPeriodeNotation == Predefinie(GP::pnAnnuelle);
          default: return false;
        }
      }
      if (AStrict) return false;
      switch (i.GenreNotation) {
        case GN::Trimestrielle: return ChoixParNotation(GN::Trimestrielle) == Cardinal(i.NotationTrimestrielle) + 2;
        case GN::Semestrielle: return ChoixParNotation(GN::Semestrielle) == Cardinal(i.NotationSemestrielle) + 2;
        case GN::Annuelle: return Predefinie(GP::pnAnnuelle) == e.NumeroPeriodeNotationCourante;
        default: return false;
      }
    }
    case TypeChoixNotation::EntreDates: {
      TBaseXiVer* b = BasePeriodes();
      if (!b) return false;
      const double d = b->XiDevoir->DateDevoir(Parcours::NumeroCourant(b->XiDevoir)).Valeur;
      return d >= courant.DateDebutNotation.Valeur && d <= courant.DateFinNotation.Valeur;
    }
    case TypeChoixNotation::ParPeriode: {
      TBaseXiVer* b = BasePeriodes();
      TypeRelationDevoirService r;
      if (!b || !b->XiRelationDevoirService->Lire(Parcours::NumeroCourant(b->XiRelationDevoirService), r)) return false;
      return e.NumeroPeriodeNotationCourante == r.NumeroPeriodeNotationPrincipale ||
             e.NumeroPeriodeNotationCourante == r.NumeroPeriodeNotationSecondaire;
    }
  }
  return false;
}

bool AjouterGenreNotationDeLaClasseCourante(void* AData) {
  TBaseXiVer* b = BasePeriodes();
  if (b) static_cast<TypeEnsembleGenreNotation*>(AData)->Include(b->XiClasse->GenreNotation(Parcours::NumeroCourant(b->XiClasse)));
  return false;
}

void DatesSemaineCourante(TDateTime& ADebut, TDateTime& AFin) {
  TBaseXiVer* b = BasePeriodes();
  const double aujourdhui = std::trunc(BoucleEvenements::Maintenant().Valeur);
  if (!b || !b->ParametresAnnee || !b->ParametresGrille) {
    ADebut = AFin = TDateTime(aujourdhui);
    return;
  }
  const double dernier = b->ParametresAnnee->DerniereDateGrille().Valeur;
  if (aujourdhui > dernier) {
    ADebut = TDateTime(dernier - 7);
  } else {
    double d = aujourdhui;
    // The grid's first week day: its day index 0.
    for (int i = 0; i < 7 && b->ParametresGrille->JourDeLaDate(TDateTime(d)) != 0; ++i) d -= 1;
    ADebut = TDateTime(std::max(d, DebutAnnee().Valeur));
  }
  AFin = TDateTime(std::min(ADebut.Valeur + 6, dernier));
}

namespace {
struct TDonneesDevoir {
  const Cardinal* Classe;
  bool Strict;
};
bool ServiceDuDevoirDansPeriode(void* AData) {
  const auto& d = *static_cast<TDonneesDevoir*>(AData);
  TBaseXiVer& b = *BasePeriodes();
  TypeService service;
  if (!b.XiService->Lire(Parcours::NumeroCourant(b.XiService), service)) return false;
  const Cardinal donnee = d.Classe ? *d.Classe : 0;
  if (donnee != 0 && service.NumeroClasse != donnee) return false;
  TypeRelationDevoirService r;
  if (!b.XiRelationDevoirService->Lire(Parcours::NumeroCourant(b.XiRelationDevoirService), r)) return false;
  if (!VerPeriodeNotation::PeriodeCorrespondAuChoixCourant(r.NumeroPeriodeNotationPrincipale, d.Strict) &&
      !VerPeriodeNotation::PeriodeCorrespondAuChoixCourant(r.NumeroPeriodeNotationSecondaire, d.Strict))
    return false;
  if (!d.Classe) return true;
  const Cardinal classe = donnee != 0 ? donnee : service.NumeroClasse;
  const TDateTime date = b.XiDevoir->DateDevoir(Parcours::NumeroCourant(b.XiDevoir));
  if (service.NumeroGroupe != 0) {
    const TypeEnsembleCardinal groupe = b.XiRelationRessourceEleve->ElevesDeRessourceSurPeriode(
        service.NumeroGroupe, TypeGenreRessource::Groupe, date, date);
    const TypeEnsembleCardinal deClasse =
        b.XiRelationRessourceEleve->ElevesDeRessourceSurPeriode(classe, TypeGenreRessource::Classe, date, date);
    return groupe.ContientUnDe(deClasse);
  }
  return VerRelationClasseEleve::NombreDElevesDeLaClasseEntreDates(classe, date, date) > 0;
}
bool DevoirDansPeriode(const Cardinal* APNumeroClasse, bool AStrict) {
  if (!BasePeriodes()) return false;
  TDonneesDevoir d{APNumeroClasse, AStrict};
  return VerParcours::ParcourirServicesDuDevoir(&ServiceDuDevoirDansPeriode, &d);
}
}  // namespace

bool DevoirCourantDansPeriodeCourante(const Cardinal* APNumeroClasse) { return DevoirDansPeriode(APNumeroClasse, false); }
bool DevoirCourantDansPeriodeCouranteStrict(const Cardinal* APNumeroClasse) { return DevoirDansPeriode(APNumeroClasse, true); }

TDateTime DateFinPeriodeDeLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriode) {
  TBaseXiVer* b = BasePeriodes();
  if (!b) return TDateTime();
  if (GenrePredefini(ANumeroPeriode) == GP::pnUtilisateur) {
    TypePeriodeNotation p;
    return LirePeriode(ANumeroPeriode, p) ? p.DateFin : TDateTime();
  }
  TXiRelationPeriodeNotationClasse* r = b->XiRelationPeriodeNotationClasse;
  TypeRelationPeriodeNotationClasse relation;
  if (!r || !r->Lire(r->ChercherRelation(ANumeroClasse, ANumeroPeriode), relation)) return TDateTime();
  return relation.DateClotureVS;
}

void DatesPeriodeNotationDeLaClasse(Cardinal P, Cardinal C, TDateTime& ADebut, TDateTime& AFin) {
  TBaseXiVer* b = BasePeriodes();
  if (!b || C == 0 || !b->XiClasse->ArticleExiste(C)) {
    ADebut = DebutAnnee();
    AFin = FinAnnee();
    return;
  }
  Cardinal periode = P;
  const GP genreDonne = GenrePredefini(P);
  if (P == 0 || genreDonne != GP::pnUtilisateur) {
    switch (b->XiClasse->GenreNotation(C)) {
      case GN::Trimestrielle:
        if (genreDonne == GP::pnSemestre1 || genreDonne == GP::pnAnnuelle) periode = Predefinie(GP::pnTrimestre1);
        else if (genreDonne == GP::pnSemestre2) periode = Predefinie(GP::pnTrimestre2);
        break;
      case GN::Semestrielle:
        if (genreDonne == GP::pnTrimestre3) periode = Predefinie(GP::pnSemestre2);
        else if (genreDonne != GP::pnSemestre1 && genreDonne != GP::pnSemestre2) periode = Predefinie(GP::pnSemestre1);
        break;
      case GN::Annuelle: periode = Predefinie(GP::pnAnnuelle); break;
      default: break;
    }
  }
  const TypePeriodeNotationCalcul calcul = RemplirPeriodeNotationCalcul(periode);
  const GP genre = GenrePredefini(periode);
  ADebut = AFin = TDateTime();
  if (genre != GP::pnUtilisateur || PeriodeNotationADateDebut(periode) || PeriodeNotationADateFin(periode)) {
    switch (genre) {
      case GP::pnTrimestre2:
      case GP::pnTrimestre3:
      case GP::pnSemestre2:
        ADebut = TDateTime(DateFinPeriodeDeLaClasse(C, Predefinie(GP(Integer(genre) - 1))).Valeur + 1);
        AFin = DateFinPeriodeDeLaClasse(C, periode);
        break;
      case GP::pnUtilisateur:
        ADebut = calcul.DateDebutNotation;
        AFin = calcul.DateFinNotation;
        break;
      default:
        ADebut = calcul.DateDebutNotation;
        AFin = DateFinPeriodeDeLaClasse(C, periode);
        break;
    }
  }
  if (ADebut.Valeur > AFin.Valeur) AFin = ADebut;
}

std::vector<Cardinal> ListePeriodesPredefiniesOuvertes() {
  std::vector<Cardinal> ouvertes;
  TBaseXiVer* b = BasePeriodes();
  if (!b || !b->XiRelationPeriodeNotationClasse) return ouvertes;
  bool trimestres = false, semestres = false, annee = false;
  for (const Cardinal c : b->XiClasse->ListeNumerosArticles()) {
    const GN g = b->XiClasse->GenreNotation(c);
    trimestres |= g == GN::Trimestrielle;
    semestres |= g == GN::Semestrielle;
    annee |= g == GN::Annuelle;
  }
  if (!trimestres && !semestres && !annee) trimestres = true;
  std::vector<GP> candidats;
  if (trimestres) candidats.insert(candidats.end(), {GP::pnTrimestre1, GP::pnTrimestre2, GP::pnTrimestre3});
  if (semestres) candidats.insert(candidats.end(), {GP::pnSemestre1, GP::pnSemestre2});
  if (annee) candidats.push_back(GP::pnAnnuelle);
  TXiRelationPeriodeNotationClasse* relations = b->XiRelationPeriodeNotationClasse;
  for (const GP genre : candidats) {
    const Cardinal periode = Predefinie(genre);
    if (periode == 0) continue;
    const GN rythme = genre <= GP::pnTrimestre3 ? GN::Trimestrielle : (genre == GP::pnAnnuelle ? GN::Annuelle : GN::Semestrielle);
    for (const Cardinal n : relations->ListeParPeriodeNotation(periode)) {
      TypeRelationPeriodeNotationClasse r;
      // Class 1 is the empty class the base reserves.
      if (!relations->Lire(n, r) || r.NumeroClasse < 2 || r.NoteCloturee || r.AppCloturee) continue;
      if (b->XiClasse->GenreNotation(r.NumeroClasse) != rythme) continue;
      if (b->XiService->ListeServicesDeClasse(r.NumeroClasse, true).empty()) continue;
      ouvertes.push_back(periode);
      break;
    }
  }
  return ouvertes;
}

void CorrigerRelationsPeriodeNotationClasse(bool AOptionCorrection) {
  TBaseXiVer* b = BasePeriodes();
  if (!AOptionCorrection || !b || !b->XiRelationPeriodeNotationClasse) return;
  for (const Cardinal periode : b->XiPeriodeNotation->ListeNumerosArticles())
    for (const Cardinal classe : b->XiClasse->ListeNumerosArticles()) {
      if (b->XiRelationPeriodeNotationClasse->ChercherRelation(classe, periode) != 0) continue;
      Cardinal cree = 0;
      if (Enveloppe::Garder([&] {
            Enveloppe::Service<IServiceRelationPeriodeNotationClasse>()->Creer(periode, classe, cree);
          }))
        Parcours::Acceder(b->XiRelationPeriodeNotationClasse, cree);
    }
}

void VerifierPeriodesPredefinies(TBaseXiVer& ABase) {
  TXiPeriodeNotation* p = ABase.XiPeriodeNotation;
  if (!p) return;
  // A kind the base declares no period for (0: a grade file made before the predefined periods
  // were recorded) has nothing to misread; a declared one must sit at its place.
  for (Integer k = 0; k < TXiPeriodeNotation::NombrePeriodesPredefinies; ++k)
    if (const Cardinal n = p->NumeroPeriodePredefinie(GP(k)); n != 0 && n != Cardinal(k + 1))
      throw Exception(u"Les périodes de notation prédéfinies de la base ne sont pas les articles 1 à 6 : la base "
                      u"doit être convertie à nouveau.");
}

void Reinitialiser() { EtatPeriodes() = TEtatPeriodes{}; }

}  // namespace VerPeriodeNotation
}  // namespace ql
