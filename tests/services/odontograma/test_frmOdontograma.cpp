// The chart window on each engine: the versions 7 (older) and 9 (current)
// of a patient, printing the version shown (saving only a changed one, into
// that version), the close box that asks before anything is written, a
// picture that cannot be made refusing the save, the tooth menu with its
// states and the list of marked sections.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "MensajesGuionados.h"
#include "PruebaOdontograma.h"
#include "clinica/ui/AreaOdontograma.h"
#include "clinica/ui/DelegadoAnotacionesOdontograma.h"
#include "clinica/ui/Diente.h"
#include "clinica/ui/EntornoOdontograma.h"
#include "clinica/ui/frmOdontograma.h"
#include "clsDB.h"

namespace {

// Stands in for the dialogs and services the window asks for. Each dialog, menu or print request
// is noted in pedidos in the order it comes, and the answer is taken from the fields, which a test
// must set before the click that leads to the request.
class EntornoGuionado : public EntornoOdontograma {
 public:
  clsDB* db = nullptr;
  QStringList pedidos;
  // The id handed back as the user's pick in ElegirVersion; 0 stands for a dialog closed without
  // choosing.
  qint32 version = 0;
  QString anotacion;
  bool jpegFalla = false;
  // Called while the menu is open, so a test can look at the window at that moment. Left empty,
  // the menu closes with nothing picked.
  std::function<QAction*(QMenu&)> elegir;
  // Runs in place of the new-state dialog; a test uses it to add the state the user would have
  // created.
  std::function<void()> alNuevoEstado;

