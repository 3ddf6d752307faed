// The follow-up of an internship: dated actions (letter, fax, visit, call...) with their place,
// object, letter or SMS template and the tutor concerned.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TXiLettreType;
class TXiLieuDossier;
class TXiMaitreDeStage;
class TXiObjetDossier;
class TXiSMSType;
class TXiStage;

struct TypeSuiviStage {
  Cardinal Ident = 0;
  Cardinal NumeroStage = 0;
  Cardinal NumeroObjetDossier = 0;
  TDateTime Date;
  Cardinal NumeroLieuDossier = 0;
  String Commentaire;
  Cardinal NumeroLettreType = 0;
  Cardinal NumeroSMSType = 0;
  Cardinal NumeroMaitreDeStage = 0;
};
QL_RECORD(TypeSuiviStage, Ident, NumeroStage, NumeroObjetDossier, Date, NumeroLieuDossier, Commentaire,
          NumeroLettreType, NumeroSMSType, NumeroMaitreDeStage)

class TXiSuiviStage_Base : public TXiClientServeur<TypeSuiviStage> {
  QL_CLASS(TXiSuiviStage_Base, TXiClientServeur<TypeSuiviStage>)

 public:
  TXiSuiviStage_Base(TXiLettreType* ALettresTypes, TXiLieuDossier* ALieuxDossier, TXiMaitreDeStage* AMaitres,
                     TXiObjetDossier* AObjetsDossier, TXiSMSType* ASMSTypes, TXiStage* AStages);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettre);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMS);

 protected:
  TXiLettreType* FLettresTypes;
  TXiLieuDossier* FLieuxDossier;
  TXiMaitreDeStage* FMaitres;
  TXiObjetDossier* FObjetsDossier;
  TXiSMSType* FSMSTypes;
  TXiStage* FStages;
  using TIndex = TIndexComparaison<TypeSuiviStage>;
  TIndex* IndexStageDate;   // N (NumeroStage, Date)
  TIndex* IndexLettreType;  // N (NumeroLettreType)
  TIndex* IndexLieu;        // N (NumeroLieuDossier)
  TIndex* IndexMaitre;      // N (NumeroMaitreDeStage)
  TIndex* IndexObjet;       // N (NumeroObjetDossier)
  TIndex* IndexSMSType;     // N (NumeroSMSType)
};

class TXiSuiviStage : public TXiSuiviStage_Base {
  QL_CLASS(TXiSuiviStage, TXiSuiviStage_Base)

 public:
  using TXiSuiviStage_Base::TXiSuiviStage_Base;

  void InitialiserArticle(TypeSuiviStage& AContenu) override;

  // By date.
  std::vector<Cardinal> ListeParStage(Cardinal AStage);
  std::vector<Cardinal> ListeParLieuDossier(Cardinal ALieu);
  std::vector<Cardinal> ListeParObjetDossier(Cardinal AObjet);
};

}  // namespace ql
