#include "business/objects/VerRelationPeriodeNotationClasse.h"

#include "business/rules/VerParcours.h"
#include "business/rules/VerPeriodeNotation.h"
#include "business/wrappers/TraitementsKel_RelationPeriodeNotationClasse.h"
#include "database/base/BaseXiVer.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {

namespace VerRelationPeriodeNotationClasse {
namespace {
using GN = TypeGenreNotation;
using TR = TypeRelationPeriodeNotationClasse;
namespace W = TraitementsKel_RelationPeriodeNotationClasse;

constexpr Word CoefficientUn = 256;

TBaseXiVer* Base() { return GetBaseCourante(); }
TXiRelationPeriodeNotationClasse* TableRelationsPeriodeClasse() {
  TBaseXiVer* b = Base();
  return b ? b->XiRelationPeriodeNotationClasse : nullptr;
}
bool LireRelation(Cardinal AClasse, Cardinal APeriode, TR& ARelation) {
  TXiRelationPeriodeNotationClasse* t = TableRelationsPeriodeClasse();
  return t && t->Lire(t->ChercherRelation(AClasse, APeriode), ARelation);
}
bool Cloturee(const TR& ARelation) { return ARelation.NoteCloturee || ARelation.AppCloturee; }
Cardinal ClasseCourante() {
  TBaseXiVer* b = Base();
  return b ? Parcours::NumeroCourant(b->XiClasse) : 0;
}
// The relations of the class, in period order.
std::vector<TR> RelationsDeLaClasse(Cardinal AClasse) {
  std::vector<TR> relations;
  TXiRelationPeriodeNotationClasse* t = TableRelationsPeriodeClasse();
  if (!t || AClasse == 0) return relations;
  for (const Cardinal n : t->ListeParClasse(AClasse))
    if (TR r; t->Lire(n, r)) relations.push_back(r);
  return relations;
}

struct TClotureFils {
  Cardinal Periode;
};
bool ServiceFilsCloture(void* AData) {
  TBaseXiVer& b = *Base();
  TypeService s;
  TR r;
  return b.XiService->Lire(Parcours::NumeroCourant(b.XiService), s) && s.NumeroClasse != 0 &&
         LireRelation(s.NumeroClasse, static_cast<TClotureFils*>(AData)->Periode, r) && Cloturee(r);
}
}  // namespace
}  // namespace VerRelationPeriodeNotationClasse

Cardinal TRelationPeriodeNotationClasse::GetArticleNumero(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) {
  TypeRelationPeriodeNotationClasse r;
  TXiRelationPeriodeNotationClasse* t = VerRelationPeriodeNotationClasse::TableRelationsPeriodeClasse();
  if (!t) return 0;
  const Cardinal n = t->ChercherRelation(ANumeroClasse, ANumeroPeriodeNotation);
  // Only the very pair counts, whatever the index search reached.
  return n != 0 && t->Lire(n, r) && r.NumeroClasse == ANumeroClasse && r.NumeroPeriodeNotation == ANumeroPeriodeNotation
             ? n
             : 0;
}

bool TRelationPeriodeNotationClasse::GetArticle(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse,
                                                TypeRelationPeriodeNotationClasse& AArticle) {
  const Cardinal n = GetArticleNumero(ANumeroPeriodeNotation, ANumeroClasse);
  return n != 0 && VerRelationPeriodeNotationClasse::TableRelationsPeriodeClasse()->Lire(n, AArticle);
}

