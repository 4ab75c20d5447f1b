// The items-in-points window driven offscreen on each engine: the rows,
// counts and hint of a point, the status filter, the three marks after their
// question (none without a ticked row), "Seleccionar Todo", the header sort
// by each column's kind, and an item included once from the touch search.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "../PruebaPublicacion.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "busqueda/ServiciosBusquedaTouch.h"
#include "formato/FormatoValores.h"
#include "servidorweb/EntregaItemsPuntos.h"
#include "servidorweb/ui/ModeloEntregaItems.h"
#include "servidorweb/ui/frmVWEBEntregaItems.h"

namespace {

// The touch search as the test scripts it: the item chosen and the mode asked.
struct BusquedaGuionada : ServiciosBusquedaTouch {
  // The window holds no state of its own. It reads the scripted item from the service and writes
  // the mode back there, so the test can still see both after the window has been destroyed.
  struct Ventana : IVentanaBusquedaTouch {
    BusquedaGuionada* b = nullptr;
    void ModoBusquedaTouch(qint16 m) override { b->modo = m; }
    // Returns at once, as if the user had already chosen, so the click that opens the search never
    // waits for input.
    void Mostrar(QObject*) override {}
    QString ElementoSeleccionado() const override { return b->elegido; }
    QString ElementoSecundarioSeleccionado() const override { return {}; }
  };
  std::unique_ptr<IVentanaBusquedaTouch> CrearVentana() override {
    auto v = std::make_unique<Ventana>();
    // Set before the window is handed over, since its methods use the pointer without checking it.
    v->b = this;
    return v;
  }
  QString elegido;
  // Starts at -1 so that a search opened without setting a mode can be told from one that did.
  int modo = -1;
};

// Point P1 gets three rows: IT'1 pending (Activo 1), and 10 and 9 delivered (Activo 0). The codes
// are chosen for what they reveal: 9 and 10 sort differently as text and as numbers, and the quote
// in IT'1 would break any SQL that joined it in unescaped.
class VentanaEntregaItems : public PruebaPublicacion {
 protected:
  void SetUp() override {
    PruebaPublicacion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo, FechaCreacion) VALUES ('IT''1', "
                       "'P1', 1, '2026-03-01 10:00:00')"));
    // The only row with a modification and a delivery date. The list shows its modification date,
    // 5 March, as the saved date and not its creation date, 1 February; the other two rows have
    // none and show their creation date.
    sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo, FechaCreacion, ModificadoFecha, "
                       "FechaUltimaEntrega) VALUES ('10', 'P1', 0, '2026-02-01 10:00:00', '2026-03-05 11:30:00', "
                       "'2026-03-06 08:15:00')"));
    sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo, FechaCreacion) VALUES ('9', 'P1', 0, "
                       "'2026-03-02 09:00:00')"));
    // Lent last, once the rows are in place, and withdrawn first in TearDown, because the object
    // belongs to this fixture.
    PrestarServicio<ServiciosBusquedaTouch>(&busqueda_);
  }
  void TearDown() override {
    PrestarServicio<ServiciosBusquedaTouch>(nullptr);
    PruebaPublicacion::TearDown();
  }
  // The rows shown, each as its columns joined by "|".
  static QStringList mostradas(const frmVWEBEntregaItems& w) {
    QStringList r;
    const ModeloEntregaItems* m = w.modelo();
    for (int f = 0; f < m->rowCount(); ++f) {
      QStringList c;
      for (int k = 0; k < m->columnCount(); ++k) c << m->index(f, k).data().toString();
      r << c.join(u'|');
    }
    return r;
  }
  // Returns the codes in the order shown; callers that are not testing the order sort them first.
  static QStringList codigos(const frmVWEBEntregaItems& w) {
    QStringList r;
    for (int f = 0; f < w.modelo()->rowCount(); ++f) r << w.modelo()->index(f, 0).data().toString();
    return r;
  }
  // Sets every row, ticked or not, so ticks left by an earlier step do not leak into the next.
  static void marcar(frmVWEBEntregaItems& w, const QStringList& items) {
    for (int f = 0; f < w.modelo()->rowCount(); ++f) {
      const QModelIndex i = w.modelo()->index(f, 0);
      w.modelo()->setData(i, items.contains(i.data().toString()) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
  }
  static void elegir(frmVWEBEntregaItems& w, const char* punto) {
    // Changing the index from code does not emit activated, which Qt keeps for a choice made by
    // the user, so the signal is emitted by hand.
    w.cmbPunto()->setCurrentIndex(w.cmbPunto()->findText(QString::fromUtf8(punto)));
    emit w.cmbPunto()->activated(w.cmbPunto()->currentIndex());
  }
  // idItem is a text here, so "10" comes before "9" in every expected list.
  QStringList estado() {
    return filas(QStringLiteral("SELECT idItem, Activo FROM ItemModificadoPunto WHERE idPunto = 'P1' ORDER BY idItem"));
  }
  // Formats with the window's own mask, so the expected texts follow it if the mask changes.
  static QString f(const char* t) {
    return FormatoValores::formatear(QDateTime::fromString(QString::fromLatin1(t), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                     EntregaItemsPuntos::MascaraFecha());
  }
  BusquedaGuionada busqueda_;
};

TEST_P(VentanaEntregaItems, LasFilasDelPrimerPunto) {
  MensajesGuionados mensajes;
  frmVWEBEntregaItems w(punto_);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Items en Puntos"));
  QStringList puntos;
  for (int i = 0; i < w.cmbPunto()->count(); ++i) puntos << w.cmbPunto()->itemText(i);
  // The order of the points in the combo is not part of this check. Sorted, "P'3" comes first
  // because the quote precedes the digits.
  puntos.sort();
  EXPECT_EQ(puntos, QStringList({"P'3", "P1", "P2"}));
  EXPECT_EQ(w.cmbStatus()->currentText(), QStringLiteral("(Todo)"));
  // The first point has no rows yet.
  EXPECT_EQ(w.cmbPunto()->currentIndex(), 0);
  EXPECT_EQ(w.modelo()->rowCount(), 0);
  EXPECT_EQ(w.lEstado()->text(), QStringLiteral("Entregados: 0, Pendientes: 0."));
  elegir(w, "P1");
  // Sorted by code for the comparison: numbers as numbers.
  emit w.lvVWEBItem()->header()->sectionClicked(ModeloEntregaItems::kCodigo);
  // Columns left to right: code, description, two more texts, saved date, status and delivery
  // date. A row never delivered shows a single space in the last one.
  EXPECT_EQ(mostradas(w), QStringList({"9|Nueve|DEF|DEF|" + f("2026-03-02 09:00:00") + "|Entregado| ",
                                       "10|Diez|DEF|DEF|" + f("2026-03-05 11:30:00") + "|Entregado|" +
                                           f("2026-03-06 08:15:00"),
                                       "IT'1|Uno|DEF|DEF|" + f("2026-03-01 10:00:00") + "|Pendiente| "}));
  // 9 and 10 have Activo 0 and count as delivered; IT'1 has 1 and counts as pending.
  EXPECT_EQ(w.lEstado()->text(), QStringLiteral("Entregados: 2, Pendientes: 1."));
  EXPECT_EQ(w.lblAyuda()->text(), QStringLiteral("Los Items marcados como \"Pendiente\" se actualizarán en el Punto "
                                                 "\"P1\" cuando éste realice su próxima transmisión de datos"));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(VentanaEntregaItems, FiltroYPuntoSinFilas) {
  frmVWEBEntregaItems w(punto_);
  // Status 0 shows all the rows, 1 the pending and 2 the delivered. The counts follow the filter:
  // with status 1 the text says "Entregados: 0" although P1 has two delivered items.
  const struct {
    const char* punto;
    int status;
    QStringList codigos;
    const char* estado;
  } casos[] = {
      {"P1", 1, {"IT'1"}, "Entregados: 0, Pendientes: 1."},
      {"P1", 2, {"10", "9"}, "Entregados: 2, Pendientes: 0."},
      {"P2", 0, {}, "Entregados: 0, Pendientes: 0."},
  };
  for (const auto& c : casos) {
    elegir(w, c.punto);
    w.cmbStatus()->setCurrentIndex(c.status);
    // As with the points, selecting from code is not enough: the list is filtered when activated
    // is emitted.
    emit w.cmbStatus()->activated(c.status);
    QStringList r = codigos(w);
    r.sort();
    EXPECT_EQ(r, c.codigos) << c.punto << c.status;
    EXPECT_EQ(w.lEstado()->text(), QString::fromUtf8(c.estado));
  }
}

TEST_P(VentanaEntregaItems, SinRenglonesMarcadosSoloAvisa) {
  frmVWEBEntregaItems w(punto_);
  w.show();
  elegir(w, "P1");
  for (QPushButton* b : {w.bMarcarEntregado(), w.bMarcarPendiente(), w.bQuitarItem()}) {
    SCOPED_TRACE(b->text().toStdString());
    // Created for each button, so each one must give its own single warning.
    MensajesGuionados mensajes;
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Favor seleccione primeros los renglones a procesar haciendo "
                                                      "click sobre la casilla a la izquierda de los mismos"));
    EXPECT_EQ(mensajes.ultima().estilo & 0x70, int(vb::Exclamation));
    // The same rows as at the start, so none of the three buttons wrote anything.
    EXPECT_EQ(estado(), QStringList({"10|0", "9|0", "IT'1|1"}));
  }
}

TEST_P(VentanaEntregaItems, LasMarcasTrasSuPregunta) {
  // The cases run in order on the same rows, so each despues builds on the one before: IT'1 goes
  // to 0, the No changes nothing, the Yes takes 9 and 10 to 1, and the last case removes 10.
  const struct {
    QPushButton* (frmVWEBEntregaItems::*boton)() const;
    QStringList marcas;
    int respuesta;
    const char* pregunta;
    QStringList despues;
  } casos[] = {
      {&frmVWEBEntregaItems::bMarcarEntregado, {"IT'1"}, vb::Yes,
       "¿Seguro desea marcar los elementos seleccionados como \"ENTREGADO\"?", {"10|0", "9|0", "IT'1|0"}},
      {&frmVWEBEntregaItems::bMarcarPendiente, {"9", "10"}, vb::No,
       "¿Seguro desea marcar los elementos seleccionados como \"PENDIENTE\"?", {"10|0", "9|0", "IT'1|0"}},
      {&frmVWEBEntregaItems::bMarcarPendiente, {"9", "10"}, vb::Yes,
       "¿Seguro desea marcar los elementos seleccionados como \"PENDIENTE\"?", {"10|1", "9|1", "IT'1|0"}},
      {&frmVWEBEntregaItems::bQuitarItem, {"10"}, vb::Yes, "¿Seguro desea quitar los elementos seleccionados?",
       {"9|1", "IT'1|0"}},
  };
  frmVWEBEntregaItems w(punto_);
  w.show();
  elegir(w, "P1");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pregunta);
    MensajesGuionados mensajes;
    mensajes.responder(c.respuesta);
    marcar(w, c.marcas);
    QTest::mouseClick((w.*c.boton)(), Qt::LeftButton);
    // Only the question is shown; a finished change is not announced with a second message.
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QString::fromUtf8(c.pregunta));
    // The mask 0x300 keeps the bits for the default button, here the second, so Enter alone does
    // not confirm the change.
    EXPECT_EQ(mensajes.ultima().estilo & 0x300, int(vb::DefaultButton2));
    EXPECT_EQ(estado(), c.despues);
    // After a write the ticks are gone.
    if (c.respuesta == vb::Yes) EXPECT_TRUE(w.modelo()->Marcados().isEmpty());
  }
}

