// The numeric fields of the Epson documents and the rate class of a line.
#include <gtest/gtest.h>

#include "drivers/IndiceTasaAlicuota.h"
#include "drivers/epson/CampoMontoEpson.h"
#include "drivers/epson/ModeloEpson.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

namespace {

// Checks the pure conversions behind the Epson documents: amounts and rates to digit strings, a
// rate to its class number, and a model name to its column widths. Each test walks a table of
// inputs and expected results, with no printer or port involved. M and T build exact values from
// literals and dereference the parse result at once, so a literal in a table must be parseable.
// The input or case name is streamed into each check, so a failure names its row.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

TEST(CampoMontoEpsonTest, DigitosSinSeparadorYDecimalesCortados) {
  struct Caso {
    const char* monto;
    int decimales;
    // Surplus decimals are cut, not rounded: 1.239 with 2 decimals gives 123. At least one integer
    // digit stays, so 0.5 with 2 gives 050 and 0 with 3 gives 0000.
    const char* campo;
  } casos[] = {
      {"1.5", 3, "1500"},      {"12.5", 2, "1250"}, {"90", 6, "90000000"}, {"0.5", 2, "050"},
      {"1.239", 2, "123"},     {"0", 3, "0000"},    {"1.5", 0, "1"},       {"123456789.1234", 4, "1234567891234"},
      {"0.0001", 3, "0000"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CampoMontoEpson::Digitos(M(c.monto), c.decimales), QByteArray(c.campo)) << c.monto << " " << c.decimales;
}

TEST(CampoMontoEpsonTest, LaTasaSonCuatroDigitosDeCentesimasDePorCiento) {
  struct Caso {
    const char* tasa;
    const char* campo;
    // A rate is admitted only if four digits hold it exactly: 0.125 is 1250, but 1 would need five
    // digits, 0.12345 has a decimal too many, and a negative has no place for its sign.
    bool admitida;
  } casos[] = {
      {"0.12", "1200", true},     {"0", "0000", true},    {"0.125", "1250", true}, {"0.08", "0800", true},
      {"0.9999", "9999", true},   {"1", "0000", false},   {"0.12345", "1234", false},
      {"-0.12", "-1200", false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CampoMontoEpson::TasaAdmitida(T(c.tasa)), c.admitida) << c.tasa;
    if (c.admitida) {
      EXPECT_EQ(CampoMontoEpson::Tasa(T(c.tasa)), QByteArray(c.campo)) << c.tasa;
    }
  }
}

TEST(IndiceTasaAlicuotaTest, LaClaseEsLaDeLaTasaExactaYGanaLaMasAlta) {
  struct Caso {
    const char* nombre;
    std::array<const char*, 3> tasas;
    const char* alicuota;
    // The class is the position in tasas counted from 1, and 0 means no exact match. With 0.08 in
    // second and third place the answer is 3.
    qint32 clase;
  } casos[] = {
      {"segunda", {"0.12", "0.08", "0.22"}, "0.08", 2},
      {"ninguna", {"0.12", "0.08", "0.22"}, "0.09", 0},
      {"primera", {"0.12", "0.08", "0.22"}, "0.12", 1},
      {"tercera", {"0.12", "0.08", "0.22"}, "0.22", 3},
      {"repetidaGanaLaTercera", {"0.12", "0.08", "0.08"}, "0.08", 3},
      {"ceroSinClaseCero", {"0.12", "0.08", "0.22"}, "0", 0},
      {"ceroConClaseCero", {"0.12", "0", "0.22"}, "0", 2},
      {"unPasoMas", {"0.12", "0.08", "0.22"}, "0.1201", 0},
      {"unPasoMenos", {"0.12", "0.08", "0.22"}, "0.0799", 0},
  };
  for (const Caso& c : casos) {
    const std::array<TasaImpuesto, 3> tasas{T(c.tasas[0]), T(c.tasas[1]), T(c.tasas[2])};
    EXPECT_EQ(IndiceTasaAlicuota::Indice(T(c.alicuota), tasas), c.clase) << c.nombre;
  }
}

TEST(ModeloEpsonTest, ElModeloDecideLosAnchos) {
  struct Caso {
    // Case and outer spaces do not matter, and an unknown or empty name falls back to PF220.
    const char* texto;
    ModeloEpson::Modelo modelo;
    int nombreModo0, nombreModo1, descripcion, columnas;
  } casos[] = {
      {"PF220", ModeloEpson::PF220, 20, 38, 20, 40},   {" pt100 ", ModeloEpson::PT100, 20, 38, 20, 40},
      {"pf300", ModeloEpson::PF300, 38, 38, 38, 50},   {"TM-U220", ModeloEpson::PF220, 20, 38, 20, 40},
      {"", ModeloEpson::PF220, 20, 38, 20, 40},
  };
  for (const Caso& c : casos) {
    const ModeloEpson::Modelo m = ModeloEpson::Desde(QString::fromLatin1(c.texto));
    EXPECT_EQ(m, c.modelo) << c.texto;
    EXPECT_EQ(ModeloEpson::AnchoNombre(m, 0), c.nombreModo0) << c.texto;
    EXPECT_EQ(ModeloEpson::AnchoNombre(m, 1), c.nombreModo1) << c.texto;
    EXPECT_EQ(ModeloEpson::AnchoDescripcion(m), c.descripcion) << c.texto;
    EXPECT_EQ(ModeloEpson::ColumnasTextoLibre(m), c.columnas) << c.texto;
    EXPECT_EQ(ModeloEpson::AnchoNoFiscal(m), 40) << c.texto;
  }
}

}  // namespace
