#pragma once
#include <functional>
#include <memory>

#include "renglones/EdicionRenglonServicio.h"
#include "renglones/IEditorLineaServicio.h"

class frmAgregarServicio;

// The service line collection's windows: the line editor frmAgregarServicio,
// preset and shown modally over the collection's owner on the collection's
// connection, and the free-text prompt for a line's note.
class EditorLineaServicioQt : public IEditorLineaServicio {
 public:
  // The editor's engine for a connection; empty: the running application's.
  using FabricaMotor = std::function<std::unique_ptr<EdicionRenglonServicio>(clsDB& db)>;
  // Called with the window once preset, before it is shown (tests).
  using AlMostrar = std::function<void(frmAgregarServicio& ventana)>;

  explicit EditorLineaServicioQt(FabricaMotor fabrica = nullptr, AlMostrar alMostrar = nullptr);

  bool Disponible() const override { return true; }
  bool Editar(const Preparacion& p, typeLineaServicio& aceptado) override;
  bool PedirAnotacion(QObject* padre, qint32 maximo, QString& texto) override;

  // Installs the windows for the collections; once, at start-up.
  static void Instalar();

 private:
  FabricaMotor fabrica_;
  AlMostrar alMostrar_;
};
