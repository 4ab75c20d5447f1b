// The touch window on a restaurant account (offscreen, each engine): the
// window asks the account's rights itself, a customer prompt closed
// without a choice stores nothing, the annulment asks right and reason
// first and prints its slip after the commit, and the web shop's panel
// needs the menu-board right to be entered.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "MensajesConTransaccion.h"
#include "PruebaPos03.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "posteo/PosteoVenta.h"
#include "touch/ui/PanelBotonesTouch.h"
#include "preguntas/IDialogosVenta.h"
#include "restaurante/CuentaTouchRestaurant.h"
#include "restaurante/LineasRestaurante.h"
#include "fichas/FabricaFichas.h"
#include "restaurante/ui/VentanasRestauranteQt.h"
#include "venta/ICobrosVenta.h"
#include "venta/ValidacionVentaAplicacion.h"
#include "venta/clsRegistroVenta.h"

class frmPos03Cuenta : public PruebaPos03 {
 protected:
  void SetUp() override {
    PruebaPos03::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('MESERO1', 'MESERO1', 1)");
    sql("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('SALON', 2)");
    sql("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('CLINICA', 4)");
    sql("INSERT INTO Ambientes (idAmbiente, Tipo, SolicitarNombreCliente) VALUES ('BARRA', 0, 1)");
    sql("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, Activa) VALUES ('M1', 'SALON', 'M1', 1)");
  }
  int cuenta() {
    sql("INSERT INTO Ventas (Ambiente, Mesa, idUsuario, idCliente, VentaRealizada, Anulado, Borrador, PuntoDeVenta, "
        "GranTotal) VALUES ('SALON', 'M1', 'MESERO1', 'DEF', 0, 0, 1, 1, 10)");
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }
  int ventas() { return valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toInt(); }
};

TEST_P(frmPos03Cuenta, TheAccountsRightsAreTheUsersOwn) {
  const int id = cuenta();
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, PrecioUnitario, PrecioTotalNeto, "
                     "idDeposito) VALUES (2, 'CAFE', %1, 1, 10, 10, 'DEF')")
          .arg(id));
  struct Caso {
    const char* nombre;
    std::set<qint32> permisos;
    bool proforma, pago, mover, renglon;
  };
  const Caso casos[] = {{"none", {}, false, false, false, false},
                        {"validate", {481}, false, true, false, false},
                        {"move account", {486}, false, false, true, false},
                        {"pro-forma", {480}, true, false, false, false},
                        {"move line", {615}, false, false, false, true},
                        {"all", {480, 481, 486, 615}, true, true, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    entorno_->permisos = c.permisos;
    entorno_->permisos.insert(frmPos03::kPermisoVentana);
    frmPos03& f = ventana();
    f.ModoRestaurant(1, QString(), QString(), QString(), id);
    ASSERT_TRUE(f.ModoCuenta());
    EXPECT_EQ(f.PermisoValidar(), c.pago);
    EXPECT_EQ(f.bAccion_[frmPos03::kProforma]->isVisibleTo(f.pbRestaurant_), c.proforma);
    EXPECT_EQ(f.bAccion_[frmPos03::kMoverCuenta]->isVisibleTo(f.pbRestaurant_), c.mover);
    EXPECT_EQ(f.bAccion_[frmPos03::kMoverRenglon]->isVisibleTo(f.pbRestaurant_), c.renglon);
    // The payment actions are laid out and enabled, the account having a
    // line, only for a user who may take payment.
    EXPECT_EQ(f.bVenta_[0]->isEnabled(), c.pago);
    EXPECT_EQ(f.bAccion_[frmPos03::kPagoEfectivo]->isVisibleTo(f.pbRestaurant_), c.pago);
    EXPECT_EQ(f.bAccion_[frmPos03::kPagoEfectivo]->isEnabled(), c.pago);
    EXPECT_EQ(f.AmbienteCuenta(), "SALON");
    EXPECT_EQ(f.MesaCuenta(), "M1");
  }
}

// A table's account is stored when the table is taken, before its first
// line: the waiter sees a new account's actions, and may only give the
// table back, move it or hand it to another waiter.
TEST_P(frmPos03Cuenta, ATableJustTakenShowsANewAccountsActions) {
  const int id = cuenta();
  entorno_->permisos = {frmPos03::kPermisoVentana, 480, 481, 486, 615};
  frmPos03& f = ventana();
  f.ModoRestaurant(1, QString(), QString(), QString(), id);
  ASSERT_TRUE(f.ModoCuenta());
  auto visible = [&](int i) { return f.bAccion_[static_cast<size_t>(i)]->isVisibleTo(f.pbRestaurant_); };
  for (int i : {frmPos03::kProforma, frmPos03::kPagoEfectivo, frmPos03::kPagoGeneral, frmPos03::kDatosCliente,
                frmPos03::kMoverRenglon, frmPos03::kCortesia, frmPos03::kAbonoCuenta}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(visible(i));
  }
  EXPECT_FALSE(f.bDescuento_->isVisibleTo(&f));
  EXPECT_TRUE(visible(frmPos03::kAnularCuenta));
  EXPECT_TRUE(visible(frmPos03::kCambiarVendedor));
  EXPECT_TRUE(visible(frmPos03::kMoverCuenta));
}