  clsDB* BaseDatos() override { return db; }
  // In lower case on purpose for the checks below, which expect the stored name to be LUIS.
  QString Usuario() override { return QStringLiteral("luis"); }
  QDateTime FechaHoraServidor() override { return QDateTime(QDate(2026, 6, 1), QTime(9, 30)); }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  QString MascaraFecha() override { return QStringLiteral("dd/mm/yyyy"); }
  bool ElegirVersion(clsDB&, const QString& sql, QWidget*, qint32& id) override {
    pedidos << QStringLiteral("versiones ") + sql;
    id = version;
    return id > 0;
  }
  QString PedirAnotacion(const QString& titulo, const QString& texto, QWidget*) override {
    pedidos << QStringLiteral("anotacion ") + titulo + QStringLiteral(" [") + texto + u']';
    return anotacion;
  }
  void NuevoEstado(QWidget*) override {
    pedidos << QStringLiteral("nuevo estado");
    if (alNuevoEstado) alNuevoEstado();
  }
  bool imprimirReal = false;
  // The request is noted either way; the real printing runs just when a test asks for it, since it
  // ends in a message box that needs an answer.
  void Imprimir(qint32 id, QWidget* dueno) override {
    pedidos << QStringLiteral("imprimir %1").arg(id);
    if (imprimirReal) EntornoOdontograma::Imprimir(id, dueno);
  }
  QAction* MostrarMenu(QMenu& menu, const QPoint&) override {
    pedidos << QStringLiteral("menu");
    return elegir ? elegir(menu) : nullptr;
  }
  // With jpegFalla set it fails the way an encoder would, with no bytes; otherwise the real
  // encoder makes the picture.
  bool CodificarJPEG(const QImage& imagen, QByteArray& bytes) override {
    if (jpegFalla) {
      bytes.clear();
      return false;
    }
    return EntornoOdontograma::CodificarJPEG(imagen, bytes);
  }
};

// Notes whether a transaction was open while a question was asked.
class MensajesVigilados : public MensajesGuionados {
 public:
  clsDB* db = nullptr;
  // Counts over the whole test. It should stay 0: a question left unanswered inside a transaction
  // would keep its locks for as long as the user takes.
  int conTransaccion = 0;
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    // Looked at before the scripted answer is given, while the window's code is still waiting.
    if (db && db->NivelTransaccion() > 0) ++conTransaccion;
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
};

class VentanaOdontograma : public PruebaOdontograma {
 protected:
  void SetUp() override {
    PruebaOdontograma::SetUp();
    // A skip or a fatal failure in the base SetUp returns to this method and does not leave it, so
    // it has to be checked before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    entorno_->db = &db_;
    mensajes_.db = &db_;
  }
  // Versions 7 (older) and 9 (latest) of PAC1.
  void dosVersiones() {
    // The arguments of pieza are version, tooth, section, state and annotation. Version 7 has two
    // marks and version 9 one, and the counts in the tests start from there. The annotation has a
    // CRLF for the test of the list.
    version(7, QStringLiteral("2026-03-01 10:00:00"));
    pieza(7, 21, 5, QStringLiteral("Corona"));
    pieza(7, 16, 4, QStringLiteral("Cariado"), QStringLiteral("primera\r\nsegunda"));
    version(9, QStringLiteral("2026-05-02 11:00:00"));
    pieza(9, 36, 1, QStringLiteral("Obturado"));
  }
  // With codigo 0 the window opens the patient's latest version; any other value opens that
  // version, even an older one.
  std::unique_ptr<frmOdontograma> abrir(const QString& paciente = QStringLiteral("PAC1"), qint32 codigo = 0) {
    auto f = std::make_unique<frmOdontograma>(&db_, entorno_);
    f->PrepararForm(QStringLiteral("CLI1"), paciente, codigo);
    f->show();
    // Waits until the window is on screen, so the teeth have their final size before a click is
    // worked out from it. It is an EXPECT because the ASSERT macros cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    return f;
  }
  // Matches the whole text; with no such command it gives nullptr, which the window takes as a
  // menu closed without choosing.
  static QAction* accion(QMenu& m, const QString& texto) {
    for (QAction* a : m.actions())
      if (a->text() == texto) return a;
    return nullptr;
  }
  // A click on a face of a tooth that picks the menu's command `texto`.
  void marcar(frmOdontograma& f, qint16 numero, int cara, const QString& texto) {
    // The ASSERTs in this helper leave the helper and not the test that called it, so a wrong
    // tooth shows up there as a missing mark.
    Diente* d = f.diente(numero);
    ASSERT_NE(d, nullptr);
    const QRectF a = d->AreaDibujo();
    // Pixels from the centre, indexed by face 0 to 4, with y downwards as in the widget: face 0 is
    // 7 above, face 1 is 7 to the right. The whole tooth, 5, has no point of its own and must not
    // be passed.
    const double x[5] = {0, 7, 0, -7, 0}, y[5] = {-7, 0, 7, 0, 0};
    const QPoint p = (a.center() + QPointF(x[cara], y[cara])).toPoint();
    // Makes sure the point is on the face wanted before clicking, so a change of size fails here
    // and does not mark another face.
    ASSERT_EQ(d->CaraEn(p), cara);
    entorno_->elegir = [texto](QMenu& m) { return accion(m, texto); };
    QTest::mouseClick(d, Qt::LeftButton, {}, p);
    // The click has been dealt with by now; a later menu picks nothing unless a test says so.
    entorno_->elegir = nullptr;
  }
  // Counts the versions of all patients, so one saved under the wrong patient would be noticed
  // too.
  qint64 versiones() { return cuenta(QStringLiteral("SELECT COUNT(*) FROM tlvOdontograma")); }

