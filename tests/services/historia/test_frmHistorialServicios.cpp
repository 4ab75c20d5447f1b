// The history window as the clinic's reception uses it: what it lists and
// shows, what its buttons and labels open and bring back, read-only mode,
// and the patient's deletion with its questions, right and refusals.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

#include "PruebaHistorial.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/ui/frmHistorialServicios.h"

namespace {

// Drives the history window through its buttons, labels and lists while this class plays the part
// of the rest of the program. It answers for the permission check, the order window and the
// simplified service window, and records each request, so a test sets the answers, acts on the
// window and then compares the records, the visible text and the rows in the database. Message
// boxes are answered from a script that must be queued before the action that raises them.
class EntornoHistorialPrueba : public EntornoClinicaServicios {
 public:
  bool permisoEliminar = true;
  std::vector<qint32> fichasAbiertas;
  std::vector<qint32> permisosPedidos;
  int historiales = 0;
  // What the simplified service window will give back. Left at its default it means that nothing
  // was saved.
  ResultadoServicioSimplificado simplificado;
  struct Llamada {
    QString cliente, paciente;
    bool nuevo;
    qint32 orden;
    QString servidor;
  };
  std::vector<Llamada> simplificados;

  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  bool PermisoAutorizado(qint32 permiso, QString& por) override {
    permisosPedidos.push_back(permiso);
    por = QStringLiteral("SUPERVISOR");
    return permisoEliminar;
  }
  // What the order window does while it is shown (bills the order...).
  std::function<void(qint32 idOrden)> enLaFicha;
  bool AbrirFichaServicio(qint32 idOrden, QObject*) override {
    fichasAbiertas.push_back(idOrden);
    // The hook is optional, and calling an empty std::function would throw.
    if (enLaFicha) enLaFicha(idOrden);
    return true;
  }
  void MostrarHistorialClinico(const QString&, const QString&, QObject*) override { ++historiales; }
  ResultadoServicioSimplificado AbrirServicioSimplificado(const QString& c, const QString& p, bool nuevo, qint32 orden,
                                                          const QString& servidor, QObject*) override {
    simplificados.push_back({c, p, nuevo, orden, servidor});
    return simplificado;
  }
};

// Opens the window on the seeded database with the recording environment above. The googletest
// fixture is built anew for each test, so the records start empty every time.
class VentanaHistorial : public PruebaHistorial {
 protected:
  // The customer is set before the patient because a patient given first is ignored. The window
  // comes back hidden; tests that need clicks or visibility show it themselves.
  std::unique_ptr<frmHistorialServicios> ventana(const char* cliente = "CLI1", const char* paciente = "PAC1") {
    auto f = std::make_unique<frmHistorialServicios>(db_, entorno_);
    f->CodigoCliente(QString::fromUtf8(cliente));
    f->CodigoPaciente(QString::fromUtf8(paciente));
    return f;
  }
  // Joins the cells of each row with "|" so that a whole list can be compared at once, empty cells
  // included.
  static QStringList textos(QTreeWidget* lv) {
    QStringList r;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
      QStringList c;
      for (int j = 0; j < lv->columnCount(); ++j) c << lv->topLevelItem(i)->text(j);
      r << c.join(u'|');
    }
    return r;
  }
  static void elegir(QTreeWidget* lv, int fila) {
    lv->setCurrentItem(lv->topLevelItem(fila));
    lv->topLevelItem(fila)->setSelected(true);
  }
  std::shared_ptr<EntornoHistorialPrueba> entorno_ = std::make_shared<EntornoHistorialPrueba>();
};

