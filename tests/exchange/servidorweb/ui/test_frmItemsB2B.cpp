// The item web catalogue card (56) offscreen on each engine: its rights,
// a load and a save through its boxes, the positions packed on reload, the
// rows past the sixteen shown, copying from another item and the code box
// that reads items only as the user types.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>

#include <set>

#include "MensajesGuionados.h"
#include "PruebaServidorWeb.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"
#include "servidorweb/ui/frmItemsB2B.h"

namespace {

// The rights the test grants; every other is refused.
class SeguridadFicha : public ServiciosSeguridad {
 public:
  // Looks only at the number of the right and ignores the other arguments. The set is public so
  // that a test can change the rights while the service is on loan.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return concedidos.count(permiso) > 0;
  }
  std::set<qint32> concedidos{26071, 26072};
};

// Lends the card its rights and its database and creates three items. Both are lent as pointers to
// members, so TearDown takes them back before the base class cleans up.
class FichaItemsB2B : public PruebaServidorWeb {
 protected:
  void SetUp() override {
    PruebaServidorWeb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    // The card is constructed without arguments, so punto_ reaches it through Core and must be in
    // place before any frmItemsB2B is created.
    Core::EstablecerAplicacion(&punto_, nullptr);
    for (const char* id : {"IT1", "IT2", "OTRO"})
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"),
          {id, QStringLiteral("Item ") + QString::fromUtf8(id)});
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaServidorWeb::TearDown();
  }
  // Fills the code box first, then puts the item both in the box and in the arguments of the load.
  // Returns the result of the load, which callers assert before reading any box.
  static bool cargar(frmItemsB2B& w, const char* id) {
    w.LlenarCodigo();
    w.cmbCodigo()->setEditText(QString::fromUtf8(id));
    ArgumentosLlenarForm a;
    a.id = QString::fromUtf8(id);
    return w.Local_LlenarForm(a);
  }
  // One string per stored row, its columns joined by a bar, as in 0|Color|Rojo. The item goes into
  // the query unescaped, so it must not contain an apostrophe.
  QStringList filasB2B(const char* item) {
    return filas(QStringLiteral("SELECT Orden, Etiqueta, Valor FROM DatosItemsB2B WHERE idItem = '") +
                 QString::fromUtf8(item) + QStringLiteral("' ORDER BY Orden"));
  }
  void fila(const char* item, int orden, const QString& etiqueta, const QString& valor) {
    sql(QStringLiteral("INSERT INTO DatosItemsB2B (idItem, Orden, Etiqueta, Valor) VALUES (?, ?, ?, ?)"),
        {item, orden, etiqueta, valor});
  }
  SeguridadFicha seguridad_;
};

TEST_P(FichaItemsB2B, Derechos) {
  // The right to edit is worth nothing without the right to open: 26072 alone neither opens nor
  // edits.
  const struct {
    std::set<qint32> concedidos;
    bool abre, edita;
  } casos[] = {{{}, false, false}, {{26072}, false, false}, {{26071}, true, false}, {{26071, 26072}, true, true}};
  // One row serves every case, which works because the only case allowed to save comes last; any
  // case after it would find Azul in place of Rojo.
  fila("IT1", 0, QStringLiteral("Color"), QStringLiteral("Rojo"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.concedidos.size());
    seguridad_.concedidos = c.concedidos;
    MensajesGuionados mensajes;
    frmItemsB2B w;
    EXPECT_EQ(w.PermisoOK(), c.abre);
    EXPECT_EQ(w.PermitirEdicion(), c.edita);
    if (!c.abre) continue;
    ASSERT_TRUE(cargar(w, "IT1"));
    EXPECT_EQ(w.cmbEtiqueta(0)->currentText(), QStringLiteral("Color"));
    EXPECT_EQ(w.pbCuerpo()->isEnabled(), c.edita);
    EXPECT_EQ(w.bCopiarDesde()->isEnabled(), c.edita);
    EXPECT_EQ(w.bGuardar()->isEnabled(), c.edita);
    // No item is ever deleted from this card.
    EXPECT_TRUE(w.bEliminar()->isHidden());
    // Writes to the box and calls the handler directly, past the disabled controls, so without the
    // right to edit the save itself has to leave the row as it was.
    w.lblEtiqueta(0)->setText(QStringLiteral("Azul"));
    w.bGuardar_Click();
    EXPECT_EQ(filasB2B("IT1"), QStringList({c.edita ? "0|Color|Azul" : "0|Color|Rojo"}));
  }
}

