#pragma once
#include <QDialog>

#include <optional>

#include "caja/SesionCaja.h"
#include "compras/ConversionEntradasCompras.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class clsDB;

// "Convertir entrada a compras": the goods receipts of the company and
// branch that wait for their purchase, each turned, when checked, into a
// purchase with tax owed to its supplier. Each receipt is converted in a
// transaction of its own; the closing message tells how many were
// converted and which were not, and why.
class frmEntradaACompras : public QDialog {
  Q_OBJECT

 public:
  enum Columna { cCodigo, cFecha, cProveedor, cDocumento, cControl, cMonto };

  // posteo: the posting's options (session, rights); unset rights are
  // asked of the security service for the session's user.
  frmEntradaACompras(clsDB& db, SesionCaja sesion, QWidget* parent = nullptr,
                     std::optional<PosteoCompra::Opciones> posteo = std::nullopt);
  ~frmEntradaACompras() override;

  // What the purchase window runs on F7: the window, modal over its owner.
  static void MostrarConversionEntradas(clsDB& db, const SesionCaja& sesion, QWidget* dueno);

  void CargarLista();
  void bAplicar_Click();

  QTreeWidget* lvEntradaPendiente() const { return lista_; }
  QPushButton* bRefrescar() const { return bRefrescar_; }
  QPushButton* bAplicar() const { return bAplicar_; }
  QLabel* lblExplicacion() const { return explicacion_; }
  ConversionEntradasCompras& Conversion() { return conversion_; }
  // What the last apply gave (none before the first).
  std::optional<ConversionEntradasCompras::Resultado> UltimoResultado() const { return resultado_; }

 private:
  static PosteoCompra::Opciones opcionesDe(const SesionCaja& sesion, std::optional<PosteoCompra::Opciones> posteo);

  ConversionEntradasCompras conversion_;
  QLabel* explicacion_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QPushButton* bRefrescar_ = nullptr;
  QPushButton* bAplicar_ = nullptr;
  QString mascaraMoneda_;
  QString mascaraFecha_;
  std::optional<ConversionEntradasCompras::Resultado> resultado_;
};