// Checks the first display for PAC1: both lists as formatted text, the balance, the codes and the
// hidden key that leads from a row to its order line.
TEST_P(VentanaHistorial, MuestraLasDosListasElSaldoYLosCodigos) {
  auto f = ventana();
  EXPECT_EQ(f->windowTitle(), "Historial de Servicios");
  EXPECT_EQ(f->txtNombreCliente()->text(), "NOMBRE CLI1");
  EXPECT_EQ(f->cmbPaciente()->currentText(), "PAC1");
  EXPECT_EQ(f->cmbPaciente()->count(), 2);
  const QStringList fin = textos(f->lvHistorialServicioFinanciado());
  ASSERT_EQ(fin.size(), 2);
  // Columns run date, code, description, staff, quantity, price, paid and owed, with Spanish month
  // names and decimal commas: 100,00 less 30,00 leaves 70,00.
  EXPECT_EQ(fin[0], "01-mar-26|CONSULTA|Consulta general|DR1|1|100,00|30,00|70,00");
  EXPECT_EQ(fin[1], "01-mar-26|BORRADO|||1|80,00|20,00|60,00");
  // An unfinanced service leaves the last two cells blank rather than showing 0,00, which would
  // read as a debt already settled.
  EXPECT_EQ(textos(f->lvHistorialOtrosServicios()), QStringList{"02-abr-26|LIMPIEZA|Limpieza dental|DR2|1|40,00||"});
  EXPECT_EQ(f->lbSaldo()->text(), "130,00");
  EXPECT_TRUE(f->HayMovimiento());
  EXPECT_FALSE(f->SeAcepto());
  EXPECT_EQ(f->lvHistorialServicioFinanciado()->headerItem()->text(frmHistorialServicios::kCodigo), "Código");
  const QString clave =
      f->lvHistorialServicioFinanciado()->topLevelItem(0)->data(0, frmHistorialServicios::kRolClave).toString();
  // The key is an underscore followed by the line's id, kept in a data role of the first column.
  // The lowest id is the CONSULTA line, the first row shown.
  EXPECT_EQ(clave, QStringLiteral("_%1").arg(valor("SELECT MIN(idOrdenServicioDetalle) FROM OrdenServiciosDetalle").toInt()));
}

// A visit whose sale was given back, and that no sale bills now, says so
// among the other services and shows what it owes; a paid one shows as it
// did, and so does one billed again after its return.
TEST_P(VentanaHistorial, UnaVisitaDevueltaSeVeDebida) {
  const qint32 o = orden("CLI1", "PAC1", true, false, "2026-05-02 11:00:00");
  const qint32 d = renglon(o, "LIMPIEZA", "'DR2'", "58", "0", "0");
  // The instalment is written without a sale, so no sale bills the visit now. Its amount is 50, or
  // 58 with tax, and 58 is also the price of the line.
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                     "MontoCuotaMasImpuesto, EsInicial) VALUES (%1, 0, 50, 58, 1)")
          .arg(d));
  // The sale that billed it and the return of it, its line naming the visit.
  sql("INSERT INTO Ventas (idCliente) VALUES ('CLI1')");
  const qint32 v = valor("SELECT MAX(idVenta) FROM Ventas").toInt();
  // The return is a sale of its own that names the one it gives back. The movement line inserted
  // next, with quantity -1, is tied to the visit's order line, and that tie is what marks this
  // visit as returned.
  sql(QStringLiteral("INSERT INTO Ventas (idCliente, idVentaAfectada) VALUES ('CLI1', %1)").arg(v));
  const qint32 r = valor("SELECT MAX(idVenta) FROM Ventas").toInt();
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idVenta, idItem, Cant) VALUES (%1, 'LIMPIEZA', -1)").arg(r));
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A_ServicioCuota (idMovimientoInventario, idOrden, "
                     "idOrdenServicioDetalle, idCuota) VALUES (%1, %2, %3, -1)")
          .arg(valor("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A").toInt())
          .arg(o)
          .arg(d));
  // The returned visit gets the suffix and fills the last two cells, 0,00 paid and 58,00 owed. It
  // comes first because it is newer than the April one.
  const QString devuelta = QStringLiteral("02-may-26|LIMPIEZA|Limpieza dental (Devuelto)|DR2|1|58,00|0,00|58,00");
  const QString pagada = QStringLiteral("02-abr-26|LIMPIEZA|Limpieza dental|DR2|1|40,00||");
  auto f = ventana();
  EXPECT_EQ(textos(f->lvHistorialOtrosServicios()), (QStringList{devuelta, pagada}));
  // The 58 owed by the returned visit is not added: the balance stays at the financed 70 + 60.
  EXPECT_EQ(f->lbSaldo()->text(), "130,00");
  // Billed again by another sale: paid.
  sql(QStringLiteral("INSERT INTO Ventas (idCliente) VALUES ('CLI1')"));
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = %1 WHERE idOrdenServicioDetalle = %2")
          .arg(valor("SELECT MAX(idVenta) FROM Ventas").toInt())
          .arg(d));
  sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET MontoPagadoFactura = 58 WHERE idOrdenServicioDetalle = %1").arg(d));
  // The lines were read when the codes were set, so a new window is made to see the changed rows.
  f = ventana();
  EXPECT_EQ(textos(f->lvHistorialOtrosServicios()),
            (QStringList{QStringLiteral("02-may-26|LIMPIEZA|Limpieza dental|DR2|1|58,00||"), pagada}));
}

