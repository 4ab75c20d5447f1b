/*
 * Creates and ends a report service object and implements what windows, runs and builders ask of
 * it. The constructor binds the connector, the program's services, the user's rights and the state
 * shared with other live objects, and later calls work from those members of d_. Window requests
 * go through Ventanas(), labels through the one engine in the shared state, and totals through
 * builders made for the call. The destructor undoes this in a fixed order, because its early steps
 * still use the shared state.
 */
#include "clsZelReportes.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>

#include "ArchivoConfiguracionReportes.h"
#include "CadenasReportes.h"
#include "ComandosMenuReportes.h"
#include "ConfiguracionReportes.h"
#include "ContextoCorridaReporte.h"
#include "EtiquetasReportes.h"
#include "labels/clsEtiquetas.h"
#include "IAplicacion.h"
#include "IConectorModulos.h"
#include "RegistroServicios.h"
#include "ReportesExpreso.h"
#include "TablasTemporalesReporte.h"
#include "VentanasReportes.h"
#include "archivos/FileTool.h"
#include "clsDB.h"
#include "clsJqdImpresoraTexto.h"
#include "clsZelReportes_Estado.h"
#include "clsZelVuzazir.h"
#include "componente/ReporteGrafico.h"
#include "crudo/ISpoolerImpresion.h"
#include "entorno/EntornoVelmora.h"
#include "formato/FormatoValores.h"
#include "log/clsFileLog.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/CamposTotalesDocumento.h"
#include "querybuilder/EntornoTotales.h"
#include "querybuilder/TotalesResumenVentas.h"
#include "querybuilder/TotalesServicios.h"

namespace {

const QString kModuloReportes = QStringLiteral("REPORTES");
// The library's title: the configuration file is named after it.
const QString kTituloLibreria = QStringLiteral("Zel_Reportes");
const QString kArchivoRastreo = QStringLiteral("VELMORA_REPORTESTRACE.txt");

constexpr qint32 kPermisoConfigurar = 20055;
constexpr qint32 kPermisoExportar = 118;
constexpr qint32 kPermisoExportarRW = 284;
constexpr qint32 kPermisoEnviarEmail = 119;
constexpr qint32 kPermiso336 = 336;
constexpr qint32 kPermiso337 = 337;

// Ids for CadenasReportes::texto: the first three fill the page labels of a design, the last two
// its zoom entries.
constexpr int kCadenaFechaImpresion = 45002;
constexpr int kCadenaPagina = 45003;
constexpr int kCadenaDe = 45004;
constexpr int kCadenaZoomAncho = 35180;
constexpr int kCadenaZoomPagina = 35181;

// The spooler the program installed for the text printer; the
// workstation's CUPS otherwise.
std::shared_ptr<ISpoolerImpresion> SpoolerTexto() { return RegistroServicios::instalado<ISpoolerImpresion>(); }

}  // namespace

std::shared_ptr<VentanasReportes> clsZelReportes::Impl::Ventanas() const {
  // Batch and express instances make no widget.
  static const std::shared_ptr<VentanasReportes> porOmision = std::make_shared<VentanasReportes>();
  // Asked at each call, so a change to unattended running also reaches objects already made. The
  // default instance is static and shared by them.
  if (ServicioMensajes::desatendido()) return porOmision;
  return RegistroServicios::obtener<VentanasReportes>();
}

// --- Creation and end.

