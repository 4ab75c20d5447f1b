// The tax columns of a printed sale document as the invoice route sends
// them (the tax engine's typed values: texts, amounts, rates and Nulls),
// through the program's report service, bound by the sales document branch, read back on each engine
// through a workstation's connection with their exact figures (rates with
// eight decimals, amounts with four) and Null where the engine has none.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <utility>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "IServicioReportes.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "computed/TablasTemporalesZel.h"
#include "engine/AlcanceCompania.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/ServicioReportesZel.h"
#include "engine/clsZelReportes.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "querybuilder/RamaDocumentosVenta.h"

namespace {

// Sends typed tax columns through the report service and checks that they come back from the
// database with the same figures. The request's constant columns reach the sales document branch,
// which leaves SQL and bound values in a context; the test then runs that SQL on the workstation's
// connection and compares the row column by column. Rows are seeded through the schema's own
// connection, while the report is read through a second one, so the fixture must open and release
// them in order. Expected figures are written as text and parsed by the same helpers that build
// the sent values.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
// Like M, it dereferences the parsed result unchecked, so it is only for literals that are known
// to read, written with a decimal point.
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

class ColumnasImpuestoFactura : public PruebaConEsquema {
 protected:
  // The rows go in first, then the workstation opens and its connection is handed to puesto, and
  // last the temporary tables are registered as a service.
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The rows run from master data to the sale and its line, so that what each one refers to is
    // already there.
    for (const char* s : {
             "INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'Cliente Uno')",
             "INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura, Mostrar) VALUES "
             "('KGR', 'Kilo', 'Kilogramo', 'Kgr', 0)",
             "INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento) VALUES ('QUE', 'Queso', 'DEF', 'DEF')",
             "INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) VALUES ('QUE', 'KGR', 1, 1)",
             "INSERT INTO Ventas (idVenta, idCliente, idUsuario, RealizadoPor, VentaRealizada, SubTotal, Impuestos, "
             "GranTotal, FactorDeCambioUtilizado) VALUES (100, 'C1', 'DEF', 'CAJERO', 1, 107.0003, 20.4593, "
             "127.4596, 1)",
             "INSERT INTO MovimientoInventario_A (Tipo, idVenta, idItem, idUnidad, Cant, PrecioUnitario) VALUES "
             "(2, 100, 'QUE', 'KGR', 1, 100)",
         }) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("impuestos"), estacion, error))
        << error.toStdString();
    puesto.Conexion(estacion);
    tablas = std::make_shared<TablasTemporalesZel>();
    RegistroServicios::Instalar<TablasTemporalesReporte>(tablas);
  }
  // gtest also calls this after a skipped or failed SetUp, when tablas may still be null and
  // reportes was never built. The report object goes first because it reaches puesto through the
  // connector; puesto then drops its copy of the connection before the workstation closes it, and
  // the base comes last because closing still uses db().
  void TearDown() override {
    reportes.reset();
    RegistroServicios::RetirarSiEs<TablasTemporalesReporte>(tablas.get());
    puesto.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }
  clsZelReportes& Reportes() {
    // Built on first use, by which time SetUp has given puesto its connection, and kept until
    // TearDown.
    if (!reportes) reportes = std::make_unique<clsZelReportes>(conector);
    return *reportes;
  }

  EstacionDiaria estacion_;
  MensajesGuionados mensajes;
  EntornoTemporal entorno;
  clsDB puesto;
  // It takes the address of puesto, and the connector below takes the address of app, so these
  // members must stay declared in this order: they are built downwards and destroyed upwards.
  AplicacionReportesDePrueba app{&puesto};
  std::shared_ptr<ConectorReportesDePrueba> conector = std::make_shared<ConectorReportesDePrueba>(&app);
  std::shared_ptr<TablasTemporalesZel> tablas;
  std::unique_ptr<clsZelReportes> reportes;
};