  std::shared_ptr<EntornoGuionado> entorno_ = std::make_shared<EntornoGuionado>();
  MensajesVigilados mensajes_;
};

TEST_P(VentanaOdontograma, VersionActualEHistorica) {
  dosVersiones();
  auto f = abrir();
  EXPECT_EQ(f->NumeroCC(), 9);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Odontograma actual del paciente"));
  EXPECT_FALSE(f->Historico());
  EXPECT_EQ(f->NombrePaciente()->text(), QStringLiteral("PAC1"));
  // Nothing has changed yet, so neither way of saving is offered.
  EXPECT_TRUE(f->bGuardar()->isHidden());
  EXPECT_TRUE(f->bGuardarComoNuevo()->isHidden());
  ASSERT_EQ(f->lAnotaciones()->count(), 1);
  EXPECT_EQ(f->lAnotaciones()->item(0)->data(DelegadoAnotacionesOdontograma::RolTitulo).toString(),
            QStringLiteral("36 Distal"));
  EXPECT_EQ(f->diente(36)->ColorPieza(1), QStringLiteral("#0000cc"));

  entorno_->version = 7;
  QTest::mouseClick(f->bRevisar(), Qt::LeftButton);
  // One request, the choice of version: without changes there is nothing to ask about before
  // leaving version 9.
  ASSERT_EQ(entorno_->pedidos.size(), 1);
  // The patient's versions go into the query newest first.
  EXPECT_TRUE(entorno_->pedidos[0].contains(QStringLiteral("IN (9,7)"))) << entorno_->pedidos[0].toStdString();
  EXPECT_EQ(f->NumeroCC(), 7);
  EXPECT_TRUE(f->Historico());
  // The date is that of version 7, 2026-03-01, written with the mask dd/mm/yyyy.
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Odontograma del paciente al 01/03/2026"));
  EXPECT_TRUE(f->diente(21)->ModoPieza());
  EXPECT_EQ(f->diente(21)->EstadoPieza(5), QStringLiteral("Corona"));
  // The mark of version 9 must not linger on a tooth that version 7 leaves plain.
  EXPECT_FALSE(f->diente(36)->EstaMarcado(1));
  ASSERT_EQ(f->lAnotaciones()->count(), 2);

  // A change to the historic version can only overwrite it.
  marcar(*f, 11, 0, QStringLiteral("Cariado"));
  EXPECT_TRUE(f->Modificado());
  EXPECT_FALSE(f->bGuardar()->isHidden());
  EXPECT_TRUE(f->bGuardarComoNuevo()->isHidden());
  // Answers are queued before the click, because the message comes up while the click is being
  // handled.
  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Odontograma guardado con éxito"));
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->NumeroCC(), 7);
  EXPECT_EQ(versiones(), 2);
  // The two marks it had and the one just made on tooth 11.
  EXPECT_EQ(piezas(7).size(), 3U);
  // Saving the old version does not make it the current one.
  EXPECT_EQ(AlmacenOdontograma(db_).Ultimo(QStringLiteral("CLI1"), QStringLiteral("PAC1")), 9);
}

TEST_P(VentanaOdontograma, ImprimirLaVersionMostradaSinHacerOtra) {
  dosVersiones();
  auto f = abrir();
  // Unchanged: printed as it is, nothing written.
  QTest::mouseClick(f->bImprimir(), Qt::LeftButton);
  EXPECT_EQ(entorno_->pedidos, QStringList{QStringLiteral("imprimir 9")});
  EXPECT_EQ(versiones(), 2);
  // Still null, which shows that printing an unchanged chart did not write to the row.
  EXPECT_TRUE(valor(QStringLiteral("SELECT ModificadoPor FROM tlvOdontograma WHERE idOdontograma = 9")).isNull());
  EXPECT_TRUE(f->isVisible());

  // Changed: saved into version 9, which stays the current one.
  marcar(*f, 16, 4, QStringLiteral("Obturado"));
  // marcar opened the menu and that was noted as well; cleared so the list holds just what the
  // print button asks for.
  entorno_->pedidos.clear();
  QTest::mouseClick(f->bImprimir(), Qt::LeftButton);
  EXPECT_EQ(entorno_->pedidos, QStringList{QStringLiteral("imprimir 9")});
  EXPECT_EQ(versiones(), 2);
  EXPECT_EQ(f->NumeroCC(), 9);
  EXPECT_EQ(piezas(9), (std::set<Fila>{{16, 4, QStringLiteral("Obturado"), QString()},
                                        {36, 1, QStringLiteral("Obturado"), QString()}}));
  EXPECT_EQ(valor(QStringLiteral("SELECT ModificadoPor FROM tlvOdontograma WHERE idOdontograma = 9")),
            QStringLiteral("LUIS"));
  // Printing saved the change, so the window has nothing pending and can move to version 7 below
  // without a question.
  EXPECT_FALSE(f->Modificado());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Odontograma actual del paciente"));
  EXPECT_EQ(AlmacenOdontograma(db_).Ultimo(QStringLiteral("CLI1"), QStringLiteral("PAC1")), 9);

  // Printing the historic version 7, changed, keeps it historic.
  entorno_->version = 7;
  QTest::mouseClick(f->bRevisar(), Qt::LeftButton);
  marcar(*f, 11, 0, QStringLiteral("Cariado"));
  entorno_->pedidos.clear();
  QTest::mouseClick(f->bImprimir(), Qt::LeftButton);
  EXPECT_EQ(entorno_->pedidos, QStringList{QStringLiteral("imprimir 7")});
  EXPECT_EQ(versiones(), 2);
  EXPECT_TRUE(f->Historico());
  EXPECT_EQ(AlmacenOdontograma(db_).Ultimo(QStringLiteral("CLI1"), QStringLiteral("PAC1")), 9);
  EXPECT_EQ(mensajes_.conTransaccion, 0);
}

