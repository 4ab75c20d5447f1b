// The goods window's web controls, on each engine: the download button only
// on a receiving installation while no document is shown, the destination
// fields only in web order mode with a document, "(Seleccionar)" as no
// point, a stored order's point found among all points, the searches of the
// menu, the document-type dialog's kinds, and the download run from the
// button to the saved and confirmed entry or to the entry left open.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "PruebaWebMercancia.h"
#include "mercancia/ui/DialogoDescargaDocumento.h"
#include "mercancia/ui/PanelPedidosWebMercancia.h"

namespace {

// Under a display (VELMORA_CAPTURA=folder), the screen as it stands.
void captura(const char* nombre) {
  // Without the variable the function returns at once and no outside program is started.
  const QByteArray carpeta = qgetenv("VELMORA_CAPTURA");
  if (carpeta.isEmpty()) return;
  // Twenty rounds of 25 ms give the window about half a second to be laid out and painted before
  // the picture is taken.
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(25);
  }
  // execute() waits for the import tool to finish, so the window cannot be hidden too early. Its
  // exit code is ignored: a missing tool costs the picture, not the test.
  QProcess::execute(QStringLiteral("import"),
                    {QStringLiteral("-window"), QStringLiteral("root"),
                     QString::fromLocal8Bit(carpeta) + u'/' + QString::fromLatin1(nombre) + QStringLiteral(".png")});
}

// The role of the installation lives in the base fixture's nube_ and intercambio_, which the tests
// set before they build an engine and a panel on it.
class PanelPedidosWeb : public PruebaWebMercancia {};

