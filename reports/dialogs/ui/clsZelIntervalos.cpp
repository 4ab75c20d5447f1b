/*
 * Opens the parameter dialogs for the reports and hands back SQL conditions, descriptors and
 * option values. The members that ask something share one path: see whether a window may open,
 * obtain a connector for the length of the call, run the modal dialog and return false if it is
 * cancelled. The period, customer and service questions decline in an express run, while the items
 * and sales-listing ones pass that mode on to their dialog. CadenaRestriccionItems opens no window
 * and just needs the dialect.
 */
#include "clsZelIntervalos.h"

#include <QApplication>
#include <QDebug>
#include <QPushButton>
#include <QListWidget>

#include "IAplicacion.h"
#include "IConectorModulos.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/CondicionPeriodo.h"
#include "dialogs/RestriccionItems.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "dialogs/FiltroItems.h"
#include "engine/EstadoReportes.h"
#include "frmOpcionesListadoVentas.h"
#include "frmQryClientes.h"
#include "frmQryDepositos.h"
#include "frmQryIntervalo.h"
#include "frmQryServicio.h"
#include "frmQryIntervaloMes.h"
#include "mensajes/ServicioMensajes.h"

clsZelIntervalos::clsZelIntervalos(Conector conector, Hoy hoy) : conector_(std::move(conector)), hoy_(std::move(hoy)) {}

// A clock given to the constructor wins over the system date, and it sets the day the period
// windows start from.
QDate clsZelIntervalos::hoy() const { return hoy_ ? hoy_() : QDate::currentDate(); }

namespace {
// The dialect of the connected database for one call; the connector is
// held until the call ends.
struct DialectoLlamada {
  // The raw pointers below are obtained through this connector, so the structure has to stay in
  // scope while they are used.
  std::shared_ptr<IConectorModulos> conector;
  const clsSQLSyntaxEngine* sintaxis = nullptr;
  clsDB* db = nullptr;
  IAplicacion* app = nullptr;
};

// Any link may be missing: without a maker, a connector or an application the pointers stay null,
// and the callers test the ones they need.
DialectoLlamada dialecto(const clsZelIntervalos::Conector& crear) {
  DialectoLlamada d;
  if (crear) d.conector = crear();
  IAplicacion* app = d.conector ? d.conector->Aplicacion() : nullptr;
  d.sintaxis = app ? app->clsSQLSyntaxEngine() : nullptr;
  d.db = app ? app->clsDB() : nullptr;
  d.app = app;
  return d;
}

// True when a window may open now; else logs why the member declines.
bool puedeMostrar(const char* miembro, bool expreso) {
  // The first reason that applies is the one logged: an express run without windows is reported as
  // express.
  const char* motivo = nullptr;
  if (expreso) motivo = "en modo expreso";
  else if (ServicioMensajes::desatendido()) motivo = "en una corrida desatendida";
  else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) motivo = "sin ventanas";
  if (!motivo) return true;
  qInfo().noquote() << "intervalos:" << miembro << motivo << "no abre su ventana; no se elige nada";
  return false;
}
}  // namespace

bool clsZelIntervalos::form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor,
                                         const QString& TextoCancelar, int PosicionLista,
                                         const QString& TituloVentana, QDateTime& rFInicio, QDateTime& rFFin,
                                         bool ModoMensual, bool ModoMensualMesAnterior) {
  Q_UNUSED(ModoMensualMesAnterior);
  // A month may be asked for its dates alone (the VAT return's): with no
  // column there is no condition to compose.
  const bool sinColumna = Campo.isEmpty() && ModoMensual;
  // Campo is used as a column name in the SQL condition, so a text that is not one stops here. An
  // empty Campo passes just in monthly mode; in the day mode it is checked like any other.
  if (!sinColumna && !CondicionPeriodo::CampoValido(Campo)) {
    qWarning().noquote() << "intervalos: la columna" << Campo << "no es un nombre de columna; no se pide el período";
    // The report stops here: the user is told why, not left with nothing.
    ServicioMensajes::MsgBox(QStringLiteral("El reporte no puede pedir su período: «%1» no es una columna de su "
                                            "consulta. No se mostró nada.")
                                 .arg(Campo),
                             vb::OKOnly | vb::Exclamation);
    return false;
  }
  // Asked after the column check, so a wrong column is reported in an express run too and not
  // hidden by the mode.
  if (!puedeMostrar("form_qryIntervalo", ModoReporteExpreso())) return false;
  const DialectoLlamada d = dialecto(conector_);
  // The dialect is enough for this member, which runs no query itself; unlike baseDatos, it does
  // not ask whether the database is open.
  if (!d.sintaxis) {
    qWarning().noquote() << "intervalos: sin base de datos conectada no se pide el período";
    ServicioMensajes::MsgBox(QStringLiteral("El reporte no puede pedir su período: no hay una base de datos "
                                            "conectada."),
                             vb::OKOnly | vb::Exclamation);
    return false;
  }
  QWidget* dueno = QApplication::activeWindow();

  if (ModoMensual) {
    frmQryIntervaloMes f(dueno, hoy());
    if (!TextoCancelar.isEmpty()) f.bCancelar->setText(TextoCancelar);
    if (!TituloVentana.isEmpty()) f.setWindowTitle(TituloVentana);
    f.exec();
    if (!f.Aceptar()) return false;
    // Without a column the condition comes back empty, while the descriptor and the two dates are
    // filled as usual.
    Condicion = sinColumna ? QString() : f.CondicionSQL(*d.sintaxis, Campo, false);
    Descriptor = f.DescriptorPeriodo();
    rFInicio = f.dDesde();
    rFFin = f.dHasta();
    return true;
  }

  frmQryIntervalo f(dueno, hoy());
  // A position outside the list keeps the row the window chose: with 7 rows, 0 to 6 are taken, and
  // -1 or 7 are ignored.
  if (PosicionLista >= 0 && PosicionLista < f.liDias->count()) f.liDias->setCurrentRow(PosicionLista);
  if (!TextoCancelar.isEmpty()) f.bCancelar->setText(TextoCancelar);
  if (!TituloVentana.isEmpty()) f.setWindowTitle(TituloVentana);
  f.exec();
  if (!f.Aceptar()) return false;
  // The four results are written after acceptance, so a cancelled window leaves the caller's
  // values as they were.
  Condicion = f.CondicionSQL(*d.sintaxis, Campo, false);
  Descriptor = f.DescriptorPeriodo();
  rFInicio = f.Desde();
  rFFin = f.Hasta();
  return true;
}

