#include "database/services/ImplServiceCP_FichierExterne.h"

#include <cstdlib>
#include <set>
#include <vector>

#include "database/parameters/TraitParametrePossede.h"
#include "engine/base/NetBase.h"
#include "engine/journal/NetResultat.h"
#include "engine/journal/OvFile.h"
#include "engine/journal/OvPath.h"
#include "engine/tables/BaseXi.h"
#include "foundation/containers/FluxSerialisable.h"
#include "foundation/core/I_TransactionBase.h"
#include "foundation/values/ProxyServiceLocal.h"
#include "platform/crypto/Hachage.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"
#include "tables/tables/TableCP_FichierExterne.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceFichierExterneServeur,
    QL_METHODE(GetStreamFichierServeur, u"ANumeroFichierExterne", u"out AStream"))

namespace ImplServiceCP_FichierExterne {

String& DossierDonneesDefini() {
  static String dossier;
  return dossier;
}

String DossierDonnees() {
  if (!DossierDonneesDefini().empty()) return DossierDonneesDefini();
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return CheminDepuisSysteme(xdg) + u"/quillary";
  if (const char* maison = std::getenv("HOME"); maison && *maison == '/')
    return CheminDepuisSysteme(maison) + u"/.local/share/quillary";
  return GetTempDirectory() + u"quillary";
}

void DefinirDossierDonnees(const String& ADossier) { DossierDonneesDefini() = ADossier; }

using TCheminsGardes = std::set<String>;

// Something is at the path: a file, a folder or a link (even a broken one).
bool CheminOccupe(const String& AChemin) {
  return FileExists(AChemin) || DirectoryExists(AChemin) || Systeme::EstLien(AChemin);
}

// The entry itself goes: a link is unlinked, never what it points to; a folder stays.
bool SupprimerChemin(const String& AChemin) { return DeleteFile(AChemin); }

[[noreturn]] void LeverArticleInexistant() {
  const IPtr<IResultat> resultat(Construire<TResultatBaseArticleInexistant>(true));
  throw EResultat(resultat.get());
}

// A relative path in its plain form ("a//b" and "./a/b" are "a/b"), as the walk of a folder gives it.
String CheminRelatifNormalise(const String& ACheminRelatif) {
  const String complet = ExpandFileName(u"/" + ACheminRelatif);
  return complet.size() > 1 ? complet.substr(1) : String();
}

// Whether a record (other than AExclu) already describes the file of that kind and relative
// path: the same full path when the kind has a folder (kinds may share one), otherwise the same
// kind and the same relative path in plain form.
bool FichierDUnArticle(TXiFichierExterne& ATable, Cardinal AGenre, const String& ACheminRelatif,
                       Cardinal AExclu = 0) {
  const String repertoire = ATable.RepertoireRacineGenre(AGenre);
  const String relatif = CheminRelatifNormalise(ACheminRelatif);
  if (!repertoire.empty()) {
    const String chemin = TPath::Make(repertoire, relatif, true);
    for (const Cardinal numero : ATable.ListeNumerosArticles())
      if (numero != AExclu && ATable.CheminComplet(numero) == chemin) return true;
    return false;
  }
  for (const Cardinal numero : ATable.SelectionParGenreCheminRelatif(AGenre)) {
    TypeFichierExterne contenu;
    if (numero != AExclu && ATable.Lire(numero, contenu) && CheminRelatifNormalise(contenu.CheminRelatif) == relatif)
      return true;
  }
  return false;
}

constexpr StringView RS_FichierDejaEnregistre_S = u"Le fichier %s appartient déjà à un autre enregistrement";

// A file is described by one record only: another would lose it to this one's changes.
void VerifierFichierLibre(TXiFichierExterne& ATable, Cardinal AGenre, const String& ACheminRelatif) {
  if (FichierDUnArticle(ATable, AGenre, ACheminRelatif))
    throw Exception(Format(RS_FichierDejaEnregistre_S, {ACheminRelatif}));
}

void VerifierCheminRelatif(const String& ACheminRelatif) {
  if (!TableCP_FichierExterne::CheminRelatifSur(ACheminRelatif))
    throw Exception(Format(ServiceCP_FichierExterne::RS_CheminRelatifRefuse_S, {ACheminRelatif}));
}

// A memory copy of a stream, rewound.
Possede<TFluxSerialisable> CopieFlux(TStream& ASource) {
  Possede<TFluxSerialisable> copie = CreerPossede<TFluxSerialisable>();
  const Int64 position = ASource.GetPosition();
  ASource.SetPosition(0);
  std::vector<Byte> octets(std::size_t(ASource.GetSize()));
  if (!octets.empty()) ASource.ReadBuffer(octets.data(), Int64(octets.size()));
  ASource.SetPosition(position);
  copie->Adopter(std::move(octets));
  return copie;
}

// The bytes of a file as they lie on disk, without any check; false when it cannot be read.
bool LireOctetsFichier(const String& AChemin, Possede<TFluxSerialisable>& AContenu) {
  if (!FileExists(AChemin)) return false;
  try {
    TFileStream fichier(AChemin, Word(fmOpenRead | fmShareDenyWrite));
    AContenu = CopieFlux(fichier);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// Files and links not kept are deleted; folders (never links to folders) are walked first and
// removed when they end up empty. Failures are ignored.
void PurgerRepertoire(const String& ARacine, const String& ARepertoire, const TCheminsGardes& AGardes) {
  std::vector<TEntreeDossier> entrees;
  if (Systeme::ListerDossier(ARepertoire, entrees) != 0) return;
  for (const TEntreeDossier& entree : entrees) {
    const String chemin = IncludeTrailingPathDelimiter(ARepertoire) + entree.Nom;
    if (entree.Genre == TypeEntreeDossier::tedDossier && !entree.EstLien) {
      PurgerRepertoire(ARacine, chemin, AGardes);
      std::vector<TEntreeDossier> restes;
      if (Systeme::ListerDossier(chemin, restes, 1) == 0 && restes.empty()) RemoveDir(chemin);
      continue;
    }
    String relatif;
    try {
      relatif = TXiFichierExterne::CheminRelatifDepuis(chemin, ARacine);
    } catch (const Exception&) {
      continue;
    }
    if (AGardes.count(CheminRelatifNormalise(relatif)) == 0) SupprimerChemin(chemin);
  }
}

// A rollback copy made before its change: removed again unless the change is done.
class TCopieRollBackEnAttente {
 public:
  explicit TCopieRollBackEnAttente(String AChemin) : FChemin(std::move(AChemin)) {}
  ~TCopieRollBackEnAttente() {
    if (!FChemin.empty()) SupprimerChemin(FChemin);
  }
  TCopieRollBackEnAttente(const TCopieRollBackEnAttente&) = delete;
  TCopieRollBackEnAttente& operator=(const TCopieRollBackEnAttente&) = delete;
  void Garder() { FChemin.clear(); }

 private:
  String FChemin;
};

}  // namespace ImplServiceCP_FichierExterne

using namespace ImplServiceCP_FichierExterne;

TServiceFichierExterne::TServiceFichierExterne(TListeProxiesServicesInvocables* ARegistre, TBaseXi* ABase,
                                               IControleBase* AControle, TXiFichierExterne* ATable)
    : TServicesBaseTransactionnel(ARegistre, ABase), FTable(ATable), FControle(AControle) {
  FRepertoireRollBack = DossierDonnees() + u"/_SysTransaction/" + IntToStr(Systeme::NumeroProcessus()) + u"-" +
                        IntToStr(ABase ? ABase->GetNumeroBase() : 0);
  // Copies left by an earlier process of the same number belong to no transaction of ours.
  SupprimerRollBackInformations();
}

TServiceFichierExterne::~TServiceFichierExterne() {
  try {
    SupprimerRollBackInformations();
    RemoveDir(FRepertoireRollBack);
  } catch (...) {
  }
}

void TServiceFichierExterne::EnregistrerProxies() {
  EnregistrerProxy(IServiceFichierExterne::IID, Construire<TProxyServiceLocal>(true), TypeDeClient::LocalSeulement);
  if (ProxyRecense(IServiceFichierExterneServeur::IID)) return;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceFichierExterneServeur>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  proxy->GetMethode(u"GetStreamFichierServeur")->SetDrapeauxTransfert(8);
  EnregistrerProxy(IServiceFichierExterneServeur::IID, proxy, TypeDeClient::Tous);
}

void TServiceFichierExterne::LireVerifie(Cardinal ANumero, TypeFichierExterne& AContenu) {
  if (!FTable->Lire(ANumero, AContenu)) LeverArticleInexistant();
}

Cardinal TServiceFichierExterne::CreerArticle(const String& ANomFichierRelatif, Cardinal AGenre, Int64 ATaille,
                                              const String& ACheckSum) {
  TypeFichierExterne contenu = FTable->NouvelArticle();
  contenu.Genre = AGenre;
  contenu.CheminRelatif = ANomFichierRelatif;
  contenu.Taille = ATaille;
  contenu.Checksum = ACheckSum;
  return FTable->Creer(contenu);
}

String TServiceFichierExterne::CheminCompletVerifie(Cardinal AGenre, const String& ACheminRelatif) {
  VerifierCheminRelatif(ACheminRelatif);
  const String repertoire = FTable->RepertoireRacineGenre(AGenre);
  // A kind without directory would put the file wherever the process happens to be.
  if (repertoire.empty()) throw Exception(Format(ServiceCP_FichierExterne::RS_CheminRelatifRefuse_S, {ACheminRelatif}));
  return TPath::Make(repertoire, ACheminRelatif, true);
}

void TServiceFichierExterne::EcrireFichier(const String& ACheminComplet, TStream* AStream) {
  const String dossier = ExtractFileDir(ACheminComplet);
  if (!dossier.empty() && !DirectoryExists(dossier) && !ForceDirectories(dossier))
    TResultatFichierExterne::Lever(TResultatFichierExterne::ErreurCreationRepertoires, dossier);
  if (!OvFile::RemplacerFichier(ACheminComplet, AStream))
    throw EWriteError(Format(SErreurEcritureFlush, {dossier}));
}

Possede<TFluxSerialisable> TServiceFichierExterne::LireAncienContenu(Cardinal ANumero) {
  if (FControle && FControle->GetSuiviModifications()) return nullptr;
  try {
    Possede<TMemoryStream> charge = FTable->ChargerFichier(ANumero);
    return CopieFlux(*charge);
  } catch (const Exception&) {
    return nullptr;
  }
}

String TServiceFichierExterne::SauverCopieRollBack(Cardinal AIdent, TFluxSerialisable* AAncienContenu) {
  if (!AAncienContenu) return {};
  if (!Systeme::CreerDossierPrive(FRepertoireRollBack)) return {};
  const String copie = IncludeTrailingPathDelimiter(FRepertoireRollBack) + UIntToStr(AIdent);
  if (CheminOccupe(copie)) return {};
  if (!OvFile::RemplacerFichier(copie, AAncienContenu))
    throw EWriteError(Format(SErreurEcritureFlush, {FRepertoireRollBack}));
  return copie;
}

// ---- Creation ----

void TServiceFichierExterne::CreerFichier(const String& ANomFichierRelatif, Cardinal AGenre,
                                          TFluxSerialisable* AStream, Cardinal& ANumeroCree) {
  const String chemin = CheminCompletVerifie(AGenre, ANomFichierRelatif);
  if (!AStream) LeverArticleInexistant();
  // The file of another record is never replaced: that record would no longer match its file.
  VerifierFichierLibre(*FTable, AGenre, ANomFichierRelatif);
  AvantEcritureFichier(ANomFichierRelatif, AStream);
  TGardeTransaction transaction(*this);
  ANumeroCree = CreerArticle(ANomFichierRelatif, AGenre, AStream->GetSize(), MD5EnHexa(MD5Flux(*AStream)));
  EcrireFichier(chemin, AStream);
  transaction.Valider();
}

void TServiceFichierExterne::CreerEnregistrement(const String& ANomFichierRelatif, Cardinal AGenre, Int64 ATaille,
                                                 const String& ACheckSum, Cardinal& ANumeroCree) {
  VerifierCheminRelatif(ANomFichierRelatif);
  VerifierFichierLibre(*FTable, AGenre, ANomFichierRelatif);
  ANumeroCree = CreerArticle(ANomFichierRelatif, AGenre, ATaille, ACheckSum);
}

void TServiceFichierExterne::CreerEnregistrementFichier(const String& ANomFichierRelatif, Cardinal AGenre,
                                                        TFluxSerialisable* AStream, Cardinal& ANumeroCree) {
  const String chemin = CheminCompletVerifie(AGenre, ANomFichierRelatif);
  if (!CheminOccupe(chemin)) return;
  if (!AStream) LeverArticleInexistant();
  VerifierFichierLibre(*FTable, AGenre, ANomFichierRelatif);
  AvantEcritureFichier(ANomFichierRelatif, AStream);
  TGardeTransaction transaction(*this);
  ANumeroCree = CreerArticle(ANomFichierRelatif, AGenre, AStream->GetSize(), MD5EnHexa(MD5Flux(*AStream)));
  transaction.Valider();
}

// ---- Changes ----

void TServiceFichierExterne::ModifierNomFichier(Cardinal ANumeroFichierExterne, const String& ANomFichierRelatif) {
  TypeFichierExterne contenu;
  LireVerifie(ANumeroFichierExterne, contenu);
  VerifierCheminRelatif(ANomFichierRelatif);
  // Two records never share a file: the other record's file would go with this one's changes.
  if (FichierDUnArticle(*FTable, contenu.Genre, ANomFichierRelatif, ANumeroFichierExterne))
    TResultatFichierExterne::Lever(TResultatFichierExterne::ErreurRenommage);
  Possede<TFluxSerialisable> ancien;
  TGardeTransaction transaction(*this);
  ancien = LireAncienContenu(ANumeroFichierExterne);
  TCopieRollBackEnAttente copie(SauverCopieRollBack(contenu.Ident, ancien.get()));
  const String ancienChemin = contenu.CheminRelatif;
  contenu.CheminRelatif = ANomFichierRelatif;
  FTable->Modifier(ANumeroFichierExterne, contenu);
  if (!RenommerFichierPhysique(ancienChemin, ANomFichierRelatif, contenu.Genre))
    TResultatFichierExterne::Lever(TResultatFichierExterne::ErreurRenommage);
  transaction.Valider();
  copie.Garder();
}

void TServiceFichierExterne::ModifierFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream,
                                             bool AFichierPhysiqueSeulement) {
  TypeFichierExterne contenu;
  LireVerifie(ANumeroFichierExterne, contenu);
  if (!AStream) LeverArticleInexistant();
  const String chemin = CheminCompletVerifie(contenu.Genre, contenu.CheminRelatif);
  AvantEcritureFichier(contenu.CheminRelatif, AStream);
  Possede<TFluxSerialisable> ancien;
  if (!AFichierPhysiqueSeulement) ancien = LireAncienContenu(ANumeroFichierExterne);
  TCopieRollBackEnAttente copie(SauverCopieRollBack(contenu.Ident, ancien.get()));
  // What lies on disk now, to be put back when the record cannot follow the new content.
  Possede<TFluxSerialisable> surDisque;
  const bool existait = !AFichierPhysiqueSeulement && LireOctetsFichier(chemin, surDisque);
  EcrireFichier(chemin, AStream);
  if (AFichierPhysiqueSeulement) return;
  try {
    AStream->SetPosition(0);
    contenu.Taille = AStream->GetSize();
    contenu.Checksum = MD5EnHexa(MD5Flux(*AStream));
    FTable->Modifier(ANumeroFichierExterne, contenu);
  } catch (...) {
    try {
      if (existait)
        EcrireFichier(chemin, surDisque.get());
      else
        SupprimerChemin(chemin);
    } catch (...) {
      // The record's failure is the one reported.
    }
    throw;
  }
  copie.Garder();
}

bool TServiceFichierExterne::ModifierEnregistrement(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream) {
  TypeFichierExterne contenu;
  if (!AStream || !FTable->Lire(ANumeroFichierExterne, contenu)) LeverArticleInexistant();
  AStream->SetPosition(0);
  contenu.Taille = AStream->GetSize();
  contenu.Checksum = MD5EnHexa(MD5Flux(*AStream));
  FTable->Modifier(ANumeroFichierExterne, contenu);
  return true;
}

bool TServiceFichierExterne::RenommerFichierPhysique(const String& AAncienFichierRelatif,
                                                     const String& ANouveauFichierRelatif, Cardinal AGenre) {
  if (!TableCP_FichierExterne::CheminRelatifSur(AAncienFichierRelatif) ||
      !TableCP_FichierExterne::CheminRelatifSur(ANouveauFichierRelatif))
    return false;
  const String repertoire = FTable->RepertoireRacineGenre(AGenre);
  if (repertoire.empty()) return false;
  const String ancien = TPath::Make(repertoire, AAncienFichierRelatif, true);
  const String nouveau = TPath::Make(repertoire, ANouveauFichierRelatif, true);
  if (ancien == nouveau) return FileExists(ancien);
  // Another file already there is never overwritten.
  if (CheminOccupe(nouveau)) return false;
  return RenameFile(ancien, nouveau);
}

void TServiceFichierExterne::GestionFichierPhysiqueAbsent(Cardinal ANumeroFichierExterne) {
  TypeFichierExterne contenu;
  if (!FTable->Lire(ANumeroFichierExterne, contenu)) return;
  contenu.Taille = 0;
  contenu.Checksum.clear();
  FTable->Modifier(ANumeroFichierExterne, contenu);
}

// ---- Deletion ----

void TServiceFichierExterne::SupprimerFichier(Cardinal ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) {
  TypeFichierExterne contenu;
  LireVerifie(ANumeroFichierExterne, contenu);
  // Empty for a stored path that would lead out of the kind's directory: nothing is deleted there.
  const String chemin = FTable->CheminComplet(ANumeroFichierExterne);
  Possede<TFluxSerialisable> ancien;
  TGardeTransaction transaction(*this);
  ancien = LireAncienContenu(ANumeroFichierExterne);
  TCopieRollBackEnAttente copie(SauverCopieRollBack(contenu.Ident, ancien.get()));
  const bool supprime = !chemin.empty() && SupprimerChemin(chemin);
  const bool reste = !chemin.empty() && CheminOccupe(chemin);
  if (!supprime && (!AAccepteFichierPhysiqueAbsent || reste))
    TResultatFichierExterne::Lever(TResultatFichierExterne::ErreurSuppression);
  transaction.Valider();
  copie.Garder();
  FTable->Supprimer(ANumeroFichierExterne);
}

bool TServiceFichierExterne::SupprimerFichierPhysique(Cardinal ANumeroFichierExterne) {
  if (!FTable->ArticleExiste(ANumeroFichierExterne)) return false;
  const String chemin = FTable->CheminComplet(ANumeroFichierExterne);
  return !chemin.empty() && SupprimerChemin(chemin);
}

void TServiceFichierExterne::SupprimerArticle(Cardinal ANumeroFichierExterne) {
  if (!FTable->ArticleExiste(ANumeroFichierExterne)) LeverArticleInexistant();
  FTable->Supprimer(ANumeroFichierExterne);
}

void TServiceFichierExterne::SupprimerFichiersObsoletes() {
  for (const auto& [genre, infos] : FTable->GenresConfigures()) {
    if (!infos || !infos->FOptions.Contains(TypeOptionGenreFichierExterne::OGFEX_ASynchroniser) ||
        !infos->FOptions.Contains(TypeOptionGenreFichierExterne::OGFEX_SuppressionFichiersObsoletes))
      continue;
    TCheminsGardes gardes;
    for (Cardinal numero : FTable->SelectionParGenreCheminRelatif(genre)) {
      TypeFichierExterne contenu;
      if (FTable->Lire(numero, contenu)) gardes.insert(CheminRelatifNormalise(contenu.CheminRelatif));
    }
    const String racine = ExcludeTrailingPathDelimiter(infos->GetRepertoireRacine());
    if (racine.empty() || !DirectoryExists(racine) || Systeme::EstLien(racine)) continue;
    PurgerRepertoire(racine, racine, gardes);
  }
}

// ---- Rollback copies ----

void TServiceFichierExterne::SupprimerRollBackInformations() {
  if (!DirectoryExists(FRepertoireRollBack)) return;
  std::vector<TEntreeDossier> entrees;
  Systeme::ListerDossier(FRepertoireRollBack, entrees);
  for (const TEntreeDossier& entree : entrees)
    if (entree.Genre != TypeEntreeDossier::tedDossier || entree.EstLien)
      SupprimerChemin(IncludeTrailingPathDelimiter(FRepertoireRollBack) + entree.Nom);
}

void TServiceFichierExterne::RollBack() {
  if (!DirectoryExists(FRepertoireRollBack)) return;
  std::vector<TEntreeDossier> entrees;
  Systeme::ListerDossier(FRepertoireRollBack, entrees);
  for (const TEntreeDossier& entree : entrees) {
    try {
      if (entree.Genre != TypeEntreeDossier::tedFichier || entree.EstLien) continue;
      Int64 ident = 0;
      if (!TryStrToInt64(entree.Nom, ident) || ident <= 0 || ident > Int64(0xFFFFFFFFu) ||
          UIntToStr(UInt64(ident)) != entree.Nom)
        continue;
      const Cardinal numero = FTable->NumeroDepuisIdent(Cardinal(ident));
      if (numero == 0) continue;
      Possede<TFluxSerialisable> flux;
      if (!LireOctetsFichier(IncludeTrailingPathDelimiter(FRepertoireRollBack) + entree.Nom, flux)) continue;
      ModifierFichier(numero, flux.get(), true);
    } catch (const Exception&) {
      // One copy that cannot be written back does not keep the others from it.
    }
  }
  SupprimerRollBackInformations();
}

// ---- Contents ----

void TServiceFichierExterne::GetStreamFichier(Cardinal ANumeroFichierExterne, Possede<TFluxSerialisable>& AStream) {
  AStream = nullptr;
  Possede<TMemoryStream> charge = FTable->ChargerFichier(ANumeroFichierExterne);
  AStream = CopieFlux(*charge);
}

void TServiceFichierExterne::GetStreamFichierServeur(Cardinal ANumeroFichierExterne,
                                                     Possede<TFluxSerialisable>& AStream) {
  GetStreamFichier(ANumeroFichierExterne, AStream);
}

}  // namespace ql
