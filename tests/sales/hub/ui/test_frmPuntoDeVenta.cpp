// The hub driven as a cashier does (offscreen), with stand-in sale windows:
// a slot opens its window once and keeps it while its sale is on hold
// ("ESPERA"), frees itself when the sale ends or when the window was
// refused or could not be prepared, the digit keys pick slots, the drawer
// needs its right and leaves an event, and the background jobs start the
// program with the right switch.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

#include <deque>

#include "texto/TablaCadenas.h"

#include "DispositivosDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServiciosFichas.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/ServiciosFichasFramework.h"
#include "pos/ui/IVentanaRanuraPos.h"
#include "pos/ui/VentanasModulosVentas.h"
#include "pos/ui/frmPuntoDeVenta.h"

namespace {

// What the stand-in window does when shown: put its sale on hold (hide,
// stay loaded) or finish it (unload).
enum class AlMostrar { Esperar, Terminar };

class VentanaDePrueba : public FichaRegistro, public IVentanaRanuraPos {
 public:
  VentanaDePrueba(bool permiso, bool llenar, std::vector<VentanaDePrueba*>* vivas)
      : llenar_(llenar), vivas_(vivas) {
    PermisoOK(permiso);
    setWindowTitle(QStringLiteral("Punto de venta"));
    setProperty("Tag", QStringLiteral("20033"));
    vivas_->push_back(this);
  }
  ~VentanaDePrueba() override {
    if (llenadosAlCerrar) llenadosAlCerrar->push_back(llenados);
    std::erase(*vivas_, this);
  }

  FichaRegistro* VentanaFicha() override { return this; }
  bool Cargado() const override { return cargado; }
  void ValoresAgruparOrdenar() override { ++reagrupados; }
  bool VentaEnEspera() const override { return enEspera; }
  bool VentanaSinVenta() const override { return sinVenta; }
  bool LlenarCodigo() override {
    ++llenados;
    return llenar_;
  }
  int exec() override {
    ++mostrados;
    if (alMostrar == AlMostrar::Terminar) cargado = false;
    return 0;
  }
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool) override {}
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool&) override {}
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }

  AlMostrar alMostrar = AlMostrar::Esperar;
  bool cargado = true;
  // Holds a basket stored nowhere yet.
  bool enEspera = false;
  // Holds no sale: its last one finished and it was cleared for the next.
  bool sinVenta = false;
  int llenados = 0, mostrados = 0, reagrupados = 0;
  // Where a closed window leaves how often it was filled, for one the hub frees.
  std::vector<int>* llenadosAlCerrar = nullptr;

 private:
  bool llenar_;
  std::vector<VentanaDePrueba*>* vivas_;
};

class Hub : public PruebaConEntorno {
 protected:
  struct Pedido {
    int ranura;
    bool touch;
  };
  std::unique_ptr<frmPuntoDeVenta> crear() {
    auto f = std::make_unique<frmPuntoDeVenta>(
        [this](int ranura, bool touch, QWidget*) -> IVentanaRanuraPos* {
          pedidos.push_back({ranura, touch});
          if (!fabricar) return nullptr;
          return new VentanaDePrueba(permiso, llenar, &vivas);
        });
    f->EstablecerPitido([this] { ++pitidos; });
    return f;
  }
  QString estado(frmPuntoDeVenta& f, int r) { return f.lblEstado(r)->text(); }
  QColor fondo(frmPuntoDeVenta& f, int r) { return f.lblEstado(r)->palette().color(QPalette::Window); }

  SeguridadDePrueba seguridad;
  GavetaDePrueba gaveta;
  MensajesGuionados mensajes;
  std::vector<VentanaDePrueba*> vivas;
  std::vector<Pedido> pedidos;
  bool fabricar = true, permiso = true, llenar = true;
  int pitidos = 0;
};

