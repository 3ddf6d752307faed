// The table file that follows the modifications of its table: each record change can become a
// record command for the journal of the base, record notifications are published to the
// subscribers of the table, and the record commands read back or received are applied here.
#pragma once

#include "engine/base/NetBaseTrans.h"
#include "engine/base/NetXi.h"
#include "foundation/core/Type_PublishSubscribeStd.h"

namespace ql {

class TCommandeModification;

class TNetXiTrans : public TNetXi {
  QL_OBJET_SERIALISABLE(TNetXiTrans, TNetXi)

 public:
  using TNetXi::TNetXi;

  // The order must be a record command: its record, kind and identifier are applied to the table.
  // Any exception (the class check included) becomes the result, a TErreur with its message.
  void ExecuterCommande(TCommandeModification* commande, IPtr<IResultat>& resultat) override;

  // Publishes the before-notification of the change (creation, modification or deletion) to the
  // subscribers of the table or of every table, then runs the inherited step. The argument is
  // the record given (nil for a deletion).
  TNetXi* AvantModification(TypeModificationArticle genre, Cardinal numero,
                            const void* article) override;
  // The inherited step, then the after-notification: creation and modification with the
  // record as it now stands in the table, deletion without argument.
  void ApresModification(TypeModificationArticle genre, Cardinal numero) override;

 protected:
  // With control flags 1 and 2 of the base on, and while the base records modifications, a
  // record command for this table, that record and that kind is handed to the base.
  void NotifierModification(TypeModificationArticle genre, Cardinal numero) override;

 private:
  void Publier(TypeOperation operation, const void* argument, Cardinal numero);
};

}  // namespace ql