QString clsZelIntervalos::CadenaRestriccionItems(bool ReporteLibre, const QVariantList& ValListas) {
  // Tested before dialecto so that an unrestricted report neither creates a connector nor logs a
  // missing database.
  if (ReporteLibre) return {};
  const DialectoLlamada d = dialecto(conector_);
  if (!d.sintaxis) {
    qWarning().noquote() << "intervalos: sin base de datos conectada no se restringen los artículos";
    return {};
  }
  return RestriccionItems::Cadena(*d.sintaxis, ReporteLibre, ValListas);
}

namespace {
// The database of the call, or null after logging why the member declines.
clsDB* baseDatos(const DialectoLlamada& d, const char* miembro) {
  // The object may exist without a connection, so being open is checked as well as being there.
  if (d.db && d.db->EstaAbierta()) return d.db;
  qWarning().noquote() << "intervalos:" << miembro << "sin base de datos conectada no pregunta nada";
  return nullptr;
}

// The inventory the reports are limited to: the one the report state
// chose, else the program's current company's.
QString inventarioReportes(const DialectoLlamada& d) {
  if (const auto estado = EstadoReportes::Actual()) {
    const QString inv = estado->AlcancePredeterminado().CompaniaInventario;
    // An empty inventory in the report state counts as not chosen and falls through to the
    // application's.
    if (!inv.isEmpty()) return inv;
  }
  return d.app ? d.app->Compania_Inventario() : QString();
}
}  // namespace

bool clsZelIntervalos::form_qryCliente(const QString& Tabla, QString& Condicion, QString& Descriptor,
                                       QList<qint16>& Checks) {
  // Reset before any check, so a declined call returns two zeros whatever the caller passed.
  // Condicion and Descriptor are not touched by the early exits.
  Checks = {0, 0};
  // The alias is held to the same naming rule as a column.
  if (!CondicionPeriodo::CampoValido(Tabla)) {
    qWarning().noquote() << "intervalos: el alias" << Tabla << "no es un nombre de tabla; no se filtran clientes";
    return false;
  }
  if (!puedeMostrar("form_qryCliente", ModoReporteExpreso())) return false;
  const DialectoLlamada d = dialecto(conector_);
  clsDB* db = baseDatos(d, "form_qryCliente");
  if (!db) return false;
  return frmQryClientes::Pedir(*db, Tabla, Condicion, Descriptor, Checks, false, QApplication::activeWindow());
}

