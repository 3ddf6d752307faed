#include "engine/tables/XiCS.h"

#include <algorithm>
#include <cstring>

#include "engine/tables/Xi.h"
#include "foundation/core/OptionsLibrairies.h"
#include "platform/rtl/Assert.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {
const char16_t* const RS_ErreurReferencement = u"Erreur de référencement";
const char16_t* const RS_SuppressionArticleReference = u"Tentative de suppression d'un article référencé";
const char16_t* const RS_ModificationChampProtege = u"Tentative de modification d'un champ protégé";
const char16_t* const RS_ModificationImpossible = u"Erreur : modification de l'article impossible";
const char16_t* const RS_CreationImpossible = u"Erreur : création de l'article impossible";
const char16_t* const RS_SuppressionImpossible = u"Erreur : suppression de l'article impossible";

Cardinal LireCardinal(const void* AContenu, Integer AOffset) {
  Cardinal v;
  std::memcpy(&v, static_cast<const Byte*>(AContenu) + AOffset, sizeof v);
  return v;
}
void EcrireCardinal(void* AContenu, Integer AOffset, Cardinal AValeur) {
  std::memcpy(static_cast<Byte*>(AContenu) + AOffset, &AValeur, sizeof AValeur);
}

String MessageReferencementInvalide(const TReferencements& ARefs) {
  String r = String(RS_ErreurReferencement) + u" :";
  for (std::size_t i = 0; i < ARefs.size(); ++i) r += (i == 0 ? u" " : u", ") + ARefs[i]->ToString();
  return r;
}

// Holds a scratch content of a table for the length of a search.
class TBufferTmp {
 public:
  explicit TBufferTmp(TXi* ATable) : FTable(ATable), FBuffer(ATable->AllouerBufferTmp(true)) {}
  ~TBufferTmp() { FTable->LibererBufferTmp(FBuffer, true); }
  TBufferTmp(const TBufferTmp&) = delete;
  TBufferTmp& operator=(const TBufferTmp&) = delete;
  void* get() const { return FBuffer; }

 private:
  TXi* FTable;
  void* FBuffer;
};
}  // namespace

// --- Association of kinds and tables ----------------------------------------------------------

void TAssocParGenreValeurEtTable::Declarer(PTypeInfo AEnum, Integer AValeur, TXiClientServeur_* ATable) {
  if (AValeur < 0) return;
  auto& tables = FAssoc[AEnum];
  if (tables.size() <= std::size_t(AValeur)) tables.resize(std::size_t(AValeur) + 1, nullptr);
  tables[std::size_t(AValeur)] = ATable;
}

const std::vector<TXiClientServeur_*>& TAssocParGenreValeurEtTable::TablesDeGenre(PTypeInfo AEnum) const {
  static const std::vector<TXiClientServeur_*> aucune;
  const auto it = FAssoc.find(AEnum);
  return it == FAssoc.end() ? aucune : it->second;
}

TXiClientServeur_* TAssocParGenreValeurEtTable::TableDuGenre(PTypeInfo AEnum, Integer AValeur) const {
  const auto& tables = TablesDeGenre(AEnum);
  return AValeur >= 0 && std::size_t(AValeur) < tables.size() ? tables[std::size_t(AValeur)] : nullptr;
}

// --- Forbidden values ----------------------------------------------------------------------------

TListeValInterdites::~TListeValInterdites() {
  // Iteratively: a long chain must not exhaust the stack.
  TListeValInterdites* suivant = std::exchange(FNext, nullptr);
  while (suivant) {
    TListeValInterdites* apres = std::exchange(suivant->FNext, nullptr);
    TObject::Free(suivant);
    suivant = apres;
  }
}

bool TListeValInterdites::Contient(Cardinal AValeur) const {
  for (const TListeValInterdites* v = this; v; v = v->FNext)
    if (v->FValeur == AValeur) return true;
  return false;
}

// --- References ----------------------------------------------------------------------------------

Cardinal TReferencement::ValeurChamp(const void* AContenu) const { return LireCardinal(AContenu, FChamp->FOffset); }

String TReferencement::ToStringAvecNumeros(const TypeListeCardinal& ANumeros) const {
  String r = ToString() + u"[";
  for (Integer i = 0; i < ANumeros.Count(); ++i) {
    if (i > 0) r += u", ";
    r += IntToStr(Int64(ANumeros.GetItem(i)));
  }
  return r + u"]";
}

