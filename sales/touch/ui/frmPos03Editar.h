#pragma once
#include <QDialog>
#include <QString>

#include "touch/DatosBotonEditor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class clsDB;
class EdicionBotonera;

// The editor of one panel row: a button that sells an item, or a folder.
// It also moves a row among its siblings and deletes a row with its
// subtree for its openers, without being shown. OK, Cancel and the close
// box only hide it; the opener reads SeAcepto and destroys it.
class frmPos03Editar : public QDialog {
  Q_OBJECT

 public:
  explicit frmPos03Editar(clsDB& db, QWidget* parent = nullptr);
  ~frmPos03Editar() override;

  bool SeAcepto() const { return seAcepto_; }
  bool Editar() const { return editar_; }
  void ModoVWEB(bool v) { modoVWEB_ = v; }
  // A new folder (true) or button (false) under Padre in Ambiente.
  void ModoCarpeta(bool v);
  void Padre(qint32 v) { datos_.Padre = v; }
  void Ambiente(const QString& v) { datos_.idAmbiente = v; }
  bool Cargar(qint32 idCategoria, const QString& ambiente);
  bool IntercambiarBoton(qint32 idCategoria, bool arriba);
  // Asks first; true when the row (and its subtree) went.
  bool Eliminar(qint32 idCategoria);

  // For the windows' tests and the touch search.
  QLineEdit* CampoItem() const { return txtItem_; }
  QLineEdit* TextoBoton() const { return txt0_; }
  QLineEdit* TextoDescripcion() const { return txt1_; }
  QListWidget* ListaComanderas() const { return liComanderas_; }
  QListWidget* ListaVariantes() const { return liVariantes_; }
  QString TextoPrecio() const;
  void Aceptar();
  void Cancelar();
  void AgregarComandera(const QString& codigo);
  void AgregarVariante(const QString& codigo);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construir();
  void llenarListas();
  void seleccionarItem();
  void llenarUnidades(const QString& item, const QString& seleccion);
  bool validarDatos();
  void recoger();
  void terminarSerie();
  void quitarDe(QListWidget* l);
  void refrescarTags();
  void mostrarPrecio();
  void establecerImagen();
  void dibujarImagen();

  clsDB& db_;
  std::unique_ptr<EdicionBotonera> edicion_;
  DatosBotonEditor datos_;
  bool seAcepto_ = false;
  bool editar_ = false;
  bool modoVWEB_ = false;
  // New rows were inserted since the last renumbering.
  bool serieAbierta_ = false;

  QLineEdit* txtItem_ = nullptr;
  QPushButton* cmdItemBuscar_ = nullptr;
  QLabel* lblDescItem_ = nullptr;
  QCheckBox* chkFijarPrecio_ = nullptr;
  QComboBox* cmbLista_ = nullptr;
  QLabel* lPrecio_ = nullptr;
  QPushButton* bPrecio_ = nullptr;
  QComboBox* cmbDeposito_ = nullptr;
  QComboBox* cmbUnidad_ = nullptr;
  QLineEdit* txt0_ = nullptr;
  QLineEdit* txt1_ = nullptr;
  QListWidget* liComanderas_ = nullptr;
  QListWidget* liVariantes_ = nullptr;
  QWidget* cajaComanderas_ = nullptr;
  QLabel* lVarianteExpl_ = nullptr;
  QCheckBox* chkActivo_ = nullptr;
  QLabel* lTag_ = nullptr;
  QPushButton* cBorrarImagen_ = nullptr;
  QPushButton* cImagen_ = nullptr;
  QLabel* pbImagen_ = nullptr;
};
