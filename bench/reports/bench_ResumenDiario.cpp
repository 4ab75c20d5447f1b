// The daily sales summary (report 5) over a day of 2,000 sales with three
// lines each, their cash movements, some expenses, events and bank
// movements: the whole run through builder I (its dialogs scripted, the
// eleven built-in section designs created into the run's slots, each
// section's data composed and bound, the captions written) with every
// slot's rows then read to the end, against its baseline: the same eleven sections'
// queries, each opened and read to the end alone (the sales totals through
// their service, which reads the figures as it composes them), and the
// day's sale lines and tax rows read whole, which the department section
// spreads each sale's discount and taxes over. The section
// still to come (department classes 101, of builder II) is a stand-in
// listing the day's sales. Both engines, the
// database from the shipped scripts. Goal: the summary within 1.3 times
// its queries run alone.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>

#include "AplicacionReportesDePrueba.h"
#include "FabricaIntervalos.h"
#include "IIntervalos.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "../support/HogarDeBanco.h"
#include "../support/LecturaCompleta.h"
#include "clsRecordset.h"
#include "componente/ReporteGrafico.h"
#include "computed/RenglonesVentaTemporal.h"
#include "computed/TablasTemporalesZel.h"
#include "designs/CatalogoDisenos.h"
#include "dialogos/DialogosInstalados.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EleccionDisenoReporte.h"
#include "engine/SeccionesResumenDiario.h"
#include "engine/SeleccionCompaniaReporte.h"
#include "engine/VentanasReportes.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "querybuilder/LlamadaReporte1.h"
#include "querybuilder/PeriodoSeccionResumen.h"
#include "querybuilder/RamaReporte1.h"
#include "querybuilder/RamaResumenDiario.h"
#include "querybuilder/RamasReporte1.h"
#include "querybuilder/TablaPruebasReporte1.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kVentas = 2000;
constexpr int kLineas = 3;
const QDate kDia(2026, 5, 4);

QString Clave(int n) { return RegistroConstructoresReporte::ClaveNumerada(n); }

void ejecutar(clsDB& db, const QString& sql, const QVariantList& valores = {}) {
  if (!db.EjecutarSQLParam(sql, nullptr, valores)) BancoDosMotores::Abortar("filling the day", db);
}

QDateTime momento(int i, int de) { return QDateTime(kDia, QTime(8, 0)).addSecs(i * 12 * 3600 / de); }

