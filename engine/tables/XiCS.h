// Identified tables: a stable identifier per record (field "ident"), reference fields checked
// against the tables they designate, and an optional persistence handler.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/tables/XiCourant.h"
#include "foundation/core/ListeCardinal.h"

namespace ql {

class TInfoChamp;
class TIndexComparaison_;
class TXiClientServeur_;
class TReferencement;
using TReferencements = std::vector<TReferencement*>;

// The handler that performs the checked changes of a table (the table file of a base).
struct IPersistanceXi : virtual IInterface {
  QL_INTERFACE(IPersistanceXi, "{6C1A5E40-2F7B-4D1C-9B0E-8A3D5F2C7E11}")
  virtual Cardinal Creer(void* AContenu) = 0;
  virtual bool Modifier(Cardinal ANumero, const void* AContenu) = 0;
  virtual bool Supprimer(Cardinal ANumero) = 0;
  virtual String GetNom() = 0;
};

struct IXiClientServeur : virtual IInterface {
  QL_INTERFACE(IXiClientServeur, "{A2413BD6-3364-4962-806E-9F975AB2BE78}")
  virtual void GetGestionnaireCS(IPtr<IPersistanceXi>& AGestionnaire) = 0;
  virtual void SetGestionnaireCS(IPersistanceXi* AGestionnaire) = 0;
};

// The tables of a base by kind: for each kind enumeration, one table per ordinal value.
class TAssocParGenreValeurEtTable : public TObject {
  QL_CLASS(TAssocParGenreValeurEtTable, TObject)

 public:
  void Declarer(PTypeInfo AEnum, Integer AValeur, TXiClientServeur_* ATable);
  template <typename E>
  void Declarer(E AValeur, TXiClientServeur_* ATable) {
    Declarer(TypeInfoOf<E>(), Integer(AValeur), ATable);
  }
  // Empty when the enumeration has no tables.
  const std::vector<TXiClientServeur_*>& TablesDeGenre(PTypeInfo AEnum) const;
  TXiClientServeur_* TableDuGenre(PTypeInfo AEnum, Integer AValeur) const;
  template <typename E>
  TXiClientServeur_* TableDuGenre(E AValeur) const {
    return TableDuGenre(TypeInfoOf<E>(), Integer(AValeur));
  }

 private:
  std::unordered_map<PTypeInfo, std::vector<TXiClientServeur_*>> FAssoc;
};

// Forbidden values of a reference, as a chain.
class TListeValInterdites : public TObject {
  QL_CLASS(TListeValInterdites, TObject)

 public:
  TListeValInterdites(Cardinal AValeur, TListeValInterdites* ANext) : FValeur(AValeur), FNext(ANext) {}
  ~TListeValInterdites() override;
  bool Contient(Cardinal AValeur) const;

  Cardinal FValeur;
  TListeValInterdites* FNext;
};

// A 32-bit field of the owner table that designates a record of another table.
class TReferencement : public TObject {
  QL_CLASS(TReferencement, TObject)

 public:
  TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp) : FChamp(AChamp), FOwner(AOwner) {}

  virtual bool EstValide(const void* AContenu) const = 0;
  virtual TXiClientServeur_* TableDestination(const void* AContenu) const = 0;
  // The record number designated (an identifier translated through the destination).
  virtual Cardinal ValeurReference(const void* AContenu) const = 0;
  // Rewrites the field with ARoutine (destination table, value, by identifier) → new value.
  using TRoutineConversion = Delegate<Cardinal(TXiClientServeur_* ATableDest, Cardinal AValeur, bool AParIdent)>;
  virtual void ConvertirReference(void* AContenu, const TRoutineConversion& ARoutine) const = 0;
  virtual bool EstAutoReference() const = 0;
  virtual void Enregistrer() = 0;
  virtual bool MemeValeur(const void* AContenu1, const void* AContenu2) const = 0;
  virtual std::vector<TXiClientServeur_*> TablesDestination() const = 0;
  virtual void ListeNumerosReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                       TypeListeCardinal& AListe, bool AIgnorerAutoreference) const = 0;
  virtual const TListeValInterdites* ValeursInterdites(const void* AContenu) const = 0;
  virtual String NomDestination() const = 0;
  virtual String ToString() const = 0;
  String ToStringAvecNumeros(const TypeListeCardinal& ANumeros) const;

  TInfoChamp* Champ() const { return FChamp; }
  TXiClientServeur_* Owner() const { return FOwner; }

 protected:
  Cardinal ValeurChamp(const void* AContenu) const;

  TInfoChamp* FChamp;
  TXiClientServeur_* FOwner;
};

