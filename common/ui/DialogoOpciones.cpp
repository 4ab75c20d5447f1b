/*
 * Asks the user to choose among a few options in a radio-button window or a touch one, and returns
 * what ReglasPromptOpciones makes of the window's Cancelado and OpcionElegida once it closes.
 * Invalid arguments, an unattended run or the lack of a QApplication give 0 without opening a
 * window. A static initialiser at the end registers the question with DialogosInstalados.
 */
#include "ui/DialogoOpciones.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include "dialogos/DialogosInstalados.h"
#include "dialogos/ReglasPromptOpciones.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/frmDLGOpciones.h"
#include "ui/frmDLGOpcionesTouch.h"

namespace {
// A plain QCoreApplication is not enough, because widgets need a QApplication. The refusal is
// logged so that the resulting 0 leaves a trace.
bool puedePreguntar(const QString& titulo) {
  if (!ServicioMensajes::desatendido() && qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
  qWarning().noquote() << "[sin atención]" << titulo << ": elegir una opción -> cancelado";
  return false;
}
}  // namespace

qint32 DialogoOpciones::PromptOpciones(bool soportaTouch, const qint32& NumeroOpciones,
                                       const qint32& OpcionPredeterminada, const QString& Titulo,
                                       const QString& strOpcion1, const QString& strOpcion2,
                                       const QString& strOpcion3, const QString& strOpcion4) {
  if (!ReglasPromptOpciones::argumentosValidos(NumeroOpciones, strOpcion1)) return 0;
  const QStringList opciones{strOpcion1, strOpcion2, strOpcion3, strOpcion4};
  // With NumeroOpciones 2 the first two texts stay and the others are dropped; the overload then
  // checks the shortened list again.
  return PromptOpciones(soportaTouch, OpcionPredeterminada, Titulo, opciones.mid(0, NumeroOpciones));
}

qint32 DialogoOpciones::PromptOpciones(bool soportaTouch, qint32 OpcionPredeterminada, const QString& Titulo,
                                       const QStringList& opciones) {
  if (!ReglasPromptOpciones::argumentosValidos(opciones)) return 0;
  if (soportaTouch) return PromptOpcionesTouch(OpcionPredeterminada, Titulo, opciones);
  const QString titulo = ReglasPromptOpciones::titulo(Titulo);
  if (!puedePreguntar(titulo)) return 0;

  const auto n = static_cast<qint32>(opciones.size());
  frmDLGOpciones frm(QApplication::activeWindow(), n);
  frm.setWindowTitle(titulo);
  for (qint32 i = 0; i < n; ++i) frm.opt(i)->setText(opciones[i]);
  QRadioButton* inicial = frm.opt(ReglasPromptOpciones::indiceInicial(OpcionPredeterminada, n));
  inicial->setChecked(true);
  inicial->setFocus();
  frm.TotalOpciones = n;
  frm.exec();
  return ReglasPromptOpciones::resultado(frm.Cancelado, frm.OpcionElegida);
}

// Does not check opciones itself; PromptOpciones has done so before coming here.
qint32 DialogoOpciones::PromptOpcionesTouch(qint32 OpcionPredeterminada, const QString& Titulo,
                                            const QStringList& opciones) {
  const QString titulo = ReglasPromptOpciones::titulo(Titulo);
  if (!puedePreguntar(titulo)) return 0;

  const auto n = static_cast<qint32>(opciones.size());
  frmDLGOpcionesTouch frm(QApplication::activeWindow(), n);
  frm.NumeroOpciones(n);
  frm.setWindowTitle(titulo);
  for (qint32 i = 0; i < n; ++i) frm.opt(i)->setText(ReglasPromptOpciones::leyendaTouch(i, opciones[i]));
  const int pred = ReglasPromptOpciones::indicePredeterminadoTouch(OpcionPredeterminada, n);
  // A negative index means no default: unlike the radio window, which always starts with one
  // option checked, no button is then preset.
  if (pred >= 0) {
    frm.opt(pred)->setDefault(true);
    frm.opt(pred)->setFocus();
  }
  frm.TotalOpciones = n;
  frm.exec();
  return ReglasPromptOpciones::resultado(frm.Cancelado, frm.OpcionElegida);
}

namespace {
// Loading the widget library puts the real question in place of the
// unattended answer.
const bool g_instalado = [] {
  DialogosInstalados::InstalarOpciones([](bool soportaTouch, qint32 n, qint32 predeterminada, const QString& titulo,
                                          const QString& o1, const QString& o2, const QString& o3,
                                          const QString& o4) -> qint32 {
    return DialogoOpciones::PromptOpciones(soportaTouch, n, predeterminada, titulo, o1, o2, o3, o4);
  });
  // The value only gives the constant something to hold; initialising it is what runs the
  // registration.
  return true;
}();
}  // namespace