TEST_P(VentanaHistorial, ElOrdenDeLosCodigosImporta) {
  // The patient before the customer changes nothing; the customer alone
  // fills only the patients and the name.
  frmHistorialServicios f(db_, entorno_);
  f.CodigoPaciente(QStringLiteral("PAC1"));
  // Without a customer the patient is dropped, not remembered for when the customer arrives.
  EXPECT_EQ(f.CodigoPaciente(), "");
  EXPECT_EQ(f.cmbPaciente()->count(), 0);
  f.CodigoCliente(QStringLiteral("CLI1"));
  EXPECT_EQ(f.cmbPaciente()->count(), 2);
  EXPECT_EQ(f.txtNombreCliente()->text(), "NOMBRE CLI1");
  EXPECT_EQ(f.lvHistorialServicioFinanciado()->topLevelItemCount(), 0);
  EXPECT_FALSE(f.HayMovimiento());
  // A patient the combo does not hold is added and selected.
  f.CodigoPaciente(QStringLiteral("NUEVO"));
  EXPECT_EQ(f.cmbPaciente()->currentText(), "NUEVO");
  // The two patients of CLI1 plus the one just added; choosing an unknown patient does not replace
  // the list.
  EXPECT_EQ(f.cmbPaciente()->count(), 3);
}

TEST_P(VentanaHistorial, ElegirOtroPacienteRecargaSoloConLaVentanaALaVista) {
  auto f = ventana();
  QComboBox* cmb = f->cmbPaciente();
  // Hidden: a pick changes nothing.
  cmb->setCurrentIndex(1);
  // Changing the index from code does not send activated, which Qt keeps for a choice made by the
  // user, so the signal is sent by hand.
  emit cmb->activated(1);
  EXPECT_EQ(f->CodigoPaciente(), "PAC1");
  EXPECT_EQ(f->lvHistorialServicioFinanciado()->topLevelItemCount(), 2);
  f->show();
  // The index is still 1 from before; the same signal now reloads, because the window is visible.
  emit cmb->activated(1);
  EXPECT_EQ(f->CodigoPaciente(), "PAC2");
  EXPECT_EQ(textos(f->lvHistorialServicioFinanciado()),
            QStringList{"04-abr-26|CONSULTA|Consulta general||1|998,00|0,00|998,00"});
  EXPECT_EQ(f->lvHistorialOtrosServicios()->topLevelItemCount(), 0);
  EXPECT_EQ(f->lbSaldo()->text(), "998,00");
}