TEST_P(frmPos03Cuenta, AClosedCustomerPromptSavesNothing) {
  struct Caso {
    const char* nombre;
    qint32 eleccion;
    bool cerrada;
  };
  const Caso casos[] = {{"closed without a choice", 0, false}, {"abandon", 2, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmPos03& f = ventana();
    f.ModoRestaurant(0, QStringLiteral("CLINICA"), QStringLiteral("MESERO1"), QString());
    f.BotonPresionado(boton("CAFE"));
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    int preguntas = 0;
    f.PreguntarDatosClienteRequeridos = [&] {
      ++preguntas;
      return c.eleccion;
    };
    EXPECT_FALSE(f.GuardarCuentaVentana(true, false, true));
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(ventas(), 0);
    EXPECT_EQ(f.Cargado(), !c.cerrada);
  }
}

TEST_P(frmPos03Cuenta, TheNameIsAskedBeforeTheSaveBegins) {
  entorno_->permisos.insert({481, 168, 173});
  frmPos03& f = ventana();
  f.ModoRestaurant(0, QStringLiteral("BARRA"), QStringLiteral("MESERO1"), QString());
  f.BotonPresionado(boton("CAFE"));
  int nivel = -1;
  f.PedirNombreCliente = [&](QString& nombre) {
    nivel = db_.NivelTransaccion();
    nombre = QStringLiteral("JUANITO PEREZ GOMEZ");
    return true;
  };
  // Whether the posting then stores it is the posting's business: the
  // name is in the header it is handed, cut to its 12 characters.
  f.GuardarCuentaVentana(false, false, false);
  EXPECT_EQ(nivel, 0);
  EXPECT_EQ(f.Venta().Encabezado().DocumentoCompra, "JUANITO PERE");
  EXPECT_EQ(f.Venta().Encabezado().Ambiente, "BARRA");
}

TEST_P(frmPos03Cuenta, AnAnnulmentAsksFirstAndPrintsItsSlipAfterTheCommit) {
  struct Caso {
    const char* nombre;
    bool propio;       // the user holds right 479
    bool razon;        // a reason was given
    const char* anuladoPor;
  };
  const Caso casos[] = {{"own right", true, true, "ANA"},
                        {"a supervisor's authorisation", false, true, "SUP"},
                        {"no reason", true, false, nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const int id = cuenta();
    seguridad_->concedidos = c.propio ? std::set<qint32>{479} : std::set<qint32>{};
    seguridad_->supervisor = c.propio ? QString() : QStringLiteral("SUP");
    frmPos03& f = ventana();
    f.ModoRestaurant(1, QString(), QString(), QString(), id);
    int preguntas = 0;
    f.PedirRazonAnulacion = [&](qint32& razon, QString& comentario) {
      ++preguntas;
      EXPECT_EQ(db_.NivelTransaccion(), 0);
      razon = 2;
      comentario = QStringLiteral("error del mesero");
      return c.razon;
    };
    bool anuladaAlImprimir = false;
    int slips = 0;
    f.ImprimirAnulacion = [&](qint32 v) {
      ++slips;
      EXPECT_EQ(v, id);
      EXPECT_EQ(db_.NivelTransaccion(), 0);
      anuladaAlImprimir = valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt() == 1;
    };
    f.bAccion_Click(frmPos03::kAnularCuenta);
    EXPECT_EQ(preguntas, 1);
    const bool anulada = valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt() == 1;
    EXPECT_EQ(anulada, c.anuladoPor != nullptr);
    EXPECT_EQ(slips, anulada ? 1 : 0);
    if (anulada) {
      EXPECT_TRUE(anuladaAlImprimir);
      EXPECT_EQ(valor(QStringLiteral("SELECT AnuladoPor FROM Ventas WHERE idVenta = %1").arg(id)).toString(),
                QString::fromLatin1(c.anuladoPor));
      EXPECT_FALSE(f.Cargado());
    } else {
      EXPECT_TRUE(f.Cargado());
    }
  }
}

// The account's state is read before the reason is asked: an account no
// longer open closes the window, one with a payment on account stays open
// to be charged, and each says why.
TEST_P(frmPos03Cuenta, AnAccountThatCannotBeAnnulledSaysWhyBeforeTheReason) {
  struct Caso {
    const char* nombre;
    const char* cambio;  // what happened to the account meanwhile (%1 its id)
    const char* mensaje;
    bool sigueAbierta;
  };
  const Caso casos[] = {
      {"paid elsewhere", "UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1",
       "Esta cuenta no califica para ser anulada", false},
      {"a payment on account",
       "INSERT INTO MovimientoCaja (idCaja, idVenta, Monto, Entrada) VALUES ('DEF', %1, 5, 1)",
       "Esta cuenta no puede anularse porque tiene abonos registrados. Cóbrela: lo abonado se toma como parte del "
       "pago.",
       true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const int id = cuenta();
    seguridad_->concedidos = {479};
    frmPos03& f = ventana();
    f.ModoRestaurant(1, QString(), QString(), QString(), id);
    int preguntas = 0;
    f.PedirRazonAnulacion = [&](qint32& razon, QString&) {
      ++preguntas;
      razon = 1;
      return true;
    };
    int slips = 0;
    f.ImprimirAnulacion = [&](qint32) { ++slips; };
    sql(QString::fromLatin1(c.cambio).arg(id));
    f.bAccion_Click(frmPos03::kAnularCuenta);
    EXPECT_EQ(preguntas, 0);
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.preguntas().back().texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Eventos WHERE NombreCorto = 'ANCU'")).toInt(), 0);
    EXPECT_EQ(slips, 0);
    EXPECT_EQ(f.Cargado(), c.sigueAbierta);
    sql("DELETE FROM MovimientoCaja");
  }
}

TEST_P(frmPos03Cuenta, TheWebShopPanelNeedsTheMenuBoardRightOnEntry) {
  {
    frmPos03& f = ventana();
    EXPECT_FALSE(f.ModoEditarVWEB(QStringLiteral("SALON")));
    EXPECT_FALSE(f.ModoEdicionVWEB());
    EXPECT_FALSE(f.ModoCuenta());
  }
  entorno_->permisos.insert(frmPos03::kPermisoMenuboard);
  frmPos03& f = ventana();
  ASSERT_TRUE(f.ModoEditarVWEB(QStringLiteral("SALON")));
  EXPECT_TRUE(f.ModoEdicionVWEB());
  f.BotonPresionado(boton("CAFE"));
  EXPECT_FALSE(f.bVenta_[0]->isEnabled());
  EXPECT_FALSE(f.bVenta_[1]->isEnabled());
  EXPECT_FALSE(f.bCuenta_->isVisibleTo(&f));
  for (int i = 0; i < frmPos03::kAcciones; ++i) {
    if (i != frmPos03::kServicioFinanciado) {
      EXPECT_FALSE(f.bAccion_[static_cast<size_t>(i)]->isEnabled()) << i;
    }
  }
}

TEST_P(frmPos03Cuenta, APreviewRefusesPaymentsAndActions) {
  frmPos03& f = ventana();
  f.BotonPresionado(boton("CAFE"));
  f.EstablecerVistaPrevia(QStringLiteral("P1"));
  f.bVenta_Click(0);
  EXPECT_EQ(mensajes_.ultima().texto, "Función deshabilitada en modo de previsualización del punto P1");
  EXPECT_EQ(ventas(), 0);
  mensajes_.limpiar();
  f.bAccion_Click(frmPos03::kProforma);
  f.bDev_Click(0);
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);
}

TEST_P(frmPos03Cuenta, LinesWithoutAreasOfTheirOwnGoToTheAmbientsKitchenArea) {
  sql("INSERT INTO AreasComanda (idAreaComanda) VALUES ('COCINA')");
  sql("INSERT INTO AreasComanda (idAreaComanda) VALUES ('BARRA')");
  sql("INSERT INTO Ambientes (idAmbiente, Tipo, ComanderaBusqueda) VALUES ('TERRAZA', 2, 'COCINA')");
  struct Caso {
    const char* nombre;
    const char* ambiente;
    bool porCodigo;
    const char* areaBoton;   // the button's own area, if any
    const char* esperada;    // nullptr: no area
  };
  const Caso casos[] = {
      {"typed code", "TERRAZA", true, nullptr, "COCINA"},
      {"button without areas", "TERRAZA", false, nullptr, "COCINA"},
      {"button with its own area", "TERRAZA", false, "BARRA", "BARRA"},
      // An ambient naming no area would send to "DEF", which this
      // database lacks: the line goes nowhere rather than failing the save.
      {"ambient without an area", "SALON", true, nullptr, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmPos03& f = ventana();
    f.ModoRestaurant(0, QString::fromLatin1(c.ambiente), QStringLiteral("MESERO1"), QStringLiteral("M1"));
    if (c.porCodigo) {
      f.cmbItem_->setText(QStringLiteral("CAFE"));
      f.AgregarItemPorCodigo();
    } else {
      SolicitudBoton s = boton("CAFE");
      if (c.areaBoton) s.Comanderas.Agregar(QString::fromLatin1(c.areaBoton));
      f.BotonPresionado(s);
    }
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    const ListaCodigosLinea& a = f.Venta().Renglones().Linea(1).Comandera;
    if (c.esperada) {
      ASSERT_EQ(a.Cantidad, 1);
      EXPECT_EQ(a.Lista.at(0), QString::fromLatin1(c.esperada));
    } else {
      EXPECT_EQ(a.Cantidad, 0);
    }
  }
}

namespace {
// The session's company works in the shipped inventory "DEF".
class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    d.Inv = QStringLiteral("DEF");
    return d;
  }
};
}  // namespace

TEST_P(frmPos03Cuenta, PayingAnAccountChargesTheAmbientsServiceFirst) {
  RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaDEF>());
  RegistroServicios::Instalar<ServiciosValidacionVenta>(
      std::make_shared<ValidacionVentaAplicacion>([this] { return &db_; }));
  // Both go with the case, however it ends.
  struct Retiro {
    ~Retiro() {
      RegistroServicios::Retirar<ServiciosValidacionVenta>();
      RegistroServicios::Retirar<ServiciosCompania>();
    }
  } retiro;
  sql("INSERT INTO Ambientes (idAmbiente, Tipo, PorcentajeTip) VALUES ('TERRAZA', 2, 0.1)");
  sql("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, Activa) VALUES ('T1', 'TERRAZA', 'T1', 1)");
  struct Caso {
    const char* nombre;
    const char* ambiente;
    const char* servicio;  // the service line's amount; nullptr: none
  };
  const Caso casos[] = {{"ambient with 10 %", "TERRAZA", "2.5"}, {"ambient without service", "SALON", nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    entorno_->permisos.insert(481);
    frmPos03& f = ventana();
    f.ModoRestaurant(0, QString::fromLatin1(c.ambiente), QStringLiteral("MESERO1"),
                     QString::fromLatin1(c.ambiente[0] == 'T' ? "T1" : "M1"));
    f.BotonPresionado(boton("CAFE", 2));
    ASSERT_GE(f.Venta().Renglones().Renglones(), 1);
    ASSERT_EQ(f.Venta().Renglones().Linea(1).idItem, QStringLiteral("CAFE"));
    // Whatever the payment then does, the service is on the lines it pays.
    f.bVenta_Click(0);
    const clsRenglonFactura& r = f.Venta().Renglones();
    int servicios = 0;
    for (qint32 i = 1; i <= r.Renglones(); ++i) {
      if (!r.Linea(i).EsTip) continue;
      ++servicios;
      EXPECT_EQ(r.Linea(i).PrecioTotalNeto, *Monto::leerInvariante(QString::fromLatin1(c.servicio)));
      EXPECT_EQ(r.Linea(i).PorcentajeTip, Monto::desdeDiezmilesimas(1000));
    }
    EXPECT_EQ(servicios, c.servicio ? 1 : 0);
  }
}

// The account's total on screen is what its pro-forma and its payment ask:
// in an ambient with a service charge the service line follows the lines
// as the waiter adds and removes them, from the first line on; without
// lines there is none, and an ambient without service never gets one.
TEST_P(frmPos03Cuenta, TheTotalOnScreenCarriesTheServiceFromTheFirstLine) {
  RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaDEF>());
  RegistroServicios::Instalar<ServiciosValidacionVenta>(
      std::make_shared<ValidacionVentaAplicacion>([this] { return &db_; }));
  struct Retiro {
    ~Retiro() {
      RegistroServicios::Retirar<ServiciosValidacionVenta>();
      RegistroServicios::Retirar<ServiciosCompania>();
    }
  } retiro;
  sql("INSERT INTO Ambientes (idAmbiente, Tipo, PorcentajeTip) VALUES ('TERRAZA', 2, 0.1)");
  sql("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, Activa) VALUES ('T1', 'TERRAZA', 'T1', 1)");
  const auto servicio = [](frmPos03& f) {
    const clsRenglonFactura& r = f.Venta().Renglones();
    std::vector<QString> t;
    for (qint32 i = 1; i <= r.Renglones(); ++i)
      if (r.Linea(i).EsTip && !r.Linea(i).Quitado) t.push_back(r.Linea(i).PrecioTotalNeto.toString());
    return t;
  };
  const auto total = [](frmPos03& f) { return f.Venta().TotalesVentaParaRepintar().Total; };
  const auto mostrado = [](const char* m) {
    return FormatoValores::formatear(*Monto::leerInvariante(QString::fromLatin1(m)),
                                     AjustesCampos().sDefaultMascaraMoneda);
  };
  const auto quitar = [](frmPos03& f, const char* item) {
    const clsRenglonFactura& r = f.Venta().Renglones();
    for (int fila = 0; fila < f.modeloVenta_->rowCount(); ++fila)
      if (r.Linea(f.modeloVenta_->IndiceLinea(fila)).idItem == QLatin1String(item)) {
        f.rpVenta_->selectRow(fila);
        break;
      }
    QApplication::processEvents();
    QTest::mouseClick(f.bElim_, Qt::LeftButton);
  };

  entorno_->permisos.insert(481);
  frmPos03& f = ventana();
  f.ModoRestaurant(0, QStringLiteral("TERRAZA"), QStringLiteral("MESERO1"), QStringLiteral("T1"));
  EXPECT_TRUE(servicio(f).empty());
  f.BotonPresionado(boton("CAFE", 2));
  EXPECT_EQ(servicio(f), std::vector<QString>{QStringLiteral("2.5")});
  EXPECT_EQ(total(f), *Monto::leerInvariante(QStringLiteral("27.5")));
  EXPECT_EQ(f.lblTotal_->text(), mostrado("27.50"));
  f.BotonPresionado(boton("TORTA", 1));
  EXPECT_EQ(servicio(f), std::vector<QString>{QStringLiteral("3.75")});
  EXPECT_EQ(f.lblTotal_->text(), mostrado("41.25"));
  quitar(f, "CAFE");
  EXPECT_EQ(servicio(f), std::vector<QString>{QStringLiteral("1.25")});
  EXPECT_EQ(f.lblTotal_->text(), mostrado("13.75"));
  quitar(f, "TORTA");
  EXPECT_TRUE(servicio(f).empty());
  EXPECT_EQ(total(f), Monto());
  // What the payment then charges is what the screen said.
  f.BotonPresionado(boton("CAFE", 1));
  const Monto antes = total(f);
  ASSERT_TRUE(f.Venta().RefrescarServicioCuenta());
  EXPECT_EQ(total(f), antes);

  frmPos03& sin = ventana();
  sin.ModoRestaurant(0, QStringLiteral("SALON"), QStringLiteral("MESERO1"), QStringLiteral("M1"));
  sin.BotonPresionado(boton("CAFE", 2));
  EXPECT_TRUE(servicio(sin).empty());
  EXPECT_EQ(sin.lblTotal_->text(), mostrado("25.00"));
}

