// The two pickers driven as a user does. The line picker: a row's key
// chooses its line, nothing chosen keeps "Seleccionar" off and warns,
// cancel and the title-bar close choose nothing, a double click only
// chooses, and with fewer than two service lines no window opens. The
// instalment picker: the patient's financed lines, the one line loaded at
// once, only pending instalments to pick, a choice refused after another
// station changed the order, and the sale's path through the orders'
// seam.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "PruebaSelectores.h"
#include "RegistroServicios.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "lineas/clsRenglonFactura.h"
#include "ordenes/ui/CuotasServicioVentaQt.h"
#include "ordenes/ui/frmSeleccionarCuota.h"
#include "ordenes/ui/frmSeleccionarRenglonServicio.h"
#include "renglones/clsRenglonServicio.h"
#include "renglones/ui/ModeloRenglonesServicio.h"

namespace {

// Quantity 1 at 100 keeps the amounts out of the way. What matters to these tests is Tipo: the
// lines given 0 are the ones the picker lists as services, while 2 and 3 stay out.
typeLineaServicio linea(qint32 tipo, const char* item, const char* descripcion) {
  typeLineaServicio l;
  l.Tipo = tipo;
  l.idItem = QString::fromLatin1(item);
  l.Descripcion = QString::fromLatin1(descripcion);
  l.Cant = Monto(1);
  l.PrecioUnitario = Monto(100);
  return l;
}

// Clicks here are real mouse events aimed at the view's own geometry, so a window has to be shown
// and exposed before clic is used on it.
class VentanaRenglones : public PruebaSelectores {
 protected:
  // A new order's lines, in memory: a sale item between two services.
  std::unique_ptr<clsRenglonServicio> renglones(std::initializer_list<qint32> tipos) {
    // The caller owns the order. The window is built on a reference to it, so this pointer has to
    // outlive the window.
    auto r = std::make_unique<clsRenglonServicio>(estacion_, entorno_);
    int n = 0;
    for (qint32 t : tipos) {
      ++n;
      // Lines are added in the order of tipos and numbered from 1, so {0, 2, 0} gives services at
      // places 1 and 3 with a sale item at 2.
      EXPECT_GT(r->AgregarT(linea(t, t == 0 ? "REPARA" : "CABLE", n == 1 ? "PRIMERO" : "OTRO")), 0);
    }
    return r;
  }
  // n counts the rows shown, not the places in the order. With {0, 2, 0}, row 1 is the line whose
  // key is _3.
  QModelIndex fila(frmSeleccionarRenglonServicio& f, int n) { return f.lvServicio()->model()->index(n, 0); }
  // A double click is sent as a user makes it: a plain click that selects the row, then the
  // double-click event. The rectangle from visualRect is in viewport coordinates, which is why the
  // viewport and not the view gets the event.
  void clic(frmSeleccionarRenglonServicio& f, int n, bool doble = false) {
    QTreeView* lv = f.lvServicio();
    const QRect r = lv->visualRect(fila(f, n));
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, r.center());
    if (doble) QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, r.center());
  }
};

