// Card 77 under the offscreen platform, on each engine: reads typed by the
// keyboard-wedge reader into the window become stored reads and list rows,
// "&Guardar Lote" closes the batch, the close box only hides the window, a
// batch left open at this station is offered for closing, and the card
// opens through its number with its rights.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "PruebaLotes.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "fichas/FabricaFichas.h"
#include "mercancia/EntradaProductos.h"
#include "ILectorBarras.h"
#include "mercancia/ui/RegistroFichaEntradaProductos.h"
#include "mercancia/ui/frmEntradaProductos.h"

#include <QApplication>
#include <QLineEdit>

#include "ServiciosIdentificacion.h"
#include "barras/clsLectorBarras.h"
#include "cuna/ui/FiltroCunaTeclado.h"
#include "mercancia/ui/LectorBarrasTeclado.h"
#include "opos/LectorOPOS.h"
#include "perifericos/ISerialPort.h"
#include "servicios/ui/ServiciosIdentificacionBioID.h"
#include "IdentificadoresReales.h"

namespace {

// A reader that never started.
class LectorApagado : public ILectorBarras {
 public:
  // With both answers false the window finds the reader neither active nor able to be enabled,
  // which leads to its error event.
  bool DispositivoActivo() const override { return false; }
  bool HabilitarDataEvent() override { return false; }
};

class VentanaEntradaProductos : public PruebaLotes {
 protected:
  // Builds what the window needs from outside. The lecturas argument decides every permission
  // except kPermisoVentana, which is granted in either case, so entorno(false) gives a window that
  // opens but may not store reads.
  EntornoEntradaProductos entorno(bool lecturas = true) {
    EntornoEntradaProductos e;
    e.db = &db_;
    e.inventario = QStringLiteral("DEF");
    e.idEstacion = reales::Estacion(1);
    // A fixed clock lets the tests compare the date column exactly, as "14/03/2026 10:30:00".
    e.ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    e.permiso = [lecturas](qint32 p) { return p == EntradaProductos::kPermisoVentana || lecturas; };
    return e;
  }
  // Imitates a wedge reader: the characters of the code arrive as key presses on the given widget,
  // and Return ends the read.
  static void escanear(QWidget* w, const char* codigo) {
    QTest::keyClicks(w, QString::fromLatin1(codigo));
    QTest::keyClick(w, Qt::Key_Return);
  }
  // Keeps just the text after the last " -- " of each event, so "ERROR -- ... -- No se encontro
  // Item H" becomes "No se encontro Item H". The prefix is lost here, and tests that care about it
  // read the list item itself.
  static QStringList sucesos(const frmEntradaProductos& f) {
    QStringList r;
    for (int i = 0; i < f.lEventos()->count(); ++i) r << f.lEventos()->item(i)->text().section(QStringLiteral(" -- "), -1);
    return r;
  }
};

TEST_P(VentanaEntradaProductos, LasLecturasDelLectorSeGuardanYSeListan) {
  frmEntradaProductos f(entorno());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Entrada de Productos"));
  EXPECT_EQ(f.lblIngreso()->text(), QStringLiteral("Esperando nuevos productos..."));
  EXPECT_EQ(sucesos(f), QStringList({"Iniciando Ventana", "Iniciando Lector de Barras", "Lector de Barras Activo",
                                     "Lector esperando primera lectura"}));
  const QStringList columnas{QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Fecha / Hora")};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.lvIngresoProductos()->headerItem()->text(i), columnas[i]);
  // Focus on a button: Enter still ends the read and presses nothing.
  f.cmdGuardarLote()->setFocus();
  // Each read goes to a different widget, to show that focus does not matter. The lower-case "a"
  // and "k" must find items A and K, while H is unknown and adds an event but no row, hence two
  // rows from three reads.
  escanear(f.cmdGuardarLote(), "a");
  escanear(&f, "k");
  escanear(f.lvIngresoProductos(), "H");
  ASSERT_EQ(f.lvIngresoProductos()->topLevelItemCount(), 2);
  EXPECT_EQ(f.lvIngresoProductos()->topLevelItem(0)->text(0), QStringLiteral("A"));
  EXPECT_EQ(f.lvIngresoProductos()->topLevelItem(1)->text(1), QStringLiteral("ITEM K"));
  EXPECT_EQ(f.lvIngresoProductos()->topLevelItem(1)->text(2), QStringLiteral("14/03/2026 10:30:00"));
  EXPECT_EQ(f.lvIngresoProductos()->currentItem(), f.lvIngresoProductos()->topLevelItem(1));
  const qint32 id = f.Motor().Lote();
  EXPECT_EQ(f.lblIngreso()->text(), QStringLiteral("Productos Escaneados: 2. Lote número: %1.").arg(id));
  EXPECT_EQ(lecturas(id), 2);
  EXPECT_EQ(estado(id), QStringLiteral("101/0"));
  EXPECT_TRUE(f.lEventos()->currentItem()->text().startsWith(QStringLiteral("ERROR -- ")));
  EXPECT_TRUE(f.lEventos()->currentItem()->text().endsWith(QStringLiteral(" -- No se encontro Item H")));

  // Saving takes the state from "101/0" to "001/2"; the figure after the slash then agrees with
  // the two stored reads. The rows stay listed after the save, as the count of 2 below shows.
  QTest::mouseClick(f.cmdGuardarLote(), Qt::LeftButton);
  EXPECT_EQ(estado(id), QStringLiteral("001/2"));
  EXPECT_EQ(sucesos(f).last(), QStringLiteral("Lote %1 guardado.").arg(id));
  EXPECT_EQ(f.lvIngresoProductos()->topLevelItemCount(), 2);
  // Alt+G with no batch open does nothing.
  QTest::keyClick(&f, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoProductos")), 1);
  // The first read after a save starts another batch: the list drops the two old rows and shows
  // only this one, under a new batch number.
  escanear(&f, "B");
  EXPECT_EQ(f.lvIngresoProductos()->topLevelItemCount(), 1);
  EXPECT_NE(f.Motor().Lote(), id);
}

TEST_P(VentanaEntradaProductos, CerrarSoloOcultaYLasLecturasSiguen) {
  frmEntradaProductos f(entorno());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  escanear(&f, "A");
  // close() returns false because the window refuses to be closed, yet it is no longer visible.
  // The object and its open batch live on, so the later read of B joins A in the same batch and
  // makes two.
  EXPECT_FALSE(f.close());
  EXPECT_FALSE(f.isVisible());
  QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  // A hidden window's reader goes on (the test button's code path).
  f.ProcesarCodigoLeido(QStringLiteral("B"));
  EXPECT_EQ(lecturas(f.Motor().Lote()), 2);
  EXPECT_FALSE(f.Command2()->isVisible());
}

TEST_P(VentanaEntradaProductos, UnLoteVaradoSeOfreceCerrar) {
  const qint32 varado = lote({QStringLiteral("A")}, true);
  const qint32 otro = lote({QStringLiteral("A")}, true);
  // The answers are queued in the order the questions come: Yes goes to the older batch, which
  // ends as "001/1", and No to the second, which stays open as "101/0". Both must be queued before
  // the window is shown.
  mensajes_.responder(vb::Yes).responder(vb::No);
  frmEntradaProductos f(entorno());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_TRUE(mensajes_.preguntas()[0].texto.startsWith(
      QStringLiteral("El lote de ingreso número %1 de esta estación quedó abierto, con 1 productos").arg(varado)));
  EXPECT_EQ(estado(varado), QStringLiteral("001/1"));
  EXPECT_EQ(estado(otro), QStringLiteral("101/0"));
  // Offered once per window.
  f.hide();
  f.show();
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);
}

TEST_P(VentanaEntradaProductos, SinLectorLaVentanaQuedaSinLecturas) {
  EntornoEntradaProductos e = entorno();
  // Swaps in the reader that cannot start. The events are checked without showing the window, so
  // the constructor itself must create the reader and log the failure.
  e.crearLector = [](QWidget*) { return std::make_unique<LectorApagado>(); };
  frmEntradaProductos f(e);
  EXPECT_EQ(sucesos(f).last(), QStringLiteral("No se pudo Habilitar Lector de Barras"));
  EXPECT_TRUE(f.lEventos()->item(f.lEventos()->count() - 1)->text().startsWith(QStringLiteral("ERROR -- ")));
}

TEST_P(VentanaEntradaProductos, SinDerechoDeEdicionLasLecturasNoSeGuardan) {
  // Opening and storing are separate rights: PermisoOK stays true while editing and adding are
  // refused. The read of A must then leave no batch in the database and no row in the list.
  frmEntradaProductos f(entorno(false));
  EXPECT_TRUE(f.PermisoOK());
  EXPECT_FALSE(f.PermitirEdicion());
  EXPECT_FALSE(f.PermitirAgregar());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  escanear(&f, "A");
  EXPECT_EQ(cuantos(QStringLiteral("IngresoProductos")), 0);
  EXPECT_EQ(f.lvIngresoProductos()->topLevelItemCount(), 0);
}

TEST_P(VentanaEntradaProductos, LosCodigosDelScannerDeLaCunaLleganEnOrdenYNingunoAUnCampo) {
  // The workstation's keyboard scanner through the identification service
  // and the application's wedge filter, on the test's clock: every key of
  // a scan comes at the same instant.
  qint64 ahora = 1000;
  FiltroCunaTeclado filtro([&] { return ahora; });
  ServiciosIdentificacionBioID servicio(&filtro);
  // The port factory hands out a null pointer, so this scanner has no serial line, and its reads
  // come from the keys the filter catches.
  servicio.EstablecerCreadorBarras([] {
    return std::make_unique<clsLectorBarras>(
        std::make_unique<LectorOPOS>(LectorOPOS::kClaseScanner, [] { return std::unique_ptr<ISerialPort>(); }),
        QStringLiteral("teclado"));
  });
  PrestarServicio<ServiciosIdentificacion>(&servicio);
  // A filter on the application object sees key events before the widget they are meant for, which
  // is how a scan typed into another window can be caught.
  qApp->installEventFilter(&filtro);
  {
    // The window lives in an inner scope so that it, and the reader it holds, are destroyed before
    // the filter is removed and the service withdrawn.
    EntornoEntradaProductos e = entorno();
    e.crearLector = &EntornoEntradaProductos::LectorDeLaAplicacion;
    frmEntradaProductos f(e);
    ASSERT_NE(f.Lector(), nullptr);
    // A null cast shows that the reader is not the window's own LectorBarrasTeclado, so the reads
    // below test the application's reader.
    EXPECT_EQ(dynamic_cast<LectorBarrasTeclado*>(f.Lector()), nullptr);
    EXPECT_TRUE(f.Lector()->DispositivoActivo());
    QLineEdit campo;
    campo.show();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Three scans typed into a field of another window, before the entry
    // had a chance to enable the scanner again: all three arrive, in order.
    campo.setFocus();
    escanear(&campo, "B");
    escanear(&campo, "A");
    escanear(&campo, "K");
    // The reads may reach the window only after the key calls have returned, so the test runs the
    // event loop until three are stored, for at most two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Motor().Lecturas().size() >= 3; }, 2000));
    QStringList codigos;
    for (const auto& l : f.Motor().Lecturas()) codigos << l.idItem;
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("K")}));
    // The field had the focus during all three scans, so an empty text shows that the keys were
    // taken out of its way and not merely copied.
    EXPECT_TRUE(campo.text().isEmpty());
    EXPECT_EQ(f.lvIngresoProductos()->topLevelItemCount(), 3);

