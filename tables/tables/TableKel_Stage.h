// Internships: a pupil in a company for an internship session, with its state.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TXiEleve;
class TXiEntreprise;
class TXiOffreDeStage;
class TXiSessionDeStage;
class TXiSujetDeStage;

enum class TypeEtatStage : Byte { ST_AVenir, ST_EnCours, ST_Interrompu, ST_Termine };
QL_ENUM(TypeEtatStage, ST_AVenir, ST_EnCours, ST_Interrompu, ST_Termine)

struct TypeStage {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroSessionDeStage = 0;
  Cardinal NumeroOffreDeStage = 0;
  Cardinal NumeroEntreprise = 0;
  Cardinal NumeroSujetDeStage = 0;
  String SujetDetaille;
  TypeEtatStage Etat{};
  ByteBool SignatureConvention;
  TDateTime DateInterruption;
};
QL_RECORD(TypeStage, Ident, NumeroEleve, NumeroSessionDeStage, NumeroOffreDeStage, NumeroEntreprise,
          NumeroSujetDeStage, SujetDetaille, Etat, SignatureConvention, DateInterruption)

class TXiStage_Base : public TXiClientServeur<TypeStage> {
  QL_CLASS(TXiStage_Base, TXiClientServeur<TypeStage>)

 public:
  TXiStage_Base(TXiEleve* AEleves, TXiEntreprise* AEntreprises, TXiOffreDeStage* AOffres,
                TXiSessionDeStage* ASessions, TXiSujetDeStage* ASujets);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeStagesDeEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParEntreprise(Cardinal AEntreprise);
  std::vector<Cardinal> ListeParSessionDeStageEleve(Cardinal ASession, Cardinal AEleve);
  // Those of ListeParSessionDeStageEleve in that company, in the same order.
  std::vector<Cardinal> ListeParSessionDeStageEleveEntreprise(Cardinal ASession, Cardinal AEleve,
                                                              Cardinal AEntreprise);

 protected:
  TXiEleve* FEleves;
  TXiEntreprise* FEntreprises;
  TXiOffreDeStage* FOffres;
  TXiSessionDeStage* FSessions;
  TXiSujetDeStage* FSujets;
  using TIndex = TIndexComparaison<TypeStage>;
  TIndex* IndexSessionEleve;  // N (NumeroSessionDeStage, NumeroEleve)
  TIndex* IndexEntreprise;    // N (NumeroEntreprise)
  TIndex* IndexOffre;         // N (NumeroOffreDeStage)
  TIndex* IndexEleve;         // N (NumeroEleve)
  TIndex* IndexSujet;         // N (NumeroSujetDeStage)
};

class TXiStage : public TXiStage_Base {
  QL_CLASS(TXiStage, TXiStage_Base)

 public:
  using TXiStage_Base::TXiStage_Base;

  std::vector<Cardinal> ListeParOffreDeStage(Cardinal AOffre);
  // Grouped by pupil.
  std::vector<Cardinal> ListeParSessionDeStage(Cardinal ASession);
  std::vector<Cardinal> ListeParSujetDeStage(Cardinal ASujet);
  // 0 when the internship does not exist.
  Cardinal NumeroEleveDuStage(Cardinal AStage) const;
  Cardinal NumeroEntrepriseDuStage(Cardinal AStage) const;
  Cardinal NumeroSujetDuStage(Cardinal AStage) const;
};

}  // namespace ql
