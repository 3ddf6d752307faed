// Teaching services brought in by the national import: a subject taught by a teacher to a
// division or a group, with its durations.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreGroupeServiceGEP.h"
#include "tables/types/Type_ModaliteDElection.h"

namespace ql {

class TXiDisciplineGEP;
class TXiEtablissementBase;
class TXiGroupeGEP;
class TXiMatiereGEP;
class TXiModaliteGEP;
class TXiProfesseurGEP;

struct TypeServiceGEP {
  Cardinal Ident = 0;
  TypeGenreGroupeServiceGEP GenreGroupe{};
  String Matricule;
  String NumeroAgent;
  Cardinal NumeroModalite = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroGroupe = 0;
  Cardinal NumeroDiscipline = 0;
  Cardinal DureeEnseignee = 0;
  Cardinal DureeEnseignementGroupe = 0;
  Cardinal DureeCoursPlaces = 0;
  Cardinal DureePonderee = 0;
  TypeModaliteDElection ModaliteDElection{};
  ByteBool Traite;
  Cardinal NumeroEtablissement = 0;
};
QL_RECORD(TypeServiceGEP, Ident, GenreGroupe, Matricule, NumeroAgent, NumeroModalite, NumeroMatiere, NumeroProfesseur,
          NumeroGroupe, NumeroDiscipline, DureeEnseignee, DureeEnseignementGroupe, DureeCoursPlaces, DureePonderee,
          ModaliteDElection, Traite, NumeroEtablissement)

namespace TableKel_ServiceGEP {

// The kind read and written as "is a group" (the table's file keeps that Boolean).
inline bool ServiceGEPEstGroupe(const TypeServiceGEP& AContenu) {
  return AContenu.GenreGroupe == TypeGenreGroupeServiceGEP::EstUnGroupeGEP;
}
inline void ServiceGEPAffecterEstGroupe(TypeServiceGEP& AContenu, bool AEstGroupe) {
  AContenu.GenreGroupe =
      AEstGroupe ? TypeGenreGroupeServiceGEP::EstUnGroupeGEP : TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
}

}  // namespace TableKel_ServiceGEP

class TXiServiceGEP_Base : public TXiClientServeur<TypeServiceGEP> {
  QL_CLASS(TXiServiceGEP_Base, TXiClientServeur<TypeServiceGEP>)

 public:
  TXiServiceGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase, TXiGroupeGEP* AGroupes,
                     TXiMatiereGEP* AMatieres, TXiModaliteGEP* AModalites, TXiProfesseurGEP* AProfesseurs);
  // NumeroGroupe goes to the divisions or the groups through the base's kinds.
  void DeclarerReferences() override;

 protected:
  using TSGEP = TypeServiceGEP;
  TXiDisciplineGEP* FDisciplines;
  TXiEtablissementBase* FEtablissementsBase;
  TXiGroupeGEP* FGroupes;
  TXiMatiereGEP* FMatieres;
  TXiModaliteGEP* FModalites;
  TXiProfesseurGEP* FProfesseurs;
  TIndexComparaison<TSGEP>* IndexMatiereGroupe;  // N (NumeroMatiere, GenreGroupe, NumeroGroupe)
  // U (NumeroEtablissement, NumeroProfesseur, GenreGroupe, NumeroGroupe, NumeroMatiere, NumeroModalite,
  // ModaliteDElection)
  TIndexComparaison<TSGEP>* IndexEtablissementProfesseur;
  TIndexComparaison<TSGEP>* IndexEtablissementMatricule;  // U (NumeroEtablissement, Matricule)
  // N (NumeroMatiere, NumeroModalite, GenreGroupe, NumeroGroupe, ModaliteDElection)
  TIndexComparaison<TSGEP>* IndexMatiereModalite;
  TIndexComparaison<TSGEP>* IndexDiscipline;  // N (NumeroDiscipline)
  TIndexComparaison<TSGEP>* IndexGroupe;      // N (GenreGroupe, NumeroGroupe)
  TIndexComparaison<TSGEP>* IndexModalite;    // N (NumeroModalite)
  TIndexComparaison<TSGEP>* IndexProfesseur;  // N (NumeroProfesseur)
};

class TXiServiceGEP : public TXiServiceGEP_Base {
  QL_CLASS(TXiServiceGEP, TXiServiceGEP_Base)

 public:
  using TXiServiceGEP_Base::TXiServiceGEP_Base;

  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParModalite(Cardinal AModalite);
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  // The services of the group / of the division, in record-number order.
  std::vector<Cardinal> ListeParGroupeGEP(Cardinal AGroupe);
  std::vector<Cardinal> ListeParDivisionGEP(Cardinal ADivision);
  // The discipline of the subject's first service (0 when it has none, or no service).
  Cardinal ArticlesParMatiere(Cardinal AMatiere);

 private:
  std::vector<Cardinal> ListeParGroupe(Cardinal AGroupe, TypeGenreGroupeServiceGEP AGenre) const;
};

}  // namespace ql
