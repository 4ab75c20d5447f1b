#pragma once
#include <QString>

class QWidget;
class clsDB;

// What the generic code-table card lends the panel of the table it shows:
// its connection, its caption (message titles), the card's state and the
// code on screen.
class IFichaTipo2 {
 public:
  virtual ~IFichaTipo2() = default;

  virtual clsDB& db() = 0;
  // The window caption, the title of every message of the card.
  virtual QString Caption() const = 0;
  virtual QWidget* Ventana() = 0;
  virtual qint32 Ficha() const = 0;
  virtual bool PermitirEdicion() const = 0;
  virtual bool Agregar() const = 0;
  virtual bool CampoMostrar() const = 0;
  virtual bool RegistroUnico() const = 0;
  // The code box as it stands (already normalised when it was left).
  virtual QString CodigoActual() const = 0;
  virtual void FocoPrimerCampo() = 0;
};