clsZelReportes::clsZelReportes(std::shared_ptr<IConectorModulos> conector) : d_(std::make_unique<Impl>()) {
  // 1-2. Not express; the common functions of the library.
  d_->expreso = false;
  // Made this early because the product name, the data path and the registry value are all read
  // through it further down.
  d_->zel = std::make_unique<clsZelVuzazir>();
  // 3. Back to the program through its connector.
  d_->conector = std::move(conector);
  // app and the services taken from it are plain pointers reached through the connector, which d_
  // holds for the object's life. With no application this block and the one for the rights are
  // skipped, and the rest of the construction still runs.
  d_->app = d_->conector ? d_->conector->Aplicacion() : nullptr;
  if (d_->app) {
    d_->db = d_->app->clsDB();
    d_->sintaxis = d_->app->clsSQLSyntaxEngine();
    d_->opciones = d_->app->clsOpcionManager();
  }
  // 4. The temporary tables and the library's shared state (bound, never
  // reset: other live objects may be using it).
  d_->temporales = RegistroServicios::obtener<TablasTemporalesReporte>();
  // Runs before the shared state, the rights and the configuration path are set, so an
  // implementation of Purgar can count on DB() and Aplicacion() here but not on those.
  if (d_->temporales && d_->db) d_->temporales->Purgar(*this);
  bool estadoNuevo = false;
  d_->estado = EstadoReportes::Adquirir(d_->conector, &estadoNuevo);
  // 7. The user's report rights, read once for the object's life.
  if (d_->app) {
    auto permiso = [&](qint32 n) { return d_->app->tienePermiso(n, QString(), kModuloReportes, false, false, nullptr); };
    d_->permisoConfig = permiso(kPermisoConfigurar);
    d_->permisoExportar = permiso(kPermisoExportar);
    d_->permisoExportarRW = permiso(kPermisoExportarRW);
    d_->permisoEmail = permiso(kPermisoEnviarEmail);
    d_->permiso336 = permiso(kPermiso336);
    d_->permiso337 = permiso(kPermiso337);
  }
  // 9. The product name, the title of the library's messages.
  d_->nombreProducto = d_->zel->NombreProducto();
  // 11. The configuration file beside the program's common data.
  d_->rutaArchivoConfiguracion = d_->zel->RutaArchivoDatos(true) + kTituloLibreria + QStringLiteral(".dat");
  // 6, 8, 12, 14. The company rights, the render mode, the built-in
  // configurations, the configuration file (read only by the object that
  // made the state) and the library-wide values.
  ConfiguracionReportes::PrepararEstado(*d_->estado, estadoNuevo, d_->tabla, d_->rutaArchivoConfiguracion);
  // 13. The trace switch.
  QVariant depurar;
  d_->zel->Registro_GetValor(QString(), QStringLiteral("Depurar"), depurar, eNumerico, 0, HKEY_LOCAL_MACHINE);
  // Just the value 1 turns tracing on; text that is not a number converts to 0 and leaves it off.
  d_->rastreo = depurar.toInt() == 1;
  // The log exists only while tracing, which is why its users test both the switch and the
  // pointer.
  if (d_->rastreo) d_->log = std::make_unique<clsFileLog>();
}

// The order matters. The label and configuration steps read d_->estado, so it is released after
// them. The temporary rows go while this object still has its database connection. The files are
// deleted before the folder, because rmdir removes only an empty one.
clsZelReportes::~clsZelReportes() {
  // The shared label engine no longer shows its previews through this one.
  if (auto m = std::static_pointer_cast<EtiquetasReportes>(d_->estado->MotorEtiquetas()))
    if (clsEtiquetas* e = m->MotorCreado(); e && e->DuenoVistaPrevia() == this) e->EstablecerVistaPrevia({}, nullptr);
  // 1. The files of the runs.
  BorrarArchivosTemporales();
  // 2. The trace, only while tracing.
  if (d_->rastreo && d_->log) {
    // The documents folder may not exist yet, so it is ensured before the log is written there. A
    // failed write is only logged, since a destructor has no result to return.
    EntornoVelmora::asegurarCarpeta(FileTool().Ruta_MisDocumentos());
    d_->log->EstablecerNombreArchivoDestinoEnMisDocumentos(kArchivoRastreo);
    if (!d_->log->Escribir()) qWarning().noquote() << "reportes: no se pudo escribir" << kArchivoRastreo;
  }
  d_->log.reset();
  // 3. The configuration file, when the options window changed it.
  ArchivoConfiguracionReportes::GuardarConfiguracionReportes(*d_->estado, d_->rutaArchivoConfiguracion,
                                                            d_->nombreProducto);
  // 4. The temporary rows of the instances this object handed out.
  if (d_->temporales && !d_->instanciasTemporales.isEmpty()) d_->temporales->Liberar(*this, d_->instanciasTemporales);
  d_->instanciasTemporales.clear();
  d_->temporales.reset();
  // 6. The shared state goes with the last object.
  d_->estado.reset();
  // 7. The object's temporary folder, when nothing was left in it.
  if (!d_->carpetaTemporal.isEmpty()) QDir().rmdir(d_->carpetaTemporal);
}

