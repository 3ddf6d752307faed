// The long texts of product bases before 12.0: records held the identifier of a text kept in the
// table "TEXTE"; before 11.0 a text was cut into pieces of up to 255 characters chained by the
// identifier of the next piece. The table is read into a legacy memory table of its own (pieces
// joined into whole texts), which the older layouts of other tables consult through
// LireTexteVerAvant1200; it is never written.
#pragma once

#include "engine/base/Type_ChaineCourte255.h"
#include "engine/tables/Xi.h"
#include "formats/toolkit/DeclarationFormat.h"

namespace ql {

struct TypeTexteVerAvant1200 {
  Cardinal Ident = 0;
  String Chaine;
};
QL_RECORD(TypeTexteVerAvant1200, Ident, Chaine)

class TXiTexteVerAvant1200 : public TXiClientServeur<TypeTexteVerAvant1200> {
  QL_CLASS(TXiTexteVerAvant1200, TXiClientServeur<TypeTexteVerAvant1200>)
};

struct TypeNetTexteVerAvant1200 {
  Cardinal Ident = 0;
  String Chaine;
};
QL_RECORD(TypeNetTexteVerAvant1200, Ident, Chaine)
QL_FORMAT_EMPAQUETE(TypeNetTexteVerAvant1200, 8, QL_CHAMP_FORMAT(TypeNetTexteVerAvant1200, Ident, 0, 4),
                    QL_CHAMP_FORMAT(TypeNetTexteVerAvant1200, Chaine, 4, 4))

struct TypeNetTexteVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte255Ansi Chaine;  // String[255]
  Cardinal IdentSuivant = 0;       // the next piece of the same text, 0 for the last
};
QL_RECORD(TypeNetTexteVERAvant11_0_0, Ident, Chaine, IdentSuivant)
QL_FORMAT_ALIGNE(TypeNetTexteVERAvant11_0_0, 264, QL_CHAMP_FORMAT(TypeNetTexteVERAvant11_0_0, Ident, 0, 4),
                 QL_CHAMP_FORMAT(TypeNetTexteVERAvant11_0_0, Chaine, 4, 256),
                 QL_CHAMP_FORMAT(TypeNetTexteVERAvant11_0_0, IdentSuivant, 260, 4))

namespace NetTableKel_TexteVerAvant1200 {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_TexteVerAvant1200

struct TInstanciateurTexteVerAvant1200 {
  // Product bases before 12.0 only: the legacy memory table is added to the tables (once), then
  // the table file declared; nil for any other base.
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The whole text held under that identifier; empty for 0, for an identifier no record has, or
// when the tables have no legacy text table. Meant for the older layouts' conversions.
String LireTexteVerAvant1200(TBaseXi* ATables, Cardinal AIdent);

}  // namespace ql
