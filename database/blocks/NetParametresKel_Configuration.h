// The block "PCF" of the parameter file. Older bases hold fewer rows, in the current order except
// for the product's own bases before 20 (which begin at the DOS-names flag and carry two dates of
// the properties block) and the timetabling product's before 20 (whose block ends with the
// printing set's page alarm); before 11 the import suspension and the service layout are fixed
// records.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresConfiguration;

class TNetParametresConfiguration : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresConfiguration, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"PCF";
  TNetParametresConfiguration(TNetBase* base, TParametresConfiguration* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

  // The import suspension and the service layout alone, also read by the older files' readers:
  // fixed records before 11, otherwise between section marks.
  void LireSuspensionImport(IFormatter* lecteur) { LireSuspensionImport(lecteur, FormeBrute()); }
  void LireParametresServiceParDefaut(IFormatter* lecteur) {
    LireParametresServiceParDefaut(lecteur, FormeBrute());
  }

 private:
  bool FormeBrute() const;
  // Row `ligne` of the current layout (or one of an older layout's own values).
  void LireLigne(IFormatter* lecteur, Integer ligne, bool brut);
  void LireSuspensionImport(IFormatter* lecteur, bool brut);
  void LireParametresServiceParDefaut(IFormatter* lecteur, bool brut);

  TParametresConfiguration* FJeu;
};

}  // namespace ql
