// A display of the graphic client: what the composition builds for it (component classes,
// splitters, period selector).
#pragma once

#include <type_traits>

#include "app/display/AffichageCommun.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

class TComposant;
class TControle;
struct IAffichage;
struct IAffichageListe;

// A component class: its constructor taking the owner.
using TClasseComposant = TComposant* (*)(TComposant* AOwner);

// Makes a TClasseComposant of a component type.
template <typename T>
TComposant* CreerComposant(TComposant* AOwner) {
  return Construire<T>(AOwner);
}

struct TypeWrapperGenreListe {
  Byte FValeur = 0;
};

class TOvAffichage : public TAffichageCommun {
  QL_CLASS(TOvAffichage, TAffichageCommun)

 public:
  // Asks the root before any activation.
  TOvAffichage(TObject* ACollection, String AIdentifiant);

  Byte ModeSeparateurAffichage = 0;
  TClasseComposant ClasseListePrincipale = nullptr;
  TClasseComposant ClasseListeSecondaire = nullptr;
  TClasseComposant ClasseFichePrincipale = nullptr;
  TClasseComposant ClasseSelecteurPeriode = nullptr;
  Byte PlacementSelecteurPeriode = 0;
  TypeWrapperGenreListe GenreListe;
  bool LargeurFicheLimitee = false;
  bool ListesSansSeparateur = true;
  bool ListeSecondaireMemeLargeur = false;
  // The splitters' coordinates (0: never set); they live as long as the display.
  Integer PositionSeparateurAffichage = 0;
  Integer PositionSeparateurListes = 0;

  // The list kind from an enumerated value: EConvertError for another type, ERangeError
  // outside the enumeration; an enumeration wider than a byte gives 0.
  template <typename E>
  void SetGenreListe(E AValeur) {
    const TTypeInfo* info = TypeInfoOf<E>();
    if constexpr (!std::is_enum_v<E>) {
      throw EConvertError(u"AValeur doit être un énuméré");
    } else {
      if (!info || info->Kind != TTypeKind::tkEnumeration)
        throw EConvertError(u"AValeur doit être un énuméré");
      const Int64 v = static_cast<Int64>(AValeur);
      if (v < info->MinValue || v > info->MaxValue) throw ERangeError(SValeurHorsLimites);
      GenreListe.FValeur = sizeof(E) == 1 ? static_cast<Byte>(v) : 0;
    }
  }

  void SetSelecteurPeriode(TClasseComposant AClasse);
  // True in the graphic client's display class when it has a list and a main form.
  virtual bool AvecListeEtFiche() { return false; }
  // The new component of that class with AOwner, or nil for no class.
  virtual TComposant* CreerInstance(TComposant* AOwner, TClasseComposant AClasse);
  // Makes the primary list, the secondary list and the main form, owned by AParent; each is
  // answered when it implements its interface, nil otherwise (it stays with its owner).
  void CreerContenu(TControle* AParent, IPtr<IAffichageListe>& AListePrincipale,
                    IPtr<IAffichageListe>& AListeSecondaire, IPtr<IAffichage>& AFiche);

 protected:
  void InitialiserPossessionImage() override { FPossedeImage = false; }
};

}  // namespace ql
