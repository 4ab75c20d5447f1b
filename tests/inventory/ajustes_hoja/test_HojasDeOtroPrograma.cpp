// Count sheets a spreadsheet program saved, as .xlsx and as .xls: both read
// the same rows, from row 5 down to the first empty code.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ajustes/LectorHojaConteo.h"

namespace {

QString datos(const char* nombre) { return QStringLiteral(HOJA_DATOS "/") + QString::fromLatin1(nombre); }

std::optional<Monto> m(const char* t) { return Monto::leerInvariante(QString::fromLatin1(t)); }

class HojasDeOtroPrograma : public ::testing::TestWithParam<const char*> {};

TEST_P(HojasDeOtroPrograma, LeeLasFilasDeConteo) {
  const auto r = LectorHojaConteo::Leer(datos(GetParam()));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  struct Esperado {
    const char* codigo;
    std::optional<Monto> cantidad, empaques;
  };
  const QVector<Esperado> esperado{{"00123", m("5"), std::nullopt},
                                   {"123", m("7"), m("-2")},
                                   {"X", m("2.5"), std::nullopt},
                                   {"Y", std::nullopt, m("0")},
                                   {"Ñandú-1", m("0.5"), m("0.5")}};
  ASSERT_EQ(r.renglones.size(), esperado.size());
  for (int i = 0; i < esperado.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.renglones[i].fila, 5 + i);
    EXPECT_EQ(r.renglones[i].codigo, QString::fromUtf8(esperado[i].codigo));
    EXPECT_EQ(r.renglones[i].cantidad, esperado[i].cantidad);
    EXPECT_EQ(r.renglones[i].empaques, esperado[i].empaques);
  }
}

INSTANTIATE_TEST_SUITE_P(Formatos, HojasDeOtroPrograma, ::testing::Values("conteo_gnumeric.xlsx", "conteo_gnumeric.xls"));

TEST(HojasDeOtroProgramaFormato, ElContenidoDecideNoLaExtension) {
  QTemporaryDir dir;
  // An .xls saved under the other extension still reads; a text file does not.
  const QString cambiado = dir.filePath(QStringLiteral("conteo.xlsx"));
  ASSERT_TRUE(QFile::copy(datos("conteo_gnumeric.xls"), cambiado));
  const auto leido = LectorHojaConteo::Leer(cambiado);
  EXPECT_TRUE(leido.ok);
  // The same bytes under another name are the same sheet; another file is not.
  EXPECT_EQ(leido.digesto.size(), 64);
  EXPECT_EQ(leido.digesto, LectorHojaConteo::Leer(datos("conteo_gnumeric.xls")).digesto);
  EXPECT_NE(leido.digesto, LectorHojaConteo::Leer(datos("conteo_gnumeric.xlsx")).digesto);
  const QString texto = dir.filePath(QStringLiteral("conteo.xls"));
  QFile f(texto);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("00123\t5\n");
  f.close();
  for (const auto& r : {LectorHojaConteo::Leer(texto), LectorHojaConteo::LeerXls(texto),
                        LectorHojaConteo::LeerXls(dir.filePath(QStringLiteral("falta.xls")))}) {
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, LectorHojaConteo::kTextoFormatoIncorrecto);
  }
}

}  // namespace
