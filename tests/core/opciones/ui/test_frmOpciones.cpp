// The System Options window: rights, the category tree, page switching, and
// the loading and saving engine on the real window.
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "AyudaOpciones.h"
#include "AyudaVentanaOpciones.h"
#include "b2b/basB2B.h"
#include "cinta/DefinicionCinta.h"
#include "errores/CatalogoErroresVB.h"
#include "opciones/CambiosOpciones.h"
#include "opciones/ui/AbrirOpcionesSistema.h"
#include "texto/TablaCadenas.h"
#include "ui/cinta/VistaBackstage.h"

namespace {

// Shared because the same text is the window's title, the heading for entries without a page of
// their own, the title of its messages and the name of its backstage page.
const QString kTitulo = QStringLiteral("Opciones del Sistema");

TEST_F(PruebaVentanaOpciones, SinElDerechoDeAbrirLaVentanaNoSeMuestra) {
  permisos.concedidos.clear();
  // The window object can be built without the right; the refusal shows in PermisoOK. Whoever
  // opens the window must ask, as AbrirOpcionesSistema does: it answers false and shows a single
  // message.
  EXPECT_FALSE(abrir()->PermisoOK());
  EXPECT_FALSE(AbrirOpcionesSistema(nullptr, contexto()));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al administrador del sistema."));
  EXPECT_EQ(mensajes.ultima().titulo, kTitulo);
  EXPECT_EQ(mensajes.ultima().estilo & vb::Exclamation, vb::Exclamation);
}

TEST_F(PruebaVentanaOpciones, ElArbolTieneSusCategoriasExpandidas) {
  // entrada is the category's fixed number, not its position in the tree, and a null padre marks a
  // top-level node.
  struct Nodo { int entrada; const char* texto; const char* padre; };
  // Children follow the order of their entries: under entry 1 come 2, 3, 5, 6 and 11, so child 3
  // is entry 6, Dispositivos. Entry 12 is the first child of entry 4.
  const Nodo nodos[] = {
      {1, "Opciones de este equipo", nullptr}, {2, "Apariencia", "Opciones de este equipo"},
      {3, "Equipo Dedicado", "Opciones de este equipo"}, {4, "Opciones Globales", nullptr},
      {5, "Punto de Venta", "Opciones de este equipo"}, {6, "Dispositivos", "Opciones de este equipo"},
      {7, "Gavetas y Displays", "Dispositivos"}, {8, "Balanza electrónica", "Dispositivos"},
      {9, "Colectora de Datos", "Dispositivos"}, {10, "Configuración OPOS", "Dispositivos"},
      {11, "Renglones", "Opciones de este equipo"}, {12, "Servidor VelmoraCloud", "Opciones Globales"},
      {13, "Emisión de documentos", "Opciones Globales"}, {14, "Servicios", "Opciones Globales"},
      {15, "Activar Funciones", "Opciones Globales"}, {16, "Cuenta Administrativa", "Opciones Globales"},
      {17, "Alícuota IVA", "Opciones Globales"}, {18, "Imagen de la Empresa", "Opciones Globales"},
      {19, "Envío de e-mail", "Opciones Globales"}};
  auto v = abrir();
  EXPECT_EQ(v->windowTitle(), kTitulo);
  auto* arbol = control<QTreeWidget>(*v, "tvOpciones");
  ASSERT_EQ(arbol->topLevelItemCount(), 2);
  for (const Nodo& n : nodos) {
    SCOPED_TRACE(n.texto);
    QTreeWidgetItem* it = v->nodoCategoria(n.entrada);
    // Has to be an ASSERT, since the node is dereferenced right after it.
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->text(0), QString::fromUtf8(n.texto));
    // A top-level node has no parent, and both sides then become an empty text.
    EXPECT_EQ(it->parent() ? it->parent()->text(0) : QString(), n.padre ? QString::fromUtf8(n.padre) : QString());
    if (it->childCount() > 0) {
      EXPECT_TRUE(it->isExpanded());
    }
  }
  // Children keep the table's order.
  EXPECT_EQ(arbol->topLevelItem(0)->child(3)->text(0), QStringLiteral("Dispositivos"));
  EXPECT_EQ(arbol->topLevelItem(1)->child(0)->text(0), QStringLiteral("Servidor VelmoraCloud"));
}

