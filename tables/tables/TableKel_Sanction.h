// Sanctions: one sanction of one pupil, of one nature, always tied to a dossier object,
// decided by a staff member, with its dates, duration and the marks that its letter and SMS
// were sent.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/containers/Type_DemiJournee.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreDureeSanction.h"

namespace ql {

class TXiEleve;
class TXiLettreType;
class TXiNatureSanction;
class TXiObjetDossier;
class TXiPersonnel;
class TXiSMSType;

struct TypeSanction {
  Cardinal Ident = 0;
  TDateTime DateDemande;
  Cardinal NumeroObjetDossier = 0;
  Cardinal NumeroNatureSanction = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroPersonnel = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  String Commentaire;
  Single Duree = 0;
  TypeGenreDureeSanction GenreDuree{};
  TypeDemiJournee DemiJourneeDebut{};
  Cardinal NumeroLettreType = 0;
  Cardinal NumeroSMSType = 0;
  ByteBool LettreEnvoyee;
  ByteBool SMSEnvoye;
};
QL_RECORD(TypeSanction, Ident, DateDemande, NumeroObjetDossier, NumeroNatureSanction, NumeroEleve, NumeroPersonnel,
          DateDebut, DateFin, Commentaire, Duree, GenreDuree, DemiJourneeDebut, NumeroLettreType, NumeroSMSType,
          LettreEnvoyee, SMSEnvoye)

class TXiSanction_Base : public TXiClientServeur<TypeSanction> {
  QL_CLASS(TXiSanction_Base, TXiClientServeur<TypeSanction>)

 public:
  TXiSanction_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiNatureSanction* ANatures,
                   TXiObjetDossier* AObjets, TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);

 protected:
  using TIndex = TIndexComparaison<TypeSanction>;
  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiNatureSanction* FNatures;
  TXiObjetDossier* FObjets;
  TXiPersonnel* FPersonnels;
  TXiSMSType* FSMSTypes;
  TIndex* IndexEleveDate;    // N (NumeroEleve, DateDemande)
  TIndex* IndexEleveNature;  // N (NumeroEleve, NumeroNatureSanction)
  TIndex* IndexLettreType;   // N (NumeroLettreType)
  TIndex* IndexNature;       // N (NumeroNatureSanction)
  TIndex* IndexObjet;        // N (NumeroObjetDossier)
  TIndex* IndexPersonnel;    // N (NumeroPersonnel)
  TIndex* IndexSMSType;      // N (NumeroSMSType)
};

class TXiSanction : public TXiSanction_Base {
  QL_CLASS(TXiSanction, TXiSanction_Base)

 public:
  using TXiSanction_Base::TXiSanction_Base;
  void InitialiserArticle(TypeSanction& AContenu) override;

  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParNatureSanction(Cardinal ANature);
  std::vector<Cardinal> ListeParObjetDossier(Cardinal AObjet);
  std::vector<Cardinal> ListeParPersonnel(Cardinal APersonnel);
  // The sanction exists and its nature exists with kind GS_ExclusionTemporaire.
  bool EstExclusionTemporaire(Cardinal ANumero) const;
  // Days unchanged, weeks times 7, months times 30; 0 for any other unit.
  static Single DureeEnJours(TypeGenreDureeSanction AGenre, Single ADuree);
};

}  // namespace ql
