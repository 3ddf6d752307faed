#include "engine/journal/VerificateurTable.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

#include "engine/tables/XiCS.h"
#include "foundation/values/Erreur.h"
#include "foundation/core/OptionsLibrairies.h"
#include "foundation/serialization/AttributsRTTI.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

using enum TypeOptionVerification;

namespace {

IPtr<IErreur> NouvelleErreurVerificateurTable(const String& AMessage) { return IPtr<IErreur>(Construire<TErreur>(AMessage)); }

// The message, then every result below it, one per line.
String TexteComplet(IResultat* AResultat) {
  String texte = AResultat->GetMessage();
  const TTableauResultats tous = AResultat->GetTousLesResultats();
  for (Integer i = 0; i < tous.Length(); ++i) {
    if (!tous[i]) continue;
    if (!texte.empty()) texte += u"\r\n";
    texte += tous[i]->GetMessage();
  }
  return texte;
}

// The table's checked deletion as a correction.
IPtr<IErreur> Supprimer(TXiClientServeur_* AXi, Cardinal ANumero) {
  try {
    AXi->Supprimer(ANumero);
  } catch (Exception& e) {
    return NouvelleErreurVerificateurTable(Format(u"Suppression article impossible (%s)", {e.Message()}));
  }
  return NouvelleErreurVerificateurTable(u"Suppression article effectuée");
}

Cardinal MillisecondesVerificateurTable() {
  using namespace std::chrono;
  return Cardinal(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Adds the time of one call to a check when the cost of the checks is measured.
class TMesureCout {
 public:
  TMesureCout(TVerificationUnitaire* AVerification, bool AMesurer)
      : FVerification(AMesurer ? AVerification : nullptr), FDebut(AMesurer ? MillisecondesVerificateurTable() : 0) {}
  ~TMesureCout() {
    if (FVerification) FVerification->FTickCount += MillisecondesVerificateurTable() - FDebut;
  }
  TMesureCout(const TMesureCout&) = delete;
  TMesureCout& operator=(const TMesureCout&) = delete;

 private:
  TVerificationUnitaire* FVerification;
  Cardinal FDebut;
};

VerificateurTable::TProcedureSaisieEnAttente& ProcedureSaisie() {
  static VerificateurTable::TProcedureSaisieEnAttente procedure;
  return procedure;
}

// The test-and-correct loop shared by record checks (ATester answers false when the record is
// gone) and table checks.
// A correction that never fixes what its test finds would otherwise be retried forever.
constexpr Integer NombreMaximumCorrections = 100;

template <typename Tester, typename Corriger>
void BoucleVerification(String& ATexte, TOptionsVerificationArticle* AOptions, Tester&& ATester,
                        Corriger&& ACorriger) {
  AOptions->FNombreCorrections = 0;
  AOptions->FRetester = true;
  const TypeOptionsVerification options = AOptions->GetOptions();
  while (AOptions->FRetester && !AOptions->GetArretDemande()) {
    IPtr<IErreur> erreur;
    if (!ATester(erreur)) break;
    if (!erreur) break;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(ATexte, erreur);
    if (options.Contains(OV_ArretSurErreur)) {
      AOptions->SetArretDemande(true);
      break;
    }
    if (options.Contains(OV_AvecCorrection)) {
      if (AOptions->FNombreCorrections >= NombreMaximumCorrections) break;
      ++AOptions->FNombreCorrections;
      IPtr<IErreur> correction;
      ACorriger(correction);
      if (correction) TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(ATexte, correction);
    } else {
      AOptions->FRetester = false;
    }
  }
}

}  // namespace

// ---- TVerificationUnitaire ----

void TVerificationUnitaire::GenerationErreurStandard(const String& AInfos, Cardinal ANumero, IPtr<IErreur>& AErreur) {
  const String table = FXiObj ? FXiObj->ClassName() : String(u"NIL");
  AErreur = ANumero != 0 ? NouvelleErreurVerificateurTable(Format(u"%s (Table %s ArticleNumero %d)", {AInfos, table, ANumero}))
                         : NouvelleErreurVerificateurTable(Format(u"%s (Table %s)", {AInfos, table}));
}

void TVerificationUnitaire::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
  FBaseXi = ABaseXi;
  FXiObj = AXi;
}

void TVerificationUnitaire::SuppressionArticle(Cardinal ANumero, IPtr<IErreur>& AErreur) {
  AErreur = Supprimer(FXiObj, ANumero);
}

void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(String& ATexte, IPtr<IErreur>& AErreurFille) {
  if (!ATexte.empty()) ATexte += u"\r\n";
  if (AErreurFille) ATexte += TexteComplet(AErreurFille.get());
  AErreurFille = nullptr;
}

// ---- TVerificationArticle, TVerificationTable ----

void TVerificationArticle::GenerationErreurStandard(const String& AInfos, Cardinal ANumero, IPtr<IErreur>& AErreur) {
  if (ANumero == 0) {
    AErreur = nullptr;
    return;
  }
  TVerificationUnitaire::GenerationErreurStandard(AInfos, ANumero, AErreur);
}

void TVerificationArticle::Tester(Cardinal ANumero, TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
}

void TVerificationArticle::Corriger(Cardinal ANumero, TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions->FRetester = false;
}

void TVerificationTable::Tester(TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TVerificationTable::Corriger(TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions->FRetester = false;
}

// ---- TVerificationArticles ----

void TVerificationArticles::VerifierLArticleNumero(TVerificationArticle* AVerification, Cardinal ANumero,
                                                   String& ATexte, TOptionsVerificationArticle* AOptions) {
  TXiClientServeur_* table = AVerification->FXiObj;
  BoucleVerification(
      ATexte, AOptions,
      [&](IPtr<IErreur>& e) {
        if (!table || !table->ArticleExiste(ANumero)) return false;
        AVerification->Tester(ANumero, AOptions, e);
        return true;
      },
      [&](IPtr<IErreur>& e) { AVerification->Corriger(ANumero, AOptions, e); });
}

void TVerificationArticles::VerifierTable(TVerificationTable* AVerification, String& ATexte,
                                          TOptionsVerificationArticle* AOptions) {
  BoucleVerification(
      ATexte, AOptions,
      [&](IPtr<IErreur>& e) {
        AVerification->Tester(AOptions, e);
        return true;
      },
      [&](IPtr<IErreur>& e) { AVerification->Corriger(AOptions, e); });
}

// ---- TCorrecteurArticle ----

bool TCorrecteurArticle::Initialiser(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
  FBaseXi = ABaseXi;
  FXiObj = AXi;
  if (!FChamp && AXi) {
    TInfoChamp* champ = AXi->GetInfosChamps()->GetInfoChamp(FNomChamp);
    if (champ && champ->FTypeInfo == TypeInfoOf<Cardinal>()) FChamp = champ;
  }
  return FChamp != nullptr;
}

void TCorrecteurSuppression::Corriger(Cardinal ANumero, IPtr<IErreur>& AErreur) {
  AErreur = Supprimer(FXiObj, ANumero);
}

// ---- TVerificateurTable ----

TVerificateurTable::TVerificateurTable(TBaseXi* ABaseXi, bool AAvecInit, TXiClientServeur_* AXi)
    : FBaseXi(ABaseXi), FXiObj(AXi), FAvecInit(AAvecInit) {}

TVerificateurTable::~TVerificateurTable() = default;

void TVerificateurTable::AfterConstruction() {
  TObject::AfterConstruction();
  if (FAvecInit) Initialiser();
}

TClass TVerificateurTable::GetClassXi() const { return FXiObj ? FXiObj->ClassType() : nullptr; }

void TVerificateurTable::Initialiser() {
  FVerificateursArticles.clear();
  FVerificateursTable.clear();
  FCorrecteursArticles.clear();
}

void TVerificateurTable::AjouterVerificationArticle(TVerificationArticle* AVerification) {
  Possede<TVerificationArticle> v(AVerification);
  if (!v) return;
  v->Init(FBaseXi, FXiObj);
  FVerificateursArticles.push_back(std::move(v));
}

void TVerificateurTable::AjouterVerificationTable(TVerificationTable* AVerification) {
  Possede<TVerificationTable> v(AVerification);
  if (!v) return;
  v->Init(FBaseXi, FXiObj);
  FVerificateursTable.push_back(std::move(v));
}

void TVerificateurTable::AjouterVerificationUnitaire(TVerificationUnitaire* AVerification) {
  if (auto* article = dynamic_cast<TVerificationArticle*>(AVerification))
    AjouterVerificationArticle(article);
  else if (auto* table = dynamic_cast<TVerificationTable*>(AVerification))
    AjouterVerificationTable(table);
  else
    Possede<TVerificationUnitaire> libere(AVerification);
}

void TVerificateurTable::DeclarerCorrecteurReference(ICorrecteurArticle* ACorrecteur) {
  const IPtr<ICorrecteurArticle> correcteur(ACorrecteur);
  if (!correcteur || !correcteur->Initialiser(FBaseXi, FXiObj)) return;
  if (FCorrecteursArticles.count(correcteur->GetChamp())) throw EListError(SDoublonsNonAutorises);
  FCorrecteursArticles.emplace(correcteur->GetChamp(), correcteur);
}

void TVerificateurTable::VerifierReferencements(IOptionsVerification* AOptions,
                                                TypeArticlesEnErreur* AArticlesEnErreur, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!AOptions || !FXiObj) return;
  const TypeOptionsVerification options = AOptions->GetOptions();
  const String nomTable = FXiObj->ClassName();
  String texte;
  std::vector<Cardinal> enErreur;
  for (const Cardinal numero : FXiObj->ListeNumerosArticles()) {
    if (!FXiObj->ArticleExiste(numero)) continue;  // deleted by an earlier correction
    const TReferencements invalides = FXiObj->ReferencesInvalides(FXiObj->ContenuDe(numero));
    if (invalides.empty()) continue;
    enErreur.push_back(numero);
    if (texte.empty())
      texte = u"---------------------------\r\nTABLE " + nomTable + u"\r\n---------------------------\r\n";
    texte += Format(u"Article numéro %d : ", {numero});
    for (std::size_t i = 0; i < invalides.size(); ++i) texte += (i == 0 ? u" " : u", ") + invalides[i]->ToString();
    texte += u"\r\n";
    if (options.Contains(OV_ArretSurErreur)) {
      AOptions->SetArretDemande(true);
      break;
    }
    if (!options.Contains(OV_AvecCorrection)) continue;
    for (TReferencement* reference : invalides) {
      const auto it = FCorrecteursArticles.find(reference->Champ());
      if (it == FCorrecteursArticles.end()) continue;
      const String description = reference->ToString();
      try {
        IPtr<IErreur> resultat;
        it->second->Corriger(numero, resultat);
        texte += Format(u"   %s - %s", {description, resultat ? resultat->GetMessage() : String()}) + u"\r\n";
      } catch (Exception& e) {
        texte += Format(u"   %s - Exception sur correction = %s", {description, e.Message()}) + u"\r\n";
      }
      // A deleted record has no other reference to mend.
      if (!FXiObj->ArticleExiste(numero)) break;
    }
  }
  if (AArticlesEnErreur && !enErreur.empty()) (*AArticlesEnErreur)[nomTable] = enErreur;
  if (!texte.empty()) AErreur = NouvelleErreurVerificateurTable(texte);
}

void TVerificateurTable::VerifierSpecifiques(IOptionsVerification* AOptions,
                                             const std::vector<Cardinal>& AArticlesAIgnorer, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if ((FVerificateursArticles.empty() && FVerificateursTable.empty()) || !AOptions || !FXiObj) return;
  const TypeOptionsVerification options = AOptions->GetOptions();
  if (options.Empty()) return;
  TOptionsVerificationArticle* oa = Construire<TOptionsVerificationArticle>(options);
  const IPtr<IOptionsVerification> garde(oa);
  const bool arretSurErreur = options.Contains(OV_ArretSurErreur);
  const bool cederALaSaisie = !options.Contains(OV_AvecCorrection) && !options.Contains(OV_InvocationManuelle);
  const bool mesurer = OptionsLibrairies::Options.database.coutVerificateurs;
  const std::unordered_set<Cardinal> aIgnorer(AArticlesAIgnorer.begin(), AArticlesAIgnorer.end());
  String texte;
  bool fin = false;

  if (!FVerificateursArticles.empty()) {
    if (mesurer)
      for (auto& v : FVerificateursArticles) v->FTickCount = 0;
    for (const Cardinal numero : FXiObj->ListeNumerosArticles()) {
      if (aIgnorer.count(numero)) {
        if (!texte.empty()) texte += u"\r\n";
        texte += Format(u"%s - Article n°%d non vérifié à cause d'erreurs de référencements", {ClassName(), numero});
      } else if (FXiObj->ArticleExiste(numero)) {
        for (auto& v : FVerificateursArticles) {
          oa->SetArretDemande(false);
          {
            const TMesureCout mesure(v.get(), mesurer);
            TVerificationArticles::VerifierLArticleNumero(v.get(), numero, texte, oa);
          }
          if (oa->GetArretDemande()) {
            fin = arretSurErreur;
            break;
          }
        }
        if (fin || !oa->FContinuer) break;
      }
      if ((numero + 1) % VerificateurTable::PeriodeSaisie == 0 && cederALaSaisie &&
          VerificateurTable::SaisieEnAttente())
        break;
    }
  }

  if (!fin) {
    for (auto& v : FVerificateursTable) {
      oa->SetArretDemande(false);
      TVerificationArticles::VerifierTable(v.get(), texte, oa);
      if (oa->GetArretDemande() && arretSurErreur) {
        fin = true;
        break;
      }
    }
  }
  if (fin) AOptions->SetArretDemande(true);
  if (!texte.empty()) AErreur = NouvelleErreurVerificateurTable(texte);
}

void TVerificateurTable::CorrigerUnitaire(const TFabriqueVerificateur& AFabrique, TBaseXi* ABaseXi,
                                          TXiClientServeur_* AXi, IPtr<IResultat>& AErreurs,
                                          const std::vector<TVerificationUnitaire*>& AVerifications) {
  // The verifier takes the checks over at once, so that none leaks if something raises.
  Possede<TVerificateurTable> verificateur(AFabrique(ABaseXi, AVerifications.empty(), AXi));
  for (TVerificationUnitaire* v : AVerifications) {
    v->Init(ABaseXi, AXi);
    verificateur->AjouterVerificationUnitaire(v);
  }
  const IPtr<IOptionsVerification> options(Construire<TImplOptionsVerification>(
      TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}));
  IPtr<IErreur> erreurReferences;
  verificateur->VerifierReferencements(options.get(), nullptr, erreurReferences);
  IPtr<IErreur> erreurSpecifiques;
  verificateur->VerifierSpecifiques(options.get(), {}, erreurSpecifiques);
  IPtr<IErreur> resultat = erreurSpecifiques;
  if (erreurReferences) {
    if (erreurSpecifiques) {
      const IPtr<IErreur> titre = NouvelleErreurVerificateurTable(u"CORRIGER UNITAIRE : " + verificateur->ClassName());
      titre->AjouterResultat(erreurSpecifiques.get());
      erreurReferences->AjouterResultat(titre.get());
    }
    resultat = erreurReferences;
  }
  if (resultat) {
    const IPtr<IErreur> titre = NouvelleErreurVerificateurTable(u"RÉSUMÉ CORRECTIONS");
    titre->AjouterResultat(resultat.get());
    if (AErreurs)
      AErreurs->AjouterResultat(titre.get());
    else
      AErreurs = titre;
  }
}

void TVerificateurTable::ChercherCoutMaximum(TVerificationArticle*& AVerification, Cardinal& AValeur,
                                             Integer& ARang) const {
  for (std::size_t i = 0; i < FVerificateursArticles.size(); ++i) {
    TVerificationArticle* v = FVerificateursArticles[i].get();
    if (v->FTickCount <= AValeur) continue;
    AVerification = v;
    AValeur = v->FTickCount;
    ARang = Integer(i);
  }
}

// ---- unit routines ----

namespace VerificateurTable {

bool SaisieEnAttente() {
  const auto& procedure = ProcedureSaisie();
  return procedure ? procedure() : false;
}

void DefinirProcedureSaisieEnAttente(TProcedureSaisieEnAttente AProcedure) { ProcedureSaisie() = std::move(AProcedure); }

}  // namespace VerificateurTable

}  // namespace ql