TEST_P(VentanaRenglones, ElegirCancelarYCerrar) {
  auto r = renglones({0, 2, 0});
  struct Caso {
    const char* nombre;
    int fila;        // -1: none clicked
    bool doble;
    int accion;      // 0 Seleccionar, 1 Cancelar, 2 title-bar close
    qint32 elegido;  // Seleccionado afterwards
    bool abierta;    // still shown
    bool aviso;
  };
  // The double-click case has accion -1, so nothing is pressed after it: whatever the window does
  // then comes from the double click alone. Row 1 has to answer 3, its place in the order, because
  // the sale item at 2 is not listed.
  const Caso casos[] = {
      {"la segunda", 1, false, 0, 3, false, false},
      {"la primera", 0, false, 0, 1, false, false},
      {"doble clic solo elige", 1, true, -1, 3, true, false},
      {"sin elegir", -1, false, 0, 0, true, true},
      {"cancelar", 1, false, 1, 0, false, false},
      {"cerrar la ventana", 1, false, 2, 0, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    // Each case gets its own window over the same order, so a choice made in one case can't carry
    // over to the next.
    frmSeleccionarRenglonServicio f(*r);
    f.show();
    // Until the window is exposed its rows may have no final layout, and the click positions
    // worked out from them could miss.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Only the service lines, keyed by their place in the order.
    ASSERT_EQ(f.lvServicio()->model()->rowCount(), 2);
    EXPECT_EQ(fila(f, 1).data(ModeloRenglonesServicio::RolClave).toString(), QStringLiteral("_3"));
    EXPECT_EQ(f.lvServicio()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_FALSE(f.bAceptar()->isEnabled());
    if (c.fila >= 0) clic(f, c.fila, c.doble);
    EXPECT_EQ(f.bAceptar()->isEnabled(), c.fila >= 0);
    if (c.accion == 0) {
      // A disabled button takes no click; the warning is for a press
      // that comes anyway (the keyboard's).
      if (f.bAceptar()->isEnabled())
        QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
      else
        QMetaObject::invokeMethod(f.bAceptar(), "clicked", Qt::DirectConnection, Q_ARG(bool, false));
    } else if (c.accion == 1) {
      QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
    } else if (c.accion == 2) {
      f.close();
    }
    // A row was clicked before cancelling and before closing, so the 0 expected there means the
    // choice was dropped. In the double-click case the window is still open and the choice can
    // already be read.
    EXPECT_EQ(f.Seleccionado(), c.elegido);
    EXPECT_EQ(f.isVisible(), c.abierta);
    // Compared with aviso both ways: the cases that expect no warning fail if one is given. This
    // depends on the messages being emptied at the start of each case.
    EXPECT_EQ(dicho(frmSeleccionarRenglonServicio::TextoSinSeleccion()), c.aviso);
  }
}

TEST_P(VentanaRenglones, ClavesYCuantosServicios) {
  struct Clave {
    const char* clave;
    qint32 indice;
  };
  // A key is an underscore and one positive number, nothing more. Anything else gives 0, the same
  // value that means no line chosen, as places start at 1.
  for (const Clave& k : {Clave{"_4", 4}, Clave{"_12", 12}, Clave{"_", 0}, Clave{"_x", 0}, Clave{"", 0},
                         Clave{"_2_1", 0}, Clave{"_-3", 0}})
    EXPECT_EQ(frmSeleccionarRenglonServicio::IndiceDeClave(QString::fromLatin1(k.clave)), k.indice) << k.clave;
  // None or one service line: answered without a window.
  EXPECT_EQ(frmSeleccionarRenglonServicio::SeleccionarIndiceRenglonServicios(*renglones({2, 3}), nullptr), 0);
  // The answer is the place in the order and not the count among services: the only service of {2,
  // 0} is its second line, hence 2.
  EXPECT_EQ(frmSeleccionarRenglonServicio::SeleccionarIndiceRenglonServicios(*renglones({2, 0}), nullptr), 2);
  // Two: the window, closed from its title bar, chooses nothing.
  auto dos = renglones({0, 0});
  // The timer is set before the call because the call does not return until the window is closed.
  // It fires inside the window's own event loop, and if it did not close the window the test would
  // hang.
  QTimer::singleShot(0, [] {
    // The static call doesn't hand out its window, so it is looked for among the visible top-level
    // ones.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<frmSeleccionarRenglonServicio*>(w); f && f->isVisible()) {
        // A row is chosen first, so that the 0 expected below shows that closing discards a choice
        // already made.
        QTest::mouseClick(f->lvServicio()->viewport(), Qt::LeftButton, {},
                          f->lvServicio()->visualRect(f->lvServicio()->model()->index(1, 0)).center());
        f->close();
      }
  });
  EXPECT_EQ(frmSeleccionarRenglonServicio::SeleccionarIndiceRenglonServicios(*dos, nullptr), 0);
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<frmSeleccionarRenglonServicio*>(w); f && f->isVisible()) {
        QTest::mouseClick(f->lvServicio()->viewport(), Qt::LeftButton, {},
                          f->lvServicio()->visualRect(f->lvServicio()->model()->index(1, 0)).center());
        QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
      }
  });
  EXPECT_EQ(frmSeleccionarRenglonServicio::SeleccionarIndiceRenglonServicios(*dos, nullptr), 2);
  // As the order operations ask: none of the lines they offer, or the
  // only one, without a window.
  qint32 elegido = -1;
  // elegido starts at -1, a value no answer uses, so finding 0 afterwards proves that the refusal
  // wrote it.
  EXPECT_FALSE(frmSeleccionarRenglonServicio::SeleccionarRenglonServicio(*dos, {}, nullptr, elegido));
  EXPECT_EQ(elegido, 0);
  EXPECT_TRUE(frmSeleccionarRenglonServicio::SeleccionarRenglonServicio(*dos, {2}, nullptr, elegido));
  EXPECT_EQ(elegido, 2);
}

