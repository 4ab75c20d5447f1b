#pragma once
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class FiltroCampos;
class QComboBox;
class QLineEdit;
class QPushButton;
class clsEtiquetas;
class clsJqdImpresoraTexto;

// One native label definition as the user types it: name, description,
// printer language, size, the printer it goes to, its template file and
// the text printer's emulation. The opener fills it through the
// properties, shows it modally and reads it back when Aceptado.
class frmNuevaEntradaEtiquetaN : public QDialog {
  Q_OBJECT
 public:
  // `motor` is the engine the window works for: the escape-sequence editor
  // opens only for a user with its configuration right.
  explicit frmNuevaEntradaEtiquetaN(clsEtiquetas* motor = nullptr, QWidget* padre = nullptr);
  ~frmNuevaEntradaEtiquetaN() override;

  QString Archivo() const { return archivo_; }
  void Archivo(const QString& ruta);
  // Empty: the default printer.
  QString Impresora() const { return impresora_; }
  void Impresora(const QString& nombre);
  // The identifier of the selected emulation; setting one that is not in
  // the list selects the first.
  qint32 Emulacion() const;
  void Emulacion(qint32 id);
  bool Aceptado() const { return aceptado_; }

  // The open-file dialog every template choice of the native windows goes
  // through (title, start folder or file, Qt filter); empty when cancelled.
  // Tests answer it themselves; an empty function restores the dialog.
  using DialogoArchivo =
      std::function<QString(QWidget* dueno, const QString& titulo, const QString& inicio, const QString& filtro)>;
  static void EstablecerDialogoArchivo(DialogoArchivo f);
  static QString ElegirArchivo(QWidget* dueno, const QString& titulo, const QString& inicio, const QString& filtro);

  QLineEdit* txtNombre() const { return txtNombre_; }
  QLineEdit* txtDescripcion() const { return txtDescripcion_; }
  QLineEdit* txtLenguaje() const { return txtLenguaje_; }
  QLineEdit* txtAncho() const { return txtAncho_; }
  QLineEdit* txtAlto() const { return txtAlto_; }
  QLineEdit* txtImpresora() const { return txtImpresora_; }
  QLineEdit* txtArchivo() const { return txtArchivo_; }
  QComboBox* cmbEmulacion() const { return cmbEmulacion_; }
  QPushButton* bAbrirImpresora() const { return bAbrirImpresora_; }
  QPushButton* bImpresoraDefecto() const { return bImpresoraDefecto_; }
  QPushButton* bAbrirArchivo() const { return bAbrirArchivo_; }
  QPushButton* bAbrirEmulacion() const { return bAbrirEmulacion_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void LlenarEmulaciones();
  void AbrirArchivo();
  void AbrirImpresora();
  void ImpresoraDefecto();
  void AbrirEmulacion();
  void Aceptar();
  void MostrarArchivo();

  clsEtiquetas* motor_;
  std::unique_ptr<clsJqdImpresoraTexto> texto_;
  FiltroCampos* filtro_ = nullptr;
  QString archivo_;
  QString impresora_;
  bool aceptado_ = false;

  QLineEdit* txtNombre_ = nullptr;
  QLineEdit* txtDescripcion_ = nullptr;
  QLineEdit* txtLenguaje_ = nullptr;
  QLineEdit* txtAncho_ = nullptr;
  QLineEdit* txtAlto_ = nullptr;
  QLineEdit* txtImpresora_ = nullptr;
  QLineEdit* txtArchivo_ = nullptr;
  QComboBox* cmbEmulacion_ = nullptr;
  QPushButton* bAbrirImpresora_ = nullptr;
  QPushButton* bImpresoraDefecto_ = nullptr;
  QPushButton* bAbrirArchivo_ = nullptr;
  QPushButton* bAbrirEmulacion_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
