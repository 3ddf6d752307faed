#include "tables/tables/TableCP_FichierExterne.h"

#include <algorithm>

#include "engine/journal/OvPath.h"
#include "foundation/containers/AssociationCardinalObjet.h"
#include "platform/crypto/Hachage.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
using namespace OutilsTables;
using TFE = TypeFichierExterne;

namespace TableCP_FichierExterne {

// A stored relative path stays under its kind's directory: not absolute, no ".." step.
bool CheminRelatifSur(StringView ACheminRelatif) {
  if (ACheminRelatif.empty() || ACheminRelatif.front() == u'/') return false;
  std::size_t debut = 0;
  while (debut <= ACheminRelatif.size()) {
    std::size_t fin = ACheminRelatif.find(u'/', debut);
    if (fin == StringView::npos) fin = ACheminRelatif.size();
    if (ACheminRelatif.substr(debut, fin - debut) == u"..") return false;
    debut = fin + 1;
  }
  return true;
}

// The whole file into the stream, rewound.
void CopierFichier(TFileStream& AFichier, TMemoryStream& AFlux) {
  std::vector<Byte> octets(std::size_t(std::max<Int64>(AFichier.GetSize(), 0)));
  AFichier.ReadBuffer(octets.data(), Int64(octets.size()));
  AFlux.Adopter(std::move(octets));
}

bool MemeFichier(TMemoryStream& AFlux, const TFE& AContenu) {
  return AFlux.GetSize() == AContenu.Taille && SameText(MD5EnHexa(MD5Flux(AFlux)), AContenu.Checksum);
}

}  // namespace TableCP_FichierExterne

IPtr<IConfigurationFichierExterne> TXiFichierExterne::Configuration() {
  if (!FConfiguration && FInstanciateur) FConfiguration = FInstanciateur->Instancier();
  return FConfiguration;
}

void TXiFichierExterne::ReinitialiserConfiguration(const String& AChemin) {
  FConfiguration = nullptr;
  if (IPtr<IConfigurationFichierExterne> configuration = Configuration()) configuration->Initialiser(AChemin);
}

TGenresFichiersExternes TXiFichierExterne::GenresConfigures() {
  IPtr<IConfigurationFichierExterne> configuration = Configuration();
  TGenresFichiersExternes genres;
  if (!configuration) return genres;
  TAssociationCardinalObjet* association = configuration->Genres();
  for (Integer i = 0; i < association->NombreCles(); ++i) {
    const Cardinal genre = association->CleA(i);
    genres[genre] = configuration->InfosGenre(genre);
  }
  return genres;
}

String TXiFichierExterne::RepertoireApplication() {
  IPtr<IConfigurationFichierExterne> configuration = Configuration();
  return configuration ? configuration->RepertoireApplication() : String();
}

TInfosGenreFichierExterne* TXiFichierExterne::InfosGenre(Cardinal AGenre) {
  IPtr<IConfigurationFichierExterne> configuration = Configuration();
  return configuration ? configuration->InfosGenre(AGenre) : nullptr;
}

String TXiFichierExterne::RepertoireRacineGenre(Cardinal AGenre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos ? infos->GetRepertoireRacine() : String();
}

String TXiFichierExterne::RepertoireRacinePrincipal(Cardinal AGenre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos ? infos->FRepertoireRacinePrincipal : String();
}

String TXiFichierExterne::SousRepertoireGenre(Cardinal AGenre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos ? infos->FSousRepertoireGenre : String();
}

String TXiFichierExterne::SousRepertoireOriginaux(Cardinal AGenre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos ? infos->FSousRepertoireOriginaux : String();
}

String TXiFichierExterne::RepertoireOriginaux(Cardinal AGenre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
  return infos ? TPath::Make(infos->FRepertoireRacinePrincipal, infos->FSousRepertoireOriginaux, true) : String();
}

String TXiFichierExterne::CheminComplet(Cardinal ANumero) {
  const TFE* fichier = ContenuSiExiste(*this, ANumero);
  if (!fichier || !TableCP_FichierExterne::CheminRelatifSur(fichier->CheminRelatif)) return {};
  const String repertoire = RepertoireRacineGenre(fichier->Genre);
  return repertoire.empty() ? String() : TPath::Make(repertoire, fichier->CheminRelatif, true);
}

