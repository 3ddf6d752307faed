#include "tables/tables/TableKel_ProgrammationPunition.h"

#include "tables/tables/TableKel_LieuDossier.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Punition.h"
#include "tables/tables/TableKel_ReportPunition.h"

namespace ql {
using namespace OutilsTables;
using TProgP = TypeProgrammationPunition;

TXiProgrammationPunition_Base::TXiProgrammationPunition_Base(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels,
                                                             TXiProfesseur* AProfesseurs, TXiPunition* APunitions,
                                                             TXiReportPunition* AReports)
    : FLieux(ALieux), FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FPunitions(APunitions), FReports(AReports) {
  IndexPunition = DeclarerIndex(false, {u"NumeroPunition", u"DateExecution", u"PlaceExecution"});
  IndexLieu = DeclarerIndex(false, {u"NumeroLieuDossier"});
  IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnelSurveillant"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseurSurveillant"});
  IndexReport = DeclarerIndex(false, {u"NumeroReportPunition"});
}

void TXiProgrammationPunition_Base::DeclarerReferences() {
  TXiClientServeur<TProgP>::DeclarerReferences();
  DeclarerReference(u"NumeroLieuDossier", FLieux, true);
  DeclarerReference(u"NumeroPersonnelSurveillant", FPersonnels, true);
  DeclarerReference(u"NumeroProfesseurSurveillant", FProfesseurs, true);
  DeclarerReference(u"NumeroPunition", FPunitions, false);
  DeclarerReference(u"NumeroReportPunition", FReports, true);
}

std::vector<Cardinal> TXiProgrammationPunition_Base::ListeProgrammationsDePunition(Cardinal APunition) {
  return ListePar(IndexPunition, &TProgP::NumeroPunition, APunition);
}

void TXiProgrammationPunition::InitialiserArticle(TProgP& AContenu) {
  TXiProgrammationPunition_Base::InitialiserArticle(AContenu);
  AContenu.NumeroLieuDossier = 0;
  AContenu.NumeroPersonnelSurveillant = 0;
  AContenu.NumeroProfesseurSurveillant = 0;
}

Cardinal TXiProgrammationPunition::ProgrammationUniqueDePunition(Cardinal APunition, bool& APlusieurs) {
  const Integer nombre = CompterPar(IndexPunition, &TProgP::NumeroPunition, APunition);
  APlusieurs = nombre > 1;
  return nombre == 1 ? ChercherPar(IndexPunition, &TProgP::NumeroPunition, APunition) : 0;
}

std::vector<Cardinal> TXiProgrammationPunition::ListeParLieuDossier(Cardinal ALieu) {
  return ListePar(IndexLieu, &TProgP::NumeroLieuDossier, ALieu);
}
std::vector<Cardinal> TXiProgrammationPunition::ListeParPersonnelSurveillant(Cardinal APersonnel) {
  return ListePar(IndexPersonnel, &TProgP::NumeroPersonnelSurveillant, APersonnel);
}
std::vector<Cardinal> TXiProgrammationPunition::ListeParProfesseurSurveillant(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TProgP::NumeroProfesseurSurveillant, AProfesseur);
}
std::vector<Cardinal> TXiProgrammationPunition::ListeParReportPunition(Cardinal AReport) {
  return ListePar(IndexReport, &TProgP::NumeroReportPunition, AReport);
}

}  // namespace ql
