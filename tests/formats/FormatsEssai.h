// The school tables and the product's base object at a chosen base kind and data version, for the
// tests of the table file formats: the table files the registered instantiators declared, their
// stored bytes written and read through the single-file formatter, and the bytes written by hand.
#pragma once

#include <string>
#include <vector>

#include "database/base/BaseXiVer.h"
#include "engine/base/NetBaseKel.h"
#include "engine/base/NetXi.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "engine/versions/NetFichierParametresKelvra.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "foundation/core/Type_Version.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/values/NetException.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql::essai_formats {

using Octets = std::vector<Byte>;

inline Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Little-endian 32 and 16 bits.
inline Octets Mot(Cardinal v) { return {Byte(v), Byte(v >> 8), Byte(v >> 16), Byte(v >> 24)}; }
inline Octets Mot16(Word v) { return {Byte(v), Byte(v >> 8)}; }
// Bytes written out as hexadecimal pairs ("41 72 54 69").
inline Octets Hex(const char* texte) {
  Octets o;
  for (const char* p = texte; *p;) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    o.push_back(Byte(std::stoi(std::string(p, 2), nullptr, 16)));
    p += 2;
  }
  return o;
}
inline Octets Zeros(std::size_t n) { return Octets(n, 0); }
inline const Octets ArTi{0x41, 0x72, 0x54, 0x69};
inline const Octets AnEc{0x41, 0x6E, 0x45, 0x63};

// Every message of a result tree, the result's own first.
inline std::vector<String> Messages(IResultat* r) {
  std::vector<String> m;
  if (!r) return m;
  m.push_back(r->GetMessage());
  for (const IPtr<IResultat>& s : r->GetTousLesResultats()) m.push_back(s->GetMessage());
  return m;
}
inline bool Contient(const std::vector<String>& m, const String& texte) {
  for (const String& s : m)
    if (s == texte) return true;
  return false;
}

struct BaseFormats {
  Possede<TBaseXiVer> Tables{Construire<TBaseXiVer>(0)};
  Possede<TNetBaseClientServeurVER> Base{Construire<TNetBaseClientServeurVER>(
      0, nullptr, ClasseNetFichier<TNetFichierParametresKelvra>(), nullptr, nullptr, 0,
      static_cast<TBaseXi*>(Tables.get()))};

  // The table files declared for a base of that kind and data version.
  BaseFormats(Integer genre, std::vector<Byte> version) {
    Base->SetGenreFichier(Byte(genre));
    // A version unlike any asked first, so that the data are declared again for the one asked.
    Base->SetVersionDonnees(Type_Version::FabriqueVersion({255}, u""), false);
    Base->SetVersionDonnees(Type_Version::FabriqueVersion(version, u""), false);
  }
  ~BaseFormats() {
    Base.reset();  // the base object leaves the tables first
    Tables.reset();
  }
  BaseFormats(const BaseFormats&) = delete;
  BaseFormats& operator=(const BaseFormats&) = delete;

  TNetXi* Fichier(StringView tag) const { return Base->GetTableDeclaree(tag); }
  String Classe(StringView tag) const {
    TNetXi* f = Fichier(tag);
    return f ? f->ClassName() : String();
  }

  // The table file's data as the single file holds them (header, markers, records).
  Octets Ecrire(StringView tag, IPtr<IResultat>* erreur = nullptr) {
    TMemoryStream flux;
    IPtr<IBinaryFormatter> binaire(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    IPtr<IFormatter> mono(Construire<TVerFormatterVERMonoFichier>(binaire.get()));
    try {
      Fichier(tag)->Serialiser(mono.get(), TFSComplet::Format());
    } catch (EExceptionSerializationNetDonnee& e) {
      if (erreur) *erreur = e.GetResultat();
    }
    return Octets(flux.Memory(), flux.Memory() + flux.GetSize());
  }
  // Reads the bytes into the table file; the result of its errors, nil without any. A read
  // error of the file itself is raised.
  IPtr<IResultat> Lire(StringView tag, const Octets& octets) {
    TMemoryStream flux;
    if (!octets.empty()) flux.Write(octets.data(), Int64(octets.size()));
    flux.SetPosition(0);
    IPtr<IBinaryFormatter> binaire(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    IPtr<IFormatter> mono(Construire<TVerFormatterVERMonoFichier>(binaire.get()));
    try {
      Fichier(tag)->Deserialiser(mono.get(), TFSComplet::Format());
    } catch (EExceptionDeserializationNetDonnee& e) {
      return e.GetResultat();
    }
    return nullptr;
  }
};

}  // namespace ql::essai_formats
