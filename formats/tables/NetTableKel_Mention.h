// File formats of the report-card mentions: the current layout and those of product bases before
// the family format (the origin rebuilt from the label), and the four mentions a new base holds.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "formats/toolkit/Type_ChaineCourte150.h"
#include "tables/types/Type_OrigineCreationMention.h"

namespace ql {

struct TypeNetMention {
  Cardinal Ident = 0;
  String Libelle;
  TypeOrigineCreationMention OrigineCreation{};
};
QL_RECORD(TypeNetMention, Ident, Libelle, OrigineCreation)
QL_FORMAT_EMPAQUETE(TypeNetMention, 9,
    QL_CHAMP_FORMAT(TypeNetMention, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMention, Libelle, 4, 4),
    QL_CHAMP_FORMAT(TypeNetMention, OrigineCreation, 8, 1))

#pragma pack(push, 1)
struct TypeNetMentionVERAvantKelvra {
  Cardinal Ident = 0;
  TypeChaineCourte150 Libelle;
};
#pragma pack(pop)
QL_RECORD(TypeNetMentionVERAvantKelvra, Ident, Libelle)
QL_FORMAT_EMPAQUETE(TypeNetMentionVERAvantKelvra, 306,
    QL_CHAMP_FORMAT(TypeNetMentionVERAvantKelvra, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMentionVERAvantKelvra, Libelle, 4, 302))

struct TypeNetMentionVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte151Ansi Libelle;
};
QL_RECORD(TypeNetMentionVERAvant11_0_0, Ident, Libelle)
QL_FORMAT_ALIGNE(TypeNetMentionVERAvant11_0_0, 156,
    QL_CHAMP_FORMAT(TypeNetMentionVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMentionVERAvant11_0_0, Libelle, 4, 152))

namespace NetTableKel_Mention {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Mention

struct TInstanciateurMention {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The four mentions of a table that was empty: found by origin, else by label (then given the
// origin), else created through the mention service.
class TGestionnaireArticlesInitiauxMention : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxMention, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesParDefaut(Integer ANombreArticles) override;
};

}  // namespace ql
