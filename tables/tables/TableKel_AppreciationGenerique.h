// Ready-made appreciation texts, grouped in families, each a teacher's or common (teacher 0).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreFamilleGenerique.h"

namespace ql {

class TXiFamilleGenerique;
class TXiProfesseur;

struct TypeAppreciationGenerique {
  Cardinal Ident = 0;
  Cardinal NumeroFamilleGenerique = 0;
  String Libelle;
  Cardinal NumeroProfesseur = 0;
};
QL_RECORD(TypeAppreciationGenerique, Ident, NumeroFamilleGenerique, Libelle, NumeroProfesseur)

class TXiAppreciationGenerique_Base : public TXiClientServeur<TypeAppreciationGenerique> {
  QL_CLASS(TXiAppreciationGenerique_Base, TXiClientServeur<TypeAppreciationGenerique>)

 public:
  TXiAppreciationGenerique_Base(TXiFamilleGenerique* AFamilles, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

  // With ATolerant, only the first text at (family, teacher, the text's accent-free form) is
  // looked at: taken when its family and teacher match and its text equals the given one
  // ignoring case and accents.
  Cardinal SelectionParFamilleGeneriqueProfesseurLibelle(Cardinal AFamille, Cardinal AProfesseur,
                                                         const String& ALibelle, bool ATolerant);

  TXiFamilleGenerique* FFamilles;
  TXiProfesseur* FProfesseurs;

 protected:
  using TIndex = TIndexComparaison<TypeAppreciationGenerique>;
  TIndex* IndexFamilleProfesseurLibelle;  // U (NumeroFamilleGenerique, NumeroProfesseur, Libelle)
  TIndex* IndexProfesseur;                // N (NumeroProfesseur)
};

class TXiAppreciationGenerique : public TXiAppreciationGenerique_Base {
  QL_CLASS(TXiAppreciationGenerique, TXiAppreciationGenerique_Base)

 public:
  using TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base;

  std::vector<Cardinal> ListeParFamilleGenerique(Cardinal AFamille);
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  // The teacher's texts, then with AAvecCommuns the common ones (each once).
  std::vector<Cardinal> ListeParFamilleGeneriqueProfesseur(Cardinal AFamille, Cardinal AProfesseur, bool AAvecCommuns);
  Cardinal ChercherParFamilleGeneriqueProfesseurLibelle(Cardinal AFamille, Cardinal AProfesseur, const String& ALibelle);

  // The longest text (UTF-16 code units) among those whose family exists and is of a kind of
  // the set; 0 when none.
  Cardinal LongueurMaxParGenres(TypeEnsembleGenreFamilleGenerique AGenres);
  Cardinal LongueurMaxBulletinProfesseur();
  Cardinal LongueurMaxBulletinGenerale();
  Cardinal LongueurMaxBulletinCPE();
  Cardinal LongueurMaxBilanAnnuelGenerale();
};

}  // namespace ql
