// The exam-grade service: marks of a pupil in a meta-subject and a grading period, outside any
// assignment.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_NoteExamen.h"

namespace ql {

class TListeProxiesServicesInvocables;

// No operation opens a transaction.
struct IServiceNoteExamen : virtual IInterface {
  QL_INTERFACE(IServiceNoteExamen, "{FA8A525F-CD6B-43D5-B55D-0B2917D7C9F8}")
  virtual void Creer(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroPeriodeNotation, Word ANote,
                     Cardinal& ANumeroCree) = 0;
  virtual void CreerSurModele(TypeNoteExamen& ANoteExamen, Cardinal& ANumeroCree) = 0;
  virtual void ModifierValeur(Cardinal ANumeroNoteExamen, Word ANote) = 0;
  virtual void ModifierValeurSurModele(Cardinal ANumeroNoteExamen, TypeNoteExamen& ANoteExamen) = 0;
  virtual void Supprimer(Cardinal ANumeroNoteExamen) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauNoteExamen,
                                           TypeOptionOperationTableau AOption) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceNoteExamen)

IPtr<IServiceNoteExamen> GetServiceNoteExamen(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
