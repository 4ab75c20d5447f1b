#pragma once
#include <QDialog>
#include <QString>

#include "IVentanaConImagen.h"

class clsZelImagenes;

// Every picture stored for one record: the user looks at them, adds,
// replaces and deletes one, and the caller learns which was selected. It
// works through the image store that opened it, which it binds to itself
// and its own picture box while it is open.
class frmBrowse : public QDialog, public IVentanaConImagen {
  Q_OBJECT

 public:
  explicit frmBrowse(QWidget* parent = nullptr);
  ~frmBrowse() override;

  int idOrigenN = 0;
  QString idOrigen;
  int OrigenImagen = 0;
  QString Modulo;
  bool PermitirEdicion_ = true;
  bool Agregar_ = false;
  int ImagenActual = 0;

  // The picture id selected in the list (0 when none, with a message
  // unless Silencioso).
  void ObtenerImagenActual(bool Silencioso = false);
  // Keeps the store and binds it to this window and its picture box.
  void SetClase(clsZelImagenes& C, int vOrigen, const QString& vModulo);
  // Fills the list and selects Ubicar (or the entry selected now).
  void LlenarForm(const QString& Ubicar = {});

  bool Agregar() const override { return Agregar_; }
  bool PermisoOK() const override { return true; }
  bool CampoMostrar() const override { return false; }
  bool PermitirEdicion() const override { return PermitirEdicion_; }

 private:
  clsZelImagenes* tienda_ = nullptr;
};
