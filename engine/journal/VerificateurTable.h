// The verification and correction of one table: its records' references to other tables, then
// the table's own checks, record by record and table-wide, optionally correcting what they find,
// with a readable report.
//
// The checks and correctors of each table are small classes written with the table's family;
// here stand their bases and the loops that run them.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/journal/Verifiable.h"
#include "foundation/core/I_Erreur.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TBaseXi;
class TXiClientServeur_;
class TInfoChamp;

// What the record numbers in error of each table are gathered into: the table's class name to
// its numbers, ascending.
using TypeArticlesEnErreur = std::map<String, std::vector<Cardinal>>;

// One check, bound to a base and a table by Init.
class TVerificationUnitaire : public TObject {
  QL_CLASS(TVerificationUnitaire, TObject)

 public:
  // An error "infos (Table class ArticleNumero n)", or "infos (Table class)" for number 0.
  virtual void GenerationErreurStandard(const String& AInfos, Cardinal ANumero, IPtr<IErreur>& AErreur);
  virtual void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi);

  // Deletes the record with the table's referential checks; the error holds "Suppression article
  // effectuée", or "Suppression article impossible (message)" when the deletion raised.
  void SuppressionArticle(Cardinal ANumero, IPtr<IErreur>& AErreur);
  // Appends the child's full text to the report (after a line break when the report is not
  // empty) and releases the child.
  static void ChainerErreurEtDetruireErreurFille(String& ATexte, IPtr<IErreur>& AErreurFille);

  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
  // Milliseconds spent, when the cost of the checks is measured.
  Cardinal FTickCount = 0;
};

// A check of one record.
class TVerificationArticle : public TVerificationUnitaire {
  QL_CLASS(TVerificationArticle, TVerificationUnitaire)

 public:
  // Nothing for number 0.
  void GenerationErreurStandard(const String& AInfos, Cardinal ANumero, IPtr<IErreur>& AErreur) override;
  // Finds nothing here.
  virtual void Tester(Cardinal ANumero, TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur);
  // No error; clears the retest flag.
  virtual void Corriger(Cardinal ANumero, TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur);
};

// A table-wide check.
class TVerificationTable : public TVerificationUnitaire {
  QL_CLASS(TVerificationTable, TVerificationUnitaire)

 public:
  virtual void Tester(TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur);
  virtual void Corriger(TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur);
};

class TVerificationArticles : public TObject {
  QL_CLASS(TVerificationArticles, TObject)

 public:
  // Tests the record, correcting and testing again while corrections are asked for; every error
  // and correction message is chained into the report.
  static void VerifierLArticleNumero(TVerificationArticle* AVerification, Cardinal ANumero, String& ATexte,
                                     TOptionsVerificationArticle* AOptions);
  // The table-wide form of the same loop.
  static void VerifierTable(TVerificationTable* AVerification, String& ATexte, TOptionsVerificationArticle* AOptions);
};

// Corrects one reference field of a record.
struct ICorrecteurArticle : virtual IInterface {
  QL_INTERFACE(ICorrecteurArticle, "{DD116957-B25C-4CCF-96D4-A60908C6340A}")
  virtual TInfoChamp* GetChamp() = 0;
  // False unless the table's record type has the field as a Cardinal (a record number).
  virtual bool Initialiser(TBaseXi* ABaseXi, TXiClientServeur_* AXi) = 0;
  virtual void Corriger(Cardinal ANumero, IPtr<IErreur>& AErreur) = 0;
};

// Frees itself on its last release. Descendants say how to correct.
class TCorrecteurArticle : public TObjetInterfacable, public virtual ICorrecteurArticle {
  QL_CLASS(TCorrecteurArticle, TObjetInterfacable)

 public:
  explicit TCorrecteurArticle(String ANomChamp) : TObjetInterfacable(true), FNomChamp(std::move(ANomChamp)) {}

  TInfoChamp* GetChamp() override { return FChamp; }
  bool Initialiser(TBaseXi* ABaseXi, TXiClientServeur_* AXi) override;
  // Corrects nothing.
  void Corriger(Cardinal ANumero, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }

 protected:
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
  TInfoChamp* FChamp = nullptr;
  String FNomChamp;
};