TEST_P(VentanaHistorial, SinLineasQuedaAceptadoDeAntemano) {
  auto f = ventana("CLI1", "NADIE");
  EXPECT_FALSE(f->HayMovimiento());
  // With nothing to review the visit counts as accepted before any button is pressed. A close
  // still has to take that back, as the test of the buttons checks.
  EXPECT_TRUE(f->SeAcepto());
  EXPECT_EQ(f->lbSaldo()->text(), "0,00");
  EXPECT_EQ(f->lvHistorialOtrosServicios()->topLevelItemCount(), 0);
  // Nothing found: the labels open nothing.
  f->ClicUltimaVenta();
  f->ClicUltimoRecibo();
  EXPECT_TRUE(entorno_->fichasAbiertas.empty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(VentanaHistorial, DobleClicAbreLaOrdenDelRenglon) {
  auto f = ventana();
  f->show();
  // Nothing is selected yet, so the window asks for a selection and opens no order.
  f->AbrirServicioSeleccionado(f->lvHistorialOtrosServicios());
  EXPECT_EQ(mensajes_.ultima().texto, "Seleccione primero un elemento de la lista");
  EXPECT_TRUE(entorno_->fichasAbiertas.empty());
  QTreeWidget* lv = f->lvHistorialOtrosServicios();
  elegir(lv, 0);
  // Item rectangles are given in the viewport's coordinates, so the mouse events must go to the
  // viewport and not to the tree widget itself.
  QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(lv->topLevelItem(0)).center());
  QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(lv->topLevelItem(0)).center());
  // One order, opened once: the single click before the double click must not open it as well.
  ASSERT_EQ(entorno_->fichasAbiertas, std::vector<qint32>{contado_});
  // The lists were loaded again afterwards.
  EXPECT_EQ(f->lvHistorialOtrosServicios()->topLevelItemCount(), 1);
  // A line whose order is gone.
  sql(QStringLiteral("DELETE FROM OrdenServicios WHERE idOrden = %1").arg(financiada_));
  // One more than the highest id in the table, so no line carries it and there is no order to
  // open.
  const qint32 renglon = valor("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle").toInt() + 1;
  f->AbrirServicioDeRenglon(renglon);
  EXPECT_EQ(mensajes_.ultima().texto,
            "No se encontró la orden de servicios solicitada, favor seleccione otro renglón");
  EXPECT_EQ(mensajes_.ultima().titulo, "Velmora");
  EXPECT_EQ(entorno_->fichasAbiertas.size(), 1u);
  // The lists are read again even when the order is not found, so the lines of the deleted order
  // are gone from view.
  EXPECT_EQ(f->lvHistorialServicioFinanciado()->topLevelItemCount(), 0);
}

// An order opened from the history and billed there (a sale of it, or a
// receipt of an instalment) comes back with the window as a new order's
// sale does, "Continuar" or not: the reception records it on the visit. A
// sale the order had before is none of this visit's.
TEST_P(VentanaHistorial, LoQueSeCobroEnLaOrdenAbiertaVuelveConLaVentana) {
  // The cash order has a single line, which is the one that each case opens and bills.
  const qint32 r2 = valor(QStringLiteral("SELECT idOrdenServicioDetalle FROM OrdenServiciosDetalle WHERE idOrden = %1")
                              .arg(contado_))
                        .toInt();
  const struct {
    const char* caso;
    const char* cobro;  // the instalment the order window writes, NULL for none
    qint32 venta, abono;
  } casos[] = {
      {"a sale of the order", "1, 700, NULL", 700, 0},
      {"a receipt of an instalment", "2, NULL, 800", 0, 800},
      {"nothing taken", nullptr, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas"));
    // Billed before, by another visit's sale.
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, idVenta) "
                       "VALUES (%1, 0, 10, 502)")
            .arg(r2));
    // The hook runs while the order window is supposedly open, so the instalment appears between
    // the window's opening and its return. It refers to the current case, and for the last one
    // writes nothing.
    entorno_->enLaFicha = [&](qint32) {
      if (c.cobro)
        sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, idVenta, "
                           "idMovimientoCuenta) VALUES (%1, %2)")
                .arg(r2)
                .arg(QLatin1String(c.cobro)));
    };
    // Runs each case with both ways of leaving the window, since what was charged must come back
    // whichever button is pressed.
    for (QPushButton* (frmHistorialServicios::*boton)() const :
         {&frmHistorialServicios::bContinuar, &frmHistorialServicios::bCerrar}) {
      auto f = ventana();
      f->show();
      f->AbrirServicioDeRenglon(r2);
      QTest::mouseClick((f.get()->*boton)(), Qt::LeftButton);
      // The order already had sale 502, so returning 700, or 0 for the cases without a new sale,
      // shows that only a sale made meanwhile is reported.
      EXPECT_EQ(f->VentaRetornada(), c.venta);
      EXPECT_EQ(f->AbonoRetornado(), c.abono);
      EXPECT_EQ(f->ServicioRetornado(), c.cobro ? contado_ : 0);
      // Removes the instalment added by the hook but keeps number 0 with sale 502. Otherwise the
      // second button would find the charge already there and take it for an old one.
      sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas WHERE idCuota > 0"));
    }
  }
}

