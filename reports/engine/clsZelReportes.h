#pragma once
#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "AlcanceCompania.h"
#include "SeleccionCompaniaReporte.h"
#include "SolicitudReporte.h"
#include "typeConfiguracionReporte.h"

class IConectorModulos;
class IAplicacion;
class ReporteGrafico;
class QObject;
class clsDB;
class clsRecordset;
class clsSQLSyntaxEngine;
class EtiquetasReportes;
class clsJqdImpresoraTexto;
class ConstructorDatosReporte;
struct ContextoCorridaReporte;

// What a caller asks of one numbered report, besides its number.
struct PeticionReporte {
  QString TituloR = QStringLiteral("Reporte");
  // The company of the header; empty takes the library's company values.
  QString NombreCompania, DireccionCompania, TelefonosCompania, RIFCompania;
  bool Previsualizar = true;
  ParametrosReporte Parametros;
  QString ForzarImpresora;
  bool EnviarEmailGerencial = false;
  QString ForzarPlantillaDOS, ForzarPlantillaWindows;
  // The company scope of this run (a launcher's or a menu command's
  // choice); null takes the object's (AlcanceCorridas).
  std::shared_ptr<const AlcanceCompania> Alcance;
};

// The report service: the one door through which the program and the
// libraries reach the reports. A caller creates one, calls its members and
// releases it; several may be alive at once and share the library-wide
// state (the application, the configurations, the company header).
class clsZelReportes {
 public:
  // Connects back to the program through the connector; the connector must
  // lead to a logged-in application.
  explicit clsZelReportes(std::shared_ptr<IConectorModulos> conector);
  ~clsZelReportes();
  clsZelReportes(const clsZelReportes&) = delete;
  clsZelReportes& operator=(const clsZelReportes&) = delete;

  QString RutaArchivoConfiguracion() const;
  void RutaArchivoConfiguracion(const QString& ruta);
  QString RutaTemporalArchivos();

  // A numbered report (0-131): true when it was printed, shown or written.
  bool Reporte(qint16 tipo, const PeticionReporte& peticion = {});
  // A report by module and key; rutaArchivoExportado gets the file an
  // express run wrote.
  bool ReporteModulo(const QString& modulo, const QString& claveReporte, const PeticionReporte& peticion = {},
                     QString* rutaArchivoExportado = nullptr);

  void InicializarConfiguracionReportes();
  // The built-in configuration of report tipo (0-131), whatever the user
  // stored; false outside that range.
  bool DevolverConfigReportes(qint32 tipo, typeConfiguracionReporte& t) const;
  void VentanaOpcionesReporte(qint32 pestana = -1, const QString& reporte = {}, bool avisarErrorPermiso = true);
  void ARPT_RenderMode(qint32 valor);

  bool PermisoExportar() const;
  bool PermisoConfigReportes() const;
  bool PermisoEnviarEmail() const;
  bool PermisoExportarRW() const;
  bool Permiso336() const;
  bool Permiso337() const;

  void CargarMenu() {}
  void ComandoMenu(const QString& vTag);
  bool RegistrarConfiguracionReporte(const typeConfiguracionReporte& nuevo, bool sustituir = false);
  void PrepararTipoConfiguracionReportes(const QString& nombreModulo, const QString& claveReporte,
                                         typeConfiguracionReporte& t);
  // A new instance id for rows of that temporary table; the rows of every
  // instance handed out go when the object ends.
  QString InstanciaReporteTemporal(const QString& tabla);
  // The serial texts of the sale's document lines in RptTemporal_Seriales,
  // under an instance of this object (its rows go when the object ends):
  // the instance the document's query joins on, or empty when none was
  // written (the document then prints without serials).
  QString rTemp_MovimientoInventarioSeriales(qint32 idVenta);
  // The library's one label engine, its kind reset to item labels.
  EtiquetasReportes& Etiqueta();
  // The shared label engine shows the previews of a workstation with no
  // printer in this object's viewer, from now on (Etiqueta does it too).
  void VistaPreviaEtiquetas();
  // One printer function of the text printer's emulation (1: open the
  // drawer) straight to a printer; true when the queue took it.
  bool ComandoImpresoraTexto(qint32 tipo, const QString& impresora, qint32 emulacion);
  // The emulation slots as list entries: text and slot number.
  QList<QPair<QString, qint32>> LlenarListBoxEmulacion() const;
  void LanzadorReporte(QObject* fPadre = nullptr, qint32 codigoCategoria = -1, const QString& busqueda = {},
                       qint32 codigoReporte = -1);
  bool EnviarReporteExpreso(const QDateTime& fechaHoy, qint16 grupoReportes = 0, bool forzar = false);