class TImplReferencement : public TReferencement {
  QL_CLASS(TImplReferencement, TReferencement)

 public:
  TImplReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent,
                     Integer ANbChamps, const std::vector<TInfoChamp*>& AChampsRecherche);

  bool EstValide(const void* AContenu) const override;
  Cardinal ValeurReference(const void* AContenu) const override;
  void ConvertirReference(void* AContenu, const TRoutineConversion& ARoutine) const override;
  String ToString() const override;

  bool NullAutorise() const { return FNullAutorise; }
  bool ParIdent() const { return FParIdent; }
  TIndexComparaison_* IndexRecherche() const { return FIndexRecherche_; }

 protected:
  // Lists the owner's records whose search key (written into a scratch content by AEcrire) is
  // that of the key; leaves out AIgnore.
  void ChercherReferencants(const void* ACle, Cardinal AIgnore, TypeListeCardinal& AListe) const;
  Cardinal Traduire(TXiClientServeur_* ADest, Cardinal AValeur) const;

  bool FNullAutorise;
  bool FParIdent;
  TIndexComparaison_* FIndexRecherche_ = nullptr;
  Integer FNbChamps;
};

class TReferencementSimple : public TImplReferencement {
  QL_CLASS(TReferencementSimple, TImplReferencement)

 public:
  TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATableDest,
                       bool ANullAutorise, bool AParIdent);
  ~TReferencementSimple() override;

  TXiClientServeur_* TableDestination(const void* AContenu) const override { return FTableDest; }
  bool EstAutoReference() const override;
  void Enregistrer() override;
  bool MemeValeur(const void* AContenu1, const void* AContenu2) const override;
  std::vector<TXiClientServeur_*> TablesDestination() const override;
  void ListeNumerosReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                               TypeListeCardinal& AListe, bool AIgnorerAutoreference) const override;
  const TListeValInterdites* ValeursInterdites(const void* AContenu) const override { return FValsInterdites; }
  String NomDestination() const override;
  void InterdireValeur(Cardinal AValeur);

 private:
  TXiClientServeur_* FTableDest;
  TListeValInterdites* FValsInterdites = nullptr;
};

class TReferencementParGenre : public TImplReferencement {
  QL_CLASS(TReferencementParGenre, TImplReferencement)

 public:
  TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TInfoChamp* AChampGenre,
                         PTypeInfo ATypeInfoChampGenre, const std::vector<TXiClientServeur_*>& ATables,
                         bool ANullAutorise, bool AParIdent);
  ~TReferencementParGenre() override;

  TXiClientServeur_* TableDestination(const void* AContenu) const override;
  bool EstAutoReference() const override;
  void Enregistrer() override;
  bool MemeValeur(const void* AContenu1, const void* AContenu2) const override;
  std::vector<TXiClientServeur_*> TablesDestination() const override { return FTables; }
  void ListeNumerosReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                               TypeListeCardinal& AListe, bool AIgnorerAutoreference) const override;
  const TListeValInterdites* ValeursInterdites(const void* AContenu) const override;
  String NomDestination() const override;
  void InterdireValeur(Integer AGenre, Cardinal AValeur);
  // The enumeration type of the kind field.
  PTypeInfo TypeInfoChampGenre() const { return FTypeInfoChampGenre; }

 private:
  Integer Genre(const void* AContenu) const;

  Integer FMaxValGenre;
  TInfoChamp* FChampGenre;
  PTypeInfo FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<TListeValInterdites*> FValsInterdites;
};

