// The developer options' own test set, "Test": one option of every kind the options dialog
// shows and edits (Boolean, whole numbers, text, enumeration, set, a group), so that the dialog
// can be tried on it from its "Exemple" button.
#pragma once

#include <vector>

#include "foundation/stores/OptionsWrapper.h"
#include "platform/rtl/SetOf.h"

namespace ql {

enum class TypeJourJeuxDeTests : Byte { jtLundi, jtMardi, jtMercredi, jtJeudi, jtVendredi, jtSamedi };
QL_ENUM(TypeJourJeuxDeTests, jtLundi, jtMardi, jtMercredi, jtJeudi, jtVendredi, jtSamedi)
using TypeJoursJeuxDeTests = SetOf<TypeJourJeuxDeTests, 0, 5>;

// The member initialisers are the defaults.
struct TypeOptionsJeuxDeTests {
  struct TypeGroupe {
    Integer Entier = 12;
    String Texte = u"Texte du groupe";
  };
  Boolean Booleen = true;
  Cardinal NonSigne = 1000;
  Integer Entier = -5;
  String Chaine = u"Quillary";
  TypeJourJeuxDeTests Jour = TypeJourJeuxDeTests::jtMercredi;
  TypeJoursJeuxDeTests Jours{TypeJourJeuxDeTests::jtLundi, TypeJourJeuxDeTests::jtMardi,
                             TypeJourJeuxDeTests::jtJeudi, TypeJourJeuxDeTests::jtVendredi};
  TypeGroupe Groupe;
};

namespace OptionsWrapperJeuxDeTests {
inline constexpr const Char* NomOptions = u"Test";
const TypeOptionsJeuxDeTests& OptionsParDefaut();
// The process-wide record of the set.
extern TypeOptionsJeuxDeTests Options;
const std::vector<TypeInfoOpt>& Description();
}  // namespace OptionsWrapperJeuxDeTests

class TOptionsWrapperJeuxDeTests : public TOptionsWrapperRTTI<TypeOptionsJeuxDeTests> {
  QL_CLASS(TOptionsWrapperJeuxDeTests, TOptionsWrapperRTTI<TypeOptionsJeuxDeTests>)

 public:
  TOptionsWrapperJeuxDeTests();
};

}  // namespace ql