TEST_F(PruebaVentanaOpciones, ElegirUnaCategoriaMuestraSuPaginaTituloYAyuda) {
  // Entry, page and help topic are three separate numberings: entry 7 shows page 2 with topic
  // 1024, and entry 10 shows page 7 with topic 1058.
  struct Caso { int entrada; int pagina; int ayuda; const char* titulo; };
  // The order matters. Entry 12 follows one with topic 1045 and must bring the topic back to 0,
  // and the grouping entries 1, 4 and 6 come after one with a page and must return to page 0 and
  // the general title.
  const Caso casos[] = {{7, 2, 1024, "Gavetas y Displays"}, {10, 7, 1058, "Configuración OPOS"},
                        {3, 10, 1045, "Equipo Dedicado"},   {12, 6, 0, "Servidor VelmoraCloud"},
                        {8, 9, 0, "Balanza electrónica"},   {1, 0, 0, "Opciones del Sistema"},
                        {4, 0, 0, "Opciones del Sistema"},  {6, 0, 0, "Opciones del Sistema"},
                        {9, 4, 0, "Colectora de Datos"}};
  auto v = abrir();
  EXPECT_EQ(v->paginaVisible(), 0);
  EXPECT_EQ(v->tituloCategoria(), kTitulo);
  auto* arbol = control<QTreeWidget>(*v, "tvOpciones");
  auto* paneles = control<QStackedWidget>(*v, "pbO");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    arbol->setCurrentItem(v->nodoCategoria(c.entrada));
    EXPECT_EQ(v->paginaVisible(), c.pagina);
    EXPECT_EQ(v->HelpContextID(), c.ayuda);
    EXPECT_EQ(v->tituloCategoria(), QString::fromUtf8(c.titulo));
    // Each panel of the stack is named pbO_ plus its page number, so this confirms that the panel
    // really on top agrees with what paginaVisible reports.
    EXPECT_EQ(paneles->currentWidget()->objectName(), QStringLiteral("pbO_%1").arg(c.pagina));
  }
}

// The window, with every page it has, fits a 1366x768 screen: its Guardar
// button stays on the screen.
TEST_F(PruebaVentanaOpciones, CabeEnUnaPantallaDe1366x768) {
  auto v = abrir();
  v->show();
  auto* arbol = control<QTreeWidget>(*v, "tvOpciones");
  // Goes through the categories so that their pages have been on display before measuring. The
  // null test lets the loop run over numbers that have no node.
  for (int e = 0; e <= 12; ++e)
    if (QTreeWidgetItem* n = v->nodoCategoria(e)) arbol->setCurrentItem(n);
  // Lets the pending layout work finish; otherwise the sizes read below could be those from before
  // the pages were shown.
  QApplication::processEvents();
  // The two minimum sizes tell how far the window can be shrunk, the other two how large it
  // prefers to be and is now. All four must fit, since a minimum above 768 would keep the user
  // from making it smaller.
  for (const QSize t : {v->minimumSizeHint(), v->minimumSize(), v->sizeHint(), v->size()}) {
    EXPECT_LE(t.width(), 1366) << t.width() << "x" << t.height();
    EXPECT_LE(t.height(), 768) << t.width() << "x" << t.height();
  }
}

// A page without a factory gives a null pagina, and its place in the stack is taken by a label
// with the usual pbO_ name. The loop asks the factory which case applies, so it holds whichever
// pages are registered.
TEST_F(PruebaVentanaOpciones, UnaPaginaSinRegistrarDiceQueNoEstaDisponible) {
  auto v = abrir();
  for (int p = 1; p < frmOpciones::kNumeroPaginas; ++p) {
    SCOPED_TRACE(p);
    const bool registrada = FabricaPaginasOpciones::registrada(p);
    EXPECT_EQ(v->pagina(p) != nullptr, registrada);
    if (!registrada) {
      auto* aviso = v->findChild<QLabel*>(QStringLiteral("pbO_%1").arg(p));
      ASSERT_NE(aviso, nullptr);
      EXPECT_TRUE(aviso->text().contains(QStringLiteral("no está disponible")));
    }
  }
  // Pins the pages that must be registered; the loop above would also pass if one of them were
  // missing.
  for (int p : {2, 4, 6, 7, 9}) EXPECT_NE(v->pagina(p), nullptr) << p;
}

