// Punishments: one punishment of one pupil, of one nature, asked for by a teacher or a staff
// member, possibly tied to a dossier object, with the place and duration of an exclusion and
// the marks that its letter and SMS were sent.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenrePunition.h"

namespace ql {

class TXiEleve;
class TXiLettreType;
class TXiMatiere;
class TXiNaturePunition;
class TXiObjetDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiSMSType;

struct TypePunition {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroNaturePunition = 0;
  TDateTime DateDemande;
  Cardinal NumeroPersonnelDemandeur = 0;
  Cardinal NumeroProfesseurDemandeur = 0;
  Cardinal NumeroObjetDossier = 0;
  String Circonstance;
  String CommentaireDemande;
  Cardinal NumeroLettreType = 0;
  Cardinal NumeroSMSType = 0;
  ByteBool LettreEnvoyee;
  ByteBool SMSEnvoye;
  Cardinal PlaceExclusion = 0;
  Cardinal NumeroMatiere = 0;
  // Places from PlaceExclusion for an exclusion from a course, minutes for every other kind.
  Cardinal DureePunition = 0;
  ByteBool RetenueMultiple;
};
QL_RECORD(TypePunition, Ident, NumeroEleve, NumeroNaturePunition, DateDemande, NumeroPersonnelDemandeur,
          NumeroProfesseurDemandeur, NumeroObjetDossier, Circonstance, CommentaireDemande, NumeroLettreType,
          NumeroSMSType, LettreEnvoyee, SMSEnvoye, PlaceExclusion, NumeroMatiere, DureePunition, RetenueMultiple)

class TXiPunition_Base : public TXiClientServeur<TypePunition> {
  QL_CLASS(TXiPunition_Base, TXiClientServeur<TypePunition>)

 public:
  TXiPunition_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMatiere* AMatieres, TXiNaturePunition* ANatures,
                   TXiObjetDossier* AObjets, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                   TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);

 protected:
  using TIndex = TIndexComparaison<TypePunition>;
  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiMatiere* FMatieres;
  TXiNaturePunition* FNatures;
  TXiObjetDossier* FObjets;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiSMSType* FSMSTypes;
  TIndex* IndexEleveDate;         // N (NumeroEleve, DateDemande)
  TIndex* IndexEleveNatureDate;   // N (NumeroEleve, NumeroNaturePunition, DateDemande)
  TIndex* IndexEleveNaturePlace;  // N (NumeroEleve, NumeroNaturePunition, PlaceExclusion)
  TIndex* IndexNatureDateEleve;   // N (NumeroNaturePunition, DateDemande, NumeroEleve)
  TIndex* IndexLettreType;        // N (NumeroLettreType)
  TIndex* IndexMatiere;           // N (NumeroMatiere)
  TIndex* IndexObjet;             // N (NumeroObjetDossier)
  TIndex* IndexPersonnel;         // N (NumeroPersonnelDemandeur)
  TIndex* IndexProfesseur;        // N (NumeroProfesseurDemandeur)
  TIndex* IndexSMSType;           // N (NumeroSMSType)
};

class TXiPunition : public TXiPunition_Base {
  QL_CLASS(TXiPunition, TXiPunition_Base)

 public:
  using TXiPunition_Base::TXiPunition_Base;
  void InitialiserArticle(TypePunition& AContenu) override;

  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParNaturePunition(Cardinal ANature);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParObjetDossier(Cardinal AObjet);
  std::vector<Cardinal> ListeParPersonnelDemandeur(Cardinal APersonnel);
  std::vector<Cardinal> ListeParProfesseurDemandeur(Cardinal AProfesseur);
  // The kind of the punishment's nature, GP_Autre without nature; the punishment must exist
  // (EExceptionArticleInexistant).
  TypeGenrePunition GenrePunition(Cardinal ANumero) const;
  // The punishment's dossier object exists and asks for a dossier.
  bool DossierObligatoire(Cardinal ANumero) const;
};

}  // namespace ql