// --- Properties and rights.

QString clsZelReportes::RutaArchivoConfiguracion() const { return d_->rutaArchivoConfiguracion; }
// Changes the path and nothing else: no file is read here, and the destructor saves to whichever
// path is set by then.
void clsZelReportes::RutaArchivoConfiguracion(const QString& ruta) { d_->rutaArchivoConfiguracion = ruta; }

// The folder is made on the first call and reused afterwards. If it cannot be made the result is
// empty, and the next call tries again. Files put in it should be given to
// RegistrarArchivoTemporal, or the folder will not be empty when the destructor tries to remove
// it.
QString clsZelReportes::RutaTemporalArchivos() {
  if (d_->carpetaTemporal.isEmpty()) {
    QString ruta;
    if (FileTool().NombreNuevaRutaTemporal(ruta)) d_->carpetaTemporal = ruta;
  }
  return d_->carpetaTemporal;
}

// An express object may export whatever the user's right says; the other rights make no such
// exception.
bool clsZelReportes::PermisoExportar() const { return d_->expreso || d_->permisoExportar; }
bool clsZelReportes::PermisoConfigReportes() const { return d_->permisoConfig; }
bool clsZelReportes::PermisoEnviarEmail() const { return d_->permisoEmail; }
bool clsZelReportes::PermisoExportarRW() const { return d_->permisoExportarRW; }
bool clsZelReportes::Permiso336() const { return d_->permiso336; }
bool clsZelReportes::Permiso337() const { return d_->permiso337; }

// --- Configuration (bound to the configuration collection).

void clsZelReportes::InicializarConfiguracionReportes() {
  ConfiguracionReportes::InicializarConfiguracionReportes(*d_->estado, d_->tabla);
}

bool clsZelReportes::DevolverConfigReportes(qint32 tipo, typeConfiguracionReporte& t) const {
  // Keeps the index inside the table: with a NumeroReportes of 132, for example, 131 is the last
  // one taken. On false, t is left untouched.
  if (tipo < 0 || tipo >= ConfiguracionesPredeterminadas::NumeroReportes) return false;
  t = ConfiguracionReportes::DevolverConfigReportes(d_->tabla, tipo);
  return true;
}

void clsZelReportes::VentanaOpcionesReporte(qint32 pestana, const QString& reporte, bool avisarErrorPermiso) {
  // The right is settled before any window is asked for; avisarErrorPermiso is passed on so that
  // the check can tell the user about a refusal.
  if (!ConfiguracionReportes::PermitirVentanaOpciones(d_->permisoConfig, avisarErrorPermiso, d_->nombreProducto))
    return;
  d_->Ventanas()->VentanaOpciones(*this, pestana, reporte);
}

// Stored in the shared state, so the mode changes for other live report objects too.
void clsZelReportes::ARPT_RenderMode(qint32 valor) { d_->estado->RenderMode(valor); }

bool clsZelReportes::RegistrarConfiguracionReporte(const typeConfiguracionReporte& nuevo, bool sustituir) {
  // An empty key is refused before the shared collection is touched. A configuration that is
  // accepted can be seen by the other objects on the same state.
  if (nuevo.Clave.isEmpty()) return false;
  return d_->estado->Configuraciones().Registrar(nuevo, sustituir);
}

void clsZelReportes::PrepararTipoConfiguracionReportes(const QString& nombreModulo, const QString& claveReporte,
                                                       typeConfiguracionReporte& t) {
  ConfiguracionReportes::PrepararTipoConfiguracionReportes(nombreModulo, claveReporte, t);
}

void clsZelReportes::ComandoMenu(const QString& vTag) {
  ComandosMenuReportes(*this).Ejecutar(vTag, ComandosMenuReportes::Opciones{});
}

bool clsZelReportes::EnviarReporteExpreso(const QDateTime& fechaHoy, qint16 grupoReportes, bool forzar) {
  return ReportesExpreso(*this).Enviar(fechaHoy, grupoReportes, forzar);
}

// --- Small members.