TEST_F(PruebaVentanaOpciones, GuardarEscribeSoloLoQueCambioYAvisaCadaVez) {
  // A complete drawer setup, so that each value reset when the drawer is switched off differs from
  // what was there.
  poner(eGaveta_NumeroPuerto, 3);
  poner(eGaveta_BPS, 9600);
  poner(eGaveta_StringApertura, QStringLiteral("ABC"));
  auto v = abrir();
  // Another program changes settings of other pages while the window is open.
  poner(eColector_Puerto, 5);
  ASSERT_TRUE(zel.Registro_SetValor(QStringLiteral("Balanza"), QStringLiteral("Puerto"), 4, eNumerico));

  // The only edit in this window; everything else it saves must come from the drawer being off.
  control<QCheckBox>(*v, "chkGavetaDisplay_1")->setChecked(false);
  // The second click finds nothing changed and must still confirm, so the count of messages equals
  // the number of clicks.
  for (int vez = 1; vez <= 2; ++vez) {
    control<QPushButton>(*v, "bGuardar")->click();
    EXPECT_EQ(mensajesCon(QStringLiteral("Cambios guardados con éxito")), vez) << mensajes.ultima().texto.toStdString();
  }
  EXPECT_EQ(mensajes.ultima().titulo, kTitulo);
  EXPECT_EQ(mensajes.ultima().estilo & vb::Information, vb::Information);
  // Switching the drawer off resets the whole group, not just the port: speed 0, opening string U,
  // no printer chosen and emulation 1.
  EXPECT_EQ(numero(eGaveta_NumeroPuerto), -1);
  EXPECT_EQ(numero(eGaveta_BPS), 0);
  EXPECT_EQ(texto(eGaveta_StringApertura), QStringLiteral("U"));
  EXPECT_EQ(texto(eGaveta_Impresora_Seleccionar), QString());
  EXPECT_EQ(numero(eGaveta_Impresora_Emulacion), 1);
  // The window had loaded older values for the collector and the scale. Finding 5 and 4 here
  // proves that it compares with what it loaded and leaves unchanged settings alone, instead of
  // writing them back over the other program's.
  EXPECT_EQ(numero(eColector_Puerto), 5);
  EXPECT_EQ(registro(QStringLiteral("Balanza"), QStringLiteral("Puerto")), 4);
  EXPECT_EQ(perifericos.definidos.size(), 0u);

  // Reloading shows the drawer off with the first COM port selected.
  auto otra = abrir();
  EXPECT_FALSE(control<QCheckBox>(*otra, "chkGavetaDisplay_1")->isChecked());
  EXPECT_EQ(control<QComboBox>(*otra, "cmbGavetaDisplayPuerto_1")->currentText(), QStringLiteral("COM1"));
}

TEST_F(PruebaVentanaOpciones, SinElDerechoDeEdicionTodoEsDeSoloLecturaYNoSeGuarda) {
  permisos.concedidos = {frmOpciones::kPermisoVentana};
  poner(eGaveta_NumeroPuerto, 3);
  auto v = abrir();
  ASSERT_TRUE(v->PermisoOK());
  EXPECT_FALSE(v->PermitirEdicion());
  EXPECT_FALSE(control<QPushButton>(*v, "bGuardar")->isEnabled());
  for (const char* n : {"chkGavetaDisplay_1", "chkHabilitarBalanza", "chkColectorDatos_0"})
    EXPECT_FALSE(control<QWidget>(*v, n)->isEnabled()) << n;
  EXPECT_FALSE(control<QWidget>(*v, "txtServidorVWeb")->isEnabled());

  // setChecked works on a disabled control too, so there is now a real change waiting and the
  // refusal has to come from GuardarPagina, not from the lack of edits.
  control<QCheckBox>(*v, "chkGavetaDisplay_1")->setChecked(false);
  EXPECT_FALSE(v->GuardarPagina(0));
  EXPECT_EQ(numero(eGaveta_NumeroPuerto), 3);
  EXPECT_EQ(mensajesCon(QStringLiteral("Cambios guardados con éxito")), 0);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No tiene permiso para modificar las opciones del sistema."));
}

