// The import review window against a scripted importer: the counts, the
// three tabs and their rows, the row menu and its three actions, the gate
// of "&Proceder", what a committed or a failed posting does to the window
// and to option 15, hiding, and the list's arrangement kept between runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <map>

#include "AyudaOpciones.h"
#include "clsImpExp.h"
#include "importar/IClaseImportar.h"
#include "importar/RevisionImportar.h"
#include "opciones/clsOpcionManager.h"
#include "ui/frmStatusImportar.h"

namespace {

using Estado = IClaseImportar::Estado;

// Rows whose state the actions change as a real importer would: linking
// updates, unlinking or a new code adds.
class ImportadorGuionado : public IClaseImportar {
 public:
  // Row number to state. Its size is the total the window is told, while nuevos and asociados are
  // set apart and need not add up to it.
  std::map<int, Estado> estados;
  int nuevos = 0, asociados = 0;
  // When false, both assigning methods still record the call but leave the row's state as it was,
  // as an importer that refuses would.
  bool respuestaAccion = true;
  bool respuestaIniciar = true;
  QStringList llamadas;
  QStringList progreso;
  QString aviso;

  // Reports progress and reads the caption back before returning, a moment a test cannot reach
  // from outside because the button click blocks until the posting ends.
  bool Iniciar(IVentanaImportar& ventana) override {
    llamadas << QStringLiteral("Iniciar");
    ventana.MostrarProgreso(QStringLiteral(" - Actualizando (50%)"));
    progreso << (ventanaTitulo ? ventanaTitulo() : QString());
    return respuestaIniciar;
  }
  // Set by abrir(), since the importer exists before the window; where it is left empty, Iniciar
  // records an empty caption instead of calling it.
  std::function<QString()> ventanaTitulo;
  int NumeroRenglones() const override { return static_cast<int>(estados.size()); }
  int NumeroNuevos() const override { return nuevos; }
  int NumeroAsociados() const override { return asociados; }
  // The codes and the description carry the row number, so a cell tells which row it came from:
  // row 2, to update, gives X2, V2 and a difference of 0.50, while row 1, to add, gives X1, no
  // existing code and libre true. An unknown number returns a default Renglon.
  Renglon RenglonRevision(int n) const override {
    const auto it = estados.find(n);
    if (it == estados.end()) return {};
    Renglon r;
    r.numero = n;
    r.codigoNuevo = QStringLiteral("X%1").arg(n);
    r.codigoExistente = it->second == Estado::Actualizar ? QStringLiteral("V%1").arg(n) : QString();
    r.libre = it->second == Estado::Agregar;
    r.descripcion = QStringLiteral("Renglón %1").arg(n);
    r.costo = QStringLiteral("1.00");
    r.pvp = QStringLiteral("2.50");
    r.diferencia = it->second == Estado::Actualizar ? QStringLiteral("0.50") : QString();
    r.estado = it->second;
    return r;
  }
  // The three answers are for linking, unlinking and giving a new code, in the order of the menu
  // entries. A row to update can only be unlinked, a row to add can only be linked, and a row left
  // out can be linked or given a code. An unknown row allows nothing.
  void DeterminarAtributosMenu(int n, bool& a, bool& q, bool& c) override {
    llamadas << QStringLiteral("Menu %1").arg(n);
    const auto it = estados.find(n);
    a = q = c = false;
    if (it == estados.end()) return;
    a = it->second != Estado::Actualizar;
    q = it->second == Estado::Actualizar;
    c = it->second == Estado::NoProcesar;
  }
  // An empty codigo means unlinking: the row goes back to Agregar. With a code it becomes
  // Actualizar. The call is recorded before respuestaAccion is looked at, so refused calls show up
  // too.
  bool AsignarItem(int n, const QString& codigo) override {
    llamadas << QStringLiteral("AsignarItem %1 [%2]").arg(n).arg(codigo);
    if (!respuestaAccion) return false;
    estados[n] = codigo.isEmpty() ? Estado::Agregar : Estado::Actualizar;
    return true;
  }
  bool AsignarNuevoItem(int n, const QString& codigo) override {
    llamadas << QStringLiteral("AsignarNuevoItem %1 [%2]").arg(n).arg(codigo);
    if (!respuestaAccion) return false;
    estados[n] = Estado::Agregar;
    return true;
  }
  // The notice stays pending until MensajeMostrado clears it, so it can appear again only if a
  // test sets aviso anew.
  QString MensajePendiente() const override { return aviso; }
  void MensajeMostrado() override { aviso.clear(); }
};

class RevisionImportacion : public PruebaOpciones {
 protected:
  RevisionImportacion() : opciones(zel), impexp(opciones, QDate(2026, 3, 5), QStringLiteral("/datos")) {
    // Rows 1, 4: new; 2, 5: to update; 3: nothing.
    imp.estados = {{1, Estado::Agregar}, {2, Estado::Actualizar}, {3, Estado::NoProcesar},
                   {4, Estado::Agregar}, {5, Estado::Actualizar}};
    // Three and not two: row 3, linked to nothing, counts with rows 1 and 4 as new or without a
    // link.
    imp.nuevos = 3;
    imp.asociados = 2;
    EXPECT_TRUE(impexp.Establecer(clsImpExp::eRutaUltimoArchivo, QStringLiteral("/libros/precios.xlsx")));
  }

