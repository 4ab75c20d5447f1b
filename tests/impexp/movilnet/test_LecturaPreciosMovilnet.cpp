// The operator workbook's rows: the codes every row derives from its model,
// brand and type, the origin key over the Windows-1252 bytes, and where the
// reading of the first sheet stops.
#include <gtest/gtest.h>

#include "hojas/HojaCalculo.h"
#include "importar/LecturaPreciosMovilnet.h"

namespace {

using Celda = HojaCalculo::Celda;

Celda texto(const char* t) { return {Celda::Tipo::Texto, QString::fromUtf8(t)}; }
Celda numero(const char* t) { return {Celda::Tipo::Numero, QString::fromLatin1(t)}; }

// A sheet whose rows 1 to 3 are headings and whose data rows follow.
HojaCalculo::Resultado hoja(const QVector<QVector<Celda>>& datos) {
  HojaCalculo::Resultado r;
  r.ok = true;
  r.filas = {{texto("LISTA DE PRECIOS")}, {}, {texto("Modelo"), texto("Marca"), texto("Tipo")}};
  for (const auto& f : datos) r.filas.push_back(f);
  return r;
}

QVector<Celda> fila(const char* modelo, const char* marca, const char* tipo, Celda pvp, Celda costo) {
  return {texto(modelo), texto(marca), texto(tipo), texto("x"), pvp, {}, costo};
}

struct CasoCodigo {
  const char* modelo;
  const char* marca;
  const char* tipo;
  const char* codigo;
  const char* tecnologia;
};

class CodigosMovilnet : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(CodigosMovilnet, DerivaCodigoYTecnologia) {
  const CasoCodigo& c = GetParam();
  const QString modelo = QString::fromUtf8(c.modelo), marca = QString::fromUtf8(c.marca),
                tipo = QString::fromUtf8(c.tipo);
  const QString codigo = LecturaPreciosMovilnet::CodigoItem(modelo, marca, tipo);
  EXPECT_EQ(codigo, QString::fromUtf8(c.codigo));
  EXPECT_EQ(LecturaPreciosMovilnet::TecnologiaDeTipo(tipo), QString::fromUtf8(c.tecnologia));
  EXPECT_LE(codigo.size(), 12);
  EXPECT_EQ(codigo, codigo.toUpper());
  for (QChar ch : {QChar(u' '), QChar(u'-'), QChar(u'/'), QChar(u'.')}) EXPECT_FALSE(codigo.contains(ch));
}

INSTANTIATE_TEST_SUITE_P(
    Vectores, CodigosMovilnet,
    ::testing::Values(
        // "EVDO" dropped, then ZTE and ZT taken off the model, then the blanks.
        CasoCodigo{"ZTE F160 EVDO", "ZTE", "CDMA", "TZTF160", "CDMA"},
        CasoCodigo{"zte f160", "zte", "Celular CDMA", "TZTF160", "CDMA"},
        // Modems in any letter case take "M".
        CasoCodigo{"E173", "Huawei", "Modem USB GSM", "MHUE173", "GSM"},
        CasoCodigo{"E173", "Huawei", "MODEM umts", "MHUE173", "GSM"},
        // Both named: the later test (GSM) wins; UMTS counts as GSM.
        CasoCodigo{"C100", "Alcatel", "CDMA / GSM", "TALC100", "GSM"},
        CasoCodigo{"C100", "Alcatel", "GSM UMTS", "TALC100", "GSM"},
        CasoCodigo{"C100", "Alcatel", "Smartphone", "TALC100", ""},
        // The replacements, in their order and in any case.
        CasoCodigo{"Nokia 1100 Refurbished", "Nokia", "GSM", "TNO1100RF", "GSM"},
        CasoCodigo{"Vergatario 2", "Orinoquia", "CDMA", "TORVERG2", "CDMA"},
        CasoCodigo{"Orinoquia Auyantepui", "Vtelca", "GSM", "TVTORIAYT", "GSM"},
        // Cut to 12 characters.
        CasoCodigo{"Galaxy Note 10 Plus Ultra", "Samsung", "GSM", "TSAGALAXYNOT", "GSM"},
        // "-", "/" and "." taken out; a brand of two letters removes itself.
        CasoCodigo{"W-200/X.1", "LG", "GSM", "TLGW200X1", "GSM"},
        // A brand with blanks: its letters without blanks, the whole brand
        // text taken off the model.
        CasoCodigo{"Sony Ericsson W200", "Sony Ericsson", "GSM", "TSOW200", "GSM"},
        // A one-letter brand removes nothing.
        CasoCodigo{"X100", "X", "GSM", "TXX100", "GSM"},
        // Accented letters stay, upper-cased, and match the brand in any case.
        CasoCodigo{"Señal 5", "Ñandú", "GSM", "TÑASEL5", "GSM"}));

TEST(CodigosMovilnet, LimpiarCodigoYMarca) {
  EXPECT_EQ(LecturaPreciosMovilnet::LimpiarCodigo(QStringLiteral("  sony-ericsson/mobile.  ")),
            QStringLiteral("SONYERICSSON"));
  EXPECT_EQ(LecturaPreciosMovilnet::QuitarMarcaDeModelo(QStringLiteral("ZTEZT ZTx"), QStringLiteral("ZTE")),
            QStringLiteral(" x"));
}

// The key is the MD5 of the upper-cased brand and model as Windows-1252
// bytes: these are the digests of those bytes (the UTF-8 ones differ for
// every text with a letter beyond ASCII).
TEST(ClaveOrigenMovilnet, DigestoDeBytesWindows1252) {
  struct Caso {
    const char* marca;
    const char* modelo;
    const char* md5;
  };
  const Caso casos[] = {
      {"ZTE", "ZTE F160 EVDO", "307CAD50A8FED0B28C59F0EA70EE0D59"},
      {"Señal", "Teléfono Ñandú", "391CFAF268316CEB1E06574DE3B99815"},
      {"Huawei", "Modem Müller", "42ED6B91321EB790BD3F56839BDB9094"},
      {"Orinoquía", "vergatario 2", "594F8F03A17921E10D2FFC6F7D3C84A3"},
      {"Lg", "Optimus €uro", "5AE259AFAF73D615C70C207CB763D1F2"},
      {"", "", "D41D8CD98F00B204E9800998ECF8427E"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LecturaPreciosMovilnet::ClaveOrigen(QString::fromUtf8(c.marca), QString::fromUtf8(c.modelo)),
              QLatin1String(c.md5))
        << c.marca << " " << c.modelo;
  // The letter case of the texts does not change the key.
  EXPECT_EQ(LecturaPreciosMovilnet::ClaveOrigen(QStringLiteral("señal"), QStringLiteral("TELÉFONO ñandú")),
            QStringLiteral("391CFAF268316CEB1E06574DE3B99815"));
}

TEST(LecturaHojaMovilnet, LeeHastaLaPrimeraFilaQueNoEsDeDatos) {
  const auto h = hoja({fila("ZTE F160 EVDO", "ZTE", "CDMA", numero("1160"), numero("800.5")),
                       fila("E173", "Huawei", "Modem USB GSM", texto("2320.25"), texto("1500")),
                       fila("C100", "Alcatel", "GSM", texto("consultar"), numero("10")),
                       fila("C200", "Alcatel", "GSM", numero("10"), numero("10"))});
  const auto filas = LecturaPreciosMovilnet::LeerRenglones(h);
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas[0].CodigoItem, QStringLiteral("TZTF160"));
  EXPECT_EQ(filas[0].Descripcion, QStringLiteral("ZTE F160 EVDO"));
  EXPECT_EQ(filas[0].CodigoMarca, QStringLiteral("ZTE"));
  EXPECT_EQ(filas[0].Tecnologia, QStringLiteral("CDMA"));
  EXPECT_EQ(filas[0].PVP, Monto(1160));
  EXPECT_EQ(filas[0].Costo, Monto::desdeDiezmilesimas(8005000));
  EXPECT_EQ(filas[0].ClaveOrigen, QStringLiteral("307CAD50A8FED0B28C59F0EA70EE0D59"));
  EXPECT_EQ(filas[1].PVP, Monto::desdeDiezmilesimas(23202500));
  EXPECT_EQ(filas[1].Modelo, QStringLiteral("E173"));
}

TEST(LecturaHojaMovilnet, FilaIncompletaTerminaLaLectura) {
  struct Caso {
    QVector<Celda> primera;
    int leidas;
  };
  const Caso casos[] = {
      {fila("", "ZTE", "CDMA", numero("1"), numero("1")), 0},
      {fila("F160", "", "CDMA", numero("1"), numero("1")), 0},
      {fila("F160", "ZTE", "", numero("1"), numero("1")), 0},
      {fila("F160", "ZTE", "CDMA", Celda{}, numero("1")), 0},
      {fila("F160", "ZTE", "CDMA", numero("1"), Celda{}), 0},
      {fila("F160", "ZTE", "CDMA", numero("1"), texto("")), 0},
      {fila("F160", "ZTE", "CDMA", numero("1"), {Celda::Tipo::Error, QStringLiteral("#N/A")}), 0},
      {fila("F160", "ZTE", "CDMA", numero("1"), numero("0")), 2},
  };
  for (const Caso& c : casos) {
    const auto h = hoja({c.primera, fila("C200", "Alcatel", "GSM", numero("10"), numero("10"))});
    EXPECT_EQ(LecturaPreciosMovilnet::LeerRenglones(h).size(), c.leidas);
  }
  // A sheet with nothing below its headings, or nothing at all.
  EXPECT_TRUE(LecturaPreciosMovilnet::LeerRenglones(hoja({})).isEmpty());
  EXPECT_TRUE(LecturaPreciosMovilnet::LeerRenglones(HojaCalculo::Resultado{}).isEmpty());
}

}  // namespace