TEST_P(VentanaHistorial, LaEtiquetaDeLaUltimaFacturaAbreSuOrden) {
  const qint32 r2 = valor(QStringLiteral("SELECT idOrdenServicioDetalle FROM OrdenServiciosDetalle WHERE idOrden = %1")
                              .arg(contado_))
                        .toInt();
  sql("INSERT INTO Ventas (idVenta) VALUES (502)");
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha) VALUES (502, 0, 18, 'A-', '2026-04-09 09:00:00')");
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, idVenta) "
                     "VALUES (%1, 0, 10, 502)")
          .arg(r2));
  auto f = ventana();
  // The label joins the padded number and the short date. With no receipt in the data, the other
  // label stays empty.
  EXPECT_EQ(f->lblUltimaVenta()->text(), "No. A-00018, el día 09-abr-26");
  EXPECT_EQ(f->lblUltimoRecibo()->text(), "");
  EXPECT_EQ(f->UltimaVentaRenglon(), r2);
  f->show();
  QTest::mouseClick(f->lblUltimaVenta(), Qt::LeftButton);
  EXPECT_EQ(entorno_->fichasAbiertas, std::vector<qint32>{contado_});
  QTest::mouseClick(f->lblUltimoRecibo(), Qt::LeftButton);
  // A click on the empty receipt label opens nothing, so the count stays at the one order opened
  // by the invoice label.
  EXPECT_EQ(entorno_->fichasAbiertas.size(), 1u);
}

TEST_P(VentanaHistorial, CrearNuevoServicio) {
  auto f = ventana();
  f->show();
  // Nothing saved: the history reloads and stays.
  QTest::mouseClick(f->cmdNuevoServicio(), Qt::LeftButton);
  ASSERT_EQ(entorno_->simplificados.size(), 1u);
  EXPECT_TRUE(entorno_->simplificados[0].nuevo);
  EXPECT_EQ(entorno_->simplificados[0].cliente, "CLI1");
  EXPECT_EQ(entorno_->simplificados[0].paciente, "PAC1");
  // Opened for nobody in particular: the lines propose the item's own.
  EXPECT_EQ(entorno_->simplificados[0].servidor, "");
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->SeAcepto());
  // The history is still on screen with its lines after the service window returned without
  // saving.
  EXPECT_EQ(f->lvHistorialServicioFinanciado()->topLevelItemCount(), 2);
  // An order saved: attended with it. Opened for a visit's specialist,
  // the new order's lines propose him.
  entorno_->simplificado = {true, 77, 0, 0};
  // The specialist is set between the two clicks, so the first request carries an empty one and
  // the second carries DR1.
  f->ServidorPredeterminado(QStringLiteral("DR1"));
  QTest::mouseClick(f->cmdNuevoServicio(), Qt::LeftButton);
  ASSERT_EQ(entorno_->simplificados.size(), 2u);
  EXPECT_EQ(entorno_->simplificados[1].servidor, "DR1");
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(f->SeAcepto());
  // The values returned are saved or not, order, sale and receipt; here order 77 comes back with
  // neither a sale nor a receipt.
  EXPECT_EQ(f->ServicioRetornado(), 77);
}

