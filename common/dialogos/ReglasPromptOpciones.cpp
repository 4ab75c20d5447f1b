/*
 * Converts between the caller's alternatives, counted from 1 with 0 for cancelled, and a window's
 * indexes, counted from 0 with -1 for none. The functions keep no state, so they can be called in
 * any order.
 */
#include "dialogos/ReglasPromptOpciones.h"

#include "texto/TablaCadenas.h"

bool ReglasPromptOpciones::argumentosValidos(qint32 numeroOpciones, const QString& opcion1) {
  return numeroOpciones >= 1 && numeroOpciones <= kMaximoOpciones && !opcion1.isEmpty();
}

bool ReglasPromptOpciones::argumentosValidos(const QStringList& opciones) {
  return !opciones.isEmpty() && opciones.size() <= kMaximoOpcionesLista && !opciones.first().isEmpty();
}

QString ReglasPromptOpciones::titulo(const QString& titulo) {
  return titulo.isEmpty() ? TablaCadenas::zelVuzazir().texto(35721) : titulo;
}

// With 4 alternatives, a default of 3 gives index 2, while 0 or 5 gives 0.
int ReglasPromptOpciones::indiceInicial(qint32 opcionPredeterminada, qint32 numeroOpciones) {
  return opcionPredeterminada >= 1 && opcionPredeterminada <= numeroOpciones ? opcionPredeterminada - 1 : 0;
}

int ReglasPromptOpciones::indicePredeterminadoTouch(qint32 opcionPredeterminada, qint32 numeroOpciones) {
  return opcionPredeterminada >= 1 && opcionPredeterminada <= numeroOpciones ? opcionPredeterminada - 1 : -1;
}

QString ReglasPromptOpciones::leyendaTouch(int indice, const QString& texto) {
  return QString::number(indice + 1) + QStringLiteral(" - ") + texto;
}

int ReglasPromptOpciones::indiceDeTecla(int tecla, Qt::KeyboardModifiers modificadores, qint32 totalOpciones) {
  // The keypad and Shift modifiers are not in this mask, so keypad digits get through.
  if (modificadores & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
  if (tecla < Qt::Key_0 || tecla > Qt::Key_9) return -1;
  const int d = tecla - Qt::Key_0;
  // With 3 alternatives, key 3 gives index 2; keys 0 and 4 give -1.
  return d >= 1 && d <= totalOpciones ? d - 1 : -1;
}

qint32 ReglasPromptOpciones::resultado(bool cancelado, qint16 opcionElegida) {
  return cancelado ? 0 : opcionElegida + 1;
}
