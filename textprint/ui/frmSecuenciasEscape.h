#pragma once
#include <QDialog>

#include <array>

class FiltroSecuencias;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class clsJqdDefinicionImpresora;

// "Ver/Editar secuencias de emulación": the twelve printer emulations, the
// name and the twenty printer functions of the one shown in hexadecimal
// notation ("1B 40"), a look-up of what each byte value means, and the
// button that saves all emulations to the file.
//
// Every box the user leaves valid goes at once into the definition object
// the window edits; nothing is undone on closing and nothing is saved but by
// "&Guardar". Without the opener's right to edit, the window only shows:
// its boxes are read-only, nothing is written back and it cannot save.
class frmSecuenciasEscape : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kFunciones = 20;
  static constexpr int kValores = 256;

  explicit frmSecuenciasEscape(bool PuedeEditar, QWidget* padre = nullptr);
  ~frmSecuenciasEscape() override;

  // Opens the window modally on the emulation (an id outside 1 to 12 shows
  // emulation 1) and returns when it closes.
  static void Abrir(clsJqdDefinicionImpresora& c, int EditarEnEspecial, bool PuedeEditar, QWidget* dueno = nullptr);

  void SetClase(clsJqdDefinicionImpresora* c);
  // Fills the emulation list and the look-up; false without an object.
  bool local_PrepararForm();
  // Shows the emulation of the selected list entry.
  void liSecuencias_Click();
  // Shows the emulation with that id (1 when out of range).
  void MostrarEmulacion(int Id);

  int EmulacionMostrada() const { return mostrada_; }
  bool PuedeEditar() const { return puedeEditar_; }

  // The look-up's entry of a byte value.
  static QString TextoConsulta(int Valor);
  // Whether the function's row has a switch-off box.
  static bool TieneDesactivar(int Funcion);

  QLineEdit* CajaActivar(int Funcion) const { return activar_[static_cast<size_t>(Funcion)]; }
  QLineEdit* CajaDesactivar(int Funcion) const { return desactivar_[static_cast<size_t>(Funcion)]; }

 public slots:
  void bGuardar_Click();

 protected:
  void done(int resultado) override;

 private:
  void crearControles();
  bool cajaValida(QLineEdit* caja, bool& cancelar) const;
  void confirmarActivar(int funcion, QLineEdit* caja, bool& cancelar);
  void confirmarDesactivar(int funcion, QLineEdit* caja, bool& cancelar);
  void confirmarNombre(QLineEdit* caja);
  QByteArray bytesDe(const QLineEdit* caja) const;

  clsJqdDefinicionImpresora* clase_ = nullptr;
  bool puedeEditar_ = false;
  int mostrada_ = 1;
  bool mostrando_ = false;
  FiltroSecuencias* filtro_ = nullptr;
  QListWidget* liSecuencias_ = nullptr;
  QLineEdit* txtNombre_ = nullptr;
  QComboBox* cmbConsultar_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  std::array<QLineEdit*, kFunciones> activar_{};
  std::array<QLineEdit*, kFunciones> desactivar_{};
};
