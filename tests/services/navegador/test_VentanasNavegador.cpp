// The two windows on both engines: the browser's lists, its waiting text,
// rows read on its thread, the colours, Limpiar, the double-click that
// reads the row again after the order window; the availability window's
// tabs, "&Agregar" and "&Cancelar".
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "PruebaNavegador.h"
#include "ordenes/ui/ModeloBrowseServicios.h"
#include "ordenes/ui/frmBrowseServicios.h"
#include "ordenes/ui/frmDisponibilidad.h"
#include "ordenes/ui/VentanasNavegadorServicios.h"
#include "RegistroServicios.h"
#include "nucleo/Core.h"
#include <QApplication>
#include <QTimer>

namespace {

// Drives the order browser and the availability window with synthetic mouse and key events over
// seeded tables, then compares widgets and models with the rows written by SQL. The browser's
// query ends later than the click, so its tests go through mostrar(), which waits; the
// availability list is read straight after the click. entorno_ takes the place of the order window
// and the permission check and records what was asked of it, while mensajes_ supplies queued
// answers to message boxes and keeps the questions. Both fixtures add their own rows after the
// base SetUp().
class VentanasNavegador : public PruebaNavegador {
 protected:
  void SetUp() override {
    PruebaNavegador::SetUp();
    // A skip or fatal failure in the base SetUp() returns only from that function, so without this
    // check the seeding would go on against a database that may not exist.
    if (IsSkipped() || HasFatalFailure()) return;
    ordenesDelNavegador();
  }
  QList<qint32> filas(frmBrowseServicios& f) {
    QList<qint32> r;
    for (int i = 0; i < f.Modelo()->Total(); ++i) r << f.Modelo()->Fila(i).idOrden;
    return r;
  }
  // Returns whether the wait saw the query end, not whether it succeeded: the test that drops a
  // table also gets true here.
  bool mostrar(frmBrowseServicios& f) {
    QTest::mouseClick(f.cmdMostrar, Qt::LeftButton);
    return esperar([&] { return !f.Consultando(); });
  }
};

TEST_P(VentanasNavegador, BrowserFiltraMuestraYRefresca) {
  frmBrowseServicios f(db_, entorno_);
  f.ConjuntoDeRegistros(0);
  f.show();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Revisión de Servicios"));
  EXPECT_TRUE(f.lvBrowseServicios->isHidden());
  EXPECT_EQ(f.lMensajeEspera->text(), QStringLiteral("Favor seleccione las opciones de filtro/búsqueda arriba "
                                                     "señalados y haga clic en \"Mostrar\""));
  EXPECT_EQ(f.cmbVisitador->itemText(0), QStringLiteral("(Todos)"));
  EXPECT_EQ(f.cmbVisitador->count(), 3);
  ASSERT_EQ(f.cmbEstado->count(), 3);
  EXPECT_EQ(f.cmbEstado->itemText(2), QStringLiteral("EN ESPERA"));
  EXPECT_EQ(f.txtCount->text(), QStringLiteral("15000"));
  EXPECT_TRUE(f.txtFiltrarPaciente->isVisible());
  EXPECT_EQ(f.lbFiltrarPaciente->text(), QStringLiteral("Filtrar por Paciente:"));

  ASSERT_TRUE(mostrar(f));
  EXPECT_TRUE(f.lvBrowseServicios->isVisible());
  // Highest order number first. The positions matter further down: row 0 is order 5, row 1 order
  // 3, row 2 order 2 and row 3 order 1.
  EXPECT_EQ(filas(f), (QList<qint32>{5, 3, 2, 1}));
  EXPECT_EQ(f.lbCount->text(), QStringLiteral("Renglones: 4"));
  ModeloBrowseServicios& m = *f.Modelo();
  EXPECT_EQ(m.data(m.index(0, ModeloBrowseServicios::Cliente)).toString(), QStringLiteral("CLI1 - ANA PEREZ"));
  EXPECT_EQ(m.data(m.index(3, ModeloBrowseServicios::Recepcion)).toString(), QStringLiteral("lun 04/05/2026"));
  EXPECT_EQ(m.data(m.index(3, ModeloBrowseServicios::Abi), Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(m.data(m.index(3, ModeloBrowseServicios::Estado)).toString(), QStringLiteral("EN ESPERA"));
  EXPECT_EQ(m.data(m.index(1, ModeloBrowseServicios::FechaVisita)).toString(), QString());
  // Not open: red; closed: green, also when not open; open only: none.
  EXPECT_EQ(m.data(m.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 210, 210));
  EXPECT_EQ(m.data(m.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(210, 255, 210));
  EXPECT_EQ(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(210, 255, 210));
  EXPECT_FALSE(m.data(m.index(3, 0), Qt::BackgroundRole).isValid());

  // The texts typed, upper-cased on leaving; wildcards are letters.
  QTest::keyClicks(f.txtFiltrarCliente, QStringLiteral("c_1"));
  QTest::keyClick(f.txtFiltrarCliente, Qt::Key_Return);
  EXPECT_EQ(f.txtFiltrarCliente->text(), QStringLiteral("C_1"));
  ASSERT_TRUE(mostrar(f));
  // Taken as a LIKE pattern, C_1 would also match a code such as CX1; only the order whose
  // customer text holds a real underscore may come back.
  EXPECT_EQ(filas(f), (QList<qint32>{2}));

  f.cmbStatus->setCurrentIndex(2);
  f.txtCount->setText(QStringLiteral("1"));
  f.Limpiar();
  EXPECT_TRUE(f.txtFiltrarCliente->text().isEmpty());
  EXPECT_EQ(f.cmbStatus->currentIndex(), 0);
  EXPECT_EQ(f.txtCount->text(), QStringLiteral("1")) << "the limit stays";
  EXPECT_EQ(filas(f), (QList<qint32>{2})) << "no query runs";
  ASSERT_TRUE(mostrar(f));
  // With the filters cleared and the limit still 1, the four matching rows are cut to the first in
  // order, 5; the old filter would have given 2.
  EXPECT_EQ(filas(f), (QList<qint32>{5}));

  // The order window marks the order not valid and closes it: the row is
  // read again and stays.
  f.txtCount->setText(QString());
  // An empty limit lifts the cap of one row; AbrirFila(1) and AbrirFila(2) below need those
  // further rows.
  ASSERT_TRUE(mostrar(f));
  // The hook runs while the order window would be open and changes only the table, so a new colour
  // in the row can come only from reading it again.
  entorno_->alAbrir = [&](qint32 id) {
    sql(QStringLiteral("UPDATE OrdenServicios SET Valido = 0, Cerrado = 0, Abierto = 0 WHERE idOrden = %1").arg(id));
  };
  const QRect celda = f.lvBrowseServicios->visualRect(m.index(0, 0));
  // An item view acts on a double-click only at the index it last saw pressed, so a plain click
  // comes first. Both go to the viewport, whose coordinates visualRect() uses.
  QTest::mouseClick(f.lvBrowseServicios->viewport(), Qt::LeftButton, {}, celda.center());
  QTest::mouseDClick(f.lvBrowseServicios->viewport(), Qt::LeftButton, {}, celda.center());
  EXPECT_EQ(entorno_->abiertas, (std::vector<qint32>{5}));
  EXPECT_EQ(m.Fila(0).idOrden, 5);
  EXPECT_FALSE(m.Fila(0).cerrado);
  EXPECT_EQ(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 210, 210));
  // An order gone leaves its row as it was.
  entorno_->alAbrir = [&](qint32 id) {
    sql(QStringLiteral("DELETE FROM OrdenServicios WHERE idOrden = %1").arg(id));
  };
  f.AbrirFila(1);
  EXPECT_EQ(m.Fila(1).idOrden, 3);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // Without the right to review stored orders nothing opens.
  entorno_->puedeRevisar = false;
  entorno_->abiertas.clear();
  f.AbrirFila(2);
  EXPECT_TRUE(entorno_->abiertas.empty());
  EXPECT_EQ(entorno_->permisosPedidos.back(), 421);
}

TEST_P(VentanasNavegador, SinActorNiColumnaNiFiltroDelPaciente) {
  entorno_->aplicaActor = false;
  frmBrowseServicios f(db_, entorno_);
  f.ConjuntoDeRegistros(0);
  f.show();
  EXPECT_FALSE(f.txtFiltrarPaciente->isVisible());
  EXPECT_TRUE(f.lvBrowseServicios->isColumnHidden(ModeloBrowseServicios::Actor));
  // setText() can still fill the hidden field, so Filtro() itself has to leave the patient out;
  // otherwise rows would be filtered by a text the user cannot see.
  f.txtFiltrarPaciente->setText(QStringLiteral("PAC_1"));
  EXPECT_TRUE(f.Filtro().paciente.isEmpty());
}

TEST_P(VentanasNavegador, LaListaSeDaPorPaginas) {
  for (int i = 0; i < 450; ++i)
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido, Abierto) VALUES ('CX1', 1, 1)"));
  frmBrowseServicios f(db_, entorno_);
  f.ConjuntoDeRegistros(0);
  f.show();
  ASSERT_TRUE(mostrar(f));
  EXPECT_EQ(f.Modelo()->Total(), 454);
  EXPECT_EQ(f.lbCount->text(), QStringLiteral("Renglones: 454"));
  // rowCount() is what the view has been given so far, Total() the whole result. The label uses
  // the whole, and fetchMore() hands over the rest until both say 454.
  EXPECT_LT(f.Modelo()->rowCount(), 454);
  while (f.Modelo()->canFetchMore({})) f.Modelo()->fetchMore({});
  EXPECT_EQ(f.Modelo()->rowCount(), 454);
}

TEST_P(VentanasNavegador, UnaConsultaFallidaDejaLaListaVaciaYLoDice) {
  frmBrowseServicios f(db_, entorno_);
  f.ConjuntoDeRegistros(0);
  f.show();
  ASSERT_TRUE(mostrar(f));
  // A full list first, so that zero rows later prove it was emptied and not merely never filled.
  ASSERT_EQ(f.Modelo()->Total(), 4);
  sql(QStringLiteral("DROP TABLE OrdenServiciosStatus"));
  // Queued beforehand, because the message about the failed query comes during the next call.
  mensajes_.responder(vb::OK);
  ASSERT_TRUE(mostrar(f));
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(f.Modelo()->Total(), 0);
  EXPECT_TRUE(f.lvBrowseServicios->isVisible());
  EXPECT_EQ(f.lbCount->text(), QStringLiteral("Renglones: 0"));
}

// The main window's command reaches the browser through the module
// windows, over what was installed before, on the application's database.
class FalsoModulos : public ServiciosVentanasModulos {
 public:
  // Counts the calls that get through to the service installed first, which shows whether the
  // later one forwarded them.
  int browse = 0, cfdi = 0;
  void MostrarBrowseServicios(QWidget*) override { ++browse; }
  void MostrarCFDI(QWidget*) override { ++cfdi; }
};

TEST_P(VentanasNavegador, ElComandoAbreElBrowserSobreLoInstalado) {
  auto previo = std::make_shared<FalsoModulos>();
  RegistroServicios::Instalar<ServiciosVentanasModulos>(previo);
  // The order matters: Instalar() wraps the service registered at that moment, so previo must be
  // in place first, and the lookup below must come after to get the wrapper.
  VentanasNavegadorServicios::Instalar();
  auto modulos = Servicio<ServiciosVentanasModulos>();
  modulos->MostrarCFDI(nullptr);
  EXPECT_EQ(previo->cfdi, 1) << "what is not ours goes on";
  // Without a database the command goes on too.
  modulos->MostrarBrowseServicios(nullptr);
  EXPECT_EQ(previo->browse, 1);

  Core::EstablecerAplicacion(&db_, nullptr);
  QString titulo;
  bool oculta = false;
  // The browser opens modally and the call returns only when it closes, so the checks run from a
  // zero timer inside its event loop. The captured locals are still alive then, because this
  // function is waiting in that call.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    titulo = w->windowTitle();
    auto* f = qobject_cast<frmBrowseServicios*>(w);
    oculta = f && f->lvBrowseServicios->isHidden();
    w->close();
  });
  modulos->MostrarBrowseServicios(nullptr);
  // Both registrations outlive the test, so they are undone before the checks: later tests must
  // not reach this db_ or previo.
  Core::EstablecerAplicacion(nullptr, nullptr);
  RegistroServicios::Retirar<ServiciosVentanasModulos>();
  EXPECT_EQ(titulo, QStringLiteral("Revisión de Servicios"));
  EXPECT_TRUE(oculta) << "the waiting text until the first query";
  EXPECT_EQ(previo->browse, 1);
}

