// The service of the labels around the grid: every operation hands its arguments to one setter
// of the label set (a place or sequence out of range raises ERangeError "Valeur hors limites").
#pragma once

#include "database/parameters/ParametresKel_Libelle.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresLibelle : virtual IInterface {
  QL_INTERFACE(IServiceParametresLibelle, "{6C6C1451-0190-4D22-87E0-EC9F467B4E52}")
  virtual void ModifierLibelleSemaineA(const String& AValeur) = 0;
  virtual void ModifierLibelleSemaineB(const String& AValeur) = 0;
  virtual void ModifierHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, TDateTime AHoraire) = 0;
  virtual void ModifierStrLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, const String& AStrHeure) = 0;
  virtual void ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                   TypeSortie ATypeSortie, bool AVisible) = 0;
  virtual void RemplirLibelleHeures(Cardinal APlaceDebut, TypePositionPlage APositionPlage, bool ARepercuter,
                                    bool ADepuisSaisie, TDateTime AHoraire) = 0;
  virtual void ModifierStrSequence(Cardinal APlace, const String& AValeur) = 0;
  virtual void ModifierAffichageSequence(Cardinal APlace, TypeSortie ATypeSortie, bool AValeur) = 0;
  virtual void RemplirSequencesParDefaut() = 0;
};

const TDescriptionInterface& DescriptionInterface(const IServiceParametresLibelle*);
// The service registered in the registry (see GetService).
IPtr<IServiceParametresLibelle> GetServiceParametresLibelle(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
