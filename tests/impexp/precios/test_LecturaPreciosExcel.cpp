// Reading the price-list workbook's rows from the cells a reader stored:
// where the rows start and end, how codes, descriptions, amounts and the
// multiplier are cleaned, on grids built here.
#include <gtest/gtest.h>

#include <QStringList>

#include "importar/LecturaPreciosExcel.h"

namespace {
using Celda = HojaCalculo::Celda;

Celda numero(const char* t) { return {Celda::Tipo::Numero, QString::fromUtf8(t)}; }
Celda texto(const char* t) { return {Celda::Tipo::Texto, QString::fromUtf8(t)}; }

// A sheet whose rows 1 to 4 are headings and whose data rows follow.
HojaCalculo::Resultado hoja(const QVector<QVector<Celda>>& datos) {
  HojaCalculo::Resultado r;
  r.ok = true;
  for (int i = 0; i < 4; ++i) r.filas.push_back({texto("Encabezado")});
  for (const auto& f : datos) r.filas.push_back(f);
  return r;
}

TEST(LecturaPreciosExcel, LimpiarCodigoYDescripcion) {
  struct Caso {
    const char* entrada;
    int n;
    const char* codigo;
    const char* descripcion;
  };
  const Caso casos[] = {
      {"  ab c\r\nd  ", 14, "ABCD", "AB CD"},
      {"a-b/c.d", 14, "A-B/C.D", "ABCD"},
      {"uno   dos", 125, "UNODOS", "UNO  DOS"},  // one pass: three blanks leave two
      {"0123456789abcdefgh", 14, "0123456789ABCD", "0123456789ABCD"},
      {" \r\n ", 14, "", ""},
      {"ñandú café", 125, "ÑANDÚCAFÉ", "ÑANDÚ CAFÉ"},
      // Letters whose upper case is two still fit the length.
      {"straßeßß", 8, "STRASSES", "STRASSES"},
      {"ßßßß", 3, "SSS", "SSS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(LecturaPreciosExcel::LimpiarCodigo(QString::fromUtf8(c.entrada), c.n), QString::fromUtf8(c.codigo));
    EXPECT_EQ(LecturaPreciosExcel::LimpiarDescripcion(QString::fromUtf8(c.entrada), c.n),
              QString::fromUtf8(c.descripcion));
  }
}

TEST(LecturaPreciosExcel, MontosYEnteros) {
  struct Caso {
    Celda celda;
    bool presente;
    const char* monto;
    qint32 entero;
  };
  const Caso casos[] = {
      {numero("1500"), true, "1500", 1500},
      {numero("0.25"), true, "0.25", 0},
      {numero("12.34565"), true, "12.3456", 12},  // half to even at four decimals
      {numero("-3.5"), true, "-3.5", -4},
      {texto("7.5"), true, "7.5", 8},              // a number-looking text
      {texto("7,5"), false, "0", 0},               // not in the C locale
      {texto("abc"), false, "0", 0},
      {{Celda::Tipo::Vacia, {}}, false, "0", 0},
      {{Celda::Tipo::Logico, QStringLiteral("1")}, false, "0", 0},
      {{Celda::Tipo::Error, QStringLiteral("#N/A")}, false, "0", 0},
      {numero("99999999999999999999"), false, "0", 0},  // outside the money range
      {numero("3000000000"), true, "3000000000", 0},    // no 32-bit multiplier
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.celda.valor.toStdString());
    const typeMontoCelda m = LecturaPreciosExcel::LeerMonto(c.celda);
    EXPECT_EQ(m.Presente, c.presente);
    EXPECT_EQ(m.Monto_.toString(), QString::fromLatin1(c.monto));
    EXPECT_EQ(LecturaPreciosExcel::LeerEntero(c.celda), c.entero);
  }
}

TEST(LecturaPreciosExcel, FilasDesdeLaQuintaHastaLaPrimeraSinCodigo) {
  const auto r = LecturaPreciosExcel::LeerRenglones(hoja({
      {texto("a1 "), texto("  tornillo  de   acero. "), texto("acme"), texto(""), numero("10"), numero("11.2"), {},
       texto("caja"), numero("12"), numero("100"), texto("120"), {}, numero("5")},
      {numero("7"), texto(" \r\n"), {}, texto("ferr"), texto("x")},
      {texto("007"), {}, {}, {}, {}, {}, {}, {}, texto("doce")},
      {{}, texto("after the end")},
      {texto("NEVER")},
  }));
  ASSERT_EQ(r.size(), 3);
  EXPECT_EQ(r[0].CodigoItem, QStringLiteral("A1"));
  EXPECT_EQ(r[0].Descripcion, QStringLiteral("TORNILLO DE  ACERO"));
  EXPECT_EQ(r[0].CodigoMarca, QStringLiteral("ACME"));
  EXPECT_EQ(r[0].CodigoDepartamento, QStringLiteral("DEF"));
  EXPECT_TRUE(r[0].Costo.Presente);
  EXPECT_EQ(r[0].Costo.Monto_, Monto(10));
  EXPECT_EQ(r[0].PVP.Monto_.toString(), QStringLiteral("11.2"));
  EXPECT_EQ(r[0].UnidadAlterna, QStringLiteral("CAJA"));
  EXPECT_EQ(r[0].Multiplicador, 12);
  EXPECT_EQ(r[0].CostoUnidadAlterna.Monto_, Monto(100));
  EXPECT_EQ(r[0].PVPUnidadAlterna.Monto_, Monto(120));
  EXPECT_EQ(r[0].CantidadInicial.Monto_, Monto(5));
  // A description of blanks and line breaks is the code; a cell that is no
  // number is no amount.
  EXPECT_EQ(r[1].CodigoItem, QStringLiteral("7"));
  EXPECT_EQ(r[1].Descripcion, QStringLiteral("7"));
  EXPECT_EQ(r[1].CodigoMarca, QStringLiteral("DEF"));
  EXPECT_EQ(r[1].CodigoDepartamento, QStringLiteral("FERR"));
  EXPECT_FALSE(r[1].Costo.Presente);
  EXPECT_FALSE(r[1].PVP.Presente);
  // A code stored as text keeps its zeros; a multiplier that is no number is 0.
  EXPECT_EQ(r[2].CodigoItem, QStringLiteral("007"));
  EXPECT_EQ(r[2].Multiplicador, 0);
}

TEST(LecturaPreciosExcel, HojaSinDatos) {
  EXPECT_TRUE(LecturaPreciosExcel::LeerRenglones(hoja({})).isEmpty());
  EXPECT_TRUE(LecturaPreciosExcel::LeerRenglones(hoja({{{}, texto("no code")}})).isEmpty());
  HojaCalculo::Resultado vacia;
  EXPECT_TRUE(LecturaPreciosExcel::LeerRenglones(vacia).isEmpty());
}
}  // namespace

#include "importar/PosteoPreciosExcel.h"

namespace {
TEST(PrecioSinImpuesto, DivisionExactaMitadAlPar) {
  struct Caso {
    const char* conImpuesto;
    const char* tasa;
    bool exento;
    const char* sinImpuesto;
  };
  const Caso casos[] = {
      {"134.40", "0.12", false, "120"},  {"10", "0.12", false, "8.9286"}, {"0.0001", "1", false, "0"},
      {"0.0003", "1", false, "0.0002"},  {"0.0005", "1", false, "0.0002"}, {"-0.0003", "1", false, "-0.0002"},
      {"60", "0.12", true, "60"},        {"7", "0", false, "7"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.conImpuesto);
    EXPECT_EQ(PosteoPreciosExcel::PrecioSinImpuesto(*Monto::leerInvariante(QString::fromLatin1(c.conImpuesto)),
                                                    *TasaImpuesto::leerInvariante(QString::fromLatin1(c.tasa)),
                                                    c.exento)
                  .toString(),
              QString::fromLatin1(c.sinImpuesto));
  }
}
}  // namespace
