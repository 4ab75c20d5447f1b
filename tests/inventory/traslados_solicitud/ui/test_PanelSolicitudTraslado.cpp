// The deferred-mode controls of the transfer window, on each engine: the
// destination points with "(Seleccionar)" first, Validar without a point
// only warning, the approval's questions before it writes and its
// messages after, and the list of pending requests with its filter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "MensajesGuionados.h"
#include "PruebaSolicitudTraslado.h"
#include "seguridad/Seguridad.h"
#include "traslados/ui/DialogoSolicitudesTraslado.h"
#include "traslados/ui/PanelSolicitudTraslado.h"

namespace {

// Under a display (VELMORA_CAPTURA=folder), the screen as it stands.
void captura(const char* nombre) {
  // Without the variable the function returns at once, so ordinary runs need neither a display nor
  // the external program.
  const QByteArray carpeta = qgetenv("VELMORA_CAPTURA");
  if (carpeta.isEmpty()) return;
  // Twenty rounds of 25 ms give the window about half a second to be drawn before the picture is
  // taken.
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(25);
  }
  // Takes the whole root window and waits until the program ends. The exit code is ignored, so a
  // failed picture does not fail the test.
  QProcess::execute(QStringLiteral("import"),
                    {QStringLiteral("-window"), QStringLiteral("root"),
                     QString::fromLocal8Bit(carpeta) + u'/' + QString::fromLatin1(nombre) + QStringLiteral(".png")});
}

// Fixture for the panel: requests and snapshots come from the base class, and message boxes are
// answered from the script in mensajes_, so no test waits for a user.
class PanelSolicitud : public PruebaSolicitudTraslado {
 protected:
  // Returns a panel with the fixture's options and its points already loaded. The caller owns it,
  // and it works on db_, so it has to go before the fixture does.
  std::unique_ptr<PanelSolicitudTraslado> panel() {
    auto p = std::make_unique<PanelSolicitudTraslado>(db_);
    p->EstablecerOpciones(opciones());
    EXPECT_TRUE(p->LlenarPuntos());
    return p;
  }
};

TEST_P(PanelSolicitud, PuntosDestinoConSeleccionarPrimero) {
  auto p = panel();
  QComboBox* c = p->cmbPuntoDestino();
  EXPECT_EQ(c->objectName(), QStringLiteral("cmbPuntoDestino"));
  EXPECT_EQ(p->lbDestino()->text(), QStringLiteral("Destino:"));
  QStringList textos;
  for (int i = 0; i < c->count(); ++i) textos << c->itemText(i);
  EXPECT_EQ(textos, (QStringList{"(Seleccionar)", "Casa Matriz (P1)", "Tienda Ñuñoa (P2)", "Sin sede (P3)",
                                 "Sucursal Cuatro (P4)"}));
  EXPECT_EQ(c->currentIndex(), 0);
  // The first entry carries no code, and that is how PuntoDestino() comes to report that nothing
  // is chosen.
  EXPECT_TRUE(c->itemData(0).toString().isEmpty());
  EXPECT_TRUE(p->PuntoDestino().isEmpty());
  // Attached after the points are loaded, so that only the selection below is counted.
  QSignalSpy cambio(p.get(), &PanelSolicitudTraslado::puntoDestinoCambiado);
  // The code is found in any case, but what is kept and signalled is the listed spelling, P2.
  EXPECT_TRUE(p->SeleccionarPunto(QStringLiteral("p2")));
  EXPECT_EQ(p->PuntoDestino(), QStringLiteral("P2"));
  ASSERT_EQ(cambio.size(), 1);
  EXPECT_EQ(cambio.at(0).at(0).toString(), QStringLiteral("P2"));
  // P5 is not offered in the list: the call reports failure and leaves the earlier choice in
  // place.
  EXPECT_FALSE(p->SeleccionarPunto(QStringLiteral("P5")));
  EXPECT_EQ(p->PuntoDestino(), QStringLiteral("P2"));
  // Filling again starts over at "(Seleccionar)".
  EXPECT_TRUE(p->LlenarPuntos());
  EXPECT_TRUE(p->PuntoDestino().isEmpty());
  EXPECT_EQ(PanelSolicitudTraslado::TituloVentana(), QStringLiteral("Traslado de artículos a otro inventario"));
}