void llenar(clsDB& db) {
  const char* datos[] = {
      "INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'UNO'), ('C2', 'DOS')",
      "INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('D1', 'Uno'), ('D2', 'Dos'), ('D3', 'Tres')",
      "INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('GASTO', 'GASTOS', 0, 0)",
      "INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB1', 'DEF')",
      "INSERT INTO OperacionBancos (idOperacionBanco, Descripcion) VALUES ('DEP', 'DEPOSITO')",
  };
  for (const char* s : datos) ejecutar(db, QString::fromUtf8(s));
  for (int i = 1; i <= 5; ++i) {
    const QString v = QStringLiteral("V%1").arg(i);
    ejecutar(db,
             QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Estado_Venta) VALUES (?, ?, ?, 1)"),
             {v, v, v});
  }
  for (int i = 1; i <= 30; ++i)
    ejecutar(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES (?, ?, ?)"),
             {QStringLiteral("IT%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Articulo %1").arg(i),
              QStringLiteral("D%1").arg(i % 3 + 1)});

  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, Inv, idCliente, idUsuario, "
                     "RealizadoPor, VentaRealizada, CobroAdelantado, Anulado, FechaCreacion, SubTotal, Descuentos, "
                     "OtroDescuento, Impuestos, GranTotal) VALUES"),
      QStringLiteral("(?, 'DEF', 'DEF', 'DEF', 'DEF', ?, ?, 1, 0, 0, ?, 300, 0, 0, 48, 348)"), kVentas,
      [](int i) -> QVariantList {
        return {i + 1, QStringLiteral("V%1").arg(i % 5 + 1), i % 2 ? QStringLiteral("ANA") : QStringLiteral("LUIS"),
                momento(i, kVentas)};
      });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idVenta, idItem, idUnidad, Cant, PrecioUnitario, "
                     "PrecioTotalNeto, DescuentoTotalNeto, Impuesto, CostoTotalNeto, Valido, Anulado, Quitado) VALUES"),
      QStringLiteral("(2, ?, ?, 'UND', ?, 50, 100, 0, 16, 60, 1, 0, 0)"), kVentas * kLineas,
      [](int i) -> QVariantList {
        return {i / kLineas + 1, QStringLiteral("IT%1").arg(i % 30 + 1, 2, 10, QLatin1Char('0')), i % 50 ? 2 : -2};
      });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, Fecha, idVenta, Anulado, "
                     "idCompania, idSedeCompania) VALUES"),
      QStringLiteral("(?, ?, 348, ?, ?, 0, 'DEF', 'DEF')"), kVentas, [](int i) -> QVariantList {
        return {i % 3 ? QStringLiteral("C1") : QStringLiteral("C2"),
                i % 4 ? QStringLiteral("EFECTIVO") : QStringLiteral("TDEBITO"), momento(i, kVentas), i + 1};
      });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, Monto, Fecha, InfoAdic, "
                     "Anulado, idCompania, idSedeCompania) VALUES"),
      QStringLiteral("('C1', 'GASTO', 'EFECTIVO', -10, ?, 'Cafe', 0, 'DEF', 'DEF')"), 20,
      [](int i) -> QVariantList { return {momento(i, 20)}; });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO Eventos (idEvento, Fecha, RealizadoPor, Tipo, NombreCorto, Descripcion, "
                     "idCompania) VALUES"),
      QStringLiteral("(?, ?, 'ANA', 1, 'VAN', 'evento', 'DEF')"), 30,
      [](int i) -> QVariantList { return {i + 1, momento(i, 30)}; });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Monto, Fecha, Documento, "
                     "idCompania, idSedeCompania) VALUES"),
      QStringLiteral("(?, 'CB1', 'DEP', 500, ?, 'D', 'DEF', 'DEF')"), 10,
      [](int i) -> QVariantList { return {i + 1, momento(i, 10)}; });
}

// The stand-in sections: the day's sales, bound.
bool sustituta(ContextoCorridaReporte& c) {
  const std::optional<PeriodoSeccionResumen> p = PeriodoSeccionResumen::Leer(c.Parametros);
  if (!p) return false;
  c.SQL = QStringLiteral("SELECT Ventas.idVenta AS cpoCODIGO, Ventas.GranTotal AS cpoTOTAL FROM Ventas WHERE ") +
          p->Condicion(QStringLiteral("Ventas.FechaCreacion")) + QStringLiteral(" ORDER BY Ventas.idVenta");
  c.Valores = p->Valores();
  return true;
}
class EtapaSustituta : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override {
    return modulo == QLatin1String("REPORTES") && clave == Clave(101);
  }
  DeclaracionParametros Declaracion(const QString&, const QString&) const override {
    DeclaracionParametros d;
    return PeriodoSeccionResumen::Declarar(d, false);
  }
  bool Preparar(clsZelReportes&, ContextoCorridaReporte& c) override { return sustituta(c); }
};