QString clsZelReportes::InstanciaReporteTemporal(const QString& tabla) {
  const QString id = d_->temporales->NuevaInstancia(*this, tabla);
  // An id is noted in two lists: this object's, which the destructor hands to Liberar, and that of
  // the run under way, if there is one. An empty id means no instance was given and is noted in
  // neither.
  if (!id.isEmpty()) {
    d_->instanciasTemporales.append({tabla, id});
    if (d_->corrida) d_->corrida->InstanciasTemporales.append({tabla, id});
  }
  return id;
}

QString clsZelReportes::rTemp_MovimientoInventarioSeriales(qint32 idVenta) {
  // Without the table service or a database the answer is empty, the same as when no serials were
  // written, so callers need no separate case.
  if (!d_->temporales || !d_->db) return {};
  return d_->temporales->rTemp_MovimientoInventarioSeriales(*this, idVenta);
}

EtiquetasReportes& clsZelReportes::Etiqueta() {
  // The cast is not checked at run time, so nothing but an EtiquetasReportes may be stored in the
  // state's label slot.
  auto motor = std::static_pointer_cast<EtiquetasReportes>(d_->estado->MotorEtiquetas());
  // Stored in the shared state on first use, so objects created later find this same holder and
  // engine.
  if (!motor) {
    motor = std::make_shared<EtiquetasReportes>();
    d_->estado->MotorEtiquetas(motor);
  }
  // The label engine itself, made on first use over the program's services
  // and the common data folder (its three definition files lie there).
  if (!motor->MotorCreado() && d_->zel) motor->Motor(d_->app, d_->zel->RutaArchivoDatos(true));
  // Each call puts the shared engine back to item labels and points its preview at this object. A
  // caller that wants simple numbers has to set that after calling Etiqueta(), not before.
  motor->NaturalezaEtiqueta(EtiquetasReportes::eItem);
  VistaPreviaEtiquetas();
  return *motor;
}

// The last object to call this receives the previews. The function given to the engine captures
// this, and the second argument names the owner, so the destructor can recognise its own preview
// and take it off. Without that, the shared engine could call into an object already destroyed.
void clsZelReportes::VistaPreviaEtiquetas() {
  auto motor = std::static_pointer_cast<EtiquetasReportes>(d_->estado->MotorEtiquetas());
  clsEtiquetas* e = motor ? motor->MotorCreado() : nullptr;
  // The labels of a workstation with no printer are shown in this object's
  // viewer, with its rights.
  if (e)
    e->EstablecerVistaPrevia(
        [this](const DocumentoReporte& d) { return d_->Ventanas()->MostrarDocumento(*this, QStringLiteral("ETIQUETAS"), d); },
        this);
}

bool clsZelReportes::ComandoImpresoraTexto(qint32 tipo, const QString& impresora, qint32 emulacion) {
  clsJqdImpresoraTexto texto(SpoolerTexto());
  return texto.ComandoEspecialImpresora(tipo, impresora, emulacion);
}

QList<QPair<QString, qint32>> clsZelReportes::LlenarListBoxEmulacion() const {
  clsJqdImpresoraTexto texto(SpoolerTexto());
  QList<QPair<QString, int>> lista;
  texto.LlenarMatrizEmulacion(lista);
  QList<QPair<QString, qint32>> r;
  for (const auto& e : lista) r.append({e.first, e.second});
  return r;
}

void clsZelReportes::LanzadorReporte(QObject* fPadre, qint32 codigoCategoria, const QString& busqueda,
                                     qint32 codigoReporte) {
  // While running unattended, Ventanas() gives the default instance, so this call logs a line and
  // opens nothing.
  d_->Ventanas()->Lanzador(*this, fPadre, codigoCategoria, busqueda, codigoReporte);
}

// --- Shared with the run, the windows and the builders.

IAplicacion* clsZelReportes::Aplicacion() const { return d_->app; }
clsDB* clsZelReportes::DB() const { return d_->db; }
const clsSQLSyntaxEngine* clsZelReportes::Sintaxis() const { return d_->sintaxis; }
QString clsZelReportes::NombreProducto() const { return d_->nombreProducto; }
bool clsZelReportes::ModoExpreso() const { return d_->expreso; }
// This also changes what PermisoExportar answers, as it reads the flag at each call.
void clsZelReportes::ModoExpreso(bool v) { d_->expreso = v; }
bool clsZelReportes::Rastreo() const { return d_->rastreo; }

