// The reception window (card 81): refused without clinic mode's right, its
// lists and captions, a walk-in registered through the history and the
// activity pick, the moves with their placing asked before the one
// statement and a lost move changing nothing, the removal with its question
// and refusal, the check-out saying it is not available yet, and a charge
// made on the way to be settled shown paid at once.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "PruebaAtencion.h"
#include "clinica/ICobroAtencion.h"
#include "clinica/ui/RegistroFichasClinica.h"
#include "clinica/ui/frmAtencion.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/AperturaFichas.h"

namespace {

// Opens the real window over a scripted environment. entorno_atencion_ answers in place of the
// dialogs and notes each request in pedidos, while mensajes_ keeps the messages shown and gives
// the prepared answers, so a test can check what was asked and in which order.
class FichaAtencion : public PruebaAtencion {
 protected:
  // Waits until the window is active before the test clicks on it; the window closes when the
  // returned pointer goes out of scope.
  std::unique_ptr<frmAtencion> abrir() {
    auto f = std::make_unique<frmAtencion>(&db_, entorno_atencion_);
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return f;
  }
  static QStringList textos(QTreeWidget* l) {
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
      QStringList c;
      for (int k = 0; k < l->columnCount(); ++k) c << l->topLevelItem(i)->text(k);
      r << c.join(u'|');
    }
    return r;
  }
  // The old selection is cleared first, so the button acts on this row alone. The row must exist,
  // since topLevelItem gives null for an index out of range.
  static void seleccionar(QTreeWidget* l, int fila) {
    l->clearSelection();
    l->setCurrentItem(l->topLevelItem(fila));
    l->topLevelItem(fila)->setSelected(true);
  }
  QStringList mensajes() {
    QStringList r;
    for (const auto& p : mensajes_.preguntas()) r << p.texto;
    return r;
  }
  // Shared with the window, so a test can change the answers after opening it, as when
  // historiaAceptada goes from true to false between two clicks.
  std::shared_ptr<EntornoGuionado> entorno_atencion_ = std::make_shared<EntornoGuionado>();
};

TEST_P(FichaAtencion, SinElDerechoDelModoClinicaNoSeAbre) {
  // Another right is granted and 26166 is not, so the refusal comes from that one missing and not
  // from a user without rights.
  seguridad_.permisos = {26196};
  {
    frmAtencion f(&db_, entorno_atencion_);
    EXPECT_FALSE(f.PermisoOK());
    EXPECT_TRUE(seguridad_.pedidos.contains(QStringLiteral("26166")));
    EXPECT_EQ(f.lvAtencion(0)->topLevelItemCount(), 0);
  }
  // Opened as a card, the user is told and nothing is shown.
  RegistroFichasClinica::Registrar();
  ArgumentosAbrirFicha a;
  a.Ficha = frmAtencion::kFicha;
  const ResultadoAbrirFicha r = AperturaFichas::AbrirFichaPorNumero(a);
  EXPECT_FALSE(r.Abierta);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("No se tiene acceso"))) << mensajes_.ultima().texto.toStdString();
  // The factory outlives the test, so its entries are taken out again and do not reach the next
  // one.
  FabricaFichas::Quitar(frmAtencion::kFicha);
  FabricaFichas::Quitar(90);
}

