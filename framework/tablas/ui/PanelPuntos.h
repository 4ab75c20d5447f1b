#pragma once
#include <QString>

#include "tablas/ui/PanelFichaTipo2.h"

class FiltroCampos;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The points of the web and cloud exchange service (card 82, table
// Puntos): the point, its web-portal user, its tags, the customer linked to
// its company branch, its price lists, and its delete together with the
// per-point copies of its data.
class PanelPuntos : public PanelFichaTipo2 {
 public:
  static constexpr qint32 kFicha = 82;
  static constexpr const char* kPreguntaBorrar = "Se borrará el punto y los datos asociados al mismo. ¿Está seguro?";
  static constexpr const char* kTituloBorrar = "¿Confirmar?";
  // Asked before anything is deleted, so that no question waits while the
  // delete's transaction is open.
  static constexpr const char* kPreguntaBorrarPunto =
      "Los datos relacionados con el punto serán eliminados\n¿Desea eliminar el punto?";
  static constexpr const char* kPreguntaDesvincular = "¿Desea desvincular al cliente actual de este punto?";
  static constexpr const char* kUsuarioNoEntero = "El ID de Usuario debe ser un número entero";

  explicit PanelPuntos(QWidget* parent = nullptr);
  ~PanelPuntos() override;

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Preparar(IFichaTipo2& ficha) override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;
  bool DespuesDeGuardar(const QString& codigo, bool nuevo, QString& error) override;
  void DespuesDeConfirmar(const QString& codigo, bool nuevo) override;
  bool PrepararEliminar(const QString& codigo) override;
  bool Eliminar(const QString& codigo, bool& manejado, bool& eliminado, QString& error) override;
  bool TeclaSoltada(int tecla) override;

  // The operations behind the panel's buttons and lists.
  void AplicarNaturalezaPunto(int naturaleza);
  void ElegirCompaniaSede();
  void ElegirClienteSede();
  void VincularClienteSede();
  void AsignarPreciosAlPunto();
  void EditarTagsFicha();
  void MostrarTagsFicha();

  // The point's codes as the card holds them between load and save.
  QString idCompania() const { return idCompania_; }
  QString idSedeCompania() const { return idSedeCompania_; }
  QString idCliente() const { return idCliente_; }
  QString idSede() const { return idSede_; }

  QLineEdit* txtDescripcion() const { return txtD7_; }
  QComboBox* cmbNaturalezaPunto() const { return cmbNaturaleza_; }
  QLineEdit* txtNombreCompania() const { return txtCompania_; }
  QLineEdit* txtNombreCliente() const { return txtCliente_; }
  QLineEdit* txtVWEBPuntoVincularCliente() const { return txtVinculado_; }
  QPushButton* bVWEBAbrirClienteVincular() const { return bVincular_; }
  QComboBox* cmbGrupo() const { return cmbC0_11_; }
  QDateEdit* dtInicioReportes() const { return dtP0_; }
  QLineEdit* txtUsuario() const { return txtD8_; }
  QCheckBox* chkZonaLibre() const { return chkC0_11_; }
  QCheckBox* chkAccesoB2B() const { return chkC0_12_; }
  QCheckBox* chkSoloPreciosServidor() const { return chkC0_16_; }
  QCheckBox* chkRecibeOrdenesEntrada() const { return chkC0_17_; }
  QCheckBox* chkCerrarLote() const { return chkC0_18_; }
  QCheckBox* chkTransmiteTrasVenta() const { return chkC0_26_; }
  QPushButton* bAsignarPreciosAlPunto() const { return bPrecios_; }
  QLabel* lblTags() const { return lblTags_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void mostrarCompaniaSedePunto();
  void mostrarClienteSedePunto();
  QString codigoMostrado() const;

  FiltroCampos* filtro_ = nullptr;
  QLineEdit* txtD7_ = nullptr;
  QComboBox* cmbNaturaleza_ = nullptr;
  QLabel* lblCompania_ = nullptr;
  QLineEdit* txtCompania_ = nullptr;
  QPushButton* bCompania_ = nullptr;
  QLabel* lblCliente_ = nullptr;
  QLineEdit* txtCliente_ = nullptr;
  QPushButton* bCliente_ = nullptr;
  QLabel* lblVinculado_ = nullptr;
  QLineEdit* txtVinculado_ = nullptr;
  QPushButton* bVincular_ = nullptr;
  QComboBox* cmbC0_11_ = nullptr;
  QDateEdit* dtP0_ = nullptr;
  QLineEdit* txtD8_ = nullptr;
  QCheckBox* chkC0_11_ = nullptr;
  QCheckBox* chkC0_12_ = nullptr;
  QCheckBox* chkC0_16_ = nullptr;
  QCheckBox* chkC0_17_ = nullptr;
  QCheckBox* chkC0_18_ = nullptr;
  QCheckBox* chkC0_26_ = nullptr;
  QPushButton* bPrecios_ = nullptr;
  QLabel* lblTags_ = nullptr;

  bool nuevo_ = true;
  QString codigo_;
  QString idCompania_;
  QString idSedeCompania_;
  QString idCliente_;
  QString idSede_;
  // The delete the user agreed to: the code and whether the point itself
  // goes too (its copies always do).
  QString borrarCodigo_;
  bool borrarPunto_ = false;
};