class EExceptionReferencementInvalide : public Exception {
  QL_EXCEPTION(EExceptionReferencementInvalide, Exception)

 public:
  explicit EExceptionReferencementInvalide(const TReferencements& AReferencements);
  const TReferencements& ReferencementsInvalides() const { return FReferencements; }

 private:
  TReferencements FReferencements;
};

class EExceptionReferencementArticleSurSuppression : public Exception {
  QL_EXCEPTION(EExceptionReferencementArticleSurSuppression, Exception)

 public:
  EExceptionReferencementArticleSurSuppression(const TReferencements& AReferencements,
                                               TXiClientServeur_* ATable, Cardinal ANumeroArticle);
  const TReferencements& ReferencementsInverses() const { return FReferencements; }
  TXiClientServeur_* Table() const { return FTable; }
  Cardinal NumeroArticle() const { return FNumeroArticle; }

 private:
  TReferencements FReferencements;
  TXiClientServeur_* FTable = nullptr;
  Cardinal FNumeroArticle = 0;
};

class EExceptionModificationIdent : public Exception {
  QL_EXCEPTION(EExceptionModificationIdent, Exception)

 public:
  EExceptionModificationIdent();
};

class EExceptionModificationImpossible : public Exception {
  QL_EXCEPTION(EExceptionModificationImpossible, Exception)

 public:
  EExceptionModificationImpossible();
};

class EExceptionCreationImpossible : public Exception {
  QL_EXCEPTION(EExceptionCreationImpossible, Exception)

 public:
  explicit EExceptionCreationImpossible(const TXi* ATable);
};

// The transaction state of an identified table adds the identifier counter.
class TEtatXiCS : public TEtatXi {
  QL_CLASS(TEtatXiCS, TEtatXi)

 public:
  Cardinal FDernierIdent = 0;
};

class TXiClientServeur_ : public TXiCourant, public IXiClientServeur {
  QL_CLASS(TXiClientServeur_, TXiCourant)

 public:
  explicit TXiClientServeur_(const TypeDescripteurArticle& ADescripteur);
  // Frees the declared references and forgets both reference lists.
  ~TXiClientServeur_() override;

  // Creates the identifier index (by ModeIndexationIdent) once the most-derived constructor has
  // run; it becomes the first hook of the table.
  void AfterConstruction() override;

  Possede<TEtatXi> CreerEtat() const override;
  void SauverEtat(TEtatXi& AEtat) const override;
  void RestaurerEtat(const TEtatXi& AEtat) override;

  // --- Checked writes (they hide the slot operations for callers of identified tables) -----
  // References checked, identifier assigned; raises instead of returning a refusal.
  Cardinal Creer(void* AContenu);
  bool Modifier(Cardinal ANumero, const void* AContenu);
  bool Supprimer(Cardinal ANumero);

  virtual void DeclarerReferences() {}
  virtual void ApresChargement() {}
  // The content of a new record: the table's defaults (the empty record unless a table gives
  // its own), read at the time of the call.
  virtual void InitialiserContenu(void* AContenu) { FinaliserArticle(AContenu); }
  virtual TIndexComparaison_* CreerIndexIdent(bool AUnique) = 0;
  virtual TypeModeIndexation ModeIndexationIdent() { return TypeModeIndexation::modeUnique; }

  // --- Identifiers -------------------------------------------------------------------------
  Cardinal NumeroDepuisIdent(Cardinal AIdent);
  Cardinal IdentDepuisNumero(Cardinal ANumero) const;
  Cardinal NumeroDepuisIdentVerifie(Cardinal AIdent);
  Cardinal IdentDepuisNumeroVerifie(Cardinal ANumero) const;
  std::vector<Cardinal> ListeNumerosParIdent();
  void FixerDernierIdent(Cardinal AValeur) { FDernierIdent = AValeur; }
  Cardinal DernierIdent() const { return FDernierIdent; }
  Integer OffsetIdent() const { return FOffsetIdent; }
  TIndexComparaison_* IndexIdent() const { return FIndexIdent; }