// The account's header names its ambient as its people call it, then its
// table; a point of sale outside an account names neither.
TEST_P(frmPos03Cuenta, TheHeaderNamesTheAmbientAndTheTable) {
  sql("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('TERRAZA', 'TERRAZA NORTE', 2)");
  frmPos03& f = ventana();
  EXPECT_FALSE(f.lblCategoria_->text().contains(QStringLiteral("TERRAZA")));
  f.ModoRestaurant(0, QStringLiteral("TERRAZA"), QStringLiteral("MESERO1"), QStringLiteral("T1"));
  EXPECT_TRUE(f.lblCategoria_->text().startsWith(QStringLiteral("TERRAZA NORTE \\ Mesa T1 \\ ")))
      << f.lblCategoria_->text().toStdString();
}

// At the till's 1024x768 a long ambient, table and folder path loses its
// middle beside the panel's "Botonera" button: its start (the ambient) and
// its end (the folder entered) still read, the whole path is the caption's
// tip; a path that fits shows whole, without a tip.
TEST_P(frmPos03Cuenta, ALongPathLosesItsMiddleBesideThePanelsMenuButton) {
  seguridad_->concedidos.insert(frmPos03::kPermisoMenuboard);
  sql("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('TERRAZA', 'TERRAZA DEL SEGUNDO PISO CON VISTA "
      "AL JARDIN INTERIOR', 2)");
  sql("INSERT INTO Pos03Botones (idCategoria, idAmbiente, Padre, Nombre, Descripcion, Activo, Orden, idRama) VALUES "
      "(1, 'TERRAZA', 0, 'BEBIDAS CALIENTES Y POSTRES DE LA CASA', 'BEBIDAS CALIENTES Y POSTRES DE LA CASA', 1, "
      "'000001.', 1)");
  sql("INSERT INTO Pos03Botones (idCategoria, idAmbiente, Padre, Nombre, Descripcion, Activo, idItem, Cant, Orden, "
      "idRama) VALUES (2, 'TERRAZA', 1, 'CAFE', 'CAFE', 1, 'CAFE', 1, '000001.000001.', 1)");
  frmPos03& f = ventana();
  f.resize(1024, 768);
  f.ModoRestaurant(0, QStringLiteral("TERRAZA"), QStringLiteral("MESERO1"), QStringLiteral("TERRAZA-0012"));
  QApplication::processEvents();
  ASSERT_NE(f.panel_, nullptr);
  QToolButton* menu = f.panel_->BotonMenuBotonera();
  ASSERT_NE(menu, nullptr);
  auto* etiqueta = f.panel_->findChild<QLabel*>(QStringLiteral("lblCategoria"));
  ASSERT_NE(etiqueta, nullptr);
  int carpeta = -1;
  for (int i = 0; i < f.panel_->Lugares(); ++i)
    if (f.panel_->Boton(i) && f.panel_->Boton(i)->isVisible() &&
        f.panel_->Boton(i)->text().startsWith(QStringLiteral("BEBIDAS")))
      carpeta = i;
  ASSERT_GE(carpeta, 0);
  f.panel_->Presionar(carpeta);
  QApplication::processEvents();

  const QString ruta = QStringLiteral(
      "TERRAZA DEL SEGUNDO PISO CON VISTA AL JARDIN INTERIOR \\ Mesa TERRAZA-0012 \\ BEBIDAS CALIENTES Y POSTRES DE "
      "LA CASA");
  const QString visto = etiqueta->text();
  EXPECT_EQ(etiqueta->toolTip(), ruta);
  EXPECT_NE(visto, ruta);
  EXPECT_TRUE(visto.startsWith(QStringLiteral("TERRAZA DEL"))) << visto.toStdString();
  EXPECT_TRUE(visto.endsWith(QStringLiteral("DE LA CASA"))) << visto.toStdString();
  EXPECT_TRUE(visto.contains(QChar(0x2026))) << visto.toStdString();
  // The caption's text ends before the button begins.
  EXPECT_LE(etiqueta->geometry().left() + etiqueta->contentsRect().left() +
                etiqueta->fontMetrics().horizontalAdvance(visto),
            menu->geometry().left());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->text(), QStringLiteral("Botonera"));

  // A wider window shows the whole path again, without a tip.
  f.resize(3000, 768);
  QApplication::processEvents();
  ASSERT_GE(etiqueta->contentsRect().width(), etiqueta->fontMetrics().horizontalAdvance(ruta));
  EXPECT_EQ(etiqueta->text(), ruta);
  EXPECT_TRUE(etiqueta->toolTip().isEmpty());
}