namespace VerRelationPeriodeNotationClasse {

bool PeriodeValidePourLeRythme(GN AGenre, Cardinal P) {
  switch (AGenre) {
    case GN::Trimestrielle: return P <= 3 || P >= 7;
    case GN::Semestrielle: return P == 0 || P == 4 || P == 5 || P >= 7;
    case GN::Annuelle: return P == 0 || P >= 6;
    default: return false;
  }
}

bool ChercherRelationPeriodeNotationClasse(Cardinal AClasse, Cardinal APeriode) {
  const Cardinal n = TRelationPeriodeNotationClasse::GetArticleNumero(APeriode, AClasse);
  return n != 0 && Parcours::Acceder(TableRelationsPeriodeClasse(), n);
}

bool ChercherRelationDeLaClasseCourante(Cardinal APeriode) {
  return ChercherRelationPeriodeNotationClasse(ClasseCourante(), APeriode);
}

Cardinal GetBulletinDeLaClasseCourante(Cardinal APeriode) {
  TBaseXiVer* b = Base();
  const Cardinal classe = ClasseCourante();
  if (!b || !ChercherRelationDeLaClasseCourante(APeriode)) return 0;
  if (!PeriodeValidePourLeRythme(b->XiClasse->GenreNotation(classe), APeriode)) return 0;
  return OutilsTables::Champ(*TableRelationsPeriodeClasse(), Parcours::NumeroCourant(TableRelationsPeriodeClasse()), &TR::NumeroBulletin);
}

Cardinal GetBulletinDeLaClasse(Cardinal AClasse, Cardinal APeriode) {
  TBaseXiVer* b = Base();
  if (!b || AClasse == 0) return 0;
  return Parcours::AvecCurseurSur(b->XiClasse, AClasse, [&] { return GetBulletinDeLaClasseCourante(APeriode); }, Cardinal(0));
}

Word GetCoefficientPeriodeDeLaClasse(Cardinal AClasse, Cardinal APeriode) {
  TR r;
  return LireRelation(AClasse, APeriode, r) ? r.Coefficient : CoefficientUn;
}

TypeArrondi GetArrondiPeriodeDeLaClasse(Cardinal AClasse, Cardinal APeriode) {
  TR r;
  return LireRelation(AClasse, APeriode, r) ? r.Arrondi : TypeArrondi::PasDArrondi;
}

bool AppClotureePourLaClasse(Cardinal APeriode, Cardinal AClasse) {
  TR r;
  return LireRelation(AClasse, APeriode, r) && r.AppCloturee;
}

bool PeriodeClotureePourLeService(Cardinal APeriode, Cardinal AService) {
  TBaseXiVer* b = Base();
  TypeService s;
  if (!b || !b->XiService->Lire(AService, s)) return false;
  if (s.NumeroClasse != 0 || s.NumeroGroupe == 0) {
    TR r;
    return s.NumeroClasse != 0 && LireRelation(s.NumeroClasse, APeriode, r) && Cloturee(r);
  }
  TGardeCurseur periodes(b->XiPeriodeNotation);
  Parcours::Acceder(b->XiPeriodeNotation, APeriode);
  TClotureFils d{APeriode};
  return Parcours::AvecCurseurSur(b->XiService, AService,
                                  [&] { return VerParcours::ParcourirServicesFils(&ServiceFilsCloture, &d); }, false);
}

TDateTime DateClotureVSPeriodeDeLaClasse(Cardinal AClasse, Cardinal APeriode) {
  TBaseXiVer* b = Base();
  if (!b) return {};
  if (APeriode != 0 && !b->XiPeriodeNotation->EstPeriodePredefinie(APeriode)) {
    TypePeriodeNotation p;
    return b->XiPeriodeNotation->Lire(APeriode, p) ? p.DateFin : TDateTime();
  }
  TR r;
  return LireRelation(AClasse, APeriode, r) ? r.DateClotureVS : TDateTime();
}

bool ClasseAPeriodeDeSonRythmeCloturee(Cardinal AClasse) {
  TBaseXiVer* b = Base();
  if (!b) return false;
  const GN rythme = b->XiClasse->GenreNotation(AClasse);
  for (const TR& r : RelationsDeLaClasse(AClasse)) {
    TypePeriodeNotation p;
    if (Cloturee(r) && b->XiPeriodeNotation->Lire(r.NumeroPeriodeNotation, p) &&
        p.InfosPeriodeNotation.GenreNotation == rythme)
      return true;
  }
  return false;
}

bool ClasseAUnePeriodeCloturee(Cardinal AClasse) {
  for (const TR& r : RelationsDeLaClasse(AClasse))
    if (Cloturee(r)) return true;
  return false;
}

bool ClasseAUnePeriodeNonCloturee(Cardinal AClasse) {
  for (const TR& r : RelationsDeLaClasse(AClasse))
    if (!r.NoteCloturee && !r.AppCloturee) return true;
  return false;
}

bool MemeBulletinPourLesPeriodesDeLaClasseCourante() {
  Cardinal reference = 0;
  for (const TR& r : RelationsDeLaClasse(ClasseCourante())) {
    if (r.NumeroPeriodeNotation >= 6) continue;
    if (reference == 0) {
      reference = r.NumeroBulletin;
      continue;
    }
    if (r.NumeroBulletin != reference) return false;
  }
  return true;
}

Cardinal GetPeriodeNotationDeRangDeLaClasseCourante(Cardinal ARang) {
  TBaseXiVer* b = Base();
  if (!b || ARang == 0) return 0;
  switch (b->XiClasse->GenreNotation(ClasseCourante())) {
    case GN::Trimestrielle: return ARang <= 3 ? ARang : 0;
    case GN::Semestrielle: return ARang <= 2 ? ARang + 3 : 0;
    case GN::Annuelle: return ARang == 1 ? 6 : 0;
    default: return 0;
  }
}

TDateTime DateClotureVSParDefautDuLibelle(const String& ALibelle) {
  static const char16_t* const Libelles[] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                             u"Semestre 1",  u"Semestre 2",  u"Annuelle"};
  TBaseXiVer* b = Base();
  if (!b || !b->ParametresAnnee) return {};
  for (Integer k = 0; k < 6; ++k)
    if (ALibelle == Libelles[k]) return b->ParametresAnnee->DateDebutPeriode(TypePeriodeNotationOfficielle(k));
  return {};
}