TEST_F(PruebaVentanaOpciones, UnAlmacenQueRehusaMuestraElErrorYLaVentanaSigueAbierta) {
  poner(eGaveta_NumeroPuerto, -1);
  auto v = abrir();
  // Shown so that the later isVisible check means something: it would be false for a window that
  // was never shown.
  v->show();
  control<QCheckBox>(*v, "chkGavetaDisplay_1")->setChecked(true);
  // The registry root is broken only after loading and editing, so the failure falls on the save
  // and not on opening the window.
  ayuda_opciones::romperRaiz(HKEY_LOCAL_MACHINE);
  control<QPushButton>(*v, "bGuardar")->click();
  // Repaired before any ASSERT: a failed one leaves the test at once and the root would stay
  // broken.
  ayuda_opciones::repararRaiz(HKEY_LOCAL_MACHINE);

  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Error"));
  EXPECT_EQ(mensajes.ultima().texto, CatalogoErroresVB::descripcion(CambiosOpciones::kErrorGuardarOpciones));
  EXPECT_EQ(mensajesCon(QStringLiteral("Cambios guardados con éxito")), 0);
  EXPECT_TRUE(v->isVisible());
  // Once the store works again the same edit saves.
  mensajes.limpiar();
  // The failed save must not have marked the edit as stored, or this click would find nothing to
  // write. The port becomes 1 because COM1 is the entry selected for a drawer that was off.
  control<QPushButton>(*v, "bGuardar")->click();
  EXPECT_EQ(mensajesCon(QStringLiteral("Cambios guardados con éxito")), 1);
  EXPECT_EQ(numero(eGaveta_NumeroPuerto), 1);
}

TEST_F(PruebaVentanaOpciones, CerrarSinGuardarNoGuardaNada) {
  poner(eColector_Puerto, 2);
  bool visto = false;
  // AbrirOpcionesSistema blocks in a modal event loop, so the edit and the close are queued
  // beforehand and run once that loop starts.
  QTimer::singleShot(0, [&] {
    auto* v = qobject_cast<frmOpciones*>(QApplication::activeModalWidget());
    // Without the expected window nothing is done and visto stays false, which makes the test fail
    // below.
    if (!v) return;
    visto = true;
    v->findChild<QCheckBox*>(QStringLiteral("chkColectorDatos_0"))->setChecked(false);
    v->close();
  });
  EXPECT_TRUE(AbrirOpcionesSistema(nullptr, contexto()));
  EXPECT_TRUE(visto);
  EXPECT_EQ(numero(eColector_Puerto), 2);
  // Leaving with unsaved edits asks nothing and reports nothing; they are simply dropped.
  EXPECT_EQ(mensajes.preguntas().size(), 0u);
}

