// The skeleton of a single base file: where each part lies (headers, parameters, each data
// block, the journal of orders), found without deserialising anything, so that parts can be
// compared by fingerprint or copied as raw bytes into another file.
#pragma once

#include <vector>

#include "engine/base/NetDatabaseFormatter.h"

namespace ql {

enum class TypeGenreElementSquelette : Byte {
  GES_EnteteNetFichier,
  GES_EnteteNetBase,
  GES_ParametresBase,
  GES_NetDonnee,
  GES_Commandes
};
QL_ENUM(TypeGenreElementSquelette, GES_EnteteNetFichier, GES_EnteteNetBase, GES_ParametresBase,
        GES_NetDonnee, GES_Commandes)

// One piece of an element's raw bytes, as a splitter cut and fingerprinted it.
struct TypeInfosDonneesBrute {
  Integer Ordre = 0;
  std::vector<Byte> Empreinte;
  Int64 Debut = 0;
  Int64 Taille = 0;
};
QL_RECORD(TypeInfosDonneesBrute, Ordre, Empreinte, Debut, Taille)

// Given by whoever asks for a skeleton: how raw bytes are cut and fingerprinted is its choice.
struct IDecoupeurDonneesBrutes : virtual IInterface {
  QL_INTERFACE(IDecoupeurDonneesBrutes, "{C1F4A8E2-6B37-4D05-9E8A-27D5B0F3C961}")
  virtual Cardinal GetTailleEmpreinte() = 0;
  virtual void DecouperDonneesBrutes(TypeGenreElementSquelette genre,
                                     const std::vector<Byte>& octets,
                                     std::vector<TypeInfosDonneesBrute>& infos) = 0;
};

// One part of the file: its place, its name and kind, and its pieces when a splitter was given.
class TElementSquelette : public TObject {
  QL_CLASS(TElementSquelette, TObject)

 public:
  // With a splitter, the element's bytes are read from the stream (whose position is kept) and
  // split; an element that does not lie within the stream raises EReadError.
  TElementSquelette(String nom, IDecoupeurDonneesBrutes* decoupeur, TStream* flux, Int64 taille,
                    Int64 debut, TypeGenreElementSquelette genre);

  Integer GetNombreEmpreintes() const { return static_cast<Integer>(FInfosDonneesBrute.size()); }
  Int64 GetDebut() const { return FDebut; }
  Int64 GetTaille() const { return FTaille; }
  // The journal element grows with each order.
  void SetTaille(Int64 taille) { FTaille = taille; }
  const String& GetNom() const { return FNom; }
  TypeGenreElementSquelette GetGenre() const { return FGenre; }
  const std::vector<TypeInfosDonneesBrute>& GetInfosDonneesBrute() const {
    return FInfosDonneesBrute;
  }

 private:
  Int64 FDebut;
  Int64 FTaille;
  String FNom;
  TypeGenreElementSquelette FGenre;
  std::vector<TypeInfosDonneesBrute> FInfosDonneesBrute;
};

// Owns its elements, kept in file order; the two headers are held here.
class TSqueletteNetFichier : public TObject {
  QL_CLASS(TSqueletteNetFichier, TObject)

 public:
  TSqueletteNetFichier() = default;
  ~TSqueletteNetFichier() override;

  // The number of elements whose kind is in the set; all of them for an empty set.
  Integer GetNombreElements(TypeEnsembleGenreElementSquelette genres = {}) const;
  // Takes ownership.
  void AjouterElement(TElementSquelette* element);
  // Raises EListError out of range.
  TElementSquelette* GetElement(Integer index) const;

  const TypeEnteteNetFichier& GetEnteteNetFichier() const { return FEnteteNetFichier; }
  void SetEnteteNetFichier(const TypeEnteteNetFichier& entete) { FEnteteNetFichier = entete; }
  bool GetGestionEnteteNetBase() const { return FGestionEnteteNetBase; }
  void SetGestionEnteteNetBase(bool gestion) { FGestionEnteteNetBase = gestion; }
  const TypeEnteteNetBase& GetEnteteNetBase() const { return FEnteteNetBase; }
  void SetEnteteNetBase(const TypeEnteteNetBase& entete) { FEnteteNetBase = entete; }
  Cardinal GetTailleEmpreinte() const { return FTailleEmpreinte; }
  void SetTailleEmpreinte(Cardinal taille) { FTailleEmpreinte = taille; }

 private:
  TypeEnteteNetFichier FEnteteNetFichier{};
  bool FGestionEnteteNetBase = false;
  TypeEnteteNetBase FEnteteNetBase{};
  std::vector<Possede<TElementSquelette>> FElementsSquelette;
  Cardinal FTailleEmpreinte = 0;
};

// Fills a skeleton while the database formatter walks the file; lives for one examination.
// Before each part the formatter gives it the position of the part's keyword.
class TConstructeurSquelette : public TObject {
  QL_CLASS(TConstructeurSquelette, TObject)

 public:
  // The skeleton is not owned; the splitter may be nil.
  TConstructeurSquelette(TSqueletteNetFichier* squelette, IDecoupeurDonneesBrutes* decoupeur);

  void GererEnteteFichier(const TypeEnteteNetFichier& enteteFichier, bool gestionEnteteNetBase,
                          const TypeEnteteNetBase& enteteBase);
  // Each adds its element and moves the formatter's stream `taille` bytes forward (EReadError
  // when that leaves the stream).
  void GererParametresBase(IBinaryFormatter* formatter, Int64 taille, Int64 tailleEntete,
                           Int64 debut);
  void GererNetDonnee(IBinaryFormatter* formatter, const String& nom, Int64 taille,
                      Int64 tailleEntete, Int64 positionEntete);
  // The first order makes the one "COMMANDES" element; the next ones extend it.
  void GererCommande(IBinaryFormatter* formatter, Int64 taille, Int64 tailleEntete,
                     Int64 positionEntete);

  Int64 GetPositionSignature() const { return FPositionSignature; }
  void SetPositionSignature(Int64 position) { FPositionSignature = position; }

 private:
  TSqueletteNetFichier* FSquelette;
  IPtr<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
  Int64 FPositionSignature = 0;
  TElementSquelette* FElementCommandes = nullptr;  // owned by the skeleton
};

namespace SqueletteNetFichier {
inline constexpr StringView NomParametres = u"PARAMETRES";
inline constexpr StringView NomCommandes = u"COMMANDES";
}  // namespace SqueletteNetFichier

}  // namespace ql
