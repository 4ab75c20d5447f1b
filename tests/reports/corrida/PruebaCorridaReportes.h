/*
 * Lets whole report runs be tested without printers or windows, by replacing the services a run
 * uses with objects that record what reaches them. SetUp fills the tables, installs the
 * replacements and writes the text template; the report service is created later, by the first
 * call to Reportes(). The builder supplies the query of a run, and its result ends in the recorded
 * print server or the recorded windows. The fixture shares ownership of these objects, so a test
 * can set their switches before a run and read their records after it. The registries are global,
 * so TearDown must take out what SetUp put in.
 */
#pragma once
#include "componente/DocumentoReporte.h"
// A report service on a small sales table of each engine, with a stand-in
// data builder, a recording print server for text mode and recording
// windows for the mode question and the viewer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <stdexcept>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "RegistroServicios.h"
#include "SpoolerGrabado.h"
#include "clsDB.h"
#include "componente/ReporteGrafico.h"
#include "crudo/ISpoolerImpresion.h"
#include "componente/DisenoReporte.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/EstadoReportes.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/VentanasReportes.h"
#include "engine/clsZelReportes.h"
#include "entorno/EntornoVelmora.h"

// The sales of three customers; the builder lists those at or above a
// minimum total, of one customer when asked.
class ConstructorVentasPrueba : public ConstructorDatosReporte {
 public:
  QStringList claves{QStringLiteral("REPORTES_1"), QStringLiteral("REPORTES_5"), QStringLiteral("REPORTES_7")};
  int llamadas = 0;
  QString ultimaClave;
  qint32 ultimoModo = -1;
  bool tuvoDiseno = false;
  // Turns false at the first subreport found at the start of a Preparar call and stays false for
  // later runs, so one check at the end of a test covers them all.
  bool subreportesVacios = true;
  // Switches a test sets before a run to choose how Preparar ends. Throwing comes before
  // cancelling, and an invalid query replaces an empty one if both are set.
  bool cancelar = false;
  bool lanzar = false;
  bool sinConsulta = false;
  bool dejarSubreporte = false;
  bool consultaInvalida = false;
  QString descripcion;

  bool Prepara(const QString& modulo, const QString& clave) const override {
    return modulo == QLatin1String("REPORTES") && claves.contains(clave);
  }
  DeclaracionParametros Declaracion(const QString&, const QString&) const override {
    DeclaracionParametros d;
    d.Toma(QStringLiteral("Cliente"), ParametrosReporte::Tipo::Codigo)
        .Toma(QStringLiteral("TotalMinimo"), ParametrosReporte::Tipo::Entero)
        .Toma(QStringLiteral("TipoEmitido"), ParametrosReporte::Tipo::Entero);
    return d;
  }
  // Records the call before any way out, so a cancelled or failed run still shows its key and
  // mode.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& c) override {
    ++llamadas;
    ultimaClave = c.ClaveReporte;
    ultimoModo = c.Modo;
    tuvoDiseno = c.Diseno != nullptr;
    // Subreports live both in the run's context and in the shared state, so both are searched for
    // leftovers of an earlier run.
    for (const auto& s : c.Subreportes) subreportesVacios = subreportesVacios && !s;
    auto estado = EstadoReportes::Actual();
    for (int i = 0; i < EstadoReportes::NumeroSubReportes; ++i)
      subreportesVacios = subreportesVacios && !estado->SubReporte(i);
    // Leaves a subreport in both places so that the search above can tell, on the next run,
    // whether they were cleared. It comes before the throw and the cancel, so it can be combined
    // with either.
    if (dejarSubreporte) {
      auto sub = std::make_shared<ReporteGrafico>(std::make_shared<const DisenoReporte>());
      c.Subreportes[3] = sub;
      estado->SubReporte(3, sub);
    }
    // The service must already name this context as its current run while the builder works. A
    // logic_error keeps a breach apart from the runtime_error thrown on request.
    if (reportes.CorridaActual() != &c) throw std::logic_error("la corrida en curso no es la del constructor");
    if (lanzar) throw std::runtime_error("fallo del constructor");
    if (cancelar) return false;
    c.SQL = QStringLiteral("SELECT Cliente, Total FROM VentasPrueba WHERE Total >= ?");
    // Values are added in the order of the marks. A minimum of 100 with customer ANA binds 100 and
    // then ANA, and finds only the sale of 150.5, since her other one is 75. The customer is
    // optional and adds both its text and its value, or neither.
    c.Valores << c.Parametros.LeerEntero(QStringLiteral("TotalMinimo"));
    if (c.Parametros.Tiene(QStringLiteral("Cliente"))) {
      c.SQL += QStringLiteral(" AND Cliente = ?");
      c.Valores << c.Parametros.LeerCodigo(QStringLiteral("Cliente"));
    }
    c.SQL += QStringLiteral(" ORDER BY Cliente");
    if (sinConsulta) c.SQL.clear();
    // Keeps one mark, so without a customer the values still fit and the missing table is what
    // makes the query fail.
    if (consultaInvalida) c.SQL = QStringLiteral("SELECT Cliente FROM TablaQueNoExiste WHERE Total >= ?");
    c.DescripcionFiltro = descripcion;
    return true;
  }
};