// However the window is left (Esc, Cancelar, its close box), the next visit
// shows it whole: every page, with the stored values and none of the edits
// left unsaved. From the command it is a new window each time; hosted in the
// backstage, as the main window hosts it, it is the same window, which stays
// in its page, and Esc goes on to close the backstage.
TEST_F(PruebaVentanaOpciones, SalirDeLaVentanaNoLaDejaVaciaParaLaSiguienteVez) {
  // The stored state that each visit must show again: this address, and the collector switched on
  // at port 2.
  ASSERT_TRUE(basB2B::EstablecerServidorB2B(dbo, QStringLiteral("https://nube.ejemplo.com")));
  poner(eColector_Puerto, 2);
  enum class Salida { Esc, Cancelar, Cierre };
  const struct {
    const char* caso;
    Salida salida;
  } salidas[] = {{"Esc", Salida::Esc}, {"Cancelar", Salida::Cancelar}, {"close box", Salida::Cierre}};
  // Leaves edits on two different pages, the cloud server and the data collector, and then takes
  // the requested way out without saving.
  const auto editarYSalir = [&](frmOpciones& v, Salida s) {
    control<QTreeWidget>(v, "tvOpciones")->setCurrentItem(v.nodoCategoria(12));
    auto* servidor = control<QLineEdit>(v, "txtServidorVWeb");
    servidor->setText(QStringLiteral("https://otro.invalid"));
    control<QCheckBox>(v, "chkColectorDatos_0")->setChecked(false);
    switch (s) {
      // The key goes to the address field, where a user would be typing, so the field must let Esc
      // through to the window.
      case Salida::Esc: QTest::keyClick(servidor, Qt::Key_Escape); break;
      case Salida::Cancelar: v.reject(); break;
      case Salida::Cierre: v.close(); break;
    }
  };
  // What a whole window means here: each registered page exists, and both edited controls are back
  // at their stored values.
  const auto completa = [&](const frmOpciones& v) {
    for (int p = 1; p < frmOpciones::kNumeroPaginas; ++p)
      EXPECT_EQ(v.pagina(p) != nullptr, FabricaPaginasOpciones::registrada(p)) << p;
    EXPECT_EQ(control<QLineEdit>(v, "txtServidorVWeb")->text(), QStringLiteral("https://nube.ejemplo.com"));
    EXPECT_TRUE(control<QCheckBox>(v, "chkColectorDatos_0")->isChecked());
    EXPECT_TRUE(control<QPushButton>(v, "bEnvioEmail")->isEnabled());
  };

  for (const auto& c : salidas) {
    SCOPED_TRACE(c.caso);
    {
      SCOPED_TRACE("from the command");
      int vistas = 0;
      // The callback is queued before the blocking call and closes the window itself; otherwise
      // the call would not return.
      QTimer::singleShot(0, [&] {
        if (auto* v = qobject_cast<frmOpciones*>(QApplication::activeModalWidget())) {
          ++vistas;
          editarYSalir(*v, c.salida);
        }
      });
      EXPECT_TRUE(AbrirOpcionesSistema(nullptr, contexto()));
      // A second window opened by a second call: this one checks, edits nothing and closes.
      QTimer::singleShot(0, [&] {
        if (auto* v = qobject_cast<frmOpciones*>(QApplication::activeModalWidget())) {
          ++vistas;
          completa(*v);
          v->close();
        }
      });
      EXPECT_TRUE(AbrirOpcionesSistema(nullptr, contexto()));
      // Each callback does nothing if it finds no window, so the count proves that both visits
      // really took place.
      EXPECT_EQ(vistas, 2);
    }
    {
      SCOPED_TRACE("in the backstage");
      VistaBackstage b;
      b.agregarPagina(kPaginaOpciones, kTitulo);
      auto* v = new frmOpciones(contexto());
      // In the backstage the test does the host's part itself: it fills the window and must get
      // true before installing it as a page.
      ASSERT_TRUE(v->LlenarCodigo());
      b.establecerPagina(kPaginaOpciones, v);
      // Connected before the exit is taken, so that the signal emitted by Esc is not missed.
      QSignalSpy cerrar(&b, &VistaBackstage::cerrar);
      b.show();
      b.seleccionarPagina(kPaginaOpciones);
      editarYSalir(*v, c.salida);
      // Esc is passed on and closes the backstage once; Cancelar and the close box leave it open.
      EXPECT_EQ(cerrar.size(), c.salida == Salida::Esc ? 1 : 0);
      // Hiding and showing the backstage stands for leaving and coming back. The window object is
      // not built again, so the edits can only be gone if it reloads its values.
      b.hide();
      b.show();
      b.seleccionarPagina(kPaginaOpciones);
      EXPECT_EQ(b.ventanaPagina(kPaginaOpciones), v);
      // Rejecting or closing a window normally hides it, and as a page it would then leave an
      // empty space; it must be visible again on return.
      EXPECT_TRUE(v->isVisible());
      completa(*v);
    }
  }
  // Covers the three ways out in both places: none of the visits may have produced a message.
  EXPECT_EQ(mensajes.preguntas().size(), 0u);
}

}  // namespace