class VentanaCuotas : public PruebaSelectores {
 protected:
  // The window is shown without blocking, so a test can go on clicking in it. PAC1 has three
  // financed lines, none loaded by itself; PAC2 has one, loaded at once.
  std::unique_ptr<frmSeleccionarCuota> ventana(const char* paciente) {
    auto f = std::make_unique<frmSeleccionarCuota>(estacion_, entorno_);
    f->CodigoCliente(QStringLiteral("CLI1"));
    f->CodigoPaciente(QString::fromLatin1(paciente));
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    return f;
  }
  // Gives one string per row with just the asked columns joined by a bar, so a whole list is
  // compared at once, its order included. Cells are trimmed, so padding in a column does not
  // count.
  static QStringList textos(QTreeWidget* lv, std::initializer_list<int> columnas) {
    QStringList r;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
      QStringList f;
      for (int c : columnas) f << lv->topLevelItem(i)->text(c).trimmed();
      r << f.join(u'|');
    }
    return r;
  }
  // A failed ASSERT leaves only this helper, and the calling test goes on. The row is scrolled
  // into view before its rectangle is read, since a hidden row's rectangle lies outside the
  // viewport and the click would miss it.
  static void elegir(QTreeWidget* lv, int fila) {
    QTreeWidgetItem* it = lv->topLevelItem(fila);
    ASSERT_NE(it, nullptr);
    lv->scrollToItem(it);
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(it).center());
  }
};

TEST_P(VentanaCuotas, LineasYCuotasPendientes) {
  auto f = ventana("PAC1");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Seleccionar Cuota de Servicio Financiado"));
  EXPECT_EQ(f->txtNombreCliente()->text(), QStringLiteral("ANA PEREZ"));
  EXPECT_EQ(f->cmbPaciente()->currentText(), QStringLiteral("PAC1"));
  EXPECT_TRUE(f->HayMovimiento());
  EXPECT_FALSE(f->SeAcepto());
  // Whole quantities without decimals; paid is invoiced and receipt
  // together.
  EXPECT_EQ(textos(f->lvHistorialServicioFinanciado(), {1, 3, 4}),
            (QStringList{"LIMPIEZA||1", "CABLE||2", "REPARA|TEC1|1"}));
  // 580 is the repair's two settled instalments, 290 invoiced and 290 paid by receipt. The cell
  // shows the formatted amount without its first character, which mid(1) takes off here too.
  EXPECT_EQ(f->lvHistorialServicioFinanciado()->topLevelItem(2)->text(6),
            clsRenglonServicio::FormatoMonedaLV(Monto(580)).mid(1));
  // What the three lines still owe: 500 + 58 + 580 = 1138.
  EXPECT_EQ(f->lbSaldo()->text(), clsRenglonServicio::FormatoMonedaLV(Monto(1138)).mid(1));
  EXPECT_FALSE(f->lvFinanciamiento()->isVisible());
  EXPECT_FALSE(f->bContinuar()->isVisible());
  // Choosing first a line, then nothing: told to choose both.
  QMetaObject::invokeMethod(f->bContinuar(), "clicked", Qt::DirectConnection, Q_ARG(bool, false));
  EXPECT_TRUE(dicho(frmSeleccionarCuota::TextoSeleccionePrimero()));
  EXPECT_TRUE(f->isVisible());

  // The repair is in the last row because the newest order is listed first.
  elegir(f->lvHistorialServicioFinanciado(), 2);
  ASSERT_TRUE(f->lvFinanciamiento()->isVisible());
  // The repair's only pending instalment: invoiced, paid and covered ones
  // are not offered.
  EXPECT_EQ(textos(f->lvFinanciamiento(), {0, 1, 4, 5}), QStringList{"REPARACION DE EQUIPO|CUOTA 3||"});
  elegir(f->lvFinanciamiento(), 0);
  QTest::mouseClick(f->bContinuar(), Qt::LeftButton);
  EXPECT_TRUE(f->SeAcepto());
  EXPECT_FALSE(f->isVisible());
  const typeRespuestaCuotaServicio r = f->Respuesta();
  EXPECT_EQ(r.DatosServicio.idOrden, ordenA_);
  EXPECT_EQ(r.IndiceCuota, 3);
  EXPECT_EQ(r.LineaServicio.idOrdenServicioDetalle, reparacion_);
}