// The scripted dialogs: every section, the period typed by hand, the day.
class IntervaloDelDia : public IIntervalos {
 public:
  bool form_qryIntervalo(const QString&, QString&, QString& Descriptor, const QString&, int, const QString&,
                         QDateTime& rFInicio, QDateTime& rFFin, bool, bool) override {
    Descriptor = QStringLiteral("Período del 04-may-26");
    rFInicio = rFFin = QDateTime(kDia, QTime(0, 0));
    return true;
  }
};
class TodasLasSecciones : public VentanasReportes {
 public:
  bool Abrir(clsZelReportes&, const QString& ventana, const QString&) override {
    if (ventana != QLatin1String(SeccionesResumenDiario::kVentana)) return false;
    if (auto* e = SeccionesResumenDiario::EleccionEnCurso()) *e = SeccionesResumenDiario::Todas();
    return true;
  }
};
qint32 periodoManual(bool, qint32, qint32, const QString&, const QString&, const QString&, const QString&,
                     const QString&) {
  return 1;
}

// Builder I with the program's branches of the summary and its sections
// and the stand-in of builder II.
struct Marco {
  std::shared_ptr<RamasReporte1> ramas = std::make_shared<RamasReporte1>();
  RegistroConstructoresReporte registro;
  std::shared_ptr<ConstructorDatosReporte1> constructor;
  Marco() {
    for (int n : {5, 4, 30, 8, 60, 6, 7, 69, 42, 57, 10}) {
      const int prueba = TablaPruebasReporte1::PruebaDeClave(Clave(n));
      ramas->Registrar(TablaPruebasReporte1::ClavesDePrueba(prueba), RamasReporte1::Global().Rama(prueba));
    }
    registro.Registrar(RegistroConstructoresReporte::Etapa::II, std::make_shared<EtapaSustituta>());
    constructor = std::make_shared<ConstructorDatosReporte1>(ramas, &registro);
  }
};

ContextoCorridaReporte contexto(int n, qint32 modo, ReporteGrafico* d) {
  ContextoCorridaReporte c;
  c.Modulo = QStringLiteral("REPORTES");
  c.ClaveReporte = Clave(n);
  c.Modo = modo;
  c.Diseno = d;
  auto a = std::make_shared<AlcanceCompania>();
  a->CompaniaCodigo = a->CompaniaSede = a->CompaniaInventario = QStringLiteral("DEF");
  c.Alcance = a;
  return c;
}

// The baseline: each section's queries alone. The sales totals (4) read
// their data while the totals service composes them (its query is a row
// of the figures read), so its service runs in every iteration; every
// other section's query is composed once as the summary's run composes it
// (in text mode, which binds nothing) and then opened and read.
void consultasSolas(benchmark::State& state, clsDB* db) {
  AplicacionReportesDePrueba app{db};
  app.Compania_().Codigo = QStringLiteral("DEF");
  auto conector = std::make_shared<ConectorReportesDePrueba>(&app);
  clsZelReportes reportes(conector);
  Marco marco;
  RamaResumenDiario::Periodo periodo;
  periodo.desde = periodo.hasta = QDateTime(kDia, QTime(0, 0));
  QList<ContextoCorridaReporte> consultas;
  std::optional<PeriodoSeccionResumen> totales;
  for (const SubreporteReporte1& s : RamaResumenDiario::Subreportes(periodo)) {
    if (s.Numero == 4) {
      totales = PeriodoSeccionResumen::Leer(s.Parametros);
      continue;
    }
    ContextoCorridaReporte c = contexto(s.Numero, 0, nullptr);
    c.Parametros = s.Parametros;
    if (!marco.constructor->Preparar(reportes, c) || c.SQL.isEmpty()) {
      state.SkipWithError(qPrintable(QStringLiteral("section %1 not composed: %2").arg(s.Numero).arg(c.Motivo)));
      return;
    }
    consultas << c;
  }
  if (!totales) {
    state.SkipWithError("no period for the sales totals");
    return;
  }
  const SeleccionCompaniaReporte::Condicion ventas{totales->Condicion(QStringLiteral("Ventas.FechaCreacion")),
                                                   totales->Valores()};
  // The day's sales, as the department section takes them.
  const QString dia = QStringLiteral("V.idCompania = ? AND V.FechaCreacion >= ? AND V.FechaCreacion < ?");
  const QVariantList valoresDia{QStringLiteral("DEF"), QDateTime(kDia, QTime(0, 0)),
                                QDateTime(kDia.addDays(1), QTime(0, 0))};
  const QString lineas = RenglonesVentaTemporal::ConsultaRenglones(db->Sintaxis(), QStringLiteral("V"), dia);
  const QString impuestos = RenglonesVentaTemporal::ConsultaImpuestos(QStringLiteral("V"), dia);
  qint64 filas = 0;
  for (auto _ : state) {
    filas = 0;
    for (const QString& q : {lineas, impuestos}) {
      clsRecordset rs;
      if (!db->AbrirRsParam(rs, q, valoresDia)) state.SkipWithError(qPrintable(db->UltimoError().text()));
      benchmark::DoNotOptimize(LeerTodo(rs));
    }
    QString salida;
    if (!reportes.Srv_TotalesVenta(ventas, salida, totales->Caja(), true)) state.SkipWithError("no sales totals");
    clsRecordset t;
    if (!db->AbrirRsParam(t, salida, {})) state.SkipWithError(qPrintable(db->UltimoError().text()));
    benchmark::DoNotOptimize(LeerTodo(t));
    filas += t.RecordCount();
    for (const ContextoCorridaReporte& c : consultas) {
      clsRecordset rs;
      if (!db->AbrirRsParam(rs, c.SQL, c.Valores)) state.SkipWithError(qPrintable(db->UltimoError().text()));
      benchmark::DoNotOptimize(LeerTodo(rs));
      filas += rs.RecordCount();
    }
  }
  state.counters["filas"] = static_cast<double>(filas);
}

