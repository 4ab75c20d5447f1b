#pragma once
// The option prompt with its answers scripted in advance: installs itself
// for its lifetime and records every question asked. A question with no
// scripted answer gets 0 (nothing chosen), as an unattended run would.
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

#include "dialogos/DialogosInstalados.h"

class OpcionesGuionadas {
 public:
  struct Pregunta {
    qint32 numero = 0, predeterminada = 0;
    QString titulo;
    QStringList opciones;
  };

  OpcionesGuionadas() {
    actual() = this;
    DialogosInstalados::InstalarOpciones(&OpcionesGuionadas::preguntar);
  }
  ~OpcionesGuionadas() {
    DialogosInstalados::InstalarOpciones(nullptr);
    actual() = nullptr;
  }
  OpcionesGuionadas(const OpcionesGuionadas&) = delete;
  OpcionesGuionadas& operator=(const OpcionesGuionadas&) = delete;

  OpcionesGuionadas& responder(qint32 r) {
    respuestas_.push_back(r);
    return *this;
  }
  const std::vector<Pregunta>& preguntas() const { return preguntas_; }
  void limpiar() {
    preguntas_.clear();
    respuestas_.clear();
  }

 private:
  static OpcionesGuionadas*& actual() {
    static OpcionesGuionadas* a = nullptr;
    return a;
  }
  static qint32 preguntar(bool, qint32 numero, qint32 predeterminada, const QString& titulo, const QString& o1,
                          const QString& o2, const QString& o3, const QString& o4) {
    OpcionesGuionadas* g = actual();
    if (!g) return 0;
    Pregunta p{numero, predeterminada, titulo, {}};
    for (const QString& o : {o1, o2, o3, o4})
      if (!o.isEmpty()) p.opciones << o;
    g->preguntas_.push_back(p);
    if (g->respuestas_.empty()) return 0;
    const qint32 r = g->respuestas_.front();
    g->respuestas_.pop_front();
    return r;
  }
  std::deque<qint32> respuestas_;
  std::vector<Pregunta> preguntas_;
};