TEST_P(FichaAtencion, LasTresListasConSusRotulosYColumnas) {
  enEspera(", idCita", ", 5");
  atencion("idCompania, Posicion, FechaHoraAtendido, Mesa, Personal, idActividad, idMovimientoCuenta",
           "'DEF', 1, '2026-12-31 14:30:00', 'U3', 'DR1', 'CONS', 3");
  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Velmora - Atención al Cliente"));
  EXPECT_EQ(f->lbl(0)->text(), QStringLiteral("En Sala de Espera (1):"));
  EXPECT_EQ(f->lbl(1)->text(), QStringLiteral("En Área de Atención (1):"));
  EXPECT_EQ(f->lbl(2)->text(), QStringLiteral("Por Finiquitar (0):"));
  QStringList cabeceras;
  for (int k = 0; k < f->lvAtencion(0)->columnCount(); ++k) cabeceras << f->lvAtencion(0)->headerItem()->text(k);
  EXPECT_EQ(cabeceras, (QStringList{"Código", "Paciente", "Cita", "Historia", "Hora", "Actividad", "Unidad", "Pago?"}));
  const QStringList espera = textos(f->lvAtencion(0));
  ASSERT_EQ(espera.size(), 1);
  // Only the end of the row is compared, because it starts with a code the database assigns. The
  // three bars after the time are the empty activity, unit and payment, and the spaces in "Si "
  // and " 701" are part of the cell texts.
  EXPECT_TRUE(espera[0].endsWith(QStringLiteral("|PAC1|Si | 701|09:05 am|||"))) << espera[0].toStdString();
  const QStringList area = textos(f->lvAtencion(1));
  ASSERT_EQ(area.size(), 1);
  EXPECT_TRUE(area[0].endsWith(QStringLiteral("|PAC1| | 701|02:30 pm|Consulta|U3|Si"))) << area[0].toStdString();
  // The key kept behind the row is the code with an underscore before it: code 1 gives "_1".
  EXPECT_EQ(f->lvAtencion(0)->topLevelItem(0)->data(0, frmAtencion::kRolClave).toString(),
            QStringLiteral("_") + f->lvAtencion(0)->topLevelItem(0)->text(0));
}

TEST_P(FichaAtencion, UnPacienteSinCitaEntraPorLaHistoriaYLaActividad) {
  auto f = abrir();
  QTest::mouseClick(f->bAccion(2), Qt::LeftButton);
  // The order matters: the history needs the customer and patient already chosen, and the activity
  // is asked only once the history has been accepted.
  EXPECT_EQ(entorno_atencion_->pedidos, (QStringList{"cliente touch", "historia CLI1/PAC1", "actividad"}));
  EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Nueva entrada agregada con éxito")});
  EXPECT_EQ(f->lbl(0)->text(), QStringLiteral("En Sala de Espera (1):"));
  EXPECT_EQ(filas(QStringLiteral("SELECT idCliente, idPaciente, idActividad, Posicion, PrepagarNivel FROM "
                                 "AtencionClientePaciente")),
            QStringList{QStringLiteral("CLI1|PAC1|CONS|0|0")});
  // Picking the activity by hand counts as one use of it, which takes CONS to 1.
  EXPECT_EQ(valor(QStringLiteral("SELECT MRU FROM tlvActividades WHERE idActividad = 'CONS'")).toInt(), 1);

  // Turned away at the history: nothing is written, nothing is said.
  entorno_atencion_->historiaAceptada = false;
  entorno_atencion_->pedidos.clear();
  mensajes_.limpiar();
  QTest::mouseClick(f->bAccion(0), Qt::LeftButton);
  // The list of requests ends at the history: after a refusal the activity is not even asked. This
  // button asks for the customer with "cliente ficha", where bAccion(2) used "cliente touch".
  EXPECT_EQ(entorno_atencion_->pedidos, (QStringList{"cliente ficha", "historia CLI1/PAC1"}));
  EXPECT_TRUE(mensajes().isEmpty());
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM AtencionClientePaciente")).toInt(), 1);

  // A clinic with no activities defined still receives the visit, without one.
  entorno_atencion_->historiaAceptada = true;
  // An empty activity with the pick accepted is a valid answer and is stored as NULL, not as an
  // empty text. Cancelling is told apart by actividadElegida, which stops the registration, so the
  // count stays at 2.
  entorno_atencion_->actividad.clear();
  QTest::mouseClick(f->bAccion(0), Qt::LeftButton);
  EXPECT_EQ(filas(QStringLiteral("SELECT idActividad, Posicion FROM AtencionClientePaciente WHERE idActividad IS "
                                 "NULL")),
            QStringList{QStringLiteral("NULL|0")});
  // Cancelling the pick list writes nothing.
  entorno_atencion_->actividadElegida = false;
  QTest::mouseClick(f->bAccion(0), Qt::LeftButton);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM AtencionClientePaciente")).toInt(), 2);
}