  // Opens a fresh window over the scripted importer, with the picker and the code look-up replaced
  // by lambdas that record their use. They capture this, so the window must not outlive the
  // fixture.
  std::unique_ptr<frmStatusImportar> abrir() {
    frmStatusImportar::Servicios s;
    s.opciones = &opciones;
    s.elegirItem = [this](QString& codigo) {
      ++elecciones;
      if (itemElegido.isEmpty()) return false;
      codigo = itemElegido;
      return true;
    };
    s.codigoRegistrado = [this](const QString& codigo, bool& exito) {
      consultados << codigo;
      exito = consultaBien;
      return registrados.contains(codigo);
    };
    auto v = std::make_unique<frmStatusImportar>(imp, std::move(s));
    // Holds a bare pointer to the window: it is good only while the returned window lives, and the
    // next abrir() replaces it.
    imp.ventanaTitulo = [w = v.get()] { return w->windowTitle(); };
    // The labels get the importer's counts here; linking rows from the menu later does not write
    // them again.
    v->RefrescarSumario();
    v->PintarLV(0);
    v->show();
    return v;
  }
  static QTableView* lista(frmStatusImportar& v) { return v.findChild<QTableView*>(QStringLiteral("lvStatus")); }
  static QStringList codigos(frmStatusImportar& v) {
    QStringList r;
    auto* m = lista(v)->model();
    for (int i = 0; i < m->rowCount(); ++i) r << m->index(i, 0).data().toString();
    return r;
  }
  static void pestana(frmStatusImportar& v, int n) {
    // Tests number the tabs from 1, as PestanaSeleccionada does; QTabBar counts from 0.
    v.findChild<QTabBar*>(QStringLiteral("tabFiltro"))->setCurrentIndex(n - 1);
  }
  static void elegirFila(frmStatusImportar& v, int fila) { lista(v)->selectRow(fila); }
  static QMenu* menu(frmStatusImportar& v) { return v.findChild<QMenu*>(QStringLiteral("mnuRenglon")); }
  // A secondary-button click on a list entry (or, past the rows, on empty
  // space).
  static void clicSecundario(frmStatusImportar& v, int fila) {
    QTableView* lv = lista(v);
    // An index past the last row, such as 99, picks a point near the bottom of the viewport, which
    // is empty as long as the few rows do not fill it.
    const QPoint p = fila < lv->model()->rowCount()
                         ? lv->visualRect(lv->model()->index(fila, 3)).center()
                         : QPoint(10, lv->viewport()->height() - 5);
    QTest::mouseClick(lv->viewport(), Qt::RightButton, Qt::NoModifier, p);
  }
  QString opcion15() { return impexp.Texto(clsImpExp::eRutaUltimoArchivo, true); }

  clsOpcionManager opciones;
  clsImpExp impexp;
  ImportadorGuionado imp;
  QString itemElegido;
  QStringList registrados;
  QStringList consultados;
  bool consultaBien = true;
  int elecciones = 0;
};

// The second case has one row in total yet one new and one linked, which shows that the labels
// print the importer's three figures as given and that each picks singular or plural by its own
// number. Zero takes the plural.
TEST_F(RevisionImportacion, LasCuentasEnSingularYPlural) {
  const struct {
    int total, nuevos, asociados;
    const char* textos[3];
  } casos[] = {
      {5, 3, 2, {"5 renglones en total.", "3 renglones nuevos o sin asociar.", "2 renglones previamente asociados."}},
      {1, 1, 1, {"1 renglon en total.", "1 renglon nuevo o sin asociar.", "1 renglon previamente asociado."}},
      {0, 0, 0, {"0 renglones en total.", "0 renglones nuevos o sin asociar.", "0 renglones previamente asociados."}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.total);
    imp.estados.clear();
    for (int i = 1; i <= c.total; ++i) imp.estados[i] = Estado::Agregar;
    imp.nuevos = c.nuevos;
    imp.asociados = c.asociados;
    auto v = abrir();
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("lCant_%1").arg(i))->text(), QString::fromUtf8(c.textos[i]));
  }
}