TImplReferencement::TImplReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise,
                                       bool AParIdent, Integer ANbChamps, const std::vector<TInfoChamp*>& AChampsRecherche)
    : TReferencement(AOwner, AChamp), FNullAutorise(ANullAutorise), FParIdent(AParIdent), FNbChamps(ANbChamps) {
  FIndexRecherche_ = AOwner->TrouverOuCreerIndexPourReference(AChampsRecherche);
}

Cardinal TImplReferencement::Traduire(TXiClientServeur_* ADest, Cardinal AValeur) const {
  return FParIdent ? ADest->NumeroDepuisIdent(AValeur) : AValeur;
}

bool TImplReferencement::EstValide(const void* AContenu) const {
  TXiClientServeur_* dest = TableDestination(AContenu);
  if (!dest) return true;
  const Cardinal valeur = ValeurChamp(AContenu);
  if (valeur == 0) return FNullAutorise || FOwner->VerificationsSuspendues();
  Cardinal numero;
  if (FParIdent) {
    numero = dest->NumeroDepuisIdent(valeur);
    if (numero == 0) return false;
  } else {
    if (!dest->ArticleExiste(valeur)) return false;
    numero = valeur;
  }
  const TListeValInterdites* interdites = ValeursInterdites(AContenu);
  return !(interdites && interdites->Contient(numero));
}

Cardinal TImplReferencement::ValeurReference(const void* AContenu) const {
  // An identifier is translated by the table it designates.
  TXiClientServeur_* dest = TableDestination(AContenu);
  const Cardinal valeur = ValeurChamp(AContenu);
  if (!FParIdent) return valeur;
  return dest ? dest->NumeroDepuisIdent(valeur) : 0;
}

void TImplReferencement::ConvertirReference(void* AContenu, const TRoutineConversion& ARoutine) const {
  TXiClientServeur_* dest = TableDestination(AContenu);
  if (!dest) return;
  const Cardinal valeur = Traduire(dest, ValeurChamp(AContenu));
  EcrireCardinal(AContenu, FChamp->FOffset, ARoutine(dest, valeur, FParIdent));
}

String TImplReferencement::ToString() const {
  String r = FOwner ? FOwner->ClassName() : String(u"NIL");
  r += u" : ";
  String drapeaux;
  if (FParIdent) drapeaux = u"par_ident";
  if (FNullAutorise) drapeaux += (drapeaux.empty() ? u"" : u", ") + String(u"null_ok");
  if (!drapeaux.empty()) r += u"(" + drapeaux + u") ";
  return r + FChamp->FNomChamp + u" -> " + NomDestination();
}

void TImplReferencement::ChercherReferencants(const void* ACle, Cardinal AIgnore, TypeListeCardinal& AListe) const {
  for (Cardinal n : FIndexRecherche_->ChercherTous(ACle, FNbChamps))
    if (n != AIgnore) AListe.Ajouter(n);
}

TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp,
                                           TXiClientServeur_* ATableDest, bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent, 1, {AChamp}), FTableDest(ATableDest) {}

TReferencementSimple::~TReferencementSimple() { TObject::Free(FValsInterdites); }

bool TReferencementSimple::EstAutoReference() const { return FTableDest == FOwner; }

void TReferencementSimple::Enregistrer() {
  if (FTableDest) FTableDest->AjouterReferenceVersTable(this);
}

bool TReferencementSimple::MemeValeur(const void* AContenu1, const void* AContenu2) const {
  return ValeurChamp(AContenu1) == ValeurChamp(AContenu2);
}

std::vector<TXiClientServeur_*> TReferencementSimple::TablesDestination() const {
  if (!FTableDest) return {};
  return {FTableDest};
}

void TReferencementSimple::ListeNumerosReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                                   TypeListeCardinal& AListe, bool AIgnorerAutoreference) const {
  if (!FTableDest || ATableDest != FTableDest) return;
  const Cardinal ignore = AIgnorerAutoreference && FTableDest == FOwner ? ANumeroArticle : 0;
  const Cardinal valeur = FParIdent ? FTableDest->IdentDepuisNumero(ANumeroArticle) : ANumeroArticle;
  TBufferTmp cle(FOwner);
  EcrireCardinal(cle.get(), FChamp->FOffset, valeur);
  ChercherReferencants(cle.get(), ignore, AListe);
}