// The windows of the service, recorded: the mode question answers as told,
// the viewer records the key and the texts of the design it was given.
class VentanasGrabadas : public VentanasReportes {
 public:
  int preguntas = 0;
  bool aceptar = false;
  qint32 modoElegido = 0;
  QStringList visores;
  QList<bool> previsualizaciones;
  bool respuestaVisor = true;
  QString titulo, compania, companiaFiscal, telefonos, rif, direccion, fecha, pagina, de;

  // The mode is written even when the answer is no, so a test can check that a refused choice is
  // not used.
  bool PreguntarModoImpresion(clsZelReportes&, const QString&, qint32& modo) override {
    ++preguntas;
    modo = modoElegido;
    return aceptar;
  }
  // The documents shown in the viewer as they are (a text-mode print of a
  // workstation with no printer), with their keys.
  QList<DocumentoReporte> documentos;
  QStringList clavesDocumento;
  // The name the run told each preview to go by (empty: the catalogue's).
  QStringList nombresVista;
  bool respuestaDocumento = true;
  // The three lists grow together, so the same index in each belongs to the same preview.
  bool MostrarDocumento(clsZelReportes& r, const QString& clave, const DocumentoReporte& d) override {
    clavesDocumento << clave;
    nombresVista << r.NombreVista();
    documentos << d;
    return respuestaDocumento;
  }
  // The key and the preview flag are kept for each call, but the texts only for the last one. They
  // are copied here because the design belongs to the caller.
  bool MostrarVisor(clsZelReportes&, const QString& clave, ReporteGrafico& d, bool previsualizar) override {
    visores << clave;
    previsualizaciones << previsualizar;
    titulo = d.Texto(QStringLiteral("lblTitulo"));
    compania = d.Texto(QStringLiteral("lblCompania"));
    companiaFiscal = d.Texto(QStringLiteral("lblCompaniaFiscal"));
    telefonos = d.Texto(QStringLiteral("lblTelefonosCompania"));
    rif = d.Texto(QStringLiteral("lblRIFCompania"));
    direccion = d.Texto(QStringLiteral("lblDireccionCompania"));
    fecha = d.Texto(QStringLiteral("lblFechaImpresion"));
    pagina = d.Texto(QStringLiteral("lblPaginaNumero"));
    de = d.Texto(QStringLiteral("lblPaginaDe"));
    return respuestaVisor;
  }
};