TEST_P(PanelPedidosWeb, QueMuestraSegunElPapelDeLaInstalacion) {
  struct Caso {
    const char* nombre;
    bool recibe;
    bool servidor;
    bool mostrado;
    bool boton;
    bool destino;
  };
  // The button needs a receiving installation and no document; the destination needs the server
  // and a document. The two are therefore not expected together in any row.
  const Caso casos[] = {
      {"punto que recibe, sin documento", true, false, false, true, false},
      {"punto que recibe, con documento", true, false, true, false, false},
      {"servidor, orden mostrada", false, true, true, false, true},
      {"servidor, sin documento", false, true, false, false, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    intercambio_->capacidades = {k.recibe, false};
    nube_.servidor = k.servidor;
    auto motor = pedidos(db_);
    PanelPedidosWebMercancia panel(*motor);
    // The mode is asked for in every row, also where the installation is not the server. There the
    // request must have no effect, which the empty window title below confirms.
    panel.SetModoVelmoraWeb(true);
    panel.MostrarDocumento(k.mostrado);
    // The panel is not shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the child would appear once its parent does.
    EXPECT_EQ(panel.bDescargarVWEB()->isVisibleTo(&panel), k.boton);
    EXPECT_EQ(panel.cmbPuntoDestino()->isVisibleTo(&panel), k.destino);
    EXPECT_EQ(panel.TituloVentana().isEmpty(), !k.servidor);
  }
  // An exit never offers the download.
  intercambio_->capacidades = {true, true};
  // The installation can receive both kinds and no document is shown, so neither of those
  // conditions is what hides the button here.
  auto salida = pedidos(db_, false);
  PanelPedidosWebMercancia panel(*salida);
  panel.MostrarDocumento(false);
  EXPECT_FALSE(panel.bDescargarVWEB()->isVisibleTo(&panel));
}

TEST_P(PanelPedidosWeb, PuntosDestinoYSusDepositos) {
  auto motor = pedidos(db_);
  PanelPedidosWebMercancia panel(*motor);
  panel.SetModoVelmoraWeb(true);
  QComboBox* puntos = panel.cmbPuntoDestino();
  // The two entries are the placeholder and P1, the one point that receives orders. The check is
  // fatal because the lines below index into the list.
  ASSERT_EQ(puntos->count(), 2);
  EXPECT_EQ(puntos->itemText(0), QStringLiteral("(Seleccionar)"));
  EXPECT_EQ(puntos->itemText(1), QStringLiteral("Sucursal Uno (P1)"));
  // The placeholder's label is not an id: while it is chosen, both the point and its inventory are
  // empty.
  EXPECT_EQ(panel.PuntoDestinoSeleccionado(), QString());
  EXPECT_EQ(panel.InventarioPuntoDestino(), QString());
  QStringList cambios;
  // The connection is made after the panel has filled its list, so the changes recorded are those
  // the test causes.
  QObject::connect(&panel, &PanelPedidosWebMercancia::puntoDestinoCambiado,
                   [&](const QString& p) { cambios << p; });
  // Changing the index from code must announce the point just as a click does, exactly once and by
  // id rather than by label.
  puntos->setCurrentIndex(1);
  EXPECT_EQ(cambios, QStringList{QStringLiteral("P1")});
  EXPECT_EQ(panel.InventarioPuntoDestino(), QStringLiteral("INV2"));
  QStringList codigos;
  QString inv;
  ASSERT_TRUE(panel.LlenarDepositosDestino(codigos, inv));
  EXPECT_EQ(codigos, QStringList{QStringLiteral("TIENDA")});
  // A stored order for a point that no longer receives orders.
  panel.SeleccionarPuntoDestino(QStringLiteral("P2"));
  EXPECT_EQ(panel.PuntoDestinoSeleccionado(), QStringLiteral("P2"));
  // P2 was not among the receivers, so the list now holds every point: the placeholder plus P1, P2
  // and P3.
  EXPECT_EQ(puntos->count(), 4);
  panel.MostrarEntrega(QVariant(1), QVariant(QDateTime(QDate(2026, 3, 14), QTime(10, 30))));
  EXPECT_FALSE(panel.txtFechaDeEntrega()->text().isEmpty());
  // The first call left a date in the field; an order that is not confirmed must clear it, or the
  // date of the previous order would stay on screen.
  panel.MostrarEntrega(QVariant(0), QVariant(QDateTime(QDate(2026, 3, 14), QTime(10, 30))));
  EXPECT_TRUE(panel.txtFechaDeEntrega()->text().isEmpty());
}

TEST_P(PanelPedidosWeb, ElMenuDeRevisionPideCadaBusqueda) {
  auto motor = pedidos(db_);
  PanelPedidosWebMercancia panel(*motor);
  QList<qint32> modos;
  QObject::connect(&panel, &PanelPedidosWebMercancia::buscarOrdenes, [&](qint32 m) { modos << m; });
  const QList<QAction*> acciones = panel.mnuVWEBRevisarM()->actions();
  // A menu counts its separators as actions, so adding one would break this check and shift the
  // indexes used below.
  ASSERT_EQ(acciones.size(), 3);
  EXPECT_EQ(acciones[0]->text(), QStringLiteral("Órdenes &pendientes"));
  EXPECT_EQ(acciones[1]->text(), QStringLiteral("Órdenes &entregadas"));
  EXPECT_EQ(acciones[2]->text(), QStringLiteral("Por &número de pedido"));
  for (QAction* a : acciones) a->trigger();
  // The menu order is not the order of the modes: pending is 2, delivered is 1 and search by
  // number is 3, the same values FiltroBusquedaOrdenes takes.
  EXPECT_EQ(modos, (QList<qint32>{2, 1, 3}));
}

TEST_P(PanelPedidosWeb, ElDialogoOfreceLosTiposQueRecibeLaSede) {
  struct Caso {
    bool compras;
    bool pedidos;
    bool ok;
    qint32 elegido;
  };
  // The first flag enables options 0 and 1 together, the second enables option 2. The dialog
  // starts on the first enabled option, so orders alone give 2; with nothing enabled the type is
  // -1 and FormOK() is false.
  const Caso casos[] = {{true, true, true, 0}, {false, true, true, 2}, {true, false, true, 0}, {false, false, false, -1}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.compras << k.pedidos);
    DialogoDescargaDocumento d({k.compras, k.pedidos});
    EXPECT_EQ(d.FormOK(), k.ok);
    EXPECT_EQ(d.Tipo(), k.elegido);
    EXPECT_EQ(d.Opcion(0)->isEnabled(), k.compras);
    EXPECT_EQ(d.Opcion(1)->isEnabled(), k.compras);
    EXPECT_EQ(d.Opcion(2)->isEnabled(), k.pedidos);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleccionar Movimiento a Descargar"));
    d.txtNumero()->setText(QStringLiteral("0"));
    EXPECT_EQ(d.Numero(), 0);
    d.txtNumero()->setText(QStringLiteral("1500"));
    EXPECT_EQ(d.Numero(), 1500);
  }
}

