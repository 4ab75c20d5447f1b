#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// Message-box style flags and answers, numbered as the program's callers
// pass and compare them.
namespace vb {
enum Estilo : int {
  OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
  Critical = 16, Question = 32, Exclamation = 48, Information = 64,
  DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512,
};
enum Respuesta : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}  // namespace vb

// Every message box and question of the system goes through one of these, so
// tests can script the answers and unattended instances never wait for a
// person.
class ZEL_VUZAZIR_EXPORT IServicioMensajes {
 public:
  virtual ~IServicioMensajes();
  // Shows a message box with the style flags above; returns the answer.
  virtual int MsgBox(const QString& texto, int estilo, const QString& titulo) = 0;
  // Asks for one line of text; false when the user cancelled.
  virtual bool InputBox(const QString& texto, const QString& titulo, QString& valor) = 0;
};

// The process's prompt service. Without one set, an interactive program with
// a widget application gets message boxes; anything else answers unattended.
class ZEL_VUZAZIR_EXPORT ServicioMensajes {
 public:
  static IServicioMensajes& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(IServicioMensajes* servicio);
  // The service set, nullptr while the default answers: what a caller that
  // sets one for a while gives back afterwards.
  static IServicioMensajes* establecido();
  // Batch and background instances: answer every question with its safe default.
  static void establecerDesatendido(bool desatendido);
  static bool desatendido();

  // The answer an unattended instance gives for a style: OK for a lone OK
  // button, otherwise Cancel, No or Abort.
  static int respuestaSegura(int estilo);

  // Lets the widget layer offer its message boxes without this layer
  // depending on widgets.
  using Fabrica = IServicioMensajes* (*)();
  static void registrarInteractivo(Fabrica fabrica);

  // What every text passes before MsgBox shows it: the database layer sets
  // one that says a database's refusal in the shop's words wherever a
  // message carries its text. nullptr shows texts as they come.
  using Revisor = QString (*)(const QString&);
  static void establecerRevisor(Revisor revisor);
  static QString revisar(const QString& texto);

  // actual().MsgBox with the text revised.
  static int MsgBox(const QString& texto, int estilo = vb::OKOnly, const QString& titulo = QString());
};

// Answers with the safe default and logs the question.
class ZEL_VUZAZIR_EXPORT MensajesDesatendidos : public IServicioMensajes {
 public:
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override;
  bool InputBox(const QString& texto, const QString& titulo, QString& valor) override;
};
