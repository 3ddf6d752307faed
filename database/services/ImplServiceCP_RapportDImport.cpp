#include "database/services/ImplServiceCP_RapportDImport.h"

#include <set>

#include "database/services/ResultatsServices.h"
#include "database/services/SerialisateursParametresServices.h"
#include "foundation/containers/FluxSerialisable.h"
#include "foundation/core/I_TransactionBase.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableCP_RapportDImport.h"
#include "tables/toolkit/ServiceCP_FichierExterne.h"

namespace ql {

namespace ImplServiceCP_RapportDImport {

[[noreturn]] void LeverContexteIncorrect() {
  const IPtr<IResultat> resultat(Construire<TResultatBaseContexteIncorrect>());
  throw EResultat(resultat.get());
}

// The report's file name, made unique among the reports' files: reports may share a label, and
// each keeps a file of its own ("<label> (2).xml" and so on for the later ones).
String NomFichierLibre(TXiFichierExterne& AFichiers, const String& ALibelle) {
  std::set<String> pris;
  for (const Cardinal numero : AFichiers.SelectionParGenreCheminRelatif(TXiRapportDImport_Base::GenreFichierRapport)) {
    TypeFichierExterne f;
    if (AFichiers.Lire(numero, f)) pris.insert(f.CheminRelatif);
  }
  String nom = TServiceRapportDImport::NomFichierRapport(ALibelle);
  // One more name than there are files: the walk ends on a free one.
  for (std::size_t i = 2; pris.count(nom) != 0 && i <= pris.size() + 2; ++i)
    nom = TServiceRapportDImport::NomFichierRapport(ALibelle + u" (" + IntToStr(Integer(i)) + u")");
  return nom;
}

}  // namespace ImplServiceCP_RapportDImport

using namespace ImplServiceCP_RapportDImport;

TServiceRapportDImport::TServiceRapportDImport(TListeProxiesServicesInvocables* ARegistre, TBaseXi* ABase,
                                               TXiRapportDImport* ATable, TXiFichierExterne* AFichiersExternes)
    : TServicesBaseTransactionnel(ARegistre, ABase), FTable(ATable), FFichiersExternes(AFichiersExternes) {}

void TServiceRapportDImport::EnregistrerProxies() {
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceRapportDImport>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  DeclarerParametreNumeroArticle(proxy, u"Creer", u"ANumeroCree", FTable);
  for (const char16_t* methode : {u"Modifier", u"Supprimer", u"RecupererStreamFichier"})
    DeclarerParametreNumeroArticle(proxy, methode, u"ANumeroRapportDImport", FTable);
  EnregistrerProxy(IServiceRapportDImport::IID, proxy, TypeDeClient::Tous);
  proxy->GetMethode(u"RecupererStreamFichier")->SetDrapeauxTransfert(4);
}

String TServiceRapportDImport::NomFichierRapport(const String& ALibelle) {
  String nom = ALibelle;
  for (Char& c : nom)
    if (c == u'/' || c == u'\\' || c == u':' || c < u' ' || c == 0x7F) c = u'_';
  return TXiRapportDImport_Base::NomFichierRapport(nom);
}

IPtr<IResultat> TServiceRapportDImport::Creer(const String& ALibelle, TDateTime ADate, Cardinal ACreateur,
                                              TFluxSerialisable* AStreamFichier,
                                              const TypeProduitsMessage& AProduitsUtilisateurs,
                                              Cardinal& ANumeroCree) {
  if (ALibelle.empty() || !AStreamFichier) LeverContexteIncorrect();
  TGardeTransaction transaction(*this);
  Cardinal fichier = 0;
  ServiceRequis<IServiceFichierExterne>()
      ->CreerFichier(NomFichierLibre(*FFichiersExternes, ALibelle), TXiRapportDImport_Base::GenreFichierRapport,
                     AStreamFichier, fichier);
  TypeRapportDImport contenu = FTable->NouvelArticle();
  contenu.Libelle = ALibelle;
  contenu.Date = ADate;
  contenu.Createur = ACreateur;
  contenu.ProduitsUtilisateurs = AProduitsUtilisateurs;
  contenu.NumeroFichierExterne = fichier;
  ANumeroCree = FTable->Creer(contenu);
  transaction.Valider();
  return nullptr;
}

IPtr<IResultat> TServiceRapportDImport::Modifier(Cardinal ANumeroRapportDImport, TDateTime ADate, Cardinal ACreateur,
                                                 TFluxSerialisable* AStreamFichier) {
  TypeRapportDImport contenu = FTable->NouvelArticle();
  const bool existe = FTable->Lire(ANumeroRapportDImport, contenu);
  // A missing report designates external file 0, whose refusal goes up as it is.
  TGardeTransaction transaction(existe ? DebuterTransaction() : IPtr<ITransactionBase>());
  ServiceRequis<IServiceFichierExterne>()->ModifierFichier(contenu.NumeroFichierExterne, AStreamFichier, false);
  contenu.Date = ADate;
  contenu.Createur = ACreateur;
  FTable->Modifier(ANumeroRapportDImport, contenu);
  transaction.Valider();
  return nullptr;
}

IPtr<IResultat> TServiceRapportDImport::Supprimer(Cardinal ANumeroRapportDImport) {
  TGardeTransaction transaction(*this);
  VerifierArticleSupprimable(FTable, ANumeroRapportDImport);
  AvantSuppression(ANumeroRapportDImport);
  TypeRapportDImport contenu;
  FTable->LireVerifie(ANumeroRapportDImport, contenu);
  FTable->TXiClientServeur_::Supprimer(ANumeroRapportDImport);
  if (contenu.NumeroFichierExterne != 0 && FFichiersExternes->ArticleExiste(contenu.NumeroFichierExterne))
    ServiceRequis<IServiceFichierExterne>()->SupprimerFichier(contenu.NumeroFichierExterne, true);
  transaction.Valider();
  return nullptr;
}

void TServiceRapportDImport::RecupererStreamFichier(Cardinal ANumeroRapportDImport,
                                                    Possede<TFluxSerialisable>& AStream) {
  TypeRapportDImport contenu;
  FTable->LireVerifie(ANumeroRapportDImport, contenu);
  ServiceRequis<IServiceFichierExterne>()->GetStreamFichier(contenu.NumeroFichierExterne, AStream);
}

}  // namespace ql