namespace {
// The program's validation services, noting each kitchen-ticket print the
// account's save asks for.
class ValidacionComandasContadas : public ValidacionVentaAplicacion {
 public:
  using ValidacionVentaAplicacion::ValidacionVentaAplicacion;
  bool ImprimirComandasVenta(qint32 idVenta) override {
    comandas.push_back(idVenta);
    return true;
  }
  std::vector<qint32> comandas;
};
}  // namespace

// Leaving an account by the close box, Escape or "&Cerrar" with lines not
// saved yet asks first: Sí saves them as the save button does (kitchen
// tickets included) and closes, No drops them and closes, Cancelar stays
// with the lines. With nothing unsaved it closes without a question, and
// nothing is ever asked inside a transaction.
TEST_P(frmPos03Cuenta, LeavingAnAccountWithUnsavedLinesAsksFirst) {
  RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaDEF>());
  auto validacion = std::make_shared<ValidacionComandasContadas>([this] { return &db_; });
  RegistroServicios::Instalar<ServiciosValidacionVenta>(validacion);
  RegistroServicios::Instalar<IPosteoVenta>(std::make_shared<PosteoVenta>(&db_));
  struct Retiro {
    ~Retiro() {
      RegistroServicios::Retirar<IPosteoVenta>();
      RegistroServicios::Retirar<ServiciosValidacionVenta>();
      RegistroServicios::Retirar<ServiciosCompania>();
    }
  } retiro;
  enum class Via { CajaCierre, Escape, BotonCerrar };
  struct Caso {
    const char* nombre;
    Via via;
    bool lineas;     // a line added and not saved
    int respuesta;   // 0: no question expected
    bool cerrada;
    int guardadas;   // accounts stored afterwards
  };
  const Caso casos[] = {
      {"close box, Sí", Via::CajaCierre, true, vb::Yes, true, 1},
      {"close box, No", Via::CajaCierre, true, vb::No, true, 0},
      {"close box, Cancelar", Via::CajaCierre, true, vb::Cancel, false, 0},
      {"Escape, Sí", Via::Escape, true, vb::Yes, true, 1},
      {"Escape, Cancelar", Via::Escape, true, vb::Cancel, false, 0},
      {"Cerrar, Sí", Via::BotonCerrar, true, vb::Yes, true, 1},
      {"Cerrar, No", Via::BotonCerrar, true, vb::No, true, 0},
      {"nothing unsaved", Via::CajaCierre, false, 0, true, 0},
      {"nothing unsaved, Cerrar", Via::BotonCerrar, false, 0, true, 0},
  };
  entorno_->permisos.insert(481);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoInventario_A");
    sql("DELETE FROM Ventas");
    validacion->comandas.clear();
    MensajesConTransaccion mensajes(db_);
    if (c.respuesta) mensajes.responder(c.respuesta);
    frmPos03& f = ventana();
    f.ModoRestaurant(0, QStringLiteral("SALON"), QStringLiteral("MESERO1"), QStringLiteral("M1"));
    ASSERT_TRUE(f.ModoCuenta());
    if (c.lineas) f.BotonPresionado(boton("CAFE", 2));
    switch (c.via) {
      case Via::CajaCierre: f.close(); break;
      case Via::Escape: QTest::keyClick(&f, Qt::Key_Escape); break;
      case Via::BotonCerrar: QTest::mouseClick(f.bCancelar_, Qt::LeftButton); break;
    }
    QApplication::processEvents();
    QString vistas;
    for (const auto& m : mensajes.preguntas()) vistas += m.texto + QLatin1Char('\n');
    ASSERT_EQ(mensajes.preguntas().size(), c.respuesta ? 1u : 0u) << vistas.toStdString();
    if (c.respuesta) {
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Desea guardar los cambios?"));
      EXPECT_EQ(mensajes.ultima().estilo & 7, vb::YesNoCancel);
    }
    for (bool t : mensajes.enTransaccion) EXPECT_FALSE(t);
    EXPECT_EQ(f.Cargado() && f.isVisible(), !c.cerrada);
    EXPECT_EQ(ventas(), c.guardadas);
    if (c.guardadas) {
      const int id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
      EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Cant) FROM MovimientoInventario_A WHERE idVenta = %1 AND "
                                     "idItem = 'CAFE'")
                          .arg(id))
                    .toInt(),
                2);
      EXPECT_EQ(validacion->comandas, std::vector<qint32>{id});
    } else {
      EXPECT_TRUE(validacion->comandas.empty());
    }
    // Cancelar keeps the lines on screen.
    if (!c.cerrada) {
      EXPECT_TRUE(f.TieneVenta());
      EXPECT_EQ(f.Venta().Renglones().Linea(1).idItem, QStringLiteral("CAFE"));
    }
  }
}