// The last case goes back to the first tab, so the rows and the text must be replaced on each
// change and not just added to. It also leaves the window on that tab for the checks that follow.
TEST_F(RevisionImportacion, CadaPestanaMuestraSuGrupoYSuExplicacion) {
  auto v = abrir();
  auto* lbExp = v->findChild<QLabel*>(QStringLiteral("lbExp"));
  auto* tab = v->findChild<QTabBar*>(QStringLiteral("tabFiltro"));
  ASSERT_EQ(tab->count(), 3);
  EXPECT_EQ(tab->tabText(0), QStringLiteral("Nuevos Items que se crearán"));
  EXPECT_EQ(tab->tabText(1), QStringLiteral("Items que se actualizarán"));
  EXPECT_EQ(tab->tabText(2), QStringLiteral("Renglones que no se procesarán"));
  const struct {
    int pestana;
    QStringList codigos;
    const char* comienzo;
  } casos[] = {
      {1, {"X1", "X4"}, "Estos renglones representan Nuevos Items que se crearán"},
      {2, {"X2", "X5"}, "Estos renglones ya están enlazados con Items en Velmora"},
      {3, {"X3"}, "Estos son renglones que no están asociados como Items existentes"},
      {1, {"X1", "X4"}, "Estos renglones representan Nuevos Items que se crearán"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pestana);
    pestana(*v, c.pestana);
    EXPECT_EQ(v->PestanaSeleccionada(), c.pestana);
    EXPECT_EQ(codigos(*v), c.codigos);
    EXPECT_TRUE(lbExp->text().startsWith(QString::fromUtf8(c.comienzo))) << lbExp->text().toStdString();
  }
  // The eight columns, the amounts to the right, every entry keyed "_n".
  auto* m = lista(*v)->model();
  const QStringList cabeceras{"Excel", "Velmora", "Libre", "Descripción", "Costo", "PVP", "Dif", "Acción"};
  ASSERT_EQ(m->columnCount(), 8);
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), cabeceras[c]);
    const bool derecha = c >= 4 && c <= 6;
    EXPECT_EQ((m->index(0, c).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight) != 0, derecha) << c;
  }
  // Row 0 here is X1, still to add and hence free; on the second tab the same cell of X2 holds one
  // blank and not an empty text.
  EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("Sí"));
  EXPECT_EQ(m->index(0, 7).data().toString(), QStringLiteral("Agregar"));
  EXPECT_EQ(m->index(1, 0).data(Qt::UserRole).toString(), QStringLiteral("_4"));
  pestana(*v, 2);
  EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("V2"));
  EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral(" "));
  EXPECT_EQ(m->index(0, 6).data().toString(), QStringLiteral("0.50"));
  EXPECT_EQ(m->index(0, 7).data().toString(), QStringLiteral("Actualizar"));
  // The default widths, twips at 15 a pixel.
  const int anchos[] = {1230, 1170, 615, 1590, 959, 989, 675, 1440};
  // Widths are whole pixels, so a division with a remainder needs the tolerance: 1230 / 15 is
  // exactly 82, but 959 / 15 is 63.93.
  for (int c = 0; c < 8; ++c) EXPECT_NEAR(lista(*v)->columnWidth(c), anchos[c] / 15.0, 1) << c;
}

TEST_F(RevisionImportacion, UnaPestanaSinRenglonesQuedaVaciaYLasCuentasNoCambian) {
  imp.estados = {{1, Estado::Agregar}};
  imp.nuevos = 1;
  imp.asociados = 0;
  auto v = abrir();
  pestana(*v, 3);
  EXPECT_EQ(lista(*v)->model()->rowCount(), 0);
  EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("lCant_0"))->text(), QStringLiteral("1 renglon en total."));
}