void clsZelReportes::AgregarRastreo(const QString& linea) {
  // Lines are gathered in the log object and reach the file when the destructor writes it; with
  // tracing off they are dropped.
  if (d_->rastreo && d_->log) d_->log->AgregarLog(linea);
}

void clsZelReportes::RegistrarArchivoTemporal(const QString& ruta) {
  // Registering a file hands it over for deletion, at the latest when this object ends, so a file
  // the user is to keep must not be passed here.
  if (!ruta.isEmpty()) d_->archivosTemporales.append(ruta);
}

void clsZelReportes::BorrarArchivosTemporales() {
  // A file already gone is no error. The list is emptied in any case, so a later call does not go
  // over the same paths again.
  for (const QString& ruta : std::as_const(d_->archivosTemporales)) QFile::remove(ruta);
  d_->archivosTemporales.clear();
}

bool clsZelReportes::EsReporteResumenDiario(const QString& claveReporte) {
  // The whole key must match, case included: REPORTES_50 and reportes_5 are both false.
  return claveReporte == QLatin1String("REPORTES_5");
}

QString clsZelReportes::TextoSinDosPuntos(const QString& texto) {
  // Works on a copy, because remove changes the string in place. "Total: neto" becomes "TOTAL
  // NETO"; spaces stay.
  return QString(texto).remove(QLatin1Char(':')).toUpper();
}

QString clsZelReportes::TextoEntreParentesis(const QString& texto) {
  // The outer spaces are part of the result: " caja " gives " (caja) ", and an empty text gives "
  // () ".
  return QStringLiteral(" (") + texto.trimmed() + QStringLiteral(") ");
}

void clsZelReportes::EstablecerEtiquetasPagina(ReporteGrafico& diseno) const {
  // A design may lack any of them: a missing label answers false.
  diseno.FijarTexto(QStringLiteral("lblFechaImpresion"),
                    CadenasReportes::texto(kCadenaFechaImpresion) + QLatin1Char(' ') +
                        FormatoValores::formatear(QDate::currentDate(), QStringLiteral("dd-mmmm-yyyy")));
  // Only the words are set here, not the page numbers themselves.
  diseno.FijarTexto(QStringLiteral("lblPaginaNumero"), CadenasReportes::texto(kCadenaPagina));
  diseno.FijarTexto(QStringLiteral("lblPaginaDe"), CadenasReportes::texto(kCadenaDe));
}

void clsZelReportes::PrepararDiseno(ReporteGrafico& diseno) const {
  // The viewer's zoom entries of the design, and no progress window while
  // it lays out.
  diseno.FijarPropiedad(QString(), QStringLiteral("TextoZoom1"), CadenasReportes::texto(kCadenaZoomAncho));
  diseno.FijarPropiedad(QString(), QStringLiteral("TextoZoom2"), CadenasReportes::texto(kCadenaZoomPagina));
  diseno.FijarPropiedad(QString(), QStringLiteral("MostrarBarraHerramientas"), true);
  diseno.FijarPropiedad(QString(), QStringLiteral("MostrarProgreso"), false);
}

bool clsZelReportes::EnlazarOrigenDatos(ReporteGrafico& diseno, const QString& sql, const QVariantList& valores,
                                        qint32 modo, const std::function<void(clsRecordset&)>& ajuste) {
  // With any modo but 1 (graphic) nothing is bound and the answer is still true, so true alone
  // does not mean that the design has data.
  if (modo != 1) return true;
  diseno.FijarConexion(d_->db);
  diseno.FijarOrigen(sql, valores);
  // Connection and query have to be in place before the refresh; false here means the data could
  // not be loaded, and ajuste is then not called.
  if (!diseno.Refrescar()) return false;
  // ajuste sees the records only after a successful refresh. An empty function, or a design
  // without records, is passed over and still counts as success.
  if (ajuste && diseno.Datos()) ajuste(*diseno.Datos());
  return true;
}