TEST_F(Hub, ASaleOnHoldKeepsItsWindowAndFinishingItFreesTheSlot) {
  auto f = crear();
  EXPECT_EQ(estado(*f, 2), QStringLiteral("LIBRE"));
  EXPECT_EQ(fondo(*f, 2), QColor(0, 255, 0));
  EXPECT_TRUE(f->mMostrarFicha(2));
  ASSERT_EQ(vivas.size(), 1u);
  VentanaDePrueba* v = vivas[0];
  EXPECT_EQ(v->llenados, 1);
  EXPECT_EQ(v->mostrados, 1);
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Punto de venta (2)"));
  EXPECT_EQ(v->property("Tag").toString(), QStringLiteral("20033_2"));
  EXPECT_EQ(estado(*f, 2), QStringLiteral("ESPERA"));
  EXPECT_EQ(fondo(*f, 2), QColor(255, 0, 0));
  EXPECT_EQ(f->lblEstado(2)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  EXPECT_EQ(estado(*f, 1), QStringLiteral("LIBRE"));

  // Shown again: the same window with its sale, not prepared again.
  v->alMostrar = AlMostrar::Terminar;
  EXPECT_FALSE(f->mMostrarFicha(2));
  ASSERT_EQ(vivas.size(), 0u) << "a finished sale's window was kept";
  EXPECT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(estado(*f, 2), QStringLiteral("LIBRE"));
}

// A window closed after its sale finished, cleared for the next customer,
// holds nothing on hold: the slot is free, and opening it again makes a
// fresh window. One holding a sale keeps its slot on hold.
TEST_F(Hub, AWindowClosedWithNoSaleLeavesItsSlotFree) {
  auto f = crear();
  ASSERT_TRUE(f->mMostrarFicha(1));
  ASSERT_EQ(vivas.size(), 1u);
  EXPECT_EQ(estado(*f, 1), QStringLiteral("ESPERA"));
  vivas[0]->sinVenta = true;
  vivas[0]->alMostrar = AlMostrar::Esperar;
  EXPECT_FALSE(f->mMostrarFicha(1));
  EXPECT_TRUE(vivas.empty()) << "an empty window was kept as a sale on hold";
  EXPECT_EQ(estado(*f, 1), QStringLiteral("LIBRE"));
  EXPECT_EQ(fondo(*f, 1), QColor(0, 255, 0));
  EXPECT_TRUE(f->mMostrarFicha(1));
  EXPECT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(estado(*f, 1), QStringLiteral("ESPERA"));
}

TEST_F(Hub, ReopeningAHeldSlotShowsTheSameWindowWithoutPreparingItAgain) {
  auto f = crear();
  ASSERT_TRUE(f->mMostrarFicha(1));
  VentanaDePrueba* v = vivas.at(0);
  EXPECT_FALSE(f->mMostrarFicha(1));
  EXPECT_EQ(vivas.size(), 1u);
  EXPECT_EQ(v->llenados, 1);
  EXPECT_EQ(v->mostrados, 2);
  EXPECT_EQ(v->reagrupados, 1);
  EXPECT_EQ(estado(*f, 1), QStringLiteral("ESPERA"));
}

// What a new login would lose: the slots whose window holds a basket
// stored nowhere yet, as the main window asks the sales module about its
// hub (any other widget holds none).
TEST_F(Hub, TheSalesOnHoldThatANewLoginWouldLoseAreCounted) {
  auto f = crear();
  VentanasModulosVentas modulos;
  EXPECT_EQ(f->VentasEnEspera(), 0);
  for (int r : {1, 2, 3}) ASSERT_TRUE(f->mMostrarFicha(r));
  ASSERT_EQ(vivas.size(), 3u);
  vivas[0]->enEspera = true;
  vivas[2]->enEspera = true;
  EXPECT_EQ(f->VentasEnEspera(), 2);
  EXPECT_EQ(modulos.VentasEnEsperaPuntoDeVenta(f.get()), 2);
  QWidget otro;
  EXPECT_EQ(modulos.VentasEnEsperaPuntoDeVenta(&otro), 0);
  // A window already unloaded holds nothing any more.
  vivas[2]->cargado = false;
  EXPECT_EQ(f->VentasEnEspera(), 1);
}

// A hub opened as a card (the start screen of a cashier's group) goes when
// it closes, and the next login follows: it asks before its sales on hold
// are lost. The main window's own hub is kept while hidden and just hides.
TEST_F(Hub, AHubThatGoesWhenClosedAsksBeforeItsSalesOnHoldAreLost) {
  auto f = crear();
  f->show();
  ASSERT_TRUE(f->mMostrarFicha(1));
  vivas[0]->enEspera = true;
  mensajes.responder(vb::No);
  QTest::keyClick(f.get(), Qt::Key_Escape);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("1 venta(s) en espera"))) << mensajes.ultima().texto.toStdString();
  EXPECT_TRUE(f->isVisible());
  mensajes.responder(vb::Yes);
  f->close();
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_FALSE(f->isVisible());
  // Nothing on hold: it closes at once.
  vivas[0]->enEspera = false;
  f->show();
  EXPECT_TRUE(f->Cerrar());
  EXPECT_EQ(mensajes.preguntas().size(), 2u);

  frmPuntoDeVenta::InstalarFabricaRanuras([this](int, bool, QWidget*) -> IVentanaRanuraPos* {
    auto* v = new VentanaDePrueba(true, true, &vivas);
    v->enEspera = true;
    return v;
  });
  std::unique_ptr<QWidget> propio(VentanasModulosVentas().CrearPuntoDeVenta());
  frmPuntoDeVenta::InstalarFabricaRanuras({});
  auto* hub = qobject_cast<frmPuntoDeVenta*>(propio.get());
  ASSERT_NE(hub, nullptr);
  hub->show();
  ASSERT_TRUE(hub->mMostrarFicha(2));
  EXPECT_EQ(hub->VentasEnEspera(), 1);
  EXPECT_TRUE(hub->Cerrar());
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
}

