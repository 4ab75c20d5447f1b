#pragma once
#include <QDialog>
#include <QString>

#include "ITransferenciaBLOB.h"

class QLabel;
class QProgressBar;
class clsRecordset;

// The progress of a large field moved to or from a file (CopiaBLOB). The
// caller sets the row, the field, the file and the direction, shows it
// modally and reads OK: the window runs the transfer on its first showing
// and hides itself at the end. It is also the connection manager's window
// for loading large files into fields.
class frmDescargaBLOB : public QDialog, public ITransferenciaBLOB {
  Q_OBJECT

 public:
  explicit frmDescargaBLOB(QWidget* parent = nullptr);

  clsRecordset* Registro = nullptr;
  QString Campo;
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

  // ITransferenciaBLOB: a file into a field through this window.
  bool Cargar(clsRecordset& rs, const QString& Campo, const QString& NombreArchivo, const QString& Mensaje) override;

  QLabel* Label1() const { return etiqueta_; }
  QProgressBar* ProgressBar1() const { return barra_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* etiqueta_ = nullptr;
  QProgressBar* barra_ = nullptr;
  bool iniciado_ = false;
};