// An account the table's opening stored, left with No to the question (or
// with nothing typed), is removed with its table's claim, so the table is
// free again; an account saved earlier with a line keeps it and its table.
TEST_P(frmPos03Cuenta, LeavingAnAccountWithNoLineStoredGivesTheTableBack) {
  RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaDEF>());
  RegistroServicios::Instalar<ServiciosValidacionVenta>(
      std::make_shared<ValidacionComandasContadas>([this] { return &db_; }));
  struct Retiro {
    ~Retiro() {
      RegistroServicios::Retirar<ServiciosValidacionVenta>();
      RegistroServicios::Retirar<ServiciosCompania>();
    }
  } retiro;
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('TE', 'TE')");
  const struct {
    const char* caso;
    bool guardada;  // a line stored before
    bool nueva;     // a line typed and not saved
    bool queda;
  } casos[] = {{"new table, No", false, true, false},
               {"new table, nothing typed", false, false, false},
               {"saved account, No", true, true, true}};
  entorno_->permisos.insert(481);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql("DELETE FROM MovimientoInventario_A");
    sql("DELETE FROM MesasOcupadas");
    sql("DELETE FROM Ventas");
    const int id = cuenta();
    sql(QStringLiteral("INSERT INTO MesasOcupadas (idAmbiente, idMesa, idVenta, idUsuario) VALUES ('SALON', 'M1', %1, "
                       "'MESERO1')")
            .arg(id));
    if (c.guardada)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, Quitado) VALUES (2, 'TE', "
                         "%1, 1, 0)")
              .arg(id));
    MensajesConTransaccion mensajes(db_);
    if (c.nueva) mensajes.responder(vb::No);
    frmPos03& f = ventana();
    f.ModoRestaurant(1, QStringLiteral("SALON"), QString(), QStringLiteral("M1"), id);
    if (c.nueva) f.BotonPresionado(boton("CAFE", 2));
    f.close();
    QApplication::processEvents();
    EXPECT_EQ(mensajes.preguntas().size(), c.nueva ? 1u : 0u);
    EXPECT_FALSE(f.Cargado() && f.isVisible());
    EXPECT_EQ(ventas(), c.queda ? 1 : 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MesasOcupadas")).toInt(), c.queda ? 1 : 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A")).toInt(), c.guardada ? 1 : 0);
  }
}

