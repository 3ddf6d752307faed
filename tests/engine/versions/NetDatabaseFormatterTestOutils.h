// Test doubles shared by the single-file format tests: the format, a context over a memory
// stream, and helpers writing the file's byte layout by hand (the unit is the shared number unit).
#pragma once

#include <cstdint>
#include <string>

#include "engine/DonneeNombreEssai.h"
#include "engine/base/NetBase.h"
#include "engine/base/NetDatabaseFormatter.h"
#include "engine/base/NetFichier.h"
#include "engine/journal/CommandeModification.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/tables/CustomNetDonnee.h"
#include "foundation/core/ListeMetaInfo.h"
#include "platform/rtl/Streams.h"

namespace ql::essai_mono {

using essai::TCommandeNombreEssai;
using essai::TDonneeNombreEssai;

// The product base file's signature and kind.
class TFormatMonoEssai : public TNetDatabaseFormatter {
  QL_NET_DATABASE_FORMATTER(TFormatMonoEssai, TNetDatabaseFormatter)

 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static Word Signature() { return 0x0B50; }
  static Byte GenreFichier() { return 3; }
};

// The context of the tests: the base under "NetBase", and a parameter object writing one integer.
class TContexteMonoEssai : public TContexteSerialisation, public virtual INetFichierParametres {
  QL_CLASS(TContexteMonoEssai, TContexteSerialisation)

 public:
  void LireParametres(IFormatter* lecteur, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    lecteur->LireInteger(Parametre);
  }
  void EcrireParametres(IFormatter* ecrivain, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    ecrivain->EcrireInteger(Parametre);
    if (LeverEcriture) throw EWriteError(u"disque plein");
  }
  Integer Parametre = 0;
  bool LeverEcriture = false;
};

using Octets = std::string;

inline Octets Entier(std::int64_t v) {
  Octets r(4, '\0');
  for (int i = 0; i < 4; ++i) r[i] = static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
  return r;
}
// The binary formatter's string: its 32-bit byte count, then the UTF-8 bytes.
inline Octets Chaine(const std::string& s) { return Entier(static_cast<std::int64_t>(s.size())) + s; }

// The 276-byte file header, by hand: signature, layout version, the 256-byte short string, four
// numbers.
inline Octets EnteteFichier(std::uint16_t signature, std::uint8_t version, std::uint8_t sousVersion,
                            const std::string& nom, std::uint32_t a, std::uint32_t b,
                            std::uint32_t c, std::uint32_t d) {
  Octets r;
  r += static_cast<char>(signature & 0xFF);
  r += static_cast<char>(signature >> 8);
  r += static_cast<char>(version);
  r += static_cast<char>(sousVersion);
  Octets courte(256, '\0');
  courte[0] = static_cast<char>(nom.size());
  courte.replace(1, nom.size(), nom);
  r += courte;
  r += Entier(a) + Entier(b) + Entier(c) + Entier(d);
  return r;
}
// The 44-byte base header.
inline Octets EnteteBase(std::int32_t nombre, const std::string& identifiant) {
  Octets r = Entier(nombre);
  Octets courte(40, '\0');
  courte[0] = static_cast<char>(identifiant.size());
  courte.replace(1, identifiant.size(), identifiant);
  return r + courte;
}
inline Octets Parametres(const Octets& contenu) {
  return Chaine("PARAM") + Entier(static_cast<std::int64_t>(contenu.size())) + contenu;
}
inline Octets Bloc(const std::string& nom, const std::string& classe, const Octets& contenu) {
  return Chaine("DATA") + Chaine(nom) + Chaine(classe) +
         Entier(static_cast<std::int64_t>(contenu.size())) + contenu;
}
inline Octets Ordre(const Octets& contenu) {
  return Chaine("CMD") + Entier(static_cast<std::int64_t>(contenu.size())) + contenu;
}

inline Octets Contenu(TMemoryStream& flux) {
  return Octets(reinterpret_cast<const char*>(flux.Memory()), static_cast<std::size_t>(flux.GetSize()));
}
inline void Remplir(TMemoryStream& flux, const Octets& octets) {
  flux.Clear();
  flux.Write(octets.data(), static_cast<Int64>(octets.size()));
  flux.SetPosition(0);
}

}  // namespace ql::essai_mono