// Settles an existing order directly, without showing the history. The result decides acceptance:
// the default one gives false, a saved one gives true and brings back its receipt.
TEST_P(VentanaHistorial, FiniquitarSinMostrarse) {
  auto f = ventana();
  f->ServidorPredeterminado(QStringLiteral("DR1"));
  EXPECT_FALSE(f->MostrarFichaServicioFiniquitar(5));
  EXPECT_FALSE(f->SeAcepto());
  ASSERT_EQ(entorno_->simplificados.size(), 1u);
  EXPECT_FALSE(entorno_->simplificados[0].nuevo);
  EXPECT_EQ(entorno_->simplificados[0].orden, 5);
  // The order number alone identifies what to settle, so no customer is passed on.
  EXPECT_EQ(entorno_->simplificados[0].cliente, "");
  EXPECT_EQ(entorno_->simplificados[0].servidor, "DR1");
  entorno_->simplificado = {true, 5, 0, 33};
  EXPECT_TRUE(f->MostrarFichaServicioFiniquitar(5));
  EXPECT_TRUE(f->SeAcepto());
  EXPECT_EQ(f->AbonoRetornado(), 33);
  EXPECT_EQ(f->VentaRetornada(), 0);
  EXPECT_FALSE(f->isVisible());
}

// Leaves the window by each button, in normal and read-only mode. Read-only hides what would
// change data, while the clinical history and the close button remain.
TEST_P(VentanaHistorial, AtenderNoAtenderYSoloLectura) {
  struct Caso {
    bool soloLectura;
    QPushButton* (frmHistorialServicios::*boton)() const;
    bool acepta;
  };
  const Caso casos[] = {{false, &frmHistorialServicios::bContinuar, true},
                        {false, &frmHistorialServicios::bCerrar, false},
                        {true, &frmHistorialServicios::bCerrar, false}};
  for (const Caso& c : casos) {
    // Chosen because it starts out accepted: only then does a false after the close button prove
    // that the button withdraws the acceptance.
    auto f = ventana("CLI1", "NADIE");  // accepted beforehand
    f->SoloLectura(c.soloLectura);
    f->show();
    EXPECT_EQ(f->cmdNuevoServicio()->isVisible(), !c.soloLectura);
    EXPECT_EQ(f->bContinuar()->isVisible(), !c.soloLectura);
    EXPECT_EQ(f->bEliminarPaciente()->isVisible(), !c.soloLectura);
    EXPECT_TRUE(f->bHistoriaClinica()->isVisible());
    EXPECT_TRUE(f->bCerrar()->isVisible());
    QTest::mouseClick((f.get()->*c.boton)(), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->SeAcepto(), c.acepta);
  }
  // The frame's close is "No Atender".
  auto f = ventana("CLI1", "NADIE");
  f->show();
  f->close();
  // Acceptance was true on opening, so closing the frame has actively cleared it.
  EXPECT_FALSE(f->SeAcepto());
  QTest::mouseClick(f->bHistoriaClinica(), Qt::LeftButton);
  EXPECT_EQ(entorno_->historiales, 1);
}