// The annulment tells the kitchen: the account's tickets are sent once it
// committed, as after a save.
TEST_P(frmPos03Cuenta, AnAnnulmentSendsTheKitchenItsTicketsAfterTheCommit) {
  auto validacion = std::make_shared<ValidacionComandasContadas>([this] { return &db_; });
  RegistroServicios::Instalar<ServiciosValidacionVenta>(validacion);
  struct Retiro {
    ~Retiro() { RegistroServicios::Retirar<ServiciosValidacionVenta>(); }
  } retiro;
  const int id = cuenta();
  seguridad_->concedidos = {479};
  frmPos03& f = ventana();
  f.ModoRestaurant(1, QString(), QString(), QString(), id);
  f.PedirRazonAnulacion = [](qint32& razon, QString&) {
    razon = 2;
    return true;
  };
  bool anuladaAntes = false;
  f.ImprimirAnulacion = [&](qint32) { anuladaAntes = validacion->comandas == std::vector<qint32>{id}; };
  f.bAccion_Click(frmPos03::kAnularCuenta);
  EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 1);
  EXPECT_EQ(validacion->comandas, std::vector<qint32>{id});
  EXPECT_TRUE(anuladaAntes);
}

// The restaurant window opens an account in a window deleted on close and
// waits for it to go: the close box lets it go once the account is left,
// and keeps it while the waiter stays.
TEST_P(frmPos03Cuenta, TheCloseBoxLetsALeftAccountWindowGo) {
  struct Caso {
    const char* nombre;
    int respuesta;
    bool borrada;
  };
  const Caso casos[] = {{"No", vb::No, true}, {"Cancelar", vb::Cancel, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados mensajes;
    mensajes.responder(c.respuesta);
    ventana();
    frmPos03* f = ventana_.release();
    f->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<frmPos03> guarda(f);
    f->ModoRestaurant(0, QStringLiteral("SALON"), QStringLiteral("MESERO1"), QStringLiteral("M1"));
    f->BotonPresionado(boton("CAFE"));
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(guarda.isNull(), c.borrada);
    delete guarda.data();
  }
}

// A new sale at a cash counter (an ambient of kind 0, or 1 with its
// kitchen ticket) is a plain sale in that ambient, paid or returned with
// the window's own buttons, and its close box ends it; a bar's new sale
// and a stored account are accounts. Through the restaurant's own opening
// of the program's touch window.
TEST_P(frmPos03Cuenta, ACashCounterSellsInTheWindowsOwnModeAndItsCloseBoxEndsTheSale) {
  sql("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('CAJA', 0)");
  sql("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('CAJAC', 1)");
  sql("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('BAR', 3)");
  entorno_->permisos.insert(frmPos03::kPermisoVentana);
  FabricaFichas::Registrar(VentanasRestauranteQt::kFichaPosTouch,
                           [this](qint32) -> FichaRegistro* { return new frmPos03(entorno_, &db_); });
  struct Quitar {
    ~Quitar() { FabricaFichas::Quitar(VentanasRestauranteQt::kFichaPosTouch); }
  } quitar;
  const int stored = cuenta();
  struct Caso {
    const char* nombre;
    qint32 modo, idVenta;
    const char* ambiente;
    qint32 tipo;
    bool enCuenta;  // the window is on an account
  };
  const Caso casos[] = {
      {"counter", 0, 0, "CAJA", 0, false},
      {"counter with its kitchen ticket", 0, 0, "CAJAC", 1, false},
      {"bar", 0, 0, "BAR", 3, true},
      {"stored account", 1, stored, "SALON", -1, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    CuentaTouchRestaurant t;
    t.Modo = c.modo;
    t.idVenta = c.idVenta;
    t.Ambiente = QString::fromLatin1(c.ambiente);
    t.TipoAmbiente = c.tipo;
    t.Mesero = QStringLiteral("MESERO1");
    bool visto = false, enCuenta = false, efectivo = false, devolucion = false, esperando = true;
    QString ambiente;
    QPointer<frmPos03> abierta;
    // The window is read once it shows, then left by its close box; one
    // still waited for later is unloaded so the case ends.
    QTimer lectura;
    QObject::connect(&lectura, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* pos = qobject_cast<frmPos03*>(w); pos && pos->isVisible() && !visto) {
          visto = true;
          abierta = pos;
          enCuenta = pos->ModoCuenta();
          ambiente = pos->AmbienteCuenta();
          efectivo = pos->bVenta_[0]->isVisibleTo(pos);
          devolucion = pos->bDev_[1]->isVisibleTo(pos);
          pos->close();
          return;
        }
      if (visto && abierta && esperando) {
        esperando = false;
        abierta->Descargar();
      }
    });
    lectura.start(10);
    QString razon;
    EXPECT_TRUE(VentanasRestauranteQt().MostrarPuntoDeVentaTouch(t, razon)) << razon.toStdString();
    lectura.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(visto);
    EXPECT_EQ(enCuenta, c.enCuenta);
    EXPECT_EQ(ambiente, QString::fromLatin1(c.ambiente));
    EXPECT_EQ(efectivo, !c.enCuenta);
    EXPECT_EQ(devolucion, !c.enCuenta);
    // The close box ended the wait, and the window went with it.
    EXPECT_TRUE(esperando);
    EXPECT_TRUE(abierta.isNull());
    // Nothing was sold, and the counters kept no account.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Ventas WHERE VentaRealizada = 1")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Ventas WHERE Ambiente IN ('CAJA', 'CAJAC')")).toInt(), 0);
  }
}

