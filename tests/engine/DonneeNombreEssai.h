// The number data unit and its order, shared by the tests of the base files and of their formats.
#pragma once

#include "engine/journal/CommandeModification.h"
#include "engine/tables/CustomNetDonnee.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "foundation/values/Erreur.h"
#include "platform/rtl/Exception.h"

namespace ql::essai {

// A unit holding one integer (its content: the integer alone). Orders add their value to it; a
// negative value is refused. `LeverEcriture` makes its writing fail after the integer, like a
// full disk.
class TDonneeNombreEssai : public TCustomNetDonnee {
  QL_OBJET_SERIALISABLE(TDonneeNombreEssai, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  void ExecuterCommande(TCommandeModification* commande, IPtr<IResultat>& resultat) override;

  // Where the value lives: in the unit, unless a derived unit keeps it elsewhere.
  virtual Integer& Valeur() { return FValeur; }
  bool LeverEcriture = false;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void LireContenu(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    f->LireInteger(Valeur());
  }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void EcrireContenu(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    f->EcrireInteger(Valeur());
    if (LeverEcriture) throw EWriteError(u"disque plein");
  }

 private:
  Integer FValeur = 0;
};

// The order adding a value to a number unit; its file form is the unit's name, then the value.
class TCommandeNombreEssai : public TCommandeModification {
  QL_COMMANDE_MODIFICATION(TCommandeNombreEssai, TCommandeModification)

 public:
  using TCommandeModification::TCommandeModification;
  TCommandeNombreEssai(TCustomNetDonnee* donnee, Integer valeur)
      : TCommandeModification(donnee), Valeur(valeur) {}
  void EcrireDansFichier(IFormatter* f, TClasseFormatSerialisation format) override {
    TCommandeModification::EcrireDansFichier(f, format);
    f->EcrireInteger(Valeur);
  }
  void LireDepuisFichier(IFormatter* f, TClasseFormatSerialisation format) override {
    TCommandeModification::LireDepuisFichier(f, format);
    f->LireInteger(Valeur);
  }
  Integer Valeur = 0;
};

// Its alias in the files: "NB".
inline IPtr<IMetaInfo> TCommandeNombreEssai::GetMetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{4C7E2A19-8B3D-4F60-A5E1-92D07B6C3F48}"), u"NB");
}

inline void TDonneeNombreEssai::ExecuterCommande(TCommandeModification* commande,
                                                 IPtr<IResultat>& resultat) {
  const Integer v = static_cast<TCommandeNombreEssai*>(commande)->Valeur;
  if (v < 0) {
    resultat = IPtr<IResultat>(Construire<TErreur>(u"valeur refusée"));
    return;
  }
  resultat = nullptr;
  Valeur() += v;
}

}  // namespace ql::essai
