#pragma once
#include <QDialog>
#include <QStringList>

#include <functional>

#include "dialogs/FiltroServicios.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class clsSQLSyntaxEngine;

// "Opciones de Reporte" of the service reports: services, staff, roles,
// departments or classes, order and instalment states, and which date the
// period applies to. Pedir opens it and hands back the descriptor, the
// condition and the date basis.
class frmQryServicio : public QDialog {
  Q_OBJECT
 public:
  // Runs a list query of ours and gives back its first column.
  using CargadorLista = std::function<QStringList(const QString& consulta)>;

  struct Parametros {
    QDate desde;
    QDate hasta;
    FiltroServicios::Columnas columnas;
    QString preset;
    // The caller's detail column for the staff sub-select; only whether it
    // is empty matters.
    QString campoIDServicioDetalleSub;
  };

  frmQryServicio(const clsSQLSyntaxEngine& sql, const CargadorLista& cargar, QWidget* padre = nullptr);

  // Modal. True when accepted, with the three answers; false leaves them
  // untouched. Never shows a window in an unattended run (false, logged).
  static bool Pedir(const clsSQLSyntaxEngine& sql, const CargadorLista& cargar, const Parametros& p,
                    QString& descriptor, QString& cadenaSQL, bool& filtroFechaCampoCuotas, QWidget* padre = nullptr);

  void Preparar(const Parametros& p);
  // Fills the services list once; the combo does it when first used.
  void CargarServicios();
  bool ServiciosCargados() const { return serviciosCargados_; }
  bool Aceptado() const { return aceptado_; }
  FiltroServicios::Seleccion Seleccion() const;
  QString CadenaSQL() const;
  QString DescriptorFiltro() const;
  bool FiltroFechaCampoCuotas() const;

  QComboBox* C(int i) const { return c_[i]; }
  QLabel* Etiqueta(int i) const { return etiqueta_[i]; }
  QRadioButton* OpFiltroFecha(int i) const { return op_[i]; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  const clsSQLSyntaxEngine& sql_;
  CargadorLista cargar_;
  bool serviciosCargados_ = false;
  QComboBox* c_[FiltroServicios::kNumeroCombos] = {};
  QLabel* etiqueta_[FiltroServicios::kNumeroCombos] = {};
  QRadioButton* op_[2] = {};
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  FiltroServicios::Contexto contexto_;
  bool aceptado_ = false;
};
