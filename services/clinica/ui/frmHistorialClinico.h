#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class AlmacenHistorialClinico;
class EntornoHistorialClinico;
class QComboBox;
class QDateTime;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class clsDB;

// The clinical history of one patient of one customer: the lines of the
// patient's service orders, the staff's annotations and the attached files
// and pictures, with the patient's clinical record and dental chart one
// button away. Opened by VentanasClinica::AbrirHistorialClinico, which
// checks the right first; whoever opens it prepares it, shows it and
// deletes it.
class frmHistorialClinico : public QDialog {
  Q_OBJECT

 public:
  explicit frmHistorialClinico(clsDB& db, std::shared_ptr<EntornoHistorialClinico> entorno = nullptr,
                               QWidget* parent = nullptr);
  ~frmHistorialClinico() override;

  // Keeps the keys, shows the patient and fills the three lists.
  void PrepararForm(const QString& idCliente, const QString& idPaciente);

  void LlenarServicios();
  void LlenarAnotaciones();
  void LlenarArchivos();
  void AgregarAnotacion();
  void AgregarArchivo();
  void AbrirArchivo();
  void EliminarArchivo();
  void FichaPaciente();
  void Odontograma();
  // Chooses the entry of the file list (-1 for none) as the user would.
  void SeleccionarArchivo(int fila);
  qint32 ArchivoSeleccionado() const { return seleccionado_; }

  // How the window asks for an annotation's text, a file to attach, and
  // opens the record and the chart; tests script them.
  std::function<QString()> pedirAnotacion;
  std::function<QString()> elegirArchivo;
  std::function<void()> abrirFicha;
  std::function<void()> abrirOdontograma;

  QLabel* NombrePaciente() const { return nombre_; }
  QTabWidget* tHistorial() const { return tabs_; }
  QLabel* lblServicios() const { return tituloServicios_; }
  QLabel* lblAnotaciones() const { return tituloAnotaciones_; }
  QListView* lServicios() const { return lServicios_; }
  QListView* lAnotaciones() const { return lAnotaciones_; }
  QListView* lImagenes() const { return lImagenes_; }
  QStandardItemModel* modeloServicios() const { return mServicios_; }
  QStandardItemModel* modeloAnotaciones() const { return mAnotaciones_; }
  QStandardItemModel* modeloImagenes() const { return mImagenes_; }
  QComboBox* cmbTituloMaterial() const { return titulo_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bAbrir() const { return bAbrir_; }
  QPushButton* bEliminar() const { return bEliminar_; }
  QPushButton* bRefrescar() const { return bRefrescar_; }
  QPushButton* bAgregarAnotacion() const { return bAgregarAnotacion_; }
  QPushButton* bFicha() const { return bFicha_; }
  QPushButton* bOdontograma() const { return bOdontograma_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QLabel* lPrev() const { return lPrev_; }
  QLabel* pbPreview() const { return preview_; }

 private:
  void construir();
  void mostrarPrevisualizacion();
  void avisar(const QString& texto, int estilo);
  QString fecha(const QDateTime& f) const;

  clsDB& db_;
  std::shared_ptr<EntornoHistorialClinico> entorno_;
  std::unique_ptr<AlmacenHistorialClinico> almacen_;
  QString idCliente_, idPaciente_;
  qint32 seleccionado_ = 0;

  QLabel* nombre_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLabel* tituloServicios_ = nullptr;
  QLabel* tituloAnotaciones_ = nullptr;
  QListView* lServicios_ = nullptr;
  QListView* lAnotaciones_ = nullptr;
  QListView* lImagenes_ = nullptr;
  QStandardItemModel* mServicios_ = nullptr;
  QStandardItemModel* mAnotaciones_ = nullptr;
  QStandardItemModel* mImagenes_ = nullptr;
  QComboBox* titulo_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bAbrir_ = nullptr;
  QPushButton* bEliminar_ = nullptr;
  QPushButton* bRefrescar_ = nullptr;
  QPushButton* bAgregarAnotacion_ = nullptr;
  QPushButton* bFicha_ = nullptr;
  QPushButton* bOdontograma_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QLabel* lPrev_ = nullptr;
  QLabel* preview_ = nullptr;
};
