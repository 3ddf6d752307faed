// Annual appreciations: the comments of the annual summary and diploma sheet, one per pupil,
// level, meta-subject (or none) and service (none for the head of establishment's opinion).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleve;
class TXiMetaMatiere;
class TXiNiveau;
class TXiService;

struct TypeAppreciationAnnuelle {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroMetaMatiere = 0;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroService = 0;
  ByteBool Prioritaire;
  String Libelle;
};
QL_RECORD(TypeAppreciationAnnuelle, Ident, NumeroEleve, NumeroMetaMatiere, NumeroNiveau, NumeroService, Prioritaire,
          Libelle)

class TXiAppreciationAnnuelle_Base : public TXiClientServeur<TypeAppreciationAnnuelle> {
  QL_CLASS(TXiAppreciationAnnuelle_Base, TXiClientServeur<TypeAppreciationAnnuelle>)

 public:
  TXiAppreciationAnnuelle_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux,
                               TXiService* AServices);
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiMetaMatiere* FMetaMatieres;
  TXiNiveau* FNiveaux;
  TXiService* FServices;

 protected:
  using TIndex = TIndexComparaison<TypeAppreciationAnnuelle>;
  TIndex* IndexCle;                    // U (NumeroEleve, NumeroNiveau, NumeroMetaMatiere, NumeroService)
  TIndex* IndexEleveNiveauMeta;        // N (NumeroEleve, NumeroNiveau, NumeroMetaMatiere)
  TIndex* IndexService;                // N (NumeroService)
  TIndex* IndexEleveServiceMeta;       // N (NumeroEleve, NumeroService, NumeroMetaMatiere)
  TIndex* IndexMetaMatiere;            // N (NumeroMetaMatiere)
  TIndex* IndexNiveau;                 // N (NumeroNiveau)
};

class TXiAppreciationAnnuelle : public TXiAppreciationAnnuelle_Base {
  QL_CLASS(TXiAppreciationAnnuelle, TXiAppreciationAnnuelle_Base)

 public:
  using TXiAppreciationAnnuelle_Base::TXiAppreciationAnnuelle_Base;

  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParMetaMatiere(Cardinal AMetaMatiere);
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  std::vector<Cardinal> ListeParService(Cardinal AService);
  // The longest text (UTF-16 code units) of the teachers' and of the head's; 0 when none.
  Cardinal LongueurMaxBilanAnnuelProfesseur();
  Cardinal LongueurMaxBilanAnnuelGenerale();

 private:
  Cardinal LongueurMax(bool AAvecService);
};

}  // namespace ql
