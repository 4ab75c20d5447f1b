/*
 * Drives the report options window through its real controls and checks what reaches the working
 * copy, the stored collection and the list. The fixture stores four sample reports and a
 * replaceable emulation service, then opens the window in the sequence the service uses. An edit
 * goes from control to working copy, and from there to the collection when another report is
 * selected or the close button is clicked. Message boxes, printer dialogs and file dialogs are
 * answered by the test beforehand, so an answer has to be set before the click that needs it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "PruebaVentanasReportes.h"
#include "RegistroServicios.h"
#include "ServiciosImpresionTexto.h"
#include "engine/ui/frmOpcionReporte.h"

namespace {

// Twelve emulation slots, as the text printing library lists them; the
// editor records how it was opened and may rename or drop slots.
class EmulacionesDePrueba : public ServiciosImpresionTexto {
 public:
  QList<QPair<QString, int>> Emulaciones() const override { return lista; }
  void EditarEmulacion(QWidget*, int emulacion, bool puedeEditar) override {
    abierta = emulacion;
    conPermiso = puedeEditar;
    // Runs while the window is still inside the call, so the slot it had selected is already
    // missing when the call returns.
    if (quitarAlEditar) lista.removeIf([&](const QPair<QString, int>& e) { return e.second == emulacion; });
  }
  QList<QPair<QString, int>> lista = [] {
    QList<QPair<QString, int>> l;
    // Ids run from 1 to 12 and the label is padded to two digits: id 4 gives "04 Emulación".
    for (int i = 1; i <= 12; ++i) l.append({QStringLiteral("%1 Emulación").arg(i, 2, 10, QLatin1Char('0')), i});
    return l;
  }();
  int abierta = 0;
  bool conPermiso = false;
  bool quitarAlEditar = false;
};

// Gives each test four stored reports: graphic only, text only, both modes, and a subreport that
// must stay out of the list. The window itself is not created until abrir() is called.
class OpcionReporte : public PruebaVentanasReportes {
 protected:
  void SetUp() override {
    PruebaVentanasReportes::SetUp();
    emulaciones = std::make_shared<EmulacionesDePrueba>();
    // Registered before any window exists, so the windows opened by abrir() find this service and
    // not an empty registry.
    RegistroServicios::Instalar<ServiciosImpresionTexto>(emulaciones);
    servicio({20055});
    guardar(config(QStringLiteral("PRUEBA_GRAFICO"), QStringLiteral("Solo gráfico"), true, false));
    guardar(config(QStringLiteral("PRUEBA_TEXTO"), QStringLiteral("Solo texto"), false, true));
    guardar(config(QStringLiteral("PRUEBA_AMBOS"), QStringLiteral("Ambos modos"), true, true));
    auto sub = config(QStringLiteral("PRUEBA_SUB"), QStringLiteral("Subreporte"), true, false);
    sub.EsSubReporte = true;
    guardar(sub);
  }
  void TearDown() override {
    // The window goes first because it was given a raw pointer to the service object, which the
    // base class owns and releases later.
    ventana.reset();
    frmOpcionReporte::EstablecerDialogoArchivo({});
    RegistroServicios::Retirar<ServiciosImpresionTexto>();
    PruebaVentanasReportes::TearDown();
  }

  // Opened as the service opens it, on a tab and a report.
  frmOpcionReporte& abrir(const QString& clave, int pestana = 1) {
    // Replaces the window of an earlier call, so a test may call abrir() repeatedly. Pointers
    // obtained from control() before that die with the old window.
    ventana = std::make_unique<frmOpcionReporte>();
    ventana->ClasePadre(reportes.get());
    // The form is prepared before any selection, as the list needs its entries first.
    // SeleccionarPrimero() then sets the entry that remains when UbicarFichaReportes() does not
    // find the key.
    EXPECT_TRUE(ventana->Local_PrepararForm());
    ventana->SeleccionarPestana(pestana);
    ventana->SeleccionarPrimero();
    ventana->UbicarFichaReportes(clave);
    // Called directly because no mouse click takes place here; it stands for the user choosing the
    // located row.
    ventana->liInformes_Click();
    ventana->show();
    // Qt gives keyboard focus to widgets of the active window, and escribir() judges acceptance by
    // hasFocus().
    QApplication::setActiveWindow(ventana.get());
    return *ventana;
  }
  template <class T>
  T* control(const char* nombre) {
    auto* c = ventana->findChild<T*>(QString::fromLatin1(nombre));
    // An ASSERT cannot be used in a function that returns a value, so a missing control is
    // reported here and the null pointer still goes back to the caller.
    EXPECT_NE(c, nullptr) << nombre;
    return c;
  }
  // Types into a number box and leaves it; false when the box kept the focus.
  bool escribir(const char* caja, const QString& texto) {
    auto* t = control<QLineEdit>(caja);
    auto* tab = control<QTabWidget>("TabControl1");
    // A widget on a tab that is not in front cannot take the focus, so the tab that contains the
    // box is brought forward first.
    for (int i = 0; i < tab->count(); ++i)
      if (tab->widget(i)->isAncestorOf(t)) tab->setCurrentIndex(i);
    t->setFocus();
    t->selectAll();
    // Empties the box even when there is nothing to type afterwards; the empty-number case of
    // NumerosRechazados depends on it.
    QTest::keyClick(t, Qt::Key_Backspace);
    QTest::keyClicks(t, texto);
    QTest::keyClick(t, Qt::Key_Tab);
    // Tab would normally move on, so a box that still has the focus has refused its value.
    return !t->hasFocus();
  }
  void elegir(const QString& clave) {
    auto* lista = control<QListWidget>("liInformes");
    // Entries read like "PRUEBA: Solo texto", so the row is matched by its ending. The name is
    // taken from the stored configuration, which means the key must already be stored.
    for (int f = 0; f < lista->count(); ++f)
      if (lista->item(f)->text().endsWith(guardada(clave).NombreReporte)) {
        lista->setCurrentRow(f);
        return;
      }
    // Records the failure without stopping the test; the selection stays where it was.
    ADD_FAILURE() << "no entry for " << clave.toStdString();
  }
  QStringList textosLista() {
    QStringList r;
    auto* lista = control<QListWidget>("liInformes");
    for (int f = 0; f < lista->count(); ++f) r << lista->item(f)->text();
    return r;
  }

  // Shared with the registry, so a test can set quitarAlEditar, or read what the window passed to
  // the editor, on the very object the window uses.
  std::shared_ptr<EmulacionesDePrueba> emulaciones;
  std::unique_ptr<frmOpcionReporte> ventana;
};

TEST_F(OpcionReporte, ListaSinSubreportesYUbicaPorClave) {
  abrir(QStringLiteral("PRUEBA_TEXTO"));
  const QStringList textos = textosLista();
  EXPECT_TRUE(textos.contains(QStringLiteral("PRUEBA: Solo texto")));
  EXPECT_FALSE(textos.contains(QStringLiteral("PRUEBA: Subreporte")));
  EXPECT_EQ(ventana->ClaveMostrada(), QStringLiteral("PRUEBA_TEXTO"));

  // An unknown key, or a subreport's, leaves the first entry.
  for (const char* clave : {"NO_EXISTE", "PRUEBA_SUB", "prueba_texto"}) {
    // "prueba_texto" differs from a stored key in case alone, so the search must be case
    // sensitive. PRUEBA_SUB is stored, but has no row to land on.
    abrir(QString::fromLatin1(clave));
    EXPECT_EQ(control<QListWidget>("liInformes")->currentRow(), 0) << clave;
  }
}

TEST_F(OpcionReporte, ModosSoportadosMuestranSusControles) {
  struct Caso {
    const char* clave;
    bool grafico, texto;
  } casos[] = {{"PRUEBA_GRAFICO", true, false}, {"PRUEBA_TEXTO", false, true}, {"PRUEBA_AMBOS", true, true}};
  for (const auto& c : casos) {
    abrir(QString::fromLatin1(c.clave));
    // Shown or hidden by the window itself, whichever tab is in front.
    EXPECT_EQ(!control<QLabel>("lblNoWindows")->isHidden(), !c.grafico) << c.clave;
    EXPECT_EQ(!control<QLabel>("lblNoDOS")->isHidden(), !c.texto) << c.clave;
    EXPECT_EQ(!control<QComboBox>("cmbEmulacion")->isHidden(), c.texto) << c.clave;
    EXPECT_EQ(!control<QComboBox>("cmbCalidadImpresionReporte")->isHidden(), c.grafico) << c.clave;
    EXPECT_EQ(control<QCheckBox>("chk0")->isChecked(), c.grafico) << c.clave;
    EXPECT_EQ(control<QCheckBox>("chk1")->isChecked(), c.texto) << c.clave;
  }
  // The loop ended on PRUEBA_AMBOS, where this label is hidden; its text is there whether it is
  // shown or not.
  EXPECT_EQ(control<QLabel>("lblNoDOS")->text(), QStringLiteral("(Este informe no soporta impresión directa en modo texto)"));
}

// Follows one report through both ways of storing: selecting another report, and closing with the
// button. Each edit must stay out of the collection until one of them happens.
TEST_F(OpcionReporte, LasEdicionesLleganALaColeccionAlCambiarDeReporteYAlCerrar) {
  abrir(QStringLiteral("PRUEBA_AMBOS"), 2);
  // SeleccionarPestana() counts from 1 and the tab widget from 0, so tab 2 is index 1.
  EXPECT_EQ(control<QTabWidget>("TabControl1")->currentIndex(), 1);
  ASSERT_TRUE(escribir("txtNumeroCopias1", QStringLiteral("4")));
  ASSERT_TRUE(escribir("txtMargenDOS4", QStringLiteral("40")));
  ASSERT_TRUE(escribir("txtMargenDOS5", QStringLiteral("2")));
  // Stored the other way round: clearing "continuous" sets PaginaDOS_HojasSueltas to true.
  control<QCheckBox>("chkImprimirContinuo")->setChecked(false);
  control<QCheckBox>("chkPausaPaginas")->setChecked(true);
  control<QCheckBox>("chkPedirImpresora1")->setChecked(true);
  // Looked up by emulation id, because the row of an id is not the id itself: in a list that
  // starts at id 1, id 4 sits in row 3.
  control<QComboBox>("cmbEmulacion")->setCurrentIndex(control<QComboBox>("cmbEmulacion")->findData(4));
  // Row 3 is stored as -4 and comes back as "Alta calidad", so the row number and the stored value
  // must not be mixed up.
  control<QComboBox>("cmbCalidadImpresionReporte")->setCurrentIndex(3);
  // With text mode off, graphic is the one mode left, which is stored as eUsarVersionWindows.
  control<QCheckBox>("chk1")->setChecked(false);
  // Nothing is stored while the report is shown.
  EXPECT_EQ(guardada(QStringLiteral("PRUEBA_AMBOS")).NumeroCopias_DOS, 1);

  // Leaving the report is what writes its working copy to the collection.
  elegir(QStringLiteral("PRUEBA_GRAFICO"));
  const auto t = guardada(QStringLiteral("PRUEBA_AMBOS"));
  EXPECT_EQ(t.NumeroCopias_DOS, 4);
  EXPECT_EQ(t.PaginaDOS_AlturaPagina, 40);
  EXPECT_EQ(t.PaginaDOS_MargenIdentar, 2);
  EXPECT_TRUE(t.PaginaDOS_HojasSueltas);
  EXPECT_TRUE(t.PaginaDOS_PausaEntrePaginas);
  EXPECT_TRUE(t.PedirImpresora_DOS);
  EXPECT_EQ(t.EmulacionImpresora_DOS, 4);
  EXPECT_EQ(t.CalidadImpresion_Windows, -4);
  EXPECT_EQ(t.PreferirVersion, eUsarVersionWindows);

  // Back on it: the controls show what was stored.
  elegir(QStringLiteral("PRUEBA_AMBOS"));
  EXPECT_EQ(control<QLineEdit>("txtNumeroCopias1")->text(), QStringLiteral("4"));
  EXPECT_EQ(control<QComboBox>("cmbCalidadImpresionReporte")->currentText(), QStringLiteral("Alta calidad"));
  EXPECT_FALSE(control<QCheckBox>("chk1")->isChecked());

  ASSERT_TRUE(escribir("txtNumeroCopias0", QStringLiteral("3")));
  // Still false although the first batch of edits is already in the collection: the flag is raised
  // on closing with the button, not on changing report.
  EXPECT_FALSE(estado->ConfiguracionModificada());
  control<QPushButton>("bCancelar")->click();
  EXPECT_EQ(guardada(QStringLiteral("PRUEBA_AMBOS")).NumeroCopias_Windows, 3);
  EXPECT_TRUE(estado->ConfiguracionModificada());
  EXPECT_FALSE(ventana->isVisible());
}

// The counterpart of bCancelar, which stores. Here the 5 was accepted by its box and sits in the
// working copy, yet the collection keeps 1 and is not marked as modified.
TEST_F(OpcionReporte, CerrarPorLaBarraDeTituloNoGuarda) {
  abrir(QStringLiteral("PRUEBA_GRAFICO"));
  ASSERT_TRUE(escribir("txtNumeroCopias0", QStringLiteral("5")));
  ventana->close();
  EXPECT_EQ(guardada(QStringLiteral("PRUEBA_GRAFICO")).NumeroCopias_Windows, 1);
  EXPECT_FALSE(estado->ConfiguracionModificada());
}

// The rows run in order on one window and build on each other. The header of 5 stays in force for
// the page heights after it: with 3 + 3 margins it takes 11 lines, so height 11 leaves 0 and is
// refused, while 12 leaves 1 and passes.
TEST_F(OpcionReporte, NumerosRechazados) {
  struct Caso {
    const char* caja;
    const char* texto;
    bool acepta;
    const char* mensaje;  // of the refusal, when the window says it itself
  } casos[] = {
      {"txtNumeroCopias1", "0", false, "El número de copias debe ser por lo menos 1."},
      {"txtNumeroCopias1", "2", true, ""},
      // 3 + 3 margins and a 5-line header leave no line on a 10-line page.
      {"txtMargenDOS2", "5", true, ""},
      {"txtMargenDOS4", "11", false,
       "El tamaño de la página es demasiado pequeño para los margenes y encabezados definidos."},
      {"txtMargenDOS4", "12", true, ""},
      {"txtMargenDOS4", "0", true, ""},  // continuous paper
      {"txtMargenDOS0", "", false, ""},
  };
  abrir(QStringLiteral("PRUEBA_TEXTO"), 2);
  for (const auto& c : casos) {
    // Cleared per row, so ultima() cannot be a message left by an earlier refusal.
    mensajes->limpiar();
    EXPECT_EQ(escribir(c.caja, QString::fromLatin1(c.texto)), c.acepta) << c.caja << " " << c.texto;
    if (*c.mensaje) {
      ASSERT_FALSE(mensajes->preguntas().empty()) << c.caja << " " << c.texto;
      EXPECT_EQ(mensajes->ultima().texto, QString::fromUtf8(c.mensaje));
    }
    if (!c.acepta) {
      // The box is left alone again with an accepted value.
      auto* t = control<QLineEdit>(c.caja);
      // A refused box holds on to the focus, which would spoil the next row. 12 serves as a number
      // of copies and as a page height (12 - 11 = 1 line).
      t->setText(QStringLiteral("12"));
      QTest::keyClick(t, Qt::Key_Tab);
    }
  }
  const auto& copia = ventana->CopiaTrabajo();
  // 2 and not the 12 typed to leave the box: the row after the refusal wrote over it.
  EXPECT_EQ(copia.NumeroCopias_DOS, 2);
  EXPECT_EQ(copia.PaginaDOS_Encabezado, 5);
}

// Each change of the two boxes recalculates PreferirVersion: graphic off gives eUsarVersionDOS,
// both on gives ePreguntar. Turning off the last one is undone by the window.
TEST_F(OpcionReporte, NoSeDesmarcanAmbosModos) {
  abrir(QStringLiteral("PRUEBA_AMBOS"));
  control<QCheckBox>("chk0")->setChecked(false);
  EXPECT_EQ(ventana->CopiaTrabajo().PreferirVersion, eUsarVersionDOS);
  mensajes->limpiar();
  control<QCheckBox>("chk1")->setChecked(false);
  // Exactly one message: the window ticking chk1 again must not set off a second warning.
  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  EXPECT_EQ(mensajes->ultima().texto,
            QStringLiteral("Debe activar por lo menos una opción entre modo gráfico y modo texto."));
  EXPECT_TRUE(control<QCheckBox>("chk1")->isChecked());
  EXPECT_EQ(ventana->CopiaTrabajo().PreferirVersion, eUsarVersionDOS);
  control<QCheckBox>("chk0")->setChecked(true);
  EXPECT_EQ(ventana->CopiaTrabajo().PreferirVersion, ePreguntar);
}

TEST_F(OpcionReporte, DialogoDeImpresoraCanceladoConservaTodo) {
  abrir(QStringLiteral("PRUEBA_AMBOS"));
  dialogoCancelado();
  control<QToolButton>("bAbrirImpresora0")->click();
  control<QToolButton>("bAbrirImpresora1")->click();
  // A reference to the live working copy, so the checks further down see each later change without
  // asking for it again.
  const auto& c = ventana->CopiaTrabajo();
  EXPECT_EQ(c.PreferirBandeja_Windows, 2);
  EXPECT_EQ(c.PreferirTamanoPapel_Windows, 9);
  EXPECT_EQ(c.PreferirOrientacion_Windows, 1);

  // The fields are name, tray, paper and orientation, as the four checks after the click show.
  dialogoAcepta({QStringLiteral("Laser"), 4, 5, 2});
  control<QToolButton>("bAbrirImpresora0")->click();
  EXPECT_EQ(c.NombreImpresora_Windows, QStringLiteral("Laser"));
  EXPECT_EQ(c.PreferirBandeja_Windows, 4);
  EXPECT_EQ(c.PreferirTamanoPapel_Windows, 5);
  EXPECT_EQ(c.PreferirOrientacion_Windows, 2);
  EXPECT_EQ(control<QLineEdit>("txtImpresora0")->text(), QStringLiteral("Laser"));
  dialogoAcepta({QStringLiteral("Matriz"), 1, 1, 1});
  control<QToolButton>("bAbrirImpresora1")->click();
  EXPECT_EQ(c.NombreImpresora_DOS, QStringLiteral("Matriz"));
  EXPECT_EQ(c.PreferirBandeja_Windows, 4);  // the text printer leaves graphic paper alone

  // Back to the default printer only when the user says so.
  mensajes->responder(vb::No);
  control<QToolButton>("bImpresoraDefecto0")->click();
  EXPECT_EQ(c.NombreImpresora_Windows, QStringLiteral("Laser"));
  mensajes->responder(vb::Yes);
  control<QToolButton>("bImpresoraDefecto0")->click();
  EXPECT_TRUE(c.NombreImpresora_Windows.isEmpty());
  EXPECT_TRUE(control<QLineEdit>("txtImpresora0")->text().isEmpty());
}

// Assigning a ticket printer takes a confirmation and then a printer dialog. When both succeed,
// reports that support text mode are changed directly in the collection, including ones not on
// screen, and graphic-only reports are left as they were.
TEST_F(OpcionReporte, AsignarTickera) {
  abrir(QStringLiteral("PRUEBA_AMBOS"));
  const auto antesTexto = guardada(QStringLiteral("PRUEBA_TEXTO"));

  // Not confirmed, or the printer dialog cancelled: nothing at all.
  struct Caso {
    int respuesta;
    // False means the printer dialog is cancelled after the user has already said yes.
    bool dialogo;
  } nada[] = {{vb::No, true}, {vb::Yes, false}};
  for (const auto& c : nada) {
    mensajes->limpiar();
    mensajes->responder(c.respuesta);
    if (c.dialogo)
      dialogoAcepta({QStringLiteral("Tickera"), 0, 0, 0});
    else
      dialogoCancelado();
    control<QPushButton>("bConfigurarTickera")->click();
    EXPECT_EQ(guardada(QStringLiteral("PRUEBA_TEXTO")).NombreImpresora_DOS, antesTexto.NombreImpresora_DOS);
    EXPECT_EQ(guardada(QStringLiteral("PRUEBA_TEXTO")).PaginaDOS_AlturaPagina, 66);
    // One message means the question was asked and no result was announced, even after a yes.
    EXPECT_EQ(mensajes->preguntas().size(), 1u);
  }

  // Unstored edits of the report shown are dropped.
  ASSERT_TRUE(escribir("txtNumeroCopias0", QStringLiteral("7")));
  mensajes->limpiar();
  mensajes->responder(vb::Yes);
  dialogoAcepta({QStringLiteral("Tickera"), 0, 0, 0});
  control<QPushButton>("bConfigurarTickera")->click();
  // The confirmation comes first and the announcement of the result second.
  ASSERT_EQ(mensajes->preguntas().size(), 2u);
  EXPECT_EQ(mensajes->preguntas()[0].titulo, QStringLiteral("Asignación de Tickera"));
  EXPECT_TRUE(mensajes->ultima().texto.startsWith(QStringLiteral("La impresora tickera \"Tickera\" ha sido asignada")));
  // The announcement lists the changed reports by name, each on a line of its own, hence the
  // leading newline.
  EXPECT_TRUE(mensajes->ultima().texto.contains(QStringLiteral("\nSolo texto")));
  EXPECT_FALSE(mensajes->ultima().texto.contains(QStringLiteral("Solo gráfico")));

  for (const char* clave : {"PRUEBA_TEXTO", "PRUEBA_AMBOS"}) {
    const auto t = guardada(QString::fromLatin1(clave));
    EXPECT_EQ(t.NombreImpresora_DOS, QStringLiteral("Tickera")) << clave;
    // The page height drops from 66 to 33 along with the printer, so the assignment sets more than
    // the printer name.
    EXPECT_EQ(t.PaginaDOS_AlturaPagina, 33) << clave;
    EXPECT_EQ(t.EmulacionImpresora_DOS, 3) << clave;
  }
  // The 7 typed before is neither stored nor left in the working copy: the report was read again
  // after the assignment.
  EXPECT_EQ(guardada(QStringLiteral("PRUEBA_AMBOS")).NumeroCopias_Windows, 1);
  EXPECT_EQ(ventana->CopiaTrabajo().NumeroCopias_Windows, 1);
  EXPECT_TRUE(guardada(QStringLiteral("PRUEBA_GRAFICO")).NombreImpresora_DOS.isEmpty());
  EXPECT_EQ(guardada(QStringLiteral("PRUEBA_GRAFICO")).PaginaDOS_AlturaPagina, 66);
}

TEST_F(OpcionReporte, RestablecerRehaceLaLista) {
  // A built-in report changed earlier goes back to its built-in values.
  const auto incorporada = estado->Configuraciones().Buscar(QStringLiteral("REPORTES_5"));
  ASSERT_TRUE(incorporada.has_value());
  auto cambiada = *incorporada;
  // Adding to the built-in number guarantees a difference whatever that number is, so the final
  // comparison cannot pass without a real reset.
  cambiada.NumeroCopias_Windows = incorporada->NumeroCopias_Windows + 7;
  guardar(cambiada);
  abrir(QStringLiteral("PRUEBA_TEXTO"));
  // Answering no must leave both the collection and the list alone.
  mensajes->responder(vb::No);
  control<QPushButton>("bResetear")->click();
  EXPECT_TRUE(textosLista().contains(QStringLiteral("PRUEBA: Solo texto")));

  mensajes->responder(vb::Yes);
  control<QPushButton>("bResetear")->click();
  // Ours were only in the collection: gone, and gone from the list too.
  const QStringList textos = textosLista();
  EXPECT_FALSE(textos.contains(QStringLiteral("PRUEBA: Solo texto")));
  int listables = 0;
  // Subreports have no row in the list, so they are left out of the count it is compared with.
  for (const auto& t : estado->Configuraciones().Entradas())
    if (!t.EsSubReporte) ++listables;
  EXPECT_EQ(textos.size(), listables);
  // Without this, an emptied collection would pass the comparison above as 0 against 0.
  EXPECT_GT(listables, 100);
  EXPECT_EQ(guardada(QStringLiteral("REPORTES_5")).NumeroCopias_Windows, incorporada->NumeroCopias_Windows);
  // Whatever is shown now is a stored entry.
  if (!textos.isEmpty()) {
    EXPECT_TRUE(estado->Configuraciones().Contiene(ventana->ClaveMostrada()));
  }
}

TEST_F(OpcionReporte, PlantillasYEmulaciones) {
  abrir(QStringLiteral("PRUEBA_AMBOS"));
  // A report that may not be customised refuses a graphic template.
  frmOpcionReporte::EstablecerDialogoArchivo(
      [](QWidget*, const QString&, const QString&, const QString&) { return QStringLiteral("/plantillas/otra.vrd"); });
  control<QToolButton>("bAbrirPlantilla0")->click();
  EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("Este reporte no se puede personalizar con plantillas"));
  EXPECT_TRUE(ventana->CopiaTrabajo().RutaPlantilla_Windows.isEmpty());

  control<QToolButton>("bAbrirPlantilla1")->click();
  EXPECT_EQ(ventana->CopiaTrabajo().RutaPlantilla_DOS, QStringLiteral("/plantillas/otra.vrd"));
  // No path comes back, as from a cancelled dialog, and the template chosen before must survive.
  frmOpcionReporte::EstablecerDialogoArchivo(
      [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
  control<QToolButton>("bAbrirPlantilla1")->click();
  EXPECT_EQ(ventana->CopiaTrabajo().RutaPlantilla_DOS, QStringLiteral("/plantillas/otra.vrd"));

  // The editor opens on the chosen emulation with the window's right; a
  // slot gone afterwards falls back to the first.
  auto* cmb = control<QComboBox>("cmbEmulacion");
  // Slot 5 is chosen by id. The first visit to the editor leaves it in place, so the selection
  // must still be 5 when the combo box is filled again.
  cmb->setCurrentIndex(cmb->findData(5));
  control<QToolButton>("bAbrirEmulacion1")->click();
  EXPECT_EQ(emulaciones->abierta, 5);
  EXPECT_TRUE(emulaciones->conPermiso);
  EXPECT_EQ(cmb->currentData().toInt(), 5);
  emulaciones->quitarAlEditar = true;
  control<QToolButton>("bAbrirEmulacion1")->click();
  // Slot 5 is gone, so the first one left, id 1, takes over. The working copy has to follow, or
  // the report would keep an emulation that no longer exists.
  EXPECT_EQ(cmb->currentData().toInt(), 1);
  EXPECT_EQ(ventana->CopiaTrabajo().EmulacionImpresora_DOS, 1);
}

}  // namespace

namespace {

// Enter acts like Tab in a number box. It is tried with the main key on a refused value and with
// the keypad key on an accepted one, because Qt reports them as different keys.
TEST_F(OpcionReporte, EnterPasaAlSiguienteSinPulsarBotones) {
  abrir(QStringLiteral("PRUEBA_TEXTO"), 2);
  auto* copias = control<QLineEdit>("txtNumeroCopias1");
  copias->setFocus();
  copias->selectAll();
  QTest::keyClick(copias, Qt::Key_Backspace);
  QTest::keyClicks(copias, QStringLiteral("0"));
  QTest::keyClick(copias, Qt::Key_Return);
  // Refused: the box keeps the focus, and no button of the window ran.
  EXPECT_TRUE(copias->hasFocus());
  EXPECT_TRUE(ventana->isVisible());
  // The refusal and nothing else: a button run by the same key press would have added its own
  // question.
  EXPECT_EQ(mensajes->preguntas().size(), 1u);
  copias->selectAll();
  QTest::keyClick(copias, Qt::Key_Backspace);
  QTest::keyClicks(copias, QStringLiteral("2"));
  QTest::keyClick(copias, Qt::Key_Enter);
  EXPECT_FALSE(copias->hasFocus());
  EXPECT_EQ(ventana->CopiaTrabajo().NumeroCopias_DOS, 2);
  EXPECT_EQ(mensajes->preguntas().size(), 1u);  // "Asignar Tickera" never asked
}

}  // namespace

// A configuration nobody edited holds 0 copies: the window shows one copy
// and closes without refusing a number the user never typed.
TEST_F(OpcionReporte, UnaConfiguracionSinCopiasMuestraUnaYCierraSinAvisos) {
  auto t = config(QStringLiteral("PRUEBA_NUEVA"), QStringLiteral("Nunca editada"), true, true);
  t.NumeroCopias_Windows = 0;
  t.NumeroCopias_DOS = 0;
  guardar(t);
  abrir(QStringLiteral("PRUEBA_NUEVA"));
  // The 1 is what the window displays for a stored 0; without that, the box would hold a number
  // its own check refuses.
  EXPECT_EQ(control<QLineEdit>("txtNumeroCopias0")->text(), QStringLiteral("1"));
  EXPECT_EQ(control<QLineEdit>("txtNumeroCopias1")->text(), QStringLiteral("1"));
  // Puts the user in the box that could object, so clicking the close button has to get past its
  // validation.
  control<QLineEdit>("txtNumeroCopias0")->setFocus();
  mensajes->limpiar();
  control<QPushButton>("bCancelar")->click();
  EXPECT_TRUE(mensajes->preguntas().empty());
  EXPECT_FALSE(ventana->isVisible());
}
