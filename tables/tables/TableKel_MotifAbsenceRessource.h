// Motives of resource absences: a reason, a colour and a status per kind of resource; fifteen
// predefined motives are registered by number and cannot be deleted.
#pragma once

#include <array>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreRessource.h"
#include "tables/types/Type_StatutMotif.h"

namespace ql {

// Statistics category of a motive.
enum class TypeStatutDEP : Byte { depAucun, depFormationContinue, depSystemeEducatif, depRaisonIndividuelle };
QL_ENUM(TypeStatutDEP, depAucun, depFormationContinue, depSystemeEducatif, depRaisonIndividuelle)

enum class TypeOrigineCreationMotifAbsenceRessource : Byte {
  OCMAR_Utilisateur,
  OCMAR_Pre_Maladie,
  OCMAR_Pre_GardeEnfant,
  OCMAR_Pre_EvenementFamilial,
  OCMAR_Pre_ConvenancePersonnel,
  OCMAR_Pre_Examens,
  OCMAR_Pre_Autres,
  OCMAR_Pre_FormationEtConcours,
  OCMAR_Pre_Syndicat,
  OCMAR_Pre_FunctionsElectives,
  OCMAR_Pre_ReunionsInternes,
  OCMAR_Pre_SortiePedagogique,
  OCMAR_Pre_ActiviteSportive,
  OCMAR_Pre_ActiviteCulturelle,
  OCMAR_Pre_Metierama,
  OCMAR_Pre_Stage
};
QL_ENUM(TypeOrigineCreationMotifAbsenceRessource, OCMAR_Utilisateur, OCMAR_Pre_Maladie, OCMAR_Pre_GardeEnfant,
        OCMAR_Pre_EvenementFamilial, OCMAR_Pre_ConvenancePersonnel, OCMAR_Pre_Examens, OCMAR_Pre_Autres,
        OCMAR_Pre_FormationEtConcours, OCMAR_Pre_Syndicat, OCMAR_Pre_FunctionsElectives, OCMAR_Pre_ReunionsInternes,
        OCMAR_Pre_SortiePedagogique, OCMAR_Pre_ActiviteSportive, OCMAR_Pre_ActiviteCulturelle, OCMAR_Pre_Metierama,
        OCMAR_Pre_Stage)

// Indexed by TypeGenreRessource.
using TypeStatutsMotif = std::array<TypeStatutMotif, 5>;

struct TypeMotifAbsenceRessource {
  Cardinal Ident = 0;
  TypeOrigineCreationMotifAbsenceRessource OrigineCreation{};
  Integer CouleurMotif = 0;
  TypeStatutsMotif StatutMotif{};
  String Libelle;
  TypeStatutDEP StatutDEP{};
};
QL_RECORD(TypeMotifAbsenceRessource, Ident, OrigineCreation, CouleurMotif, StatutMotif, Libelle, StatutDEP)

class TXiMotifAbsenceRessource_Base : public TXiClientServeur<TypeMotifAbsenceRessource> {
  QL_CLASS(TXiMotifAbsenceRessource_Base, TXiClientServeur<TypeMotifAbsenceRessource>)

 public:
  TXiMotifAbsenceRessource_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeMotifAbsenceRessource& AContenu) = 0;

 protected:
  using TIndex = TIndexComparaison<TypeMotifAbsenceRessource>;
  TIndex* IndexLibelle;  // U (Libelle)
  TIndex* IndexOrigine;  // by filter (OrigineCreation)
};

// The numbers of the predefined motives by origin 0 to 15, kept beside the records.
struct TypeEtatMotifAbsenceRessource {
  std::array<Cardinal, 16> MotifsPredefinis{};
};

class TXiMotifAbsenceRessource : public TXiAvecEtat<TXiMotifAbsenceRessource_Base, TypeEtatMotifAbsenceRessource> {
  QL_CLASS(TXiMotifAbsenceRessource, TXiMotifAbsenceRessource_Base)

 public:
  static constexpr Integer NombreOrigines = 16;

  // A predefined motive may be modified, not deleted.
  bool EstSupprimable(Cardinal ANumero) override { return !EstMotifPredefini(ANumero); }
  // The predefined origins (1 to 15) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeMotifAbsenceRessource& AContenu) override;

  // 0 when none registered (or AOrigine outside 0 to 15).
  Cardinal NumeroMotifPredefini(Integer AOrigine) const;
  // Raises ERangeError for an origin outside 0 to 15.
  void AffecterMotifPredefini(Integer AOrigine, Cardinal ANumero);
  bool EstMotifPredefini(Cardinal ANumero) const;
  // SMAucun when the motive does not exist.
  TypeStatutMotif StatutMotif(Cardinal ANumero, TypeGenreRessource AGenre) const;
  // White when the motive does not exist.
  Integer CouleurMotif(Cardinal ANumero) const;
  void LibelleMotif(Cardinal ANumero, String& ALibelle) const;
  void LibelleStatutMotif(Cardinal ANumero, TypeGenreRessource AGenre, String& ALibelle) const;
};

}  // namespace ql
