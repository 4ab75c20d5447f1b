/*
 * Runs a SELECT for a search window and lists its rows there. MostrarVentanaBusqueda builds the
 * window through the installed factory, copies the options into it and calls
 * AbrirConsultaBusqueda, which stores the SQL on the window and opens the query.
 * LlenarReportBusqueda does the second half once the query has completed: it moves the rows to the
 * grid, sets the count text and may close the window. Limit, SQL, query object and remembered row
 * sit on the window, while the factory is global and guarded by a mutex.
 */
#include "busqueda/basVentanaBusqueda.h"

#include <QCursor>
#include <QMutex>
#include <QObject>
#include <QVariant>

#include "busqueda/ConsultaBusqueda.h"
#include "busqueda/IVentanaBusqueda.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "errores/ErroresZel.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"
#include "ServicioVecino.h"

const QString basVentanaBusqueda::kTextoRealizandoConsulta = QStringLiteral("Realizando consulta favor esperar...");
const QString basVentanaBusqueda::kTextoLlenandoLista = QStringLiteral("Llenando lista, favor esperar...");
const QString basVentanaBusqueda::kTextoSinElementos = QStringLiteral("(Sin elementos)");
const QString basVentanaBusqueda::kTextoErrorBusqueda = QStringLiteral("Error al intentar ejecutar búsqueda");

namespace {
QMutex g_mutex;
basVentanaBusqueda::FabricaVentana g_fabrica;

QString cadena(int numero) { return TablaCadenas::zelVuzazir().texto(numero); }

void mostrarErrorConsulta(const ConsultaBusqueda* c) {
  if (!c) return;
  ErroresZel::MostrarERRExt(c->NumeroError(), QStringLiteral("Error"), c->TextoError());
}

// The opener shows the busy pointer while the search runs. Only a window has
// a pointer; any other owner is left alone.
class PunteroEspera {
 public:
  explicit PunteroEspera(QObject* ventana) : ventana_(ventana) {
    if (!ventana_) return;
    // An object without a cursor property gives an invalid QVariant here, and the destructor uses
    // that same test to know whether there is anything to put back.
    anterior_ = ventana_->property("cursor");
    if (anterior_.isValid()) ventana_->setProperty("cursor", QVariant::fromValue(QCursor(Qt::WaitCursor)));
  }
  ~PunteroEspera() {
    if (ventana_ && anterior_.isValid()) ventana_->setProperty("cursor", anterior_);
  }
  PunteroEspera(const PunteroEspera&) = delete;
  PunteroEspera& operator=(const PunteroEspera&) = delete;

 private:
  QObject* ventana_;
  QVariant anterior_;
};
}  // namespace

void basVentanaBusqueda::EstablecerFabrica(FabricaVentana fabrica) {
  QMutexLocker l(&g_mutex);
  g_fabrica = std::move(fabrica);
}

bool basVentanaBusqueda::AbrirConsultaBusqueda(IVentanaBusqueda& Ventana, const QString& vSQL,
                                               const QString& TamanoColumna) {
  ModeloReport& grid = Ventana.ReportBusqueda();
  grid.AjustesEditables().textoSinFilas = kTextoSinElementos;
  // The selected row is noted before the new query replaces the list, so that LlenarReportBusqueda
  // can select it again when the choice isn't automatic.
  Ventana.CacheReportFila(ListadoReport::FilaSeleccionada(grid));
  if (TamanoColumna == QLatin1String("t") || TamanoColumna == QLatin1String(".t"))
    grid.AjustesEditables().tamanoFuente = 14;
  Ventana.ModoCarga(true);

  clsDB* db = Ventana.BaseDatos() ? Ventana.BaseDatos() : Core::BaseDatosAplicacion();
  Ventana.SQLSalida(vSQL);
  // The limit goes where the connected dialect wants it (after DISTINCT,
  // or as a LIMIT clause), never as a fixed TOP.
  const clsSQLSyntaxEngine sintaxis = db ? db->Sintaxis() : clsSQLSyntaxEngine();
  Ventana.SQLSalidaL(sintaxis.LimitarRegistrosSQL(Ventana.LimiteRegistro(), vSQL));
  // A limit below 1 means no limit: 0 runs vSQL as given, 200 runs the text built by
  // LimitarRegistrosSQL.
  const QString texto = Ventana.LimiteRegistro() < 1 ? Ventana.SQLSalida() : Ventana.SQLSalidaL();

  if (Ventana.Recordset()) Ventana.DestruirRecordset();
  Ventana.CrearRecordset();
  ConsultaBusqueda* rs = Ventana.Recordset();
  if (!db) {
    ErroresZel::MostrarERRExt(0, QStringLiteral("Error"), QStringLiteral("No hay una base de datos abierta."));
    return false;
  }
  if (!rs->Abrir(*db, texto)) {
    mostrarErrorConsulta(rs);
    return false;
  }
  return true;
}

