// Letterheads printed at the top of documents (record form shared with the maker's other
// products). The predefined principal letterhead can be changed but not deleted.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

enum class TypeOrigineCreationEntete : Byte { OCE_Utilisateur, OCE_Pre_Principal };
QL_ENUM(TypeOrigineCreationEntete, OCE_Utilisateur, OCE_Pre_Principal)
enum class TypeAlignementTexte : Byte { at_Gauche, at_Centre, at_Droit };
QL_ENUM(TypeAlignementTexte, at_Gauche, at_Centre, at_Droit)

using TypeLogoTexte = std::array<String, 5>;
using TypeLogoAutorisationTexte = std::array<ByteBool, 5>;
using TypeLogoPolice = std::array<String, 2>;
using TypeLogoTaille = std::array<Word, 5>;
using TypeLogoStyle = std::array<Word, 5>;
using TypeLogoCouleur = std::array<Integer, 5>;

struct TypeEnteteCP {
  Cardinal Ident = 0;
  TypeOrigineCreationEntete OrigineCreation{};
  String Libelle;
  ByteBool AfficherLeLogo;
  Cardinal TailleR = 0;
  Cardinal TailleB = 0;
  ByteBool AfficherLeTexte;
  ByteBool Proportions;
  ByteBool AffichageADroite;
  ByteBool AffichageCadre;
  TypeLogoTexte Texte;
  TypeLogoAutorisationTexte AutorisationTexte{};
  TypeLogoPolice Police;
  TypeLogoTaille Height{};
  TypeLogoStyle Style{};
  TypeLogoCouleur Couleur{};
  TypeAlignementTexte AlignementTexte{};
  std::vector<Byte> Logo;
};
QL_RECORD(TypeEnteteCP, Ident, OrigineCreation, Libelle, AfficherLeLogo, TailleR, TailleB, AfficherLeTexte, Proportions,
          AffichageADroite, AffichageCadre, Texte, AutorisationTexte, Police, Height, Style, Couleur, AlignementTexte,
          Logo)

class TXiEnteteCP_Base : public TXiClientServeur<TypeEnteteCP> {
  QL_CLASS(TXiEnteteCP_Base, TXiClientServeur<TypeEnteteCP>)

 public:
  TXiEnteteCP_Base();
  // Only the principal letterhead enters the origin index, as a unique entry.
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeEnteteCP& AContenu) = 0;

 protected:
  TIndexComparaison<TypeEnteteCP>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeEnteteCP>* IndexOrigine;  // by filter (OrigineCreation)
};

struct TypeEtatEnteteCP {
  Cardinal NumeroEntetePrincipale = 0;
};

class TXiEnteteCP : public TXiAvecEtat<TXiEnteteCP_Base, TypeEtatEnteteCP> {
  QL_CLASS(TXiEnteteCP, TXiEnteteCP_Base)

 public:
  bool EstSupprimable(Cardinal ANumero) override;
  void InitialiserArticle(TypeEnteteCP& AContenu) override;
  TypeModeIndexation FiltreOrigineCreation(const TypeEnteteCP& AContenu) override;

  Cardinal ChercherParLibelle(const String& ALibelle);
  // The letterhead of a predefined origin (the initial-records manager's search); 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationEntete AOrigine);
  // Set by the initial-records manager; not stored with the records.
  Cardinal NumeroEntetePrincipale() const { return EtatPropre().NumeroEntetePrincipale; }
  void SetNumeroEntetePrincipale(Cardinal ANumero) {
    ModifierEtat(&TypeEtatEnteteCP::NumeroEntetePrincipale, ANumero);
  }
};

}  // namespace ql