// The cash side of a payment on account: the box open, nothing paid yet,
// and the amount question handed to the test.
class CobrosAbonoPos03 : public ICobrosVenta {
 public:
  bool CajaAbierta() override { return true; }
  bool MontoPagadoVenta(clsDB&, qint32, Monto& p) override {
    p = Monto();
    return true;
  }
  bool PedirMonto(const QString&, Monto&) override {
    if (alPedir) alPedir();
    return false;
  }
  std::function<void()> alPedir;
};

// A payment on account reads the account again before its amount is asked,
// with the window's list on screen: the list shows the lines as read then
// (a dish another station added among them), never the ones the reading
// replaced.
TEST_P(frmPos03Cuenta, TheListShowsTheAccountReadAgainForAPaymentOnAccount) {
  entorno_->permisos.insert(frmPos03::kPermisoValidarCuenta);
  CobrosAbonoPos03 cobros;
  PrestarServicio<ICobrosVenta>(&cobros);
  struct Retiro {
    ~Retiro() { PrestarServicio<ICobrosVenta>(nullptr); }
  } retiro;
  frmPos03& f = ventana();
  // A stored account of two lines, opened at its table.
  const int id = cuenta();
  const auto linea = [&](const char* item) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, PrecioUnitario, "
                       "PrecioTotalNeto, idDeposito) VALUES (2, '%1', %2, 1, 5, 5, 'DEF')")
            .arg(QLatin1String(item))
            .arg(id));
  };
  linea("CAFE");
  linea("TORTA");
  f.ModoRestaurant(1, QStringLiteral("SALON"), QString(), QStringLiteral("M1"), id);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 2);
  // Meanwhile another station adds a dish to it.
  linea("CAFE");
  QStringList mostradas;
  bool pedido = false;
  cobros.alPedir = [&] {
    pedido = true;
    QApplication::processEvents();
    EXPECT_EQ(f.modeloVenta_->Renglones(), &f.Venta().Renglones());
    for (int fila = 0; fila < f.modeloVenta_->rowCount(); ++fila) mostradas << f.modeloVenta_->CodigoFila(fila);
  };
  mensajes_.responder(vb::OK);
  f.bAccion_Click(frmPos03::kAbonoCuenta);
  cobros.alPedir = nullptr;
  EXPECT_TRUE(pedido);
  EXPECT_EQ(mostradas, (QStringList{"CAFE", "TORTA", "CAFE"}));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se completó el abono a cuenta"));
}

namespace {
// The reason a waiter gives for quitting a stored line.
class RazonQuitarPos03 : public IDialogosVenta {
 public:
  bool PedirRazonQuitar(qint32& idRazon, QString& comentarios, bool) override {
    ++pedidas;
    idRazon = 2;
    comentarios = QStringLiteral("CAMBIO DE PEDIDO");
    return true;
  }
  int pedidas = 0;
};
}  // namespace

