// The display engines' interfaces and their accessors through the extension registry.
#pragma once

#include <map>
#include <vector>

#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/Object.h"

namespace ql {

class TControle;
class TOvAffichage;
class TOvCompositionAffichage;
class IControleCollectionAffichage;
class TOvGroupesDeTravail;
class TSelectionAffichage;
class TMenuItem;

using TDictionnaireSelections = std::map<TClass, TSelectionAffichage*>;

struct IMoteurAffichage : virtual IInterface {
  QL_INTERFACE(IMoteurAffichage, "{14FC92BB-3FD2-4688-8EA6-C192F27656DF}")
  virtual TOvGroupesDeTravail* GetGroupesDeTravail() = 0;
  virtual TOvCompositionAffichage* GetComposition() = 0;
  virtual void SetControles(IControleCollectionAffichage* AControleOngletsEtAffichages,
                            IControleCollectionAffichage* AControleGroupesDeTravail) = 0;
  virtual void SetAdresse(const String& AAdresse) = 0;
  virtual void ValiderAdresse() = 0;
  virtual bool EstDansGroupeDeTravail(StringView AIDGroupe) = 0;
  virtual bool EstDansUnGroupeDeTravail(const std::vector<String>& AIDGroupes) = 0;
  virtual bool EstDansOnglet(StringView AIDGroupe, StringView AIDOnglet) = 0;
  virtual bool EstAffichage(StringView AIDGroupe, StringView AIDOnglet,
                            StringView AIDAffichage) = 0;
  virtual String GetAdresse() = 0;
  virtual String IdentifiantNiveau(Integer ANiveau) = 0;
  virtual bool IdentifiantNiveauParmi(Integer ANiveau, const std::vector<String>& AIdentifiants) = 0;
  virtual void ChangerAffichage(TOvAffichage* AAffichage, TControle* AParent) = 0;
  virtual bool AllerA(StringView AAdresse, bool AForcer) = 0;
  virtual bool AllerAAffichage(StringView AIDGroupe, StringView AIDOnglet, StringView AIDAffichage,
                               bool AForcer) = 0;
  virtual bool ActualiserEtats(bool AChoisirSuivant, bool ARepeindre) = 0;
  virtual void Rafraichir() = 0;
  virtual void MemoriserSelection(TSelectionAffichage* ASelection) = 0;
  virtual TSelectionAffichage* SelectionPourClasse(TClass AClasse) = 0;
  virtual const TDictionnaireSelections& GetSelections() = 0;
};

// The main engine registered under IMoteurAffichage, or nil; EIntfCastError when the object
// registered there does not answer the interface.
IPtr<IMoteurAffichage> GetMoteurAffichage();

}  // namespace ql