// The real pick list over an empty catalogue: nothing to choose, no window,
// and the visit goes on without an activity.
TEST_P(FichaAtencion, SinActividadesDefinidasNoHayNadaQueElegir) {
  sql("DELETE FROM tlvActividades");
  // Starts with a value to show that ElegirActividad empties it, and does not merely leave it as
  // it came.
  QString id = QStringLiteral("previa");
  // The qualified call goes past the scripted answer and runs the real EntornoAtencion. True with
  // an empty code means go on without an activity, which a caller must not mistake for a cancelled
  // pick.
  EXPECT_TRUE(entorno_atencion_->EntornoAtencion::ElegirActividad(db_, id));
  EXPECT_TRUE(id.isEmpty());
}

TEST_P(FichaAtencion, LasCitasDeHoyEntranConSuActividadYLaPrimeraVezSeCompleta) {
  // The day is fixed and need not be today, because the scripted environment hands over the chosen
  // code instead of picking it from today's list.
  auto cita = [&](const char* cliente, const char* paciente) {
    sql(QStringLiteral("INSERT INTO tlvCitas (idCompania, idCliente, idPaciente, NombrePrimeraVez, idActividad, "
                       "FechaInicio) VALUES ('DEF', '%1', '%2', 'LUIS NUEVO', 'PRE', '2026-12-31 10:00:00')")
            .arg(QLatin1String(cliente), QLatin1String(paciente)));
    return valor(QStringLiteral("SELECT MAX(idCita) FROM tlvCitas")).toString();
  };
  const QString primera = cita("", "");
  // Customer known and patient empty: the case between a complete appointment and a first-time
  // visitor.
  const QString conCliente = cita("CLI2", "");
  auto f = abrir();

  // A first-time visitor: told, then the quick customer card and the
  // history give the codes, which the appointment keeps.
  entorno_atencion_->cita = primera;
  entorno_atencion_->cliente = QStringLiteral("CLI2");
  entorno_atencion_->paciente = QStringLiteral("PAC1");
  QTest::mouseClick(f->bAccion(1), Qt::LeftButton);
  EXPECT_EQ(entorno_atencion_->pedidos, (QStringList{"cita", "cliente ficha", "historia CLI2/PAC1"}));
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.preguntas()[0].texto,
            QStringLiteral("Favor complete a continuación los datos del nuevo cliente/paciente"));
  EXPECT_EQ(mensajes_.preguntas()[0].titulo, QStringLiteral("Primera vez"));
  EXPECT_EQ(mensajes_.preguntas()[1].texto, QStringLiteral("Nueva entrada agregada con éxito"));
  EXPECT_EQ(filas(QStringLiteral("SELECT idCliente, idPaciente FROM tlvCitas WHERE idCita = %1").arg(primera)),
            QStringList{QStringLiteral("CLI2|PAC1")});
  // The appointment's activity: not picked, not counted, no prepayment.
  EXPECT_EQ(filas(QStringLiteral("SELECT idCita, idActividad, PrepagarNivel FROM AtencionClientePaciente")),
            QStringList{primera + QStringLiteral("|PRE|0")});
  // PRE keeps the 5 it started with, since its use is counted when it is picked at the reception
  // and not when it comes with an appointment.
  EXPECT_EQ(valor(QStringLiteral("SELECT MRU FROM tlvActividades WHERE idActividad = 'PRE'")).toInt(), 5);

  // With its customer: only the missing patient is asked.
  entorno_atencion_->pedidos.clear();
  mensajes_.limpiar();
  entorno_atencion_->cita = conCliente;
  entorno_atencion_->paciente = QStringLiteral("PAC9");
  QTest::mouseClick(f->bAccion(1), Qt::LeftButton);
  // No customer card this time: CLI2 is taken from the appointment, and the history is opened with
  // it and the patient just given.
  EXPECT_EQ(entorno_atencion_->pedidos, (QStringList{"cita", "paciente", "historia CLI2/PAC9"}));
  EXPECT_EQ(f->lbl(0)->text(), QStringLiteral("En Sala de Espera (2):"));
  EXPECT_EQ(f->lvAtencion(0)->topLevelItem(1)->text(frmAtencion::cCita), QStringLiteral("Si "));
}

