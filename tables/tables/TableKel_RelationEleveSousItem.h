// The acquisition level a pupil reached on a competence sub-item within one of the pupil's pillar
// validations, with the date and the person who assessed it; one relation per pupil, sub-item
// and pillar validation.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreIndividu.h"

namespace ql {

class TXiEleve;
class TXiNiveauDAcquisition;
class TXiPersonnel;
class TXiProfesseur;
class TXiProfesseurHistorique;
class TXiRelationElevePilierDeCompetence;
class TXiSousItem;

struct TypeRelationEleveSousItem {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroSousItem = 0;
  Cardinal NumeroRelationElevePilier = 0;
  Cardinal NumeroNiveauDAcquisition = 0;  // 0: none
  TDateTime Date;
  TypeGenreIndividu GenreIndividu{};
  Cardinal NumeroIndividu = 0;  // in the table of that kind; 0 none
};
QL_RECORD(TypeRelationEleveSousItem, Ident, NumeroEleve, NumeroSousItem, NumeroRelationElevePilier,
          NumeroNiveauDAcquisition, Date, GenreIndividu, NumeroIndividu)

class TXiRelationEleveSousItem_Base : public TXiClientServeur<TypeRelationEleveSousItem> {
  QL_CLASS(TXiRelationEleveSousItem_Base, TXiClientServeur<TypeRelationEleveSousItem>)

 public:
  // The staff, teacher and teacher-history tables are only kept: the assessor goes by kind.
  TXiRelationEleveSousItem_Base(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition,
                                TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                TXiProfesseurHistorique* AProfesseursHistoriques,
                                TXiRelationElevePilierDeCompetence* ARelationsElevePilier, TXiSousItem* ASousItems);
  void DeclarerReferences() override;

  Cardinal ChercherParEleveSousItemRelationElevePilier(Cardinal AEleve, Cardinal ASousItem,
                                                       Cardinal ARelationElevePilier);
  // The pupil's sub-item relations of one pillar and competence level that reached the
  // acquisition level, in the order of the sub-items; empty without the pupil's validation.
  std::vector<Cardinal> ListeParPilierNiveauDAcquisition(Cardinal AEleve, Cardinal APilier, Cardinal APalier,
                                                         Cardinal AService, Cardinal ANiveauDAcquisition);
  Integer NombreParPilierNiveauDAcquisition(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService,
                                            Cardinal ANiveauDAcquisition) {
    return Integer(ListeParPilierNiveauDAcquisition(AEleve, APilier, APalier, AService, ANiveauDAcquisition).size());
  }

  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveauxDAcquisition;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiProfesseurHistorique* FProfesseursHistoriques;
  TXiRelationElevePilierDeCompetence* FRelationsElevePilier;
  TXiSousItem* FSousItems;

 protected:
  TIndexComparaison<TypeRelationEleveSousItem>* IndexEleveSousItemPilier;  // U (eleve, sous-item, pilier)
  TIndexComparaison<TypeRelationEleveSousItem>* IndexPilierSousItemEleve;  // N (pilier, sous-item, eleve)
  TIndexComparaison<TypeRelationEleveSousItem>* IndexNiveauDAcquisition;   // N (NumeroNiveauDAcquisition)
  TIndexComparaison<TypeRelationEleveSousItem>* IndexIndividu;             // N (GenreIndividu, NumeroIndividu)
  TIndexComparaison<TypeRelationEleveSousItem>* IndexSousItem;             // N (NumeroSousItem)
};

class TXiRelationEleveSousItem : public TXiRelationEleveSousItem_Base {
  QL_CLASS(TXiRelationEleveSousItem, TXiRelationEleveSousItem_Base)

 public:
  using TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base;

  // Assessed by the administration, nobody named.
  void InitialiserArticle(TypeRelationEleveSousItem& AContenu) override;

  // By sub-item, then pillar validation.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  // By sub-item, then pupil.
  std::vector<Cardinal> ListeParRelationElevePilier(Cardinal ARelationElevePilier);
  std::vector<Cardinal> ListeParNiveauDAcquisition(Cardinal ANiveauDAcquisition);
  std::vector<Cardinal> ListeParGenreIndividuIndividu(Cardinal AIndividu, TypeGenreIndividu AGenre);
  std::vector<Cardinal> ListeParSousItem(Cardinal ASousItem);

  Cardinal NiveauDAcquisition(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationEleveSousItem::NumeroNiveauDAcquisition);
  }
  TDateTime DateEvaluation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationEleveSousItem::Date);
  }
  Cardinal SousItem(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationEleveSousItem::NumeroSousItem);
  }
  // tGI_Administratif and 0 when N is no relation.
  void Individu(Cardinal ANumero, TypeGenreIndividu& AGenre, Cardinal& AIndividu) const;
};

}  // namespace ql