void basVentanaBusqueda::LlenarReportBusqueda(IVentanaBusqueda& Ventana, bool SeleccionAutomatica) {
  ConsultaBusqueda* consulta = Ventana.Recordset();
  clsRecordset* rs = consulta ? consulta->Recordset() : nullptr;
  // Without a recordset there is nothing to list. The error is read before DestruirRecordset lets
  // go of the query, and ConsultaFallida comes last because it may close the window.
  if (!rs) {
    // The window stays as it is (loading); the user closes it.
    mostrarErrorConsulta(consulta);
    Ventana.DestruirRecordset();
    Ventana.ConsultaFallida();
    return;
  }
  Ventana.CaptionCantidad(kTextoLlenandoLista);
  Ventana.Refrescar();
  Ventana.AcomodarColumnas();
  Ventana.TotalRegistros(rs->RecordCount());
  ModeloReport& grid = Ventana.ReportBusqueda();
  if (Ventana.TotalRegistros() > 0) {
    rs->MoveFirst();
    ListadoReport::AgregarFilaRecordset(grid, *rs);
  }
  // The rows now live only in the grid.
  Ventana.DestruirRecordset();
  const int registros = grid.CantidadRegistros();
  // ColumnasOcultar is the index of the last hidden column, not a count: 0 hides the first column,
  // 1 the first two, and -1 none. The second test covers a query with fewer columns than that.
  for (int c = 0; c <= Ventana.ColumnasOcultar() && c < grid.CantidadColumnas(); ++c)
    grid.ColumnaEditable(c).visible = false;
  ListadoReport::AjustarColumnas(grid);
  Ventana.ModoCarga(false);

  const qint32 limite = Ventana.LimiteRegistro();
  const qint32 total = Ventana.TotalRegistros();
  if (limite < 1 || limite > total) {
    Ventana.CaptionCantidad(cadena(kCadenaEncontrados) + QString::number(total));
  } else {
    // The query may have been cut at the limit.
    Ventana.CaptionCantidad(cadena(kCadenaMostrandoPrimeros) + QString::number(registros) + cadena(kCadenaElementos));
    Ventana.HabilitarMostrarTodo(true);
  }

  if (!SeleccionAutomatica) {
    ListadoReport::SeleccionarFila(grid, Ventana.CacheReportFila(), true);
    return;
  }
  if (total < 1) {
    if (!Ventana.NoAvisarSiNoSeEncontro())
      ServicioMensajes::MsgBox(cadena(kCadenaSinResultados), vb::Exclamation, Ventana.CaptionVentana());
    // The window may not be up yet: MostrarOK(false) tells MostrarVentanaBusqueda not to show it,
    // and CerrarVentana covers one that is already open.
    Ventana.MostrarOK(false);
    Ventana.SalvarForm(false);
    Ventana.CerrarVentana();
    return;
  }
  // Row 0 is selected before any closing because closing reads the result from the selected row.
  ListadoReport::SeleccionarFila(grid, 0, false);
  if (total == 1 && !Ventana.MostrarSiempre()) {
    Ventana.MostrarOK(false);
    Ventana.CerrarSiEstaVisible();
  }
}

bool basVentanaBusqueda::MostrarVentanaBusqueda(const ArgumentosVentanaBusqueda& a, ResultadoVentanaBusqueda& r) {
  // Reset first, so the early returns leave default values and not those of a former search.
  r = ResultadoVentanaBusqueda();
  PunteroEspera puntero(a.FormOrigen);
  FabricaVentana fabrica;
  {
    // Copied under the lock and called outside it: QMutex isn't recursive, so a factory that
    // reached EstablecerFabrica would otherwise block itself.
    QMutexLocker l(&g_mutex);
    fabrica = g_fabrica;
  }
  std::unique_ptr<IVentanaBusqueda> v = fabrica ? fabrica() : nullptr;
  if (!v) return ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de búsqueda"));

  // The options go in before AbrirConsultaBusqueda, which reads the database and the limit from
  // the window; a null db makes it use the application's.
  v->BaseDatos(a.db);
  v->LimiteRegistro(a.LimiteRegistro);
  if (!a.TituloVentana.isEmpty()) v->CaptionVentana(a.TituloVentana);
  if (!a.CaptionBotonCerrar.isEmpty()) v->CaptionBotonCerrar(a.CaptionBotonCerrar);
  v->NoAvisarSiNoSeEncontro(a.NoAvisarSiNoSeEncontro);
  v->SalvarForm(true);
  v->MostrarSiempre(a.MostrarSiempre);

  const QString producto = Seguridad::NombreProducto();
  if (!AbrirConsultaBusqueda(*v, a.vSQL, a.TamanoColumna)) {
    ServicioMensajes::MsgBox(kTextoErrorBusqueda, vb::Exclamation, producto);
    return false;
  }
  if (v->MostrarOK() || v->MostrarSiempre()) v->Mostrar(a.FormOrigen);
  // A background query reports its failure only once the window is up; it
  // then closed itself, and the search ends as one that could not be run.
  if (v->FalloAlAbrir()) {
    ServicioMensajes::MsgBox(kTextoErrorBusqueda, vb::Exclamation, producto);
    return false;
  }
  r.TotalRegistros = v->TotalRegistros();
  r.Resultado = v->Resultado();
  return true;
}

bool basVentanaBusqueda::FichaVentanaBusqueda(const QString& vSQL, QString& Resultado, const QString& TamanoColumna,
                                              QObject* FormOrigen, qint32* TotalRegistros, qint16 vSortKey,
                                              const QString& TituloVentana) {
  ArgumentosVentanaBusqueda a;
  a.vSQL = vSQL;
  a.TamanoColumna = TamanoColumna;
  a.FormOrigen = FormOrigen;
  a.vSortKey = vSortKey;
  a.TituloVentana = TituloVentana;
  ResultadoVentanaBusqueda r;
  const bool ok = MostrarVentanaBusqueda(a, r);
  Resultado = r.Resultado;
  if (TotalRegistros) *TotalRegistros = r.TotalRegistros;
  return ok;
}