bool clsZelReportes::LibroFiscalAgrupado() const { return d_->libroFiscalAgrupado; }
void clsZelReportes::LibroFiscalAgrupado(bool v) { d_->libroFiscalAgrupado = v; }
QString clsZelReportes::ImpresoraForzada() const { return d_->impresoraForzada; }
QString clsZelReportes::PlantillaTextoForzada() const { return d_->plantillaTextoForzada; }
QString clsZelReportes::PlantillaGraficaForzada() const { return d_->plantillaGraficaForzada; }
// May be null, which is why NombreVista and InstanciaReporteTemporal test it before use.
ContextoCorridaReporte* clsZelReportes::CorridaActual() const { return d_->corrida; }
QString clsZelReportes::NombreVista() const {
  // The title counts as a name only when the caller gave it; in any other case, or with no run,
  // the result is empty.
  return d_->corrida && d_->corrida->NombradoPorLlamador ? d_->corrida->TituloR : QString();
}
QString clsZelReportes::MotivoUltimaCorrida() const { return d_->motivo; }

bool clsZelReportes::UltimaCorridaRepetible() const { return !d_->sinRepetir; }

QString clsZelReportes::FormularioConsultaReporte(const QString& claveReporte) {
  // Being static, the table is built once and its number lists stay alive with it, since an
  // initializer_list does not own its elements. No number stands in two rows; if one did, the
  // first row would win.
  static const struct {
    const char* ventana;
    std::initializer_list<int> numeros;
  } tabla[] = {
      {"frmQryDepositos", {2, 11, 35, 36, 52, 65, 100, 128}},
      {"frmQryIntervalo", {5, 9, 22, 23, 24, 33, 39, 40, 41, 44, 45, 47, 53, 59, 86, 122}},
      {"frmQryIntervaloMes", {37, 38, 43, 62, 123}},
  };
  if (!claveReporte.startsWith(QLatin1String("REPORTES_"))) return {};
  // 9 is the length of "REPORTES_". From REPORTES_37 this leaves "37", which finds
  // frmQryIntervaloMes; from REPORTES_037 it leaves "037", which reads as 37 but is refused, as
  // "37" is not the same text.
  const QString numero = claveReporte.mid(9);
  bool ok = false;
  const int n = numero.toInt(&ok);
  // The number as keys write it: decimal, no sign, no leading zero.
  if (!ok || QString::number(n) != numero) return {};
  for (const auto& t : tabla)
    for (int x : t.numeros)
      if (x == n) return QString::fromLatin1(t.ventana);
  // A valid number outside the table, such as 1, has no query window and gives an empty name.
  return {};
}

bool clsZelReportes::AbrirFormularioConsultaReporte(const QString& claveReporte) {
  const QString ventana = FormularioConsultaReporte(claveReporte);
  // The windows are asked only when the key has a query window. False therefore covers both a key
  // without one and a window that nobody opened.
  return !ventana.isEmpty() && d_->Ventanas()->Abrir(*this, ventana, claveReporte);
}

// --- Totals columns.

bool clsZelReportes::Srv_TotalesVenta(const SeleccionCompaniaReporte::Condicion& id1, QString& salida,
                                      const QString& vCaja, bool preguntarRedondeoImpuesto) const {
  // The builder and its environment are made from this object for the one call, so nothing carries
  // over to the next.
  return TotalesResumenVentas(EntornoTotales::DeReportes(*this)).Srv_TotalesVenta(id1, salida, vCaja,
                                                                                   preguntarRedondeoImpuesto);
}

QString clsZelReportes::Srv_TotalesServicios(qint32 idOrden) const {
  return TotalesServicios(EntornoTotales::DeReportes(*this)).Srv_TotalesServicios(idOrden);
}

bool clsZelReportes::Srv_CamposTotalesVenta(qint32 idVenta, QString& salida, bool extranjero) const {
  // The column text comes back in salida and the result only tells success, so callers should
  // check it before using the text.
  return CamposTotalesDocumento(EntornoTotales::DeReportes(*this)).Srv_CamposTotalesVenta(idVenta, salida, extranjero);
}

bool clsZelReportes::Srv_CamposTotalesES(qint32 idES, QString& salida, bool extranjero, bool esEntrada) const {
  // Uses the same builder class as Srv_CamposTotalesVenta, so a change in CamposTotalesDocumento
  // can affect both.
  return CamposTotalesDocumento(EntornoTotales::DeReportes(*this)).Srv_CamposTotalesES(idES, salida, extranjero,
                                                                                       esEntrada);
}