// Two items with one unit each, and one order that takes SALA1 on 10 May 2026. On that day SALA1
// has 1 - 1 = 0 left and SALA2 still has 1; on the 11th both are free.
class VentanaDisponibilidad : public PruebaNavegador {
 protected:
  void SetUp() override {
    PruebaNavegador::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    cliente("CLI1", "ANA PEREZ");
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, UsoInterno, EsServicio) VALUES "
                       "('ELEM', 'SALAS', 1, 0)"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('SALA1', 'SALA UNO', 'ELEM'), "
                       "('SALA2', 'SALA DOS', 'ELEM')"));
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, Cantidad) VALUES "
                       "('INV1', 'DEF', 'SALA1', 'UND', 1), ('INV1', 'DEF', 'SALA2', 'UND', 1)"));
    sql(QStringLiteral("INSERT INTO OrdenServicios (idOrden, idCliente, Agenda, AgendaFecha, Abierto, Valido) VALUES "
                       "(1, 'CLI1', 1, '2026-05-10 08:00:00', 1, 1)"));
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant) VALUES (1, 1, 'SALA1', 1)"));
  }
  static QStringList lista(frmDisponibilidad& f) {
    QStringList r;
    for (int i = 0; i < f.lvDisponibilidad->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* it = f.lvDisponibilidad->topLevelItem(i);
      r << it->text(0) + u'|' + it->text(3);
    }
    return r;
  }
};