  // --- Declarations ------------------------------------------------------------------------
  void DeclarerReference(const String& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
  void DeclarerReferenceParIdent(const String& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
  void DeclarerReferenceParGenre(PTypeInfo ATypeInfoGenre, bool AParIdent, bool ANullAutorise,
                                 const String& ANomChampGenre, const String& ANomChamp);
  void InterdireValeur(const String& ANomChamp, Cardinal AValeur);
  void InterdireValeurParGenre(const String& ANomChamp, Integer AGenre, Cardinal AValeur);
  void SetAssocGenres(TAssocParGenreValeurEtTable* AAssoc) { FAssocGenres = AAssoc; }
  TAssocParGenreValeurEtTable* AssocGenres() const { return FAssocGenres; }

  // --- Queries -----------------------------------------------------------------------------
  bool EstReference(Cardinal ANumero) const;
  Integer NombreReferences(Cardinal ANumero) const;
  bool EstReferencePar(Cardinal ANumero, const TXiClientServeur_* ATable) const;
  bool EstReferenceHorsTables(Cardinal ANumero, const std::vector<TXiClientServeur_*>& ATables) const;
  void ListeReferencants(Cardinal ANumero, const TXiClientServeur_* ATable, TypeListeCardinal& AListe) const;
  TReferencements ReferencesInvalides(const void* AContenu) const;
  bool ReferencesValides(Cardinal ANumero) const;
  bool TableReferencee(const TInfoChamp* AChamp, const void* AContenu, TXiClientServeur_*& ATable) const;
  std::vector<TInfoChamp*> ChampsAutoReference() const;
  TIndexComparaison_* IndexUniqueSansAutoReference() const;
  void ConvertirReferences(void* AContenu, bool AVerifier, const TReferencement::TRoutineConversion& ARoutine) const;
  void SuspendreVerifications(bool ASuspendre);
  bool VerificationsSuspendues() const { return FVerificationsSuspendues; }
  // A new empty table of the same class, made by the class's own factory: its own identifier
  // mode and class; the indexes its constructor declared are set aside (kept alive for the
  // class's own pointers, told of nothing), so the copy refuses nothing but a duplicate
  // identifier.
  virtual TXiClientServeur_* CreerCopieVide() const;
  TClass ClasseXi() const { return ClassType(); }

  // The search index of a reference: an unfiltered index whose first compared fields are exactly
  // AChamps in any order (a unique one preferred), else a new internal non-unique one.
  TIndexComparaison_* TrouverOuCreerIndexPourReference(const std::vector<TInfoChamp*>& AChamps);

  const TReferencements& ReferencesDeclarees() const { return FReferencesDeclarees; }
  const TReferencements& ReferencesVersTable() const { return FReferencesVersTable; }
  void AjouterReferenceVersTable(TReferencement* ARef) { FReferencesVersTable.push_back(ARef); }
  void RetirerReferenceVersTable(TReferencement* ARef);

  // IXiClientServeur
  void GetGestionnaireCS(IPtr<IPersistanceXi>& AGestionnaire) override { AGestionnaire = FGestionnaire; }
  void SetGestionnaireCS(IPersistanceXi* AGestionnaire) override { FGestionnaire = AGestionnaire; }

 protected:
  TInfoChamp* ChampIdent() const { return FChampIdent; }

 private:
  std::vector<TInfoChamp*> ChampsDeNom(const String& ANomChamp) const;
  void AjouterReference(TReferencement* ARef);
  TImplReferencement* ReferenceDeChamp(const String& ANomChamp) const;

  Integer FOffsetIdent = -1;
  Cardinal FDernierIdent = 0;
  TIndexComparaison_* FIndexIdent = nullptr;
  TAssocParGenreValeurEtTable* FAssocGenres = nullptr;
  bool FVerificationsSuspendues = false;
  TReferencements FReferencesDeclarees;
  TReferencements FReferencesVersTable;
  IPtr<IPersistanceXi> FGestionnaire;
  TInfoChamp* FChampIdent = nullptr;
  // Indexes of an empty copy, set aside.
  std::vector<Possede<THookXi>> FIndexEcartes;
};

}  // namespace ql