class PruebaCorridaReportes : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TABLE VentasPrueba (idVenta INTEGER NOT NULL PRIMARY KEY, Cliente VARCHAR(20) NOT NULL, "
        "Total DECIMAL(19,4) NOT NULL)")))
        << q.lastError().text().toStdString();
    // The database variables the library reads at creation.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, "
                                      "Tipo INTEGER, ValorTexto VARCHAR(255), ValorLargo INTEGER)")))
        << q.lastError().text().toStdString();
    // Totals are bound as text, so no binary rounding comes before the DECIMAL column. ANA has two
    // sales, which lets a test tell rows from customers: a minimum of 100 leaves one of hers and
    // CARLA's.
    const struct {
      int id;
      const char* cliente;
      const char* total;
    } filas[] = {{1, "ANA", "150.5"}, {2, "BETO", "20"}, {3, "CARLA", "300"}, {4, "ANA", "75"}};
    for (const auto& f : filas) {
      q.prepare(QStringLiteral("INSERT INTO VentasPrueba (idVenta, Cliente, Total) VALUES (?, ?, ?)"));
      q.addBindValue(f.id);
      q.addBindValue(QString::fromLatin1(f.cliente));
      q.addBindValue(QString::fromLatin1(f.total));
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    spooler->impresoras = {QStringLiteral("Caja"), QStringLiteral("Otra")};
    spooler->predeterminada = QStringLiteral("Caja");
    // Installed before any report service exists, since Reportes() creates it on first use.
    RegistroServicios::Instalar<ISpoolerImpresion>(spooler);
    RegistroServicios::Instalar<VentanasReportes>(ventanas);
    RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::I, constructor);
    carpetaPlantillas = EntornoVelmora::carpetaDatosComun() + QStringLiteral("/reportes/plantillas");
    ASSERT_TRUE(QDir().mkpath(carpetaPlantillas));
    plantilla = carpetaPlantillas + QStringLiteral("/ventas.txt");
    QFile f(plantilla);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<enc_i></enc_i><enc_p></enc_p><pie_p></pie_p><detalle>[<ct Cliente 6>]<br></detalle>"
            "<pie_i>{<var1>}<br></pie_i>");
  }
  // Runs even when SetUp stopped early, so each step must cope with nothing to undo. The service
  // goes first, while the objects it works with are still registered, and db_ lets go of the
  // connection before the base fixture takes it down.
  void TearDown() override {
    reportes.reset();
    RegistroConstructoresReporte::Global().Retirar(constructor.get());
    RegistroServicios::RetirarSiEs<VentanasReportes>(ventanas.get());
    RegistroServicios::RetirarSiEs<ISpoolerImpresion>(spooler.get());
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }

  // Creation waits for the first call, so a test can still change the application's company or the
  // stored variables that are read at creation. Later calls return the same service.
  clsZelReportes& Reportes() {
    if (!reportes) reportes = std::make_unique<clsZelReportes>(conector);
    return *reportes;
  }
  // A text-mode configuration of a key, printing on "Caja".
  typeConfiguracionReporte Texto(const QString& clave, int copias = 1) const {
    typeConfiguracionReporte t;
    t.Clave = clave;
    t.Modulo = QStringLiteral("REPORTES");
    t.NombreReporte = QStringLiteral("Ventas de prueba");
    t.Soporta_ModoImpresora_DOS = true;
    t.PreferirVersion = eUsarVersionDOS;
    t.RutaPlantilla_DOS = plantilla;
    t.NombreImpresora_DOS = QStringLiteral("Caja");
    t.EmulacionImpresora_DOS = 1;
    t.PaginaDOS_AlturaPagina = 66;
    t.NumeroCopias_DOS = copias;
    return t;
  }
  void Registrar(const typeConfiguracionReporte& t) { ASSERT_TRUE(Reportes().RegistrarConfiguracionReporte(t, true)); }
  // What the print server took, as text.
  QString Impreso(int i = 0) const {
    // A print that never happened gives an empty text, so the comparison in the test fails instead
    // of reading past the list. Latin-1 maps each byte to one character, so printer control bytes
    // survive.
    const auto l = spooler->Impresos();
    return i < l.size() ? QString::fromLatin1(l[i]) : QString();
  }

  // The order of the members matters: app keeps the address of db_ and the connector that of app.
  // Members are destroyed in reverse, so the service at the end goes first and those it depends on
  // outlive it.
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  clsDB db_;
  AplicacionReportesDePrueba app{&db_};
  std::shared_ptr<ConectorReportesDePrueba> conector = std::make_shared<ConectorReportesDePrueba>(&app);
  std::shared_ptr<SpoolerGrabado> spooler = std::make_shared<SpoolerGrabado>();
  std::shared_ptr<VentanasGrabadas> ventanas = std::make_shared<VentanasGrabadas>();
  std::shared_ptr<ConstructorVentasPrueba> constructor = std::make_shared<ConstructorVentasPrueba>();
  QString carpetaPlantillas, plantilla;
  std::unique_ptr<clsZelReportes> reportes;
};
