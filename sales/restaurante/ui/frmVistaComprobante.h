#pragma once
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// A slip of a restaurant account on screen as the fixed-width text it
// prints as: a fixed-pitch font, as wide as its longest line, "Cerrar".
class frmVistaComprobante : public QDialog {
  Q_OBJECT
 public:
  frmVistaComprobante(const QString& titulo, const QStringList& lineas, QWidget* padre = nullptr);

  QPlainTextEdit* txtTexto() const { return texto_; }
  QPushButton* bCerrar() const { return cerrar_; }

 private:
  QPlainTextEdit* texto_ = nullptr;
  QPushButton* cerrar_ = nullptr;
};