TEST_P(VentanaCuotas, UnaSolaLineaSeCargaSolaYOtraEstacionLaCambia) {
  auto f = ventana("PAC2");
  ASSERT_EQ(f->lvHistorialServicioFinanciado()->topLevelItemCount(), 1);
  ASSERT_TRUE(f->lvFinanciamiento()->isVisible());
  EXPECT_EQ(textos(f->lvFinanciamiento(), {1}), QStringList{"CUOTA ÚNICA"});
  // Read from the database because the fixture keeps no id for this patient's order.
  const qint32 c = valor("SELECT idOrden FROM OrdenServicios WHERE idPaciente = 'PAC2'").toInt();
  // Plays the other station: the window already holds the order with its earlier RWVS, so the
  // stored stamp no longer matches when the instalment is confirmed.
  sql(QStringLiteral("UPDATE OrdenServicios SET RWVS = RWVS + 1 WHERE idOrden = %1").arg(c));
  elegir(f->lvFinanciamiento(), 0);
  QTest::mouseClick(f->bContinuar(), Qt::LeftButton);
  EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
  EXPECT_FALSE(f->SeAcepto());
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->Respuesta().Elegida());
  // Reloaded with the order as it is now: the pick goes through.
  ASSERT_TRUE(f->lvFinanciamiento()->isVisible());
  // The refusal reloaded the list, so the instalment is clicked again. This time the window holds
  // the new stamp.
  elegir(f->lvFinanciamiento(), 0);
  QTest::mouseClick(f->bContinuar(), Qt::LeftButton);
  EXPECT_TRUE(f->SeAcepto());
  EXPECT_EQ(f->Respuesta().DatosServicio.idOrden, c);
}

TEST_P(VentanaCuotas, CancelarCerrarYCambiarDePaciente) {
  // 0 presses the close button, 1 closes from the title bar. An instalment is selected before
  // either, so the empty answer comes from leaving and not from having nothing selected.
  for (int forma : {0, 1}) {
    SCOPED_TRACE(forma);
    auto f = ventana("PAC2");
    elegir(f->lvFinanciamiento(), 0);
    if (forma == 0)
      QTest::mouseClick(f->bCerrar(), Qt::LeftButton);
    else
      f->close();
    EXPECT_FALSE(f->SeAcepto());
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->Respuesta().Elegida());
  }
  auto f = ventana("PAC2");
  const int pac1 = f->cmbPaciente()->findText(QStringLiteral("PAC1"));
  ASSERT_GE(pac1, 0);
  f->cmbPaciente()->setCurrentIndex(pac1);
  // Qt emits activated only when the user picks an entry. setCurrentIndex alone does not, so the
  // signal is sent by hand.
  emit f->cmbPaciente()->activated(pac1);
  EXPECT_EQ(f->lvHistorialServicioFinanciado()->topLevelItemCount(), 3);
  // PAC2's single line had its instalments on show. With PAC1's three lines none is loaded, so
  // that list has to disappear.
  EXPECT_FALSE(f->lvFinanciamiento()->isVisible());
}