// Once a line is quitted, at the counter or from a stored account, the
// quantity buttons are there again for the next line ("x?" waits for it),
// as for any sale with no line selected, and then follow the line chosen.
TEST_P(frmPos03Cuenta, TheQuantityButtonsStayAfterALineIsQuitted) {
  auto razones = std::make_shared<RazonQuitarPos03>();
  RegistroServicios::Instalar<IDialogosVenta>(razones);
  struct Retiro {
    ~Retiro() { RegistroServicios::Retirar<IDialogosVenta>(); }
  } retiro;
  seguridad_->concedidos.insert(LineasRestaurante::kPermisoQuitarRenglon);
  struct Caso {
    const char* nombre;
    bool cuenta;  // a stored account's line, else one entered at the counter
  };
  const Caso casos[] = {{"a line entered at the counter", false}, {"a stored line of an account", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoInventario_A");
    sql("DELETE FROM Ventas");
    razones->pedidas = 0;
    frmPos03& f = ventana();
    if (c.cuenta) {
      const int id = cuenta();
      for (const char* item : {"CAFE", "TORTA"})
        sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, PrecioUnitario, "
                           "PrecioTotalNeto, idDeposito) VALUES (2, '%1', %2, 1, 5, 5, 'DEF')")
                .arg(QLatin1String(item))
                .arg(id));
      f.ModoRestaurant(1, QStringLiteral("SALON"), QString(), QStringLiteral("M1"), id);
    } else {
      f.BotonPresionado(boton("CAFE"));
      f.BotonPresionado(boton("TORTA"));
    }
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 2);
    const auto botonera = [&f] {
      std::vector<bool> v;
      for (QPushButton* b : f.bCant_) v.push_back(b->isVisibleTo(&f));
      v.push_back(f.bRepetir_->isVisibleTo(&f));
      v.push_back(f.bVarian_->isVisibleTo(&f));
      return v;
    };
    const std::vector<bool> todos(f.bCant_.size() + 2, true);
    seleccionar(f, 0);
    QTest::mouseClick(f.rpVenta_->viewport(), Qt::LeftButton, {},
                      f.rpVenta_->visualRect(f.modeloVenta_->index(0, 0)).center());
    ASSERT_EQ(botonera(), todos);
    QTest::mouseClick(f.bElim_, Qt::LeftButton);
    EXPECT_EQ(razones->pedidas, c.cuenta ? 1 : 0);
    EXPECT_EQ(f.Venta().Renglones().RenglonesNoQuitados(), 1);
    EXPECT_EQ(f.RenglonSeleccionado(false), 0);
    EXPECT_EQ(botonera(), todos);
    // The line left, chosen: its buttons.
    for (int fila = 0; fila < f.modeloVenta_->rowCount(); ++fila)
      if (!f.Venta().Renglones().Linea(f.modeloVenta_->IndiceLinea(fila)).Quitado) {
        seleccionar(f, fila);
        QTest::mouseClick(f.rpVenta_->viewport(), Qt::LeftButton, {},
                          f.rpVenta_->visualRect(f.modeloVenta_->index(fila, 0)).center());
        break;
      }
    EXPECT_GT(f.RenglonSeleccionado(false), 0);
    EXPECT_EQ(botonera(), todos);
  }
}

namespace {
// The discount the waiter gives: 10 %.
class DescuentoPos03 : public IDialogosVenta {
 public:
  bool PedirDescuentoGlobal(Monto& valor) override {
    valor = Monto(10);
    return true;
  }
};
}  // namespace

// A discount given to an account already stored adds and removes no line;
// "&Guardar" stores it all the same, with the account's totals and its
// taxes by class, and the account opened again has it. Leaving the window
// with it unsaved asks first.
TEST_P(frmPos03Cuenta, ADiscountGivenToAStoredAccountIsStored) {
  RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaDEF>());
  auto validacion = std::make_shared<ValidacionComandasContadas>([this] { return &db_; });
  RegistroServicios::Instalar<ServiciosValidacionVenta>(validacion);
  RegistroServicios::Instalar<IPosteoVenta>(std::make_shared<PosteoVenta>(&db_));
  RegistroServicios::Instalar<IDialogosVenta>(std::make_shared<DescuentoPos03>());
  struct Retiro {
    ~Retiro() {
      RegistroServicios::Retirar<IDialogosVenta>();
      RegistroServicios::Retirar<IPosteoVenta>();
      RegistroServicios::Retirar<ServiciosValidacionVenta>();
      RegistroServicios::Retirar<ServiciosCompania>();
    }
  } retiro;
  sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
      "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)");
  // 481 takes payment (the save shows the account again), 266 gives a
  // discount on the whole sale.
  entorno_->permisos.insert({481, 266});
  const auto m = [](const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); };
  const auto monto = [&](const QString& consulta) { return *Monto::desdeVariant(valor(consulta)); };

  frmPos03& f = ventana();
  f.ModoRestaurant(0, QStringLiteral("SALON"), QStringLiteral("MESERO1"), QStringLiteral("M1"));
  f.BotonPresionado(boton("CAFE", 2));
  f.bCuenta_Click();
  const int id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  ASSERT_GT(id, 0);
  // 2 x 12.50 plus 16 %.
  EXPECT_EQ(monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(id)), m("29"));
  ASSERT_TRUE(f.ModoCuenta());
  ASSERT_EQ(f.CodigoCCVenta(), id);
  EXPECT_FALSE(f.CuentaTieneCambios());

  f.bDescuento_Click();
  EXPECT_EQ(f.Venta().Renglones().Linea(1).DescuentoTotalNeto, m("2.5"));
  EXPECT_TRUE(f.CuentaTieneCambios());
  f.bCuenta_Click();
  const QString deLaVenta = QStringLiteral(" WHERE idVenta = %1").arg(id);
  EXPECT_EQ(monto(QStringLiteral("SELECT GranTotal FROM Ventas") + deLaVenta), m("26.1"));
  EXPECT_EQ(monto(QStringLiteral("SELECT Impuestos FROM Ventas") + deLaVenta), m("3.6"));
  EXPECT_EQ(monto(QStringLiteral("SELECT Descuentos FROM Ventas") + deLaVenta), m("2.5"));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(DescuentoTotalNeto) FROM MovimientoInventario_A") + deLaVenta), m("2.5"));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(BaseImponible) FROM Ventas_Impuestos") + deLaVenta), m("22.5"));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Impuesto) FROM Ventas_Impuestos") + deLaVenta), m("3.6"));
  // Shown again from the database, with its discount and nothing to save.
  ASSERT_EQ(f.CodigoCCVenta(), id);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).DescuentoTotalNeto, m("2.5"));
  EXPECT_FALSE(f.CuentaTieneCambios());
}

VELMORA_EN_CADA_MOTOR(frmPos03Cuenta);
