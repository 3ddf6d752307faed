// Competence evaluations: a teacher's (through a teaching service) or a staff member's (for a
// class or group and a subject). The GUID is unique in the table; the extraction flag is set by
// the table itself.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/Guid.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreIndividu.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiPersonnel;
class TXiProfesseur;
class TXiService;

struct TypeEvaluation {
  Cardinal Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividu GenreIndividu{};
  Cardinal NumeroIndividu = 0;
  Cardinal NumeroService = 0;
  String Libelle;
  TypeGenreRessource GenreRessource{};
  Cardinal NumeroRessource = 0;
  Cardinal NumeroMatiere = 0;
  String Descriptif;
  TDateTime DateValidation;
  ByteBool AcquiseParDefaut;
  ByteBool EstExtrait;
  TDateTime DatePublication;
  ByteBool Prive;
};
QL_RECORD(TypeEvaluation, Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, NumeroService, Libelle, GenreRessource,
          NumeroRessource, NumeroMatiere, Descriptif, DateValidation, AcquiseParDefaut, EstExtrait, DatePublication,
          Prive)

// The extraction and date walks both evaluation tables share (their records have EstExtrait and
// DateValidation; AIndexExtrait is led by "!EstExtrait").
namespace TableKel_Evaluation {

// Rewrites record N (without the write services) when its flag differs; true when rewritten.
template <typename T>
bool FixerEstExtrait(TXiClientServeur<T>& ATable, Cardinal ANumero, bool AValeur) {
  const T* contenu = OutilsTables::ContenuSiExiste(ATable, ANumero);
  if (!contenu || bool(contenu->EstExtrait) == AValeur) return false;
  T modifie = *contenu;
  modifie.EstExtrait = AValeur;
  ATable.RemplacerArticle(ANumero, modifie);
  return true;
}

// Every record with the other value gets AValeur; true when one was rewritten.
template <typename T>
bool FixerEstExtraitTous(TXiClientServeur<T>& ATable, TIndexComparaison<T>* AIndexExtrait, bool AValeur) {
  bool modifie = false;
  for (Cardinal n : OutilsTables::ListePar(AIndexExtrait, &T::EstExtrait, ByteBool(!AValeur)))
    modifie = FixerEstExtrait(ATable, n, AValeur) || modifie;
  return modifie;
}

// With AValeur true, every flag is cleared first; then each given record gets AValeur.
template <typename T>
bool FixerEstExtraitTableau(TXiClientServeur<T>& ATable, TIndexComparaison<T>* AIndexExtrait,
                            const std::vector<Cardinal>& ANumeros, bool AValeur) {
  bool modifie = AValeur && FixerEstExtraitTous(ATable, AIndexExtrait, false);
  for (Cardinal n : ANumeros) modifie = FixerEstExtrait(ATable, n, AValeur) || modifie;
  return modifie;
}

// The records validated between the two dates, both included, in record-number order.
template <typename T>
std::vector<Cardinal> ListeValideesEntre(const TXiClientServeur<T>& ATable, const std::vector<Cardinal>& ANumeros,
                                         TDateTime ADebut, TDateTime AFin) {
  std::vector<Cardinal> numeros;
  for (Cardinal n : ANumeros) {
    const T* contenu = OutilsTables::ContenuSiExiste(ATable, n);
    if (contenu && contenu->DateValidation >= ADebut && contenu->DateValidation <= AFin) numeros.push_back(n);
  }
  return numeros;
}

}  // namespace TableKel_Evaluation

class TXiEvaluation_Base : public TXiClientServeur<TypeEvaluation> {
  QL_CLASS(TXiEvaluation_Base, TXiClientServeur<TypeEvaluation>)