String TReferencementSimple::NomDestination() const { return FTableDest ? FTableDest->ClassName() : String(u"NIL"); }

void TReferencementSimple::InterdireValeur(Cardinal AValeur) {
  FValsInterdites = Construire<TListeValInterdites>(AValeur, FValsInterdites);
}

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TInfoChamp* AChampGenre,
                                               PTypeInfo ATypeInfoChampGenre,
                                               const std::vector<TXiClientServeur_*>& ATables, bool ANullAutorise,
                                               bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent, 2, {AChampGenre, AChamp}),
      FMaxValGenre(Integer(ATables.size())),
      FChampGenre(AChampGenre),
      FTypeInfoChampGenre(ATypeInfoChampGenre),
      FTables(ATables),
      FValsInterdites(ATables.size(), nullptr) {}

TReferencementParGenre::~TReferencementParGenre() {
  for (TListeValInterdites* v : FValsInterdites) TObject::Free(v);
}

Integer TReferencementParGenre::Genre(const void* AContenu) const {
  return static_cast<const Byte*>(AContenu)[FChampGenre->FOffset];
}

TXiClientServeur_* TReferencementParGenre::TableDestination(const void* AContenu) const {
  const Integer g = Genre(AContenu);
  return g < FMaxValGenre ? FTables[std::size_t(g)] : nullptr;
}

bool TReferencementParGenre::EstAutoReference() const {
  return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

void TReferencementParGenre::Enregistrer() {
  // Once per table, even when several kinds lead to it.
  std::vector<TXiClientServeur_*> faites;
  for (TXiClientServeur_* t : FTables) {
    if (!t || std::find(faites.begin(), faites.end(), t) != faites.end()) continue;
    faites.push_back(t);
    t->AjouterReferenceVersTable(this);
  }
}

bool TReferencementParGenre::MemeValeur(const void* AContenu1, const void* AContenu2) const {
  return ValeurChamp(AContenu1) == ValeurChamp(AContenu2) && Genre(AContenu1) == Genre(AContenu2);
}

void TReferencementParGenre::ListeNumerosReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                                     TypeListeCardinal& AListe, bool AIgnorerAutoreference) const {
  const Cardinal ignore = AIgnorerAutoreference && ATableDest == FOwner ? ANumeroArticle : 0;
  for (Integer g = 0; g < FMaxValGenre; ++g) {
    TXiClientServeur_* dest = FTables[std::size_t(g)];
    if (!dest || dest != ATableDest) continue;
    const Cardinal valeur = FParIdent ? dest->IdentDepuisNumero(ANumeroArticle) : ANumeroArticle;
    TBufferTmp cle(FOwner);
    static_cast<Byte*>(cle.get())[FChampGenre->FOffset] = Byte(g);
    EcrireCardinal(cle.get(), FChamp->FOffset, valeur);
    ChercherReferencants(cle.get(), ignore, AListe);
  }
}

const TListeValInterdites* TReferencementParGenre::ValeursInterdites(const void* AContenu) const {
  const Integer g = Genre(AContenu);
  return g < FMaxValGenre ? FValsInterdites[std::size_t(g)] : nullptr;
}

String TReferencementParGenre::NomDestination() const { return u"Table du genre " + FChampGenre->FNomChamp; }

void TReferencementParGenre::InterdireValeur(Integer AGenre, Cardinal AValeur) {
  if (AGenre < 0 || AGenre >= FMaxValGenre) return;
  auto& tete = FValsInterdites[std::size_t(AGenre)];
  tete = Construire<TListeValInterdites>(AValeur, tete);
}

// --- Exceptions ----------------------------------------------------------------------------------

EExceptionReferencementInvalide::EExceptionReferencementInvalide(const TReferencements& AReferencements)
    : Exception(MessageReferencementInvalide(AReferencements)), FReferencements(AReferencements) {}

