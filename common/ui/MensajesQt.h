#pragma once
#include "ZelVuzazirExport.h"
#include "mensajes/IAvisoEspera.h"
#include "mensajes/IMensajesConEspera.h"
#include "mensajes/ServicioMensajes.h"

class QWidget;

// Message boxes and one-line questions with Qt's standard dialogs, keeping
// the caller's texts, buttons and default button; the notice of a wait is a
// small frameless window over the active one, with the wait cursor.
class ZEL_VUZAZIR_EXPORT MensajesQt : public IServicioMensajes, public IMensajesConEspera, public IAvisoEspera {
 public:
  ~MensajesQt() override;
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override;
  bool InputBox(const QString& texto, const QString& titulo, QString& valor) override;
  int MsgBoxHasta(const QString& texto, int estilo, const QString& titulo, const std::function<bool()>& cumplida,
                  int cadaMs, int respuesta) override;
  void MostrarAvisoEspera(const QString& texto, const QString& titulo) override;
  void QuitarAvisoEspera() override;

  // The texts come with the old carriage-return line ends ("\r", "\r\n");
  // Qt breaks a line only at "\n".
  static QString ConSaltosDeLinea(const QString& texto);

 private:
  QWidget* aviso_ = nullptr;
};
