#pragma once
#include "mensajes/IAvisoEspera.h"
#include "mensajes/ServicioMensajes.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

// A prompt service whose answers the test scripts in advance. It installs
// itself for its lifetime and records every question; a question with no
// scripted answer gets the unattended safe default and is marked as such.
// The notices of a wait are recorded too, with what the test does when one
// shows.
class MensajesGuionados : public IServicioMensajes, public IAvisoEspera {
 public:
  struct Pregunta {
    QString texto;
    int estilo = 0;
    QString titulo;
    int respuesta = 0;
    bool guionada = false;
    bool esTexto = false;
    // What an InputBox showed in its box before the answer.
    QString propuesto;
  };

  MensajesGuionados();
  ~MensajesGuionados() override;

  // Next MsgBox answer (vb::Yes, vb::OK...).
  MensajesGuionados& responder(int respuesta);
  // Next InputBox answer; ok false means the user cancelled.
  MensajesGuionados& responderTexto(const QString& texto, bool ok = true);

  const std::vector<Pregunta>& preguntas() const { return preguntas_; }
  const Pregunta& ultima() const { return preguntas_.back(); }
  int sinGuion() const;
  void limpiar();

  int MsgBox(const QString& texto, int estilo, const QString& titulo) override;
  bool InputBox(const QString& texto, const QString& titulo, QString& valor) override;
  void MostrarAvisoEspera(const QString& texto, const QString& titulo) override;
  void QuitarAvisoEspera() override;

  // Every notice shown, and whether one is on the screen now.
  const std::vector<QString>& avisos() const { return avisos_; }
  bool avisoVisible() const { return avisoVisible_; }
  // Run each time a notice shows (the statement is still waiting then).
  std::function<void()> alMostrarAviso;

 private:
  struct Texto { QString valor; bool ok; };
  std::deque<int> respuestas_;
  std::deque<Texto> textos_;
  std::vector<Pregunta> preguntas_;
  std::vector<QString> avisos_;
  bool avisoVisible_ = false;
};