TEST_P(FichaAtencion, LosMovimientosPreguntanAntesYUnoPerdidoNoCambiaNada) {
  // Both wait, with a first in the list. The number of a bMov button is the position it moves to:
  // 1 the area, 0 the waiting room, 2 to be settled.
  const qint32 a = enEspera();
  const qint32 b = enEspera();
  auto f = abrir();
  // Nothing selected.
  QTest::mouseClick(f->bMov(1), Qt::LeftButton);
  EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Favor seleccione primero un elemento de la lista")});
  mensajes_.limpiar();

  seleccionar(f->lvAtencion(0), 0);
  QTest::mouseClick(f->bMov(1), Qt::LeftButton);
  EXPECT_EQ(entorno_atencion_->pedidos, QStringList{QStringLiteral("ubicacion")});
  EXPECT_EQ(fila(a, "Posicion, Personal"), QStringLiteral("1|DR1"));
  EXPECT_EQ(f->lbl(1)->text(), QStringLiteral("En Área de Atención (1):"));

  // Another station takes b into the area first: this one's stale list
  // moves nothing and asks nothing.
  entorno_atencion_->pedidos.clear();
  // Written straight to the table, so the window still lists b as waiting. Once a has moved, b is
  // row 0 of that list, which is the row selected next.
  sql(QStringLiteral("UPDATE AtencionClientePaciente SET Posicion = 1, Personal = 'DR2' WHERE idAtencion = %1").arg(b));
  seleccionar(f->lvAtencion(0), 0);
  QTest::mouseClick(f->bMov(1), Qt::LeftButton);
  // The position is checked before the placing is asked; otherwise the user would choose a
  // specialist for a move that is already lost. The caption then counts 2, so the lists were read
  // again.
  EXPECT_TRUE(entorno_atencion_->pedidos.isEmpty());
  EXPECT_EQ(fila(b, "Posicion, Personal"), QStringLiteral("1|DR2"));
  EXPECT_EQ(f->lbl(1)->text(), QStringLiteral("En Área de Atención (2):"));

  // Back to the waiting room only after Yes; the placing goes with it.
  mensajes_.responder(vb::No);
  seleccionar(f->lvAtencion(1), 0);
  QTest::mouseClick(f->bMov(0), Qt::LeftButton);
  EXPECT_EQ(fila(a, "Posicion, Personal"), QStringLiteral("1|DR1"));
  mensajes_.responder(vb::Yes);
  seleccionar(f->lvAtencion(1), 0);
  QTest::mouseClick(f->bMov(0), Qt::LeftButton);
  EXPECT_EQ(fila(a, "Posicion, Personal"), QStringLiteral("0|NULL"));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Seguro desea devolver a este paciente hacia el área de espera?"));

  // Both remaining in the area, selected together, to be settled.
  f->lvAtencion(1)->selectAll();
  // By now a is back in the waiting room, so selecting the whole list takes b alone and the
  // caption counts 1.
  QTest::mouseClick(f->bMov(2), Qt::LeftButton);
  EXPECT_EQ(f->lbl(2)->text(), QStringLiteral("Por Finiquitar (1):"));
  EXPECT_EQ(fila(b, "Posicion"), QStringLiteral("2"));
}

