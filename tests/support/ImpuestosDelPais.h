#pragma once
// A new company of each of the five countries the program serves, with the
// tax rates its first-company wizard gives it. The company is registered by
// the wizard's own registration (PrimeraCompania::Registrar), which writes
// the rates of the countries whose rates the wizard asks; the rates of the
// other countries are written here in the very form it writes them (code =
// abbreviation, "_" and the rate in tenths of a percent; the class's name
// and index; active and visible) until the wizard asks them too: a country
// whose rates it asks leaves that path by itself (PideImpuestos).
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

#include "clsDB.h"
#include "companias/AsistentePrimeraCompania.h"
#include "companias/PrimeraCompania.h"
#include "companias/RespuestasPrimeraCompania.h"
#include "numeros/TasaImpuesto.h"

namespace impuestos_pais {

struct TasaDelPais {
  qint32 clase;
  // The percent as the wizard takes it: "16", "12.5".
  const char* porcentaje;
};

struct PaisDePrueba {
  // As the company stores it: "VE"...
  const char* codigo;
  // The abbreviation of the country's value-added tax.
  const char* siglas;
  const char* rif;
  // The rates of the tax classes the country has, general first.
  std::vector<TasaDelPais> tasas;
};

// Venezuela with the rates the wizard proposes; the Dominican ITBIS with
// its reduced rate; Mexico's border rate; Colombia's reduced VAT; Panama's
// ITBMS with the rate of its second class and the one of alcohol and
// tobacco as the third.
inline const std::vector<PaisDePrueba>& Paises() {
  static const std::vector<PaisDePrueba> p{
      {"VE", "IVA", "J-12345678-9", {{0, "16"}, {1, "8"}}},
      {"DO", "ITBIS", "1-01-12345-6", {{0, "18"}, {1, "16"}}},
      {"MX", "IVA", "AAA010101AAA", {{0, "16"}, {1, "8"}}},
      {"CO", "IVA", "900123456-7", {{0, "19"}, {1, "5"}}},
      {"PA", "ITBMS", "155596713-2-2015", {{0, "7"}, {1, "10"}, {2, "15"}}},
  };
  return p;
}

inline TasaImpuesto Fraccion(const char* porcentaje) {
  const std::optional<TasaImpuesto> t = AsistentePrimeraCompania::LeerPorcentaje(QString::fromLatin1(porcentaje));
  return t ? *t : TasaImpuesto();
}

inline QString NombreClase(qint32 clase) {
  switch (clase) {
    case 0:
      return QStringLiteral("ALICUOTA GENERAL");
    case 1:
      return QStringLiteral("ALICUOTA REDUCIDA");
    default:
      return QStringLiteral("ALICUOTA GENERAL MAS ADICIONAL");
  }
}

// The code the wizard gives the rate of a tax: "IVA_160", "ITBMS_070".
inline QString CodigoTasa(const PaisDePrueba& p, const TasaDelPais& t) {
  return QString::fromLatin1(p.siglas) + u'_' +
         QString::number(Fraccion(t.porcentaje).cienMillonesimas() / (TasaImpuesto::kEscala / 1000))
             .rightJustified(3, u'0');
}

// The installation's first company, of country p, registered as the wizard
// registers it on a new database (code "DEF", so that the shipped branch,
// inventory and numbering stay its own), with its tax rates. sinTasas:
// the company as the wizard leaves one whose rates it does not ask, with
// none.
inline ::testing::AssertionResult RegistrarCompania(clsDB& db, const PaisDePrueba& p, bool sinTasas = false) {
  RespuestasPrimeraCompania r;
  r.codigo = QStringLiteral("DEF");
  r.nombre = QStringLiteral("TIENDA ") + QString::fromLatin1(p.codigo);
  r.pais = QString::fromLatin1(p.codigo);
  r.RIF = QString::fromLatin1(p.rif);
  r.Direccion = QStringLiteral("CALLE 1");
  const bool pregunta = AsistentePrimeraCompania::PideImpuestos(r.pais);
  std::vector<TasaDelPais> restantes;
  for (const TasaDelPais& t : p.tasas) {
    if (sinTasas) break;
    if (pregunta && t.clase == 0)
      r.ivaGeneral = Fraccion(t.porcentaje);
    else if (pregunta && t.clase == 1)
      r.ivaReducido = Fraccion(t.porcentaje);
    else
      restantes.push_back(t);
  }
  if (!PrimeraCompania::Registrar(db, r)) return ::testing::AssertionFailure() << "the wizard did not register it";
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  for (const TasaDelPais& t : restantes) {
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, "
                                            "Activo, Visible) VALUES (?, ?, CAST(? AS DECIMAL(19,8)), ?, ?, ") +
                                 s.sTrue() + QStringLiteral(", ") + s.sTrue() + QStringLiteral(")"),
                             nullptr,
                             {CodigoTasa(p, t), QString::fromLatin1(p.siglas), Fraccion(t.porcentaje).toString(),
                              NombreClase(t.clase), t.clase}))
      return ::testing::AssertionFailure() << "the rate " << t.porcentaje << " was not written";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace impuestos_pais