TEST_P(VentanaDisponibilidad, PestanasAgregarYCancelar) {
  frmDisponibilidad f(db_, entorno_);
  f.show();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Consulta de Disponibilidad"));
  EXPECT_EQ(f.FechaDesde(), QDate(2026, 5, 10));
  EXPECT_EQ(f.lblDiaSemana->text(), QStringLiteral("domingo"));
  EXPECT_TRUE(f.opElementos->isChecked());
  EXPECT_EQ(f.lvDisponibilidad->topLevelItemCount(), 0) << "nothing is queried at open";
  EXPECT_EQ(f.lvDisponibilidad->headerItem()->text(1), QStringLiteral("Descripción:"));

  // "&Agregar" before any query does nothing.
  QTest::mouseClick(f.cmdAgregar, Qt::LeftButton);
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(mensajes_.preguntas().empty());

  QTest::mouseClick(f.cmdConsultar, Qt::LeftButton);
  EXPECT_EQ(lista(f), (QStringList{QStringLiteral("SALA2|Si")}));
  EXPECT_TRUE(f.cmdAgregar->isEnabled());
  // With nothing selected: the warning, and the window stays.
  mensajes_.responder(vb::OK);
  QTest::mouseClick(f.cmdAgregar, Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Favor seleccione un elemento de la lista"));
  EXPECT_TRUE(f.isVisible());

  // The other tab runs the query and disables "&Agregar".
  const QPoint ocupados = f.TabServicio->tabRect(1).center();
  QTest::mouseClick(f.TabServicio, Qt::LeftButton, {}, ocupados);
  // The first tab gives the free items, this one what the first left out: SALA1, taken by the
  // order.
  EXPECT_EQ(lista(f), (QStringList{QStringLiteral("SALA1| 0")}));
  EXPECT_FALSE(f.cmdAgregar->isEnabled());
  // A direct call passes by the disabled button, so Agregar() must itself refuse to hand over an
  // item from this tab.
  f.Agregar();
  EXPECT_TRUE(f.ItemSeleccionado().isEmpty());

  // The next day is free: a double-click hands the item back.
  QTest::mouseClick(f.findChild<QToolButton*>(QStringLiteral("MoverFechaMas0")), Qt::LeftButton);
  EXPECT_EQ(f.FechaDesde(), QDate(2026, 5, 11));
  EXPECT_EQ(f.lblDiaSemana->text(), QStringLiteral("lunes"));
  QTest::mouseClick(f.TabServicio, Qt::LeftButton, {}, f.TabServicio->tabRect(0).center());
  EXPECT_EQ(lista(f), (QStringList{QStringLiteral("SALA1|Si"), QStringLiteral("SALA2|Si")}));
  QTreeWidgetItem* sala1 = f.lvDisponibilidad->topLevelItem(0);
  f.lvDisponibilidad->setCurrentItem(sala1);
  const QRect r = f.lvDisponibilidad->visualItemRect(sala1);
  QTest::mouseClick(f.lvDisponibilidad->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(f.lvDisponibilidad->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.ItemSeleccionado(), QStringLiteral("SALA1"));
  EXPECT_TRUE(f.UsoInterno());
}

TEST_P(VentanaDisponibilidad, CancelarNoDevuelveNadaYElMarcoNoCierra) {
  frmDisponibilidad f(db_, entorno_);
  f.show();
  // close() goes the way of the frame's button, through closeEvent(); cmdCancelar has to close by
  // another path or it would be refused too.
  f.close();
  EXPECT_TRUE(f.isVisible()) << "a close through the frame is refused";
  QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(f.ItemSeleccionado().isEmpty());
  EXPECT_FALSE(f.UsoInterno());
}

VELMORA_EN_CADA_MOTOR(VentanasNavegador);
VELMORA_EN_CADA_MOTOR(VentanaDisponibilidad);

}  // namespace
