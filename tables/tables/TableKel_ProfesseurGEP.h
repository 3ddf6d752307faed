// Teachers of the national import, one per national number and base establishment.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiDisciplineGEP;
class TXiEtablissementBase;

enum class TypeRessourceProfesseur : Byte { RP_Epp, RP_Local };
QL_ENUM(TypeRessourceProfesseur, RP_Epp, RP_Local)

struct TypeProfesseurGEP {
  Cardinal Ident = 0;
  String NumeroIndividu;
  Cardinal NumeroDiscipline = 0;
  String Nom;
  String Prenom;
  String Abreviation;
  Cardinal Sexe = 0;
  ByteBool Traite;
  Cardinal NumeroEtablissementBase = 0;
  TypeRessourceProfesseur TypeRessourceProf{};
  String Fonction;
};
QL_RECORD(TypeProfesseurGEP, Ident, NumeroIndividu, NumeroDiscipline, Nom, Prenom, Abreviation, Sexe, Traite,
          NumeroEtablissementBase, TypeRessourceProf, Fonction)

class TXiProfesseurGEP_Base : public TXiClientServeur<TypeProfesseurGEP> {
  QL_CLASS(TXiProfesseurGEP_Base, TXiClientServeur<TypeProfesseurGEP>)

 public:
  TXiProfesseurGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase);
  void DeclarerReferences() override;

 protected:
  TXiDisciplineGEP* FDisciplines;
  TXiEtablissementBase* FEtablissementsBase;
  TIndexComparaison<TypeProfesseurGEP>* IndexNom;         // N (NumeroEtablissementBase, Nom, Prenom)
  TIndexComparaison<TypeProfesseurGEP>* IndexIndividu;    // U (NumeroEtablissementBase, NumeroIndividu)
  TIndexComparaison<TypeProfesseurGEP>* IndexDiscipline;  // N (NumeroDiscipline)
};

class TXiProfesseurGEP : public TXiProfesseurGEP_Base {
  QL_CLASS(TXiProfesseurGEP, TXiProfesseurGEP_Base)

 public:
  using TXiProfesseurGEP_Base::TXiProfesseurGEP_Base;
  void InitialiserArticle(TypeProfesseurGEP& AContenu) override;

  std::vector<Cardinal> ListeParDiscipline(Cardinal ADiscipline);
};

}  // namespace ql