// The importer decides which entries are enabled; the window must ask it once for each menu shown,
// with the number of the row clicked and not its place: place 1 of the first tab is row 4.
TEST_F(RevisionImportacion, ElMenuSoloSobreUnRenglonYConLasEntradasQueDiceElImportador) {
  auto v = abrir();
  QMenu* m = menu(*v);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->actions().size(), 3);
  EXPECT_EQ(m->actions()[0]->text(), QStringLiteral("Asociar a un Item Existente"));
  EXPECT_EQ(m->actions()[1]->text(), QStringLiteral("Quitar asociación (Crear como nuevo Item)"));
  EXPECT_EQ(m->actions()[2]->text(), QStringLiteral("Establecer código para crear nuevo Item (Código Excel)"));
  // Over empty list space, or with the primary button: no menu.
  clicSecundario(*v, 99);
  EXPECT_FALSE(m->isVisible());
  QTest::mouseClick(lista(*v)->viewport(), Qt::LeftButton, Qt::NoModifier,
                    lista(*v)->visualRect(lista(*v)->model()->index(0, 0)).center());
  EXPECT_FALSE(m->isVisible());
  EXPECT_TRUE(imp.llamadas.isEmpty());
  const struct {
    int pestana, fila, renglon;
    bool entradas[3];
  } casos[] = {
      {1, 1, 4, {true, false, false}},
      {2, 0, 2, {false, true, false}},
      {3, 0, 3, {true, false, true}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.renglon);
    pestana(*v, c.pestana);
    imp.llamadas.clear();
    clicSecundario(*v, c.fila);
    EXPECT_EQ(imp.llamadas, QStringList{QStringLiteral("Menu %1").arg(c.renglon)});
    EXPECT_EQ(v->RenglonSeleccionado(), c.renglon);
    EXPECT_TRUE(m->isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m->actions()[i]->isEnabled(), c.entradas[i]) << i;
    // Closed so that the visibility seen in the next case comes from its own click.
    m->hide();
  }
}

// The entries are called directly, with a picker answer and a text answer ready, so a missing
// check for a chosen row would reach the importer or leave a trace in elecciones or preguntas().
TEST_F(RevisionImportacion, SinRenglonElegidoLasEntradasNoHacenNada) {
  auto v = abrir();
  lista(*v)->clearSelection();
  itemElegido = QStringLiteral("ABC");
  mensajes.responderTexto(QStringLiteral("NUEVO"));
  for (int i = 0; i < 3; ++i) v->mnuRenglonR_Click(i);
  EXPECT_TRUE(imp.llamadas.isEmpty());
  EXPECT_EQ(elecciones, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(RevisionImportacion, AsociarConElSelectorSacaElRenglonDeSuPestanaYAvisaUnaVez) {
  auto v = abrir();
  imp.aviso = QStringLiteral("El renglón pasó a otra pestaña.");
  // Cancelled picker: nothing.
  elegirFila(*v, 0);
  // itemElegido is still empty, so the picker answers as cancelled: it was opened once, but
  // nothing goes to the importer.
  v->mnuRenglonR_Click(0);
  EXPECT_EQ(elecciones, 1);
  EXPECT_TRUE(imp.llamadas.isEmpty());
  // A chosen item: the row is linked and leaves the new-items tab.
  itemElegido = QStringLiteral("V77");
  elegirFila(*v, 0);
  v->mnuRenglonR_Click(0);
  EXPECT_EQ(imp.llamadas, QStringList{QStringLiteral("AsignarItem 1 [V77]")});
  EXPECT_EQ(codigos(*v), QStringList{QStringLiteral("X4")});
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("El renglón pasó a otra pestaña."));
  // The second row that leaves: no more notices.
  elegirFila(*v, 0);
  v->mnuRenglonR_Click(0);
  EXPECT_TRUE(codigos(*v).isEmpty());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  pestana(*v, 2);
  // Both linked rows stand among the earlier ones by row number and are not appended at the end.
  EXPECT_EQ(codigos(*v), (QStringList{"X1", "X2", "X4", "X5"}));
  // The counts are those written at opening.
  EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("lCant_1"))->text(),
            QStringLiteral("3 renglones nuevos o sin asociar."));
}

