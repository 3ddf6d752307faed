// The tag-length-value saver of property trees: a tree is one block, the header "TLVtlv", a
// 32-bit count, then per entry its UTF-8 name, a kind tag and the value (a nested block for a
// sub-tree). The saver borrows the stream and works from its current position.
#pragma once

#include "foundation/stores/SauvegardeurProprietes.h"

namespace ql {

class TStream;

class EExceptionSauvegardeurTLV : public EExceptionSauvegardeur {
  QL_EXCEPTION(EExceptionSauvegardeurTLV, EExceptionSauvegardeur)
};

namespace SauvegardeurTLV {
inline constexpr StringView RS_NomVide = u"EcrireTLV : écriture d'une propriété de nom vide";
inline constexpr StringView RS_TagInconnu = u"Tag de type %d inconnu dans EcrireTLV";
inline constexpr StringView RS_HeaderNonRespecte = u"Header \"%s\" non respecté, trouvé $%s";
inline constexpr StringView RS_CorruptionNombre = u"Corruption : header indique %d propriétés";
inline constexpr StringView RS_CorruptionNom = u"Corruption : nom de propriété vide";
inline constexpr StringView RS_CorruptionTaille = u"Corruption : taille de propriété vide";
inline constexpr StringView RS_CorruptionProfondeur = u"Corruption : imbrication de %d niveaux";
// Nested blocks deeper than this are refused: each level costs the reader stack.
inline constexpr Integer ProfondeurMaximale = 256;
}  // namespace SauvegardeurTLV

class TSauvegardeurTLV : public TSauvegardeur {
  QL_CLASS(TSauvegardeurTLV, TSauvegardeur)

 public:
  // The stream stays the caller's.
  explicit TSauvegardeurTLV(TStream& AFlux) : FSTream(AFlux) {}

  // Empties the tree, reads one block from the current position; answers the number of
  // entries of unknown kind (nested blocks included), which are skipped.
  Integer Lire(TProprietes& arbre) override;
  void Ecrire(TProprietes& arbre) override;
  void Rewind() override;

  static Integer LireTLV(TProprietes& AProps, TStream& AFlux);
  // A nil tree writes nothing.
  static void EcrireTLV(TProprietes* AProps, TStream& AFlux);
  static Integer MettreAJourTLV(TProprietes& APropsRef, TStream& AFlux, TProprietes* APropsInconnues);

 private:
  Integer LireBloc(TProprietes& arbre, Integer profondeur);
  void EcrireBloc(TProprietes& arbre);

  TStream& FSTream;
};

}  // namespace ql
