#pragma once
// The touch point of sale on a fresh database of each engine (the shipped
// scripts: customer, salesperson and warehouse "DEF", plus two items sold
// by the unit at a fixed price), with the keyboard point of sale's test
// installation for rights and options, a security stand-in for the rights
// the sale's engines ask themselves (and the event log, the server clock),
// and invoice routes that count what they were asked. Messages are scripted.
#include <QApplication>
#include <QTableView>
#include <QTest>

#include <memory>
#include <set>
#include <vector>

#include "../pos01/ui/PruebaPos01.h"
#include "PeticionPrecio.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "documentos/IRutasEmisionFactura.h"
#include "touch/ui/frmPos03.h"
#include "venta/ServiciosLineaVenta.h"

class SeguridadPos03 : public ServiciosSeguridad {
 public:
  std::set<qint32> concedidos;
  QString supervisor;  // who authorises a right the user lacks
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool permitirAutorizacion, bool,
                        QString* autorizadoPor) override {
    if (concedidos.count(permiso)) return true;
    if (permitirAutorizacion && !supervisor.isEmpty()) {
      if (autorizadoPor) *autorizadoPor = supervisor;
      return true;
    }
    return false;
  }
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2026, 12, 28), QTime(9, 0)); }
  QString CodigoCompania() const override { return QStringLiteral("DEF"); }
  QString SedeCompania() const override { return QStringLiteral("DEF"); }
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString& cadena, qint32, clsDB* db, const QString&) override {
    if (!db) return false;
    return db->EjecutarSQLParam(
        QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, CodigoRegistroNumerico, "
                       "CodigoRegistroCadena) VALUES (?, ?, ?, ?, ?, ?)"),
        nullptr, {QDateTime::currentDateTime(), tipo, nombreCorto, descripcion, codigo, cadena},
        {.avisarError = false});
  }
};

// Every item in the unit "UND" at 12.50.
class LineaPos03 : public ServiciosLineaVenta {
 public:
  QString SeleccionarPresentacion(clsDB&, const QString&, const QString&) override { return QStringLiteral("UND"); }
  bool UbicarPrecio(clsDB&, PeticionPrecio& p) override {
    p.Precio = Monto::desdeDiezmilesimas(125000);
    return true;
  }
};

class RutasPos03 : public IRutasEmisionFactura {
 public:
  bool fiscal = false;
  bool imprimeFiscal = true;
  std::vector<qint32> fiscales, reportes;
  // The document kind of each report printed.
  std::vector<qint32> tipos;
  bool ImpresoraFiscalHabilitada() override { return fiscal; }
  bool ImprimirDocumentoReporte(qint32 idVenta, qint32 tipo, const OpcionesReporte& o) override {
    tipos.push_back(tipo);
    return IRutasEmisionFactura::ImprimirDocumentoReporte(idVenta, tipo, o);
  }
  bool ImprimirVentaFiscal(qint32 idVenta) override {
    fiscales.push_back(idVenta);
    return imprimeFiscal;
  }
  bool ImprimirFacturaReporte(qint32 idVenta, qint32) override {
    reportes.push_back(idVenta);
    return true;
  }
};

class PruebaPos03 : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    entorno_ = std::make_shared<EntornoPos01Prueba>();
    seguridad_ = std::make_shared<SeguridadPos03>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    RegistroServicios::Instalar<ServiciosLineaVenta>(std::make_shared<LineaPos03>());
    rutas_ = std::make_shared<RutasPos03>();
    sql("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('UND', 'UNIDAD', "
        "'UNIDAD', 'Und.')");
    // A café's dishes: sold as made, never kept in stock.
    for (const char* i : {"CAFE", "TORTA"}) {
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Inventariar) VALUES ('%1', 'ITEM %1', 0)")
              .arg(QLatin1String(i)));
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'UND', 1)")
              .arg(QLatin1String(i)));
    }
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')");
  }
  void TearDown() override {
    ventana_.reset();
    RegistroServicios::Retirar<ServiciosLineaVenta>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }
  void sql(const QString& texto) { ASSERT_TRUE(db_.EjecutarSQL(texto)) << texto.toStdString(); }
  void sql(const char* texto) { sql(QString::fromUtf8(texto)); }
  QVariant valor(const QString& texto) {
    clsRecordset rs;
    if (!db_.AbrirRs(rs, texto) || rs.Eof()) return {};
    return rs.Valor(0);
  }

  // The window as an opener prepares it: created, filled and shown.
  frmPos03& ventana() {
    ventana_ = std::make_unique<frmPos03>(entorno_, &db_);
    frmPos03& f = *ventana_;
    f.Rutas = rutas_;
    // The menu-board preview offered when the window first shows.
    f.PreguntarModoMenuboard = [this] { return modoMenuboard_; };
    f.ElegirPuntoVistaPrevia = [this](QString& p) {
      p = puntoVistaPrevia_;
      return !p.isEmpty();
    };
    f.AbridorFichas = [this](const ArgumentosAbrirFicha& a) {
      fichas.push_back(a);
      ResultadoAbrirFicha r;
      r.Abierta = !respuestasFicha.empty();
      if (r.Abierta) {
        r.Clave = respuestasFicha.front();
        respuestasFicha.erase(respuestasFicha.begin());
      }
      return r;
    };
    if (f.PermisoOK()) {
      EXPECT_TRUE(f.LlenarCodigo());
    }
    f.resize(1200, 800);
    f.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    return f;
  }
  static SolicitudBoton boton(const char* item, qint32 cant = 1) {
    SolicitudBoton s;
    s.idItem = QString::fromLatin1(item);
    s.Cant = cant;
    s.idDeposito = QStringLiteral("DEF");
    s.idLista = QStringLiteral("DEF");
    return s;
  }
  static void seleccionar(frmPos03& f, int fila) {
    f.rpVenta_->selectRow(fila);
    QApplication::processEvents();
  }

  std::shared_ptr<EntornoPos01Prueba> entorno_;
  std::shared_ptr<SeguridadPos03> seguridad_;
  std::shared_ptr<RutasPos03> rutas_;
  std::unique_ptr<frmPos03> ventana_;
  MensajesGuionados mensajes_;
  std::vector<ArgumentosAbrirFicha> fichas;
  std::vector<QString> respuestasFicha;
  qint32 modoMenuboard_ = 1;
  QString puntoVistaPrevia_;
};
