#include "platform/rtl/MessagesExceptions.h"
#include "platform/zip/Zipper.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/rtl/Debogueur.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/RemplacementFichier.h"
#include "platform/rtl/Streams.h"

namespace ql {

namespace {

zip_t* Archive(void* p) { return static_cast<zip_t*>(p); }

// The archive with no entry: its end-of-central-directory record alone.
constexpr Byte ArchiveVide[22] = {0x50, 0x4B, 0x05, 0x06};

String MessageLibrairie(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  String r = Utf8ToString(zip_error_strerror(&e));
  zip_error_fini(&e);
  return r;
}

// Forces the written archive and its folder's entry to the disk before the caller relies on it:
// an archive the system could not put on disk is not reported as written.
void Synchroniser(const String& nomFichier) {
  bool reussi = !PannesFichiers::Echouer(TypeOperationFichier::ofVidage);
  if (reussi) {
    const int fd = ::open(CheminSysteme(nomFichier).c_str(), O_RDONLY | O_CLOEXEC);
    reussi = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
  }
  if (!reussi || !TFileStream::SynchroniserDossier(ExtractFilePath(nomFichier)))
    throw EZipError(u"Écriture de l'archive zip " + nomFichier + u" : " + Utf8ToString(std::strerror(errno ? errno : EIO)));
}

}  // namespace

TZipper::TZipper() = default;

TZipper::~TZipper() {
  if (!FArchive) return;
  try {
    FermerArchive();
  } catch (std::exception& e) {
    Debogueur::Sortie(u"Archive zip non écrite : " + Utf8ToString(e.what()));
  }
}

String TZipper::NomStocke(StringView nom) {
  std::size_t debut = 0;
  while (debut < nom.size() && nom[debut] == PathDelim) ++debut;
  return String(nom.substr(debut));
}

void TZipper::LeverErreur(const char* action) {
  String detail = FArchive ? Utf8ToString(zip_strerror(Archive(FArchive))) : String();
  throw EZipError(Utf8ToString(action) + u" : " + detail);
}

void TZipper::SetFileName(const String& nomFichier) {
  if (FArchive) FermerArchive();
  FNomFichier = nomFichier;
  FFlux = nullptr;
  if (!FNomFichier.empty()) Ouvrir();
}

void TZipper::SetStream(TStream* flux) {
  if (FArchive) FermerArchive();
  FNomFichier.clear();
  FFlux = flux;
  if (FFlux) Ouvrir();
}

void TZipper::Ouvrir() {
  zip_error_t erreur;
  zip_error_init(&erreur);
  if (FFlux) {
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &erreur);
    zip_t* za = source ? zip_open_from_source(source, ZIP_TRUNCATE, &erreur) : nullptr;
    if (!za) {
      if (source) zip_source_free(source);
      const String m = Utf8ToString(zip_error_strerror(&erreur));
      zip_error_fini(&erreur);
      throw EZipError(u"Création de l'archive zip : " + m);
    }
    zip_source_keep(source);  // read back once the archive is closed
    FSource = source;
    FArchive = za;
  } else {
    int code = 0;
    zip_t* za = zip_open(CheminSysteme(FNomFichier).c_str(), ZIP_CREATE, &code);
    if (!za) {
      zip_error_fini(&erreur);
      throw EZipError(u"Ouverture de l'archive zip " + FNomFichier + u" : " +
                      MessageLibrairie(code));
    }
    FArchive = za;
  }
  zip_error_fini(&erreur);
}

