// The service of the base's operation log.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "tables/tables/TableKel_InformationBase.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

// No operation opens a transaction of its own.
struct IServiceInformationBase : virtual IInterface {
  QL_INTERFACE(IServiceInformationBase, "{51D72BD2-ACA3-4A1D-9FBD-B98A734D3026}")
  // AVraimentSurModele: a line equal to the model; otherwise the table's new line (now, the
  // running program) with the model's operation, result, complement and base version.
  virtual void CreerSurModele(const TypeInformationBase& AInformationBase, bool AVraimentSurModele,
                              Cardinal& ANumeroCree) = 0;
  virtual void Creer(TypeInfoBaseOperation AOperation, Cardinal& ANumeroCree) = 0;
  virtual void ModifierResultatOperation(Cardinal ANumeroInformationBase,
                                         TypeInfoBaseResultatOperation AResultatOperation) = 0;
  // EExceptionArticleInexistant for a number that designates no line (0 included).
  virtual void Supprimer(Cardinal ANumeroInformationBase) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauInformationsBase,
                                           TypeOptionOperationTableau AOption) = 0;
  // Every line, by ascending record number.
  virtual IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) = 0;
};

const TDescriptionInterface& DescriptionInterface(const IServiceInformationBase*);
// The service registered in the registry (see GetService).
IPtr<IServiceInformationBase> GetServiceInformationBase(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