namespace {
struct TypeMessageSuppression {
  String Message;
  TReferencements Refs;
};
TypeMessageSuppression MessageSuppression(const TReferencements& ARefs, const TXiClientServeur_* ATable,
                                          Cardinal ANumero) {
  TypeMessageSuppression r{RS_SuppressionArticleReference, ARefs};
  if (!OptionsLibrairies::Options.debug || !ATable) return r;
  r.Refs.clear();
  bool premier = true;
  for (TReferencement* ref : ARefs) {
    TypeListeCardinal numeros;
    ref->ListeNumerosReferencant(ATable, ANumero, numeros, true);
    if (numeros.Count() == 0) continue;
    r.Message += premier ? u" : " : u", ";
    premier = false;
    r.Message += ref->ToStringAvecNumeros(numeros);
    r.Refs.push_back(ref);
  }
  return r;
}
}  // namespace

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const TReferencements& AReferencements, TXiClientServeur_* ATable, Cardinal ANumeroArticle)
    : Exception(u""), FTable(ATable), FNumeroArticle(ANumeroArticle) {
  TypeMessageSuppression m = MessageSuppression(AReferencements, ATable, ANumeroArticle);
  SetMessage(m.Message);
  FReferencements = std::move(m.Refs);
}

EExceptionModificationIdent::EExceptionModificationIdent()
    : Exception(String(RS_ModificationChampProtege) + u" (ident)") {}

EExceptionModificationImpossible::EExceptionModificationImpossible() : Exception(RS_ModificationImpossible) {}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TXi* ATable)
    : Exception(String(RS_CreationImpossible) + u"\n\r" + (ATable ? ATable->ToString() : String())) {}

// --- TXiClientServeur_ ---------------------------------------------------------------------------

TXiClientServeur_::TXiClientServeur_(const TypeDescripteurArticle& ADescripteur) : TXiCourant(ADescripteur) {
  TInfoChamp* champ = GetInfosChamps()->GetInfoChamp(u"ident");
  if (champ && champ->FTypeInfo == TypeInfoOf<Cardinal>()) {
    FOffsetIdent = champ->FOffset;
    FChampIdent = champ;
  }
}

TXiClientServeur_::~TXiClientServeur_() {
  FIndexEcartes.clear();
  for (TReferencement* r : FReferencesDeclarees) TObject::Free(r);
  FReferencesDeclarees.clear();
  FReferencesVersTable.clear();
}

void TXiClientServeur_::AfterConstruction() {
  TXiCourant::AfterConstruction();
  const TypeModeIndexation mode = ModeIndexationIdent();
  if (mode == TypeModeIndexation::modeNonIndexe) return;
  FIndexIdent = CreerIndexIdent(mode == TypeModeIndexation::modeUnique);
  if (FIndexIdent) PlacerHookEnTete(FIndexIdent);
}

Possede<TEtatXi> TXiClientServeur_::CreerEtat() const { return CreerPossede<TEtatXiCS>(); }

void TXiClientServeur_::SauverEtat(TEtatXi& AEtat) const {
  TXiCourant::SauverEtat(AEtat);
  static_cast<TEtatXiCS&>(AEtat).FDernierIdent = FDernierIdent;
}

void TXiClientServeur_::RestaurerEtat(const TEtatXi& AEtat) {
  TXiCourant::RestaurerEtat(AEtat);
  FDernierIdent = static_cast<const TEtatXiCS&>(AEtat).FDernierIdent;
}

Cardinal TXiClientServeur_::Creer(void* AContenu) {
  const TReferencements invalides = ReferencesInvalides(AContenu);
  if (!invalides.empty()) throw EExceptionReferencementInvalide(invalides);
  if (FGestionnaire) return FGestionnaire->Creer(AContenu);
  // The level opens before the counter moves, so that a rollback gives the identifier back.
  OuvrirTransactionEnAttente();
  const bool avecIdent = FIndexIdent != nullptr;
  if (avecIdent) EcrireCardinal(AContenu, FOffsetIdent, ++FDernierIdent);
  const Cardinal numero = TXi::Creer(AContenu);
  if (numero == 0) {
    if (avecIdent) --FDernierIdent;
    throw EExceptionCreationImpossible(this);
  }
  return numero;
}

