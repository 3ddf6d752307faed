// Subjects: what teaching services teach. The reserved empty subject, registered at each
// opening, can be neither modified nor deleted and is left out of the count.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TParametresPrevisionnel;
class TXiDiscipline;
class TXiMetaMatiere;

struct TypeMatiere {
  Cardinal Ident = 0;
  String Code;
  String Libelle;
  String LibelleLong;
  Integer CouleurMatiere = 0;
  Cardinal NumeroMetaMatiere = 0;
  Cardinal NumeroDiscipline = 0;
  Cardinal EffectifParGroupe = 0;
  ByteBool EstExtraite;
  Integer ValeurTriMatiere = 0;
  ByteBool EstSpecialite;
  ByteBool EstLVE;
};
QL_RECORD(TypeMatiere, Ident, Code, Libelle, LibelleLong, CouleurMatiere, NumeroMetaMatiere, NumeroDiscipline,
          EffectifParGroupe, EstExtraite, ValeurTriMatiere, EstSpecialite, EstLVE)

class TXiMatiere_Base : public TXiClientServeur<TypeMatiere> {
  QL_CLASS(TXiMatiere_Base, TXiClientServeur<TypeMatiere>)

 public:
  TXiMatiere_Base(TParametresPrevisionnel* AParametresPrevisionnel, TXiDiscipline* ADisciplines,
                  TXiMetaMatiere* AMetaMatieres);
  void DeclarerReferences() override;

 protected:
  TParametresPrevisionnel* FParametresPrevisionnel;
  TXiDiscipline* FDisciplines;
  TXiMetaMatiere* FMetaMatieres;
  TIndexComparaison<TypeMatiere>* IndexLibelleCode;         // U (Libelle, Code)
  TIndexComparaison<TypeMatiere>* IndexCode;                // N (Code)
  TIndexComparaison<TypeMatiere>* IndexCouleur;             // N (CouleurMatiere)
  TIndexComparaison<TypeMatiere>* IndexValeurTri;           // N (ValeurTriMatiere)
  TIndexComparaison<TypeMatiere>* IndexExtraiteValeurTri;   // N (!EstExtraite, ValeurTriMatiere)
  TIndexComparaison<TypeMatiere>* IndexMetaMatiere;         // N (NumeroMetaMatiere)
  TIndexComparaison<TypeMatiere>* IndexExtraiteCodeLibelle; // N (!EstExtraite, Code, Libelle)
  TIndexComparaison<TypeMatiere>* IndexDiscipline;          // N (NumeroDiscipline)
};

struct TypeEtatMatiere {
  Cardinal NumeroMatiereVide = 0;
};

class TXiMatiere : public TXiAvecEtat<TXiMatiere_Base, TypeEtatMatiere> {
  QL_CLASS(TXiMatiere, TXiMatiere_Base)

 public:
  using TXiAvecEtat<TXiMatiere_Base, TypeEtatMatiere>::TXiAvecEtat;
  bool EstModifiable(Cardinal ANumero) override { return ANumero != NumeroMatiereVide(); }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroMatiereVide(); }
  // The group size is the forecast parameters' default at the time of the call.
  void InitialiserArticle(TypeMatiere& AContenu) override;

  // Set by the initial-records manager; not stored with the records.
  Cardinal NumeroMatiereVide() const { return EtatPropre().NumeroMatiereVide; }
  void SetNumeroMatiereVide(Cardinal ANumero) { ModifierEtat(&TypeEtatMatiere::NumeroMatiereVide, ANumero); }

  Cardinal ChercherParLibelleCode(const String& ALibelle, const String& ACode);
  // The existing subjects among ANumeros by label then code, repeats kept.
  std::vector<Cardinal> TrierParLibelleCode(const std::vector<Cardinal>& ANumeros) {
    return IndexLibelleCode->TrierNumeros(ANumeros, false);
  }
  std::vector<Cardinal> ListeParMetaMatiere(Cardinal AMetaMatiere);
  std::vector<Cardinal> ListeParDiscipline(Cardinal ADiscipline);
  String CodeMatiere(Cardinal ANumero) const;
  String LibelleMatiere(Cardinal ANumero) const;
  Cardinal NumeroMetaMatiere(Cardinal ANumero) const;
  bool EstLVE(Cardinal ANumero) const;
  bool EstLV1(Cardinal ANumero) const;
  bool EstLV2(Cardinal ANumero) const;
  // The meta-subject's colour when the subject has one, else its own.
  Integer CouleurMatiereAffichee(Cardinal ANumero) const;
  Integer NombreMatieres() const { return NombreArticles() - (NumeroMatiereVide() != 0 ? 1 : 0); }
  // Code and label both empty: the readers of older files drop such records.
  static bool EstArticleVide(const TypeMatiere& AContenu) { return AContenu.Code.empty() && AContenu.Libelle.empty(); }
};

}  // namespace ql
