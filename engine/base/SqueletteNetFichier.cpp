#include "engine/base/SqueletteNetFichier.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

[[noreturn]] void ErreurLecture() { throw EReadError(SErreurLectureFlux); }

// Moves the stream `taille` bytes forward, never past its end nor backwards.
void Avancer(TStream* flux, Int64 taille) {
  const Int64 position = flux->GetPosition();
  if (taille < 0 || position < 0 || taille > flux->GetSize() - position) ErreurLecture();
  if (flux->Seek(taille, TSeekOrigin::soCurrent) != position + taille) ErreurLecture();
}

}  // namespace

// ---- TElementSquelette ----

TElementSquelette::TElementSquelette(String nom, IDecoupeurDonneesBrutes* decoupeur,
                                     TStream* flux, Int64 taille, Int64 debut,
                                     TypeGenreElementSquelette genre)
    : FDebut(debut), FTaille(taille), FNom(std::move(nom)), FGenre(genre) {
  if (!decoupeur) return;
  // Checked against the stream before anything is allocated.
  if (!flux || debut < 0 || taille < 0 || taille > flux->GetSize() - debut) ErreurLecture();
  const Int64 position = flux->GetPosition();
  std::vector<Byte> octets(static_cast<std::size_t>(taille));
  const bool lu = flux->Seek(debut, TSeekOrigin::soBeginning) == debut &&
                  flux->Read(octets.data(), taille) == taille;
  flux->SetPosition(position);
  if (!lu) ErreurLecture();
  decoupeur->DecouperDonneesBrutes(genre, octets, FInfosDonneesBrute);
}

// ---- TSqueletteNetFichier ----

TSqueletteNetFichier::~TSqueletteNetFichier() = default;

Integer TSqueletteNetFichier::GetNombreElements(TypeEnsembleGenreElementSquelette genres) const {
  if (genres.Empty()) return static_cast<Integer>(FElementsSquelette.size());
  Integer nombre = 0;
  for (const auto& element : FElementsSquelette)
    if (genres.Contains(element->GetGenre())) ++nombre;
  return nombre;
}

void TSqueletteNetFichier::AjouterElement(TElementSquelette* element) {
  Possede<TElementSquelette> possede(element);  // freed here should the list not take it
  if (possede) FElementsSquelette.push_back(std::move(possede));
}

TElementSquelette* TSqueletteNetFichier::GetElement(Integer index) const {
  if (index < 0 || index >= GetNombreElements())
    throw EListError(Format(u"Index de liste hors limites (%d)", {index}));
  return FElementsSquelette[static_cast<std::size_t>(index)].get();
}

// ---- TConstructeurSquelette ----

TConstructeurSquelette::TConstructeurSquelette(TSqueletteNetFichier* squelette,
                                               IDecoupeurDonneesBrutes* decoupeur)
    : FSquelette(squelette), FDecoupeurDonneesBrutes(decoupeur) {
  if (FSquelette && decoupeur) FSquelette->SetTailleEmpreinte(decoupeur->GetTailleEmpreinte());
}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteNetFichier& enteteFichier,
                                                bool gestionEnteteNetBase,
                                                const TypeEnteteNetBase& enteteBase) {
  FSquelette->SetEnteteNetFichier(enteteFichier);
  FSquelette->SetGestionEnteteNetBase(gestionEnteteNetBase);
  FSquelette->SetEnteteNetBase(enteteBase);
}

void TConstructeurSquelette::GererParametresBase(IBinaryFormatter* formatter, Int64 taille,
                                                 Int64 tailleEntete, Int64 debut) {
  TStream* flux = formatter->GetFlux();
  FSquelette->AjouterElement(Construire<TElementSquelette>(
      String(SqueletteNetFichier::NomParametres), FDecoupeurDonneesBrutes.get(), flux,
      taille + tailleEntete, debut, TypeGenreElementSquelette::GES_ParametresBase));
  Avancer(flux, taille);
}

void TConstructeurSquelette::GererNetDonnee(IBinaryFormatter* formatter, const String& nom,
                                            Int64 taille, Int64 tailleEntete,
                                            Int64 positionEntete) {
  TStream* flux = formatter->GetFlux();
  // From the "DATA" keyword to the end of the block's content.
  FSquelette->AjouterElement(Construire<TElementSquelette>(
      nom, FDecoupeurDonneesBrutes.get(), flux,
      positionEntete + tailleEntete + taille - FPositionSignature, FPositionSignature,
      TypeGenreElementSquelette::GES_NetDonnee));
  Avancer(flux, taille);
}

void TConstructeurSquelette::GererCommande(IBinaryFormatter* formatter, Int64 taille,
                                           Int64 tailleEntete, Int64 positionEntete) {
  TStream* flux = formatter->GetFlux();
  const Int64 fin = positionEntete + tailleEntete + taille;
  if (!FElementCommandes) {
    // The journal is never split: it is kept whole.
    FElementCommandes = Construire<TElementSquelette>(
        String(SqueletteNetFichier::NomCommandes), nullptr, flux, fin - FPositionSignature,
        FPositionSignature, TypeGenreElementSquelette::GES_Commandes);
    FSquelette->AjouterElement(FElementCommandes);
  } else {
    FElementCommandes->SetTaille(fin - FElementCommandes->GetDebut());
  }
  Avancer(flux, taille);
}

}  // namespace ql