TEST_P(VentanaCuotas, ModificarElMontoDeUnaCuota) {
  struct Caso {
    const char* nombre;
    int fila;             // the instalment row clicked
    const char* monto;    // null: the prompt is cancelled
    bool modificada;
    QStringList cuotas;   // instalment|amount after, as listed
    QString mensaje;      // empty: none
  };
  // Confirming 290 over 290 gives the same message as a real change, but HuboModificacionMonto
  // stays false and the list is unchanged. Paying 100 splits the instalment: 3 becomes 100 and the
  // remaining 190 becomes instalment 4.
  const Caso casos[] = {
      {"cancelado", 0, nullptr, false, {"CUOTA 3|290,00"}, {}},
      {"cero", 0, "0", false, {"CUOTA 3|290,00"}, frmSeleccionarCuota::TextoMontoMayorCero()},
      {"el mismo", 0, "290", false, {"CUOTA 3|290,00"}, frmSeleccionarCuota::TextoCuotaModificada()},
      {"una parte", 0, "100", true, {"CUOTA 3|100,00", "CUOTA 4|190,00"}, frmSeleccionarCuota::TextoCuotaModificada()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The last case stores a split plan, so the plan is put back before the window opens and each
    // case starts from 290.
    reponerPlan();
    mensajes_.limpiar();
    auto f = ventana("PAC1");
    QStringList pedidos;
    // Replaces the amount prompt. m comes in with the amount proposed and goes out with the one
    // typed, and returning false is a cancelled prompt.
    f->pedirMonto = [&](const QString& texto, Monto& m) {
      pedidos << texto + u'|' + m.toString();
      if (!c.monto) return false;
      m = *Monto::leerInvariante(QString::fromLatin1(c.monto));
      return true;
    };
    elegir(f->lvHistorialServicioFinanciado(), 2);
    elegir(f->lvFinanciamiento(), c.fila);
    QTest::mouseClick(f->bModificarMonto(), Qt::LeftButton);
    // One prompt only, already filled with the 290 the instalment owes.
    EXPECT_EQ(pedidos, QStringList{"Favor confirme el monto a procesar|290"});
    EXPECT_EQ(f->HuboModificacionMonto(), c.modificada);
    QStringList cuotas;
    for (const QString& t : textos(f->lvFinanciamiento(), {1, 2})) cuotas << t;
    EXPECT_EQ(cuotas, c.cuotas);
    EXPECT_EQ(mensajes_.preguntas().size(), c.mensaje.isEmpty() ? 0u : 1u);
    if (!c.mensaje.isEmpty()) EXPECT_TRUE(dicho(c.mensaje));
    // The changed instalment is the one selected, ready to be picked.
    ASSERT_NE(f->lvFinanciamiento()->currentItem(), nullptr);
    EXPECT_EQ(f->lvFinanciamiento()->currentItem()->text(1), QStringLiteral("CUOTA 3"));
    // No new click on the list: after a cancel, a refusal or a split, the instalment can still be
    // confirmed as it stands.
    QTest::mouseClick(f->bContinuar(), Qt::LeftButton);
    EXPECT_TRUE(f->SeAcepto());
    EXPECT_EQ(f->Respuesta().IndiceCuota, 3);
  }
}

TEST_P(VentanaCuotas, LaVentaPideUnaCuota) {
  // The sale without patient: the one with financed lines comes first; a
  // customer without any is told and gets nothing.
  QString cliente = QStringLiteral("CLI1");
  int vistas = 0;
  // The last argument runs in place of showing the window and waiting for the user. It drives the
  // window itself, and the call then builds its answer from what was accepted.
  const InfoCuotaServicio i = CuotasServicioVentaQt::SeleccionarCuotaServicio(
      estacion_, cliente, entorno_, [&](frmSeleccionarCuota& f) {
        ++vistas;
        EXPECT_EQ(f.cmbPaciente()->currentText(), QStringLiteral("PAC1"));
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        // Row 0 is the newest order, the cleaning, whose only instalment is number 0.
        elegir(f.lvHistorialServicioFinanciado(), 0);
        elegir(f.lvFinanciamiento(), 0);
        QTest::mouseClick(f.bContinuar(), Qt::LeftButton);
      });
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(i.idOrden, ordenB_);
  EXPECT_EQ(i.idCuota, 0);
  EXPECT_EQ(i.idPaciente, QStringLiteral("PAC1"));
  EXPECT_EQ(i.Linea.idOrdenServicioDetalle, limpieza_);

  // With every order void the customer has no financed lines left, so vistas staying at 1 shows
  // that no window was offered.
  sql("UPDATE OrdenServicios SET Valido = 0");
  mensajes_.limpiar();
  const InfoCuotaServicio nada = CuotasServicioVentaQt::SeleccionarCuotaServicio(
      estacion_, cliente, entorno_, [&](frmSeleccionarCuota&) { ++vistas; });
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(nada.idOrden, 0);
  EXPECT_TRUE(dicho(SelectorCuotasServicio::TextoSinMovimientos()));

  // A sale without customer searches for one first; nothing chosen, no
  // picker.
  class Busqueda : public ServicioVentanaBusqueda {
   public:
    QString respuesta;
    QStringList consultas;
    // Keeps each query so the searches can be counted, and answers with whatever the test put in
    // respuesta. It returns true in either case, so the caller has to judge by the code returned.
    bool MostrarVentanaBusqueda(const PeticionVentanaBusqueda& p, QString& r, qint32& total) override {
      consultas << p.vSQL;
      r = respuesta;
      total = 1;
      return true;
    }
  };
  auto busqueda = std::make_shared<Busqueda>();
  RegistroServicios::Instalar<ServicioVentanaBusqueda>(busqueda);
  // The orders were voided just above. They are made valid again so that the customer found has
  // something to pick from.
  sql("UPDATE OrdenServicios SET Valido = 1");
  for (const char* respuesta : {"", "CLI1"}) {
    SCOPED_TRACE(respuesta);
    busqueda->respuesta = QString::fromLatin1(respuesta);
    QString sinCliente;
    int mostradas = 0;
    // This time nothing is accepted in the window, so the answer is empty in both rounds, even
    // when the picker was opened.
    const InfoCuotaServicio r = CuotasServicioVentaQt::SeleccionarCuotaServicio(
        estacion_, sinCliente, entorno_, [&](frmSeleccionarCuota& f) {
          ++mostradas;
          EXPECT_EQ(f.txtNombreCliente()->text(), QStringLiteral("ANA PEREZ"));
        });
    // The customer goes in by reference, so the sale ends up with the code that was searched for.
    EXPECT_EQ(sinCliente, busqueda->respuesta);
    EXPECT_EQ(mostradas, *respuesta ? 1 : 0);
    EXPECT_EQ(r.idOrden, 0);
  }
  EXPECT_EQ(busqueda->consultas.size(), 2);
  RegistroServicios::Retirar<ServicioVentanaBusqueda>();

  // Installed over what answered the sale before, which keeps answering
  // the rest.
  class Anterior : public IOrdenesServicio {
   public:
    QString precargado;
    void PrecargarCliente(clsRenglonFactura&, const QString& c) override { precargado = c; }
  };
  // Registered before Instalar, which wraps whatever service is there at that moment. The other
  // way round, there would be nothing to pass the calls on to.
  auto anterior = std::make_shared<Anterior>();
  RegistroServicios::Instalar<IOrdenesServicio>(anterior);
  CuotasServicioVentaQt::Instalar();
  auto instalado = RegistroServicios::obtener<IOrdenesServicio>();
  EXPECT_NE(dynamic_cast<CuotasServicioVentaQt*>(instalado.get()), nullptr);
  clsRenglonFactura venta;
  // The picker's service passes this call on, and the code reaches the earlier one unchanged.
  instalado->PrecargarCliente(venta, QStringLiteral("CLI9"));
  EXPECT_EQ(anterior->precargado, QStringLiteral("CLI9"));
  // Puts the earlier service back instead of leaving the place empty. The test then removes its
  // own, so nothing stays registered for the tests that follow.
  CuotasServicioVentaQt::Retirar();
  EXPECT_NE(dynamic_cast<Anterior*>(RegistroServicios::obtener<IOrdenesServicio>().get()), nullptr);
  RegistroServicios::Retirar<IOrdenesServicio>();
}

}  // namespace

// A TEST_P body runs only once its suite is instantiated, so each fixture class needs its own line
// here.
VELMORA_EN_CADA_MOTOR(VentanaRenglones);
VELMORA_EN_CADA_MOTOR(VentanaCuotas);