  // --- Shared with the run, the windows and the data builders.
  IAplicacion* Aplicacion() const;
  bool ModoExpreso() const;
  void ModoExpreso(bool v);
  bool Rastreo() const;
  void AgregarRastreo(const QString& linea);
  void RegistrarArchivoTemporal(const QString& ruta);
  void BorrarArchivosTemporales();
  static bool EsReporteResumenDiario(const QString& claveReporte);
  static QString TextoSinDosPuntos(const QString& texto);
  static QString TextoEntreParentesis(const QString& texto);
  void EstablecerEtiquetasPagina(ReporteGrafico& diseno) const;
  bool LibroFiscalAgrupado() const;
  void LibroFiscalAgrupado(bool v);
  QString ImpresoraForzada() const;
  QString PlantillaTextoForzada() const;
  QString PlantillaGraficaForzada() const;
  // The application's database and dialect (nothing when none is bound).
  clsDB* DB() const;
  const clsSQLSyntaxEngine* Sintaxis() const;
  // The library's product name (the title of its messages).
  QString NombreProducto() const;
  // The run under way (null between runs): the data builders read and fill it.
  ContextoCorridaReporte* CorridaActual() const;
  // The name the preview of the run under way goes by in place of the
  // catalogue's: the caller's title for a document its caller named, empty
  // otherwise (and between runs).
  QString NombreVista() const;
  // Graphic mode: the design's data control on the application's
  // connection with the query and its bound values, then opened; text mode
  // leaves the design alone. False when the query does not open. The
  // adjustment, when given, works on the rows read before anything prints
  // them.
  bool EnlazarOrigenDatos(ReporteGrafico& diseno, const QString& sql, const QVariantList& valores, qint32 modo,
                          const std::function<void(clsRecordset&)>& ajuste = {});
  // A new design's viewer settings (zoom entries "Ancho Pág.", "Toda la Pág.").
  void PrepararDiseno(ReporteGrafico& diseno) const;
  // The company scope of this object's runs: the launcher of this object
  // sets the company and branch it chose; other objects keep the current
  // company's. Each run takes its own copy.
  void FijarAlcanceCorridas(const AlcanceCompania& alcance);
  void QuitarAlcanceCorridas();
  AlcanceCompania AlcanceCorridas() const;
  // The parameter window of a numbered key: "frmQryDepositos" (items and
  // warehouses), "frmQryIntervalo" (a date interval) or "frmQryIntervaloMes"
  // (a month interval); empty for any other key.
  static QString FormularioConsultaReporte(const QString& claveReporte);
  // Opens that window through the service's windows; false when the key
  // has none, nobody answers or the user cancelled.
  bool AbrirFormularioConsultaReporte(const QString& claveReporte);
  // --- Totals columns of the report builders, read for the run under way
  // (its company scope) with the user's cost right.
  // The statement of the daily summary's totals section (report 4): the
  // sales of the condition (written on Ventas or V, its "?" values bound),
  // of one cash register when vCaja is given; with the question, the fiscal
  // printer's rounding when the user takes it. False when a sum cannot be
  // read.
  bool Srv_TotalesVenta(const SeleccionCompaniaReporte::Condicion& id1, QString& salida, const QString& vCaja,
                        bool preguntarRedondeoImpuesto) const;
  // The three total columns of a service order, each NULL when it has none.
  QString Srv_TotalesServicios(qint32 idOrden) const;
  // The header total columns of a sale (with its invoice number and payment
  // slots) or of a goods entry or exit, for a select list; false when the
  // document is missing or cannot be shown in the currency asked.
  bool Srv_CamposTotalesVenta(qint32 idVenta, QString& salida, bool extranjero = false) const;
  bool Srv_CamposTotalesES(qint32 idES, QString& salida, bool extranjero = false, bool esEntrada = true) const;

  // Whether the mode question, the template, the design or the data builder
  // stopped the last run (for the callers' own messages and the tests).
  QString MotivoUltimaCorrida() const;
  // False when the last run's data builder told the user the report cannot
  // be made as the data stand: asking for another like it is of no use.
  bool UltimaCorridaRepetible() const;

 private:
  bool CorrerReporte(const QString& modulo, const QString& claveReporte, const PeticionReporte& peticion,
                     QString* rutaArchivoExportado);
  bool ElegirModoImpresion(const QString& claveReporte, qint32& modo, bool& aceptado);
  void Avisar(const QString& texto) const;
  void EtiquetaImpuestoFactura(const QString& claveReporte, clsJqdImpresoraTexto& impresora, const QString& texto);
  std::optional<typeConfiguracionReporte> Configuracion(const QString& claveReporte) const;
  void RastrearCorrida(const ContextoCorridaReporte& contexto);
  bool CorrerModoTexto(const typeConfiguracionReporte& t, ConstructorDatosReporte& constructor,
                       ContextoCorridaReporte& contexto, const PeticionReporte& peticion);
  bool CorrerModoGrafico(const typeConfiguracionReporte& t, ConstructorDatosReporte& constructor,
                         ContextoCorridaReporte& contexto, const PeticionReporte& peticion,
                         QString* rutaArchivoExportado);
  void EstablecerTituloYEncabezado(ReporteGrafico& diseno, const PeticionReporte& peticion,
                                   const AlcanceCompania& alcance) const;
  std::unique_ptr<ReporteGrafico> CrearDisenoDeLaCorrida(const typeConfiguracionReporte& t,
                                                         const ContextoCorridaReporte& contexto);
  void EstablecerCaptionsDeLaCorrida(ReporteGrafico& diseno, const ContextoCorridaReporte& contexto);
  QString ExportarDeLaCorrida(ReporteGrafico& diseno, const ContextoCorridaReporte& contexto, const QString& titulo);

  struct Impl;
  std::unique_ptr<Impl> d_;
};
