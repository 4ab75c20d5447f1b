/*
 * Turns one log entry into a line for whichever of three text widgets it is given, inserts it at
 * the end, then hands the same entry to the file log and lets pending events run. The steps are
 * independent: the file still gets its entry when the widget is null or of another kind.
 */
#include "ui/CajaLog.h"

#include "log/clsFileLog.h"
#include "texto/FuncionesTexto.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {
bool enEventos = false;

QString lineaPara(qsizetype largo, const QString& Texto, bool NuevaLinea, const QString& fecha) {
  return FuncionesTexto::LineaCajaLog(largo == 0, Texto, NuevaLinea, fecha, QStringLiteral("\n"));
}
}  // namespace

void CajaLog::AgregarLog(QWidget* TextBox, const QString& Texto, bool NuevaLinea, clsFileLog* FileLog,
                         bool AgregarFecha, bool LanzarDoEvents, const QString& prefijoFecha) {
  const QString fecha = AgregarFecha ? prefijoFecha : QString();
  constexpr int kMax = FuncionesTexto::kMaxCaracteresCajaLog;

  if (auto* p = qobject_cast<QPlainTextEdit*>(TextBox)) {
    // An empty document counts 1 for its closing paragraph mark, hence the subtraction. Clearing
    // comes before lineaPara, which must see length 0 to treat the box as empty.
    if (p->document()->characterCount() - 1 > kMax) p->clear();
    const QString linea = lineaPara(p->document()->characterCount() - 1, Texto, NuevaLinea, fecha);
    p->moveCursor(QTextCursor::End);
    p->insertPlainText(linea);
  } else if (auto* t = qobject_cast<QTextEdit*>(TextBox)) {
    if (t->document()->characterCount() - 1 > kMax) t->clear();
    const QString linea = lineaPara(t->document()->characterCount() - 1, Texto, NuevaLinea, fecha);
    t->moveCursor(QTextCursor::End);
    t->insertPlainText(linea);
  } else if (auto* l = qobject_cast<QLineEdit*>(TextBox)) {
    if (l->text().size() > kMax) l->clear();
    const QString linea = lineaPara(l->text().size(), Texto, NuevaLinea, fecha);
    l->end(false);
    l->insert(linea);
  }

  // The file gets the bare text, without prefijoFecha.
  if (FileLog) FileLog->AgregarLog(Texto, NuevaLinea);

  if (LanzarDoEvents && !enEventos) {
    // A click handled here may log again; that inner call must not pump
    // events a second level deep.
    enEventos = true;
    QCoreApplication::processEvents();
    enEventos = false;
  }
}
