// Teachers' functions (teaching, management, supervision...). Predefined functions are
// registered at each opening and can be neither modified nor deleted.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/types/Type_OrigineCreationFonctionProf.h"

namespace ql {

struct TypeFonctionProf {
  Cardinal Ident = 0;
  TypeOrigineCreationFonctionProf OrigineCreation{};
  String Libelle;
};
QL_RECORD(TypeFonctionProf, Ident, OrigineCreation, Libelle)

class TXiFonctionProf_Base : public TXiClientServeur<TypeFonctionProf> {
  QL_CLASS(TXiFonctionProf_Base, TXiClientServeur<TypeFonctionProf>)

 public:
  TXiFonctionProf_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeFonctionProf& AContenu) = 0;

 protected:
  TIndexComparaison<TypeFonctionProf>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeFonctionProf>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiFonctionProf : public TXiFonctionProf_Base {
  QL_CLASS(TXiFonctionProf, TXiFonctionProf_Base)

 public:
  void AfterConstruction() override;
  bool EstModifiable(Cardinal ANumero) override { return !FFonctionsPredefinies->Contains(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !FFonctionsPredefinies->Contains(ANumero); }
  // Predefined functions (1 to 6) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeFonctionProf& AContenu) override;

  // The set follows the table: rolled back with it, emptied by Vider.
  void AjouterFonctionPredefinie(Cardinal ANumero) {
    OuvrirTransactionEnAttente();  // a pending level first takes the set's state
    FFonctionsPredefinies->Add(ANumero);
  }
  const TEnsembleNumerosArticles& FonctionsPredefinies() const { return *FFonctionsPredefinies; }
  Cardinal ChercherParLibelle(const String& ALibelle);
  // The predefined function of an origin (the initial-records manager's search); 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationFonctionProf AOrigine);

 private:
  TEnsembleNumerosArticles* FFonctionsPredefinies = nullptr;  // freed with the table
};

}  // namespace ql
