#pragma once
// The keyboard point of sale on a fresh database of each engine (the
// shipped scripts: customer, salesperson and warehouse "DEF"), with an
// installation whose rights, options and workstation the test sets, that
// records what the window stores and how often the customer display went
// idle. Messages are scripted; the close dialog and the menus are answered
// by the test.
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "lineas/clsRenglonFactura.h"
#include "pos01/EntornoPos01.h"
#include "texto/TablaCadenas.h"
#include "pos01/ui/frmPos01.h"
#include "venta/clsRegistroVenta.h"

class EntornoPos01Prueba : public EntornoPos01 {
 public:
  bool Permiso(qint32 permiso, bool pedirAutorizacion, bool mostrarNegado) override {
    if (pedirAutorizacion || mostrarNegado) ++pedidosConAviso;
    if (delGrupo) {
      const bool si = EntornoPos01::Permiso(permiso, pedirAutorizacion, mostrarNegado);
      if (!si) negados.insert(permiso);
      return si;
    }
    return permisos.count(permiso) > 0;
  }
  QString Usuario() override { return QStringLiteral("ANA"); }
  std::optional<qint32> NumeroOpcion(qint32 indice) override {
    auto i = opciones.find(indice);
    if (i == opciones.end()) return std::nullopt;
    bool ok = false;
    const qint32 n = i->second.toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
  }
  std::optional<QString> TextoOpcion(qint32 indice) override {
    auto i = opciones.find(indice);
    return i == opciones.end() ? std::nullopt : std::optional<QString>(i->second);
  }
  qint32 NumeroLocal(const QString&, qint32 porDefecto) override { return porDefecto; }
  bool VentasHabilitadasEstacion() override { return hv; }
  bool EstacionImprimeGarantia() override { return false; }
  bool ObligarBarcodeVenta() override { return false; }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  bool ConfirmarUsoUsuarioDEF() override { return usuarioDEFConfirmado; }
  QString VendedorAsignado() override { return vendedorAsignado; }
  QString InventarioActual() override { return QStringLiteral("DEF"); }
  bool GuardarOpcion(qint32 indice, const QString& valor) override {
    opciones[indice] = valor;
    guardadas.emplace_back(indice, valor);
    return true;
  }
  void VisorEnReposo() override { ++reposos; }

  std::set<qint32> permisos{frmPos01::kPermisoVentana};
  // Set: the rights are the session user's group's, as the installed
  // security service answers them; those refused are noted.
  bool delGrupo = false;
  std::set<qint32> negados;
  std::map<qint32, QString> opciones;
  std::vector<std::pair<qint32, QString>> guardadas;
  bool hv = true;
  bool usuarioDEFConfirmado = true;
  QString vendedorAsignado;
  int reposos = 0;
  int pedidosConAviso = 0;
};

class PruebaPos01 : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    entorno_ = std::make_shared<EntornoPos01Prueba>();
  }
  void TearDown() override {
    ventana_.reset();
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& texto) { ASSERT_TRUE(db_.EjecutarSQL(texto)) << texto.toStdString(); }

  // The window as the hub prepares it: created, filled and shown; the
  // close dialog answered from `cierres` (cancelled when none is left).
  frmPos01& ventana() {
    ventana_ = std::make_unique<frmPos01>(entorno_, &db_);
    frmPos01& f = *ventana_;
    f.PreguntarCierre = [this](qint32 guardada) {
      guardadasVistas.push_back(guardada);
      ProcedimientosCobro::Accion a;
      if (cierres.empty()) return a;
      a = cierres.front();
      cierres.erase(cierres.begin());
      return a;
    };
    f.MostrarMenu = [this](QMenu* m) { menus.push_back(m); };
    f.AbridorFichas = [this](const ArgumentosAbrirFicha& a) {
      fichas.push_back(a);
      ResultadoAbrirFicha r;
      r.Abierta = true;
      r.Clave = a.Clave;
      return r;
    };
    if (f.PermisoOK()) {
      EXPECT_TRUE(f.LlenarCodigo());
    }
    f.show();
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    return f;
  }

  // The window with a sale open for the walk-in customer.
  frmPos01& ventanaConVenta() {
    frmPos01& f = ventana();
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("DEF");
    EXPECT_TRUE(f.Local_LlenarForm(a));
    return f;
  }

  // A line put straight into the sale, as the entry fields add it.
  static void agregarLinea(frmPos01& f, const char* item = "A", bool balanza = false) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.Descripcion = QStringLiteral("ITEM ") + l.idItem;
    l.Cant = Monto(2);
    l.PrecioUnitario = Monto(10);
    l.UtilizaBalanzaVenta = balanza;
    l.idDeposito = QStringLiteral("DEF");
    bool condensar = false;
    f.Venta().Renglones().AgregarLinea(l, condensar);
    f.RepintarLista(0, true);
  }

  static ProcedimientosCobro::Accion eleccion(qint32 opcion, bool predeterminar = false) {
    ProcedimientosCobro::Accion a;
    a.Opcion = opcion;
    a.Cancelado = false;
    a.Predeterminar = predeterminar;
    return a;
  }

  static void tecla(QWidget* w, Qt::Key k) {
    QTest::keyPress(w, k);
    QTest::keyRelease(w, k);
  }

  std::shared_ptr<EntornoPos01Prueba> entorno_;
  std::unique_ptr<frmPos01> ventana_;
  MensajesGuionados mensajes_;
  std::vector<ProcedimientosCobro::Accion> cierres;
  std::vector<qint32> guardadasVistas;
  std::vector<QMenu*> menus;
  std::vector<ArgumentosAbrirFicha> fichas;
};