String TXiFichierExterne::CheminAvecSousRepertoire(Cardinal ANumero, bool AAvecSousRepertoire) {
  const TFE* fichier = ContenuSiExiste(*this, ANumero);
  if (!fichier) return {};
  if (!AAvecSousRepertoire) return fichier->CheminRelatif;
  return TPath::Make(SousRepertoireGenre(fichier->Genre), fichier->CheminRelatif, false);
}

String TXiFichierExterne::NomFichier(Cardinal ANumero) {
  const TFE* fichier = ContenuSiExiste(*this, ANumero);
  return fichier ? ExtractFileName(fichier->CheminRelatif) : String();
}

bool TXiFichierExterne::ExisteFichier(Cardinal AGenre, const String& ACheminRelatif) {
  return ChercherPar(IndexGenreCheminRelatif, &TFE::Genre, AGenre, &TFE::CheminRelatif, ACheminRelatif) != 0;
}

std::vector<Cardinal> TXiFichierExterne::SelectionParGenreCheminRelatif(Cardinal AGenre) {
  std::vector<Cardinal> numeros;
  TypeParcoursIndexT<TFE> parcours;
  IndexGenreCheminRelatif->DebuterParcoursCle(parcours, Cle<TFE>(&TFE::Genre, AGenre), 0);
  while (IndexGenreCheminRelatif->ParcoursSuivant(parcours) && parcours.FArticle->Contenu.Genre == AGenre)
    numeros.push_back(parcours.FNumero);
  return numeros;
}

String TXiFichierExterne::CheminRelatifDepuis(const String& AChemin, const String& ARepertoire) {
  const String repertoire = IncludeTrailingPathDelimiter(ARepertoire);
  const bool dedans = AChemin.size() > repertoire.size() && StringView(AChemin).starts_with(repertoire) &&
                      TableCP_FichierExterne::CheminRelatifSur(StringView(AChemin).substr(repertoire.size()));
  if (!dedans)
    throw Exception(Format(u"Le fichier « %s » n'est pas dans le répertoire « %s »", {AChemin, ARepertoire}));
  return AChemin.substr(repertoire.size());
}

Possede<TMemoryStream> TXiFichierExterne::ChargerFichier(Cardinal ANumero) {
  using R = TResultatFichierExterne;
  TFE contenu;
  if (!Lire(ANumero, contenu)) R::Lever(R::ArticleInexistant);
  const String chemin = CheminComplet(ANumero);
  // A path that leads out of the kind's directory is no file of the base.
  if (chemin.empty()) R::Lever(R::FichierInexistant);
  Possede<TMemoryStream> flux = CreerPossede<TMemoryStream>();
  try {
    Possede<TFileStream> fichier;
    try {
      fichier = CreerPossede<TFileStream>(chemin, Word(fmOpenRead | fmShareDenyWrite));
    } catch (const EFOpenError&) {
      R::Lever(FileExists(chemin) ? R::FichierUtilise : R::FichierInexistant);
    }
    try {
      TableCP_FichierExterne::CopierFichier(*fichier, *flux);
    } catch (const Exception&) {
      R::Lever(R::ErreurCopieFlux);
    }
    if (!TableCP_FichierExterne::MemeFichier(*flux, contenu)) R::Lever(R::FichierDesynchronise);
  } catch (EResultat& e) {
    IPtr<IResultatFichierExterne> resultat;
    if (Supports<IResultatFichierExterne>(e.GetResultat(), resultat)) throw;
    R::Lever(R::ErreurIndeterminee);
  } catch (const Exception&) {
    R::Lever(R::ErreurIndeterminee);
  }
  return flux;
}

bool TXiFichierExterne::VerifierFichier(Cardinal ANumero, bool& ASynchronise) {
  const String chemin = CheminComplet(ANumero);
  ASynchronise = !chemin.empty() && FileExists(chemin);
  if (!ASynchronise) return true;
  try {
    TFE contenu;
    Lire(ANumero, contenu);
    TFileStream fichier(chemin, Word(fmOpenRead | fmShareDenyWrite));
    TMemoryStream flux;
    TableCP_FichierExterne::CopierFichier(fichier, flux);
    if (!TableCP_FichierExterne::MemeFichier(flux, contenu)) ASynchronise = false;
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace ql