bool TXiClientServeur_::Modifier(Cardinal ANumero, const void* AContenu) {
  TArticleXi_* a = GetArticle(ANumero, 0);
  if (!a) throw EExceptionArticleInexistant(this, ANumero);
  const void* actuel = ContenuArticle(a);
  // Only the references that change are checked again.
  TReferencements invalides;
  for (TReferencement* r : FReferencesDeclarees)
    if (!r->MemeValeur(actuel, AContenu) && !r->EstValide(AContenu)) invalides.push_back(r);
  if (!invalides.empty()) throw EExceptionReferencementInvalide(invalides);
  if (FIndexIdent && LireCardinal(actuel, FOffsetIdent) != LireCardinal(AContenu, FOffsetIdent))
    throw EExceptionModificationIdent();
  if (FGestionnaire) return FGestionnaire->Modifier(ANumero, AContenu);
  if (!TXi::Modifier(ANumero, AContenu)) throw EExceptionModificationImpossible();
  return true;
}

bool TXiClientServeur_::Supprimer(Cardinal ANumero) {
  if (ANumero != 0 && EstReference(ANumero))
    throw EExceptionReferencementArticleSurSuppression(FReferencesVersTable, this, ANumero);
  if (FGestionnaire) return FGestionnaire->Supprimer(ANumero);
  if (!TXi::Supprimer(ANumero)) {
    // A hook that refuses is reported as such, not as a missing record.
    if (DernierStatut() == -6) throw Exception(RS_SuppressionImpossible);
    throw EExceptionArticleInexistant(this, ANumero);
  }
  return true;
}

Cardinal TXiClientServeur_::NumeroDepuisIdent(Cardinal AIdent) {
  if (!FIndexIdent) return 0;
  // Records created in identifier order and never deleted (a base just read, for one) bear the
  // number of their identifier: with unique identifiers, one look at that number settles it.
  if (AIdent != 0 && ArticleExiste(AIdent) && LireCardinal(ContenuDe(AIdent), FOffsetIdent) == AIdent &&
      FIndexIdent->EstUnique() && !FIndexIdent->GetChampsCompares().empty() &&
      FIndexIdent->GetChampsCompares()[0]->FOffset == FOffsetIdent)
    return AIdent;
  TBufferTmp cle(this);
  EcrireCardinal(cle.get(), FOffsetIdent, AIdent);
  return FIndexIdent->ChercherPremier(cle.get(), 1);
}

Cardinal TXiClientServeur_::IdentDepuisNumero(Cardinal ANumero) const {
  if (!FIndexIdent || !ArticleExiste(ANumero)) return 0;
  return LireCardinal(ContenuDe(ANumero), FOffsetIdent);
}

Cardinal TXiClientServeur_::NumeroDepuisIdentVerifie(Cardinal AIdent) {
  if (AIdent == 0) return 0;
  const Cardinal r = NumeroDepuisIdent(AIdent);
  if (r == 0) throw EExceptionArticleInexistant(this, AIdent);
  return r;
}

Cardinal TXiClientServeur_::IdentDepuisNumeroVerifie(Cardinal ANumero) const {
  if (ANumero == 0) return 0;
  const Cardinal r = IdentDepuisNumero(ANumero);
  if (r == 0) throw EExceptionArticleInexistant(this, ANumero);
  return r;
}

std::vector<Cardinal> TXiClientServeur_::ListeNumerosParIdent() {
  return FIndexIdent ? FIndexIdent->ListeNumeros() : std::vector<Cardinal>{};
}

std::vector<TInfoChamp*> TXiClientServeur_::ChampsDeNom(const String& ANomChamp) const {
  std::vector<TInfoChamp*> r = GetInfosChamps()->GetChamps(ANomChamp);
  // A misspelt name would otherwise declare nothing and lose the check silently.
  if (r.empty() || std::find(r.begin(), r.end(), nullptr) != r.end())
    throw Exception(u"Reference champ invalide : " + ClassName() + u"." + ANomChamp);
  return r;
}

TXiClientServeur_* TXiClientServeur_::CreerCopieVide() const {
  const TClass classe = ClassType();
  QL_ASSERT(classe->Fabrique != nullptr, u"a table class without default construction gives its own empty copy");
  Possede<TObject> objet(classe->Fabrique());
  auto* copie = dynamic_cast<TXiClientServeur_*>(objet.get());
  QL_ASSERT(copie != nullptr, u"the class of an identified table builds an identified table");
  for (THookXi* h : std::vector<THookXi*>(copie->Hooks())) {
    if (h == copie->FIndexIdent || !dynamic_cast<TIndexXi*>(h)) continue;
    copie->RetirerHook(h);
    copie->FIndexEcartes.emplace_back(h);
  }
  objet.release();
  return copie;
}

