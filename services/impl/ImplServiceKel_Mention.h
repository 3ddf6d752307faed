// The council mentions.
#pragma once

#include "database/services/ServiceKel_Mention.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceMention : public TServiceKelvra, public IServiceMention {
  QL_CLASS(TServiceMention, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(TypeMention& AMention, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroMention, const String& ALibelle) override;
  void Supprimer(Cardinal ANumeroMention) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauMentions, TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiMention* Mentions() const;
};

}  // namespace ql