// The summary's run through the frame, each slot's rows read to the end.
void resumenDiario(benchmark::State& state, clsDB* db) {
  AplicacionReportesDePrueba app{db};
  app.Compania_().Codigo = QStringLiteral("DEF");
  auto conector = std::make_shared<ConectorReportesDePrueba>(&app);
  clsZelReportes reportes(conector);
  Marco marco;
  qint64 filas = 0;
  for (auto _ : state) {
    const std::unique_ptr<ReporteGrafico> anfitrion = DisenosIntegrados::Crear(EleccionDisenoReporte::DisenoFijo(5));
    ContextoCorridaReporte c = contexto(5, 1, anfitrion.get());
    if (!marco.constructor->Preparar(reportes, c)) {
      state.SkipWithError(qPrintable(QStringLiteral("the summary was not prepared: ") + c.Motivo));
      return;
    }
    filas = 0;
    for (const auto& d : c.Subreportes) {
      if (!d || !d->Datos()) {
        state.SkipWithError("a section without its data");
        return;
      }
      benchmark::DoNotOptimize(LeerTodo(*d->Datos()));
      filas += d->Datos()->RecordCount();
    }
  }
  state.counters["filas"] = static_cast<double>(filas);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The cash-flow question is answered No, as an unattended run answers.
  const HogarDeBanco hogar;
  TablasTemporalesZel::Instalar();
  RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>(
      []() -> std::unique_ptr<IIntervalos> { return std::make_unique<IntervaloDelDia>(); }));
  RegistroServicios::Instalar<VentanasReportes>(std::make_shared<TodasLasSecciones>());
  DialogosInstalados::InstalarOpciones(&periodoManual);
  // The built-in designs beside the program: the summary's host and its
  // sections' own, each read from its file on its first use.
  QString error;
  if (CatalogoDisenos::Registrar(QString(), error) == 0) {
    std::fprintf(stderr, "bench_ResumenDiario: no built-in designs: %s\n", qPrintable(error));
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ResumenDiario", llenar);
    bases.Registrar("BM_ConsultasDeLasSeccionesSolas", consultasSolas, benchmark::kMillisecond);
    bases.Registrar("BM_ResumenDiario", resumenDiario, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
