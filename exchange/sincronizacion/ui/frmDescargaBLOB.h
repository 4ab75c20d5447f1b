#pragma once
#include <QByteArray>
#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class clsRecordset;

// The progress of a large field moved to or from a file (CopiaBLOB). The
// caller sets the row, the field, the file and the direction, shows it
// modally and reads OK: the window runs the transfer on its first showing
// and hides itself at the end. TransferenciaBLOBVentana shows it for the
// database objects' large fields.
class frmDescargaBLOB : public QDialog {
  Q_OBJECT

 public:
  // The pause after each piece of 65,536 bytes.
  static constexpr unsigned long kPausaMs = 30;

  explicit frmDescargaBLOB(QWidget* parent = nullptr);

  // The row whose field Campo is moved; for a download without a row, the
  // field's bytes in Datos.
  clsRecordset* Registro = nullptr;
  QString Campo;
  QByteArray Datos;
  QString NombreArchivo;
  // false: field to file; true: file to field.
  bool ModoCarga = false;
  // The text shown while loading (empty: the usual one).
  QString TituloVentana;
  // The transfer ran to its end.
  bool OK = false;
  // Why it did not.
  QString Error;

  // Runs the transfer ModoCarga names.
  void Dale();

  QLabel* Label1() const { return etiqueta_; }
  QProgressBar* ProgressBar1() const { return barra_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* etiqueta_ = nullptr;
  QProgressBar* barra_ = nullptr;
  bool iniciado_ = false;
};
