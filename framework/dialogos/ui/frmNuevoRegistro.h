#pragma once
#include <QDialog>
#include <QString>

#include "dialogos/NuevoCodigoRegistro.h"

class FiltroCampos;
class QLabel;
class QLineEdit;
class QPushButton;
class clsDB;

// The new code and name dialog: as the name is typed a code is proposed
// from it (the first three letters of each word), which the user may
// change. "&Continuar" checks that both are filled and, when the caller gave
// a duplicate-check query, that no row has the code yet; a check that cannot
// be run does not let the code through. A failed check is shown in a balloon
// on its field and the dialog stays open.
class frmNuevoRegistro : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* kDebeNombre = "Debe introducir un valor en esta casilla";
  static constexpr const char* kDebeCodigo = "Debe introducir un código en esta casilla";
  static constexpr const char* kTituloExiste = "Código ya existe";
  static constexpr const char* kCodigoExiste = "Este código ya está siendo utilizado, favor introduzca otro código";
  static constexpr const char* kNoVerificado =
      "No se pudo comprobar si el código ya está siendo utilizado, favor intente de nuevo";

  // db: the database of the duplicate check (the application's when null).
  explicit frmNuevoRegistro(QWidget* parent = nullptr, clsDB* db = nullptr);

  // The start of the duplicate-check query, ending in a comparison of the
  // code column ("... WHERE idCompania = 'X' AND idCompaniaSede ="); the
  // code is added as a literal. Empty: no duplicate check.
  void SQLVerificar(const QString& sql) { sqlVerificar_ = sql; }
  bool SeAcepto() const { return seAcepto_; }
  // Runs the checks of "&Continuar" (normalising both fields).
  bool Verificar();
  NuevoCodigoRegistro::Resultado UltimoResultado() const { return ultimo_; }

  QLineEdit* txtCodigo() const { return txtCodigo_; }
  QLineEdit* txtNombre() const { return txtNombre_; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QPushButton* bGuardar() const { return bGuardar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void continuar();
  void normalizarNombre();

  clsDB* db_;
  QString sqlVerificar_;
  bool seAcepto_ = false;
  NuevoCodigoRegistro::Resultado ultimo_ = NuevoCodigoRegistro::Resultado::Aceptado;
  FiltroCampos* filtro_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLineEdit* txtNombre_ = nullptr;
  QLineEdit* txtCodigo_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
