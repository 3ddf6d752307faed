#include "tables/tables/TableKel_ReportPunition.h"

#include "tables/tables/TableKel_LieuDossier.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TRepP = TypeReportPunition;

TXiReportPunition_Base::TXiReportPunition_Base(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels,
                                               TXiProfesseur* AProfesseurs)
    : FLieux(ALieux), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
  IndexDatePlace = DeclarerIndex(false, {u"DateReport", u"PlaceReport"});
  IndexLieu = DeclarerIndex(false, {u"NumeroLieuDossier"});
  IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnelSurveillant"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseurSurveillant"});
}

void TXiReportPunition_Base::DeclarerReferences() {
  TXiClientServeur<TRepP>::DeclarerReferences();
  DeclarerReference(u"NumeroLieuDossier", FLieux, true);
  DeclarerReference(u"NumeroPersonnelSurveillant", FPersonnels, true);
  DeclarerReference(u"NumeroProfesseurSurveillant", FProfesseurs, true);
}

std::vector<Cardinal> TXiReportPunition::ListeParLieuDossier(Cardinal ALieu) {
  return ListePar(IndexLieu, &TRepP::NumeroLieuDossier, ALieu);
}
std::vector<Cardinal> TXiReportPunition::ListeParPersonnelSurveillant(Cardinal APersonnel) {
  return ListePar(IndexPersonnel, &TRepP::NumeroPersonnelSurveillant, APersonnel);
}
std::vector<Cardinal> TXiReportPunition::ListeParProfesseurSurveillant(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TRepP::NumeroProfesseurSurveillant, AProfesseur);
}

}  // namespace ql