TEST_P(VentanaEntregaItems, SeleccionarTodoIncluyeLasFilasNuevas) {
  frmVWEBEntregaItems w(punto_);
  w.show();
  elegir(w, "P1");
  // A row the service added meanwhile.
  sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto) VALUES ('SINDESC', 'P1')"));
  // SINDESC is not in the list loaded earlier, so finding it ticked below shows that the button
  // reloads the rows before ticking them.
  QTest::mouseClick(w.Command1(), Qt::LeftButton);
  QStringList m = w.modelo()->Marcados();
  // Sorted as texts, which puts "10" before "9", because this test is not about the order shown.
  m.sort();
  EXPECT_EQ(m, QStringList({"10", "9", "IT'1", "SINDESC"}));
}

TEST_P(VentanaEntregaItems, OrdenPorElTipoDeCadaColumna) {
  frmVWEBEntregaItems w(punto_);
  elegir(w, "P1");
  // The sorted column's texts, top to bottom.
  const auto columna = [&w](int k) {
    QStringList r;
    for (int f = 0; f < w.modelo()->rowCount(); ++f) r << w.modelo()->index(f, k).data().toString();
    return r;
  };
  // Each case expects the whole column, so equal values are listed as often as they occur, such as
  // the two rows without a delivery date.
  const struct {
    int columna;
    QStringList textos;
  } casos[] = {
      // Numbers as numbers, before texts.
      {ModeloEntregaItems::kCodigo, {"9", "10", "IT'1"}},
      {ModeloEntregaItems::kDescripcion, {"Diez", "Nueve", "Uno"}},
      // By date, not by the shown text.
      {ModeloEntregaItems::kGuardado, {f("2026-03-01 10:00:00"), f("2026-03-02 09:00:00"), f("2026-03-05 11:30:00")}},
      // No delivery date first.
      {ModeloEntregaItems::kEntrega, {" ", " ", f("2026-03-06 08:15:00")}},
      {ModeloEntregaItems::kStatus, {"Entregado", "Entregado", "Pendiente"}},
  };
  for (const auto& c : casos) {
    // Emitted by hand, which stands for a click on the header without having to show the window.
    emit w.lvVWEBItem()->header()->sectionClicked(c.columna);
    EXPECT_EQ(columna(c.columna), c.textos) << c.columna;
    // The order holds across a refresh, and a second click keeps it
    // ascending.
    QTest::mouseClick(w.bRefrescar(), Qt::LeftButton);
    EXPECT_EQ(columna(c.columna), c.textos) << c.columna;
    // Many lists reverse the order on a second click; the same texts expected again show that this
    // one does not.
    emit w.lvVWEBItem()->header()->sectionClicked(c.columna);
    EXPECT_EQ(columna(c.columna), c.textos) << c.columna;
  }
}

