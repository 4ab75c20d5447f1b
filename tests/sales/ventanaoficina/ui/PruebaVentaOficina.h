#pragma once
// The office sales window on a fresh database of each engine (the shipped
// scripts: customer, salesperson, branch and warehouse "DEF"), with an
// installation whose rights the test sets. Messages are scripted and the
// pop-up menus are only recorded.
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <memory>
#include <set>
#include <vector>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "entorno/RegionalVelmora.h"
#include "lineas/clsRenglonFactura.h"
#include "pos01/EntornoPos01.h"
#include "backoffice/ui/frmVenta.h"
#include "venta/clsRegistroVenta.h"

class EntornoOficinaPrueba : public EntornoPos01 {
 public:
  bool Permiso(qint32 permiso, bool pedirAutorizacion, bool mostrarNegado) override {
    if (pedirAutorizacion || mostrarNegado) ++pedidosConAviso;
    return permisos.count(permiso) > 0;
  }
  QString Usuario() override { return QStringLiteral("ANA"); }
  std::optional<qint32> NumeroOpcion(qint32) override { return std::nullopt; }
  std::optional<QString> TextoOpcion(qint32) override { return std::nullopt; }
  qint32 NumeroLocal(const QString&, qint32 porDefecto) override { return porDefecto; }
  bool VentasHabilitadasEstacion() override { return true; }
  bool EstacionImprimeGarantia() override { return false; }
  bool ObligarBarcodeVenta() override { return false; }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  bool ConfirmarUsoUsuarioDEF() override { return true; }
  QString VendedorAsignado() override { return {}; }
  QString InventarioActual() override { return QStringLiteral("DEF"); }
  bool GuardarOpcion(qint32, const QString&) override { return true; }
  void VisorEnReposo() override {}

  // The window and new sales (471).
  std::set<qint32> permisos{frmVenta::kPermisoVentana, 471};
  int pedidosConAviso = 0;
};

class PruebaVentaOficina : public PruebaConEsquema {
 protected:
  void SetUp() override {
    RegionalVelmora::establecer(QLocale(QLocale::English, QLocale::UnitedStates));
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    entorno_ = std::make_shared<EntornoOficinaPrueba>();
    // The general tax at 12 %.
    ASSERT_TRUE(db_.EjecutarSQL(
        QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Visible, Clase, IndiceClase, Activo) "
                       "VALUES ('IVA', 'IVA', 0.12, 1, 'General', 0, 1)")));
  }
  void TearDown() override {
    ventana_.reset();
    PruebaConEsquema::TearDown();
    RegionalVelmora::restablecer();
  }

  // The window as the card registry opens it: created, filled, shown.
  frmVenta& ventana() {
    ventana_ = std::make_unique<frmVenta>(entorno_, &db_);
    frmVenta& f = *ventana_;
    f.MostrarMenu = [this](QMenu* m, const QPoint&) { menus.push_back(m); };
    if (f.PermisoOK()) {
      EXPECT_TRUE(f.LlenarCodigo());
    }
    f.show();
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    return f;
  }

  // The window composing a new sale for the walk-in customer.
  frmVenta& ventanaConVenta() {
    frmVenta& f = ventana();
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("DEF");
    EXPECT_TRUE(f.Local_LlenarForm(a));
    return f;
  }

  // A line in the entry strip, as the document leaves it after resolving
  // an item code.
  frmVenta& conLinea(const char* precio = "50") {
    frmVenta& f = ventanaConVenta();
    LineaVenta& l = f.LineaActual;
    l.idItem = QStringLiteral("A");
    l.Descripcion = QStringLiteral("ITEM A");
    l.idLista = QStringLiteral("DEF");
    l.idDeposito = QStringLiteral("DEF");
    l.Cant = Monto(1);
    l.PrecioUnitario = *Monto::leerInvariante(QString::fromLatin1(precio));
    l.CalcularTotales();
    f.RepintarLineaVenta(l, true, false);
    return f;
  }

  static void enfocar(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  MensajesGuionados mensajes;
  std::shared_ptr<EntornoOficinaPrueba> entorno_;
  std::unique_ptr<frmVenta> ventana_;
  std::vector<QMenu*> menus;
};