void TZipper::AjouterFichier(const String& cheminDisque, const String& nomStocke) {
  if (!FArchive) throw EZipError(u"Aucune archive zip ouverte");
  zip_source_t* source = zip_source_file(Archive(FArchive), CheminSysteme(cheminDisque).c_str(), 0, -1);
  if (!source) LeverErreur("Ajout à l'archive zip");
  if (zip_file_add(Archive(FArchive), StringToUtf8(NomStocke(nomStocke)).c_str(), source,
                   ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    LeverErreur("Ajout à l'archive zip");
  }
}

void TZipper::AjouterOctets(std::vector<Byte> octets, const String& nomStocke, Int64 dateUnix) {
  if (!FArchive) throw EZipError(u"Aucune archive zip ouverte");
  // The library frees the copy once the archive is written.
  void* copie = octets.empty() ? nullptr : std::malloc(octets.size());
  if (!octets.empty() && !copie) throw EOutOfMemory(SMemoireInsuffisante);
  if (copie) std::memcpy(copie, octets.data(), octets.size());
  zip_source_t* source = zip_source_buffer(Archive(FArchive), copie, octets.size(), copie ? 1 : 0);
  if (!source) {
    std::free(copie);
    LeverErreur("Ajout à l'archive zip");
  }
  const zip_int64_t index = zip_file_add(Archive(FArchive), StringToUtf8(NomStocke(nomStocke)).c_str(),
                                         source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    LeverErreur("Ajout à l'archive zip");
  }
  const time_t date = dateUnix < 0 ? std::time(nullptr) : static_cast<time_t>(dateUnix);
  if (zip_file_set_mtime(Archive(FArchive), static_cast<zip_uint64_t>(index), date, 0) < 0)
    LeverErreur("Ajout à l'archive zip");
}

Integer TZipper::NombreElements() const {
  return FArchive ? static_cast<Integer>(zip_get_num_entries(Archive(FArchive), 0)) : 0;
}

void TZipper::FermerArchive() {
  if (!FArchive) return;
  zip_t* za = Archive(FArchive);
  const bool vide = zip_get_num_entries(za, 0) == 0;
  if (zip_close(za) < 0) {
    const String m = Utf8ToString(zip_strerror(za));
    zip_discard(za);
    FArchive = nullptr;
    if (FSource) zip_source_free(static_cast<zip_source_t*>(FSource));
    FSource = nullptr;
    throw EZipError(u"Écriture de l'archive zip : " + m);
  }
  FArchive = nullptr;
  if (FSource) {
    zip_source_t* source = static_cast<zip_source_t*>(FSource);
    FSource = nullptr;
    std::vector<Byte> octets;
    zip_stat_t st;
    zip_stat_init(&st);
    if (!vide && zip_source_stat(source, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
        zip_source_open(source) == 0) {
      octets.resize(st.size);
      const zip_int64_t lus = zip_source_read(source, octets.data(), st.size);
      zip_source_close(source);
      octets.resize(lus < 0 ? 0 : static_cast<std::size_t>(lus));
    }
    zip_source_free(source);
    if (octets.empty()) octets.assign(std::begin(ArchiveVide), std::end(ArchiveVide));
    if (FFlux) FFlux->WriteBuffer(octets.data(), static_cast<Int64>(octets.size()));
  } else if (vide) {
    // The library writes no file for an archive without entries; an existing archive stays
    // whole until the empty one takes its name.
    TRemplacementFichier remplacement(FNomFichier);
    remplacement.Ecrire(ArchiveVide, sizeof ArchiveVide);
    if (remplacement.Remplacer() != TypeEchecRemplacement::erAucun)
      throw EZipError(u"Écriture de l'archive zip " + FNomFichier + u" : " +
                      Utf8ToString(std::strerror(remplacement.Erreur())));
  } else {
    Synchroniser(FNomFichier);
  }
}

// ---- TLecteurZip ----

TLecteurZip::TLecteurZip(const String& nomFichier) {
  int code = 0;
  FArchive = zip_open(CheminSysteme(nomFichier).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!FArchive)
    throw EZipError(u"Lecture de l'archive zip " + nomFichier + u" : " + MessageLibrairie(code));
}

TLecteurZip::TLecteurZip(std::vector<Byte> octets) : FOctets(std::move(octets)) {
  zip_error_t erreur;
  zip_error_init(&erreur);
  zip_source_t* source = zip_source_buffer_create(FOctets.data(), FOctets.size(), 0, &erreur);
  if (source) {
    FArchive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &erreur);
    if (!FArchive) zip_source_free(source);
  }
  if (!FArchive) {
    const String m = Utf8ToString(zip_error_strerror(&erreur));
    zip_error_fini(&erreur);
    throw EZipError(u"Lecture de l'archive zip : " + m);
  }
  zip_error_fini(&erreur);
}

TLecteurZip::~TLecteurZip() {
  if (FArchive) zip_discard(Archive(FArchive));
}

Integer TLecteurZip::Nombre() const {
  return static_cast<Integer>(zip_get_num_entries(Archive(FArchive), 0));
}

TElementZip TLecteurZip::Element(Integer index) const {
  zip_stat_t st;
  zip_stat_init(&st);
  if (index < 0 || zip_stat_index(Archive(FArchive), static_cast<zip_uint64_t>(index), 0, &st) != 0)
    throw EZipError(u"Élément d'archive zip introuvable");
  TElementZip e;
  if (st.valid & ZIP_STAT_NAME) e.Nom = Utf8ToString(st.name);
  if (st.valid & ZIP_STAT_SIZE) e.Taille = static_cast<Int64>(st.size);
  if (st.valid & ZIP_STAT_MTIME) e.DateUnix = static_cast<Int64>(st.mtime);
  e.Compresse = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method != ZIP_CM_STORE;
  return e;
}

Integer TLecteurZip::Chercher(StringView nom) const {
  const zip_int64_t i = zip_name_locate(Archive(FArchive), StringToUtf8(nom).c_str(), ZIP_FL_ENC_UTF_8);
  return i < 0 ? -1 : static_cast<Integer>(i);
}

std::vector<Byte> TLecteurZip::Contenu(Integer index) const {
  zip_file_t* f = index < 0 ? nullptr : zip_fopen_index(Archive(FArchive), static_cast<zip_uint64_t>(index), 0);
  if (!f) throw EZipError(u"Élément d'archive zip illisible");
  // Grown as the bytes arrive: the size an archive announces is not trusted.
  std::vector<Byte> r;
  Byte tampon[64 * 1024];
  for (;;) {
    const zip_int64_t n = zip_fread(f, tampon, sizeof tampon);
    if (n < 0) {
      zip_fclose(f);
      throw EZipError(u"Élément d'archive zip illisible");
    }
    if (n == 0) break;
    r.insert(r.end(), tampon, tampon + n);
  }
  if (zip_fclose(f) != 0) throw EZipError(u"Élément d'archive zip illisible");
  return r;
}

}  // namespace ql
