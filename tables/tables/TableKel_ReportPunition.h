// Postponements of punishments: the date, place, location, supervisor and state to which a
// scheduled execution is moved.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_EtatPunition.h"

namespace ql {

class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;

struct TypeReportPunition {
  Cardinal Ident = 0;
  TDateTime DateReport;
  Cardinal PlaceReport = 0;
  Cardinal NumeroLieuDossier = 0;
  Cardinal NumeroPersonnelSurveillant = 0;
  Cardinal NumeroProfesseurSurveillant = 0;
  TypeEtatPunition Etat{};
};
QL_RECORD(TypeReportPunition, Ident, DateReport, PlaceReport, NumeroLieuDossier, NumeroPersonnelSurveillant,
          NumeroProfesseurSurveillant, Etat)

class TXiReportPunition_Base : public TXiClientServeur<TypeReportPunition> {
  QL_CLASS(TXiReportPunition_Base, TXiClientServeur<TypeReportPunition>)

 public:
  TXiReportPunition_Base(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

 protected:
  using TIndex = TIndexComparaison<TypeReportPunition>;
  TXiLieuDossier* FLieux;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TIndex* IndexDatePlace;   // N (DateReport, PlaceReport)
  TIndex* IndexLieu;        // N (NumeroLieuDossier)
  TIndex* IndexPersonnel;   // N (NumeroPersonnelSurveillant)
  TIndex* IndexProfesseur;  // N (NumeroProfesseurSurveillant)
};

class TXiReportPunition : public TXiReportPunition_Base {
  QL_CLASS(TXiReportPunition, TXiReportPunition_Base)

 public:
  using TXiReportPunition_Base::TXiReportPunition_Base;

  std::vector<Cardinal> ListeParLieuDossier(Cardinal ALieu);
  std::vector<Cardinal> ListeParPersonnelSurveillant(Cardinal APersonnel);
  std::vector<Cardinal> ListeParProfesseurSurveillant(Cardinal AProfesseur);
  // 0 when the postponement does not exist.
  TDateTime DateReport(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeReportPunition::DateReport);
  }
};

}  // namespace ql