 public:
  TXiEvaluation_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiPersonnel* APersonnels,
                     TXiProfesseur* AProfesseurs, TXiService* AServices);
  void DeclarerReferences() override;

  Cardinal ChercherParIdentifiantGUID(const TGUID& AGUID);

  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiService* FServices;

 protected:
  using TIndex = TIndexComparaison<TypeEvaluation>;
  // U (IdentifiantGUID): GUIDs order by their 16 bytes in memory order, unsigned (the
  // registered comparer of the type, as for the assignments).
  TIndex* IndexGUID;
  TIndex* IndexServiceLibelle;          // N (NumeroService, Libelle)
  TIndex* IndexExtraitServiceLibelle;   // N (!EstExtrait, NumeroService, Libelle)
  TIndex* IndexIndividuLibelle;         // N (GenreIndividu, NumeroIndividu, Libelle)
  TIndex* IndexRessource;               // N (GenreRessource, NumeroRessource)
  TIndex* IndexMatiere;                 // N (NumeroMatiere)
};

class TXiEvaluation : public TXiEvaluation_Base {
  QL_CLASS(TXiEvaluation, TXiEvaluation_Base)

 public:
  using TXiEvaluation_Base::TXiEvaluation_Base;
  // A teacher's extracted evaluation of a class with a fresh GUID and no author yet.
  void InitialiserArticle(TypeEvaluation& AContenu) override;

  // Gives the record new GUIDs while another evaluation than ANumero bears its GUID.
  void RendreGUIDUnique(Cardinal ANumero, TypeEvaluation& AContenu);
  // By Libelle.
  std::vector<Cardinal> ListeParService(Cardinal AService);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParGenreRessourceRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  // By Libelle.
  std::vector<Cardinal> ListeParGenreIndividuIndividu(Cardinal AIndividu, TypeGenreIndividu AGenre);
  // The evaluations of each service of the class, service after service.
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  // Validated between the two dates, both included, in record-number order.
  std::vector<Cardinal> ListeValideesEntre(TDateTime ADebut, TDateTime AFin);
  std::vector<Cardinal> ListeDuServiceValideesEntre(Cardinal AService, TDateTime ADebut, TDateTime AFin);
  // Its author, or for a teacher's evaluation any teacher of its service (co-teachers too).
  bool EstEvaluationDeIndividu(Cardinal ANumero, TypeGenreIndividu AGenre, Cardinal AIndividu);
  // A staff evaluation's resource of that kind, or a teacher's evaluation's service's; else 0.
  Cardinal NumeroClasse(Cardinal ANumero);
  Cardinal NumeroGroupe(Cardinal ANumero);
  // A staff evaluation's subject, or a teacher's evaluation's service's raw subject; else 0.
  Cardinal NumeroMatiere(Cardinal ANumero);
  Cardinal NumeroService(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeEvaluation::NumeroService);
  }
  TypeGenreIndividu GenreIndividu(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeEvaluation::GenreIndividu);
  }
  Cardinal NumeroIndividu(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeEvaluation::NumeroIndividu);
  }
  TDateTime DateValidation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeEvaluation::DateValidation);
  }
  bool AcquiseParDefaut(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeEvaluation::AcquiseParDefaut));
  }
  bool EstExtrait(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeEvaluation::EstExtrait));
  }

  // The extraction flag, rewritten without the write services; true when a record changed.
  bool FixerEstExtrait(Cardinal ANumero, bool AValeur) {
    return TableKel_Evaluation::FixerEstExtrait(*this, ANumero, AValeur);
  }
  bool FixerEstExtraitTous(bool AValeur) {
    return TableKel_Evaluation::FixerEstExtraitTous(*this, IndexExtraitServiceLibelle, AValeur);
  }
  bool FixerEstExtraitTableau(const std::vector<Cardinal>& AEvaluations, bool AValeur) {
    return TableKel_Evaluation::FixerEstExtraitTableau(*this, IndexExtraitServiceLibelle, AEvaluations, AValeur);
  }
  // The services' evaluations become the extraction; false, and nothing changed, when none.
  bool ExtraireEvaluationsDesServices(const std::vector<Cardinal>& AServices);

 private:
  // The staff evaluation's resource of kind AGenre, or the teacher's evaluation's service's
  // field AChampService.
  Cardinal RessourceDe(Cardinal ANumero, TypeGenreRessource AGenre,
                       Cardinal (TXiService::*AChampService)(Cardinal) const);
};

}  // namespace ql
