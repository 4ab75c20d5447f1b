// The restaurant accounts window under QTest: the tabs and buttons each
// user gets, the list and its filter, the refresh that never runs while an
// account is open, the map's drag, and a waiter opening a table, on each
// engine.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <set>

#include "MensajesGuionados.h"
#include "PruebaRestaurante.h"
#include "RegistroServicios.h"
#include "SeguridadEventosMesas.h"
#include "clsDB.h"
#include "fichas/FabricaFichas.h"
#include "restaurante/ui/BotonMesa.h"
#include "restaurante/ui/ModeloCuentasAbiertas.h"
#include "restaurante/ui/VentanasRestauranteQt.h"
#include "restaurante/ui/VistaCuentasAbiertas.h"
#include "restaurante/ui/VistaMapaMesas.h"
#include "restaurante/ui/frmPuntoDeVentaRestaurant.h"
#include "touch/ui/RegistroFichasPos03.h"
#include "IdentificadoresReales.h"

using Ventana = frmPuntoDeVentaRestaurant;

class VentanaRestaurant : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Ambientes SET Activo = 0"));  // the shipped ones stay out of the way
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('SALON', 'Salon', 2)"));
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('BAR', 'Barra', 3)"));
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('CAJA', 'Caja', 0)"));
    sql(
        QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo, Restringido) VALUES ('VIP', 'Azul', 2, "
                       "1)"));
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo, Activo) VALUES ('OLD', 'Viejo', 2, 0)"));
    sql(
        QStringLiteral("CREATE TABLE IF NOT EXISTS Ambientes_Personal (idAmbiente VARCHAR(12) NOT NULL, idPersonal "
                       "VARCHAR(12) NOT NULL)"));
    // The map's save writes its event row.
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaRestaurante::TearDown();
  }
  std::shared_ptr<SeguridadEventosMesas> seguridad_ = std::make_shared<SeguridadEventosMesas>();
  // Every right but those named.
  static Ventana::Entorno entorno(std::set<int> negados, const char* mesero = "") {
    Ventana::Entorno e;
    e.Permiso = [negados](qint32 n) { return !negados.count(n); };
    e.Usuario = QStringLiteral("ANA");
    e.Mesero = QString::fromLatin1(mesero);
    e.Estacion = reales::Estacion(1);
    return e;
  }
  static QStringList pestanas(const Ventana& v) {
    QStringList r;
    for (int i = 0; i < v.tabAmbiente()->count(); ++i) r << v.tabAmbiente()->tabText(i);
    return r;
  }
  static void elegirPestana(Ventana& v, const QString& texto) {
    for (int i = 0; i < v.tabAmbiente()->count(); ++i)
      if (v.tabAmbiente()->tabText(i) == texto) v.tabAmbiente()->setCurrentIndex(i);
  }
  static std::vector<int> listadas(const Ventana& v) {
    std::vector<int> r;
    for (const auto& f : v.Modelo()->Filas()) r.push_back(f.idVenta);
    return r;
  }
  MensajesGuionados mensajes_;
};

