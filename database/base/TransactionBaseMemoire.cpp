#include "database/base/TransactionBaseMemoire.h"

#include <exception>

#include "platform/rtl/Exception.h"

namespace ql {

TTransactionBaseMemoire::TTransactionBaseMemoire(IBaseTrans* gestionnaire, bool locale,
                                                 TBaseXi* tables)
    : TObjetInterfacable(true), FGestionnaire(gestionnaire), FBaseXi(tables), FLocale(locale) {}

TTransactionBaseMemoire::~TTransactionBaseMemoire() {
  // Not ended (its manager let it go): the tables keep their levels as they stand.
  FTables.Abandonner();
}

void TTransactionBaseMemoire::AfterConstruction() {
  // The object counts as built only at the end: a failure below, once the manager has let it go
  // again, must not free it before Construire does.
  if (FGestionnaire) FParente = FGestionnaire->GetTransactionCourante();
  FNiveau = FParente ? FParente->GetNiveau() + 1 : 0;
  FLocale = FLocale || (FParente && FParente->EstLocale());
  if (FBaseXi) TSetupBaseXi::DebuterTransaction(*FBaseXi, FTables);
  if (FGestionnaire) FGestionnaire->SetTransactionCourante(this);
  try {
    Ouvrir();
  } catch (...) {
    FTerminee = true;
    try {
      FTables.Annuler();
    } catch (...) {
    }
    Terminer();
    throw;
  }
  TObjetInterfacable::AfterConstruction();
}

void TTransactionBaseMemoire::VerifierTransactionCourante() {
  if (FTerminee) throw Exception(String(TransactionBaseMemoire::RS_TransactionTerminee));
  if (!FGestionnaire) return;
  IPtr<ITransactionBase> courante = FGestionnaire->GetTransactionCourante();
  if (courante && courante->GetNiveau() == FNiveau) return;
  // Inner transactions left open: each is the innermost in turn when it is rolled back. Only
  // deeper levels are touched, so the loop ends and never ends an outer transaction.
  while (courante && courante->GetNiveau() > FNiveau) {
    courante->Annuler();
    const IPtr<ITransactionBase> suivante = FGestionnaire->GetTransactionCourante();
    if (suivante == courante) break;
    courante = suivante;
  }
  Finir(false);
  throw Exception(String(TransactionBaseMemoire::RS_OubliFinTransaction));
}

void TTransactionBaseMemoire::Annuler() {
  // Held: ending drops the manager's reference, which may be the last but the caller's.
  const IPtr<ITransactionBase> garde(this);
  VerifierTransactionCourante();
  Finir(false);
}

void TTransactionBaseMemoire::Valider() {
  const IPtr<ITransactionBase> garde(this);
  VerifierTransactionCourante();
  Finir(true);
}

void TTransactionBaseMemoire::Finir(bool valider) {
  FTerminee = true;
  try {
    if (valider)
      EffectuerValidation();
    else
      EffectuerAnnulation();
  } catch (...) {
    Terminer();
    throw;
  }
  Terminer();
}

void TTransactionBaseMemoire::EffectuerAnnulation() {
  // Every part is rolled back even when one raises; the first error is raised at the end.
  std::exception_ptr premiere;
  try {
    FTables.Annuler();
  } catch (...) {
    premiere = std::current_exception();
  }
  for (const auto& infos : FInfos) {
    try {
      infos->Rollback();
    } catch (...) {
      if (!premiere) premiere = std::current_exception();
    }
  }
  if (premiere) std::rethrow_exception(premiere);
}

void TTransactionBaseMemoire::EffectuerValidation() {
  FTables.Valider();
  for (const auto& infos : FInfos) infos->Commit();
}

void TTransactionBaseMemoire::Terminer() {
  if (FGestionnaire) FGestionnaire->SetTransactionCourante(FParente.get());
}

IPtr<ITransactionBase> TTransactionBaseMemoire::OuvrirSousTransaction() {
  if (!FGestionnaire) return nullptr;
  return FGestionnaire->OuvrirTransaction(false);
}

void TTransactionBaseMemoire::AjouterInfosSupplementaires(
    TableauInfosTransactionSupplementaires infos) {
  for (auto& info : infos)
    if (info) FInfos.push_back(std::move(info));
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::GetInfosSupplementaire(
    const String& nom) {
  for (const auto& infos : FInfos)
    if (infos->GetNom() == nom) return infos.get();
  return nullptr;
}

}  // namespace ql