TEST_P(VentanaEntregaItems, IncluirUnItemUnaVez) {
  frmVWEBEntregaItems w(punto_);
  w.show();
  // P'3 starts without rows, so everything listed later comes from this test; the quote in its
  // code also goes through the insert.
  elegir(w, "P'3");
  busqueda_.elegido = QStringLiteral("10");
  MensajesGuionados mensajes;
  QTest::mouseClick(w.bIncluir(), Qt::LeftButton);
  // Checks that the search was opened for items, since the scripted answer would be the same in
  // any mode.
  EXPECT_EQ(busqueda_.modo, int(IVentanaBusquedaTouch::kItems2));
  EXPECT_EQ(codigos(w), QStringList({"10"}));
  // The included item becomes the current row, so the user sees where it went.
  EXPECT_EQ(w.lvVWEBItem()->currentIndex().row(), 0);
  // A newly included item starts as pending, waiting for the point's next transmission.
  EXPECT_EQ(w.lEstado()->text(), QStringLiteral("Entregados: 0, Pendientes: 1."));
  EXPECT_TRUE(mensajes.preguntas().empty());
  // The search returns item 10 again, which the point already has, so it is refused with a message
  // and the list keeps one row.
  QTest::mouseClick(w.bIncluir(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("No se pudo incluir Item. Verifique que ya no se encuentre incluido"));
  // Nothing chosen: nothing happens.
  busqueda_.elegido.clear();
  QTest::mouseClick(w.bIncluir(), Qt::LeftButton);
  // The recorder is the same as before, so a count still at 1 means that the empty choice added no
  // message.
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(codigos(w), QStringList({"10"}));
}

// Instantiates the TEST_P cases of this suite, which would not run otherwise.
VELMORA_EN_CADA_MOTOR(VentanaEntregaItems);

}  // namespace
