#pragma once
#include <QtGlobal>

#include <functional>
#include <memory>

class IConectorModulos;
class clsEtiquetas;

// Sets on a label engine every hook its windows give it: the mode
// question, the two print dialogs, the mode configuration, the options
// prompt, and the printing and configuration windows of graphic and native
// mode. Registered once, it is applied to each engine as the report service
// makes it, and the program's label services go through that engine.
class InstaladorEtiquetas {
 public:
  static void Instalar(clsEtiquetas& motor);

  // Every new engine installed as above, and ServiciosEtiquetas answered
  // over the report service objects the factory's connectors make.
  static void Registrar(std::function<std::shared_ptr<IConectorModulos>()> fabricaConector);

  // The question of the two modes (frmQryModoImpresion with the labels'
  // texts): true with 1 for graphic, 0 for native; false when cancelled or
  // when the window could not be prepared.
  static bool PreguntarModo(qint32& modo);
};