// The ambients become tabs by description, only those of a kind the user
// may work in; restricted ones only at their workstation or for a waiter
// assigned to them; "(Todas)" last for a user who is no waiter.
TEST_P(VentanaRestaurant, TabsFollowTheKindsTheUserMayWorkIn) {
  sql(QStringLiteral("INSERT INTO Ambientes_Personal (idAmbiente, idPersonal) VALUES ('VIP', 'MESERO2')"));
  sql(QStringLiteral("INSERT INTO Ambientes_Personal (idAmbiente, idPersonal) VALUES ('BAR', 'MESERO2')"));
  struct Caso {
    const char* nombre;
    std::set<int> negados;
    const char* mesero;
    bool vipEnEstaEstacion;  // VIP is assigned to this workstation
    QStringList esperadas;
  } casos[] = {
      {"every kind", {}, "", false, {"Barra", "Caja", "Salon", "(Todas)"}},
      {"no tables (499)", {499}, "", false, {"Barra", "Caja", "(Todas)"}},
      {"no cash (497) nor bar (500)", {497, 500}, "", false, {"Salon", "(Todas)"}},
      {"restricted at this station", {}, "", true, {"Azul", "Barra", "Caja", "Salon", "(Todas)"}},
      {"waiter without assignments", {}, "MESERO1", false, {"Barra", "Caja", "Salon"}},
      {"waiter with assignments", {}, "MESERO2", false, {"Azul", "Barra"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM Ambientes_EDT"));
    if (c.vipEnEstaEstacion)
      sql(QStringLiteral("INSERT INTO Ambientes_EDT (idAmbiente, idEstacion) VALUES ('VIP', '%1')")
              .arg(reales::Estacion(1)));
    Ventana v(&db_, entorno(c.negados, c.mesero));
    EXPECT_EQ(pestanas(v), c.esperadas);
    // Every tab but "(Todas)" knows its kind.
    for (int i = 0; i < v.NumeroAmbientes(); ++i) {
      v.tabAmbiente()->setCurrentIndex(i);
      EXPECT_GE(v.TipoAmbienteSeleccionado(), 0) << i;
    }
  }
  Ventana cerrada(&db_, entorno({26120}));
  EXPECT_FALSE(cerrada.PermisoOK());
  EXPECT_EQ(cerrada.tabAmbiente()->count(), 1);  // only "(Todas)": no kind may be worked in
}

// Each action button shows only with its right and the shown ones keep
// their order; "Cambio Artículo", "Reportes" and "Cerrar" always show.
TEST_P(VentanaRestaurant, ActionButtonsFollowTheirRights) {
  struct Caso {
    const char* nombre;
    std::set<int> negados;
    std::vector<int> visibles;
  } casos[] = {
      {"all", {}, {0, 1, 2, 3, 4, 5, 6}},
      {"none", {476, 477, 484, 20045, 624}, {3, 5, 6}},
      {"new by 477 alone", {476, 484, 20045, 624}, {0, 3, 5, 6}},
      {"no combining, no cash", {484, 20045}, {0, 3, 4, 5, 6}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana v(&db_, entorno(c.negados));
    v.show();
    std::vector<int> visibles;
    int arriba = -1;
    for (int i = 0; i < Ventana::kAcciones; ++i)
      if (v.bAccion(i)->isVisible()) {
        visibles.push_back(i);
        EXPECT_GT(v.bAccion(i)->y(), arriba) << i;  // packed in index order
        arriba = v.bAccion(i)->y();
      }
    EXPECT_EQ(visibles, c.visibles);
  }
}

// Organising the tables needs right 26119 and the map; "(Todas)" forces
// the list and hides the map's buttons.
TEST_P(VentanaRestaurant, OrganisingTablesNeedsItsRightAndTheMap) {
  for (bool conPermiso : {true, false}) {
    SCOPED_TRACE(conPermiso);
    Ventana v(&db_, entorno(conPermiso ? std::set<int>{} : std::set<int>{26119}));
    v.show();
    elegirPestana(v, QStringLiteral("Salon"));
    v.MostrarVista(Ventana::VistaMapa);
    EXPECT_EQ(v.cmdOrganizarMesas()->isVisible(), conPermiso);
    v.EditandoMesa(true);
    EXPECT_EQ(v.EditandoMesa(), conPermiso);
    EXPECT_EQ(v.Mapa()->ModoEdicion(), conPermiso);
    EXPECT_EQ(v.bRestablecerMesas()->isVisible(), conPermiso);
    EXPECT_EQ(v.tabAmbiente()->isVisible(), !conPermiso);
    v.EditandoMesa(false);
    elegirPestana(v, QStringLiteral("(Todas)"));
    v.MostrarVista(Ventana::VistaMapa);
    EXPECT_EQ(v.VistaActual(), Ventana::VistaListado);
    EXPECT_FALSE(v.cmdOrganizarMesas()->isVisible());
    EXPECT_FALSE(v.pbViewPort()->isVisible());
  }
}

// The list holds the open accounts by number; a user picked in the filter
// narrows it also for a user who may see every waiter's accounts (483),
// while the map keeps every account of the ambient.
TEST_P(VentanaRestaurant, TheUserFilterNarrowsTheListAlsoForThoseWhoSeeAll) {
  mesa("M1", "SALON");
  mesa("M2", "SALON");
  const int a = cuenta("SALON", "M1", "MESERO1");
  const int b = cuenta("SALON", "M2", "MESERO2");
  const int c = cuenta("BAR", nullptr, "MESERO1");
  cuenta("SALON", "M2", "MESERO2", true);  // completed
  for (bool con483 : {true, false}) {
    SCOPED_TRACE(con483);
    Ventana v(&db_, entorno(con483 ? std::set<int>{} : std::set<int>{483}));
    elegirPestana(v, QStringLiteral("(Todas)"));
    EXPECT_EQ(listadas(v), (std::vector<int>{a, b, c}));
    const int i = v.cmbVendedor()->findText(QStringLiteral("MESERO1"));
    ASSERT_GT(i, 0);
    v.cmbVendedor()->setCurrentIndex(i);
    v.RefrescarVista();
    EXPECT_EQ(listadas(v), (std::vector<int>{a, c}));
    elegirPestana(v, QStringLiteral("Salon"));
    EXPECT_EQ(listadas(v), (std::vector<int>{a}));
    // The map still shows every account of the ambient, the filter's own
    // in its colour.
    EXPECT_EQ(v.Mapa()->Boton(QStringLiteral("M1"))->Estado(), MapaMesas::Propia);
    EXPECT_EQ(v.Mapa()->Boton(QStringLiteral("M2"))->Estado(), MapaMesas::Ocupada);
    v.cmbVendedor()->setCurrentIndex(0);
    v.RefrescarVista();
    EXPECT_EQ(listadas(v), (std::vector<int>{a, b}));
    EXPECT_EQ(v.Mapa()->Boton(QStringLiteral("M1"))->Estado(), MapaMesas::Ocupada);
  }
  // The filter offers the users with open accounts, refreshed with them
  // (on "(Todas)" taken from the list itself, elsewhere read).
  for (const char* pestana : {"(Todas)", "Salon"}) {
    SCOPED_TRACE(pestana);
    sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 0 WHERE idVenta = %1").arg(b));
    Ventana v(&db_, entorno({}));
    elegirPestana(v, QString::fromLatin1(pestana));
    EXPECT_GT(v.cmbVendedor()->findText(QStringLiteral("MESERO2")), 0);
    sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1").arg(b));
    v.RefrescarTodo();
    EXPECT_EQ(v.cmbVendedor()->findText(QStringLiteral("MESERO2")), -1);
    EXPECT_GT(v.cmbVendedor()->findText(QStringLiteral("MESERO1")), 0);
  }
}

// The amount column shows the money mask, as the invoice does.
TEST_P(VentanaRestaurant, TheListShowsAmountsInTheMoneyMask) {
  mesa("M1", "SALON");
  mesa("M2", "SALON");
  const int a = cuenta("SALON", "M1", "MESERO1");
  const int b = cuenta("SALON", "M2", "MESERO1");
  sql(QStringLiteral("UPDATE Ventas SET GranTotal = 19.4 WHERE idVenta = %1").arg(a));
  sql(QStringLiteral("UPDATE Ventas SET GranTotal = 1234.5 WHERE idVenta = %1").arg(b));
  Ventana v(&db_, entorno({}));
  elegirPestana(v, QStringLiteral("Salon"));
  ASSERT_EQ(listadas(v), (std::vector<int>{a, b}));
  const ModeloCuentasAbiertas& m = *v.Modelo();
  auto monto = [&](int fila) {
    return m.data(m.index(fila, ModeloCuentasAbiertas::Monto_), Qt::DisplayRole).toString();
  };
  EXPECT_EQ(monto(0), QStringLiteral("19,40"));
  EXPECT_EQ(monto(1), QStringLiteral("1.234,50"));
}

// On a tab of its own the filter still offers the users of every
// ambient's open accounts, read with the list; a chosen user whose last
// account closed clears the filter and the whole list shows again.
TEST_P(VentanaRestaurant, ATabsRefreshOffersEveryAmbientsUsersAndDropsAGoneOne) {
  mesa("M1", "SALON");
  const int a = cuenta("SALON", "M1", "MESERO1");
  const int b = cuenta("BAR", nullptr, "MESERO2");
  const int c = cuenta("SALON", "M1", "MESERO2");
  Ventana v(&db_, entorno({}));
  elegirPestana(v, QStringLiteral("Salon"));
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1").arg(c));
  v.RefrescarTodo();
  // MESERO2 is left with an account at the bar only.
  const int i = v.cmbVendedor()->findText(QStringLiteral("MESERO2"));
  ASSERT_GT(i, 0);
  EXPECT_GT(v.cmbVendedor()->findText(QStringLiteral("MESERO1")), 0);
  EXPECT_EQ(listadas(v), (std::vector<int>{a}));
  v.cmbVendedor()->setCurrentIndex(i);
  v.RefrescarTodo();
  EXPECT_EQ(v.cmbVendedor()->currentText(), QStringLiteral("MESERO2"));
  EXPECT_TRUE(listadas(v).empty());
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1").arg(b));
  v.RefrescarTodo();
  EXPECT_EQ(v.cmbVendedor()->findText(QStringLiteral("MESERO2")), -1);
  EXPECT_EQ(v.cmbVendedor()->currentIndex(), 0);
  EXPECT_EQ(listadas(v), (std::vector<int>{a}));
}

// An ambient with no open account says so over the list, and how to look
// again; the text goes with the first account and comes back with the last.
TEST_P(VentanaRestaurant, AnEmptyListSaysThereIsNoOpenAccount) {
  const QString vacio = QStringLiteral("No hay cuentas abiertas. Pulse el botón Refrescar si desea consultar ahora.");
  Ventana v(&db_, entorno({}));
  elegirPestana(v, QStringLiteral("Barra"));
  ASSERT_TRUE(listadas(v).empty());
  EXPECT_EQ(v.rpCuentasAbiertas()->TextoVacio(), vacio);
  const int a = cuenta("BAR", nullptr, "MESERO1");
  v.RefrescarTodo();
  ASSERT_EQ(listadas(v), (std::vector<int>{a}));
  EXPECT_TRUE(v.rpCuentasAbiertas()->TextoVacio().isEmpty());
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1").arg(a));
  v.RefrescarTodo();
  EXPECT_EQ(v.rpCuentasAbiertas()->TextoVacio(), vacio);
}

// The 10-second refresh is the user's choice, the two entries always
// opposite; no refresh runs while an account is open in the point of sale.
TEST_P(VentanaRestaurant, TheTimedRefreshIsChosenAndSkipsWhileBusy) {
  Ventana v(&db_, entorno({}));
  EXPECT_FALSE(v.Timer1()->isActive());
  EXPECT_EQ(v.Timer1()->interval(), 10000);
  v.mnuRefrescarR(2)->trigger();
  EXPECT_TRUE(v.Timer1()->isActive());
  EXPECT_FALSE(v.mnuRefrescarR(0)->isChecked());
  v.mnuRefrescarR(2)->trigger();
  EXPECT_FALSE(v.Timer1()->isActive());
  EXPECT_TRUE(v.mnuRefrescarR(0)->isChecked());

  elegirPestana(v, QStringLiteral("Barra"));
  std::vector<int> durante;
  v.EstablecerPuntoDeVenta([&](const CuentaTouchRestaurant&, QString&) {
    cuenta("BAR", nullptr, "MESERO1");
    EXPECT_TRUE(v.Ocupado());
    v.RefrescarTodo();  // what a timer tick does
    durante = listadas(v);
    return true;
  });
  v.NuevaCuenta();
  EXPECT_TRUE(durante.empty());
  EXPECT_EQ(listadas(v).size(), 1u);  // refreshed once the action ended
}

// A waiter clicking a free table gets a new account there (its first save
// locks the table) handed to the point of sale by value; the window then
// closes itself and refreshes no more. Another waiter's table is refused
// without right 483 and opens his account with it.
TEST_P(VentanaRestaurant, AWaiterOpensAFreeTableAndTheWindowClosesItself) {
  mesa("M1", "SALON");
  mesa("M2", "SALON");
  const int otra = cuenta("SALON", "M2", "MESERO2");
  {
    QPointer<Ventana> con483 = new Ventana(&db_, entorno({}, "MESERO1"));
    elegirPestana(*con483, QStringLiteral("Salon"));
    std::vector<qint32> abiertas;
    con483->EstablecerPuntoDeVenta([&](const CuentaTouchRestaurant& c, QString&) {
      abiertas.push_back(c.idVenta);
      return true;
    });
    con483->AbrirMesa(QStringLiteral("M2"));
    EXPECT_EQ(abiertas, std::vector<qint32>{otra});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(con483.isNull());
  }
  auto* v = new Ventana(&db_, entorno({483}, "MESERO1"));
  QPointer<Ventana> viva(v);
  elegirPestana(*v, QStringLiteral("Salon"));
  EXPECT_EQ(v->VistaActual(), Ventana::VistaMapa);
  std::vector<CuentaTouchRestaurant> vistas;
  v->EstablecerPuntoDeVenta([&](const CuentaTouchRestaurant& c, QString&) {
    vistas.push_back(conMesaTomada(c));
    return true;
  });
  v->AbrirMesa(QStringLiteral("M2"));
  EXPECT_TRUE(vistas.empty());
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Esta mesa no se encuentra disponible"));

  QTest::mouseClick(v->Mapa()->Boton(QStringLiteral("M1")), Qt::LeftButton);
  ASSERT_EQ(vistas.size(), 1u);
  EXPECT_EQ(vistas[0].Modo, 1);
  EXPECT_EQ(vistas[0].Mesa, QStringLiteral("M1"));
  EXPECT_EQ(vistas[0].Mesero, QStringLiteral("MESERO1"));
  EXPECT_NE(vistas[0].idVenta, otra);
  EXPECT_EQ(valor(QStringLiteral("SELECT idUsuario FROM Ventas WHERE idVenta = %1").arg(vistas[0].idVenta)).toString(),
            QStringLiteral("MESERO1"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(viva.isNull());
}

// The master user DEF who declines the warning for DEF as the touch window
// opens never got in: the table he tapped stays free and no account is
// made, through the program's own touch window as through any window that
// refuses. A window that lets him in takes the table before it shows.
TEST_P(VentanaRestaurant, ATouchWindowThatRefusesLeavesTheTableFree) {
  mesa("M1", "SALON");
  struct DEFDeclinado : SeguridadEventosMesas {
    bool ConfirmarUsoUsuarioDEF() override {
      ++avisos;
      return false;
    }
    int avisos = 0;
  };
  auto seguridad = std::make_shared<DEFDeclinado>();
  RegistroServicios::Instalar<ServiciosSeguridad>(seguridad);
  RegistrarFichasPos03();
  RegistroServicios::Instalar<IVentanasRestaurante>(std::make_shared<VentanasRestauranteQt>());
  struct Caso {
    const char* nombre;
    bool instalada;  // the program's touch window; otherwise one that refuses
  } casos[] = {{"the program's touch window, DEF declined", true}, {"a window that refuses", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto* v = new Ventana(&db_, entorno({}, "MESERO1"));
    QPointer<Ventana> viva(v);
    elegirPestana(*v, QStringLiteral("Salon"));
    if (!c.instalada) v->EstablecerPuntoDeVenta([](const CuentaTouchRestaurant&, QString&) { return false; });
    mensajes_.limpiar();
    QTest::mouseClick(v->Mapa()->Boton(QStringLiteral("M1")), Qt::LeftButton);
    EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas")), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (viva) delete viva.data();
  }
  EXPECT_EQ(seguridad->avisos, 1);
  // Let in, the window finds the table taken for its account.
  auto* v = new Ventana(&db_, entorno({}, "MESERO1"));
  elegirPestana(*v, QStringLiteral("Salon"));
  std::vector<CuentaTouchRestaurant> vistas;
  v->EstablecerPuntoDeVenta([&](const CuentaTouchRestaurant& x, QString&) {
    EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas")), 0);
    vistas.push_back(conMesaTomada(x));
    return true;
  });
  QTest::mouseClick(v->Mapa()->Boton(QStringLiteral("M1")), Qt::LeftButton);
  ASSERT_EQ(vistas.size(), 1u);
  EXPECT_EQ(vistas[0].Modo, 1);
  EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas WHERE idMesa = 'M1' AND idVenta = %1").arg(vistas[0].idVenta)), 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FabricaFichas::Quitar(VentanasRestauranteQt::kFichaPosTouch);
  RegistroServicios::Retirar<IVentanasRestaurante>();
  RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
}

// A user who is no waiter opens a free table with one tap, without a list
// of accounts to choose from, and the account is the waiter's chosen for
// it; DEF only when none is chosen and the user may work as DEF.
TEST_P(VentanaRestaurant, AFreeTableOpensWithOneTapForTheWaiterChosen) {
  for (const char* m : {"M1", "M2", "M3", "M4"}) mesa(m, "SALON");
  const int ocupada = cuenta("SALON", "M2", "MESERO2");
  struct Caso {
    const char* nombre;
    const char* mesa;
    std::set<int> negados;
    const char* elegido;  // the waiter chosen; "" none
    bool eligeCuenta;     // the table's accounts are offered
    const char* mesero;   // the new account's waiter; nullptr: none opens
  };
  const Caso casos[] = {
      {"free table, waiter chosen", "M1", {}, "MESERO1", false, "MESERO1"},
      {"free table, none chosen, may work as DEF", "M3", {}, "", false, "DEF"},
      {"free table, none chosen, may not work as DEF", "M4", {Ventana::kPermisoMeseroDEF}, "", false, nullptr},
      // The table's account is offered, and taken.
      {"table with an account", "M2", {}, "MESERO1", true, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto* v = new Ventana(&db_, entorno(c.negados));
    elegirPestana(*v, QStringLiteral("Salon"));
    int elecciones = 0;
    v->EstablecerEleccionCuenta([&](const QString&, QString& clave) {
      ++elecciones;
      clave = QString::number(ocupada);
      return true;
    });
    v->EstablecerEleccionMesero([&] { return QString::fromLatin1(c.elegido); });
    std::vector<CuentaTouchRestaurant> vistas;
    v->EstablecerPuntoDeVenta([&](const CuentaTouchRestaurant& x, QString&) {
      vistas.push_back(conMesaTomada(x));
      return true;
    });
    mensajes_.limpiar();
    v->AbrirMesa(QString::fromLatin1(c.mesa));
    EXPECT_EQ(elecciones, c.eligeCuenta ? 1 : 0);
    if (c.eligeCuenta) {
      ASSERT_EQ(vistas.size(), 1u);
      EXPECT_EQ(vistas[0].idVenta, ocupada);
    } else if (c.mesero) {
      ASSERT_EQ(vistas.size(), 1u);
      EXPECT_NE(vistas[0].idVenta, ocupada);
      EXPECT_EQ(vistas[0].Mesero, QString::fromLatin1(c.mesero));
    } else {
      EXPECT_TRUE(vistas.empty());
      ASSERT_FALSE(mensajes_.preguntas().empty());
      EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe seleccionar un vendedor (mesero) para esta nueva cuenta"));
    }
    delete v;
  }
}

// A table's account paid at the point of sale leaves the table free on the
// map and off the list as soon as the point of sale is gone, with no
// "Refrescar"; an account kept open keeps its table taken.
TEST_P(VentanaRestaurant, APaidTableIsFreeOnceThePointOfSaleCloses) {
  mesa("M1", "SALON");
  mesa("M2", "SALON");
  struct Caso {
    const char* nombre;
    bool pagada;
    bool tocada;  // the table tapped; otherwise only the discs re-read
  };
  const Caso casos[] = {{"paid, tapped", true, true}, {"kept open, tapped", false, true}, {"paid, re-read", true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM Ventas");
    const int id = cuenta("SALON", "M1", "MESERO1");
    const int otra = cuenta("SALON", "M2", "MESERO2");
    Ventana v(&db_, entorno({}));
    elegirPestana(v, QStringLiteral("Salon"));
    ASSERT_EQ(v.Mapa()->Boton(QStringLiteral("M1"))->Estado(), MapaMesas::Ocupada);
    v.EstablecerEleccionCuenta([&](const QString&, QString& clave) {
      clave = QString::number(id);
      return true;
    });
    int vistas = 0;
    v.EstablecerPuntoDeVenta([&](const CuentaTouchRestaurant& x, QString&) {
      ++vistas;
      EXPECT_EQ(x.idVenta, id);
      if (c.pagada)
        sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1, Borrador = 0 WHERE idVenta = %1").arg(id));
      return true;
    });
    if (c.tocada) {
      v.Mapa()->Boton(QStringLiteral("M1"))->click();
      EXPECT_EQ(vistas, 1);
      EXPECT_EQ(listadas(v), c.pagada ? std::vector<int>{otra} : (std::vector<int>{id, otra}));
    } else {
      sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1, Borrador = 0 WHERE idVenta = %1").arg(id));
      ASSERT_TRUE(v.Mapa()->ActualizarEstados());
    }
    EXPECT_EQ(v.Mapa()->Boton(QStringLiteral("M1"))->Estado(), c.pagada ? MapaMesas::Libre : MapaMesas::Ocupada);
    EXPECT_EQ(v.Mapa()->Boton(QStringLiteral("M2"))->Estado(), MapaMesas::Ocupada);
  }
}

// The exchange of an item needs the point of sale's exchange right and is
// no clinic's business; a clinic's window goes by the clinic's right.
TEST_P(VentanaRestaurant, TheItemExchangeNeedsItsRightAndARestaurant) {
  struct Caso {
    const char* nombre;
    qint32 modo;
    std::set<int> negados;
    bool abre;
  } casos[] = {
      {"restaurant with the right", 0, {}, true},
      {"restaurant without it", 0, {Ventana::kPermisoCambioArticulo}, false},
      {"clinic", 1, {Ventana::kPermisoRestaurant}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana::Entorno e = entorno(c.negados);
    e.ModoArea = c.modo;
    Ventana v(&db_, e);
    EXPECT_TRUE(v.PermisoOK());
    EXPECT_EQ(v.windowTitle(), c.modo == 1 ? QStringLiteral("Punto de ventas consultorio")
                                           : QStringLiteral("Punto de ventas restaurant"));
    elegirPestana(v, QStringLiteral("Barra"));
    int vistas = 0;
    v.EstablecerPuntoDeVenta([&](const CuentaTouchRestaurant& t, QString&) {
      EXPECT_TRUE(t.CambioArticulo);
      ++vistas;
      return true;
    });
    QTest::mouseClick(v.bAccion(Ventana::CambioArticulo), Qt::LeftButton);
    EXPECT_EQ(vistas, c.abre ? 1 : 0);
  }
}

// In edit mode a table is dragged (a press is never a click) and dropped
// on the 5-pixel grid; leaving edit mode stores the places after a yes and
// keeps the waiter's colours.
TEST_P(VentanaRestaurant, DraggedTablesSnapAndAreStoredOnLeavingEditMode) {
  mesa("M1", "SALON");
  mesa("M2", "SALON");
  cuenta("SALON", "M2", "MESERO1");
  Ventana v(&db_, entorno({}, "MESERO1"));
  v.show();
  elegirPestana(v, QStringLiteral("Salon"));
  VistaMapaMesas* mapa = v.Mapa();
  EXPECT_EQ(mapa->Boton(QStringLiteral("M2"))->Estado(), MapaMesas::Propia);
  int clics = 0;
  QObject::connect(mapa, &VistaMapaMesas::MesaClick, [&] { ++clics; });
  bool preguntado = false;
  mapa->EstablecerPregunta([&] { return preguntado = true; });
  v.EditandoMesa(true);
  BotonMesa* b = mapa->Boton(QStringLiteral("M1"));
  ASSERT_EQ(b->pos(), QPoint(5, 5));
  const QPoint agarre(10, 10);
  QTest::mousePress(b, Qt::LeftButton, {}, agarre);
  QMouseEvent mover(QEvent::MouseMove, QPointF(agarre + QPoint(38, 51)),
                    b->mapToGlobal(QPointF(agarre + QPoint(38, 51))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(b, &mover);
  EXPECT_EQ(b->pos(), QPoint(43, 56));
  QTest::mouseRelease(b, Qt::LeftButton, {}, agarre);
  EXPECT_EQ(b->pos(), QPoint(45, 60));
  EXPECT_EQ(clics, 0);
  v.EditandoMesa(false);
  EXPECT_TRUE(preguntado);
  EXPECT_EQ(valor(QStringLiteral("SELECT X FROM Mesas WHERE idMesa = 'M1'")).toInt(), 45);
  EXPECT_EQ(valor(QStringLiteral("SELECT Y FROM Mesas WHERE idMesa = 'M1'")).toInt(), 60);
  EXPECT_EQ(cuantos(QStringLiteral("Eventos WHERE NombreCorto = 'RSMM' AND CodigoRegistroCadena = 'SALON'")), 1);
  EXPECT_EQ(mapa->Mapa().Mesero(), QStringLiteral("MESERO1"));
  EXPECT_EQ(mapa->Boton(QStringLiteral("M2"))->Estado(), MapaMesas::Propia);
  EXPECT_EQ(mapa->Boton(QStringLiteral("M1"))->pos(), QPoint(45, 60));
}

// A waiter whose only ambient has no tables starts his account as soon as
// the window shows, unless he already has one open there.
TEST_P(VentanaRestaurant, AWaiterWithOneBarStartsHisAccountOnShowing) {
  sql(QStringLiteral("INSERT INTO Ambientes_Personal (idAmbiente, idPersonal) VALUES ('BAR', 'MESERO1')"));
  for (bool yaAbierta : {false, true}) {
    SCOPED_TRACE(yaAbierta);
    if (yaAbierta) cuenta("BAR", nullptr, "MESERO1");
    QPointer<Ventana> v = new Ventana(&db_, entorno({}, "MESERO1"));
    ASSERT_EQ(v->NumeroAmbientes(), 1);
    std::vector<CuentaTouchRestaurant> vistas;
    v->EstablecerPuntoDeVenta([&](const CuentaTouchRestaurant& c, QString&) {
      vistas.push_back(c);
      return true;
    });
    v->show();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (yaAbierta) {
      EXPECT_TRUE(vistas.empty());
      delete v.data();
      continue;
    }
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].Modo, 0);
    EXPECT_EQ(vistas[0].Ambiente, QStringLiteral("BAR"));
    EXPECT_EQ(vistas[0].Mesero, QStringLiteral("MESERO1"));
    EXPECT_TRUE(vistas[0].Mesa.isEmpty());
    EXPECT_TRUE(v.isNull());  // a waiter's window closes after the sale
  }
}

// A credit ambient's new account asks for the customer first; a customer
// with an open account there gets that one instead of a second.
TEST_P(VentanaRestaurant, ACreditAccountIsTheCustomersOne) {
  sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('CRED', 'Credito', 4)"));
  for (bool yaAbierta : {false, true}) {
    SCOPED_TRACE(yaAbierta);
    const int previa = yaAbierta ? cuenta("CRED", nullptr, "DEF") : 0;
    Ventana v(&db_, entorno({}));
    elegirPestana(v, QStringLiteral("Credito"));
    v.EstablecerEleccionCliente([](QString& c) {
      c = QStringLiteral("DEF");
      return true;
    });
    std::vector<CuentaTouchRestaurant> vistas;
    v.EstablecerPuntoDeVenta([&](const CuentaTouchRestaurant& c, QString&) {
      vistas.push_back(c);
      return true;
    });
    v.NuevaCuenta();
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].Modo, yaAbierta ? 1 : 0);
    EXPECT_EQ(vistas[0].idVenta, previa);
    if (!yaAbierta) {
      EXPECT_EQ(vistas[0].Cliente, QStringLiteral("DEF"));
      EXPECT_EQ(vistas[0].Mesero, QStringLiteral("DEF"));
    }
  }
}

VELMORA_EN_CADA_MOTOR(VentanaRestaurant);

// A map not yet organised shows every table, numbered, inside the window's
// frame, whichever view stood in front when the window was laid out.
TEST_P(VentanaRestaurant, TheTablesOfANewMapAreShownInsideTheFrame) {
  for (const char* m : {"1", "2", "3", "4"}) mesa(m, "SALON");
  auto* v = new Ventana(&db_, entorno({}));
  v->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
  elegirPestana(*v, QStringLiteral("Salon"));
  v->MostrarVista(Ventana::VistaMapa);
  QApplication::processEvents();
  QWidget* pila = v->pbViewPort()->parentWidget();
  EXPECT_EQ(v->pbViewPort()->geometry(), pila->contentsRect());
  QWidget* contenedor = v->Mapa()->parentWidget();
  for (const char* m : {"1", "2", "3", "4"}) {
    QAbstractButton* b = v->Mapa()->Boton(QString::fromLatin1(m));
    ASSERT_NE(b, nullptr) << m;
    EXPECT_EQ(b->text(), QString::fromLatin1(m));
    // The whole button lies within what the frame's container shows.
    const QRect enContenedor(b->mapTo(contenedor, QPoint(0, 0)), b->size());
    EXPECT_TRUE(contenedor->rect().contains(enContenedor)) << m;
  }
  delete v;
}