// Unlinking asks nothing: no picker is opened, and row 5, second on its tab, goes to AsignarItem
// with an empty code. On false the row must stay on its tab; on true it leaves.
TEST_F(RevisionImportacion, QuitarLaAsociacionLoHaceEnSeguidaYUnaRespuestaFalsaNoCambiaNada) {
  auto v = abrir();
  pestana(*v, 2);
  imp.respuestaAccion = false;
  elegirFila(*v, 1);
  v->mnuRenglonR_Click(1);
  EXPECT_EQ(imp.llamadas, QStringList{QStringLiteral("AsignarItem 5 []")});
  EXPECT_EQ(codigos(*v), (QStringList{"X2", "X5"}));
  imp.respuestaAccion = true;
  elegirFila(*v, 1);
  v->mnuRenglonR_Click(1);
  EXPECT_EQ(codigos(*v), QStringList{QStringLiteral("X2")});
  EXPECT_EQ(elecciones, 0);
}

// The text typed is put in shape first, then looked up, and only a code known to be free reaches
// the importer. A stage that stops the path must leave the later ones untouched: blanks alone give
// no look-up, and a taken code or a failed look-up gives a message and no call.
TEST_F(RevisionImportacion, ElCodigoNuevoSeAcomodaYSeCompruebaAntesDeDarlo) {
  const struct {
    const char* caso;
    const char* respuesta;
    bool ok;
    const char* consultado;  // nullptr: no look-up
    bool registrado, consultaBien;
    const char* llamada;     // nullptr: the importer is not called
    const char* mensaje;     // nullptr: no message
  } casos[] = {
      {"cancelled", "ABC", false, nullptr, false, true, nullptr, nullptr},
      {"empty", "", true, nullptr, false, true, nullptr, nullptr},
      {"only blanks", "   ", true, nullptr, false, true, nullptr, nullptr},
      {"normalised", " ab c ", true, "AB_C", false, true, "AsignarNuevoItem 3 [AB_C]", nullptr},
      {"cut to 12", "abcdefghijklmnop", true, "ABCDEFGHIJKL", false, true, "AsignarNuevoItem 3 [ABCDEFGHIJKL]",
       nullptr},
      {"taken", "t-1", true, "T-1", true, true, nullptr, "Este código T-1 ya está registrado en la base de datos."},
      {"look-up failed", "t-2", true, "T-2", false, false, nullptr,
       "No se pudo comprobar si el código T-2 ya está registrado en la base de datos."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // An earlier case may have turned row 3 into Agregar, which would leave the third tab empty.
    imp.estados[3] = Estado::NoProcesar;
    imp.llamadas.clear();
    consultados.clear();
    mensajes.limpiar();
    registrados = c.registrado ? QStringList{QString::fromLatin1(c.consultado)} : QStringList{};
    consultaBien = c.consultaBien;
    auto v = abrir();
    pestana(*v, 3);
    elegirFila(*v, 0);
    mensajes.responderTexto(QString::fromLatin1(c.respuesta), c.ok);
    if (c.mensaje) mensajes.responder(vb::OK);
    v->mnuRenglonR_Click(2);
    ASSERT_GE(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.preguntas()[0].texto,
              QStringLiteral("Establezca el código del nuevo Item (12 Caracteres Max, Sin Espacios)"));
    EXPECT_EQ(mensajes.preguntas()[0].titulo, QStringLiteral("Nuevo Código"));
    EXPECT_EQ(consultados, c.consultado ? QStringList{QString::fromLatin1(c.consultado)} : QStringList{});
    EXPECT_EQ(imp.llamadas, c.llamada ? QStringList{QString::fromLatin1(c.llamada)} : QStringList{});
    if (c.mensaje) {
      ASSERT_EQ(mensajes.preguntas().size(), 2u);
      EXPECT_EQ(mensajes.ultima().texto, QString::fromUtf8(c.mensaje));
    } else {
      EXPECT_EQ(mensajes.preguntas().size(), 1u);
    }
    if (c.caso == std::string("taken")) {
      EXPECT_EQ(mensajes.ultima().estilo & vb::Exclamation, vb::Exclamation);
    }
    // A row given its code moves to the new items.
    EXPECT_EQ(codigos(*v).isEmpty(), c.llamada != nullptr);
  }
}

TEST_F(RevisionImportacion, ProcederSoloConLaCasillaMarcada) {
  auto v = abrir();
  auto* check = v->findChild<QCheckBox*>(QStringLiteral("Check1"));
  auto* proceder = v->findChild<QPushButton*>(QStringLiteral("bAceptar"));
  EXPECT_EQ(proceder->text(), QStringLiteral("&Proceder"));
  EXPECT_FALSE(proceder->isEnabled());
  QTest::mouseClick(proceder, Qt::LeftButton);
  EXPECT_TRUE(imp.llamadas.isEmpty());
  check->setChecked(true);
  EXPECT_TRUE(proceder->isEnabled());
  check->setChecked(false);
  EXPECT_FALSE(proceder->isEnabled());
  check->setChecked(true);
  EXPECT_TRUE(proceder->isEnabled());
}

TEST_F(RevisionImportacion, UnaImportacionFallidaDejaLaVentanaYLaOpcion) {
  auto v = abrir();
  imp.respuestaIniciar = false;
  v->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
  QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("bAceptar")), Qt::LeftButton);
  EXPECT_EQ(imp.llamadas, QStringList{QStringLiteral("Iniciar")});
  EXPECT_TRUE(v->isVisible());
  // Rejected is also a QDialog's result before anything sets it, so this shows that the window was
  // not accepted, while the check above shows that it was not closed.
  EXPECT_EQ(v->result(), QDialog::Rejected);
  EXPECT_TRUE(v->findChild<QPushButton*>(QStringLiteral("bAceptar"))->isEnabled());
  // Iniciar sent its progress to the caption before failing, so the plain title must have been put
  // back.
  EXPECT_EQ(v->windowTitle(), frmStatusImportar::kTitulo);
  EXPECT_EQ(opcion15(), QStringLiteral("/libros/precios.xlsx"));
}