TEST_P(PanelPedidosWeb, LaDescargaDesdeElBotonGuardaYConfirma) {
  // With right 1606 denied the entry is saved and confirmed without being left for review. The
  // next test denies nothing and ends with the entry open.
  seguridadWeb_.negados.insert(1606);
  auto motor = pedidos(db_);
  PanelPedidosWebMercancia panel(*motor);
  // The kind and number come from this callback instead of the dialog, so the run needs nobody to
  // answer.
  panel.EstablecerPreguntas(pide(PedidosWebMercancia::kFacturaVenta, 1500));
  auto c = coleccion(db_);
  PosteoEntradaSalida posteo(entorno());
  qint32 id = 0;
  EXPECT_EQ(panel.DescargarDocumentoVWEB(*c, encabezado(), posteo, false, id),
            PanelPedidosWebMercancia::ResultadoDescarga::Guardada);
  ASSERT_GT(id, 0);
  // The confirmation goes out once and carries the id of the entry just saved; the line below
  // checks that the entry is marked complete in the database as well.
  EXPECT_EQ(intercambio_->enviados, QList<qint32>{id});
  EXPECT_EQ(valor(QStringLiteral("SELECT vwebCompleto FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).toInt(), 1);
  // With a document on screen nothing is asked.
  intercambio_->consultas.clear();
  // The fourth argument says that a document is on screen. The recorded queries were cleared just
  // before, so the empty list below speaks for this call alone.
  EXPECT_EQ(panel.DescargarDocumentoVWEB(*c, encabezado(), posteo, true, id),
            PanelPedidosWebMercancia::ResultadoDescarga::Ninguna);
  EXPECT_TRUE(ultimoMensaje().startsWith(QStringLiteral("Esta base de datos aún no está configurada")));
  EXPECT_TRUE(intercambio_->consultas.isEmpty());
}

TEST_P(PanelPedidosWeb, QuienRevisaLasDescargasLaRecibeAbierta) {
  auto motor = pedidos(db_);
  PanelPedidosWebMercancia panel(*motor);
  panel.EstablecerPreguntas(pide(PedidosWebMercancia::kPedido, 31));
  auto c = coleccion(db_);
  PosteoEntradaSalida posteo(entorno());
  qint32 id = 0;
  EXPECT_EQ(panel.DescargarDocumentoVWEB(*c, encabezado(), posteo, false, id),
            PanelPedidosWebMercancia::ResultadoDescarga::Abierta);
  // The two lines are in the collection while the table stays empty: an entry left open exists in
  // memory until the user saves it.
  EXPECT_EQ(c->Renglones(), 2);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 0);
}

TEST_P(PanelPedidosWeb, VistaEnPantalla) {
  // This test produces pictures to be looked at; its own checks go no further than each window
  // reaching the screen.
  if (qgetenv("VELMORA_CAPTURA").isEmpty()) GTEST_SKIP() << "only under a display";
  nube_.servidor = true;
  intercambio_->capacidades = {true, true};
  auto motor = pedidos(db_);
  QWidget ventana;
  ventana.setWindowTitle(PedidosWebMercancia::TituloOrdenPuntos());
  // The window owns this panel and deletes it. The engine was declared earlier, so it is destroyed
  // after both.
  auto* panel = new PanelPedidosWebMercancia(*motor, &ventana);
  panel->SetModoVelmoraWeb(true);
  panel->MostrarDocumento(true);
  panel->SeleccionarPuntoDestino(QStringLiteral("P1"));
  panel->MostrarEntrega(QVariant(1), QVariant(QDateTime(QDate(2026, 3, 14), QTime(10, 30))));
  panel->move(10, 10);
  ventana.resize(900, 80);
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  // The picture names are fixed, so when several engines run, each one overwrites the pictures of
  // the one before.
  captura("orden_puntos");
  QToolButton* revisar = panel->bRevisarVWEB();
  // popup() returns at once, unlike exec(), so the picture can be taken while the menu is open.
  // The point (0, height) puts the menu right under the button.
  panel->mnuVWEBRevisarM()->popup(revisar->mapToGlobal(QPoint(0, revisar->height())));
  captura("menu_revisar");
  panel->mnuVWEBRevisarM()->hide();
  ventana.hide();
  QWidget recibe;
  recibe.setWindowTitle(QStringLiteral("Entrada de Mercancía"));
  auto motor2 = pedidos(db_);
  nube_.servidor = false;
  auto* panel2 = new PanelPedidosWebMercancia(*motor2, &recibe);
  // The capabilities are still {true, true} from the start of the test, so with no document shown
  // this window stands for the receiving side.
  panel2->MostrarDocumento(false);
  panel2->move(10, 10);
  recibe.resize(600, 60);
  recibe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&recibe));
  captura("descarga");
  recibe.hide();
  // Just orders are offered here, so the dialog opens with option 2 chosen. It is shown with
  // show() because exec() would block the test.
  DialogoDescargaDocumento d({false, true});
  d.txtNumero()->setText(QStringLiteral("1500"));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  captura("dialogo");
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PanelPedidosWeb);
