#pragma once
#include <QPointer>
#include <QString>
#include <memory>

#include "ISeleccionCuentaPlan.h"
#include "asientos/ui/frmclsSeleccionarCuentaPlan.h"

class QLineEdit;
class QWidget;

// The account field of a document window: the choice is the chosen row of
// its picker (made on first need, kept while the field lives), shown in the
// owner's code and name boxes and recorded on the document's row.
class clsSeleccionarCuentaPlan : public ISeleccionCuentaPlan::Campo {
 public:
  clsSeleccionarCuentaPlan();
  ~clsSeleccionarCuentaPlan() override;

  void tipo(qint32 tipo) override;
  void EstablecerPadre(QWidget* dueno, QLineEdit* codigo, QLineEdit* nombre);
  bool CacheLlenarForm() const { return cache_; }
  void CacheLlenarForm(bool v) { cache_ = v; }
  void Prompt() override;
  void Limpiar() override;
  QString CodigoCuenta() const override;
  QString CodigoPlan() const override;
  bool ActualizarCampos(ISeleccionCuentaPlan::Anfitrion tabla, qint64 clave) override;
  void MostrarCampos(const QString& idPlan, const QString& idCuenta) override;

  frmclsSeleccionarCuentaPlan* Ventana() const { return ventana_.data(); }

 private:
  void CrearVentana();
  void CargarLista(bool forzar);

  QPointer<QWidget> dueno_;
  QPointer<QLineEdit> codigo_;
  QPointer<QLineEdit> nombre_;
  QPointer<frmclsSeleccionarCuentaPlan> ventana_;
  qint32 tipo_ = -1;
  bool cache_ = false;
};
