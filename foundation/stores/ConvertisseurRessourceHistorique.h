// Translators of old record numbers that also keep, per old value, a tag (moved to the history
// of a previous year) and, for classes and pupils, what is needed to bring the record back.
#pragma once

#include <map>
#include <set>

#include "foundation/serialization/DictionnaireConvertisseurs.h"

namespace ql {

struct TypeInfosResurrectionClasse {
  Cardinal NumeroNiveau = 0;
};

struct TypeInfosEleveHistorique {
  Cardinal NumeroResponsable = 0;
  Cardinal NumeroVille = 0;
  Cardinal NumeroPays = 0;
  Cardinal NumeroPaysNat = 0;
  bool Sexe = false;
};

class TConvertisseurRessourceHistorique : public TTranslateurCardinal {
  QL_CLASS(TConvertisseurRessourceHistorique, TTranslateurCardinal)

 public:
  // Raises EListError "Doublons non autorisés" when the old value is already translated.
  void AjouterTranslation(Cardinal ancienneValeur, Cardinal nouvelleValeur, bool marque);
  // Adds the translation or replaces it, with its tag.
  void ModifierTranslation(Cardinal ancienneValeur, Cardinal nouvelleValeur, bool marque);
  // The new value (0 without translation); the tag is false without translation or tag.
  Cardinal TranslaterAvecMarque(Cardinal ancienneValeur, bool& marque);

  using TTranslateurCardinal::AjouterTranslation;
  using TTranslateurCardinal::ModifierTranslation;

 protected:
  // Tags by old value, in ascending order of the old values.
  const std::map<Cardinal, bool>& Marques() const { return FMarques; }

 private:
  std::map<Cardinal, bool> FMarques;
};

class TConvertisseurClasseHistorique : public TConvertisseurRessourceHistorique {
  QL_CLASS(TConvertisseurClasseHistorique, TConvertisseurRessourceHistorique)

 public:
  // Raises EListError "Doublons non autorisés" for an old value already informed.
  void AjouterInfos(Cardinal ancienneValeur, const TypeInfosResurrectionClasse& infos);
  // 0 when the old value has no entry.
  Cardinal NumeroNiveau(Cardinal ancienneValeur) const;

 private:
  std::map<Cardinal, TypeInfosResurrectionClasse> FInfos;
};

class TConvertisseurEleveHistorique : public TConvertisseurRessourceHistorique {
  QL_CLASS(TConvertisseurEleveHistorique, TConvertisseurRessourceHistorique)

 public:
  // Adds or replaces.
  void AffecterInfos(Cardinal ancienneValeur, const TypeInfosEleveHistorique& infos);
  // All zero when the old value has no entry.
  TypeInfosEleveHistorique GetInfos(Cardinal ancienneValeur) const;

  // Records left out with a historic pupil; an addition ignores a value already listed.
  void AjouterDossierEcarte(Cardinal identifiant) { FDossiersEcartes.insert(identifiant); }
  bool DossierEcarte(Cardinal identifiant) const { return FDossiersEcartes.contains(identifiant); }
  void AjouterSanctionEcartee(Cardinal identifiant) { FSanctionsEcartees.insert(identifiant); }
  bool SanctionEcartee(Cardinal identifiant) const {
    return FSanctionsEcartees.contains(identifiant);
  }
  void AjouterCommunicationEcartee(Cardinal identifiant) {
    FCommunicationsEcartees.insert(identifiant);
  }
  bool CommunicationEcartee(Cardinal identifiant) const {
    return FCommunicationsEcartees.contains(identifiant);
  }

  // The guardian recorded for the first old value (ascending) whose translation is `numero`
  // and whose tag is set; 0 when none.
  Cardinal ResponsableDeValeur(Cardinal numero);

 private:
  std::map<Cardinal, TypeInfosEleveHistorique> FInfos;
  std::set<Cardinal> FDossiersEcartes;
  std::set<Cardinal> FSanctionsEcartees;
  std::set<Cardinal> FCommunicationsEcartees;
};

}  // namespace ql