TEST_P(FichaItemsB2B, CargarEditarYGuardar) {
  fila("IT1", 0, QStringLiteral("Color"), QStringLiteral("Rojo"));
  // The card's data lie in three tables: the summary in Items, the text in ItemContenidoVWEB and
  // the label rows in DatosItemsB2B. A single save has to write them all.
  sql(QStringLiteral("UPDATE Items SET ecAvance = 'Corto' WHERE idItem = 'IT1'"));
  sql(QStringLiteral("INSERT INTO ItemContenidoVWEB (idItem, Orden, Contenido) VALUES ('IT1', 0, 'Texto web')"));
  MensajesGuionados mensajes;
  frmItemsB2B w;
  ASSERT_TRUE(cargar(w, "IT1"));
  EXPECT_EQ(w.txtDescripcion()->text(), QStringLiteral("Item IT1"));
  EXPECT_EQ(w.txtAvance()->text(), QStringLiteral("Corto"));
  EXPECT_EQ(w.txtContenido()->toPlainText(), QStringLiteral("Texto web"));
  EXPECT_EQ(w.lblEtiqueta(0)->text(), QStringLiteral("Rojo"));
  // A label typed that no item uses yet, and a row with only a label.
  w.cmbEtiqueta(1)->setEditText(QStringLiteral("Material"));
  w.lblEtiqueta(1)->setText(QStringLiteral("Madera"));
  // This row gets a label and no value, and the save leaves it out.
  w.cmbEtiqueta(2)->setEditText(QStringLiteral("Talla"));
  w.txtAvance()->clear();
  w.txtContenido()->clear();
  w.bGuardar_Click();
  EXPECT_EQ(filasB2B("IT1"), QStringList({"0|Color|Rojo", "1|Material|Madera"}));
  // The two emptied texts are stored differently: the summary becomes null in the item's row,
  // while the content's row disappears.
  EXPECT_EQ(filas(QStringLiteral("SELECT ecAvance FROM Items WHERE idItem = 'IT1'")), QStringList({"<null>"}));
  EXPECT_TRUE(filas(QStringLiteral("SELECT Contenido FROM ItemContenidoVWEB WHERE idItem = 'IT1'")).isEmpty());
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  // The new label is offered in every row of the next item loaded.
  ASSERT_TRUE(cargar(w, "IT2"));
  // findText gives -1 for a missing text, so zero or more means that the label is offered.
  for (int i = 0; i < frmItemsB2B::kFilas; ++i) EXPECT_GE(w.cmbEtiqueta(i)->findText(QStringLiteral("Material")), 0);
  // IT2 has no rows, so the Rojo of IT1 must have been cleared from the box by the second load.
  EXPECT_TRUE(w.lblEtiqueta(0)->text().isEmpty());
}

TEST_P(FichaItemsB2B, PosicionesDosYSieteQuedanEnCeroYUno) {
  fila("IT2", 2, QStringLiteral("A"), QStringLiteral("x"));
  fila("IT2", 7, QStringLiteral("B"), QStringLiteral("y"));
  MensajesGuionados mensajes;
  frmItemsB2B w;
  ASSERT_TRUE(cargar(w, "IT2"));
  EXPECT_EQ(w.cmbEtiqueta(0)->currentText(), QStringLiteral("A"));
  EXPECT_EQ(w.cmbEtiqueta(1)->currentText(), QStringLiteral("B"));
  EXPECT_EQ(w.lblEtiqueta(1)->text(), QStringLiteral("y"));
  EXPECT_TRUE(w.cmbEtiqueta(2)->currentText().isEmpty());
  w.bGuardar_Click();
  // Saving without a change still renumbers: 2 and 7 become 0 and 1, and no row stays behind at
  // the old positions.
  EXPECT_EQ(filasB2B("IT2"), QStringList({"0|A|x", "1|B|y"}));
}

TEST_P(FichaItemsB2B, FilasMasAllaDeDieciseisSeConservan) {
  QStringList esperado;
  // Nineteen rows, of which the card shows 0 to 15. Rows 16 to 18 are in no box, so a save that
  // wrote only what is shown would lose them.
  for (int i = 0; i < 19; ++i) {
    const QString e = QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0'));
    fila("IT2", i, e, QStringLiteral("v%1").arg(i));
    // The first arg replaces both places marked %1, so i = 3 gives 3|E03|v3.
    esperado << QStringLiteral("%1|%2|v%1").arg(i).arg(e);
  }
  MensajesGuionados mensajes;
  frmItemsB2B w;
  ASSERT_TRUE(cargar(w, "IT2"));
  EXPECT_EQ(w.lblEtiqueta(15)->text(), QStringLiteral("v15"));
  w.bGuardar_Click();
  EXPECT_EQ(filasB2B("IT2"), esperado);
}