TEST_F(Hub, AWindowRefusedOrNotPreparedLeavesTheSlotFree) {
  const struct {
    const char* nombre;
    bool fabricar, permiso, llenar;
    int mensajes;
    int texto;
  } casos[] = {
      {"refused", true, false, true, 1, 10006},
      {"not prepared", true, true, false, 0, 0},
      {"not available", false, true, true, 1, 61501},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    fabricar = c.fabricar;
    permiso = c.permiso;
    llenar = c.llenar;
    mensajes.limpiar();
    auto f = crear();
    EXPECT_FALSE(f->mMostrarFicha(1));
    EXPECT_TRUE(vivas.empty()) << "the window was kept";
    EXPECT_EQ(f->VentanaRanura(1), nullptr);
    EXPECT_EQ(estado(*f, 1), QStringLiteral("LIBRE"));
    ASSERT_EQ(static_cast<int>(mensajes.preguntas().size()), c.mensajes);
    if (c.mensajes) EXPECT_EQ(mensajes.ultima().texto, TablaCadenas::zelVuzazir().texto(c.texto));
  }
}

TEST_F(Hub, DigitKeysPickSlotsAndTheFourthIsTouchUnlessTheWorkstationSaysOtherwise) {
  auto f = crear();
  EXPECT_EQ(f->bTarea(0)->text(), QStringLiteral("F11 - Precios"));
  EXPECT_EQ(f->bTarea(1)->text(), QStringLiteral("F12 - Entrada"));
  EXPECT_EQ(f->bCerrar()->text(), QStringLiteral("&Ocultar"));
  QTest::keyClicks(f->cmbPos(1), QStringLiteral("3"));
  QTest::keyClicks(f.get(), QStringLiteral("4"));
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].ranura, 3);
  EXPECT_FALSE(pedidos[0].touch);
  EXPECT_EQ(pedidos[1].ranura, 4);
  EXPECT_TRUE(pedidos[1].touch);
  QTest::keyClicks(f.get(), QStringLiteral("7a0"));
  EXPECT_EQ(pitidos, 3);
  EXPECT_EQ(pedidos.size(), 2u);
  EXPECT_FALSE(f->mMostrarFicha(5));
  EXPECT_EQ(pitidos, 4);
}