// Approving with no point chosen has to stop before the confirmation: a single warning, the focus
// on the list of points and an unchanged database.
TEST_P(PanelSolicitud, SinPuntoSoloAvisa) {
  auto p = panel();
  p->EstablecerSolicitud(solicitud_);
  p->show();
  // Qt reports a focus widget only for the active window, so the focus check below needs the panel
  // shown and activated.
  QApplication::setActiveWindow(p.get());
  // Snapshot compared again after the attempt, to prove that nothing was written.
  const QString antes = foto();
  EXPECT_EQ(p->AprobarSolicitud(), AprobacionSolicitudTraslado::Resultado::Rechazada);
  // One message in all, so the user was warned without being asked to confirm.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Favor seleccione un punto destino"));
  EXPECT_EQ(mensajes_.ultima().titulo, Seguridad::NombreProducto());
  EXPECT_EQ(mensajes_.ultima().estilo, vb::OKOnly | vb::Exclamation);
  EXPECT_EQ(QApplication::focusWidget(), p->cmbPuntoDestino());
  EXPECT_EQ(foto(), antes);
  EXPECT_EQ(picks_, 0);
}

TEST_P(PanelSolicitud, LaAprobacionPreguntaAntesYAvisaDespues) {
  const struct {
    const char* nombre;
    int confirma;
    // Answer to the second question, which comes only after an approval. When it is 0 no second
    // answer is scripted and only one message may appear.
    int revisar;  // 0: not asked
    bool orden;
    // Name of the one signal expected to follow the second answer; empty when neither may be sent.
    const char* senal;
  } casos[] = {
      {"no confirma", vb::No, 0, false, ""},
      {"aprueba y revisa otras", vb::Yes, vb::Yes, true, "revisarOtras"},
      {"aprueba y cierra", vb::Yes, vb::No, true, "cerrarVentana"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new request for each case, because an approval marks the request and would spoil the next
    // one.
    const qint32 id = solicitud();
    // Empties the record of earlier messages, so that index 0 below is this case's confirmation.
    mensajes_.limpiar();
    // Answers are used in the order the questions come: first the confirmation, then whether to
    // look at other requests.
    mensajes_.responder(c.confirma);
    if (c.revisar) mensajes_.responder(c.revisar);
    auto p = panel();
    ASSERT_TRUE(p->SeleccionarPunto(QStringLiteral("P2")));
    p->EstablecerSolicitud(id);
    QSignalSpy aprobada(p.get(), &PanelSolicitudTraslado::solicitudAprobada);
    QSignalSpy revisar(p.get(), &PanelSolicitudTraslado::revisarOtras);
    QSignalSpy cerrar(p.get(), &PanelSolicitudTraslado::cerrarVentana);
    // What the database holds when the last question is asked.
    int ordenesAlPreguntar = -1;
    const auto r = p->AprobarSolicitud();
    ordenesAlPreguntar = ordenes(id);
    // Answering No gives Cancelada, which is distinct from Rechazada, the result when the approval
    // itself is refused.
    EXPECT_EQ(r, c.orden ? AprobacionSolicitudTraslado::Resultado::Aprobada
                         : AprobacionSolicitudTraslado::Resultado::Cancelada);
    // ASSERT rather than EXPECT, since the entries are read by index below.
    ASSERT_EQ(mensajes_.preguntas().size(), c.revisar ? 2u : 1u);
    const auto& q = mensajes_.preguntas()[0];
    EXPECT_EQ(q.texto, QStringLiteral("¿Seguro desea generar la correspondiente \"Orden de Entrada\" para el punto P2?"));
    EXPECT_EQ(q.titulo, QStringLiteral("Aprobar solicitud"));
    // The second button, No, is the default, so pressing Enter by reflex approves nothing.
    EXPECT_EQ(q.estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
    EXPECT_EQ(ordenesAlPreguntar, c.orden ? 1 : 0);
    // The mark on the request and its order go together: both after Yes, neither after No.
    EXPECT_EQ(marcada(id), c.orden);
    EXPECT_EQ(aprobada.size(), c.orden ? 1 : 0);
    // Comparing as QLatin1String compares the characters; comparing the bare pointers would not be
    // reliable.
    EXPECT_EQ(revisar.size(), QLatin1String(c.senal) == QLatin1String("revisarOtras") ? 1 : 0);
    EXPECT_EQ(cerrar.size(), QLatin1String(c.senal) == QLatin1String("cerrarVentana") ? 1 : 0);
    // After a No there is no second message and no approval signal to read.
    if (!c.orden) continue;
    const auto& fin = mensajes_.preguntas()[1];
    EXPECT_EQ(fin.titulo, QStringLiteral("Solicitud Aprobada"));
    EXPECT_EQ(fin.texto, QStringLiteral("Nueva \"Orden de Entrada\" ya disponible para que el punto P2 la descargue "
                                        "bajo el número de pedido ") +
                             p->UltimoNumeroPedido() + QStringLiteral("\n\n¿Desea revisar otras solicitudes de traslado?"));
    EXPECT_EQ(fin.estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
    // The signal carries the request and the order number, the same number that the closing
    // message shows.
    EXPECT_EQ(aprobada.at(0).at(0).toInt(), id);
    EXPECT_EQ(aprobada.at(0).at(1).toString(), p->UltimoNumeroPedido());
  }
}

TEST_P(PanelSolicitud, UnRechazoSeAvisaTrasDeshacer) {
  const struct {
    const char* nombre;
    // P1 receives for DEF, the inventory solicitud_ comes from, and P3 has no inventory at all.
    // Both can be picked in the list, so the refusal comes only on approval.
    const char* punto;
    const char* motivo;
  } casos[] = {{"mismo inventario", "P1", "es el mismo que el del punto origen"},
               {"sin sede", "P3", "no posee un inventario válido"}};
  // Taken once before the loop, so each case must leave the database as it was before the first.
  const QString antes = foto();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    // Only the confirmation needs a scripted answer; the warning that follows has just an OK
    // button.
    mensajes_.responder(vb::Yes);
    auto p = panel();
    ASSERT_TRUE(p->SeleccionarPunto(QString::fromLatin1(c.punto)));
    p->EstablecerSolicitud(solicitud_);
    EXPECT_EQ(p->AprobarSolicitud(), AprobacionSolicitudTraslado::Resultado::Rechazada);
    ASSERT_EQ(mensajes_.preguntas().size(), 2u);
    EXPECT_TRUE(mensajes_.ultima().texto.contains(QString::fromUtf8(c.motivo))) << mensajes_.ultima().texto.toStdString();
    EXPECT_EQ(mensajes_.ultima().estilo, vb::OKOnly | vb::Exclamation);
    // A refusal must leave no transaction open, and the snapshot below must match, so any work
    // begun has been undone.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(foto(), antes);
  }
}

TEST_P(PanelSolicitud, LaListaDeSolicitudesSeFiltraYEligeConEnter) {
  // Both later in date and higher in number than solicitud_, so it heads the list whichever order
  // is used.
  const qint32 inv2 = solicitud(QStringLiteral("INV2"), true, true, false, QStringLiteral("2026-03-12 08:00:00"));
  DialogoSolicitudesTraslado d(db_, {});
  d.show();
  QApplication::setActiveWindow(&d);
  EXPECT_EQ(d.Filas(), 2);
  QStringList cabeceras;
  for (int i = 0; i < d.Lista()->columnCount(); ++i) cabeceras << d.Lista()->headerItem()->text(i);
  EXPECT_EQ(cabeceras, SolicitudesTraslado::Columnas());
  EXPECT_EQ(d.Lista()->topLevelItem(0)->text(0), QStringLiteral("%1").arg(inv2, 5, 10, QLatin1Char('0')));
  captura("solicitudes_lista");
  QTest::keyClicks(d.Filtro(), QStringLiteral("inv2"));
  // Enter in the filter does two things here: it narrows the list to one row and, with that row,
  // accepts the dialog.
  QTest::keyClick(d.Filtro(), Qt::Key_Return);
  EXPECT_EQ(d.Filas(), 1);
  EXPECT_EQ(d.Elegido(), inv2);
  EXPECT_EQ(d.result(), QDialog::Accepted);

  // From the panel: the chosen request is signalled.
  auto p = panel();
  QSignalSpy elegida(p.get(), &PanelSolicitudTraslado::solicitudElegida);
  // The list opened below is modal and blocks until it closes, so the key press has to be queued
  // beforehand; the timer fires once the dialog's own event loop is running. Enter then takes the
  // first row, inv2.
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) QTest::keyClick(w, Qt::Key_Return);
  });
  const qint32 id = p->AbrirListaSolicitudes();
  EXPECT_EQ(id, inv2);
  // The return value and the signal must name the same request.
  ASSERT_EQ(elegida.size(), 1);
  EXPECT_EQ(elegida.at(0).at(0).toInt(), inv2);
}

TEST_P(PanelSolicitud, PanelEnPantalla) {
  auto p = panel();
  p->setWindowTitle(PanelSolicitudTraslado::TituloVentana());
  ASSERT_TRUE(p->SeleccionarPunto(QStringLiteral("P2")));
  p->resize(520, 60);
  p->show();
  captura("solicitudes_panel");
  p->cmbPuntoDestino()->showPopup();
  // Taken while the popup is open, hence between showPopup() and hidePopup().
  captura("solicitudes_puntos");
  p->cmbPuntoDestino()->hidePopup();
  // Measured with the control's own font, so the check holds on any display: the box must be at
  // least as wide as this text.
  EXPECT_GE(p->cmbPuntoDestino()->width(), p->cmbPuntoDestino()->fontMetrics().horizontalAdvance(
                                                 QStringLiteral("Sucursal Cuatro (P4)")));
}

}  // namespace

// Needed for the same reason as in any TEST_P suite: with no instantiation, none of the tests
// above would run.
VELMORA_EN_CADA_MOTOR(PanelSolicitud);
