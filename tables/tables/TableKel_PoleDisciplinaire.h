// Subject departments and their coordinating teacher. The reserved empty department, found at
// each opening, can be neither modified nor deleted.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiProfesseur;

enum class TypeOrigineCreationPoleDisciplinaire : Byte {
  OCPD_Utilisateur,
  OCPD_Vide,
  OCPD_Expl_Artistique,
  OCPD_Expl_Litteraire,
  OCPD_Expl_Scientifique
};
QL_ENUM(TypeOrigineCreationPoleDisciplinaire, OCPD_Utilisateur, OCPD_Vide, OCPD_Expl_Artistique, OCPD_Expl_Litteraire,
        OCPD_Expl_Scientifique)

struct TypePoleDisciplinaire {
  Cardinal Ident = 0;
  TypeOrigineCreationPoleDisciplinaire OrigineCreation{};
  String Libelle;
  Cardinal NumeroCoordinateur = 0;
};
QL_RECORD(TypePoleDisciplinaire, Ident, OrigineCreation, Libelle, NumeroCoordinateur)

class TXiPoleDisciplinaire_Base : public TXiClientServeur<TypePoleDisciplinaire> {
  QL_CLASS(TXiPoleDisciplinaire_Base, TXiClientServeur<TypePoleDisciplinaire>)

 public:
  explicit TXiPoleDisciplinaire_Base(TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypePoleDisciplinaire& AContenu) = 0;

 protected:
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypePoleDisciplinaire>* IndexLibelle;      // U (Libelle)
  TIndexComparaison<TypePoleDisciplinaire>* IndexCoordinateur;  // N (NumeroCoordinateur)
  TIndexComparaison<TypePoleDisciplinaire>* IndexOrigine;       // by filter (OrigineCreation)
};

class TXiPoleDisciplinaire : public TXiAvecArticleParDefaut<TXiPoleDisciplinaire_Base> {
  QL_CLASS(TXiPoleDisciplinaire, TXiPoleDisciplinaire_Base)

 public:
  using TXiAvecArticleParDefaut<TXiPoleDisciplinaire_Base>::TXiAvecArticleParDefaut;

  void InitialiserArticle(TypePoleDisciplinaire& AContenu) override;
  // The predefined departments (1 to 4) enter as unique entries; the user's stay out.
  TypeModeIndexation FiltreOrigineCreation(const TypePoleDisciplinaire& AContenu) override;

  std::vector<Cardinal> ListeParCoordinateur(Cardinal AProf);
  // The initial-records manager's searches for the empty department.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationPoleDisciplinaire AOrigine);
  Cardinal ChercherParLibelle(const String& ALibelle);
};

}  // namespace ql
