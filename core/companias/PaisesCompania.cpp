/*
 * Answers questions about a company's country from one fixed table and a few comparisons by code.
 * The place in the table is the list position, which ties names, codes and indices together, while
 * the currency is found by code. Codes passed in are trimmed and lowered before they are compared,
 * so " ve" and "VE" count as the same.
 */
#include "companias/PaisesCompania.h"

#include <array>

namespace {
struct Pais {
  const char16_t* nombre;
  const char16_t* codigo;
  const char16_t* moneda;
};
// The order is part of the contract: moving an entry changes what a list position means, and entry
// 0 is also what an unknown code falls back to.
constexpr std::array<Pais, 5> kPaises{{{u"Venezuela", u"VE", u"VES"},
                                       {u"Colombia", u"CO", u"COP"},
                                       {u"México", u"MX", u"MXN"},
                                       {u"República Dominicana", u"DO", u"DOP"},
                                       {u"Panamá", u"PA", u"PAB"}}};

QString minusculas(const QString& pais) { return pais.trimmed().toLower(); }
}  // namespace

QStringList PaisesCompania::Nombres() {
  QStringList r;
  for (const Pais& p : kPaises) r << QString::fromUtf16(p.nombre);
  return r;
}

QString PaisesCompania::CodigoDeIndice(int indice) {
  if (indice < 0 || indice >= static_cast<int>(kPaises.size())) return {};
  return QString::fromUtf16(kPaises[static_cast<size_t>(indice)].codigo);
}

int PaisesCompania::IndiceDeCodigo(const QString& codigo) {
  const QString c = minusculas(codigo);
  // Entry 0 needs no test because it is the result when nothing matches: "mx" gives 2, "ve" and
  // "xx" both give 0.
  for (size_t i = 1; i < kPaises.size(); ++i)
    if (c == QString::fromUtf16(kPaises[i].codigo).toLower()) return static_cast<int>(i);
  return 0;
}

QString PaisesCompania::MonedaDePais(const QString& codigo) {
  const QString c = minusculas(codigo);
  for (const Pais& p : kPaises)
    if (c == QString::fromUtf16(p.codigo).toLower()) return QString::fromUtf16(p.moneda);
  // No fallback to the first country here, unlike IndiceDeCodigo.
  return {};
}

QString PaisesCompania::EtiquetaIdentificacionFiscal(const QString& pais) {
  const QString c = minusculas(pais);
  if (c == u"mx") return QStringLiteral("RFC");
  if (c == u"co") return QStringLiteral("NIT / CC");
  if (c == u"pa") return QStringLiteral("RUC");
  if (c == u"do") return QStringLiteral("RNC / CI");
  return QStringLiteral("RIF / CI");
}

qint16 PaisesCompania::LongitudIdentificacionFiscal(const QString& pais) {
  const QString c = minusculas(pais);
  if (c == u"mx") return 18;
  if (c == u"co") return 12;
  if (c == u"pa") return 20;
  if (c == u"do") return 13;
  return 12;
}
