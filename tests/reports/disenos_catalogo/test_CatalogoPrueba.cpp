// Designs laid out by the design tool from a small catalogue file, run as
// the program runs them (registered from their folder with the common
// code) over fixture rows on each engine: the page text on every page of a
// listing whose label once stayed empty, its report total and count, and
// zero size cells printed empty.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "DisenosMinimos.h"
#include "PruebaServiciosDB.h"
#include "componente/ReporteGrafico.h"
#include "designs/RegistroDisenos.h"
#include "engine/DisenosIntegrados.h"

using namespace minimos;

namespace {

// Laid out once for the whole program.
const QString& carpetaPrueba() {
  static QTemporaryDir dir;
  static const QString r = [] {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-disenos"),
            {dir.path(), QStringLiteral(VELMORA_CATALOGO_PRUEBA)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
      ADD_FAILURE() << "velmora-disenos: " << p.readAllStandardError().toStdString();
      return QString();
    }
    return dir.path();
  }();
  return r;
}

class CatalogoPrueba : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_FALSE(carpetaPrueba().isEmpty());
    RegistroDisenos::Registrar(carpetaPrueba());
  }
  std::unique_ptr<ReporteGrafico> correr(const char* diseno, const QString& sql) {
    auto r = DisenosIntegrados::Crear(QString::fromLatin1(diseno));
    EXPECT_TRUE(r) << diseno;
    if (!r) return r;
    r->FijarConexion(&dbv);
    r->FijarOrigen(sql);
    QString error;
    EXPECT_TRUE(r->Ejecutar(error)) << error.toStdString();
    return r;
  }
};

TEST_P(CatalogoPrueba, ElListadoGeneralDeServiciosNumeraSusPaginas) {
  ejecutar(QStringLiteral("CREATE TABLE Servicios (cpoCODIGOORDEN VARCHAR(10), cpoFECHA DATE, "
                          "cpoDESCRIPCIONCLIENTE VARCHAR(40), cpoCODIGOITEM VARCHAR(10), "
                          "cpoDESCRIPCIONITEM VARCHAR(40), cpoDETALLESTOTAL DECIMAL(19,4), n INTEGER)"));
  // 30 orders of four lines of 2.50: several pages.
  for (int o = 1; o <= 30; ++o)
    for (int l = 1; l <= 4; ++l)
      ejecutar(QStringLiteral("INSERT INTO Servicios VALUES ('OS%1', '2026-03-0%2', 'Cliente %1', 'IT%3', "
                              "'Servicio %3', 2.5, %4)")
                   .arg(o, 3, 10, QLatin1Char('0'))
                   .arg(1 + o % 9)
                   .arg(l)
                   .arg(o * 10 + l));
  auto r = correr("arpt1ServiciosListadoGeneral", QStringLiteral("SELECT * FROM Servicios ORDER BY n"));
  ASSERT_TRUE(r);
  const DocumentoReporte& d = r->Documento();
  const int total = d.paginas.size();
  ASSERT_GE(total, 2);
  for (int p = 0; p < total; ++p)
    EXPECT_EQ(textosPagina(d, p, QStringLiteral("lbNumeracionPaginas")),
              QStringList{QStringLiteral("Página %1 de %2").arg(p + 1).arg(total)})
        << "page " << p + 1;
  EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoDETALLESTOTAL")), QStringList{QStringLiteral("300,00")});
  EXPECT_EQ(textos(d, QStringLiteral("fldCuentaOrdenes")), QStringList{QStringLiteral("120")});
}

TEST_P(CatalogoPrueba, LasTallasEnCeroSalenVacias) {
  ejecutar(QStringLiteral("CREATE TABLE Tallas (cpoIdDeposito VARCHAR(10), cpoCodigoItem VARCHAR(10), "
                          "cpoC01 DECIMAL(19,4), cpoC02 DECIMAL(19,4), cpoC03 DECIMAL(19,4), cpoTotal DECIMAL(19,4))"));
  ejecutar(QStringLiteral("INSERT INTO Tallas VALUES ('01', 'CAM', 0, 3, 0.25, 3.25)"));
  ejecutar(QStringLiteral("INSERT INTO Tallas VALUES ('01', 'PAN', 2, 0, 0, 2)"));
  auto r = correr("arpt1InventarioListadoTallas", QStringLiteral("SELECT * FROM Tallas ORDER BY cpoCodigoItem"));
  ASSERT_TRUE(r);
  const DocumentoReporte& d = r->Documento();
  EXPECT_EQ(textos(d, QStringLiteral("t1")), (QStringList{QString(), QStringLiteral("2")}));
  EXPECT_EQ(textos(d, QStringLiteral("t2")), (QStringList{QStringLiteral("3"), QString()}));
  // A quarter shows as 0 in the picture "0", yet it is not zero.
  EXPECT_EQ(textos(d, QStringLiteral("t3")), (QStringList{QStringLiteral("0"), QString()}));
  EXPECT_EQ(textos(d, QStringLiteral("lbNumeracionPaginas")), QStringList{QStringLiteral("Página 1 de 1")});
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CatalogoPrueba);
