#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "catalogo/clsClaveRegistroMaterialTecnico.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class clsDB;
class AlmacenMaterialTecnico;
class EntornoMaterialTecnico;

// "Biblioteca de Información Técnica": technical material kept by
// department, brand and model: a description, a free text, stored files
// and related items, with a quick search over every entry. Looking needs
// the command's right; saving, deleting, attaching, relating, removing and
// opening files need the library's edit right. The entry shown always
// belongs to the key in the boxes: changing the department, the brand or
// the model closes it. Stored files open through a checked copy in the
// program's private temporary folder.
class frmMaterialTecnico : public QDialog {
  Q_OBJECT
 public:
  frmMaterialTecnico(clsDB& db, std::shared_ptr<EntornoMaterialTecnico> entorno, QWidget* padre = nullptr);
  ~frmMaterialTecnico() override;

  // Fills the department and brand boxes, selects "DEF" in both and lists
  // the models; true when both lists got rows. Called once at start.
  bool LlenarCodigo();
  void MostrarContenido(bool mostrar);
  void EstablecerRegistroNuevo(bool nuevo);
  bool EsRegistroNuevo() const { return nuevo_; }
  bool ContenidoMostrado() const { return mostrado_; }
  bool PermitirEdicion() const { return permitirEdicion_; }
  void CargarModelos();
  bool ValidarDatos();
  bool CargarRegistro();
  bool GuardarRegistro();
  void EliminarRegistro();
  void Buscar();
  void CargarItems();
  void CargarArchivos();
  void AgregarMaterial();
  void AgregarItem();
  void EliminarArchivo();
  void QuitarItemRelacionado();
  void AbrirArchivo();
  // The key of the entry shown (normalised).
  const clsClaveRegistroMaterialTecnico& ClaveMostrada() const { return claveMostrada_; }

  // The file chosen to attach (an empty text when none); the shared
  // attachment chooser by default.
  std::function<QString(QWidget*)> seleccionarArchivo;
  // The item chosen to relate (false when none); the touch search in item
  // mode by default.
  std::function<bool(QWidget*, QString&)> elegirItem;
  // The record card bound to a code box (7 departments, 8 brands), opened
  // on the box's code; it refills the box and selects the card's code.
  // The card framework's by default.
  std::function<void(QComboBox*, qint32 ficha, const QString& tabla, const QString& clave)> abrirFicha;

  // The library's store, for tests to make a write fail.
  AlmacenMaterialTecnico& Almacen() { return *almacen_; }

  QComboBox* cmbDepartamento() const { return cmbDepartamento_; }
  QComboBox* cmbMarca() const { return cmbMarca_; }
  QComboBox* cmbTitulo() const { return cmbTitulo_; }
  QPushButton* bAbrirDepartamento() const { return bAbrirDepartamento_; }
  QPushButton* bAbrirMarca() const { return bAbrirMarca_; }
  QPushButton* bConsultar() const { return bConsultar_; }
  QLabel* LExplicacion() const { return lExplicacion_; }
  QWidget* pContenido() const { return pContenido_; }
  QLineEdit* txtDescripcion() const { return txtDescripcion_; }
  QPlainTextEdit* txtContenido() const { return txtContenido_; }
  QListWidget* lArchivos() const { return lArchivos_; }
  QPushButton* bAgregarMaterial() const { return bAgregarMaterial_; }
  QListWidget* lItems() const { return lItems_; }
  QPushButton* bAgregarItem() const { return bAgregarItem_; }
  QLineEdit* tBusqueda() const { return tBusqueda_; }
  QPushButton* bBusqueda() const { return bBusqueda_; }
  QListWidget* lResultadosB() const { return lResultadosB_; }
  QPushButton* bGuardarNuevo() const { return bGuardarNuevo_; }
  QPushButton* bElim() const { return bElim_; }
  QPushButton* bCerrar() const { return bCerrar_; }

  static QString TextoExplicacion();
  static QString TextoConfirmarArchivo(const QString& nombre);
  static QString TextoConfirmarItem(const QString& item);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void conectar();
  clsClaveRegistroMaterialTecnico claveDeLasCajas() const;
  // The shown entry closes when the boxes no longer hold its key.
  void revisarClave();
  void reseleccionarCodigos();
  void elegirResultado(QListWidgetItem* linea);
  void abrirFichaDepartamento();
  void abrirFichaMarca();
  bool puedeCambiar();
  QString producto() const;

  clsDB& db_;
  std::shared_ptr<EntornoMaterialTecnico> entorno_;
  std::unique_ptr<AlmacenMaterialTecnico> almacen_;
  bool permitirEdicion_ = false;
  bool nuevo_ = false;
  bool mostrado_ = false;
  bool llenando_ = false;
  bool cargando_ = false;
  QString departamentoPredeterminado_ = QStringLiteral("DEF");
  QString marcaPredeterminada_ = QStringLiteral("DEF");
  clsClaveRegistroMaterialTecnico claveMostrada_;

  QComboBox* cmbDepartamento_ = nullptr;
  QComboBox* cmbMarca_ = nullptr;
  QComboBox* cmbTitulo_ = nullptr;
  QPushButton* bAbrirDepartamento_ = nullptr;
  QPushButton* bAbrirMarca_ = nullptr;
  QPushButton* bConsultar_ = nullptr;
  QLabel* lExplicacion_ = nullptr;
  QWidget* pContenido_ = nullptr;
  QLineEdit* txtDescripcion_ = nullptr;
  QPlainTextEdit* txtContenido_ = nullptr;
  QListWidget* lArchivos_ = nullptr;
  QPushButton* bAgregarMaterial_ = nullptr;
  QListWidget* lItems_ = nullptr;
  QPushButton* bAgregarItem_ = nullptr;
  QGroupBox* gBusqueda_ = nullptr;
  QLineEdit* tBusqueda_ = nullptr;
  QPushButton* bBusqueda_ = nullptr;
  QListWidget* lResultadosB_ = nullptr;
  QPushButton* bGuardarNuevo_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
};
