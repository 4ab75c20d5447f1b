#pragma once
// A new company of each of the five countries the program serves, with the
// tax rates its first-company wizard gives it: the wizard's own
// registration (PrimeraCompania::Registrar) with the rates it proposes for
// the country (ImpuestosPrimeraCompania::Propuestas), as an owner who
// accepts them leaves the installation.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <map>

#include "clsDB.h"
#include "companias/ImpuestosPrimeraCompania.h"
#include "companias/PrimeraCompania.h"
#include "companias/RespuestasPrimeraCompania.h"
#include "numeros/TasaImpuesto.h"

namespace impuestos_pais {

inline const QStringList& Paises() {
  static const QStringList p{QStringLiteral("VE"), QStringLiteral("DO"), QStringLiteral("MX"), QStringLiteral("CO"),
                             QStringLiteral("PA")};
  return p;
}

// The rate of each class the wizard gives a company of the country.
inline std::map<qint32, TasaImpuesto> Tasas(const QString& pais) {
  std::map<qint32, TasaImpuesto> r;
  const ImpuestosPrimeraCompania::Tasas t = ImpuestosPrimeraCompania::Propuestas(pais);
  for (size_t c = 0; c < t.size(); ++c)
    if (t[c]) r[static_cast<qint32>(c)] = *t[c];
  return r;
}

// The installation's first company, of country `pais`, registered as the
// wizard registers it on a new database (code "DEF", so that the shipped
// branch, inventory and numbering stay its own), with the rates proposed.
// sinTasas: with none, as a company whose rates were all taken off.
inline ::testing::AssertionResult RegistrarCompania(clsDB& db, const QString& pais, bool sinTasas = false) {
  RespuestasPrimeraCompania r;
  r.codigo = QStringLiteral("DEF");
  r.nombre = QStringLiteral("TIENDA ") + pais;
  r.pais = pais;
  r.RIF = QStringLiteral("J-12345678-9");
  r.Direccion = QStringLiteral("CALLE 1");
  if (!sinTasas) {
    const ImpuestosPrimeraCompania::Tasas t = ImpuestosPrimeraCompania::Propuestas(pais);
    r.ivaGeneral = t[0];
    r.ivaReducido = t[1];
    r.ivaAdicional = t[2];
  }
  if (!PrimeraCompania::Registrar(db, r)) return ::testing::AssertionFailure() << "the wizard did not register it";
  return ::testing::AssertionSuccess();
}

}  // namespace impuestos_pais