TEST_P(VentanaOdontograma, NuevaVersionDesdeLaActualYElReporteQueFalta) {
  dosVersiones();
  auto f = abrir();
  // Lets the request through to the real printing, which answers here with a message that the
  // report is not available.
  entorno_->imprimirReal = true;
  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bImprimir(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("El reporte del odontograma no está disponible en esta instalación."));
  EXPECT_EQ(versiones(), 2);

  // "&Histórico" with changes asks first; No keeps them.
  marcar(*f, 16, 4, QStringLiteral("Obturado"));
  // Version 7 is ready to be picked, so staying on 9 is due to the No and not to an empty choice.
  entorno_->version = 7;
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bRevisar(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Seguro desea salir sin guardar los cambios?"));
  EXPECT_EQ(f->NumeroCC(), 9);
  EXPECT_TRUE(f->Modificado());

  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bGuardarComoNuevo(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Nueva versión del Odontograma guardada con éxito"));
  EXPECT_FALSE(f->isVisible());
  EXPECT_GT(f->NumeroCC(), 9);
  EXPECT_EQ(versiones(), 3);
  // The new version takes the whole chart as shown, the mark read from version 9 and the new one
  // on tooth 16, and not just the change.
  EXPECT_EQ(piezas(f->NumeroCC()).size(), 2U);
  EXPECT_EQ(piezas(9).size(), 1U) << "the version it came from is kept";
  EXPECT_EQ(AlmacenOdontograma(db_).Ultimo(QStringLiteral("CLI1"), QStringLiteral("PAC1")), f->NumeroCC());
  EXPECT_EQ(valor(QStringLiteral("SELECT RealizadoPor FROM tlvOdontograma WHERE idOdontograma = %1").arg(f->NumeroCC())),
            QStringLiteral("LUIS"));
}

TEST_P(VentanaOdontograma, LaCasillaDeCierreConCambiosPregunta) {
  dosVersiones();
  {
    auto f = abrir();
    f->close();
    EXPECT_FALSE(f->isVisible()) << "without changes it closes without asking";
    EXPECT_TRUE(mensajes_.preguntas().empty());
  }
  auto f = abrir();
  marcar(*f, 16, 4, QStringLiteral("Obturado"));
  mensajes_.responder(vb::Cancel);
  f->close();
  ASSERT_EQ(mensajes_.preguntas().size(), 1U);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Desea guardar los cambios del odontograma?"));
  // The low three bits of the style hold the set of buttons; the mask drops the icon and the
  // default button.
  EXPECT_EQ(mensajes_.ultima().estilo & 7, vb::YesNoCancel);
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->Modificado());

  mensajes_.responder(vb::Yes);
  f->close();
  EXPECT_FALSE(f->isVisible());
  // Yes saves into the version shown: its mark on tooth 36 and the new one on 16, with no version
  // added.
  EXPECT_EQ(piezas(9).size(), 2U);
  EXPECT_EQ(versiones(), 2);
  EXPECT_EQ(mensajes_.conTransaccion, 0);

  auto g = abrir();
  marcar(*g, 17, 4, QStringLiteral("Obturado"));
  mensajes_.responder(vb::No);
  // Escape has to close the window too, and with No the mark on tooth 17 is lost.
  QTest::keyClick(g.get(), Qt::Key_Escape);
  EXPECT_FALSE(g->isVisible());
  EXPECT_EQ(piezas(9).size(), 2U) << "No drops the changes";

  // "&Cerrar" asks whether to leave without saving; No stays.
  auto h = abrir();
  marcar(*h, 17, 4, QStringLiteral("Obturado"));
  // No means the opposite of what it does at the close box. There the question is whether to save,
  // so No closes; here it is whether to leave, so No stays.
  mensajes_.responder(vb::No);
  QTest::mouseClick(h->bCerrar(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Seguro desea salir sin guardar los cambios?"));
  EXPECT_TRUE(h->isVisible());
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(h->bCerrar(), Qt::LeftButton);
  EXPECT_FALSE(h->isVisible());
  EXPECT_EQ(piezas(9).size(), 2U);
}

TEST_P(VentanaOdontograma, SinImagenNoSeGuarda) {
  dosVersiones();
  auto f = abrir();
  marcar(*f, 16, 4, QStringLiteral("Obturado"));
  entorno_->jpegFalla = true;
  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bGuardarComoNuevo(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se pudo generar la imagen del odontograma; no se guardó."));
  // The window stays open with its changes, so the user can try again. The counts below show that
  // no version, mark or picture was stored.
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->Modificado());
  EXPECT_EQ(versiones(), 2);
  EXPECT_EQ(piezas(9).size(), 1U);
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM tlvOdontograma WHERE TieneImagen = 1")), 0);
}

TEST_P(VentanaOdontograma, PacienteSinOdontogramaYPiezaCompletaDesdeUnaCara) {
  auto f = abrir(QStringLiteral("PAC2"));
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Odontograma"));
  // A patient without a chart can save the first one straight away, even with no mark yet; there
  // is no version to make a new one from.
  EXPECT_FALSE(f->bGuardar()->isHidden());
  EXPECT_TRUE(f->bGuardarComoNuevo()->isHidden());
  EXPECT_EQ(f->NumeroCC(), 0);

  // The face stays highlighted while the menu is open.
  Diente* d = f->diente(16);
  // Neither a face nor the -1 of no highlight, so it shows whether the menu was opened at all.
  int resaltada = -2;
  QString titulo;
  // Highlight and title are read here because the highlight is gone once the click returns.
  entorno_->elegir = [&](QMenu& m) {
    resaltada = d->Seleccion();
    titulo = f->mTituloDiente()->text();
    return accion(m, QStringLiteral("Ausente"));
  };
  QTest::mouseClick(d, Qt::LeftButton, {}, d->AreaDibujo().center().toPoint());
  EXPECT_EQ(resaltada, 4);
  EXPECT_EQ(titulo, QStringLiteral("SELECCIONADO: 16 CARA OCLUSAL"));
  EXPECT_EQ(d->Seleccion(), -1);
  // Ausente applies to the whole tooth, so it lands on section 5 although the click was on face 4.
  EXPECT_TRUE(d->EstaMarcado(5));
  EXPECT_FALSE(d->EstaMarcado(4));
  // A right click does nothing.
  entorno_->pedidos.clear();
  QTest::mouseClick(d, Qt::RightButton, {}, d->AreaDibujo().center().toPoint());
  EXPECT_TRUE(entorno_->pedidos.isEmpty());

  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Odontograma guardado con éxito"));
  const qint32 id = f->NumeroCC();
  ASSERT_GT(id, 0);
  QSqlQuery q(db());
  // Read without a condition: this test stores a single chart, so the table must hold exactly one
  // row.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idPieza, idSeccion, TituloPieza, idEstado FROM tlvOdontogramaPiezas")) &&
              q.next());
  EXPECT_EQ(q.value(0).toInt(), 16);
  EXPECT_EQ(q.value(1).toInt(), 5);
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("Toda la pieza"));
  EXPECT_FALSE(q.next());
  QImage imagen;
  ASSERT_TRUE(imagen.loadFromData(
      valor(QStringLiteral("SELECT Imagen FROM tlvOdontograma WHERE idOdontograma = %1").arg(id)).toByteArray(), "JPG"));
  // Decoded from the stored bytes: a readable JPEG that covers the whole chart area.
  EXPECT_EQ(imagen.size(), f->Area()->size());
  EXPECT_EQ(valor(QStringLiteral("SELECT idPaciente FROM tlvOdontograma WHERE idOdontograma = %1").arg(id)),
            QStringLiteral("PAC2"));
}

TEST_P(VentanaOdontograma, CargarOtraVersionNoConservaLaPiezaCompleta) {
  dosVersiones();
  // A whole-piece state goes on the whole piece whatever section it was
  // stored on.
  pieza(7, 48, 2, QStringLiteral("Ausente"));
  auto f = abrir(QStringLiteral("PAC1"), 7);
  EXPECT_TRUE(f->diente(48)->EstaMarcado(5));
  EXPECT_FALSE(f->diente(48)->EstaMarcado(2));
  Diente* d = f->diente(21);
  EXPECT_TRUE(d->ModoPieza());
  // The path comes from the state Corona and replaces the initial one of section 5.
  EXPECT_EQ(d->Estado().Seccion(5).Trazo, QLatin1String(kTrazoCorona));
  f->CargarOdontograma(9);
  // The same Diente is used for both versions, so loading must start it afresh; clearing it would
  // keep the whole-piece layer and the crown's path.
  EXPECT_FALSE(d->ModoPieza());
  EXPECT_EQ(d->Estado().Seccion(5).Trazo, PiezaDental::TrazoInicial(5));
  EXPECT_EQ(d->Estado().Dibujo().size(), 5U);
}

TEST_P(VentanaOdontograma, AnotacionesYNuevoEstado) {
  dosVersiones();
  auto f = abrir(QStringLiteral("PAC1"), 7);
  QListWidget* l = f->lAnotaciones();
  QListWidgetItem* nota = nullptr;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->data(DelegadoAnotacionesOdontograma::RolPieza).toInt() == 16) nota = l->item(i);
  ASSERT_NE(nota, nullptr);
  EXPECT_EQ(nota->data(DelegadoAnotacionesOdontograma::RolAnotacion).toString(), QStringLiteral("primera\r\nsegunda"));
  EXPECT_EQ(nota->data(DelegadoAnotacionesOdontograma::RolEstado).toString(), QStringLiteral("Cariado"));
  // A CRLF is one break and not two, so it leaves no empty line between.
  EXPECT_EQ(DelegadoAnotacionesOdontograma::Lineas(QStringLiteral("a\r\nb\rc\nd")),
            (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
  // The annotation has two lines and the title needs room as well, so the item must be taller than
  // two lines of text.
  const QSize alto = l->itemDelegate()->sizeHint(QStyleOptionViewItem(), l->indexFromItem(nota));
  EXPECT_GT(alto.height(), QFontMetrics(l->font()).height() * 2);

  // A double click asks for the annotation, starting from the one there.
  entorno_->anotacion = QStringLiteral("  revisar 'pronto'  ");
  // The signal is sent directly, which spares working out where the item is drawn.
  emit l->itemDoubleClicked(nota);
  ASSERT_FALSE(entorno_->pedidos.isEmpty());
  EXPECT_EQ(entorno_->pedidos.last(), QStringLiteral("anotacion Anotación para 16 Cara oclusal [primera\r\nsegunda]"));
  // The answer goes through the tooth's own tidying: outer blanks and quotes are dropped.
  EXPECT_EQ(f->diente(16)->Anotacion(4), QStringLiteral("revisar pronto"));
  EXPECT_TRUE(f->Modificado());
  // Asked of the list again and not read from nota: after the change the selection must still be
  // on tooth 16.
  ASSERT_NE(l->currentItem(), nullptr);
  EXPECT_EQ(l->currentItem()->data(DelegadoAnotacionesOdontograma::RolPieza).toInt(), 16);

  // The new-state dialog, then the states read again.
  entorno_->alNuevoEstado = [this] {
    sql(QStringLiteral("INSERT INTO tlvOdontogramaEstado (idEstado, Color) VALUES ('Erosionado', '00aa00')"));
  };
  marcar(*f, 11, 0, QStringLiteral("Establecer nuevo estado"));
  EXPECT_TRUE(entorno_->pedidos.contains(QStringLiteral("nuevo estado")));
  // The command opens the dialog and leaves the face that was clicked unmarked.
  EXPECT_FALSE(f->diente(11)->EstaMarcado(0));
  marcar(*f, 11, 0, QStringLiteral("Erosionado"));
  // The table keeps the colour without the hash; it is added on reading.
  EXPECT_EQ(f->diente(11)->ColorPieza(0), QStringLiteral("#00aa00"));

  // A state without colour does nothing.
  sql(QStringLiteral("INSERT INTO tlvOdontogramaEstado (idEstado, Color) VALUES ('Incoloro', NULL)"));
  // This row was not added through the menu command, so the states have to be read again by hand.
  f->CargarMenuEstados();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bCerrar(), Qt::LeftButton);
  // A new window, since the earlier one already had changes and Modificado would prove nothing
  // there.
  auto g = abrir(QStringLiteral("PAC1"), 7);
  marcar(*g, 12, 0, QStringLiteral("Incoloro"));
  EXPECT_FALSE(g->diente(12)->EstaMarcado(0));
  EXPECT_FALSE(g->Modificado());
  // Destroys the first window; l and nota belonged to it and must not be used from here on.
  f = std::move(g);

  // "Sana" clears the tooth.
  marcar(*f, 16, 4, QStringLiteral("Sana"));
  EXPECT_FALSE(f->diente(16)->EstaMarcado(4));
}

// TEST_P bodies run only once the suite is instantiated, which is done here for the engines.
VELMORA_EN_CADA_MOTOR(VentanaOdontograma);

}  // namespace
