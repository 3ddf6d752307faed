// What the business wrappers use of the group service (the service itself, and the rest of its
// operations, come with its own subsystem).
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "tables/types/Type_GenreNotation.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceGroupe : virtual IInterface {
  QL_INTERFACE(IServiceGroupe, "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}")
  // A group with both names.
  virtual void Creer(const String& ANom, bool ACreeParTYM, bool AMAJAutoDepuisTYM, Cardinal& ANumeroCree) = 0;
  virtual void ModifierNomVERDANE(Cardinal ANumeroGroupe, const String& ANomVERDANE) = 0;
  virtual void ModifierNomGroupeGEP(Cardinal ANumeroGroupe, const String& ANomGroupeGEP) = 0;
  virtual void ModifierMAJAutoDepuisTYM(Cardinal ANumeroGroupe, bool AMAJAutoDepuisTYM) = 0;
  virtual void ModifierGenreNotation(Cardinal ANumeroGroupe, TypeGenreNotation AGenreNotation) = 0;
  // The grading kind from the group's classes.
  virtual void ActualiserGenreNotation(Cardinal ANumeroGroupe) = 0;
  // Empties every group's GEP name.
  virtual IPtr<IResultat> ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauGroupes, TypeOptionOperationTableau AOption) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceGroupe> GetServiceGroupe(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