TEST_F(Hub, TheDrawerOpensByHandOnlyWithTheRightAndEachOpeningIsLogged) {
  auto f = crear();
  QTest::keyClick(f.get(), Qt::Key_F9);
  f->bTarea(2)->click();
  EXPECT_EQ(gaveta.aperturas, 0);
  EXPECT_TRUE(seguridad.eventos.empty());
  seguridad.concedidos.insert(PuntoDeVenta::kPermisoGaveta);
  QTest::keyClick(f.get(), Qt::Key_F9);
  f->bTarea(2)->click();
  EXPECT_EQ(gaveta.aperturas, 2);
  ASSERT_EQ(seguridad.eventos.size(), 2u);
  EXPECT_EQ(seguridad.eventos[1].codigo, QStringLiteral("GAVM"));
}

TEST_F(Hub, TheCashRegisterButtonSaysItIsNotAvailableAndF8OnlyBeepsWithItsRight) {
  auto f = crear();
  f->bTarea(3)->click();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, TablaCadenas::zelVuzazir().texto(61502));
  QTest::keyClick(f.get(), Qt::Key_F8);
  EXPECT_EQ(pitidos, 0) << "F8 acted without right 411";
  seguridad.concedidos.insert(PuntoDeVenta::kPermisoF8);
  auto g = crear();
  QTest::keyClick(g.get(), Qt::Key_F8);
  EXPECT_EQ(pitidos, 1);
}

TEST_F(Hub, WithoutTheListRightTheRecentSalesStayEmpty) {
  auto f = crear();
  EXPECT_FALSE(f->PermisoOK());
  EXPECT_FALSE(f->LlenarLista());
  EXPECT_EQ(f->rpVenta()->topLevelItemCount(), 0);
  EXPECT_EQ(f->lblListaVacia()->text(), QStringLiteral("Haga clic en los botones 1, 2, 3, 4 para iniciar una nueva venta"));
  seguridad.concedidos = {PuntoDeVenta::kPermiso, PuntoDeVenta::kPermisoLista};
  auto g = crear();
  EXPECT_TRUE(g->PermisoOK());
  EXPECT_TRUE(g->PermisoLista());
  EXPECT_EQ(g->rpVenta()->columnCount(), 5);
}

TEST_F(Hub, TheReportToTheServerStartsTheProgramWithItsSwitch) {
  auto f = crear();
  std::vector<QStringList> lanzados;
  f->EstablecerLanzador([&](const QStringList& a) {
    lanzados.push_back(a);
    return true;
  });
  std::deque<qint32> respuestas{1, 2, 0, 3, 1};
  f->EstablecerPromptOpciones([&](int, const QString&, const QStringList&) {
    const qint32 r = respuestas.front();
    respuestas.pop_front();
    return r;
  });
  f->ReportarServidor();
  f->ReportarServidor();
  f->ReportarServidor();
  ASSERT_EQ(lanzados.size(), 2u);
  EXPECT_EQ(lanzados[0], QStringList{QStringLiteral("/reportarventas2")});
  EXPECT_EQ(lanzados[1], QStringList{QStringLiteral("/reportarventas")});
  // Option 3 is the menu-board update: via the Internet, both questions
  // answered yes, then the hub hides.
  mensajes.responder(vb::Yes).responder(vb::OK);
  f->show();
  f->ReportarServidor();
  ASSERT_EQ(lanzados.size(), 3u);
  EXPECT_EQ(lanzados[2], QStringList{QStringLiteral("/actualizarmenuboard2")});
  EXPECT_FALSE(f->isVisible());
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.preguntas()[0].titulo, QStringLiteral("Actualizar Menu Board"));
}

TEST_F(Hub, ClosingOrEscapeOnlyHidesTheHubWithItsSlotsKept) {
  auto f = crear();
  f->show();
  ASSERT_TRUE(f->mMostrarFicha(1));
  QTest::keyClick(f.get(), Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
  f->show();
  f->close();
  EXPECT_FALSE(f->isVisible());
  EXPECT_NE(f->VentanaRanura(1), nullptr);
  EXPECT_EQ(vivas.size(), 1u);
  f.reset();
  EXPECT_TRUE(vivas.empty()) << "the hub left a slot window behind";
}

}  // namespace

namespace {

// The price checker as the hub keeps it, and the card framework as the
// other tasks reach it.
class PreciosDePrueba : public VentanaDePrueba {
 public:
  using VentanaDePrueba::VentanaDePrueba;
};

class FichasDePrueba : public ServiciosFichas {
 public:
  FichasDePrueba() { PrestarServicio<ServiciosFichas>(this); }
  ~FichasDePrueba() override { PrestarServicio<ServiciosFichas>(nullptr); }
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    abiertas.push_back(p);
    return true;
  }
  std::vector<PeticionFicha> abiertas;
};

