#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;

// Hands the framework's prompt windows to the parts of the program that
// ask for them without knowing them: the free-text prompt of the shared
// prompts (Core.PedirDescripcion) and the list entry dialog
// (Core.PedirLista). The start-up calls Instalar once the
// widget layer is up; Retirar gives the prompts back their unattended
// answers.
class InstalacionDialogos {
 public:
  static void Instalar();
  static void Retirar();

  // The free-text prompt as the shared prompts call it.
  static QString PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximoCaracteres,
                                  QWidget* dueno, bool touch);
};
