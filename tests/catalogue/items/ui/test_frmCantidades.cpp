// The stock detail card driven as a user drives it: an item's rows and
// total, "Mostrar Ceros", a shelf typed in place, the user who may not set
// shelves, a shelf the database refuses, the web-exchange server that lists
// every inventory, an item without stock and single-record mode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

#include "ServicioPrestado.h"
#include "PruebaCantidades.h"
#include "fichas/FabricaFichas.h"
#include "items/ui/ModeloCantidadesItem.h"
#include "items/ui/RegistroFichaCantidades.h"
#include "items/ui/frmCantidades.h"
#include "nucleo/Core.h"
#include "reportes/ui/ReportGrid.h"
#include "ServiciosCompania.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"

namespace {

// Drives frmCantidades through real key presses and clicks and checks both what the card shows and
// what reaches the database. The fixture lends the security and company services and registers the
// database with Core before a card is built, and takes them back afterwards. abrir() loads an item
// through the code box, celda() and columna() read the model behind the grid, and
// editarUbicacion() opens the shelf editor. The class below answers permission requests from a set
// that a test can narrow.
class SeguridadCard : public ServiciosSeguridad {
 public:
  // Both rights are held by default; a test that needs a user who may only look removes the
  // editing one.
  QSet<qint32> permitidos{frmCantidades::kPermiso, frmCantidades::kPermisoEditar};
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permitidos.contains(permiso);
  }
};

class CompaniaDEF : public ServiciosCompania {
 public:
  // The session's inventory is DEF, which decides the rows a card lists unless the web-exchange
  // server is in play.
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

class NubeServidor : public ServiciosNube {
 public:
  bool EsServidorVWeb() const override { return true; }
};

QString texto(const char* t) { return QString::fromUtf8(t); }

class FichaCantidades : public PruebaCantidades {
 protected:
  void SetUp() override {
    PruebaCantidades::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosCompania>(&compania_);
    // The card is built without a database argument, so the application's connection has to be in
    // place before abrir() runs.
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    // Only one test lends this service, but it is withdrawn here for the whole suite so that the
    // others never meet a server.
    RegistroServicios::Retirar<ServiciosNube>();
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaCantidades::TearDown();
  }

  // A card shown with its codes, the code typed and Enter pressed.
  std::unique_ptr<frmCantidades> abrir(const QString& codigo) {
    auto f = std::make_unique<frmCantidades>();
    // These checks are non-fatal because gtest's fatal ones need a function that returns void.
    // Callers assert CampoMostrar() themselves before using the rows.
    EXPECT_TRUE(f->PermisoOK());
    EXPECT_TRUE(f->LlenarCodigo());
    f->show();
    // Focus and key events are unreliable until the window is on screen.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    return f;
  }
  static QString celda(const frmCantidades& f, int fila, int columna) {
    return f.Modelo()->TextoCelda(fila, columna);
  }
  static QStringList columna(const frmCantidades& f, int c) {
    QStringList r;
    for (int i = 0; i < f.Modelo()->CantidadFilas(); ++i) r << celda(f, i, c);
    return r;
  }
  static QString total(const char* invariante) {
    // The literal uses a decimal point whatever the locale, and is turned into local text to match
    // the label. It must be a valid number, since the parsed result is dereferenced unchecked.
    return texto("Total unidades simples: ") + Monto::leerInvariante(QString::fromLatin1(invariante))->aTextoLocal();
  }
  // Opens the shelf cell of a row with the edit key; the editor, or null
  // when none opened.
  static QLineEdit* editarUbicacion(frmCantidades& f, int fila) {
    ReportGrid* g = f.rpCantidad();
    // The editor of the last edit goes only when the event loop lets it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QModelIndex celda = f.Modelo()->index(fila, frmCantidades::kUbicacion);
    g->setFocus();
    // F2 edits the current cell, so the shelf cell has to be made current first.
    g->setCurrentIndex(celda);
    QTest::keyClick(g, Qt::Key_F2);
    return qobject_cast<QLineEdit*>(g->indexWidget(celda));
  }