    // Hidden, the window lets the scanner go: typing reaches the field.
    f.hide();
    escanear(&campo, "B");
    // Gives a late read time to arrive; without this pause the unchanged count of 3 could just
    // mean that the event loop had not run yet.
    QTest::qWait(50);
    EXPECT_EQ(campo.text(), QStringLiteral("B"));
    EXPECT_EQ(f.Motor().Lecturas().size(), 3);
  }
  // The filter and the service are locals of this test, while the application object and the
  // registry outlive it, so both are detached before returning.
  qApp->removeEventFilter(&filtro);
  RegistroServicios::Retirar<ServiciosIdentificacion>();
}

VELMORA_EN_CADA_MOTOR(VentanaEntradaProductos);

// Refuses the window's permission and grants all others, so a failed PermisoOK can be traced to
// that single right.
class SeguridadSinEntradaProductos : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permiso != EntradaProductos::kPermisoVentana;
  }
};

class SeguridadTodo : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
};

TEST(RegistroFichaEntradaProductos, LaFicha77AbreLaEntradaDeProductosConSuPermiso) {
  SeguridadTodo todo;
  PrestarServicio<ServiciosSeguridad>(&todo);
  // Clears any earlier registration of card 77, so the check that follows proves that
  // RegistrarFichaEntradaProductos made the entry.
  FabricaFichas::Quitar(77);
  RegistrarFichaEntradaProductos();
  ASSERT_TRUE(FabricaFichas::Registrada(77));
  {
    std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(77, 0));
    auto* f = dynamic_cast<frmEntradaProductos*>(ficha.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Entrada de Productos"));
    EXPECT_EQ(f->vNombreTabla(), QStringLiteral("Items"));
    EXPECT_EQ(f->vNombreCC(), QStringLiteral("idItem"));
    EXPECT_EQ(f->Ficha(), 77);
    EXPECT_TRUE(f->PermisoOK());
  }
  SeguridadSinEntradaProductos sin;
  // Card 77 is not registered again here: the next card must take its right from the service lent
  // when it is created, not from the one present at registration.
  PrestarServicio<ServiciosSeguridad>(&sin);
  {
    std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(77, 0));
    // Lacking the right does not stop the factory from building the card; the refusal shows only
    // in PermisoOK, which the caller has to ask.
    ASSERT_NE(ficha, nullptr);
    EXPECT_FALSE(ficha->PermisoOK());
  }
  FabricaFichas::Quitar(77);
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

}  // namespace