class Tareas : public Hub {
 protected:
  void SetUp() override {
    FabricaFichas::Registrar(PuntoDeVenta::kFichaPrecios, [this](qint32) -> FichaRegistro* {
      ++preciosCreados;
      return new PreciosDePrueba(true, true, &vivas);
    });
  }
  void TearDown() override { FabricaFichas::Quitar(PuntoDeVenta::kFichaPrecios); }
  FichasDePrueba fichas;
  int preciosCreados = 0;
};

TEST_F(Tareas, ThePriceCheckerIsKeptBetweenUsesAndOtherTasksOpenThroughTheCards) {
  auto f = crear();
  QTest::keyClick(f.get(), Qt::Key_F11);
  QTest::keyClick(f.get(), Qt::Key_F11);
  EXPECT_EQ(preciosCreados, 1) << "the price checker was made again";
  ASSERT_EQ(vivas.size(), 1u);
  EXPECT_EQ(vivas[0]->mostrados, 2);
  EXPECT_EQ(vivas[0]->llenados, 1);
  EXPECT_EQ(vivas[0]->windowTitle(), f->windowTitle() + QStringLiteral(" - Punto de venta"));
  EXPECT_TRUE(fichas.abiertas.empty());

  // F12 (goods entry): a beep, then the card framework opens card 77
  // owned by the hub.
  QTest::keyClick(f.get(), Qt::Key_F12);
  EXPECT_EQ(pitidos, 1);
  ASSERT_EQ(fichas.abiertas.size(), 1u);
  EXPECT_EQ(fichas.abiertas[0].numero, 77);
  EXPECT_EQ(fichas.abiertas[0].padre, f.get());
  EXPECT_TRUE(fichas.abiertas[0].fondoTransparente);
  EXPECT_FALSE(fichas.abiertas[0].registroUnico);

  // F6 opens card 53 with its extra value and no owner.
  QTest::keyClick(f.get(), Qt::Key_F6);
  ASSERT_EQ(fichas.abiertas.size(), 2u);
  EXPECT_EQ(fichas.abiertas[1].numero, 53);
  EXPECT_EQ(fichas.abiertas[1].padre, nullptr);
  EXPECT_EQ(fichas.abiertas[1].extra1, QVariant(true));
}

// "&Caja" opens the cash registers' card by its number through the card
// framework, which checks the card's own right: without it the user is
// told and nothing shows; the hub asks nothing of its own.
class CajaHub : public Hub {
 protected:
  void SetUp() override {
    ServiciosFichasFramework::Instalar();
    FabricaFichas::Registrar(PuntoDeVenta::kFichaCaja, [this](qint32) -> FichaRegistro* {
      auto* v = new VentanaDePrueba(permisoCaja, true, &vivas);
      v->setWindowTitle(QStringLiteral("Cajas"));
      v->llenadosAlCerrar = &llenadosCerradas;
      cajas.push_back(v);
      return v;
    });
  }
  void TearDown() override {
    FabricaFichas::Quitar(PuntoDeVenta::kFichaCaja);
    ServiciosFichasFramework::Desinstalar();
    for (VentanaDePrueba* v : std::vector<VentanaDePrueba*>(cajas))
      if (std::find(vivas.begin(), vivas.end(), v) != vivas.end()) delete v;
  }
  bool permisoCaja = false;
  std::vector<VentanaDePrueba*> cajas;
  std::vector<int> llenadosCerradas;
};

TEST_F(CajaHub, TheCashRegisterButtonOpensItsCardOnlyWithTheCardsRight) {
  auto f = crear();
  f->bTarea(3)->click();
  ASSERT_EQ(cajas.size(), 1u);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al administrador del sistema."));
  // The refused card is freed by the hub at once, never filled.
  EXPECT_EQ(llenadosCerradas, std::vector<int>{0});
  permisoCaja = true;
  f->bTarea(3)->click();
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(mensajes.preguntas().size(), 1u) << mensajes.ultima().texto.toStdString();
  // The allowed one is filled once, and freed once shown.
  EXPECT_EQ(llenadosCerradas, (std::vector<int>{0, 1}));
}

