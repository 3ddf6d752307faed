// The family's external-file table: the current layout of the shared one, the layout of product
// bases before 12 (kinds remapped), and the manager that points the table's external-file
// configuration at the base.
#pragma once

#include "formats/tables/NetTableCP_FichierExterne.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"

namespace ql {

// The same 24 bytes; the kinds of the time differ.
struct TypeNetFichierExterneVERAvant12_0_0 {
  Cardinal Ident = 0;
  Cardinal Genre = 0;
  String CheminRelatif;
  Int64 Taille = 0;
  String Checksum;
};
QL_RECORD(TypeNetFichierExterneVERAvant12_0_0, Ident, Genre, CheminRelatif, Taille, Checksum)
QL_FORMAT_EMPAQUETE(TypeNetFichierExterneVERAvant12_0_0, 24,
                    QL_CHAMP_FORMAT(TypeNetFichierExterneVERAvant12_0_0, Ident, 0, 4),
                    QL_CHAMP_FORMAT(TypeNetFichierExterneVERAvant12_0_0, Genre, 4, 4),
                    QL_CHAMP_FORMAT(TypeNetFichierExterneVERAvant12_0_0, CheminRelatif, 8, 4),
                    QL_CHAMP_FORMAT(TypeNetFichierExterneVERAvant12_0_0, Taille, 12, 8),
                    QL_CHAMP_FORMAT(TypeNetFichierExterneVERAvant12_0_0, Checksum, 20, 4))

namespace NetTableKel_FichierExterne {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_FichierExterne

struct TInstanciateurFichierExterne {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// Creates no record: gives the table's external-file configuration the base's name again, from
// which the folders of its files follow.
class TGestionnaireArticlesInitiauxFichiersExternes : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxFichiersExternes, TGestionnaireArticlesInitiauxKelvra)

 public:
  TGestionnaireArticlesInitiauxFichiersExternes(TBaseXiKel* ABaseXi, const String& ANomBase)
      : TGestionnaireArticlesInitiauxKelvra(ABaseXi), FNomBase(ANomBase) {}
  void CreerArticlesPredefinis(bool ASansCreation) override;

 private:
  String FNomBase;
};

}  // namespace ql
