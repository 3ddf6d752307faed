#include "database/blocks/NetParametresKel_Identite.h"

#include <vector>

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Identite.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "tables/parameters/ParametresKel_Contact.h"

namespace ql {

TNetParametresIdentite::TNetParametresIdentite(TNetBase* base, TParametresIdentite* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresIdentite::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  for (auto image : {TypeImageIdentite::Signature, TypeImageIdentite::SignatureAdj,
                     TypeImageIdentite::Cachet}) {
    TFluxSerialisable& flux = FJeu->GetImage(image);
    const Cardinal taille = Cardinal(flux.GetSize());
    f->EcrireCardinal(taille);
    if (taille) f->EcrireOctets(flux.Memory(), Integer(taille));
  }
}

void TNetParametresIdentite::LireImage(IFormatter* f, Integer image) {
  const Cardinal taille = OutilsParametres::LireCardinal(f);
  // The size is checked against the bytes left before anything is allocated.
  if (TStream* source = f->GetFlux())
    if (Int64(taille) > source->GetSize() - source->GetPosition()) throw EReadError(SErreurLectureFlux);
  std::vector<Byte> octets(taille);
  NetParametresBase::LireOctets(f, octets.data(), Integer(taille));
  TMemoryStream flux;
  if (taille) flux.Write(octets.data(), Integer(taille));
  flux.SetPosition(0);
  FJeu->SetImage(TypeImageIdentite(image), &flux);
}

void TNetParametresIdentite::LireEnteteAncienne(IFormatter* f) {
  using namespace OutilsParametres;
  const bool produit = CodeProduit(*this) == CodeProduitVer;
  const TypeVersion version = GetVersionBase();
  LireBooleen(f);                                         // AfficherLeLogo
  if (produit && VersionAvant(version, 20)) LireChaine(f);  // dropped
  LireCardinal(f);                                        // TailleR
  LireCardinal(f);                                        // TailleB
  for (Integer i = 0; i < 4; ++i) LireBooleen(f);          // texte, proportions, droite, cadre
  for (Integer i = 0; i < 5; ++i) LireChaine(f);           // the header's lines
  for (Integer i = 0; i < 5; ++i) LireBooleen(f);          // AutorisationTexte
  for (Integer i = 0; i < 2; ++i) LireChaine(f);           // Police
  for (Integer i = 0; i < 10; ++i) NetParametresBase::LireMot(f);  // Height, Style
  for (Integer i = 0; i < 5; ++i) LireInteger(f);          // Couleur
  LireCardinal(f);                                        // AlignementTexte
  if (produit && VersionAvant(version, 12)) {
    const String indicatif = LireChaine(f);
    if (auto* contact = ChercherParametres<TParametresContact>(GetBaseXi())) contact->SetIndicatifTelephonique(indicatif);
  }
  // The logo.
  const Cardinal taille = LireCardinal(f);
  if (TStream* source = f->GetFlux())
    if (Int64(taille) > source->GetSize() - source->GetPosition()) throw EReadError(SErreurLectureFlux);
  NetParametresBase::Sauter(f, Integer(taille));
}

void TNetParametresIdentite::Lire(IFormatter* f) {
  using namespace OutilsParametres;
  TNetParametresBaseKelvra::Lire(f);
  const TypeVersion version = GetVersionBase();
  if (VersionAvant(version, 20)) LireEnteteAncienne(f);
  if (!(CodeProduit(*this) == CodeProduitTym && VersionAvant(version, 20)))
    LireImage(f, Integer(TypeImageIdentite::Signature));
  if (VersionAvant(version, 21)) return;
  LireImage(f, Integer(TypeImageIdentite::SignatureAdj));
  LireImage(f, Integer(TypeImageIdentite::Cachet));
}

}  // namespace ql