bool clsZelIntervalos::formQryItems(bool& ReporteLibre, QString& CondicionFiltro, QList<bool>& HabilitarListas,
                                    QStringList& ValoresListas, QList<bool>& HabilitarChk, QList<bool>& ValoresChk,
                                    bool SoloPreparar, bool IncluirGruposDepositos, bool* EsGrupo) {
  // Preparing needs neither a window nor a database, so it comes before those checks and works in
  // any mode. It fills the arrays that a later call reads as its settings.
  if (SoloPreparar) {
    FiltroItems::ArreglosIniciales(HabilitarListas, ValoresListas, HabilitarChk, ValoresChk);
    return true;
  }
  const bool expreso = ModoReporteExpreso();
  // An express run skips this check altogether, including the ones for unattended and windowless
  // programs, because the dialog is told of the mode. The flag passed is a plain false, since
  // expreso is already known to be false here.
  if (!expreso && !puedeMostrar("formQryItems", false)) return false;
  const DialectoLlamada d = dialecto(conector_);
  clsDB* db = baseDatos(d, "formQryItems");
  if (!db) return false;
  // ValoresListas is not part of the request: what the caller passes in it is ignored and replaced
  // on acceptance. HabilitarListas and HabilitarChk are the reverse, read here and left unchanged.
  FiltroItems::Peticion p;
  p.habilitarListas = HabilitarListas;
  p.habilitarChk = HabilitarChk;
  p.valoresChk = ValoresChk;
  p.incluirGruposDepositos = IncluirGruposDepositos;
  FiltroItems::Respuesta r;
  if (!frmQryDepositos::Pedir(*db, inventarioReportes(d), expreso, p, r, QApplication::activeWindow()))
    return false;
  ReporteLibre = r.reporteLibre;
  CondicionFiltro = r.condicionFiltro;
  ValoresListas = r.valoresListas;
  ValoresChk = r.valoresChk;
  // EsGrupo is optional; a caller that does not need it passes null.
  if (EsGrupo) *EsGrupo = r.esGrupo;
  return true;
}

bool clsZelIntervalos::fQryListadoVentas(qint32& Agrupar, qint32& Ordenar, bool& Categoria, bool& SoloResumen,
                                         bool BloquearAgrupar, bool BloquearResumen, bool BloquearAgruparCategoria,
                                         QString& Ambiente) {
  const bool expreso = ModoReporteExpreso();
  if (!expreso && !puedeMostrar("fQryListadoVentas", false)) return false;
  const DialectoLlamada d = dialecto(conector_);
  // An express run takes the database as it comes, even null or closed, and logs no warning. With
  // a window it must be open, or the question is declined.
  clsDB* db = expreso ? d.db : baseDatos(d, "fQryListadoVentas");
  if (!expreso && !db) return false;
  // The options start from their own defaults, not from the caller's Agrupar, Ordenar and the
  // rest, which are overwritten on acceptance.
  OpcionesListadoVentas opciones;
  if (!frmOpcionesListadoVentas::Pedir(db, expreso, {BloquearAgrupar, BloquearResumen, BloquearAgruparCategoria},
                                       opciones, QApplication::activeWindow()))
    return false;
  Agrupar = opciones.agrupar;
  Ordenar = opciones.ordenar;
  Categoria = opciones.categoria;
  SoloResumen = opciones.soloResumen;
  Ambiente = opciones.ambiente;
  return true;
}

bool clsZelIntervalos::FormQueryServicios(QString& Descriptor, QString& CadenaSQL, const QDateTime& FechaDesde,
                                          const QDateTime& FechaHasta, CamposServicios& campos) {
  if (!puedeMostrar("FormQueryServicios", ModoReporteExpreso())) return false;
  const DialectoLlamada d = dialecto(conector_);
  clsDB* db = baseDatos(d, "FormQueryServicios");
  if (!db) return false;
  frmQryServicio::Parametros p;
  // The dialog works with whole days, so the times are dropped: an end at 23:59 and one at 00:00
  // of the same day are equal here.
  p.desde = FechaDesde.date();
  p.hasta = FechaHasta.date();
  p.columnas.cuotaIdVenta = campos.CampoCuotaIdVenta;
  p.columnas.cuotaIdMovimientoCuenta = campos.CampoCuotaIdMovimientoCuenta;
  p.columnas.pagoComision = campos.CampoOSDPUIdPagoComision;
  p.columnas.fechaOrden = campos.CampoFechaOrden;
  p.columnas.fechaCuotaVenta = campos.CampoFechaCuotaVenta;
  p.columnas.fechaCuotaRecibo = campos.CampoFechaCuotaRecibo;
  p.preset = campos.Preset;
  p.campoIDServicioDetalleSub = campos.CampoIDServicioDetalleSub;
  // Each list of the dialog is a query of ours; its first column is the list.
  const frmQryServicio::CargadorLista cargar = [db](const QString& consulta) {
    QStringList codigos;
    clsRecordset rs;
    if (db->AbrirRs(rs, consulta))
      for (; !rs.Eof(); rs.MoveNext()) codigos << clsRecordset::TextoDe(rs.Valor(0));
    return codigos;
  };
  // The dialog changes a copy, so cancelling leaves the caller's flag alone. Descriptor and
  // CadenaSQL, by contrast, are handed to it directly.
  bool cuotas = campos.FiltroFechaCampoCuotas;
  if (!frmQryServicio::Pedir(db->Sintaxis(), cargar, p, Descriptor, CadenaSQL, cuotas, QApplication::activeWindow()))
    return false;
  campos.FiltroFechaCampoCuotas = cuotas;
  return true;
}
