// The single-user settings of a teacher's file ("MON"): the passwords and access rights of the
// two consultation modes, and the save counter.
#pragma once

#include "foundation/values/ParametresBase.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql {

// What a consultation mode may do: nine feature flags, the weeks before and after the current
// one whose absences show, three absence flags.
struct TypeDroitsModeConsultation {
  bool Fonctions[9] = {};
  Cardinal SemainesAvant = 0;
  Cardinal SemainesApres = 0;
  bool Absences[3] = {};
  bool operator==(const TypeDroitsModeConsultation&) const = default;
};

struct TypeDroitsEtendusModeConsultation {
  bool Fonctions[9] = {};
  Cardinal Valeur1 = 0;
  Cardinal Valeur2 = 0;
  bool Drapeaux[5] = {};
  bool operator==(const TypeDroitsEtendusModeConsultation&) const = default;
};

// Held and reset only; the block does not carry it.
struct TypeReglagesMonoposteSupplementaires {
  bool Drapeaux[8] = {};
  Cardinal Valeur1 = 0;
  Cardinal Valeur2 = 0;
  Cardinal Valeur3 = 0;
  bool Drapeaux2[4] = {};
};

class TParametresMonoposte : public TParametresBase {
  QL_CLASS(TParametresMonoposte, TParametresBase)

 public:
  void InitialiserParDefaut() override;
  // The orders of this set are never applied back.
  void AppliquerParametre(Integer, const TDictionnaireParametres&) override {}

  Byte GetDrapeau() const { return FDrapeau; }
  void SetDrapeau(Byte valeur) { FDrapeau = valeur; }
  // Modes 1 and 2.
  const TypeMotDePasseCrypte& GetMotDePasseMode(Integer mode) const;
  // Modes 1 and 2 (another mode is ignored). The order (0 for mode 1, 1 for mode 2) carries the
  // scrambled form in hexadecimal, never the clear text.
  void SetMotDePasseMode(Integer mode, const TypeMotDePasseCrypte& motDePasse);
  // Modes 0 and 1 (another is ignored): the rollback copy and the store, no order.
  const TypeDroitsModeConsultation& GetDroitsModeConsultation(Integer mode) const;
  void SetDroitsModeConsultation(Integer mode, const TypeDroitsModeConsultation& droits);
  const TypeDroitsEtendusModeConsultation& GetDroitsEtendusModeConsultation(Integer mode) const;
  void SetDroitsEtendusModeConsultation(Integer mode,
                                        const TypeDroitsEtendusModeConsultation& droits);
  const TypeReglagesMonoposteSupplementaires& GetReglagesSupplementaires() const {
    return FSupplementaires;
  }
  // Written directly: the file manager counts the saves.
  Cardinal GetNombreEnregistrements() const { return FNombreEnregistrements; }
  void SetNombreEnregistrements(Cardinal valeur) { FNombreEnregistrements = valeur; }

 private:
  Byte FDrapeau = 0;
  TypeMotDePasseCrypte FMotsDePasse[2] = {};
  TypeDroitsModeConsultation FDroits[2];
  TypeDroitsEtendusModeConsultation FDroitsEtendus[2];
  TypeReglagesMonoposteSupplementaires FSupplementaires;
  Cardinal FNombreEnregistrements = 0;
};

}  // namespace ql
