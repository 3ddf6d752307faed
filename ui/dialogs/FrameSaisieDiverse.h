// The value entry frame: one value of one of seven kinds (integer, cardinal, 64-bit integer,
// real, string, set, date) edited with the entry control that suits the kind; and the routines
// that show it in a skinned dialog box and hand the value back, for a plain value or a typed
// value of a property tree.
#pragma once

#include <memory>
#include <vector>

#include "foundation/core/ListeString.h"
#include "foundation/stores/SauvegardeurProprietes.h"
#include "ui/dialogs/OvSkinFrame.h"

namespace ql {

class TOvSkinPanel;
class TOvbsSkinScrollBox;
class TOvbsSkinComboBox;
class TOvbsSkinEdit;
class TOvbsSkinNumericEdit;
class TOvbsSkinDateEdit;
class TOvbsSkinScrollBar;
class TOvSkinCheckBox;
class TOvbsSkinData;

enum class TypeSaisieDiverse : Byte { sdInteger, sdCardinal, sdInt64, sdExtended, sdString, sdSet, sdDate };

namespace FrameSaisieDiverse {
inline constexpr Integer LargeurConception = 396;
inline constexpr Integer HauteurConception = 96;
inline constexpr Integer TailleSetMax = 32;
// The entry control's place in a scroll box of that width.
TRect PlacementControle(Integer ALargeurScrollBox);
// The check boxes' rectangles for that many names (10 from the top, 15 high, their height + 5
// apart).
std::vector<TRect> PlacementCases(Integer ALargeurScrollBox, Integer ANombre);
// A dialog of that size centred on a control's rectangle (its own left and top).
TPoint PositionCentree(const TRect& AControle, Integer ALargeurBoite, Integer AHauteurBoite);
// Which bars a box needs to show its visible children (their rectangles in the box).
struct TBarresNecessaires {
  bool Horizontale = false, Verticale = false;
  Integer EtendueH = 0, EtendueV = 0;  // the children's right and bottom reach
};
TBarresNecessaires BarresNecessaires(Integer ALargeur, Integer AHauteur, const std::vector<TRect>& AEnfants);
}  // namespace FrameSaisieDiverse

class TFrameDeSaisieDiverse : public TOvSkinFrame {
  QL_CLASS(TFrameDeSaisieDiverse, TOvSkinFrame)

 public:
  explicit TFrameDeSaisieDiverse(TComposant* AOwner);
  ~TFrameDeSaisieDiverse() override;

  // The value in the memory form of the kind: Integer, Cardinal, Int64, Extended, String, the
  // set's first ATailleSet bytes (at most 32), TDateTime.
  void Initialiser(TypeSaisieDiverse AType, const void* AValeur, Integer ATailleSet, const TypeListeString& ANoms);
  // False, the value untouched, when the entry gives no value.
  bool LireValeur(void* AValeur) const;
  // Enter released in the text or numeric edit: the focus to the dialog's "&Valider".
  void EditKeyDown(TObject* ASender, Word& AKey);

  TOvSkinPanel* PanelScrollBox = nullptr;
  TOvbsSkinScrollBox* ScrollBoxSaisie = nullptr;
  TOvbsSkinComboBox* ComboSaisie = nullptr;
  TOvbsSkinEdit* EditChaine = nullptr;
  TOvbsSkinNumericEdit* EditNumerique = nullptr;
  TOvbsSkinDateEdit* EditDate = nullptr;
  TOvbsSkinScrollBar* ScrollBarH = nullptr;
  TOvbsSkinScrollBar* ScrollBarV = nullptr;

  TControle* ControleAFocaliser() const { return FControleAFocaliser; }
  const std::vector<TOvSkinCheckBox*>& CasesACocher() const { return FCases; }
  // The scroll box's bars shown where its visible children reach beyond it (after each show).
  void AjusterBarres();
  // Frame shown or hidden: the control to focus takes the focus, then the bars are adjusted
  // once the loop turns.
  void OvSkinFrameShowingChanged();

 private:
  struct TFiltre;
  void Disposer();
  void Defiler();
  void LibererCases();
  TypeSaisieDiverse FType = TypeSaisieDiverse::sdInteger;
  TypeListeString FNoms;
  TControle* FControleAFocaliser = nullptr;
  Integer FTailleSet = -1;
  std::vector<TOvSkinCheckBox*> FCases;  // owned by the frame
  std::vector<std::pair<TControle*, TRect>> FPlaces;  // the children's places before scrolling
  std::unique_ptr<TFiltre> FFiltre;
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

bool SaisirValeurDiverse(TOvbsSkinData* ASkinData, void* AValeur, const String& ACaption, Integer ATailleSet,
                         const TypeListeString& ANoms, TypeSaisieDiverse AType, TControle* AControleCentrage);
bool SaisirValeurPropriete(TOvbsSkinData* ASkinData, TProprietes::TypeValeurProp& AValeur, const String& ACaption,
                           const TypeListeString& ANoms, TControle* AControleCentrage);

}  // namespace ql
