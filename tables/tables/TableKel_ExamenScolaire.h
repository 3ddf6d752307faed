// School exams that classes and pupils are entered for: one predefined exam per series of the
// national diploma, protected once the initial-records manager has registered it, and the
// user's own exams.
#pragma once

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationExamenScolaire.h"

namespace ql {

struct TypeExamenScolaire {
  Cardinal Ident = 0;
  TypeOrigineCreationExamenScolaire OrigineCreation{};
  String Abreviation;
  String LibelleCourt;
  String LibelleLong;
  String LibelleOption;
};
QL_RECORD(TypeExamenScolaire, Ident, OrigineCreation, Abreviation, LibelleCourt, LibelleLong, LibelleOption)

class TXiExamenScolaire_Base : public TXiClientServeur<TypeExamenScolaire> {
  QL_CLASS(TXiExamenScolaire_Base, TXiClientServeur<TypeExamenScolaire>)

 public:
  TXiExamenScolaire_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeExamenScolaire& AContenu) = 0;

 protected:
  TIndexComparaison<TypeExamenScolaire>* IndexLibelles;  // U (Abreviation, LibelleLong)
  TIndexComparaison<TypeExamenScolaire>* IndexOrigine;   // by filter (OrigineCreation)
};

struct TypeEtatExamenScolaire {
  TypeEnsembleCardinal ExamensProteges;
};

class TXiExamenScolaire : public TXiAvecEtat<TXiExamenScolaire_Base, TypeEtatExamenScolaire> {
  QL_CLASS(TXiExamenScolaire, TXiExamenScolaire_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return !EtatPropre().ExamensProteges.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EtatPropre().ExamensProteges.Contient(ANumero); }
  void InitialiserArticle(TypeExamenScolaire& AContenu) override;
  // The predefined exams (1 to 20) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeExamenScolaire& AContenu) override;

  // The exam of the two labels (the initial-records manager's search); 0 when none.
  Cardinal ChercherParLibelles(const String& AAbreviation, const String& ALibelleLong);
  // 0 for OCES_Utilisateur, which the origin index does not hold.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationExamenScolaire AOrigine);
  Cardinal NumeroBrevetSCLV2HistoireDesArts() {
    return ChercherParOrigineCreation(TypeOrigineCreationExamenScolaire::OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS);
  }
  Cardinal NumeroBrevetSCDPROHistoireDesArts() {
    return ChercherParOrigineCreation(TypeOrigineCreationExamenScolaire::OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS);
  }
  // The three series tests answer false for a number that is no exam.
  bool EstBrevetGrecOuDecouverteProfessionnelle3h(Cardinal ANumero) const;
  bool EstBrevetSciencesPhysiques(Cardinal ANumero) const;
  bool EstBrevetHistoireDesArts(Cardinal ANumero) const;
  void ProtegerExamen(Cardinal ANumero);

 private:
  bool EstDOrigine(Cardinal ANumero, std::initializer_list<TypeOrigineCreationExamenScolaire> AOrigines) const;
};

}  // namespace ql