void TXiClientServeur_::AjouterReference(TReferencement* ARef) {
  FReferencesDeclarees.push_back(ARef);
  ARef->Enregistrer();
}

void TXiClientServeur_::DeclarerReference(const String& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise) {
  for (TInfoChamp* c : ChampsDeNom(ANomChamp))
    AjouterReference(Construire<TReferencementSimple>(this, c, ATableDest, ANullAutorise, false));
}

void TXiClientServeur_::DeclarerReferenceParIdent(const String& ANomChamp, TXiClientServeur_* ATableDest,
                                                  bool ANullAutorise) {
  for (TInfoChamp* c : ChampsDeNom(ANomChamp))
    AjouterReference(Construire<TReferencementSimple>(this, c, ATableDest, ANullAutorise, true));
}

void TXiClientServeur_::DeclarerReferenceParGenre(PTypeInfo ATypeInfoGenre, bool AParIdent, bool ANullAutorise,
                                                  const String& ANomChampGenre, const String& ANomChamp) {
  TInfoChamp* champGenre = ChampsDeNom(ANomChampGenre).front();
  static const std::vector<TXiClientServeur_*> aucune;
  const auto& tables = FAssocGenres ? FAssocGenres->TablesDeGenre(ATypeInfoGenre) : aucune;
  for (TInfoChamp* c : ChampsDeNom(ANomChamp))
    AjouterReference(Construire<TReferencementParGenre>(this, c, champGenre, ATypeInfoGenre, tables, ANullAutorise,
                                                        AParIdent));
}

TImplReferencement* TXiClientServeur_::ReferenceDeChamp(const String& ANomChamp) const {
  TInfoChamp* champ = GetInfosChamps()->GetInfoChamp(ANomChamp);
  if (!champ) throw Exception(u"Reference champ invalide : " + ANomChamp);
  for (TReferencement* r : FReferencesDeclarees)
    if (r->Champ() == champ) return static_cast<TImplReferencement*>(r);
  throw Exception(u"Referencement non declare sur champ : " + ANomChamp);
}

void TXiClientServeur_::InterdireValeur(const String& ANomChamp, Cardinal AValeur) {
  auto* r = dynamic_cast<TReferencementSimple*>(ReferenceDeChamp(ANomChamp));
  if (!r) throw Exception(u"Referencement non declare sur champ : " + ANomChamp);
  r->InterdireValeur(AValeur);
}

void TXiClientServeur_::InterdireValeurParGenre(const String& ANomChamp, Integer AGenre, Cardinal AValeur) {
  auto* r = dynamic_cast<TReferencementParGenre*>(ReferenceDeChamp(ANomChamp));
  if (!r) throw Exception(u"Referencement non declare sur champ : " + ANomChamp);
  r->InterdireValeur(AGenre, AValeur);
}

void TXiClientServeur_::RetirerReferenceVersTable(TReferencement* ARef) { std::erase(FReferencesVersTable, ARef); }

bool TXiClientServeur_::EstReference(Cardinal ANumero) const {
  for (TReferencement* r : FReferencesVersTable) {
    TypeListeCardinal l;
    r->ListeNumerosReferencant(this, ANumero, l, true);
    if (l.Count() > 0) return true;
  }
  return false;
}

Integer TXiClientServeur_::NombreReferences(Cardinal ANumero) const {
  Integer n = 0;
  for (TReferencement* r : FReferencesVersTable) {
    TypeListeCardinal l;
    r->ListeNumerosReferencant(this, ANumero, l, true);
    n += l.Count();
  }
  return n;
}

bool TXiClientServeur_::EstReferencePar(Cardinal ANumero, const TXiClientServeur_* ATable) const {
  for (TReferencement* r : FReferencesVersTable) {
    if (r->Owner() != ATable) continue;
    TypeListeCardinal l;
    r->ListeNumerosReferencant(this, ANumero, l, true);
    if (l.Count() > 0) return true;
  }
  return false;
}

bool TXiClientServeur_::EstReferenceHorsTables(Cardinal ANumero, const std::vector<TXiClientServeur_*>& ATables) const {
  for (TReferencement* r : FReferencesVersTable) {
    if (std::find(ATables.begin(), ATables.end(), r->Owner()) != ATables.end()) continue;
    TypeListeCardinal l;
    r->ListeNumerosReferencant(this, ANumero, l, true);
    if (l.Count() > 0) return true;
  }
  return false;
}

