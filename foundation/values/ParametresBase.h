// The base of the parameter sets of a base: setters that record their changes as named typed
// parameters through the set's persistence and publish them.
#pragma once

#include <vector>

#include "foundation/values/Domaine.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/core/PublishSubscribeStd.h"
#include "foundation/serialization/CustomParametre.h"
#include "platform/rtl/DateTime.h"

namespace ql {

using TableauParametres = std::vector<IPtr<ICustomParametre>>;

class TDictionnaireParametres;

// Supplied by the base that holds the set.
struct IPersistanceParametresBase : virtual IInterface {
  QL_INTERFACE(IPersistanceParametresBase, "{3687E391-72A0-466A-B749-50A70439AAAD}")
  // A modification of the set begins: the base takes what it needs to undo it.
  virtual void DebuterModification() = 0;
  // `forcer`: written to the order file even when the base does not write its orders at once.
  virtual void EnregistrerModification(Integer identifiant, const TableauParametres& parametres,
                                       bool forcer) = 0;
  // True when changes need not be recorded (while orders are replayed, say).
  virtual bool EnregistrementInutile() = 0;
  // The base's number among the open bases, its file, whether it follows work sessions; a
  // persistence without base answers 0, empty and false.
  virtual Integer GetNumeroBase() { return 0; }
  virtual String GetCheminBase() { return {}; }
  virtual bool SuiviSessionDeTravail() { return false; }
};

class TParametresBase;

// Paths "PARAMBASE", the set's class name, the operation's text unless generic, then the
// parameter's name when given.
class TPublisherParametresBase : public TPublisherStd {
  QL_CLASS(TPublisherParametresBase, TPublisherStd)

 public:
  static TypeChemin EvenementParametreBase(TClass classe, TypeOperation operation,
                                           const String& nomParametre);
  // Not subject to the blocking of table-operation notifications.
  void NotifierParametreBase(const TParametresBase* parametres, TypeOperation operation,
                             void* argument, const String& nomParametre);
  bool GestionAbonnementParametreBase(bool abonner, TClass classe, TypeOperation operation,
                                      const String& nomParametre,
                                      const TypeCallbackNotification& callback);

 protected:
  bool NotificationsBloquees() const override { return GetBlocageApi(); }
};

class TParametresBase : public TObjetInterfacable {
  QL_CLASS(TParametresBase, TObjetInterfacable)

 public:
  // Not freed by its last release: the base owns its sets.
  TParametresBase();

  // Declares the parameter classes' metadata, inside the metadata lock.
  void AfterConstruction() override;
  virtual void DeclarerMetaInfos();
  // Every value back to its default, without order (the base is emptied).
  virtual void InitialiserParDefaut() {}
  // Replays one recorded modification: calls the setter of that identifier with the values of
  // the dictionary; unknown identifiers are ignored.
  virtual void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) {}

  void SetPersistance(IPersistanceParametresBase* persistance) { FPersistance = persistance; }
  IPersistanceParametresBase* GetPersistance() const { return FPersistance.get(); }
  // Not owned; nil publishes nothing.
  void SetPublisher(TPublisherParametresBase* publisher) { FPublisher = publisher; }
  TPublisherParametresBase* GetPublisher() const { return FPublisher; }

  // Forwarded to the persistence; without one, nothing is recorded.
  void DebuterModification();
  // The first `nombre` parameters of the array.
  void EnregistrerModification(Integer identifiant, const TableauParametres& parametres,
                               Integer nombre, bool forcer = false);
  // The whole array.
  void EnregistrerModification(Integer identifiant, const TableauParametres& parametres) {
    EnregistrerModification(identifiant, parametres, Integer(parametres.size()));
  }
  bool EnregistrementInutile();

  static IPtr<ICustomParametre> CreerParametreBooleen(bool valeur, const String& nom);
  static IPtr<ICustomParametre> CreerParametreInteger(Integer valeur, const String& nom);
  static IPtr<ICustomParametre> CreerParametreCardinal(Cardinal valeur, const String& nom);
  static IPtr<ICustomParametre> CreerParametreString(const String& valeur, const String& nom);
  static IPtr<ICustomParametre> CreerParametreReal(Double valeur, const String& nom);
  static IPtr<ICustomParametre> CreerParametreDateTime(TDateTime valeur, const String& nom);
  static IPtr<ICustomParametre> CreerParametreInt64(Int64 valeur, const String& nom);
  static IPtr<ICustomParametre> CreerParametreDomaine(const TypeDomaine& valeur,
                                                      const String& nom);
  // The same, chosen by the value's type.
  static IPtr<ICustomParametre> CreerParametre(bool valeur, const String& nom) {
    return CreerParametreBooleen(valeur, nom);
  }
  static IPtr<ICustomParametre> CreerParametre(Integer valeur, const String& nom) {
    return CreerParametreInteger(valeur, nom);
  }
  static IPtr<ICustomParametre> CreerParametre(Cardinal valeur, const String& nom) {
    return CreerParametreCardinal(valeur, nom);
  }
  static IPtr<ICustomParametre> CreerParametre(const String& valeur, const String& nom) {
    return CreerParametreString(valeur, nom);
  }
  static IPtr<ICustomParametre> CreerParametre(Double valeur, const String& nom) {
    return CreerParametreReal(valeur, nom);
  }
  static IPtr<ICustomParametre> CreerParametre(TDateTime valeur, const String& nom) {
    return CreerParametreDateTime(valeur, nom);
  }
  static IPtr<ICustomParametre> CreerParametre(Int64 valeur, const String& nom) {
    return CreerParametreInt64(valeur, nom);
  }
  static IPtr<ICustomParametre> CreerParametre(const TypeDomaine& valeur, const String& nom) {
    return CreerParametreDomaine(valeur, nom);
  }

  // Puts the parameter at position `nombre`, growing the array by 10 entries when it is full;
  // the caller trims the array to `nombre` at the end.
  static void AjouterParametre(TableauParametres& parametres, ICustomParametre* parametre,
                               Integer& nombre);

  // The setter protocol, one line per setter: nothing when the value is unchanged; otherwise
  // DebuterModification, store, record the value as one parameter named `nomParametre` under
  // `identifiant` (unless the change is local or recording is useless), then publish
  // ApresModification with the stored value as argument. True when the value changed.
  template <typename T, typename V>
  bool ModifierValeur(T& champ, const V& valeur, Integer identifiant, const String& nomParametre,
                      bool local = false) {
    const T nouvelle(valeur);
    if (champ == nouvelle) return false;
    DebuterModification();
    champ = nouvelle;
    if (!local && !EnregistrementInutile())
      EnregistrerModification(identifiant, {CreerParametre(champ, nomParametre)}, 1);
    Publier(&champ, nomParametre);
    return true;
  }

 protected:
  void Publier(void* argument, const String& nomParametre);
  // The end of a setter that stored several named values: records them under `identifiant`
  // unless recording is useless, then publishes ApresModification.
  void EmettreOrdre(Integer identifiant, const TableauParametres& parametres, void* argument = nullptr,
                    const String& nomParametre = String());

  IPtr<IPersistanceParametresBase> FPersistance;
  TPublisherParametresBase* FPublisher = nullptr;
};

}  // namespace ql
