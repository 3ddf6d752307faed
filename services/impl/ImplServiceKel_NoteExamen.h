// The exam-grade service: plain writes of the exam-grade table, no cascade.
#pragma once

#include "database/services/ServiceKel_NoteExamen.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceNoteExamen : public TServiceKelvra, public IServiceNoteExamen {
  QL_CLASS(TServiceNoteExamen, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroPeriodeNotation, Word ANote,
             Cardinal& ANumeroCree) override;
  void CreerSurModele(TypeNoteExamen& ANoteExamen, Cardinal& ANumeroCree) override;
  void ModifierValeur(Cardinal ANumeroNoteExamen, Word ANote) override;
  void ModifierValeurSurModele(Cardinal ANumeroNoteExamen, TypeNoteExamen& ANoteExamen) override;
  void Supprimer(Cardinal ANumeroNoteExamen) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauNoteExamen, TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiNoteExamen* Notes() const;
};

}  // namespace ql