  // Members rather than locals, so the lent services stay alive until TearDown() has withdrawn
  // them.
  SeguridadCard seguridad_;
  CompaniaDEF compania_;
};

TEST_P(FichaCantidades, LasFilasYElTotalDelItem) {
  auto f = abrir(QStringLiteral("a"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->windowTitle(), texto("Detalles Cantidad"));
  EXPECT_EQ(f->txtDescripcion()->toPlainText(), QStringLiteral("ITEM A"));
  EXPECT_TRUE(f->txtDescripcion()->isReadOnly());
  // The counter refers to the items in the table, not to the three stock rows shown for A.
  EXPECT_EQ(f->lblRegistros()->text(), QStringLiteral("Registros: ") + QString::number(cuantos(QStringLiteral("Items"))));
  EXPECT_EQ(f->bCancelar()->text(), texto("&Cerrar"));
  // The card has no separate save step; a shelf is stored when its editor is accepted.
  EXPECT_FALSE(f->bGuardar()->isVisible());
  EXPECT_FALSE(f->bEliminar()->isVisible());
  EXPECT_TRUE(f->Label1()->text().startsWith(texto("Para establecer o modificar la existencia del Item")));

  // Fatal, because the loop below reads eight columns by index.
  ASSERT_EQ(f->Modelo()->CantidadColumnas(), 8);
  QStringList captions;
  for (int c = 0; c < 8; ++c) captions << f->Modelo()->Columna(c).caption;
  EXPECT_EQ(captions, QStringList({texto("Capa / Lote"), texto("Depósito"), texto("Presentación"), texto("Mult"),
                                   texto("Cantidad"), texto("Ajustado por"), texto("Fecha Ajuste"),
                                   texto("Ubicación")}));

  EXPECT_EQ(columna(*f, frmCantidades::kCapa), QStringList({"DEF", "DEF", "L1"}));
  EXPECT_EQ(columna(*f, frmCantidades::kDeposito), QStringList({"PRINCIPAL", "PRINCIPAL", "TIENDA"}));
  EXPECT_EQ(columna(*f, frmCantidades::kPresentacion), QStringList({"UND", "CAJA", "CAJA"}));
  // A presentation of one simple unit shows no multiplier.
  EXPECT_TRUE(celda(*f, 0, frmCantidades::kMult).isEmpty());
  EXPECT_EQ(Monto::leer(celda(*f, 1, frmCantidades::kMult)), Monto(6));
  EXPECT_EQ(Monto::leer(celda(*f, 1, frmCantidades::kCantidad)), Monto(12));
  // Stock may be negative and still counts in the total: 10 + 12 x 6 - 2 x 6 = 70.
  EXPECT_EQ(Monto::leer(celda(*f, 2, frmCantidades::kCantidad)), Monto(-2));
  EXPECT_EQ(columna(*f, frmCantidades::kAjustadoPor), QStringList({"", "ANA", ""}));
  // Looks only for the date, so any time shown beside it does not matter.
  EXPECT_TRUE(celda(*f, 1, frmCantidades::kFechaAjuste).contains(QStringLiteral("05/03/2024")));
  EXPECT_TRUE(celda(*f, 0, frmCantidades::kFechaAjuste).isEmpty());
  EXPECT_EQ(columna(*f, frmCantidades::kUbicacion), QStringList({"", "A-01", ""}));
  // 10 units, 12 boxes of 6 and 2 boxes short.
  EXPECT_EQ(f->lblTotal()->text(), total("70"));
}

TEST_P(FichaCantidades, MostrarCerosRellenaYConservaLaFilaElegida) {
  auto f = abrir(QStringLiteral("A"));
  ASSERT_TRUE(f->CampoMostrar());
  f->Modelo()->EstablecerSeleccion({2});
  QTest::mouseClick(f->chkCeros(), Qt::LeftButton);
  ASSERT_TRUE(f->chkCeros()->isChecked());
  // The zero row, of lot L1, takes position 1 and pushes the later rows down.
  EXPECT_EQ(columna(*f, frmCantidades::kCapa), QStringList({"DEF", "L1", "DEF", "L1"}));
  EXPECT_EQ(Monto::leer(celda(*f, 1, frmCantidades::kCantidad)), Monto());
  // The selection is held by row number. Row 2 was the L1 line before the refill and is the second
  // DEF line after it.
  EXPECT_EQ(f->Modelo()->FilasSeleccionadas(), QList<int>({2}));
  // The added row holds zero, so the total must not move.
  EXPECT_EQ(f->lblTotal()->text(), total("70"));
  QTest::mouseClick(f->chkCeros(), Qt::LeftButton);
  EXPECT_EQ(f->Modelo()->CantidadFilas(), 3);
}

TEST_P(FichaCantidades, LaUbicacionSeEscribeEnMayusculasHastaDoceYSeBorraANulo) {
  auto f = abrir(QStringLiteral("A"));
  ASSERT_TRUE(f->CampoMostrar());
  QLineEdit* e = editarUbicacion(*f, 0);
  ASSERT_NE(e, nullptr);
  // Seven characters here and the five of the next word reach the limit of twelve, so the xyz
  // typed afterwards must be dropped.
  QTest::keyClicks(e, QStringLiteral("est-3b/"));
  // Letters outside ASCII come as the keyboard sends them: text only.
  for (const QChar c : texto("ñandú")) {
    // Key code 0 with only a text lets the editor receive the accented letters without a matching
    // Qt key.
    QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(e, &tecla);
  }
  QTest::keyClicks(e, QStringLiteral("xyz"));
  EXPECT_EQ(e->text(), texto("EST-3B/ÑANDÚ"));
  QTest::keyClick(e, Qt::Key_Return);
  // Read back from the table, since the cell alone would not prove that the shelf was stored.
  EXPECT_EQ(puesto(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("UND"), QStringLiteral("DEF")),
            texto("EST-3B/ÑANDÚ"));
  EXPECT_EQ(celda(*f, 0, frmCantidades::kUbicacion), texto("EST-3B/ÑANDÚ"));
  // The other inventory's row of the same warehouse, unit and lot keeps its own.
  EXPECT_EQ(puesto(QStringLiteral("INV2"), QStringLiteral("PRINCIPAL"), QStringLiteral("UND"), QStringLiteral("DEF")),
            QStringLiteral("NULL"));

  e = editarUbicacion(*f, 1);
  ASSERT_NE(e, nullptr);
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClick(e, Qt::Key_Return);
  // An emptied shelf must be stored as null and not as an empty text; puesto() reports null as the
  // word NULL.
  EXPECT_EQ(puesto(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("CAJA"), QStringLiteral("DEF")),
            QStringLiteral("NULL"));
  EXPECT_TRUE(celda(*f, 1, frmCantidades::kUbicacion).isEmpty());
  EXPECT_EQ(mensajes_.sinGuion(), 0);
}

TEST_P(FichaCantidades, SinElDerechoDeActualizarCantidadLasUbicacionesSoloSeVen) {
  // Narrowed before the card opens, so the card meets the reduced rights from its first request.
  seguridad_.permitidos = {frmCantidades::kPermiso};
  auto f = abrir(QStringLiteral("A"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_FALSE(f->PermitirEdicion());
  EXPECT_FALSE(f->PermitirEliminar());
  EXPECT_EQ(celda(*f, 1, frmCantidades::kUbicacion), QStringLiteral("A-01"));
  EXPECT_FALSE(f->Modelo()->flags(f->Modelo()->index(1, frmCantidades::kUbicacion)) & Qt::ItemIsEditable);
  EXPECT_EQ(editarUbicacion(*f, 1), nullptr);
  // Calls the model directly, because a grid that opens no editor would not prove that the model
  // itself refuses the change.
  EXPECT_FALSE(f->Modelo()->setData(f->Modelo()->index(1, frmCantidades::kUbicacion), QStringLiteral("X")));
  EXPECT_EQ(puesto(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("CAJA"), QStringLiteral("DEF")),
            QStringLiteral("A-01"));
  // Looking at the empty rows changes nothing: still offered.
  EXPECT_TRUE(f->chkCeros()->isEnabled());
}

TEST_P(FichaCantidades, UnaUbicacionQueNoSeGuardaDejaLaCeldaComoEstaba) {
  auto f = abrir(QStringLiteral("A"));
  ASSERT_TRUE(f->CampoMostrar());
  // The rows are already loaded, so the editor still opens and the failure comes only when the
  // shelf is written.
  sql(QStringLiteral("ALTER TABLE Cantidades RENAME TO CantidadesAparte"));
  // Clears what opening the card may have reported, so a message found later belongs to the failed
  // save.
  mensajes_.limpiar();
  QLineEdit* e = editarUbicacion(*f, 1);
  ASSERT_NE(e, nullptr);
  e->selectAll();
  QTest::keyClicks(e, QStringLiteral("B-02"));
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(celda(*f, 1, frmCantidades::kUbicacion), QStringLiteral("A-01"));
  // The table must be back before the next part deletes from it.
  sql(QStringLiteral("ALTER TABLE CantidadesAparte RENAME TO Cantidades"));

  // A row that a posting took away meanwhile: the user is told, nothing stored.
  sql(QStringLiteral("DELETE FROM Cantidades WHERE Inv = 'DEF' AND idItem = 'A' AND idUnidad = 'CAJA' AND "
                     "idDeposito = 'TIENDA'"));
  mensajes_.limpiar();
  e = editarUbicacion(*f, 2);
  ASSERT_NE(e, nullptr);
  QTest::keyClicks(e, QStringLiteral("C"));
  QTest::keyClick(e, Qt::Key_Return);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(texto("No se encontró el registro")));
  EXPECT_TRUE(celda(*f, 2, frmCantidades::kUbicacion).isEmpty());
}

TEST_P(FichaCantidades, ElServidorWebVeTodosLosInventariosYUbicaLaFilaElegida) {
  // Declared before the card, so it is destroyed after it.
  NubeServidor nube;
  PrestarServicio<ServiciosNube>(&nube);
  auto f = abrir(QStringLiteral("A"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(columna(*f, frmCantidades::kPresentacion), QStringList({"UND", "CAJA", "CAJA", "UND", "KG"}));
  // The 70 of DEF plus 5.75 from the rows of the other inventory.
  EXPECT_EQ(f->lblTotal()->text(), total("75.75"));
  // Row 3 matches row 0 in warehouse, unit and lot and differs only in its inventory. The update
  // must therefore use the inventory of the chosen row and not the session's.
  QLineEdit* e = editarUbicacion(*f, 3);
  ASSERT_NE(e, nullptr);
  QTest::keyClicks(e, QStringLiteral("r9"));
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(puesto(QStringLiteral("INV2"), QStringLiteral("PRINCIPAL"), QStringLiteral("UND"), QStringLiteral("DEF")),
            QStringLiteral("R9"));
  // The twin row in DEF must stay without a shelf.
  EXPECT_EQ(puesto(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("UND"), QStringLiteral("DEF")),
            QStringLiteral("NULL"));
}

TEST_P(FichaCantidades, CodigoDesconocidoYVueltaAlCodigoConEscape) {
  auto f = abrir(QStringLiteral("NADA"));
  EXPECT_FALSE(f->CampoMostrar());
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(texto("No se encontró el registro")));
  // A failed search must not leave the unknown code as the current one, and the same card has to
  // accept a valid code next.
  EXPECT_TRUE(f->CodigoActual().isEmpty());

  f->cmbCodigo()->setFocus();
  f->cmbCodigo()->setEditText(QStringLiteral("A"));
  QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
  ASSERT_TRUE(f->CampoMostrar());
  f->rpCantidad()->setFocus();
  // Escape from the grid only leaves the loaded item and returns to the code; closing the window
  // takes the button.
  QTest::keyClick(f->rpCantidad(), Qt::Key_Escape);
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(f->isVisible());
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
}

TEST_P(FichaCantidades, UnItemSinExistenciaEnRegistroUnicoVaAlBotonCerrar) {
  item(QStringLiteral("C"));
  RegistrarFichaCantidades();
  std::unique_ptr<FichaRegistro> creada(FabricaFichas::CrearFormFicha(frmCantidades::kFicha, 0));
  // The factory registration is shared by the whole program, so it is removed as soon as the card
  // has been created.
  FabricaFichas::Quitar(frmCantidades::kFicha);
  auto* f = qobject_cast<frmCantidades*>(creada.get());
  ASSERT_NE(f, nullptr);
  // Set before the item is loaded and the window shown, because the mode affects the record
  // counter and where the focus lands.
  f->RegistroUnico(true);
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("C");
  a.AvisarError = false;
  ASSERT_TRUE(f->Local_LlenarForm(a));
  f->cmbCodigo()->setEditText(QStringLiteral("C"));
  f->cmbCodigo()->setEnabled(false);
  f->ActualizarCantidadRegistros();
  // An item without stock still counts as loaded, with no rows and a total of zero, unlike an
  // unknown code.
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->Modelo()->CantidadFilas(), 0);
  EXPECT_EQ(f->lblTotal()->text(), total("0"));
  EXPECT_TRUE(f->lblRegistros()->text().isEmpty());

  f->show();
  f->activateWindow();
  // focusWidget() gives null while no window of the application is active, so the focus check
  // needs this wait to succeed.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  // With no rows to work on and the code box disabled, the focus must land on the close button.
  EXPECT_EQ(QApplication::focusWidget(), f->bCancelar());
  // "Mostrar Ceros" lists the zero rows of an item that has them only.
  QTest::mouseClick(f->chkCeros(), Qt::LeftButton);
  EXPECT_EQ(f->Modelo()->CantidadFilas(), 0);
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
}

}  // namespace

// Instantiates the suite, without which the TEST_P bodies above would not run.
VELMORA_EN_CADA_MOTOR(FichaCantidades);
