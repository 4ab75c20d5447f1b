// A printed sale of 50 lines (five of them with serials, a presentation,
// packages, a customer branch with its address and three payments): its
// data prepared by the sales-document branch (the header read, the
// payments, the serial texts written under the run's instance, the query
// composed) and the prepared query opened with every value of every row
// read, against its baseline: the bare SELECT of the sale's lines plus the
// three header reads of the sale, its payments and its invoice, each opened
// and read the same way. One report service serves every run (its end
// removes the serial rows). Both engines, the database from the shipped
// scripts. Goal: the prepared document within 3 times the baseline.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "clsDB.h"
#include "../support/HogarDeBanco.h"
#include "../support/LecturaCompleta.h"
#include "clsRecordset.h"
#include "computed/TablasTemporalesZel.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/RamaDocumentosVenta.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kLineas = 50;
constexpr int kVenta = 1;

void ejecutar(clsDB& db, const QString& sql, const QVariantList& valores = {}) {
  if (!db.EjecutarSQLParam(sql, nullptr, valores)) BancoDosMotores::Abortar("filling the sale", db);
}

void llenar(clsDB& db) {
  const char* datos[] = {
      "INSERT INTO Marcas (idMarca, Descripcion) VALUES ('ACME', 'Acme')",
      "INSERT INTO Departamentos (idDepartamento, Descripcion, RotuloSerial) VALUES ('DTEL', 'Telefonos', 'IMEI')",
      "INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura, Mostrar) VALUES "
      "('UND', 'Unidad', 'Unidad', 'Und', 0), ('CJ', 'Caja', 'Caja', 'Cj', 1), ('BOT', 'Botella', 'Botella', 'Bot', 0)",
      "INSERT INTO Personal (idPersonal, Descripcion, Nombre) VALUES ('V01', 'Ana', 'Ana Perez')",
      "INSERT INTO Clientes (idCliente, Descripcion, RIF, Direccion) VALUES ('C1', 'Cliente Uno', 'J-1', 'Calle 9')",
      "INSERT INTO ClientesSedes (idCliente, idSede, Descripcion, Direccion) VALUES ('C1', 'S1', 'Sede', 'Calle 1')",
      "INSERT INTO DireccionesPaises (idPais, NombreCorto) VALUES ('ZZ', 'Prueba')",
      "INSERT INTO DireccionesEstados (idPais, idEstado, Nombre) VALUES ('ZZ', 'E1', 'Estado')",
      "INSERT INTO DireccionesMunicipios (idPais, idEstado, idMunicipio, Nombre) VALUES ('ZZ', 'E1', 'M1', 'Mun')",
      "INSERT INTO DireccionesParroquias (idPais, idEstado, idMunicipio, idParroquia, Nombre) VALUES "
      "('ZZ', 'E1', 'M1', 'P1', 'Par')",
      "INSERT INTO ClientesSedesDirecciones (idCliente, idSede, idPais, idEstado, idMunicipio, idParroquia) "
      "VALUES ('C1', 'S1', 'ZZ', 'E1', 'M1', 'P1')",
      "INSERT INTO Ventas (idVenta, idCliente, idSede, idUsuario, RealizadoPor, VentaRealizada, SubTotal, "
      "Descuentos, OtroDescuento, DescuentoPrP, Impuestos, GranTotal, FactorDeCambioUtilizado) VALUES "
      "(1, 'C1', 'S1', 'V01', 'CAJERO', 1, 5000, 0, 0, 0, 800, 5800, 1)",
      "INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Serie) VALUES (1, 0, 12, 'A-', 'B')",
      "INSERT INTO Cajas (idCaja, Descripcion) VALUES ('K1', 'Caja uno')",
      "INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('VTA', 'Venta', 1, 0)",
      "INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, idFormaDePago, Monto) VALUES "
      "('K1', 'VTA', 1, 'EFECTIVO', 2000), ('K1', 'VTA', 1, 'TCREDITO', 2800), ('K1', 'VTA', 1, 'TDEBITO', 1000)",
  };
  for (const char* s : datos) ejecutar(db, QString::fromUtf8(s));
  for (int i = 1; i <= 10; ++i) {
    const QString item = QStringLiteral("IT%1").arg(i, 2, 10, QLatin1Char('0'));
    ejecutar(db,
             QStringLiteral("INSERT INTO Items (idItem, Descripcion, Descripcion2, idMarca, idDepartamento, "
                            "RequiereSeriales, Contenido, RotuloContenido) VALUES (?, ?, ?, ?, 'DTEL', ?, 750, 'ml')"),
             {item, QStringLiteral("Articulo ") + item, i % 2 ? QVariant(QStringLiteral("largo")) : QVariant(),
              i % 3 ? QStringLiteral("ACME") : QStringLiteral("DEF"), i == 1 ? 1 : 0});
    ejecutar(db,
             QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) VALUES "
                            "(?, 'UND', 1, 1), (?, 'CJ', 0, 12)"),
             {item, item});
  }
  for (int n = 0; n < kLineas; ++n) {
    const QString item = QStringLiteral("IT%1").arg(n % 10 + 1, 2, 10, QLatin1Char('0'));
    const bool caja = n % 4 == 0;
    ejecutar(
        db,
        QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idVenta, idItem, idUnidad, Cant, "
                       "PrecioUnitario, PrecioTotalNeto, DescuentoTotalNeto, RequiereSeriales, "
                       "ContieneInfoPresentacion, InfoPresentacionPzas, InfoPresentacionUnidad, "
                       "ContieneInfoBulto, InfoBultoPzas) VALUES (2, ?, ?, ?, 2, 50, 100, 5, ?, ?, 12, 'BOT', ?, 3)"),
        {kVenta, item, caja ? QStringLiteral("CJ") : QStringLiteral("UND"), n % 10 == 0 ? 1 : 0, caja ? 1 : 0,
         caja ? 1 : 0});
  }
  ejecutar(db,
           QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, "
                          "idItemCompuesto) SELECT idMovimientoInventario, 'S1', idItem FROM MovimientoInventario_A "
                          "WHERE RequiereSeriales = 1"));
}

