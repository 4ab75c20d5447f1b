#pragma once
#include <QtGlobal>

class QComboBox;
class QWidget;

// What the code-box hooks need of the window that owns the code box: every
// record card, and the element prompt of the card registry.
class IVentanaCodigo {
 public:
  virtual ~IVentanaCodigo();

  virtual QWidget* VentanaCodigo() = 0;
  virtual QComboBox* cmbCodigo() const = 0;
  // The code box is being left towards the fields.
  virtual bool DejarRegistro() const = 0;
  virtual void DejarRegistro(bool v) = 0;
  // A record is shown.
  virtual bool CampoMostrar() const = 0;
  virtual void local_MostrarCampos(bool mostrar) = 0;
  virtual void local_FocoPrimerCampo() = 0;
  virtual void cmbCodigo_Validate(bool& Cancel) = 0;
};
