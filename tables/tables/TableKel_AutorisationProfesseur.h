// Teacher rights profiles: two predefined ones that can be neither changed nor deleted, and the
// users' own.
#pragma once

#include <span>
#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_AutorisationModeEnseignant.h"
#include "tables/types/Type_AutorisationQuillary.h"
#include "tables/types/Type_GenreOngletInternet.h"

namespace ql {

enum class TypeOrigineCreationAutorisationProfesseur : Byte { OCAPr_Utilisateur, OCAPr_Pre_Profil1, OCAPr_Pre_Profil2 };
QL_ENUM(TypeOrigineCreationAutorisationProfesseur, OCAPr_Utilisateur, OCAPr_Pre_Profil1, OCAPr_Pre_Profil2)

struct TypeAutorisationProfesseur {
  Cardinal Ident = 0;
  TypeOrigineCreationAutorisationProfesseur OrigineCreation{};
  String Libelle;
  TypeAutorisationQuillary AutQuillary{};
  TypeAutorisationModeEnseignant AutModeEnseignant{};
  TypeAutorisationModeEnseignant AutInternet{};
  std::vector<Byte> AutTym;  // the timetabling product's rights, opaque here
  ByteBool DeconnexionAuto;
  Cardinal DelaiDeconnexion = 0;
  TypeGenresOngletInternet OngletsPublies;
};
QL_RECORD(TypeAutorisationProfesseur, Ident, OrigineCreation, Libelle, AutQuillary, AutModeEnseignant, AutInternet,
          AutTym, DeconnexionAuto, DelaiDeconnexion, OngletsPublies)

class TXiAutorisationProfesseur_Base : public TXiClientServeur<TypeAutorisationProfesseur> {
  QL_CLASS(TXiAutorisationProfesseur_Base, TXiClientServeur<TypeAutorisationProfesseur>)

 public:
  TXiAutorisationProfesseur_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeAutorisationProfesseur& AContenu) = 0;

 protected:
  TIndexComparaison<TypeAutorisationProfesseur>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeAutorisationProfesseur>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base {
  QL_CLASS(TXiAutorisationProfesseur, TXiAutorisationProfesseur_Base)

 public:
  // True only for an existing profile of the user.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }
  void InitialiserArticle(TypeAutorisationProfesseur& AContenu) override;
  // The two predefined profiles enter as unique entries; the user's are not indexed.
  TypeModeIndexation FiltreOrigineCreation(const TypeAutorisationProfesseur& AContenu) override;

  Cardinal ChercherParLibelle(const String& ALibelle);
  // 0 for an origin the index does not hold.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationAutorisationProfesseur AOrigine);
  // The profile given to new teachers.
  Cardinal NumeroProfil1() { return ChercherParOrigineCreation(TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1); }
  Cardinal NumeroProfil2() { return ChercherParOrigineCreation(TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil2); }
  // The nine competence entry rights of the oldest stored form, all refused.
  static void SaisiesPiliersInterdites(std::span<ByteBool, 9> ASaisies);
};

}  // namespace ql