void InitialiserDateClotureVSRelationCourante() {
  TXiRelationPeriodeNotationClasse* t = TableRelationsPeriodeClasse();
  TR r;
  if (!t || !t->Lire(Parcours::NumeroCourant(t), r)) return;
  W::ModifierDateClotureVSRelationPeriodeNotationClasseCourante(
      DateClotureVSParDefautDuLibelle(VerPeriodeNotation::StrNomPeriodeNotation(r.NumeroPeriodeNotation)));
}

bool RouvrirNotesEtAppreciationsRelationCourante(void*) {
  W::ModifierNoteClotureRelationPeriodeNotationClasseCourante(false);
  W::ModifierApprClotureRelationPeriodeNotationClasseCourante(false);
  return false;
}

bool ParcourirRelationsPeriodeNotationClasse(TRappelParcours ARappel, void* AData) {
  TXiRelationPeriodeNotationClasse* t = TableRelationsPeriodeClasse();
  return t && Parcours::ParcourirNumeros(t->ListeNumerosArticles(), t, ARappel, AData);
}

bool ParcourirRelationsDeLaClasseCourante(TRappelParcours ARappel, void* AData) {
  TXiRelationPeriodeNotationClasse* t = TableRelationsPeriodeClasse();
  const Cardinal classe = ClasseCourante();
  return t && classe != 0 && Parcours::ParcourirNumeros(t->ListeParClasse(classe), t, ARappel, AData);
}

bool ParcourirRelationsDeLaPeriodeCourante(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* b = Base();
  TXiRelationPeriodeNotationClasse* t = TableRelationsPeriodeClasse();
  if (!b || !t) return false;
  const Cardinal periode = Parcours::NumeroCourant(b->XiPeriodeNotation);
  return periode != 0 && Parcours::ParcourirNumeros(t->ListeParPeriodeNotation(periode), t, ARappel, AData);
}

namespace {
Cardinal BulletinStandard(TXiRelationPeriodeNotationClasse& ARelations) {
  TXiBulletin* bulletins = ARelations.FBulletins;
  if (!bulletins) return 0;
  const Cardinal n = bulletins->BulletinStandard();
  return n != 0 ? n : bulletins->ChercherParOrigineCreation(TypeOrigineCreationBulletin::OCB_Pre_Standard);
}
}  // namespace

void ControlerRelationsPeriodeNotationClasse(bool AOptionCorrection) {
  TBaseXiVer* b = Base();
  TXiRelationPeriodeNotationClasse* t = TableRelationsPeriodeClasse();
  if (!b || !t) return;
  TGardeCurseur relations(t);
  TGardeCurseur classes(b->XiClasse);
  if (AOptionCorrection) {
    const Cardinal standard = BulletinStandard(*t);
    for (const Cardinal n : t->ListeNumerosArticles()) {
      TR r;
      if (!Parcours::Acceder(t, n) || !t->Lire(n, r)) continue;
      Parcours::Acceder(b->XiClasse, r.NumeroClasse);
      const GN rythme = b->XiClasse->GenreNotation(r.NumeroClasse);
      // Period 0 does not suit any rhythm here: its relation takes the standard template.
      if (!PeriodeValidePourLeRythme(rythme, r.NumeroPeriodeNotation) || r.NumeroPeriodeNotation == 0)
        W::ModifierBulletinRelationPeriodeNotationClasse(n, standard);
      if (r.NumeroPeriodeNotation == 0) {
        if (r.NoteCloturee) W::ModifierNoteClotureRelationPeriodeNotationClasse(n, false);
        if (r.AppCloturee) W::ModifierApprClotureRelationPeriodeNotationClasse(n, false);
      }
    }
    for (const Cardinal n : t->ListeNumerosArticles()) {
      TR r;
      if (!t->Lire(n, r) || r.DateClotureVS.Valeur != 0 ||
          VerPeriodeNotation::StrNomPeriodeNotation(r.NumeroPeriodeNotation) != u"Annuelle")
        continue;
      if (Parcours::Acceder(t, n)) InitialiserDateClotureVSRelationCourante();
    }
    // The historic classes live in a table of their own: every class here is current.
    for (const Cardinal classe : b->XiClasse->ListeNumerosArticles())
      if (t->ChercherRelation(classe, 0) == 0) W::CreerRelationPeriodeNotationClasse(0, classe);
  }
  if (!b->ParametresAnnee) return;
  const double debut = b->ParametresAnnee->PremiereDate().Valeur, fin = b->ParametresAnnee->DerniereDate().Valeur;
  for (const Cardinal n : t->ListeNumerosArticles()) {
    TR r;
    if (!t->Lire(n, r)) continue;
    const double d = r.DateClotureVS.Valeur;
    if (d > 0 && (d < debut || d > fin))
      W::ModifierDateClotureVSRelationPeriodeNotationClasse(
          n, DateClotureVSParDefautDuLibelle(VerPeriodeNotation::StrNomPeriodeNotation(r.NumeroPeriodeNotation)));
  }
}

}  // namespace VerRelationPeriodeNotationClasse
}  // namespace ql