// Walks through the deletion as the user meets it: the refusal for valid orders, each way of
// stopping before the end, and then the full run. Up to that run, the stored rows must not change.
TEST_P(VentanaHistorial, EliminarPaciente) {
  sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI3', 'PAC9')");
  sql("INSERT INTO tlvCitas VALUES (1, 'CLI3', 'PAC9')");
  sql("UPDATE OrdenServicios SET Valido = 0 WHERE idCliente = 'CLI3'");
  const QStringList antes = huella();
  {
    // Valid orders: refused after the first question.
    auto f = ventana();
    mensajes_.responder(vb::Yes);
    f->EliminarPaciente();
    EXPECT_EQ(mensajes_.ultima().texto, "Este paciente PAC1 tiene órdenes servicios válidas. No se puede eliminar.");
    // The second button, No, is the default, so pressing Enter by habit does not delete.
    EXPECT_EQ(mensajes_.preguntas().front().estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
    EXPECT_EQ(mensajes_.preguntas().front().titulo, "Historial de Servicios");
  }
  struct Caso {
    const char* nombre;
    std::vector<int> respuestas;
    bool permiso;
    bool borrado;
  };
  const Caso casos[] = {
      {"no a la primera", {vb::No}, true, false},
      {"no a la segunda", {vb::Yes, vb::No}, true, false},
      {"sin derecho", {vb::Yes, vb::Yes}, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    entorno_->permisoEliminar = c.permiso;
    // Emptied for each case, or a request from an earlier one would be counted again.
    entorno_->permisosPedidos.clear();
    auto f = ventana("CLI3", "PAC9");
    f->show();
    for (int r : c.respuestas) mensajes_.responder(r);
    QTest::mouseClick(f->bEliminarPaciente(), Qt::LeftButton);
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(mensajes_.sinGuion(), 0);
    // The right is asked last, once both questions are answered Yes.
    EXPECT_EQ(entorno_->permisosPedidos.size(), c.permiso ? 0u : 1u);
  }
  mensajes_.limpiar();
  entorno_->permisoEliminar = true;
  entorno_->permisosPedidos.clear();
  auto f = ventana("CLI3", "PAC9");
  f->show();
  // Three answers: the two questions, then the notice that gives the result.
  mensajes_.responder(vb::Yes).responder(vb::Yes).responder(vb::OK);
  QTest::mouseClick(f->bEliminarPaciente(), Qt::LeftButton);
  EXPECT_EQ(entorno_->permisosPedidos, std::vector<qint32>{HistorialServicios::kPermisoEliminarPaciente});
  EXPECT_EQ(mensajes_.preguntas()[1].texto, "¿Seguro desea eliminar el registro de este paciente PAC9 ?");
  EXPECT_EQ(mensajes_.ultima().texto,
            "Paciente eliminado con éxito\r\n\r\nPlanes de tratamiento eliminados: 0\r\nCitas eliminadas: 1\r\n"
            "Atenciones eliminadas: 0\r\nServicios desvinculados: 0\r\nHistorias Eliminadas: 0");
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Information);
  EXPECT_FALSE(f->isVisible());
  // The window closes by itself after the deletion but does not report acceptance, since there is
  // no patient left to attend.
  EXPECT_FALSE(f->SeAcepto());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientes WHERE idCliente = 'CLI3'").toInt(), 0);
}

TEST_P(VentanaHistorial, EliminarPacienteFallidoLoDejaTodo) {
  // The patients' table is gone mid-way: the deletion fails whole.
  sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI3', 'PAC9')");
  sql("UPDATE OrdenServicios SET Valido = 0 WHERE idCliente = 'CLI3'");
  sql("INSERT INTO tlvCitas VALUES (1, 'CLI3', 'PAC9')");
  // Built while the table is still intact, so only the deletion meets the altered one.
  auto f = ventana("CLI3", "PAC9");
  sql("DROP TABLE tlvPlanesDeTratamiento");
  // The table exists but has no customer or patient column, so the delete on it fails. Just
  // dropping it would not do, because an absent table is taken as having nothing to delete.
  sql("CREATE TABLE tlvPlanesDeTratamiento (idPlan INTEGER)");
  // Taken after the table was swapped, so the comparison covers the deletion alone.
  const QStringList antes = huella();
  f->show();
  mensajes_.responder(vb::Yes).responder(vb::Yes).responder(vb::OK);
  f->EliminarPaciente();
  EXPECT_EQ(mensajes_.ultima().texto, "Error al intentar eliminar paciente. Intente nuevamente");
  EXPECT_EQ(mensajes_.ultima().titulo, "Velmora");
  EXPECT_TRUE(f->isVisible());
  // Appointments come before plans in the deletion, so by the time it fails there is earlier work
  // that has to be rolled back.
  EXPECT_EQ(huella(), antes);
}

VELMORA_EN_CADA_MOTOR(VentanaHistorial);

}  // namespace
