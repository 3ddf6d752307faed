// The program's event journals: an HTML journal file and the system's log, written at once
// through one registered object. Declared here because the engine writes to them; the
// application frame implements and registers them. Journals never raise.
#pragma once

#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/String.h"

namespace ql {

class TStream;

enum class TypeGenreJournalEvenement : Byte { GJE_HTML, GJE_Windows };

struct IJournalEvenements : virtual IInterface {
  QL_INTERFACE(IJournalEvenements, "{BE4C30A3-9420-45EA-9283-8518D5A630CE}")
  virtual void Ajouter(const String& ACategorie, const String& APriorite, Cardinal ANiveau,
                       const String& ADetail, const String& AInformation) = 0;
  virtual void DeclarerCategorie(const String& AIdent, const String& ANom,
                                 Cardinal ANiveauActivation, Cardinal ANiveauActivationMax,
                                 bool AObligatoire, const String& ADescription) = 0;
  virtual void Afficher() = 0;
  virtual void SetNiveau(const String& ACategorie, Cardinal ANiveau) = 0;
};

struct IJournalEvenementsFichier : virtual IJournalEvenements {
  QL_INTERFACE(IJournalEvenementsFichier, "{EA277627-289A-4434-93DA-8AB7513BAA7A}")
  virtual void GetNomFichier(String& ANom) = 0;
  // The open stream, or nil.
  virtual TStream* GetFlux() = 0;
  virtual Integer GetNombreMaxSauvegardes() = 0;
  virtual void SetNombreMaxSauvegardes(Integer ANombre) = 0;
};

struct IJournauxEvenements : virtual IInterface {
  QL_INTERFACE(IJournauxEvenements, "{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}")
  virtual void Initialiser() = 0;
  virtual void Ajouter(const String& ACategorie, const String& APriorite, Cardinal ANiveau,
                       const String& ADetail, const String& AInformation) = 0;
  virtual void DeclarerCategorie(const String& AIdent, const String& ANom,
                                 Cardinal ANiveauActivation, Cardinal ANiveauActivationMax,
                                 bool AObligatoire, const String& ADescription) = 0;
  virtual void SetNiveau(const String& ACategorie, Cardinal ANiveau) = 0;
  virtual void SetActif(TypeGenreJournalEvenement AGenre, bool AActif) = 0;
  virtual IPtr<IJournalEvenements> GetJournal(TypeGenreJournalEvenement AGenre) = 0;
  virtual void GetNomFichier(TypeGenreJournalEvenement AGenre, String& ANom) = 0;
  virtual TStream* GetFlux(TypeGenreJournalEvenement AGenre) = 0;
  virtual void Afficher(TypeGenreJournalEvenement AGenre) = 0;
};

}  // namespace ql
