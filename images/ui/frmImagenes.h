#pragma once
#include <QDialog>
#include <QImage>

class IVentanaConImagen;

// The window in which the user replaces the one picture the image store is
// editing for a record: from a file, a scanner or camera, the clipboard, or
// by removing it. It never touches the database: it is handed a picture,
// lets the user change it and hands the result back.
class frmImagenes : public QDialog {
  Q_OBJECT

 public:
  explicit frmImagenes(QWidget* parent = nullptr);
  ~frmImagenes() override;

  // Shows the current picture and sets up the scrolling area.
  void Centrar();
  // The calling record window; kept, not used otherwise.
  void SetForm(IVentanaConImagen* F) { ventana_ = F; }
  void SetpbFoto(const QImage& P) { imagen_ = P; }
  bool GetImagenModificada() const { return modificada_; }
  void GetpbFoto(QImage& P) const { P = imagen_; }
  // The paste command.
  void bPegarFoto_Click();

 private:
  IVentanaConImagen* ventana_ = nullptr;
  QImage imagen_;
  bool modificada_ = false;
};
