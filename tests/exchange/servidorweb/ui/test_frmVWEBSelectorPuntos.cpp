// The publishing window driven offscreen on each engine: item mode and
// price-list mode as the user sees them, what Accept writes, the refusal of
// no list, the preferred list marked for the user, the success message only
// when asked for, Cancel, and a failed write keeping the window and marks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "../PruebaPublicacion.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosFichas.h"
#include "cambios/UsuarioActual.h"
#include "servidorweb/ui/frmVWEBSelectorPuntos.h"

namespace {

// Runs the window for real against a fresh database per engine and compares three things: what the
// window shows, what the tables hold after a click, and which messages were raised. SetUp lays
// down a known state for one item (IT'1) and one point (P1), and every test starts from it. A test
// prepares the window in one of its two modes before showing it, sets marks with marcar, clicks a
// button, and reads the result back through marcasItem or listasP1. The session user is shared by
// the whole process, so it is saved in SetUp and put back in TearDown.
class VentanaSelectorPuntos : public PruebaPublicacion {
 protected:
  void SetUp() override {
    PruebaPublicacion::SetUp();
    // A skip or fatal failure inside the base SetUp only returns from that function, so it has to
    // be checked here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    usuarioAntes_ = UsuarioActual::nombre();
    UsuarioActual::establecer(QStringLiteral("ANA"));
    // Lists already in the table would upset the exact counts: the tests expect 3 rows in the
    // window, and 4 once a list is added.
    sql(QStringLiteral("DELETE FROM ListaDePrecios"));
    for (const char* l : {"L1", "L2"})
      sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES (?, 'x')"), {l});
    sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion, Virtual) VALUES ('V1', 'x', 1)"));
    sql(QStringLiteral("INSERT INTO ListaDePreciosPuntos (idPunto, idLista) VALUES ('P1', 'L2')"));
    sql(QStringLiteral("UPDATE Puntos SET PtoListaDePreciosPreferida = 'L2' WHERE idPunto = 'P1'"));
    // The row is inactive and names no user. The window must still show P2 as marked, so it is the
    // row's existence that counts and not Activo. A successful save is told apart from this row by
    // its "1|ANA".
    sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo) VALUES ('IT''1', 'P2', 0)"));
  }
  void TearDown() override {
    UsuarioActual::establecer(usuarioAntes_);
    PruebaPublicacion::TearDown();
  }
  // Sets every row, so a point or list not named in marcas ends up unchecked whatever the window
  // had loaded. A name that is not in the window is ignored silently.
  static void marcar(frmVWEBSelectorPuntos& w, const QStringList& marcas) {
    for (int i = 0; i < w.li()->count(); ++i)
      w.li()->item(i)->setCheckState(marcas.contains(w.li()->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
  }
  static QStringList marcadas(const frmVWEBSelectorPuntos& w) {
    QStringList r;
    for (int i = 0; i < w.li()->count(); ++i)
      if (w.li()->item(i)->checkState() == Qt::Checked) r << w.li()->item(i)->text();
    // Sorted so that expectations do not depend on the order in which the window lists its rows.
    r.sort();
    return r;
  }
  static QStringList entradas(const QComboBox& c) {
    QStringList r;
    for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
    return r;
  }
  QStringList marcasItem() {
    return filas(QStringLiteral("SELECT idPunto, Activo, ModificadoPor FROM ItemModificadoPunto WHERE idItem = 'IT''1' "
                                "ORDER BY idPunto"));
  }
  // The last element is the preferred list and those before it are the assigned ones: {"L2", "L2"}
  // means one assigned list, L2, which is also the preferred one.
  QStringList listasP1() {
    return filas(QStringLiteral("SELECT idLista FROM ListaDePreciosPuntos WHERE idPunto = 'P1' ORDER BY idLista")) +
           filas(QStringLiteral("SELECT PtoListaDePreciosPreferida FROM Puntos WHERE idPunto = 'P1'"));
  }
  QString usuarioAntes_;
};

TEST_P(VentanaSelectorPuntos, ModoItemComoLoVeElUsuario) {
  frmVWEBSelectorPuntos w(punto_);
  // A new window starts with the success message turned off, which is why tests that expect the
  // message call NoAvisar(false) first.
  EXPECT_TRUE(w.NoAvisar());
  ASSERT_TRUE(w.PrepararItem(QStringLiteral("IT'1")));
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Publicar cambios en puntos VelmoraWeb"));
  EXPECT_EQ(w.Label1()->text(),
            QStringLiteral("Favor seleccione uno o varios puntos VelmoraWeb donde se replicarán los cambios realizados al "
                           "item IT'1: Uno.\r\n\r\nCada punto seleccionado creará o actualizará su registro de IT'1 "
                           "(descripción, costo y precios) la próxima vez que se conecte al servidor VelmoraWeb."));
  EXPECT_TRUE(w.TienePuntos());
  EXPECT_EQ(marcadas(w), QStringList({"P2"}));
  // isVisible is false for any child of a window that has not been shown, so this check means
  // something only after show().
  for (QWidget* x : {static_cast<QWidget*>(w.Label2()), static_cast<QWidget*>(w.cmbSel()),
                     static_cast<QWidget*>(w.bListaP())})
    EXPECT_FALSE(x->isVisible()) << x->objectName().toStdString();
  // An item without a description is not shown.
  frmVWEBSelectorPuntos otra(punto_);
  EXPECT_FALSE(otra.PrepararItem(QStringLiteral("SINDESC")));
}

TEST_P(VentanaSelectorPuntos, AceptarPublicaConOSinMensaje) {
  // The cases share one database and run in order. The first replaces the P2 row with rows for P'3
  // and P1, and the second starts from those two and must remove them. P'3 comes before P1 because
  // the quote sorts before the digit.
  const struct {
    bool noAvisar;
    QStringList marcas;
    QStringList despues;
  } casos[] = {
      // From the item windows: no message.
      {true, {"P1", "P'3"}, {"P'3|1|ANA", "P1|1|ANA"}},
      // Every point unmarked: the item leaves them all.
      {false, {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.noAvisar);
    MensajesGuionados mensajes;
    frmVWEBSelectorPuntos w(punto_);
    w.NoAvisar(c.noAvisar);
    ASSERT_TRUE(w.PrepararItem(QStringLiteral("IT'1")));
    w.show();
    marcar(w, c.marcas);
    QTest::mouseClick(w.bAceptar(), Qt::LeftButton);
    EXPECT_EQ(marcasItem(), c.despues);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
    if (c.noAvisar) {
      EXPECT_TRUE(mensajes.preguntas().empty());
    } else {
      // Checked with ASSERT because ultima() is read next and needs a recorded message.
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Cambios aplicados con éxito"));
      // The mask keeps only the icon bits of the style, so button flags in the same value do not
      // affect the comparison.
      EXPECT_EQ(mensajes.ultima().estilo & 0x70, int(vb::Information));
    }
  }
}

TEST_P(VentanaSelectorPuntos, UnaFallaDejaLaVentanaConLasMarcas) {
  fallarEn("INSERT", "ItemModificadoPunto", "idPunto", "P2");
  MensajesGuionados mensajes;
  frmVWEBSelectorPuntos w(punto_);
  w.NoAvisar(false);
  ASSERT_TRUE(w.PrepararItem(QStringLiteral("IT'1")));
  w.show();
  marcar(w, {"P1", "P2"});
  QTest::mouseClick(w.bAceptar(), Qt::LeftButton);
  // All or nothing: P1, whose insert is not the one made to fail, must not appear, and the P2 row
  // must be exactly as SetUp left it.
  EXPECT_EQ(marcasItem(), QStringList({"P2|0|<null>"}));
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.Aplicado());
  EXPECT_EQ(marcadas(w), QStringList({"P1", "P2"}));
  // Only the database's own report; no success message.
  for (const auto& p : mensajes.preguntas()) EXPECT_NE(p.texto, QStringLiteral("Cambios aplicados con éxito"));
}

TEST_P(VentanaSelectorPuntos, ModoListaComoLoVeElUsuario) {
  frmVWEBSelectorPuntos w(punto_);
  w.NoAvisar(false);
  ASSERT_TRUE(w.PrepararPuntoListadePrecios(QStringLiteral("P1")));
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Asignar lista de precios al punto P1"));
  EXPECT_EQ(w.Label1()->text(),
            QStringLiteral("Favor seleccione una o varias listas de precios que serán asignadas al punto VelmoraWeb "
                           "P1.\r\n\r\nEl punto VelmoraWeb P1 sólo tendrá acceso a los precios que pertenezcan a las "
                           "listas seleccionadas en esta ventana."));
  EXPECT_EQ(w.Label2()->text(), QStringLiteral("Lista de precios preferida por P1:"));
  for (QWidget* x : {static_cast<QWidget*>(w.Label2()), static_cast<QWidget*>(w.cmbSel()),
                     static_cast<QWidget*>(w.bListaP())})
    EXPECT_TRUE(x->isVisible()) << x->objectName().toStdString();
  // The virtual list can be assigned but is never offered as preferred.
  QStringList ofrecidas = entradas(*w.cmbSel());
  // takeFirst needs a non-empty list, so an empty combo has to end the test here.
  ASSERT_FALSE(ofrecidas.isEmpty());
  EXPECT_EQ(ofrecidas.takeFirst(), QStringLiteral("(Ninguna)"));
  ofrecidas.sort();
  EXPECT_EQ(ofrecidas, QStringList({"L1", "L2"}));
  EXPECT_EQ(w.cmbSel()->currentText(), QStringLiteral("L2"));
  EXPECT_EQ(marcadas(w), QStringList({"L2"}));
  // L1, L2 and V1: the virtual list is here although the combo leaves it out.
  EXPECT_EQ(w.li()->count(), 3);
}

TEST_P(VentanaSelectorPuntos, AceptarListas) {
  const QString kSinListas = QStringLiteral(
      "Un punto VelmoraWeb debe tener al menos una lista de precios asignada. Si no esta seguro entonces asigne por lo "
      "menos la lista de precios DEF");
  // Each case starts from what the previous one left. The refusal writes nothing, so L2 stays
  // assigned and preferred; the second case then drops L2 for V1 and adds L1 because it is
  // preferred; the third goes back to L2 alone and clears the preference to Null.
  const struct {
    const char* caso;
    QStringList marcas;
    const char* preferida;
    QStringList despues;  // lists, then the preferred one
    QString mensaje;
  } casos[] = {
      {"sin listas", {}, "L1", {"L2", "L2"}, kSinListas},
      // The preferred list is marked for the user before saving.
      {"preferida sin marcar", {"V1"}, "L1", {"L1", "V1", "L1"}, QStringLiteral("Cambios aplicados con éxito")},
      {"ninguna", {"L2"}, "(Ninguna)", {"L2", "<null>"}, QStringLiteral("Cambios aplicados con éxito")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    MensajesGuionados mensajes;
    frmVWEBSelectorPuntos w(punto_);
    w.NoAvisar(false);
    ASSERT_TRUE(w.PrepararPuntoListadePrecios(QStringLiteral("P1")));
    w.show();
    marcar(w, c.marcas);
    w.cmbSel()->setCurrentIndex(w.cmbSel()->findText(QString::fromUtf8(c.preferida)));
    QTest::mouseClick(w.bAceptar(), Qt::LeftButton);
    EXPECT_EQ(listasP1(), c.despues);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, c.mensaje);
    const bool refusado = c.mensaje == kSinListas;
    if (refusado) EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Error de validación"));
    // Only the refusal leaves the window open, so the user can correct the marks.
    EXPECT_EQ(w.isVisible(), refusado);
  }
}

TEST_P(VentanaSelectorPuntos, CancelarNoEscribe) {
  MensajesGuionados mensajes;
  frmVWEBSelectorPuntos w(punto_);
  ASSERT_TRUE(w.PrepararPuntoListadePrecios(QStringLiteral("P1")));
  w.show();
  // Makes a pending change. Without it the tables would look the same even if Cancel saved.
  marcar(w, {"L1"});
  QTest::mouseClick(w.bCancelar(), Qt::LeftButton);
  EXPECT_EQ(listasP1(), QStringList({"L2", "L2"}));
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// The price-list card as the test plays it: the card asked for, and a list
// added while it is open.
class FichaListasGuionada : public ServiciosFichas {
 public:
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    pedidas << p.numero;
    // Runs before returning, so the window finds the new list already in the table when it carries
    // on after the card.
    if (alAbrir) alAbrir();
    return true;
  }
  QList<qint32> pedidas;
  std::function<void()> alAbrir;
};

TEST_P(VentanaSelectorPuntos, LaFichaDeListasRecargaDesdeLaBase) {
  FichaListasGuionada fichas;
  fichas.alAbrir = [this] { sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('L3', 'x')")); };
  PrestarServicio<ServiciosFichas>(&fichas);
  frmVWEBSelectorPuntos w(punto_);
  ASSERT_TRUE(w.PrepararPuntoListadePrecios(QStringLiteral("P1")));
  w.show();
  marcar(w, {"L1"});
  QTest::mouseClick(w.bListaP(), Qt::LeftButton);
  EXPECT_EQ(fichas.pedidas, QList<qint32>({30}));
  // The new list is offered; marks not applied are lost.
  EXPECT_EQ(w.li()->count(), 4);
  // findText gives -1 when the text is missing, and index 0 is "(Ninguna)", so a real list has to
  // be at 1 or later.
  EXPECT_GE(w.cmbSel()->findText(QStringLiteral("L3")), 1);
  EXPECT_EQ(marcadas(w), QStringList({"L2"}));
  EXPECT_EQ(w.cmbSel()->currentText(), QStringLiteral("L2"));
  PrestarServicio<ServiciosFichas>(nullptr);
}

// TEST_P only defines the tests; they run once this line instantiates the suite with its engines.
VELMORA_EN_CADA_MOTOR(VentanaSelectorPuntos);

}  // namespace