TEST_P(ColumnasImpuestoFactura, LasColumnasDelMotorLleganExactasAlDocumento) {
  IServicioReportes::Solicitud s;
  s.Numero = 19;
  s.Parametros.Entero(QStringLiteral("idVenta"), 100);
  s.Parametros.Indicador(QStringLiteral("MonedaExtranjera"), false);
  s.Parametros.Entero(QStringLiteral("TipoEmitido"), 0);
  // The percent sign, brackets and colon must arrive as written.
  s.Parametros.ColumnaConstante(QStringLiteral("cpoETIQUETAIMPUESTO"), QStringLiteral("IVA (16%):"));
  // A 16 % tax and a rate of eight decimals with an additional part shown
  // apart, as the tax engine gives them.
  const QVariant nulo;
  // The figures agree with each other: 77.16 x 0.16 = 12.3456 exactly, and 30.0003 x 0.21234567 =
  // 6.37043..., kept as 6.3704. The second rate of tax 002 is the first one times 100.
  const std::pair<const char*, QVariant> impuestos[] = {
      {"cpoIMPUESTO_SIG1_001", QStringLiteral("IVA")},
      {"cpoIMPUESTO_ALIC1_001", QVariant::fromValue(T("0.16"))},
      {"cpoIMPUESTO_BI_001", QVariant::fromValue(M("77.16"))},
      {"cpoIMPUESTO_IMP_001", QVariant::fromValue(M("12.3456"))},
      {"cpoIMPUESTO_SIG_ADICIONAL_001", nulo},
      {"cpoIMPUESTORET_RET_001", nulo},
      {"cpoIMPUESTO_ALIC1_002", QVariant::fromValue(T("0.21234567"))},
      {"cpoIMPUESTO_ALIC2_002", QVariant::fromValue(T("21.234567"))},
      {"cpoIMPUESTO_BI_002", QVariant::fromValue(M("30.0003"))},
      {"cpoIMPUESTO_IMP_002", QVariant::fromValue(M("6.3704"))},
      {"cpoIMPUESTO_ADICIONAL_002", QVariant::fromValue(M("3"))},
      {"cpoIMPUESTO_SIG_ADICIONAL_002", QStringLiteral("IMPUESTO AL LUJO:")},
      {"cpoIMPUESTORET_ISLR", nulo},
      {"cpoIMPUESTO_TOTALGENERAL", QVariant::fromValue(M("125.8763"))},
  };
  for (const auto& [alias, valor] : impuestos) s.Parametros.ColumnaConstante(QString::fromLatin1(alias), valor);

  // Declared outside the callback, which fills it by reference, so the SQL and values can still be
  // read after the service returns.
  ContextoCorridaReporte contexto;
  ServicioReportesZel servicio([this] { return conector; }, [&](qint16 numero, const PeticionReporte& p) {
    contexto.Modulo = QStringLiteral("REPORTES");
    contexto.ClaveReporte = QStringLiteral("REPORTES_") + QString::number(numero);
    contexto.Modo = 0;
    // Taken from the petition the service hands over, not from s, so the columns checked have
    // really passed through the service.
    contexto.Parametros = p.Parametros;
    contexto.Alcance = std::make_shared<AlcanceCompania>();
    return RamaDocumentosVenta().Preparar(Reportes(), contexto);
  });
  ASSERT_TRUE(servicio.Reporte(s));
  // A quote inside a value would mean it had been turned into an SQL literal before being bound.
  for (const QVariant& v : contexto.Valores)
    EXPECT_FALSE(v.toString().contains(u'\'')) << "values stay values";

  clsRecordset rs;
  ASSERT_TRUE(puesto.AbrirRsParam(rs, contexto.SQL, contexto.Valores)) << puesto.UltimoError().text().toStdString();
  // Without a row there would be nothing to compare, so the test stops here.
  ASSERT_FALSE(rs.Eof());
  const auto leer = [&](const char* c) { return rs.Valor(QString::fromLatin1(c)); };
  // The letter picks how the column is converted before comparing; a Null case has no expected
  // text.
  struct Caso {
    const char* columna;
    char tipo;  // 't' rate, 'm' amount, 's' text, 'n' Null
    const char* valor;
  };
  const Caso casos[] = {
      {"cpoIMPUESTO_ALIC1_001", 't', "0.16"},
      {"cpoIMPUESTO_ALIC1_002", 't', "0.21234567"},
      {"cpoIMPUESTO_ALIC2_002", 't', "21.234567"},
      {"cpoIMPUESTO_BI_001", 'm', "77.16"},
      {"cpoIMPUESTO_IMP_001", 'm', "12.3456"},
      {"cpoIMPUESTO_BI_002", 'm', "30.0003"},
      {"cpoIMPUESTO_IMP_002", 'm', "6.3704"},
      {"cpoIMPUESTO_ADICIONAL_002", 'm', "3"},
      {"cpoIMPUESTO_SIG1_001", 's', "IVA"},
      {"cpoIMPUESTO_SIG_ADICIONAL_002", 's', "IMPUESTO AL LUJO:"},
      {"cpoETIQUETAIMPUESTO", 's', "IVA (16%):"},
      {"cpoIMPUESTO_SIG_ADICIONAL_001", 'n', nullptr},
      {"cpoIMPUESTORET_RET_001", 'n', nullptr},
      {"cpoIMPUESTORET_ISLR", 'n', nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.columna);
    const QVariant v = leer(c.columna);
    switch (c.tipo) {
      case 't':
        // Compared as a rate, not as a floating-point number, so all eight decimals of 0.21234567
        // count.
        EXPECT_EQ(TasaImpuesto::desdeVariant(v), T(c.valor));
        // A number, not a text: the report can compute with it.
        if (motor() == MotorPrueba::SQLite) {
          // SQLite gives each value its own type, so a rate bound as text could come back as text
          // and still pass the comparison above.
          EXPECT_NE(v.typeId(), QMetaType::QString);
        }
        break;
      case 'm':
        EXPECT_EQ(clsRecordset::MontoDe(v), M(c.valor));
        break;
      case 's':
        EXPECT_EQ(clsRecordset::TextoDe(v), QString::fromUtf8(c.valor));
        break;
      default:
        EXPECT_TRUE(v.isNull());
    }
  }
  // The total is 77.16 + 30.0003 + 12.3456 + 6.3704, with the additional 3 left out. The seeded
  // sale holds 127.4596 instead, so a total taken from the sale would fail here.
  EXPECT_EQ(clsRecordset::MontoDe(leer("cpoIMPUESTO_TOTALGENERAL")), M("125.8763"));
}

// The TEST_P body runs only through an instantiation, which supplies the engine that motor()
// reports.
VELMORA_EN_CADA_MOTOR(ColumnasImpuestoFactura);

}  // namespace