TEST_P(FichaItemsB2B, CopiarDesdeOtroItem) {
  fila("OTRO", 0, QStringLiteral("Color"), QStringLiteral("Verde"));
  sql(QStringLiteral("UPDATE Items SET ecAvance = 'De otro' WHERE idItem = 'OTRO'"));
  MensajesGuionados mensajes;
  frmItemsB2B w;
  // Stands in for choosing an item on screen: it returns the choice through id, and true means
  // that one was made.
  w.ElegirItem = [](QString& id) {
    id = QStringLiteral("OTRO");
    return true;
  };
  ASSERT_TRUE(cargar(w, "IT1"));
  // Brings over the label rows and the summary but neither the code nor the description, so the
  // save that follows writes to IT1 and leaves OTRO as it was.
  w.bCopiarDesde_Click();
  EXPECT_EQ(w.CodigoActual(), QStringLiteral("IT1"));
  EXPECT_EQ(w.txtDescripcion()->text(), QStringLiteral("Item IT1"));
  w.bGuardar_Click();
  EXPECT_EQ(filasB2B("IT1"), QStringList({"0|Color|Verde"}));
  EXPECT_EQ(filasB2B("OTRO"), QStringList({"0|Color|Verde"}));
  // Lists every item that has a summary, which also shows that IT2 was not touched.
  EXPECT_EQ(filas(QStringLiteral("SELECT idItem, ecAvance FROM Items WHERE ecAvance IS NOT NULL ORDER BY idItem")),
            QStringList({"IT1|De otro", "OTRO|De otro"}));
}

TEST_P(FichaItemsB2B, ElCodigoSeCompletaAlEscribir) {
  MensajesGuionados mensajes;
  frmItemsB2B w;
  ASSERT_TRUE(w.LlenarCodigo());
  // Nothing is read up front.
  EXPECT_EQ(w.cmbCodigo()->count(), 0);
  auto* modelo = qobject_cast<QStringListModel*>(w.completador()->model());
  ASSERT_NE(modelo, nullptr);
  EXPECT_TRUE(modelo->stringList().isEmpty());
  // A lower-case o finds OTRO, so case does not matter. The percent sign counts as plain text and
  // not as a wildcard, and an empty box offers nothing instead of every item. Both must also clear
  // what the previous case left in the list.
  const struct {
    const char* escrito;
    QStringList ofrecidos;
  } casos[] = {{"IT", {"IT1", "IT2"}}, {"o", {"OTRO"}}, {"%", {}}, {"", {}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrito);
    w.CompletarCodigo(QString::fromUtf8(c.escrito));
    EXPECT_EQ(modelo->stringList(), c.ofrecidos);
  }
}

TEST_P(FichaItemsB2B, TabulacionPorFilas) {
  MensajesGuionados mensajes;
  frmItemsB2B w;
  ASSERT_TRUE(cargar(w, "IT1"));
  w.show();
  // Focus moves only within an active window, so the test waits for activation before it sends any
  // key.
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.cmbEtiqueta(0)->setFocus();
  // Each label, then its value, then the next row; the last row goes on to
  // the summary.
  QList<QWidget*> orden;
  for (int i = 0; i < frmItemsB2B::kFilas; ++i) orden << w.cmbEtiqueta(i) << w.lblEtiqueta(i);
  orden << w.txtAvance() << w.txtContenido();
  // Starts at 1 because the first label already has the focus; each Tab must then land on the next
  // widget of the list.
  for (int i = 1; i < orden.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* f = QApplication::focusWidget();
    // The editable combo's own line edit has the focus for its combo.
    if (f && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
    // Stops at the first wrong step, as every later Tab would start from the wrong place.
    ASSERT_EQ(f, orden[i]) << i << " " << (f ? f->objectName().toStdString() : "null");
  }
}

// Runs the whole suite once for each engine, with the fixture built anew for every test.
VELMORA_EN_CADA_MOTOR(FichaItemsB2B);

}  // namespace