// Every value of every row of an opened set, so that both sides read what
// they fetched.
void abrirYLeer(benchmark::State& state, clsDB& db, const QString& sql, const QVariantList& valores, qint64& n) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, valores)) state.SkipWithError(qPrintable(db.UltimoError().text()));
  n += LeerTodo(rs);
}

void lineasYCabecera(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    qint64 n = 0;
    abrirYLeer(state, *db, QStringLiteral("SELECT * FROM MovimientoInventario_A WHERE idVenta = ?"), {kVenta}, n);
    abrirYLeer(state, *db, QStringLiteral("SELECT * FROM Ventas WHERE idVenta = ?"), {kVenta}, n);
    abrirYLeer(state, *db, QStringLiteral("SELECT * FROM MovimientoCaja WHERE idVenta = ?"), {kVenta}, n);
    abrirYLeer(state, *db, QStringLiteral("SELECT * FROM Documentos WHERE idVenta = ? AND Tipo = 0"), {kVenta}, n);
    benchmark::DoNotOptimize(n);
  }
}

void documentoPreparado(benchmark::State& state, clsDB* db) {
  AplicacionReportesDePrueba app{db};
  auto conector = std::make_shared<ConectorReportesDePrueba>(&app);
  RamaDocumentosVenta rama;
  // One service object, as one caller keeps it for its reports; each run
  // writes its serial rows under its own instance.
  clsZelReportes reportes(conector);
  qint64 filas = 0;
  for (auto _ : state) {
    ContextoCorridaReporte c;
    c.Modulo = QStringLiteral("REPORTES");
    c.ClaveReporte = QStringLiteral("REPORTES_19");
    c.Modo = 1;
    c.Parametros.Entero(QStringLiteral("idVenta"), kVenta);
    c.Parametros.Indicador(QStringLiteral("MonedaExtranjera"), false);
    c.Parametros.Entero(QStringLiteral("TipoEmitido"), 0);
    c.Parametros.ColumnaConstante(QStringLiteral("cpoETIQUETAIMPUESTO"), QStringLiteral("IVA"));
    if (!rama.Preparar(reportes, c)) state.SkipWithError("the document was not prepared");
    clsRecordset rs;
    if (!db->AbrirRsParam(rs, c.SQL, c.Valores)) state.SkipWithError(qPrintable(db->UltimoError().text()));
    filas = rs.RecordCount();
    benchmark::DoNotOptimize(LeerTodo(rs));
  }
  state.counters["filas"] = static_cast<double>(filas);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const HogarDeBanco hogar;
  TablasTemporalesZel::Instalar();
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_DocumentoVenta", llenar);
    bases.Registrar("BM_LineasMasTresCabeceras", lineasYCabecera, benchmark::kMillisecond);
    bases.Registrar("BM_DocumentoVentaPreparado", documentoPreparado, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
