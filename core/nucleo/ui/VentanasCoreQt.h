#pragma once
#include "nucleo/IVentanasCore.h"
#include "nucleo/VentanasCoreDesatendidas.h"
#include "opciones/ui/PaginaOpciones.h"

// The shared prompts' windows on widgets: the pick-one list, the free-text
// prompt (the framework's window), the message window and the System
// Options window. An unattended
// instance, or a process without a widget application, gets the unattended
// answers instead, so nothing waits for a person.
//
// The start-up creates one with the options window's context once the
// database is open and installs it (InstalacionTemporal<IVentanasCore>).
class VentanasCoreQt : public IVentanasCore {
 public:
  // The stores of the context must outlive this object.
  explicit VentanasCoreQt(ContextoOpciones opciones = {});

  bool MostrarPedirLista(ModeloPedirLista& lista, const QString& caption, const QString& prompt,
                         bool permitirCancelar, bool touch) override;
  QString PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximoCaracteres, QWidget* dueno,
                           bool touch) override;
  void MostrarMensaje(const QString& texto, const QString& titulo) override;
  bool AbrirOpcionesSistema(QWidget* llamador) override;
  void BloquearCombo(QComboBox* combo, bool bloquear) override;

  // The free-text prompt's window belongs to the record-card framework,
  // which registers it at start-up; until then the prompt answers as an
  // unattended one (the text comes back as it was given).
  using VentanaDescripcion = QString (*)(const QString& texto, const QString& titulo, qint32 maximoCaracteres,
                                         QWidget* dueno, bool touch);
  static void registrarVentanaDescripcion(VentanaDescripcion ventana);

 private:
  static bool sinVentanas();

  ContextoOpciones opciones_;
  VentanasCoreDesatendidas desatendidas_;
};
