#include "platform/rtl/Ascii.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace ql {
namespace {

// One transliterator per thread: building one costs far more than using it, and ICU
// transliterators are not safe to share between threads.
icu::Transliterator* VersAscii() {
  thread_local std::unique_ptr<icu::Transliterator> t;
  thread_local bool essaye = false;
  if (!essaye) {
    essaye = true;
    UErrorCode err = U_ZERO_ERROR;
    t.reset(icu::Transliterator::createInstance(
        "NFD; [:Nonspacing Mark:] Remove; NFC; Latin-ASCII", UTRANS_FORWARD, err));
    if (U_FAILURE(err)) t.reset();
  }
  return t.get();
}

}  // namespace

String ConvertirEnAscii(StringView texte) {
  String resultat(texte);
  if (auto* t = VersAscii()) {
    icu::UnicodeString u(reinterpret_cast<const UChar*>(texte.data()),
                         static_cast<int32_t>(texte.size()));
    t->transliterate(u);
    resultat.assign(reinterpret_cast<const Char*>(u.getBuffer()),
                    static_cast<std::size_t>(u.length()));
  }
  // Surrogate pairs stand for one character: one '?' for the pair.
  String ascii;
  ascii.reserve(resultat.size());
  for (std::size_t i = 0; i < resultat.size(); ++i) {
    const Char c = resultat[i];
    if (c < 0x80) {
      ascii.push_back(c);
      continue;
    }
    ascii.push_back(u'?');
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < resultat.size() && resultat[i + 1] >= 0xDC00 &&
        resultat[i + 1] <= 0xDFFF)
      ++i;
  }
  return ascii;
}

}  // namespace ql