TEST_P(FichaAtencion, SeRetiraDeLaEsperaConPreguntaYSeNiegaSiYaHayPago) {
  const qint32 libre = enEspera();
  // The account movement makes this one paid. It comes after libre in the list, so it becomes row
  // 0 once libre is gone.
  const qint32 pagada = enEspera(", idMovimientoCuenta", ", 7");
  auto f = abrir();
  QTest::mouseClick(f->bAccion(3), Qt::LeftButton);
  EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Debe seleccionar un elemento de la lista de espera")});
  mensajes_.limpiar();

  mensajes_.responder(vb::No);
  seleccionar(f->lvAtencion(0), 0);
  QTest::mouseClick(f->bAccion(3), Qt::LeftButton);
  EXPECT_EQ(mensajes(), QStringList{QStringLiteral("¿Seguro desa retirar de la lista a PAC1?")});
  // Answering No must leave the row in the table, still waiting.
  EXPECT_EQ(fila(libre, "Posicion"), QStringLiteral("0"));

  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  seleccionar(f->lvAtencion(0), 0);
  QTest::mouseClick(f->bAccion(3), Qt::LeftButton);
  // Message 0 is the question and message 1 the result. value(1) gives an empty text if there was
  // no second message, so the check fails without reading past the end.
  EXPECT_EQ(mensajes().value(1), QStringLiteral("Elemento eliminado con éxito"));
  // "(ninguna)" is what fila() returns when no row has that code: the attention was deleted, not
  // moved.
  EXPECT_EQ(fila(libre, "Posicion"), QStringLiteral("(ninguna)"));

  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  seleccionar(f->lvAtencion(0), 0);
  QTest::mouseClick(f->bAccion(3), Qt::LeftButton);
  // The question is asked here too, and the refusal comes only after Yes. The row staying in
  // position 0 shows that nothing was deleted.
  EXPECT_TRUE(mensajes().value(1).startsWith(QStringLiteral("No se retiró de la lista"))) << mensajes().join(u'\n').toStdString();
  EXPECT_EQ(fila(pagada, "Posicion"), QStringLiteral("0"));
}

// The charge as the check-out makes it: the visit gets its payment.
class CobroQuePaga : public ICobroAtencion {
 public:
  // The payment itself is a function given by the test. The three flags and the QObject are
  // ignored, so only the attention's code reaches it.
  explicit CobroQuePaga(std::function<void(qint32)> pagar) : pagar_(std::move(pagar)) {}
  void FacturarAtencion(qint32 idAtencion, bool, bool, bool, QObject*) override { pagar_(idAtencion); }
  void OtraFactura(QObject*) override {}

 private:
  std::function<void(qint32)> pagar_;
};

TEST_P(FichaAtencion, LoCobradoAlPasarAFiniquitarSeVePagadoEnLaLista) {
  const qint32 a = enEspera(", Posicion", ", 1");
  auto f = abrir();
  // The charge writes to the table while the window is handling the move. The list has to be read
  // after that, or the row would appear with its payment still blank.
  f->Cobro(std::make_shared<CobroQuePaga>([&](qint32 id) {
    sql(QStringLiteral("UPDATE AtencionClientePaciente SET idMovimientoCuenta = 7 WHERE idAtencion = %1").arg(id));
  }));
  seleccionar(f->lvAtencion(1), 0);
  QTest::mouseClick(f->bMov(2), Qt::LeftButton);
  EXPECT_EQ(fila(a, "Posicion, idMovimientoCuenta"), QStringLiteral("2|7"));
  ASSERT_EQ(f->lvAtencion(2)->topLevelItemCount(), 1);
  // Column 7 is "Pago?", the last of the eight headings.
  EXPECT_EQ(f->lvAtencion(2)->topLevelItem(0)->text(7), QStringLiteral("Si"));
}

TEST_P(FichaAtencion, ElCobroDiceQueNoEstaDisponible) {
  auto f = abrir();
  // No charge object is given to the window here, so both buttons must answer with a single
  // message instead of doing nothing.
  for (QPushButton* b : {f->bAccion(6), f->bAccion(4)}) {
    mensajes_.limpiar();
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u) << b->objectName().toStdString();
    EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("no está disponible")))
        << b->objectName().toStdString();
  }
  // The cash button does not go through the charge: it asks the environment for "caja". The last
  // click closes the window.
  QTest::mouseClick(f->bAccion(7), Qt::LeftButton);
  EXPECT_EQ(entorno_atencion_->pedidos, QStringList{QStringLiteral("caja")});
  QTest::mouseClick(f->bAccion(8), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
}

// Tests written with TEST_P run only when their suite is instantiated, so without this line they
// would not run on either engine.
VELMORA_EN_CADA_MOTOR(FichaAtencion);

}  // namespace
