// The process-wide list of open bases: for each base number, the base object and its tables
// object, created on demand by the installed base instantiator; the arrival and departure of
// bases are published. The current base number, with its stack of saved numbers, lives here too.
#pragma once

#include <vector>

#include "engine/base/InstanciateurBase.h"
#include "engine/tables/MajGlobalesTablesXi.h"
#include "foundation/core/ClasseFinalisable.h"
#include "foundation/core/PublishSubscribe.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

class TBaseXi;
class TNetBase;

struct TypeCoupleBaseXiNetBase {
  TNetBase* NetBase = nullptr;
  TBaseXi* BaseXi = nullptr;
};

enum class TypeEvenementListeBase : Byte {
  ELB_AjoutCreation,  // a base was created in the list
  ELB_AjoutManuel,    // declared; the list itself never publishes it
  ELB_Suppression,    // a base is about to be freed
};
QL_ENUM(TypeEvenementListeBase, ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression)

// The path of a list event is the one element made of the event's name.
class TPublisherListeBases : public TPublisher {
  QL_CLASS(TPublisherListeBases, TPublisher)

 public:
  static std::vector<String> EvenementListeBases(TypeEvenementListeBase evenement);
  // The argument is the couple concerned (a TypeCoupleBaseXiNetBase*).
  void NotifierEvenementListeBases(TypeEvenementListeBase evenement, void* argument);
  // Raises EConvertError for a name that is no event.
  static TypeEvenementListeBase QuelEvenementListeBases(StringView element);
};

class TListeNetBases : public TObject {
  QL_CLASS(TListeNetBases, TObject)

 public:
  TListeNetBases();
  // Vider, then the publisher.
  ~TListeNetBases() override;

  // With the installed instantiator.
  TNetBase* GetNetBase(Integer numero);
  // Creates the couple of a free number when an instantiator is given; nil otherwise.
  TNetBase* GetNetBase(Integer numero, IInstanciateurBase* instanciateur);
  // Never creates; nil beyond the array.
  TBaseXi* GetBaseXi(Integer numero) const;
  bool NetBaseAssignee(Integer numero) const;
  bool NetBaseChargee(Integer numero) const;
  bool NetBaseModifiee(Integer numero) const;
  // For a loaded base: the file name, its folder (final separator kept) and the display name;
  // empty otherwise.
  String NomFichierNetBase(Integer numero) const;
  String RepertoireNetBase(Integer numero) const;
  String NomAffichageNetBase(Integer numero) const;
  // The number of that base object; -1 when absent or nil.
  Integer RangNetBase(const TNetBase* base) const;
  // The first number without a base object, else the array's length.
  Integer RangLibre() const;
  // Frees the base object then its tables object, after telling the globals and publishing
  // ELB_Suppression. Nothing for a free number.
  void FreeNetBase(Integer numero);
  // Frees every couple in number order and empties the array; publishes nothing.
  void Vider();

  Integer NombreCouples() const { return static_cast<Integer>(FCouplesBases.size()); }

  IInstanciateurBase* GetInstanciateurBase() const { return FInstanciateurBase.get(); }
  void SetInstanciateurBase(IInstanciateurBase* instanciateur) {
    FInstanciateurBase = IPtr<IInstanciateurBase>(instanciateur);
  }
  // The instantiator's published base; raises when none.
  TNetBase* GetNetBasePubliee() const;
  TPublisherListeBases& GetPublisher() const { return *FPublisher; }
  void SetMajGlobalesTablesXi(IMajGlobalesTablesXi* maj) {
    FMajGlobalesTablesXi = IPtr<IMajGlobalesTablesXi>(maj);
  }

 private:
  void LibererCouple(Integer numero);

  std::vector<TypeCoupleBaseXiNetBase> FCouplesBases;
  IPtr<IInstanciateurBase> FInstanciateurBase;
  Possede<TPublisherListeBases> FPublisher;
  IPtr<IMajGlobalesTablesXi> FMajGlobalesTablesXi;
};

class TSingletonListeNetBases : public TClasseFinalisable {
  QL_CLASSE_STATIQUE(TSingletonListeNetBases, TClasseFinalisable)

 public:
  // Created on first use and registered for finalisation.
  static TListeNetBases& GetListeNetBases();
  static void Finaliser();
};

namespace ListeNetBases {
TListeNetBases& ObtenirListeNetBases();
// Created on demand by the installed instantiator.
TNetBase* ObtenirNetBase(Integer numero);
TBaseXi* ObtenirBaseXi(Integer numero);
void LibererNetBase(Integer numero);
bool EstNetBaseAssignee(Integer numero);
bool EstNetBaseChargee(Integer numero);
bool EstNetBaseModifiee(Integer numero);
String NomFichierNetBase(Integer numero);
String NomAffichageNetBase(Integer numero);
String RepertoireNetBase(Integer numero);

// The current base: a process-wide number, 0 at start.
void ChangerBaseCourante(Integer numero);
Integer BaseCourante();
TNetBase* ObtenirNetBaseCourante();
TBaseXi* ObtenirBaseXiCourante();
// Pushes the current number on the process-wide stack.
void SauverBaseCourante();
// Pops the last saved number and makes it current; nothing when none was saved.
void RestaurerBaseCourante();
}  // namespace ListeNetBases

}  // namespace ql