void TXiClientServeur_::ListeReferencants(Cardinal ANumero, const TXiClientServeur_* ATable,
                                          TypeListeCardinal& AListe) const {
  for (TReferencement* r : FReferencesVersTable)
    if (r->Owner() == ATable) r->ListeNumerosReferencant(this, ANumero, AListe, true);
}

TReferencements TXiClientServeur_::ReferencesInvalides(const void* AContenu) const {
  TReferencements r;
  for (TReferencement* ref : FReferencesDeclarees)
    if (!ref->EstValide(AContenu)) r.push_back(ref);
  return r;
}

bool TXiClientServeur_::ReferencesValides(Cardinal ANumero) const {
  if (!ArticleExiste(ANumero)) return false;
  const void* c = ContenuDe(ANumero);
  for (TReferencement* ref : FReferencesDeclarees)
    if (!ref->EstValide(c)) return false;
  return true;
}

bool TXiClientServeur_::TableReferencee(const TInfoChamp* AChamp, const void* AContenu,
                                        TXiClientServeur_*& ATable) const {
  for (TReferencement* ref : FReferencesDeclarees) {
    if (ref->Champ() != AChamp) continue;
    ATable = ref->TableDestination(AContenu);
    return true;
  }
  ATable = nullptr;
  return false;
}

std::vector<TInfoChamp*> TXiClientServeur_::ChampsAutoReference() const {
  std::vector<TInfoChamp*> r;
  for (TReferencement* ref : FReferencesDeclarees)
    if (ref->EstAutoReference()) r.push_back(ref->Champ());
  return r;
}

TIndexComparaison_* TXiClientServeur_::IndexUniqueSansAutoReference() const {
  const std::vector<TInfoChamp*> auto_ = ChampsAutoReference();
  for (TIndexComparaison_* index : Xi::ListeIndexUniques(this)) {
    if (index == FIndexIdent) continue;
    const auto& champs = index->GetChampsCompares();
    if (std::none_of(champs.begin(), champs.end(), [&](TInfoChamp* c) {
          return std::find(auto_.begin(), auto_.end(), c) != auto_.end();
        }))
      return index;
  }
  return nullptr;
}

void TXiClientServeur_::ConvertirReferences(void* AContenu, bool AVerifier,
                                            const TReferencement::TRoutineConversion& ARoutine) const {
  if (AVerifier) {
    const TReferencements invalides = ReferencesInvalides(AContenu);
    if (!invalides.empty()) throw EExceptionReferencementInvalide(invalides);
  }
  for (TReferencement* ref : FReferencesDeclarees) ref->ConvertirReference(AContenu, ARoutine);
}

void TXiClientServeur_::SuspendreVerifications(bool ASuspendre) {
  FVerificationsSuspendues = ASuspendre;
  if (ASuspendre) return;
  for (Cardinal n : *this) {
    if (ReferencesValides(n)) continue;
    FVerificationsSuspendues = true;
    throw EExceptionReferencementInvalide(ReferencesInvalides(ContenuDe(n)));
  }
}

TIndexComparaison_* TXiClientServeur_::TrouverOuCreerIndexPourReference(const std::vector<TInfoChamp*>& AChamps) {
  TIndexComparaison_* nonUnique = nullptr;
  for (THookXi* h : Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(h);
    if (!index || !index->EstNonFiltre()) continue;
    const auto& champs = index->GetChampsCompares();
    if (champs.size() < AChamps.size()) continue;
    // The first n compared fields are exactly the wanted ones, in any order.
    const bool correspond = std::is_permutation(champs.begin(), champs.begin() + std::ptrdiff_t(AChamps.size()),
                                                AChamps.begin(), AChamps.end());
    if (!correspond) continue;
    if (index->EstUnique()) return index;
    if (!nonUnique) nonUnique = index;
  }
  if (nonUnique) return nonUnique;
  return Construire<TIndexComparaisonInterne_>(this, Possede<TObject>(), TAuxDeclIndex::DeclarationIndex(false),
                                               TComparateurChamps::CreerDepuisInfosChamps(AChamps),
                                               std::vector<String>{});
}

}  // namespace ql