// The register window is told it was opened from a till, where the right
// to open and close the register lets the cashier in.
TEST_F(Tareas, TheCashRegisterButtonTellsTheRegisterItComesFromTheTill) {
  FabricaFichas::Registrar(PuntoDeVenta::kFichaCaja, [](qint32) -> FichaRegistro* { return nullptr; });
  auto f = crear();
  f->bTarea(3)->click();
  FabricaFichas::Quitar(PuntoDeVenta::kFichaCaja);
  ASSERT_EQ(fichas.abiertas.size(), 1u);
  EXPECT_EQ(fichas.abiertas[0].numero, PuntoDeVenta::kFichaCaja);
  EXPECT_EQ(fichas.abiertas[0].padre, f.get());
  EXPECT_EQ(fichas.abiertas[0].extra1, QVariant(PuntoDeVenta::OrigenFichaCaja()));
}

TEST_F(Tareas, TheHubsCaptionIsTheProductAndItsOwnName) {
  auto f = crear();
  EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" - Punto de Ventas Tienda")));
  EXPECT_GT(f->windowTitle().size(), QStringLiteral(" - Punto de Ventas Tienda").size());
}

}  // namespace

namespace {

class ListaHub : public PruebaConEsquema {
 protected:
  EntornoTemporal entorno_;
  SeguridadDePrueba seguridad_;
};

TEST_P(ListaHub, TheGridShowsTheNewestPointOfSaleSalesOrSaysThereAreNone) {
  seguridad_.concedidos = {PuntoDeVenta::kPermisoLista};
  frmPuntoDeVenta f([](int, bool, QWidget*) -> IVentanaRanuraPos* { return nullptr; }, &db_);
  ASSERT_TRUE(f.LlenarLista());
  EXPECT_EQ(f.rpVenta()->topLevelItemCount(), 0);
  EXPECT_FALSE(f.lblListaVacia()->isHidden());
  EXPECT_EQ(f.lblListaVacia()->text(),
            QStringLiteral("No se encontraron movimientos en este periodo, haga clic en los botones 1,2,3,4 para "
                           "iniciar una venta."));
  QSqlQuery q(db());
  for (const char* total : {"5", "7"})
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, PuntoDeVenta, GranTotal, "
                                      "Anulado) VALUES ('DEF', 'DEF', 1, %1, 1)")
                           .arg(QLatin1String(total))))
        << q.lastError().text().toStdString();
  ASSERT_TRUE(f.LlenarLista());
  ASSERT_EQ(f.rpVenta()->topLevelItemCount(), 2);
  EXPECT_EQ(f.rpVenta()->topLevelItem(0)->text(0), QStringLiteral("2"));
  EXPECT_EQ(f.rpVenta()->topLevelItem(0)->text(4), QStringLiteral("Si"));
  EXPECT_TRUE(f.lblListaVacia()->isHidden());
}

// The recent sales of the point of sale, whichever till saved them: the
// second station's hub lists the first one's sales too.
TEST_P(ListaHub, TheGridShowsTheSalesOfEveryTill) {
  seguridad_.concedidos = {PuntoDeVenta::kPermisoLista};
  frmPuntoDeVenta f([](int, bool, QWidget*) -> IVentanaRanuraPos* { return nullptr; }, &db_);
  f.EstablecerEstacion(QStringLiteral("{CAJA-2}"));
  QSqlQuery q(db());
  for (const char* estacion : {"{CAJA-1}", "{CAJA-2}", "{CAJA-1}"})
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, PuntoDeVenta, GranTotal, "
                                      "Estacion) VALUES ('DEF', 'DEF', 1, 5, '%1')")
                           .arg(QLatin1String(estacion))))
        << q.lastError().text().toStdString();
  ASSERT_TRUE(f.LlenarLista());
  ASSERT_EQ(f.rpVenta()->topLevelItemCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.rpVenta()->topLevelItem(i)->text(0), QString::number(3 - i));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ListaHub);