TEST_F(RevisionImportacion, UnaImportacionHechaBorraLaOpcion15YOcultaLaVentana) {
  auto v = abrir();
  v->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
  QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("bAceptar")), Qt::LeftButton);
  EXPECT_EQ(imp.llamadas, QStringList{QStringLiteral("Iniciar")});
  // The progress went into the caption while the posting ran.
  EXPECT_EQ(imp.progreso, QStringList{frmStatusImportar::kTitulo + QStringLiteral(" - Actualizando (50%)")});
  EXPECT_FALSE(v->isVisible());
  EXPECT_EQ(v->result(), QDialog::Accepted);
  EXPECT_EQ(opcion15(), QString());
}

TEST_F(RevisionImportacion, CancelarYElCierreOcultanSinLlamarAlImportador) {
  // Button, window close and Escape in turn; a plain QDialog turns the last two into reject(), so
  // all three must end the same way.
  for (const int modo : {0, 1, 2}) {
    SCOPED_TRACE(modo);
    auto v = abrir();
    if (modo == 0)
      QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("bCancelar")), Qt::LeftButton);
    else if (modo == 1)
      v->close();
    else
      QTest::keyClick(v.get(), Qt::Key_Escape);
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(v->result(), QDialog::Rejected);
    EXPECT_TRUE(imp.llamadas.isEmpty());
    EXPECT_EQ(opcion15(), QStringLiteral("/libros/precios.xlsx"));
  }
}

TEST_F(RevisionImportacion, LaDisposicionDeLaListaSeGuardaAlCerrar) {
  {
    // The inner block destroys the first window before the second opens, so the width of 333 can
    // only come from what was kept outside the window.
    auto v = abrir();
    lista(*v)->setColumnWidth(3, 333);
  }
  auto v = abrir();
  EXPECT_EQ(lista(*v)->columnWidth(3), 333);
}

TEST_F(RevisionImportacion, InstaladaLaRevisionSeMuestraModalYDiceSiSeImporto) {
  frmStatusImportar::Instalar();
  ASSERT_TRUE(RevisionImportar::Instalada());
  for (const bool proceder : {false, true}) {
    SCOPED_TRACE(proceder);
    imp.llamadas.clear();
    // Revisar blocks in the modal window, so the answer is queued first: the timer fires once an
    // event loop runs, finds the window among the top-level ones and answers for the user.
    QTimer::singleShot(0, [proceder] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* v = qobject_cast<frmStatusImportar*>(w);
        if (!v || !v->isVisible()) continue;
        EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("lCant_0"))->text(), QStringLiteral("5 renglones en total."));
        // These are the two rows to add, so the window opens on the first tab.
        EXPECT_EQ(v->findChild<QTableView*>(QStringLiteral("lvStatus"))->model()->rowCount(), 2);
        if (proceder) {
          v->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
          v->bAceptar_Click();
        } else {
          v->bCancelar_Click();
        }
      }
    });
    EXPECT_EQ(RevisionImportar::Revisar(imp), proceder);
    EXPECT_EQ(imp.llamadas.contains(QStringLiteral("Iniciar")), proceder);
  }
  // The installed review outlives this test, so it is removed to keep later tests from opening the
  // window.
  RevisionImportar::Instalar(nullptr);
}

}  // namespace
