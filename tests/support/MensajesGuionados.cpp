/*
 * Stands in for the user: each question takes the next scripted answer, from one queue for MsgBox
 * and another for InputBox, and is recorded with the answer given. The destructor leaves no
 * service installed rather than restoring an earlier one, so lifetimes should not overlap.
 */
#include "MensajesGuionados.h"

MensajesGuionados::MensajesGuionados() { ServicioMensajes::establecer(this); }
MensajesGuionados::~MensajesGuionados() { ServicioMensajes::establecer(nullptr); }

MensajesGuionados& MensajesGuionados::responder(int respuesta) {
  respuestas_.push_back(respuesta);
  return *this;
}

MensajesGuionados& MensajesGuionados::responderTexto(const QString& texto, bool ok) {
  textos_.push_back({texto, ok});
  return *this;
}

int MensajesGuionados::sinGuion() const {
  int n = 0;
  for (const auto& p : preguntas_) n += p.guionada ? 0 : 1;
  return n;
}

void MensajesGuionados::limpiar() {
  preguntas_.clear();
  respuestas_.clear();
  textos_.clear();
  avisos_.clear();
}

int MensajesGuionados::MsgBox(const QString& texto, int estilo, const QString& titulo) {
  // Whether the answer is scripted must be noted before the queue is popped.
  Pregunta p{texto, estilo, titulo, 0, !respuestas_.empty(), false};
  if (p.guionada) {
    p.respuesta = respuestas_.front();
    respuestas_.pop_front();
  } else {
    p.respuesta = ServicioMensajes::respuestaSegura(estilo);
  }
  preguntas_.push_back(p);
  return p.respuesta;
}

bool MensajesGuionados::InputBox(const QString& texto, const QString& titulo, QString& valor) {
  // The proposed value is copied here, before an accepted answer overwrites it; a cancelled one
  // leaves valor untouched.
  Pregunta p{texto, 0, titulo, 0, !textos_.empty(), true, valor};
  bool ok = false;
  if (p.guionada) {
    ok = textos_.front().ok;
    if (ok) valor = textos_.front().valor;
    textos_.pop_front();
  }
  p.respuesta = ok ? vb::OK : vb::Cancel;
  preguntas_.push_back(p);
  return ok;
}

void MensajesGuionados::MostrarAvisoEspera(const QString& texto, const QString&) {
  avisos_.push_back(texto);
  avisoVisible_ = true;
  // Called last, so the callback already finds the notice recorded and visible.
  if (alMostrarAviso) alMostrarAviso();
}

void MensajesGuionados::QuitarAvisoEspera() { avisoVisible_ = false; }
