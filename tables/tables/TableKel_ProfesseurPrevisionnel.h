// Teacher forecasts: the teacher wished for or proposed on a subject alignment, and what the
// automatic distribution made of the line.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Duree.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_CauseEchecRepart.h"
#include "tables/types/Type_EtatServiceRepart.h"

namespace ql {

class TXiAlignementMatierePrevisionnel;
class TXiDiscipline;
class TXiProfesseur;
class TXiRelationProfesseurPrevisionnel;

struct TypeProfesseurPrevisionnel {
  Cardinal Ident = 0;
  Cardinal NumeroAlignementMatiere = 0;
  Cardinal NumeroProfSouhaite = 0;
  Cardinal NumeroProfPropose = 0;
  Cardinal NumeroDiscipline = 0;
  ByteBool ProfDeLaDiscipline;
  TypeDuree Duree;
  TypeEtatServiceRepart EtatService{};
  TypeCauseEchecRepart CauseEchec{};
  ByteBool EstRattache;
  ByteBool Desactive;
};
QL_RECORD(TypeProfesseurPrevisionnel, Ident, NumeroAlignementMatiere, NumeroProfSouhaite, NumeroProfPropose,
          NumeroDiscipline, ProfDeLaDiscipline, Duree, EtatService, CauseEchec, EstRattache, Desactive)

class TXiProfesseurPrevisionnel_Base : public TXiClientServeur<TypeProfesseurPrevisionnel> {
  QL_CLASS(TXiProfesseurPrevisionnel_Base, TXiClientServeur<TypeProfesseurPrevisionnel>)

 public:
  TXiProfesseurPrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatiere, TXiDiscipline* ADisciplines,
                                 TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

 protected:
  // The relation table lists the forecasts of a teacher through the indexes below.
  friend class TXiRelationProfesseurPrevisionnel;
  using TPP = TypeProfesseurPrevisionnel;
  TXiAlignementMatierePrevisionnel* FAlignementsMatiere;
  TXiDiscipline* FDisciplines;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TPP>* IndexDesactiveAlignement;  // N (!Desactive, NumeroAlignementMatiere)
  TIndexComparaison<TPP>* IndexAlignementMatiere;    // N (NumeroAlignementMatiere)
  TIndexComparaison<TPP>*
      IndexSouhaiteProposeAlignement;  // N (NumeroProfSouhaite, NumeroProfPropose, NumeroAlignementMatiere)
  TIndexComparaison<TPP>*
      IndexProposeSouhaiteAlignement;  // N (NumeroProfPropose, NumeroProfSouhaite, NumeroAlignementMatiere)
  TIndexComparaison<TPP>*
      IndexDisciplineSouhaitePropose;         // N (NumeroDiscipline, NumeroProfSouhaite, NumeroProfPropose)
  TIndexComparaison<TPP>* IndexEtatRattache;  // N (EtatService, EstRattache)
};

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
  QL_CLASS(TXiProfesseurPrevisionnel, TXiProfesseurPrevisionnel_Base)

 public:
  using TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base;

  void InitialiserArticle(TypeProfesseurPrevisionnel& AContenu) override;
  std::vector<Cardinal> ListeParAlignementMatiere(Cardinal AAlignementMatiere);
  std::vector<Cardinal> ListeParDiscipline(Cardinal ADiscipline);
  // Forgets what the distribution decided.
  static void AnnulerRepartition(TypeProfesseurPrevisionnel& AContenu);
  Cardinal NumeroAlignementMatiere(Cardinal ANumero) const;
  // The subject of the line's subject alignment; 0 when there is none.
  Cardinal NumeroMatiere(Cardinal ANumero) const;
  static bool EstSansAlignementContenu(const TypeProfesseurPrevisionnel& AContenu) {
    return AContenu.NumeroAlignementMatiere == 0;
  }
};

}  // namespace ql