// Corrects by deleting the record.
class TCorrecteurSuppression : public TCorrecteurArticle {
  QL_CLASS(TCorrecteurSuppression, TCorrecteurArticle)

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(Cardinal ANumero, IPtr<IErreur>& AErreur) override;
};

class TVerificateurTable : public TObject {
  QL_CLASS(TVerificateurTable, TObject)

 public:
  // AAvecInit: Initialiser runs at once.
  TVerificateurTable(TBaseXi* ABaseXi, bool AAvecInit, TXiClientServeur_* AXi);
  ~TVerificateurTable() override;
  void AfterConstruction() override;

  // The class of the verified table.
  TClass GetClassXi() const;
  // Frees the checks and correctors; descendants then declare theirs.
  virtual void Initialiser();

  // The verifier owns the checks it is given; each is bound to the base and the table.
  void AjouterVerificationArticle(TVerificationArticle* AVerification);
  void AjouterVerificationTable(TVerificationTable* AVerification);
  // Either of the two above, by the check's class; other checks are freed and ignored.
  void AjouterVerificationUnitaire(TVerificationUnitaire* AVerification);
  // Registered under its field when its initialisation succeeds; a second corrector for the same
  // field raises EListError "Doublons non autorisés".
  void DeclarerCorrecteurReference(ICorrecteurArticle* ACorrecteur);

  // The invalid references of every record, corrected through the declared correctors when asked.
  void VerifierReferencements(IOptionsVerification* AOptions, TypeArticlesEnErreur* AArticlesEnErreur,
                              IPtr<IErreur>& AErreur);
  // The record checks on every record not to skip, then the table checks.
  void VerifierSpecifiques(IOptionsVerification* AOptions, const std::vector<Cardinal>& AArticlesAIgnorer,
                           IPtr<IErreur>& AErreur);

  // Makes a verifier for the table (initialised only without checks), gives it the checks, checks
  // and corrects the references then runs the checks; the result goes under "RÉSUMÉ
  // CORRECTIONS" in AErreurs.
  using TFabriqueVerificateur = std::function<TVerificateurTable*(TBaseXi*, bool, TXiClientServeur_*)>;
  static void CorrigerUnitaire(const TFabriqueVerificateur& AFabrique, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                               IPtr<IResultat>& AErreurs, const std::vector<TVerificationUnitaire*>& AVerifications);
  template <typename TVerificateur>
  static void CorrigerUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXi, IPtr<IResultat>& AErreurs,
                               const std::vector<TVerificationUnitaire*>& AVerifications = {}) {
    CorrigerUnitaire([](TBaseXi* b, bool i, TXiClientServeur_* x) { return Construire<TVerificateur>(b, i, x); },
                     ABaseXi, AXi, AErreurs, AVerifications);
  }

  // The record check that cost the most, above AValeur; the three are left alone when none does.
  void ChercherCoutMaximum(TVerificationArticle*& AVerification, Cardinal& AValeur, Integer& ARang) const;

  TBaseXi* GetBaseXi() const { return FBaseXi; }
  TXiClientServeur_* GetXi() const { return FXiObj; }
  const std::vector<Possede<TVerificationArticle>>& VerificationsArticles() const { return FVerificateursArticles; }
  const std::vector<Possede<TVerificationTable>>& VerificationsTable() const { return FVerificateursTable; }

 protected:
  TBaseXi* FBaseXi;
  TXiClientServeur_* FXiObj;
  std::map<TInfoChamp*, IPtr<ICorrecteurArticle>> FCorrecteursArticles;
  std::vector<Possede<TVerificationArticle>> FVerificateursArticles;
  std::vector<Possede<TVerificationTable>> FVerificateursTable;

 private:
  bool FAvecInit;
};

namespace VerificateurTable {

// Whether the user has input waiting (keyboard, mouse, posted messages, timer, paint or hot-key
// events): long verifications not asked for by the user give way to it. The user interface
// installs the real test; the headless default answers no input.
using TProcedureSaisieEnAttente = std::function<bool()>;
bool SaisieEnAttente();
// An empty procedure puts the default back.
void DefinirProcedureSaisieEnAttente(TProcedureSaisieEnAttente AProcedure);

// Every how many record numbers the record checks look for waiting input.
inline constexpr Cardinal PeriodeSaisie = 150;

}  // namespace VerificateurTable

}  // namespace ql
